#include "host/app/GameTrace.h"

#include "game/data/CakeAlbum.h"
#include "game/data/GrownUpSettings.h"
#include "game/data/Player.h"
#include "game/platform/SoundManage.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowBase.h"
#include "game/shell/WindowsManager.h"
#include "game/util/DesignMetrics.h"
#include "host/runner/TraceWriter.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace host {

namespace {

std::string number(float value)
{
    // JSON has no NaN or infinity, so such values become null.
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[32];
    // Nine significant digits are enough to read back the same float; 0.1f gives 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

// A JSON object written field by field, for the nested parts of the final state.
class JsonObject {
public:
    // rawValue goes in as it is and must already be JSON; text() quotes first. The opening brace
    // comes with the first key and the closing one from str(): adding a=1 and b=2 leaves
    // {"a":1,"b":2 in text_.
    JsonObject& add(const std::string& key, const std::string& rawValue)
    {
        text_ += (text_.empty() ? "{" : ",") + jsonQuote(key) + ":" + rawValue;
        return *this;
    }
    JsonObject& text(const std::string& key, const std::string& value) { return add(key, jsonQuote(value)); }
    JsonObject& integer(const std::string& key, int value) { return add(key, std::to_string(value)); }
    JsonObject& real(const std::string& key, float value) { return add(key, number(value)); }
    JsonObject& flag(const std::string& key, bool value) { return add(key, value ? "true" : "false"); }
    // Adds the closing brace to a copy, so fields can still be added afterwards.
    std::string str() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

std::string fruitJson(FruitInfo& fruit)
{
    return JsonObject()
        .integer("fruitType", fruit.getFruitType())
        .text("fruitImgName", fruit.getFruitImgName())
        .text("fruitLeftImgName", fruit.getFruitLeftImgName())
        .text("fruitMiddleImgName", fruit.getFruitMiddleImgName())
        .text("fruitRightImgName", fruit.getFruitRightImgName())
        .text("fruitCutImgName", fruit.getFruitCutImgName())
        .text("fruitDropImgName", fruit.getFruitDropImgName())
        .text("fruitStirAniName", fruit.getFruitStirAniName())
        .str();
}

std::string decorationsJson(const std::vector<DecorativeInfo*>& decorations)
{
    std::string out = "[";
    for (const DecorativeInfo* piece : decorations) {
        const engine::Vec2 pos = piece->getPos();
        // A length above 1 means an element already follows the bracket, so a comma is due.
        out += (out.size() > 1 ? "," : "") + JsonObject()
                                                 .integer("decorativeType", piece->getDecorativeType())
                                                 .text("imgName", piece->getImgName())
                                                 .add("pos", "[" + number(pos.x) + "," + number(pos.y) + "]")
                                                 .real("scale", piece->getfScale())
                                                 .real("rotate", piece->getfRotate())
                                                 .integer("colorTag", piece->getnColorTag())
                                                 .str();
    }
    return out + "]";
}

// What the grown-ups chose, under the names the settings page gives them.
std::string settingsJson()
{
    return JsonObject()
        .integer("musicVolume", GrownUpSettings::getMusicVolume())
        .integer("effectsVolume", GrownUpSettings::getEffectsVolume())
        .text("miniGames", GrownUpSettings::miniGamesName(GrownUpSettings::getMiniGames()))
        .integer("playTimeMinutes", GrownUpSettings::getPlayTimeMinutes())
        .str();
}

// Every field of the cake being made, under the names of its getters.
std::string playerJson()
{
    Player* player = Player::getInstance();
    return JsonObject()
        .text("selectBgName", player->getSelectBgName())
        .integer("selectSaucerTag", player->getSelectSaucerTag())
        .integer("selectCakeMoldTag", player->getSelectCakeMoldTag())
        .text("selectSaucerName", player->getSelectSaucerName())
        .text("selectCakeName", player->getSelectCakeName())
        .text("selectCakeShadowName", player->getSelectCakeShadowName())
        .text("selectCakeBottonName", player->getSelectCakeBottonName())
        .text("selectCakeTopName", player->getSelectCakeTopName())
        .text("selectCakePourName", player->getSelectCakePourName())
        .text("selectCakeMoldName", player->getSelectCakeMoldName())
        .text("selectCakeMoldShadowName", player->getSelectCakeMoldShadowName())
        .integer("selectCandleTag", player->getSelectCandleTag())
        .text("selectCandleName", player->getSelectCandleName())
        .flag("miniFlag", player->getMiniFlag())
        .add("fruit", fruitJson(*player->getFruitInfo()))
        .add("decorations", decorationsJson(player->getVecDecInfo()))
        .str();
}

TraceEvent windowEvent(const char* op, int index)
{
    return TraceEvent("window").set("op", op).set("index", index);
}

// A window counts as shown while it and its parents are visible in the node tree.
bool isShown(const WindowBase& window)
{
    // One hidden ancestor is enough to hide the window, even when its own flag is on.
    for (const engine::Node* node = &window; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    // A window not attached to a parent is on no screen, so its own visible flag does not count.
    return window.getParent() != nullptr;
}

} // namespace

GameTrace::SceneFields GameTrace::readSceneFields()
{
    const SceneManager* scenes = SceneManager::getInstance();
    // Filled by position, so the order must follow the members of SceneFields.
    return {scenes->getCurScene(), scenes->getPreScene(), scenes->getNextScene(),
            static_cast<int>(scenes->getComeFormScene())};
}

void GameTrace::observe(TraceWriter& trace)
{
    // Scene before windows, so a jump is written ahead of the windows it opens or closes.
    observeScene(trace);
    observeWindows(trace);
}

void GameTrace::observeScene(TraceWriter& trace)
{
    const SceneFields now = readSceneFields();
    // One event carries the four fields together, however many of them changed; equal fields write
    // nothing.
    if (now == scene_) {
        return;
    }
    scene_ = now;
    trace.write(TraceEvent("scene")
                    .set("current", now.current)
                    .set("previous", now.previous)
                    .set("next", now.next)
                    .set("from", now.from));
}

void GameTrace::observeWindows(TraceWriter& trace)
{
    const WindowsManager* registry = WindowsManager::getInstance();
    // The map sorts by index, so the events of a pass come in ascending order whatever order the
    // registry lists the windows in.
    std::map<int, WindowSeen> now;
    for (const int index : registry->getWindowIndices()) {
        if (const WindowBase* window = registry->findWindow(index)) {
            now[index] = {window, isShown(*window)};
        }
    }
    // Removals go first: when an index now holds a different window, the trace reads remove, then
    // create.
    for (const auto& [index, seen] : windows_) {
        const auto still = now.find(index);
        // The old pointer may belong to a destroyed window; it is compared, not followed.
        if (still == now.end() || still->second.window != seen.window) {
            trace.write(windowEvent("remove", index));
        }
    }
    for (const auto& [index, seen] : now) {
        const auto before = windows_.find(index);
        if (before == windows_.end() || before->second.window != seen.window) {
            trace.write(windowEvent("create", index));
            // A window that starts hidden gets just create; its show follows on the call that
            // first finds it visible.
            if (seen.visible) {
                trace.write(windowEvent("show", index));
            }
        } else if (before->second.visible != seen.visible) {
            trace.write(windowEvent(seen.visible ? "show" : "hide", index));
        }
    }
    // Replaced after both passes, since they compare against the old snapshot.
    windows_ = std::move(now);
}

TraceEvent GameTrace::finalState()
{
    const SceneFields scene = readSceneFields();
    const std::string sceneJson = JsonObject()
                                      .integer("current", scene.current)
                                      .integer("previous", scene.previous)
                                      .integer("next", scene.next)
                                      .integer("comeFrom", scene.from)
                                      .str();
    const std::string metricsJson = JsonObject()
                                        .real("DZ_DEFAULT_W", DZ_DEFAULT_W)
                                        .real("DZ_DEFAULT_H", DZ_DEFAULT_H)
                                        .real("DZ_SCALE_W", DZ_SCALE_W)
                                        .real("DZ_SCALE_H", DZ_SCALE_H)
                                        .real("GAME_DESTINY_X", GAME_DESTINY_X)
                                        .real("GAME_DESTINY_Y", GAME_DESTINY_Y)
                                        .str();
    std::string windowsJson = "[";
    for (const int index : WindowsManager::getInstance()->getWindowIndices()) {
        windowsJson += (windowsJson.size() > 1 ? "," : "") + std::to_string(index);
    }
    windowsJson += "]";
    return TraceEvent("state")
        .set("scene", RawJson{sceneJson})
        .set("metrics", RawJson{metricsJson})
        .set("soundOn", SoundManage::getInstance()->isSoundOn())
        .set("windows", RawJson{windowsJson})
        .set("player", RawJson{playerJson()})
        .set("settings", RawJson{settingsJson()})
        .set("album", static_cast<int>(CakeAlbum::getCakes().size()));
}

} // namespace host
