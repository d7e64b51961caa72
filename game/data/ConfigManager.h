#pragma once

#include "engine/base/base.h"
#include "game/util/Singleton.h"

// Loads every configuration table once at start-up, in a fixed order.
class ConfigManager : public qor::Singleton<ConfigManager, engine::Ref> {
public:
    ConfigManager() = default;

    // Each table reads its file under "Config/"; a missing or broken file leaves that table empty.
    void loadConfig();
    // Empties the tables in the same order.
    void clearConfig();
};
