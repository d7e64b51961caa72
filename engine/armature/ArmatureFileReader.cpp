/*
 * Turns the JSON text of an armature file into ArmatureFile data, or into an error that gives the
 * place and the reason. Parsing goes from the root down through armatures, bones with their
 * displays, and movements with their timelines and events; each step returns false as soon as
 * something is wrong, so a caller gets a whole file or nothing. Bones are read before movements
 * because timelines are matched to them by name. Problems that cost only part of the data are
 * gathered as warnings and returned beside the result.
 */
#include "engine/armature/detail/ArmatureFileReader.h"

#include "engine/platform/detail/Json.h"

#include <algorithm>
#include <cmath>
#include <rapidjson/document.h>
#include <set>

namespace engine::armature {

namespace {

using Value = rapidjson::Value;

// Keeps files from asking for absurd amounts of work (a duration of a billion frames).
constexpr int MAX_FRAME = 100000;
constexpr float MAX_FRAME_RATE = 1000.0f;
// The default limit of readNumber(), so it bounds scales and rotations as well as positions.
constexpr float MAX_COORDINATE = 1.0e6f;

// Reads one file; the first problem found is the one reported.
class Reader {
public:
    std::optional<ArmatureFile> read(const Value& root);
    const ReadError& error() const { return error_; }
    std::vector<std::string>& warnings() { return warnings_; }

private:
    // Returns false so that a check can record its problem and leave in one statement. An empty
    // reason means no error so far, so what must not be empty.
    bool fail(const std::string& path, const std::string& what)
    {
        if (error_.reason.empty()) {
            error_ = {path, what};
        }
        return false;
    }

    const Value* member(const Value& object, const char* key) const { return platform::json::find(object, key); }

    bool readNumber(const Value& object, const char* key, const std::string& path, std::optional<float>& out,
                    float limit = MAX_COORDINATE);
    bool readInt(const Value& object, const char* key, const std::string& path, std::optional<int>& out, int min,
                 int max);
    bool readString(const Value& object, const char* key, const std::string& path, std::optional<std::string>& out);
    bool readBool(const Value& object, const char* key, const std::string& path, std::optional<bool>& out);
    bool readPoseFields(const Value& object, const std::string& path, BonePose& pose);
    bool readSpriteSheets(const Value& root, ArmatureFile& file);
    bool readArmature(const Value& object, const std::string& path, ArmatureData& armature,
                      std::vector<std::string>& warnings);
    bool readBone(const Value& object, const std::string& path, const ArmatureData& armature, BoneData& bone);
    bool readDisplay(const Value& value, const std::string& path, DisplayData& display);
    bool readMovement(const Value& object, const std::string& path, const ArmatureData& armature,
                      MovementData& movement, std::vector<std::string>& warnings);
    bool readKey(const Value& object, const std::string& path, BoneKey& key);
    bool readEvents(const Value& object, const std::string& path, MovementData& movement);

    ReadError error_;
    std::vector<std::string> warnings_;
};

std::string at(const std::string& path, std::size_t index)
{
    return platform::json::elementPath(path, index);
}

std::string field(const std::string& path, const char* key)
{
    return platform::json::memberPath(path, key);
}

// The field readers share one contract: a missing key succeeds and leaves out unset, so the caller
// decides between a default and an error; false means the key is there but unusable, and the error
// is already recorded. The limit applies to both signs, so callers that need a value of 0 or more
// check that themselves.
bool Reader::readNumber(const Value& object, const char* key, const std::string& path, std::optional<float>& out,
                        float limit)
{
    const Value* value = member(object, key);
    if (!value) {
        return true;
    }
    // The type test comes first because GetDouble() may only be called on a number. The range is
    // checked on the double, before narrowing to float could lose anything.
    if (!value->IsNumber() || !std::isfinite(value->GetDouble()) || std::fabs(value->GetDouble()) > limit) {
        return fail(field(path, key), "expected a number within +-" + std::to_string(static_cast<long>(limit)));
    }
    out = static_cast<float>(value->GetDouble());
    return true;
}

bool Reader::readInt(const Value& object, const char* key, const std::string& path, std::optional<int>& out, int min,
                     int max)
{
    const Value* value = member(object, key);
    if (!value) {
        return true;
    }
    // IsInt() is false for a number written with a fraction, so 5.0 is refused where 5 is
    // accepted.
    if (!value->IsInt() || value->GetInt() < min || value->GetInt() > max) {
        return fail(field(path, key),
                    "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    out = value->GetInt();
    return true;
}

bool Reader::readString(const Value& object, const char* key, const std::string& path, std::optional<std::string>& out)
{
    const Value* value = member(object, key);
    if (!value) {
        return true;
    }
    if (!value->IsString()) {
        return fail(field(path, key), "expected a string");
    }
    // Passing the length keeps a string whole even if it contains a NUL character.
    out = std::string(value->GetString(), value->GetStringLength());
    return true;
}

bool Reader::readBool(const Value& object, const char* key, const std::string& path, std::optional<bool>& out)
{
    const Value* value = member(object, key);
    if (!value) {
        return true;
    }
    if (!value->IsBool()) {
        return fail(field(path, key), "expected true or false");
    }
    out = value->GetBool();
    return true;
}

// x, y, scale, scaleX, scaleY, rotation, opacity, display, z: shared by bones, displays and keys.
bool Reader::readPoseFields(const Value& object, const std::string& path, BonePose& pose)
{
    // Everything is read into locals first, so a bad field leaves pose untouched. Fields that are
    // absent keep the value pose came in with.
    std::optional<float> x, y, scale, scaleX, scaleY, rotation, opacity;
    std::optional<int> display, z;
    if (!readNumber(object, "x", path, x) || !readNumber(object, "y", path, y) ||
        !readNumber(object, "scale", path, scale) || !readNumber(object, "scaleX", path, scaleX) ||
        !readNumber(object, "scaleY", path, scaleY) || !readNumber(object, "rotation", path, rotation) ||
        !readNumber(object, "opacity", path, opacity, 255.0f) || !readInt(object, "display", path, display, -1, 255) ||
        !readInt(object, "z", path, z, -10000, 10000)) {
        return false;
    }
    // readNumber() has only capped the magnitude at 255, so -20 would get this far.
    if (opacity && *opacity < 0.0f) {
        return fail(field(path, "opacity"), "expected 0 to 255");
    }
    pose.position = {x.value_or(pose.position.x), y.value_or(pose.position.y)};
    // The value for one axis wins over the common scale, which wins over the existing value:
    // {"scale": 2, "scaleY": 3} gives scaleX 2 and scaleY 3.
    pose.scaleX = scaleX.value_or(scale.value_or(pose.scaleX));
    pose.scaleY = scaleY.value_or(scale.value_or(pose.scaleY));
    pose.rotation = rotation.value_or(pose.rotation);
    pose.opacity = opacity.value_or(pose.opacity);
    pose.displayIndex = display.value_or(pose.displayIndex);
    pose.z = z.value_or(pose.z);
    return true;
}

// Gives nullopt once error_ is set. An armature that fails takes the whole file with it, including
// the ones already read.
std::optional<ArmatureFile> Reader::read(const Value& root)
{
    if (!root.IsObject()) {
        fail("file", "expected an object at the top");
        return std::nullopt;
    }
    std::optional<int> version;
    // The version may be left out, but if it is given it must be 1. The value itself is not used
    // further.
    if (!readInt(root, "version", "", version, 1, 1)) {
        return std::nullopt;
    }
    ArmatureFile file;
    if (!readSpriteSheets(root, file)) {
        return std::nullopt;
    }
    const Value* armatures = member(root, "armatures");
    // Unlike the sprite sheets, this list is required, though it may be empty.
    if (!armatures || !armatures->IsArray()) {
        fail("armatures", "expected a list of armatures");
        return std::nullopt;
    }
    std::set<std::string> names;
    for (rapidjson::SizeType i = 0; i < armatures->Size(); ++i) {
        ArmatureData armature;
        if (!readArmature((*armatures)[i], at("armatures", i), armature, warnings_)) {
            return std::nullopt;
        }
        // Names must be unique within one file; the same name in two files is allowed and settled
        // by the ArmatureDataManager.
        if (!names.insert(armature.name).second) {
            fail(at("armatures", i) + ".name", "\"" + armature.name + "\" is used twice");
            return std::nullopt;
        }
        file.armatures.push_back(std::move(armature));
    }
    return file;
}

bool Reader::readSpriteSheets(const Value& root, ArmatureFile& file)
{
    const Value* sheets = member(root, "spriteSheets");
    if (!sheets) {
        return true;
    }
    if (!sheets->IsArray()) {
        return fail("spriteSheets", "expected a list of plist names");
    }
    for (rapidjson::SizeType i = 0; i < sheets->Size(); ++i) {
        const Value& sheet = (*sheets)[i];
        if (!sheet.IsString() || sheet.GetStringLength() == 0) {
            return fail(at("spriteSheets", i), "expected a plist name");
        }
        // Names are kept as written; the ArmatureDataManager resolves them against the file's
        // folder.
        file.spriteSheets.emplace_back(sheet.GetString(), sheet.GetStringLength());
    }
    return true;
}

// Fills armature step by step, and the later steps look things up in what is already there: a bone
// finds its parent among the bones before it, and a movement finds its bones by name. The order of
// the two loops therefore matters.
bool Reader::readArmature(const Value& object, const std::string& path, ArmatureData& armature,
                          std::vector<std::string>& warnings)
{
    if (!object.IsObject()) {
        return fail(path, "expected an object");
    }
    std::optional<std::string> name;
    if (!readString(object, "name", path, name)) {
        return false;
    }
    if (!name || name->empty()) {
        return fail(field(path, "name"), "an armature needs a name");
    }
    armature.name = *name;

    const Value* bones = member(object, "bones");
    if (!bones || !bones->IsArray()) {
        return fail(field(path, "bones"), "expected a list of bones");
    }
    for (rapidjson::SizeType i = 0; i < bones->Size(); ++i) {
        BoneData bone;
        if (!readBone((*bones)[i], at(field(path, "bones"), i), armature, bone)) {
            return false;
        }
        // Added only after it was read, so a bone that names itself as parent is refused like any
        // unknown name.
        armature.bones.push_back(std::move(bone));
    }

    const Value* movements = member(object, "animations");
    // An armature without animations is valid and simply has no movements.
    if (!movements) {
        return true;
    }
    if (!movements->IsArray()) {
        return fail(field(path, "animations"), "expected a list of animations");
    }
    for (rapidjson::SizeType i = 0; i < movements->Size(); ++i) {
        MovementData movement;
        const std::string movementPath = at(field(path, "animations"), i);
        if (!readMovement((*movements)[i], movementPath, armature, movement, warnings)) {
            return false;
        }
        if (armature.movementIndex(movement.name) >= 0) {
            return fail(field(movementPath, "name"), "\"" + movement.name + "\" is used twice");
        }
        armature.movements.push_back(std::move(movement));
    }
    return true;
}

// armature holds just the bones read so far. That serves both the duplicate check and the parent
// lookup.
bool Reader::readBone(const Value& object, const std::string& path, const ArmatureData& armature, BoneData& bone)
{
    if (!object.IsObject()) {
        return fail(path, "expected an object");
    }
    std::optional<std::string> name, parent;
    if (!readString(object, "name", path, name) || !readString(object, "parent", path, parent)) {
        return false;
    }
    if (!name || name->empty()) {
        return fail(field(path, "name"), "a bone needs a name");
    }
    if (armature.boneIndex(*name) >= 0) {
        return fail(field(path, "name"), "\"" + *name + "\" is used twice");
    }
    bone.name = *name;
    // A missing or empty parent leaves parentIndex at its default. Otherwise the index points to
    // an earlier bone: with "body" first and "arm" naming it as parent, arm gets 0, while listing
    // arm first is an error.
    if (parent && !parent->empty()) {
        // Parents come first, which also rules out cycles.
        bone.parentIndex = armature.boneIndex(*parent);
        if (bone.parentIndex < 0) {
            return fail(field(path, "parent"), "no earlier bone named \"" + *parent + "\"");
        }
    }
    if (!readPoseFields(object, path, bone.setupPose)) {
        return false;
    }
    const Value* displays = member(object, "displays");
    if (displays) {
        if (!displays->IsArray()) {
            return fail(field(path, "displays"), "expected a list of displays");
        }
        for (rapidjson::SizeType i = 0; i < displays->Size(); ++i) {
            DisplayData display;
            if (!readDisplay((*displays)[i], at(field(path, "displays"), i), display)) {
                return false;
            }
            bone.displays.push_back(std::move(display));
        }
    }
    return true;
}

// A display is either a plain string, which sets the frame name and leaves the transform at its
// defaults, or an object that can add pose fields to it.
bool Reader::readDisplay(const Value& value, const std::string& path, DisplayData& display)
{
    if (value.IsString()) {
        display.frameName.assign(value.GetString(), value.GetStringLength());
        return true;
    }
    if (!value.IsObject()) {
        return fail(path, "expected a sprite frame name or an object with \"frame\"");
    }
    std::optional<std::string> frame;
    if (!readString(value, "frame", path, frame)) {
        return false;
    }
    if (!frame || frame->empty()) {
        return fail(field(path, "frame"), "a display needs a sprite frame name");
    }
    display.frameName = *frame;
    return readPoseFields(value, path, display.transform);
}

// Reads the plain settings first, then the timelines, then the events, and sets the duration last
// because it may depend on the keys.
bool Reader::readMovement(const Value& object, const std::string& path, const ArmatureData& armature,
                          MovementData& movement, std::vector<std::string>& warnings)
{
    if (!object.IsObject()) {
        return fail(path, "expected an object");
    }
    std::optional<std::string> name;
    std::optional<float> frameRate;
    std::optional<int> duration, durationTo;
    std::optional<bool> loop;
    if (!readString(object, "name", path, name) || !readNumber(object, "frameRate", path, frameRate, MAX_FRAME_RATE) ||
        !readInt(object, "duration", path, duration, 0, MAX_FRAME) ||
        !readInt(object, "durationTo", path, durationTo, 0, MAX_FRAME) || !readBool(object, "loop", path, loop)) {
        return false;
    }
    if (!name || name->empty()) {
        return fail(field(path, "name"), "an animation needs a name");
    }
    // readNumber() already refuses rates beyond the maximum in either direction; this shuts out
    // zero and the remaining negatives, which would hold the playhead still or run it backwards.
    if (frameRate && *frameRate <= 0.0f) {
        return fail(field(path, "frameRate"), "expected frames per second above 0");
    }
    movement.name = *name;
    movement.frameRate = frameRate.value_or(24.0f);
    movement.loop = loop.value_or(false);
    movement.durationTo = durationTo.value_or(0);

    // The highest key frame over all timelines, used as the duration if the file gives none.
    int lastKeyFrame = 0;
    const Value* timelines = member(object, "timelines");
    if (timelines) {
        if (!timelines->IsObject()) {
            return fail(field(path, "timelines"), "expected an object of bone name -> keys");
        }
        for (auto it = timelines->MemberBegin(); it != timelines->MemberEnd(); ++it) {
            const std::string boneName(it->name.GetString(), it->name.GetStringLength());
            const std::string timelinePath = field(field(path, "timelines"), boneName.c_str());
            if (!it->value.IsArray()) {
                return fail(timelinePath, "expected a list of keys");
            }
            BoneTimeline timeline;
            timeline.boneIndex = armature.boneIndex(boneName);
            // The keys are read even when the bone is unknown, so a malformed key still fails the
            // file, and their frames count towards the derived duration.
            for (rapidjson::SizeType k = 0; k < it->value.Size(); ++k) {
                BoneKey key;
                if (!readKey(it->value[k], at(timelinePath, k), key)) {
                    return false;
                }
                lastKeyFrame = std::max(lastKeyFrame, key.frame);
                timeline.keys.push_back(key);
            }
            if (timeline.boneIndex < 0) {
                warnings.push_back(timelinePath + ": no bone of that name; its keys are ignored");
                continue;
            }
            // Keys may be listed in any order in the file. The stable sort keeps keys on the same
            // frame in file order.
            std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                             [](const BoneKey& a, const BoneKey& b) { return a.frame < b.frame; });
            movement.timelines.push_back(std::move(timeline));
        }
    }
    if (!readEvents(object, path, movement)) {
        return false;
    }
    // A given duration wins even if keys lie beyond it. Without one, keys on frames 0, 10 and 24
    // give 24. Events do not extend it, so one on frame 30 would then not be reached by the
    // playhead.
    movement.duration = duration.value_or(lastKeyFrame);
    return true;
}

// Only the frame is required. The other values stay unset when absent, which keeps "not keyed
// here" distinct from a key of 0; readPoseFields() instead fills every field from a default.
bool Reader::readKey(const Value& object, const std::string& path, BoneKey& key)
{
    if (!object.IsObject()) {
        return fail(path, "expected an object");
    }
    std::optional<int> frame;
    std::optional<float> scale;
    std::optional<std::string> tween;
    if (!readInt(object, "frame", path, frame, 0, MAX_FRAME) || !readNumber(object, "x", path, key.x) ||
        !readNumber(object, "y", path, key.y) || !readNumber(object, "scale", path, scale) ||
        !readNumber(object, "scaleX", path, key.scaleX) || !readNumber(object, "scaleY", path, key.scaleY) ||
        !readNumber(object, "rotation", path, key.rotation) ||
        !readNumber(object, "opacity", path, key.opacity, 255.0f) ||
        !readInt(object, "display", path, key.displayIndex, -1, 255) ||
        !readInt(object, "z", path, key.z, -10000, 10000) || !readString(object, "tween", path, tween)) {
        return false;
    }
    if (!frame) {
        return fail(field(path, "frame"), "a key needs its frame number");
    }
    if (key.opacity && *key.opacity < 0.0f) {
        return fail(field(path, "opacity"), "expected 0 to 255");
    }
    key.frame = *frame;
    // The common scale is not stored in the key, so it has to be spread over the axes here. It
    // fills only the ones without their own value: {"scale": 2, "scaleX": 1} gives scaleX 1 and
    // scaleY 2.
    if (scale) {
        key.scaleX = key.scaleX.value_or(*scale);
        key.scaleY = key.scaleY.value_or(*scale);
    }
    if (tween) {
        // The names are matched exactly, including case, and an unknown one is an error rather
        // than a silent default. A key without a tween keeps BoneKey's own default.
        static const std::pair<const char*, Tween> names[] = {{"linear", Tween::LINEAR},
                                                              {"step", Tween::STEP},
                                                              {"easeIn", Tween::EASE_IN},
                                                              {"easeOut", Tween::EASE_OUT},
                                                              {"easeInOut", Tween::EASE_IN_OUT}};
        const auto it =
            std::find_if(std::begin(names), std::end(names), [&](const auto& entry) { return *tween == entry.first; });
        if (it == std::end(names)) {
            return fail(field(path, "tween"), "expected linear, step, easeIn, easeOut or easeInOut");
        }
        key.tween = it->second;
    }
    return true;
}

bool Reader::readEvents(const Value& object, const std::string& path, MovementData& movement)
{
    const Value* events = member(object, "events");
    if (!events) {
        return true;
    }
    const std::string eventsPath = field(path, "events");
    if (!events->IsArray()) {
        return fail(eventsPath, "expected a list of events");
    }
    for (rapidjson::SizeType i = 0; i < events->Size(); ++i) {
        const Value& event = (*events)[i];
        if (!event.IsObject()) {
            return fail(at(eventsPath, i), "expected an object");
        }
        std::optional<int> frame;
        std::optional<std::string> name;
        if (!readInt(event, "frame", at(eventsPath, i), frame, 0, MAX_FRAME) ||
            !readString(event, "name", at(eventsPath, i), name)) {
            return false;
        }
        // Both parts are required: the frame decides when the event is reported, and the name is
        // what the callback receives.
        if (!frame || !name || name->empty()) {
            return fail(at(eventsPath, i), "an event needs a frame and a name");
        }
        movement.events.push_back({*frame, *name});
    }
    // ArmatureAnimation reports events in the order of this list without sorting them, so they
    // must be in frame order here. The stable sort lets events on the same frame fire in the order
    // the file lists them.
    std::stable_sort(movement.events.begin(), movement.events.end(),
                     [](const FrameEventData& a, const FrameEventData& b) { return a.frame < b.frame; });
    return true;
}

} // namespace

// Syntax errors are reported with the parser's reason and position, structural ones with the path
// of the offending field. The result holds copies of all strings, so it does not depend on the
// parsed document, which ends with this function.
ReadResult<ArmatureFile> readArmatureFile(std::string_view json)
{
    ReadResult<rapidjson::Document> document = platform::json::parse(json, "armature");
    if (!document) {
        return ReadResult<ArmatureFile>::failure(
            {"", "not JSON (" + document.error().reason + " at " + document.error().place + ")"});
    }
    // A new Reader for each file, since the error and the warnings collect in its members and
    // would otherwise carry over.
    Reader reader;
    std::optional<ArmatureFile> file = reader.read(document.value());
    if (!file) {
        // Warnings gathered before the failure are handed over too.
        return ReadResult<ArmatureFile>::failure(reader.error(), std::move(reader.warnings()));
    }
    return ReadResult<ArmatureFile>::success(std::move(*file), std::move(reader.warnings()));
}

} // namespace engine::armature
