#pragma once

#include "engine/base/base.h"

namespace engine {
class Scene;
}
#include "game/data/WindowIndex.h"
#include "game/shell/PendingStepChange.h"
#include "game/util/Singleton.h"

#include <functional>
#include <string>
#include <vector>

// The steps of the route; -1 for none.
enum SCENE_MANAGER_SHOW_TYPE : int {
    SCENE_MANAGER_SHOW_NONE = -1,
    SCENE_MANAGER_SHOW_MAIN = 0,
    SCENE_MANAGER_SHOW_SECOND_LOADING = 1,
    SCENE_MANAGER_SHOW_GATE = 2,
    SCENE_MANAGER_SHOW_SELECT_MATERIAL = 3,
    SCENE_MANAGER_SHOW_CUT_FRUIT = 4,
    SCENE_MANAGER_SHOW_STIR = 5,
    SCENE_MANAGER_SHOW_SELECT_CAKE_MOLD = 6,
    SCENE_MANAGER_SHOW_MAKE = 7,
    SCENE_MANAGER_SHOW_SELECT_SAUCER = 8,
    SCENE_MANAGER_SHOW_DECORATIVE = 9,
    SCENE_MANAGER_SHOW_SELECT_CANDLE = 10,
    SCENE_MANAGER_SHOW_PHOTO = 11,
    SCENE_MANAGER_SHOW_EAT = 12,
};

// The route from the title (0) to eating (12). A step change removes every registered window
// and shows the windows of the new step inside the one title scene; only step 0 replaces the
// running engine scene. Also binds the mini-game toolkit's sound and ad hooks (constructor).
class SceneManager : public qor::Singleton<SceneManager, engine::Ref> {
public:
    static constexpr int LAST_SCENE = SCENE_MANAGER_SHOW_EAT;

    SceneManager();

    virtual SCENE_MANAGER_SHOW_TYPE getComeFormScene() const { return comeFromScene_; }
    // Tells the window registry too whether the child came from a step.
    virtual void setComeFormScene(SCENE_MANAGER_SHOW_TYPE scene);
    virtual int getNextScene() const { return nextScene_; }
    virtual void setNextScene(int scene) { nextScene_ = scene; }
    virtual int getPreScene() const { return preScene_; }
    virtual void setPreScene(int scene) { preScene_ = scene; }
    virtual int getCurScene() const { return curScene_; }
    virtual void setCurScene(int scene) { curScene_ = scene; }

    // Scene 0..12; any other index (negative included) changes nothing. Drops a step change put
    // off by goBackTo.
    void showScene(int index);
    // The way back to a step the child has been at (the back key, Return, Home): as showScene, but
    // once backWaitsForPictures is on, only when the step's pictures are decoded ahead (see
    // PendingStepChange); `leaving` runs right before the change, `then` right after.
    void goBackTo(int index, std::function<void()> leaving = {}, std::function<void()> then = {});
    // On in the game as launched; off, a step reached back is shown at once, with its pictures
    // decoded as its windows ask for them.
    void setBackWaitsForPictures(bool wait) { backWaitsForPictures_ = wait; }
    // Come-from becomes the scene just left (its previous / next field). When the day's play time
    // is up the step waits behind the resting screen until a grown-up lets play go on.
    void showNextScene();
    // `leaving` runs right before the step before is shown, which may be a few frames on (goBackTo).
    void showPreScene(std::function<void()> leaving = {});
    // Empties the ingredient registry when leaving the gate (2) or ingredient selection (3).
    void beforeChangeScene();

    // Preloads the title window's sheet and replaces the running scene with a new title scene.
    void showMainScene();
    // Each shows the windows of one step; the scene fields are left alone.
    void showSecondLoadingScene();
    void showGateScene();
    void showSelectMaterialScene();
    void showCutFruitScene();
    void showStirScene();
    void showSelectCakeMoldScene();
    void showMakeScnene();
    void showSelectSaucerScene();
    void showDecorative();
    void showSelectCandleScene();
    void showPhototScene();
    void showEatScene();

    // What the sequence needs from the folders above it, installed by the game's assembly: the
    // emptying of the ingredient registry on leaving scene 2 or 3, and the making of the title
    // scene (without a factory step 0 changes the scene fields only).
    static void setIngredientClearer(std::function<void()> clearer);
    static void setTitleSceneFactory(std::function<engine::Scene*()> factory);
    // Called right after the ingredient registry is emptied (leaving scene 2 or 3), so a test can
    // see the clearing without building ingredients. Empty by default.
    static void setClearMaterialHook(std::function<void()> hook);

private:
    static bool isIngredientScene(int scene);
    void clearMaterialsIfLeavingIngredients();
    void bindMiniGameHooks();
    void prefetchStepsReachable();
    // Decodes these pictures ahead, letting go of those decoding ahead that are not among them.
    void prefetchOnly(std::vector<std::string> pictures);
    // True when play time is up: the resting screen shows, and `resume` makes the step later.
    bool holdForRest(std::function<void()> resume);

    SCENE_MANAGER_SHOW_TYPE comeFromScene_ = SCENE_MANAGER_SHOW_NONE;
    int nextScene_ = -1;
    int preScene_ = -1;
    int curScene_ = -1;
    // The pictures decoding ahead for the steps reachable from this one.
    std::vector<std::string> prefetched_;
    bool backWaitsForPictures_ = false;
    PendingStepChange pendingBack_;
};
