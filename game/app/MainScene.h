#pragma once

#include "engine/scene/scene.h"

// The title scene: every station window of the route is shown inside it.
class MainScene : public engine::Layer {
public:
    // A new scene holding one initialised layer; the scene stays empty when the layer fails.
    static engine::Scene* createScene();
    static MainScene* create() { return engine::createAutoreleased<MainScene>(); }

    bool init() override;
};
