/*
 * Builds demo scenes for the engine's features and hands them to the Director, driven through the
 * hooks that makeHooks returns. The launch hook sets the design size and shows screen 0; a goto
 * request runs showScreen, which picks a builder by number, makes a fresh scene and swaps it in.
 * The builders share newScreen for background and title, and leave out a sprite, widget or effect
 * whose creation returns null.
 */
#include "host/gallery/Gallery.h"

#include "engine/armature/armature.h"
#include "engine/core/core.h"
#include "engine/particles/particles.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"

#include <array>
#include <string>

namespace host {

namespace {

using namespace engine;

// Stays -1 until a screen has been shown; showScreen is the only writer.
int currentScreen = -1;

constexpr Color4B CREAM{0xFF, 0xF4, 0xE0, 0xFF};
constexpr Color4B PALE_SKY{0xE3, 0xF6, 0xFD, 0xFF};
constexpr Color4B PALE_MINT{0xE0, 0xF8, 0xEE, 0xFF};
constexpr Color4B INK{0x3D, 0x2C, 0x2E, 0xFF};

Scene* newScreen(const Color4B& background, const std::string& title)
{
    Scene* scene = Scene::create();
    const Size size = Director::getInstance().getVisibleSize();
    // Level -1 puts the background under children added at the default level, while the title at
    // 10 stays above them.
    scene->addChild(LayerColor::create(background, size.width, size.height), -1);
    if (!title.empty()) {
        Label* label = Label::create(title, "", 40.0f);
        label->setTextColor(INK);
        label->setPosition(size.width / 2, size.height - 60);
        scene->addChild(label, 10);
    }
    return scene;
}

Sprite* addFrame(Node* parent, const std::string& frame, Vec2 at)
{
    // Null when no frame has this name; nothing is added then, so callers test the result before
    // changing the sprite.
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (sprite) {
        sprite->setPosition(at);
        parent->addChild(sprite);
    }
    return sprite;
}

Scene* spritesScreen()
{
    // The sheet has to be in the cache before addFrame asks for its frames by name.
    render::SpriteFrameCache::getInstance().addSpriteFramesWithFile("gallery/gallery.plist");
    Scene* scene = newScreen(CREAM, "Sprites");
    addFrame(scene, "panel_cream.png", {320, 700});
    // Shares its position with the panel, so it must be added after it to be drawn on top.
    addFrame(scene, "btn_strawberry.png", {320, 700});
    if (Sprite* egg = addFrame(scene, "egg.png", {140, 460})) {
        egg->setRotation(-20);
    }
    if (Sprite* heart = addFrame(scene, "heart.png", {320, 460})) {
        heart->setScale(1.3f);
    }
    if (Sprite* star = addFrame(scene, "star.png", {500, 460})) {
        star->setFlippedY(true);
    }
    if (Sprite* whisk = addFrame(scene, "whisk.png", {140, 220})) {
        whisk->setRotation(30);
    }
    if (Sprite* faded = addFrame(scene, "heart.png", {320, 220})) {
        faded->setOpacity(110);
    }
    if (Sprite* glow = addFrame(scene, "star.png", {500, 220})) {
        glow->setBlendFunc(BlendFunc::additive());
        glow->setColor(Color3B::fromHex(0x4CC9F0));
    }
    return scene;
}

Scene* shapesScreen()
{
    Scene* scene = newScreen(PALE_SKY, "Shapes and text");
    // Added before the two labels at heights 750 and 680, so they are drawn over it.
    if (Scale9Sprite* panel = Scale9Sprite::create("gallery/panel_cream.png")) {
        panel->setContentSize({560, 240});
        panel->setPosition(320, 720);
        scene->addChild(panel);
    }
    Label* hello = Label::create("Hello, cake!", "", 48.0f);
    hello->setTextColor(INK);
    hello->setPosition(320, 750);
    scene->addChild(hello);
    Label* accents = Label::create("Crème brûlée · Grüße", "", 36.0f);
    accents->setTextColor(Color4B{0x7B, 0x4B, 0x2A, 0xFF});
    accents->setPosition(320, 680);
    scene->addChild(accents);

    DrawNode* shapes = DrawNode::create();
    shapes->drawSegment({80, 460}, {280, 540}, 14, Color4F(Color4B{0xEF, 0x47, 0x6F, 0xFF}));
    shapes->drawDot({420, 500}, 40, Color4F(Color4B{0xFF, 0xD1, 0x66, 0xFF}));
    shapes->drawSolidCircle({540, 500}, 44, 0, 40, Color4F(Color4B{0x06, 0xD6, 0xA0, 0xFF}));
    // The corners go round the outline in order, centred on (320, 320): 90 up and down, and 80 to
    // each side at 45 above and below.
    const std::array<Vec2, 6> hexagon{Vec2{320, 410}, Vec2{400, 365}, Vec2{400, 275},
                                      Vec2{320, 230}, Vec2{240, 275}, Vec2{240, 365}};
    shapes->drawPolygon(hexagon, Color4F(Color4B{0x9B, 0x5D, 0xE5, 0xFF}), 3, Color4F(INK));
    const std::array<Vec2, 4> box{Vec2{60, 120}, Vec2{180, 120}, Vec2{180, 220}, Vec2{60, 220}};
    shapes->drawPolygon(box, Color4F(Color4B{0x4C, 0xC9, 0xF0, 0xFF}), 4, Color4F(INK));
    scene->addChild(shapes);
    return scene;
}

Scene* widgetsScreen()
{
    // The sample layout carries its own title.
    Scene* scene = newScreen(PALE_MINT, "");
    // A layout that cannot be read leaves just the mint background.
    if (ui::Widget* root = ui::LayoutReader::createWidgetFromFile("gallery/ui_sample.json")) {
        scene->addChild(root);
    }
    return scene;
}

Scene* animationScreen()
{
    Scene* scene = newScreen(CREAM, "Animation");
    if (auto* cupcake = skeleton::SkeletonAnimation::createWithFile("gallery/skeleton/cupcake.json",
                                                                    "gallery/skeleton/cupcake.atlas")) {
        cupcake->setPosition(200, 380);
        cupcake->setAnimation(0, "wave", true);
        scene->addChild(cupcake);
    }
    // create looks the armature up by name, so its data must be registered first.
    armature::ArmatureDataManager::getInstance().addArmatureFileInfo("gallery/armature/ShowNext.json");
    if (armature::Armature* glow = armature::Armature::create("ShowNext")) {
        glow->setPosition(470, 620);
        glow->getAnimation()->playWithIndex(0);
        scene->addChild(glow);
    }
    if (particles::ParticleSystem* firework = particles::ParticleSystem::create("gallery/particles/firework.plist")) {
        firework->setPosition(470, 300);
        scene->addChild(firework);
    }
    if (particles::ParticleSystem* sparkle = particles::ParticleSystem::create("gallery/particles/sparkle.plist")) {
        sparkle->setPosition(200, 700);
        scene->addChild(sparkle);
    }
    return scene;
}

} // namespace

void Gallery::showScreen(int screen)
{
    // The index is the screen number, so goto requests rely on this order. Raising SCREEN_COUNT
    // without adding a builder would leave a null entry that the range check lets through.
    Scene* (*const builders[SCREEN_COUNT])() = {spritesScreen, shapesScreen, widgetsScreen, animationScreen};
    if (screen < 0 || screen >= SCREEN_COUNT) {
        return;
    }
    Director& director = Director::getInstance();
    Scene* scene = builders[screen]();
    // replaceScene needs a scene to replace; at the first screen there is none, so the Director is
    // started with it instead.
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    // Reached only for a number in range, so a rejected request keeps the last screen's number.
    currentScreen = screen;
}

int Gallery::getCurrentScreen()
{
    return currentScreen;
}

GameHooks Gallery::makeHooks()
{
    GameHooks hooks;
    hooks.launch = [] {
        // Comes before showScreen because newScreen sizes the background and places the title from
        // the visible size, and the builders' fixed coordinates are laid out for 640 by 960.
        Director::getInstance().getOpenGLView()->setDesignResolutionSize(640, 960, ResolutionPolicy::SHOW_ALL);
        showScreen(0);
    };
    hooks.gotoScene = [](int screen) { showScreen(screen); };
    hooks.currentScene = [] { return getCurrentScreen(); };
    hooks.finalState = [] { return TraceEvent("state").set("screen", getCurrentScreen()); };
    return hooks;
}

} // namespace host
