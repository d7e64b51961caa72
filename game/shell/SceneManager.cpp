#include "game/shell/SceneManager.h"

#include "engine/core/core.h"
#include "engine/render/TextureCache.h"
#include "game/data/StepPictures.h"
#include "game/data/WindowsPathTbl.h"
#include "game/minigames/MiniGTools.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/OverlayWindow.h"
#include "game/shell/PlayTime.h"
#include "game/shell/RestScreen.h"
#include "game/shell/WindowsManager.h"

#include <algorithm>
#include <utility>

namespace {

// The hooks live in function-local statics, created on first use, so the static setters can fill
// them before any SceneManager exists.
std::function<void()>& clearMaterialHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& ingredientClearer()
{
    static std::function<void()> clearer;
    return clearer;
}

std::function<engine::Scene*()>& titleSceneFactory()
{
    static std::function<engine::Scene*()> factory;
    return factory;
}

constexpr const char* PREFETCH_KEY = "SceneManager::prefetchStepsReachable";
// The step's windows build and the last step's pictures go within the first frames of a step.
constexpr float PREFETCH_DELAY_SECONDS = 0.5f;

void showWindows(std::initializer_list<EWINDOW_INDEX> indices)
{
    WindowsManager* windows = WindowsManager::getInstance();
    for (EWINDOW_INDEX index : indices) {
        windows->showWindow(index);
    }
}

// The window each step opens with: the title's, the second loading's, then one per station.
EWINDOW_INDEX firstWindowOfScene(int scene)
{
    constexpr EWINDOW_INDEX windows[] = {
        EWINDOW_MAIN,
        EWINDOW_SECOND_LOADING,
        EWINDOW_GATE,
        EWINDOW_SELECT_MATERIAL,
        EWINDOW_CUT_FRUIT,
        EWINDOW_STIR,
        EWINDOW_SELECT_CAKE_MOLD,
        EWINDOW_MAKE,
        EWINDOW_SELECT_SAUCER,
        EWINDOW_DECORATIVE,
        EWINDOW_SELECT_CANDLE,
        EWINDOW_PHOTO,
        EWINDOW_EAT,
    };
    // The table is indexed by step number, so a new step needs its entry at the matching place;
    // the assert catches a wrong length but not a wrong order.
    static_assert(std::size(windows) == SceneManager::LAST_SCENE + 1);
    // A step past either end has no window: 13, the number after the last step 12, gives
    // EWINDOW_NONE.
    return scene >= 0 && scene <= SceneManager::LAST_SCENE ? windows[scene] : EWINDOW_NONE;
}

// The pictures a step opens with: its first window's sheet and the step's own list.
std::vector<std::string> picturesOfStep(int scene)
{
    std::vector<std::string> pictures;
    const WindowInfo* sheet = WindowsPathTbl::getInstance()->getWindowInfo(firstWindowOfScene(scene));
    if (sheet != nullptr && sheet->hasSheet()) {
        pictures.push_back(sheet->getImgPath());
    }
    for (std::string& picture : StepPictures::of(scene)) {
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

} // namespace

SceneManager::SceneManager()
{
    bindMiniGameHooks();
}

void SceneManager::setComeFormScene(SCENE_MANAGER_SHOW_TYPE scene)
{
    comeFromScene_ = scene;
    WindowsManager::getInstance()->setCameFromStep(scene != SCENE_MANAGER_SHOW_NONE);
}

void SceneManager::setClearMaterialHook(std::function<void()> hook)
{
    clearMaterialHook() = std::move(hook);
}

void SceneManager::setIngredientClearer(std::function<void()> clearer)
{
    ingredientClearer() = std::move(clearer);
}

void SceneManager::setTitleSceneFactory(std::function<engine::Scene*()> factory)
{
    titleSceneFactory() = std::move(factory);
}

bool SceneManager::isIngredientScene(int scene)
{
    return scene == SCENE_MANAGER_SHOW_GATE || scene == SCENE_MANAGER_SHOW_SELECT_MATERIAL;
}

// Looks only at the step being left, not at the target, so going from the gate to the ingredient
// selection clears too. It must therefore run while curScene_ still holds the old step.
void SceneManager::clearMaterialsIfLeavingIngredients()
{
    if (!isIngredientScene(curScene_)) {
        return;
    }
    if (ingredientClearer()) {
        // The first pair of brackets fetches the stored function, the second calls it. The check
        // before is needed because calling an empty std::function throws.
        ingredientClearer()();
    }
    if (clearMaterialHook()) {
        clearMaterialHook()();
    }
}

// Does the clearing alone and leaves curScene_ as it is, so a showScene that follows clears once
// more.
void SceneManager::beforeChangeScene()
{
    clearMaterialsIfLeavingIngredients();
}

void SceneManager::showScene(int index)
{
    // Compared as unsigned so that negative indices count as out of range.
    if (static_cast<unsigned>(index) > static_cast<unsigned>(LAST_SCENE)) {
        return;
    }
    pendingBack_.cancel();
    // However the child leaves a station, its looping work sound (a pour, a mixer, the oven, a
    // glowing Next) ends with it.
    SoundManage::getInstance()->stopSound();
    clearMaterialsIfLeavingIngredients();
    WindowsManager::getInstance()->clearAllWindow();
    OverlayWindow::closeAll();
    nextScene_ = index + 1;
    preScene_ = index - 1;

    switch (index) {
    case SCENE_MANAGER_SHOW_MAIN:
        preScene_ = SCENE_MANAGER_SHOW_NONE;
        showMainScene();
        break;
    case SCENE_MANAGER_SHOW_SECOND_LOADING:
        showSecondLoadingScene();
        break;
    case SCENE_MANAGER_SHOW_GATE:
        showGateScene();
        break;
    case SCENE_MANAGER_SHOW_SELECT_MATERIAL:
        showSelectMaterialScene();
        break;
    case SCENE_MANAGER_SHOW_CUT_FRUIT:
        showCutFruitScene();
        break;
    case SCENE_MANAGER_SHOW_STIR:
        showStirScene();
        break;
    case SCENE_MANAGER_SHOW_SELECT_CAKE_MOLD:
        showSelectCakeMoldScene();
        break;
    case SCENE_MANAGER_SHOW_MAKE:
        showMakeScnene();
        break;
    case SCENE_MANAGER_SHOW_SELECT_SAUCER:
        showSelectSaucerScene();
        break;
    case SCENE_MANAGER_SHOW_DECORATIVE:
        showDecorative();
        break;
    case SCENE_MANAGER_SHOW_SELECT_CANDLE:
        showSelectCandleScene();
        break;
    case SCENE_MANAGER_SHOW_PHOTO:
        // The route ends at the photo; its next step is the title.
        nextScene_ = SCENE_MANAGER_SHOW_MAIN;
        showPhototScene();
        break;
    case SCENE_MANAGER_SHOW_EAT:
        showEatScene();
        break;
    default:
        break;
    }
    curScene_ = index;
    prefetchStepsReachable();
    engine::Director::getInstance().releaseUnusedSoon();
}

// The pictures of the steps the child goes on to from this one (the next; from the photo the
// eating table too, and from the table the photo again) decode while the child plays this one, so
// the step change does not stall on them; those of a step the child did not take are dropped at
// the next change. They start once this step's windows are built and the last step's pictures are
// let go, so that two steps' pictures and their decoding are not held at once. The step before is
// left out: holding its sheets through the next step held 16 MB more at the route's busiest; the
// way back decodes them when it is taken (goBackTo).
void SceneManager::prefetchStepsReachable()
{
    std::vector<int> reachable = {nextScene_};
    if (curScene_ == SCENE_MANAGER_SHOW_PHOTO) {
        reachable.push_back(SCENE_MANAGER_SHOW_EAT);
    } else if (curScene_ == SCENE_MANAGER_SHOW_EAT) {
        reachable.push_back(SCENE_MANAGER_SHOW_PHOTO); // the table's way on is back to the photo
    }
    std::vector<std::string> wanted;
    for (int scene : reachable) {
        for (std::string& picture : picturesOfStep(scene)) {
            wanted.push_back(std::move(picture));
        }
    }
    prefetchOnly(std::move(wanted));
    engine::Director::getInstance().getScheduler().schedule(
        [this](float) {
            for (const std::string& picture : prefetched_) {
                engine::render::TextureCache::getInstance().prefetchImage(picture);
            }
        },
        this, 0.0f, 0, PREFETCH_DELAY_SECONDS, false, PREFETCH_KEY);
}

void SceneManager::prefetchOnly(std::vector<std::string> pictures)
{
    engine::render::TextureCache& textures = engine::render::TextureCache::getInstance();
    for (const std::string& picture : prefetched_) {
        if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) {
            textures.cancelPrefetch(picture);
        }
    }
    prefetched_ = std::move(pictures);
    engine::Director::getInstance().getScheduler().unschedule(PREFETCH_KEY, this);
}

void SceneManager::goBackTo(int index, std::function<void()> leaving, std::function<void()> then)
{
    auto change = [this, index, leaving = std::move(leaving), then = std::move(then)] {
        if (leaving) {
            leaving();
        }
        showScene(index);
        if (then) {
            then();
        }
    };
    if (!backWaitsForPictures_ || static_cast<unsigned>(index) > static_cast<unsigned>(LAST_SCENE)) {
        change();
        return;
    }
    // The steps ahead are not taken now; the one back is decoded instead, and let go at the next
    // change like any picture decoded ahead.
    prefetchOnly(picturesOfStep(index));
    pendingBack_.start(prefetched_, std::move(change));
}

bool SceneManager::holdForRest(std::function<void()> resume)
{
    if (!PlayTime::getInstance()->atStepChange()) {
        return false;
    }
    RestScreen::open(std::move(resume));
    return true;
}

void SceneManager::showNextScene()
{
    if (holdForRest([this] { showNextScene(); })) {
        return;
    }
    showScene(nextScene_);
    setComeFormScene(static_cast<SCENE_MANAGER_SHOW_TYPE>(preScene_));
}

void SceneManager::showPreScene(std::function<void()> leaving)
{
    if (holdForRest([this, leaving] { showPreScene(leaving); })) {
        return;
    }
    goBackTo(preScene_, std::move(leaving),
             [this] { setComeFormScene(static_cast<SCENE_MANAGER_SHOW_TYPE>(nextScene_)); });
}

void SceneManager::showMainScene()
{
    WindowsPathTbl* paths = WindowsPathTbl::getInstance();
    paths->loadImgByWindowIndex(EWINDOW_MAIN);
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* scene = titleSceneFactory() ? titleSceneFactory()() : nullptr;
    // From here the title window holds its sheet.
    paths->clearImgByWindowIndex(EWINDOW_MAIN);
    if (scene == nullptr) {
        return;
    }
    if (director.getSceneCount() == 0) {
        director.runWithScene(scene);
    } else {
        director.replaceScene(scene);
    }
}

void SceneManager::showSecondLoadingScene()
{
    showWindows({EWINDOW_SECOND_LOADING});
}
// The gate, ingredient, stirring and baking steps open the menu overlay together with their
// station; the remaining window steps open one window.
void SceneManager::showGateScene()
{
    showWindows({EWINDOW_GATE, EWINDOW_MENU});
}
void SceneManager::showSelectMaterialScene()
{
    showWindows({EWINDOW_SELECT_MATERIAL, EWINDOW_MENU});
}
void SceneManager::showCutFruitScene()
{
    showWindows({EWINDOW_CUT_FRUIT});
}
void SceneManager::showStirScene()
{
    showWindows({EWINDOW_STIR, EWINDOW_MENU});
}
void SceneManager::showSelectCakeMoldScene()
{
    showWindows({EWINDOW_SELECT_CAKE_MOLD});
}
void SceneManager::showMakeScnene()
{
    showWindows({EWINDOW_MAKE, EWINDOW_MENU});
}
void SceneManager::showSelectSaucerScene()
{
    showWindows({EWINDOW_SELECT_SAUCER});
}
void SceneManager::showDecorative()
{
    showWindows({EWINDOW_DECORATIVE});
}
void SceneManager::showSelectCandleScene()
{
    showWindows({EWINDOW_SELECT_CANDLE});
}
void SceneManager::showPhototScene()
{
    showWindows({EWINDOW_PHOTO});
}
void SceneManager::showEatScene()
{
    showWindows({EWINDOW_EAT});
}

void SceneManager::bindMiniGameHooks()
{
    MiniGTools* tools = MiniGTools::getInstance();
    tools->soundEnabledCallback = [] { return SoundManage::getInstance()->isSoundOn(); };
    tools->nativeAdLoadedCallback = [] { return QorJni::getInstance()->HaveNativeAd(); };
    tools->showNativeAdCallback = [](const engine::Rect& rect) { QorJni::getInstance()->showNativeWithRect(rect); };
    tools->hideNativeAdCallback = [] { QorJni::getInstance()->HideNativeAd(); };
    tools->showLoadingNativeAdCallback = [] { QorJni::getInstance()->ShowNativeAdForLoading(); };
    tools->rejectPopAndNativeCallback = [] { return !QorJni::getInstance()->IsNativeWithPop(); };
    tools->randomPopAvailableCallback = [] { return QorJni::getInstance()->CheckPopAdShow(); };
    // The pop-ups themselves are the host's business; only the limiter is reset on confirmation.
    tools->showPop1Callback = [] {};
    tools->showPop2Callback = [] {};
    tools->showNormalPopAdCallback = [] {};
    tools->pop2ConfirmCallback = [] {
        QorJni* jni = QorJni::getInstance();
        if (jni->getPopAdShowStatus()) {
            jni->ResetPopAdLimit();
        }
    };
    tools->hidePopAdCallback = [] { QorJni::getInstance()->ExitAD(); };
    tools->visitBeginCallback = [] { SoundManage::getInstance()->stopSound(); };
    // The title (and the second loading window before the gate) plays the title's music.
    tools->restoreMusicCallback = [] {
        const SceneManager* scenes = SceneManager::getInstance();
        const bool titleMusic =
            scenes->getCurScene() == SCENE_MANAGER_SHOW_MAIN || scenes->getNextScene() == SCENE_MANAGER_SHOW_GATE;
        SoundManage::getInstance()->playMusic(titleMusic ? RES_SOUND_ID_MUSIC_MIAN : RES_SOUND_ID_MUSIC_PLAY);
    };
}
