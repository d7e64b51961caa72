#pragma once

#include "engine/scene/scene.h"

// The first scene: loads the configuration tables, preloads the shared sprite sheets and shows
// the loading window, which hands over to the title scene.
class LoginScene : public engine::Layer {
public:
    // A new scene holding one initialised layer; the scene stays empty when the layer fails.
    static engine::Scene* createScene();
    static LoginScene* create() { return engine::createAutoreleased<LoginScene>(); }

    bool init() override;
};
