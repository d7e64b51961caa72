#include "game/minigames/MiniGameArea.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"

#include <utility>

namespace {

constexpr const char* LOG_TAG = "MiniGameArea";

MiniGameArea::HubScenes& hubScenes()
{
    static MiniGameArea::HubScenes scenes;
    return scenes;
}

void replaceWith(const std::function<engine::Scene*()>& scene, const char* name)
{
    if (!scene) {
        engine::platform::logf(LOG_TAG, "no %s installed: the scene stays", name);
        return;
    }
    engine::Director::getInstance().replaceScene(scene());
}

} // namespace

void MiniGameArea::setHubScenes(HubScenes scenes)
{
    hubScenes() = std::move(scenes);
}

void MiniGameArea::showList()
{
    replaceWith(hubScenes().list, "game list");
}

void MiniGameArea::showLoadingAgain()
{
    replaceWith(hubScenes().loadingAgain, "loading screen");
}
