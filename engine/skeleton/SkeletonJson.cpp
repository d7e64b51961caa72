/*
 * Turns skeleton JSON text into a SkeletonData, scaling lengths and precomputing region corners on
 * the way. readSkeletonData parses the text, then a JsonReader made for that call fills the
 * SkeletonData behind data_. Sections are read in a fixed order, because skins look up slots and
 * count bones, and animations look up bones, slots and events. A bad root, bone list or slot list
 * ends the read with an error. Trouble in the later sections leads to a skipped item or a default
 * value, usually with a warning.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/platform/detail/Json.h"
#include "engine/skeleton/Atlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <rapidjson/document.h>

namespace engine::skeleton {

namespace {

using rapidjson::Value;

// Fills the region attachment's bone-space corners and texture coordinates from its atlas region.
void placeRegion(RegionAttachment& attachment, const AtlasRegion& region)
{
    // An atlas region may be a trimmed part of a larger original image, so its rectangle is placed
    // within the attachment's full size. The fallback of 1 avoids dividing by zero when the
    // original size is not known.
    const float originalWidth = region.originalWidth > 0 ? static_cast<float>(region.originalWidth) : 1.0f;
    const float originalHeight = region.originalHeight > 0 ? static_cast<float>(region.originalHeight) : 1.0f;
    const float regionScaleX = attachment.width / originalWidth * attachment.scaleX;
    const float regionScaleY = attachment.height / originalHeight * attachment.scaleY;
    // The full image is centred on the origin, then the trimmed part is moved in by its offset.
    // With width 100, scaleX 1, originalWidth 50, offsetX 5 and region width 40, regionScaleX is
    // 2, left is -50 + 10 = -40 and right is -40 + 80 = 40.
    const float left = -attachment.width * 0.5f * attachment.scaleX + region.offsetX * regionScaleX;
    const float bottom = -attachment.height * 0.5f * attachment.scaleY + region.offsetY * regionScaleY;
    const float right = left + static_cast<float>(region.width) * regionScaleX;
    const float top = bottom + static_cast<float>(region.height) * regionScaleY;
    const float radians = attachment.rotation * std::numbers::pi_v<float> / 180.0f;
    const Vec2 centre{attachment.x, attachment.y};
    // The corner order is bottom left, bottom right, top left, top right, so the two halves of the
    // array are the bottom and top edges rather than a walk around the outline.
    const Vec2 local[4] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
    for (std::size_t i = 0; i < 4; ++i) {
        // Rotation comes before the move to the centre; the other way round, the image would swing
        // about the bone's origin instead of its own centre.
        attachment.corners[i] = local[i].rotated(radians) + centre;
    }
    attachment.texCoords = region.texCoords;
    attachment.pageIndex = region.pageIndex;
}

// Reads one document into one SkeletonData. Section readers return false through fail() when the
// skeleton cannot be used, and call warn() when the rest can still be read.
class JsonReader {
public:
    JsonReader(const Atlas* atlas, float scale, std::vector<std::string>& warnings)
        : atlas_(atlas), scale_(scale), warnings_(warnings)
    {
    }

    // Expects an empty SkeletonData, since bone and slot indices are taken from the current vector
    // sizes. On false the data may be partly filled and getError() gives the reason.
    bool read(const Value& root, SkeletonData& data)
    {
        data_ = &data;
        if (!root.IsObject()) {
            return fail("the file is not a JSON object");
        }
        readHeader(root);
        // Bones come first because every slot must name an existing bone, and the short circuit
        // leaves slots unread when bones fail.
        if (!readBones(root) || !readSlots(root)) {
            return false;
        }
        readSkins(root);
        // Must run before readAnimations, whose event keys are checked against these declarations
        // and take their default values from them.
        readEvents(root);
        readAnimations(root);
        return true;
    }

    const std::string& getError() const { return error_; }

private:
    // Returns false so that callers can record the reason and leave in one statement.
    bool fail(std::string reason)
    {
        error_ = std::move(reason);
        return false;
    }

    void warn(std::string text) { warnings_.push_back(std::move(text)); }

    // ----- typed member access: a member of the wrong type is reported and read as the default -----

    const Value* member(const Value& object, const char* key) { return platform::json::find(object, key); }

    // An absent member gives the fallback silently. So does a number that is not finite, which
    // keeps infinities and NaN out of the pose calculations.
    float number(const Value& object, const char* key, float fallback, const std::string& where)
    {
        const Value* value = member(object, key);
        if (!value) {
            return fallback;
        }
        if (!value->IsNumber()) {
            warn(where + ": \"" + key + "\" is not a number");
            return fallback;
        }
        const double result = value->GetDouble();
        return std::isfinite(result) ? static_cast<float>(result) : fallback;
    }

    int integer(const Value& object, const char* key, int fallback, const std::string& where)
    {
        const Value* value = member(object, key);
        if (!value) {
            return fallback;
        }
        // A whole number written as 3.0 is stored as a double and fails IsInt(), so it is
        // converted here instead of being rejected. Fractions are cut towards zero (2.7 gives 2),
        // and the clamp keeps large values within the range of int, where the cast is defined.
        if (!value->IsInt()) {
            if (value->IsNumber()) {
                return static_cast<int>(std::clamp(value->GetDouble(), -2147483648.0, 2147483647.0));
            }
            warn(where + ": \"" + key + "\" is not an integer");
            return fallback;
        }
        return value->GetInt();
    }

    std::string text(const Value& object, const char* key, const std::string& fallback, const std::string& where)
    {
        const Value* value = member(object, key);
        // An explicit null counts as absent and brings no warning, unlike other values that are
        // not strings.
        if (!value || value->IsNull()) {
            return fallback;
        }
        if (!value->IsString()) {
            warn(where + ": \"" + key + "\" is not a string");
            return fallback;
        }
        // Passing the length keeps strings with embedded null characters whole.
        return {value->GetString(), value->GetStringLength()};
    }

    // Absent, empty and malformed values all give a default-constructed Color4F; only a value of
    // the wrong type or one that does not parse is reported.
    Color4F color(const Value& object, const char* key, const std::string& where)
    {
        const std::string hex = text(object, key, "", where);
        if (hex.empty()) {
            return {};
        }
        const std::optional<Color4B> parsed = parseHexColor(hex);
        if (!parsed) {
            warn(where + ": \"" + key + "\" is not a colour \"rrggbbaa\"");
            return {};
        }
        return Color4F(*parsed);
    }

    // ----- setup pose -----

    void readHeader(const Value& root)
    {
        // The header is optional: without it, version stays empty and the size stays zero.
        const Value* header = member(root, "skeleton");
        if (!header) {
            return;
        }
        data_->version = text(*header, "spine", "", "skeleton");
        data_->width = number(*header, "width", 0.0f, "skeleton") * scale_;
        data_->height = number(*header, "height", 0.0f, "skeleton") * scale_;
        // Only the first character is tested: "3.8.99" passes quietly and "4.1" warns, but reading
        // goes on in both cases.
        if (!data_->version.empty() && data_->version[0] != '3') {
            warn("skeleton: format version " + data_->version + " is read as the 3.x layout");
        }
    }

    // Keeps two rules the rest of the reader relies on: a bone's index equals its position in
    // data_->bones, and its parent sits at a lower index. Any broken name or parent ends the whole
    // read, as later sections could not refer to the bones reliably.
    bool readBones(const Value& root)
    {
        const Value* bones = member(root, "bones");
        if (!bones || !bones->IsArray() || bones->Empty()) {
            return fail("\"bones\" must be a non-empty array");
        }
        for (const Value& item : bones->GetArray()) {
            BoneData bone;
            // Taken before the push at the end of the loop, so the first bone gets 0.
            bone.index = static_cast<int>(data_->bones.size());
            bone.name = text(item, "name", "", "bone");
            if (!item.IsObject() || bone.name.empty()) {
                return fail("bone " + std::to_string(bone.index) + " has no name");
            }
            if (data_->findBoneIndex(bone.name) >= 0) {
                return fail("bone \"" + bone.name + "\" is defined twice");
            }
            const std::string where = "bone \"" + bone.name + "\"";
            const std::string parent = text(item, "parent", "", where);
            if (!parent.empty()) {
                // The current bone is not in the vector yet, so this finds only earlier ones. A
                // bone that names itself or a later bone as its parent is refused, which also
                // rules out cycles.
                bone.parentIndex = data_->findBoneIndex(parent);
                if (bone.parentIndex < 0) {
                    return fail(where + ": parent \"" + parent + "\" is not defined before it");
                }
            }
            // Only lengths and positions are multiplied by the scale. Rotation and shear are
            // angles and scaleX and scaleY are factors, so scaling them would distort the pose.
            bone.length = number(item, "length", 0.0f, where) * scale_;
            bone.x = number(item, "x", 0.0f, where) * scale_;
            bone.y = number(item, "y", 0.0f, where) * scale_;
            bone.rotation = number(item, "rotation", 0.0f, where);
            bone.scaleX = number(item, "scaleX", 1.0f, where);
            bone.scaleY = number(item, "scaleY", 1.0f, where);
            bone.shearX = number(item, "shearX", 0.0f, where);
            bone.shearY = number(item, "shearY", 0.0f, where);
            const std::string mode = text(item, "transform", "normal", where);
            if (mode == "onlyTranslation") {
                bone.transformMode = TransformMode::ONLY_TRANSLATION;
            } else if (mode != "normal") {
                warn(where + ": transform \"" + mode + "\" is read as \"normal\"");
            }
            data_->bones.push_back(std::move(bone));
        }
        return true;
    }

    // A skeleton without slots is accepted, but a slot that is present must have a unique name and
    // a bone. Slots keep their file order, and index equals the position in data_->slots.
    bool readSlots(const Value& root)
    {
        const Value* slots = member(root, "slots");
        if (!slots) {
            return true;
        }
        if (!slots->IsArray()) {
            return fail("\"slots\" must be an array");
        }
        for (const Value& item : slots->GetArray()) {
            SlotData slot;
            slot.index = static_cast<int>(data_->slots.size());
            slot.name = text(item, "name", "", "slot");
            if (!item.IsObject() || slot.name.empty()) {
                return fail("slot " + std::to_string(slot.index) + " has no name");
            }
            if (data_->findSlotIndex(slot.name) >= 0) {
                return fail("slot \"" + slot.name + "\" is defined twice");
            }
            const std::string where = "slot \"" + slot.name + "\"";
            const std::string bone = text(item, "bone", "", where);
            // A missing "bone" fails here too: it reads as an empty name, and readBones lets no
            // bone have one.
            slot.boneIndex = data_->findBoneIndex(bone);
            if (slot.boneIndex < 0) {
                return fail(where + ": bone \"" + bone + "\" does not exist");
            }
            // Stored as text without a check, because skins have not been read at this point.
            slot.attachmentName = text(item, "attachment", "", where);
            slot.color = color(item, "color", where);
            const std::string blend = text(item, "blend", "normal", where);
            if (blend == "additive") {
                slot.blendMode = BlendMode::ADDITIVE;
            } else if (blend == "multiply") {
                slot.blendMode = BlendMode::MULTIPLY;
            } else if (blend == "screen") {
                slot.blendMode = BlendMode::SCREEN;
            } else if (blend != "normal") {
                warn(where + ": blend \"" + blend + "\" is read as \"normal\"");
            }
            data_->slots.push_back(std::move(slot));
        }
        return true;
    }

    // ----- skins and attachments -----

    void readSkins(const Value& root)
    {
        // Both layouts end in readSkin, which receives a name and a map from slot name to
        // attachments. Skins are optional.
        const Value* skins = member(root, "skins");
        if (!skins) {
            return;
        }
        if (skins->IsArray()) { // 3.8: [{"name": ..., "attachments": {...}}]
            for (const Value& item : skins->GetArray()) {
                const std::string name = text(item, "name", "", "skin");
                const Value* attachments = member(item, "attachments");
                if (name.empty()) {
                    warn("a skin without a name is skipped");
                    continue;
                }
                // The pointer may be null when a skin has no "attachments"; readSkin then adds an
                // empty skin, so the name can still be found.
                readSkin(name, attachments);
            }
        } else if (skins->IsObject()) { // before 3.8: {"default": {...}}
            for (const auto& entry : skins->GetObject()) {
                readSkin(entry.name.GetString(), &entry.value);
            }
        } else {
            warn("\"skins\" is neither an array nor an object");
        }
    }

    // The nesting is slot name, then attachment key, then attachment. A bad slot or attachment is
    // left out on its own and the rest of the skin is kept.
    void readSkin(const std::string& name, const Value* slotMap)
    {
        Skin skin(name);
        if (slotMap && slotMap->IsObject()) {
            for (const auto& slotEntry : slotMap->GetObject()) {
                const std::string slotName = slotEntry.name.GetString();
                const int slotIndex = data_->findSlotIndex(slotName);
                // A slot entry whose value is not an object gets the same warning as an unknown
                // slot name.
                if (slotIndex < 0 || !slotEntry.value.IsObject()) {
                    warn("skin \"" + name + "\": slot \"" + slotName + "\" does not exist");
                    continue;
                }
                for (const auto& attachmentEntry : slotEntry.value.GetObject()) {
                    auto attachment = readAttachment(attachmentEntry.name.GetString(), attachmentEntry.value);
                    if (attachment) {
                        skin.addAttachment(slotIndex, std::move(*attachment));
                    }
                }
            }
        }
        // Checked before the push so that a repeated name never replaces or extends the earlier
        // skin.
        if (data_->findSkin(name)) {
            warn("skin \"" + name + "\" is defined twice; the first is kept");
            return;
        }
        data_->skins.push_back(std::move(skin));
    }

    // Returns nothing when the item is skipped, after a warning has been added here or in
    // readBoundingBox. A missing "type" means a region.
    std::optional<Attachment> readAttachment(const std::string& key, const Value& item)
    {
        const std::string where = "attachment \"" + key + "\"";
        if (!item.IsObject()) {
            warn(where + " is not an object");
            return std::nullopt;
        }
        const std::string type = text(item, "type", "region", where);
        Attachment attachment;
        // The key within the skin becomes the attachment's name, even when the image path differs.
        attachment.name = key;
        if (type == "region") {
            attachment.data = readRegion(key, item, where);
        } else if (type == "boundingbox") {
            auto box = readBoundingBox(item, where);
            if (!box) {
                return std::nullopt;
            }
            attachment.data = std::move(*box);
        } else {
            warn(where + ": type \"" + type + "\" is not supported and is skipped");
            return std::nullopt;
        }
        return attachment;
    }

    // Builds a region even when its image is missing, so the attachment still exists under its
    // name; only the corners, texture coordinates and page index are then left at their defaults.
    RegionAttachment readRegion(const std::string& key, const Value& item, const std::string& where)
    {
        RegionAttachment region;
        // The image is chosen by "path", then "name", then the key. The inner call is evaluated
        // first, so a "name" of the wrong type is reported even when "path" is present.
        region.path = text(item, "path", text(item, "name", key, where), where);
        region.x = number(item, "x", 0.0f, where) * scale_;
        region.y = number(item, "y", 0.0f, where) * scale_;
        region.rotation = number(item, "rotation", 0.0f, where);
        region.scaleX = number(item, "scaleX", 1.0f, where);
        region.scaleY = number(item, "scaleY", 1.0f, where);
        // A missing size becomes 32 before scaling, so a scale of 0.5 gives 16.
        region.width = number(item, "width", 32.0f, where) * scale_;
        region.height = number(item, "height", 32.0f, where) * scale_;
        region.color = color(item, "color", where);
        const AtlasRegion* atlasRegion = atlas_ ? atlas_->findRegion(region.path) : nullptr;
        if (atlasRegion) {
            // Comes after the fields above because placeRegion works from the position, rotation,
            // scale and size already stored in the region.
            placeRegion(region, *atlasRegion);
        } else if (atlas_) {
            // Without an atlas no warning is given, since no lookup was attempted.
            warn(where + ": region \"" + region.path + "\" is not in the atlas; it draws nothing");
        }
        return region;
    }

    // The two vertex layouts carry no marker and are told apart by length. Any bad value drops the
    // whole box, as one lost number would shift every coordinate after it.
    std::optional<BoundingBoxAttachment> readBoundingBox(const Value& item, const std::string& where)
    {
        const int vertexCount = integer(item, "vertexCount", 0, where);
        const Value* vertices = member(item, "vertices");
        // Three points are the least that enclose an area. The test also rules out negative counts
        // before the conversion to size_t below.
        if (vertexCount < 3 || !vertices || !vertices->IsArray()) {
            warn(where + ": a bounding box needs \"vertexCount\" >= 3 and \"vertices\"; skipped");
            return std::nullopt;
        }
        std::vector<float> numbers;
        numbers.reserve(vertices->Size());
        for (const Value& value : vertices->GetArray()) {
            if (!value.IsNumber()) {
                warn(where + ": \"vertices\" holds a value that is not a number; skipped");
                return std::nullopt;
            }
            numbers.push_back(static_cast<float>(value.GetDouble()));
        }
        BoundingBoxAttachment box;
        // Plain points take two numbers per vertex and the weighted layout at least five, so the
        // lengths cannot be confused: four vertices give 8 numbers when plain and 20 or more when
        // weighted.
        if (numbers.size() == static_cast<std::size_t>(vertexCount) * 2) {
            for (std::size_t i = 0; i < numbers.size(); i += 2) {
                box.vertices.push_back(Vec2{numbers[i], numbers[i + 1]} * scale_);
            }
            return box;
        }
        if (!readWeightedVertices(numbers, static_cast<std::size_t>(vertexCount), box)) {
            warn(where + ": \"vertices\" matches neither " + std::to_string(vertexCount) +
                 " points nor the weighted layout; skipped");
            return std::nullopt;
        }
        return box;
    }

    // Weighted layout, per vertex: bone count, then (bone index, x, y, weight) per bone.
    bool readWeightedVertices(const std::vector<float>& numbers, std::size_t vertexCount, BoundingBoxAttachment& box)
    {
        // i is the read position across all vertices. For one vertex, the numbers 2, 0, 10, 0,
        // 0.5, 1, 4, 0, 0.5 mean two bones: bone 0 at (10, 0) and bone 1 at (4, 0), each with
        // weight 0.5, and i ends at 9. A false result can leave box partly filled, so the caller
        // discards it.
        std::size_t i = 0;
        const int boneCount = static_cast<int>(data_->bones.size());
        for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
            if (i >= numbers.size()) {
                return false;
            }
            const float influences = numbers[i++];
            // Checks that all four numbers of every influence are present before the inner loop
            // reads them. The range test comes first, so the conversion to size_t only sees values
            // from 1 to 64.
            if (influences < 1.0f || influences > 64.0f ||
                i + static_cast<std::size_t>(influences) * 4 > numbers.size()) {
                return false;
            }
            std::vector<BoneWeight> weights;
            for (int k = 0; k < static_cast<int>(influences); ++k, i += 4) {
                const float bone = numbers[i];
                // SkeletonBounds indexes the bone vector with this value and does no check of its
                // own, so an index outside the skeleton must be stopped here.
                if (bone < 0.0f || bone >= static_cast<float>(boneCount)) {
                    return false;
                }
                // The position is a length and is scaled; the weight is a share and is not.
                // Weights are stored as given, with no check that they add up to 1.
                weights.push_back(
                    {static_cast<int>(bone), Vec2{numbers[i + 1], numbers[i + 2]} * scale_, numbers[i + 3]});
            }
            box.weightedVertices.push_back(std::move(weights));
        }
        // Numbers left over mean the data was not in this layout, even if every vertex seemed to
        // read well.
        return i == numbers.size();
    }

    // ----- events -----

    void readEvents(const Value& root)
    {
        // These are declarations: each gives an event its name and the values used by animation
        // keys that do not set their own.
        const Value* events = member(root, "events");
        if (!events) {
            return;
        }
        if (!events->IsObject()) {
            warn("\"events\" is not an object");
            return;
        }
        for (const auto& entry : events->GetObject()) {
            EventData event;
            event.name = entry.name.GetString();
            const std::string where = "event \"" + event.name + "\"";
            event.intValue = integer(entry.value, "int", 0, where);
            event.floatValue = number(entry.value, "float", 0.0f, where);
            event.stringValue = text(entry.value, "string", "", where);
            data_->events.push_back(std::move(event));
        }
    }

    // ----- animations -----

    void readAnimations(const Value& root)
    {
        const Value* animations = member(root, "animations");
        if (!animations) {
            return;
        }
        if (!animations->IsObject()) {
            warn("\"animations\" is not an object");
            return;
        }
        for (const auto& entry : animations->GetObject()) {
            const std::string name = entry.name.GetString();
            // Asked before reading, so a repeated animation is not parsed and adds no warnings
            // about its contents.
            if (data_->findAnimation(name)) {
                warn("animation \"" + name + "\" is defined twice; the first is kept");
                continue;
            }
            data_->animations.push_back(readAnimation(name, entry.value));
        }
    }

    // Always returns an animation: one that is not an object comes back empty but keeps its name,
    // so findAnimation still finds it.
    Animation readAnimation(const std::string& name, const Value& item)
    {
        Animation animation(name);
        const std::string where = "animation \"" + name + "\"";
        if (!item.IsObject()) {
            warn(where + " is not an object");
            return animation;
        }
        readBoneTimelines(animation, item, where);
        readSlotTimelines(animation, item, where);
        readEventKeys(animation, item, where);
        // Warns once for each kind present. Both spellings of the draw order key are listed so
        // that neither is dropped silently.
        for (const char* unsupported : {"drawOrder", "draworder", "deform", "ffd", "ik", "transform", "path"}) {
            if (member(item, unsupported)) {
                warn(where + ": \"" + unsupported + "\" timelines are not supported and are skipped");
            }
        }
        return animation;
    }

    // Accepts a word, an array of four numbers or separate members. Whatever cannot be understood
    // becomes linear, so a key is never lost because of its curve.
    Curve curve(const Value& key, const std::string& where)
    {
        const Value* value = member(key, "curve");
        if (!value) {
            return Curve::linear();
        }
        if (value->IsString()) {
            const std::string kind = value->GetString();
            if (kind == "stepped") {
                return Curve::stepped();
            }
            if (kind != "linear") {
                warn(where + ": curve \"" + kind + "\" is read as linear");
            }
            return Curve::linear();
        }
        // The size and element types are tested first because GetDouble() requires a number.
        if (value->IsArray() && value->Size() == 4 &&
            std::all_of(value->Begin(), value->End(), [](const Value& v) { return v.IsNumber(); })) {
            const auto& c = value->GetArray();
            return Curve::bezier(static_cast<float>(c[0].GetDouble()), static_cast<float>(c[1].GetDouble()),
                                 static_cast<float>(c[2].GetDouble()), static_cast<float>(c[3].GetDouble()));
        }
        // Absent control values have their own defaults: "curve": 0.25 with "c3": 0.75 alone gives
        // bezier(0.25, 0, 0.75, 1).
        if (value->IsNumber()) { // 3.8: "curve": cx1, "c2": cy1, "c3": cx2, "c4": cy2
            return Curve::bezier(static_cast<float>(value->GetDouble()), number(key, "c2", 0.0f, where),
                                 number(key, "c3", 1.0f, where), number(key, "c4", 1.0f, where));
        }
        warn(where + ": a curve that is not \"stepped\", \"linear\" or four numbers is read as linear");
        return Curve::linear();
    }

    // A key without a time sits at the start, and a negative time is moved to 0.
    float keyTime(const Value& key, const std::string& where)
    {
        return std::max(0.0f, number(key, "time", 0.0f, where));
    }

    // The stable sort keeps keys with equal times in file order, so the result does not depend on
    // the sorting algorithm.
    template <class Key> static void sortKeys(std::vector<Key>& keys)
    {
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    // Each kind of timeline sets a property, a default and a factor, and one loop then reads the
    // keys for all of them. Unknown bones and kinds are skipped one at a time, leaving the other
    // timelines in place.
    void readBoneTimelines(Animation& animation, const Value& item, const std::string& where)
    {
        const Value* bones = member(item, "bones");
        if (!bones || !bones->IsObject()) {
            return;
        }
        for (const auto& boneEntry : bones->GetObject()) {
            const std::string boneName = boneEntry.name.GetString();
            const int boneIndex = data_->findBoneIndex(boneName);
            if (boneIndex < 0 || !boneEntry.value.IsObject()) {
                warn(where + ": bone \"" + boneName + "\" does not exist; its timelines are skipped");
                continue;
            }
            for (const auto& timelineEntry : boneEntry.value.GetObject()) {
                const std::string kind = timelineEntry.name.GetString();
                const std::string timelineWhere = where + " bone \"" + boneName + "\" " + kind;
                BoneTimeline timeline;
                timeline.boneIndex = boneIndex;
                // These two values carry the differences between kinds. Scale defaults to 1, as 0
                // would collapse the bone, and only translation is a length: x = 10 at a scale of
                // 0.5 is stored as 5, while a shear of 10 stays 10.
                float defaultValue = 0.0f;
                float valueScale = 1.0f;
                if (kind == "rotate") {
                    timeline.property = BoneProperty::ROTATE;
                } else if (kind == "translate") {
                    timeline.property = BoneProperty::TRANSLATE;
                    valueScale = scale_;
                } else if (kind == "scale") {
                    timeline.property = BoneProperty::SCALE;
                    defaultValue = 1.0f;
                } else if (kind == "shear") {
                    timeline.property = BoneProperty::SHEAR;
                } else {
                    warn(timelineWhere + ": unknown timeline, skipped");
                    continue;
                }
                if (!timelineEntry.value.IsArray()) {
                    warn(timelineWhere + ": not an array, skipped");
                    continue;
                }
                for (const Value& key : timelineEntry.value.GetArray()) {
                    BoneKeyframe frame;
                    frame.time = keyTime(key, timelineWhere);
                    if (timeline.property == BoneProperty::ROTATE) {
                        // Rotation has a single value, kept in x. "angle" is preferred and "value"
                        // is used when it is absent.
                        frame.x = number(key, "angle", number(key, "value", 0.0f, timelineWhere), timelineWhere);
                    } else {
                        frame.x = number(key, "x", defaultValue, timelineWhere) * valueScale;
                        frame.y = number(key, "y", defaultValue, timelineWhere) * valueScale;
                    }
                    frame.curve = curve(key, timelineWhere);
                    timeline.keys.push_back(frame);
                }
                // A timeline without keys is not added. Sorting has to come before the move, which
                // hands the keys to the animation.
                if (!timeline.keys.empty()) {
                    sortKeys(timeline.keys);
                    animation.addBoneTimeline(std::move(timeline));
                }
            }
        }
    }

    // Follows the same pattern as the bone timelines, but each kind has its own key type and is
    // built in its own branch.
    void readSlotTimelines(Animation& animation, const Value& item, const std::string& where)
    {
        const Value* slots = member(item, "slots");
        if (!slots || !slots->IsObject()) {
            return;
        }
        for (const auto& slotEntry : slots->GetObject()) {
            const std::string slotName = slotEntry.name.GetString();
            const int slotIndex = data_->findSlotIndex(slotName);
            if (slotIndex < 0 || !slotEntry.value.IsObject()) {
                warn(where + ": slot \"" + slotName + "\" does not exist; its timelines are skipped");
                continue;
            }
            for (const auto& timelineEntry : slotEntry.value.GetObject()) {
                const std::string kind = timelineEntry.name.GetString();
                const std::string timelineWhere = where + " slot \"" + slotName + "\" " + kind;
                if (!timelineEntry.value.IsArray()) {
                    warn(timelineWhere + ": not an array, skipped");
                    continue;
                }
                if (kind == "attachment") {
                    AttachmentTimeline timeline;
                    timeline.slotIndex = slotIndex;
                    for (const Value& key : timelineEntry.value.GetArray()) {
                        // A missing or null "name" is stored as an empty attachment name without a
                        // warning.
                        timeline.keys.push_back({keyTime(key, timelineWhere), text(key, "name", "", timelineWhere)});
                    }
                    sortKeys(timeline.keys);
                    animation.addAttachmentTimeline(std::move(timeline));
                } else if (kind == "color") {
                    ColorTimeline timeline;
                    timeline.slotIndex = slotIndex;
                    for (const Value& key : timelineEntry.value.GetArray()) {
                        // Colours carry a curve for blending between keys; attachment keys have
                        // none.
                        timeline.keys.push_back({keyTime(key, timelineWhere), color(key, "color", timelineWhere),
                                                 curve(key, timelineWhere)});
                    }
                    sortKeys(timeline.keys);
                    animation.addColorTimeline(std::move(timeline));
                } else {
                    warn(timelineWhere + ": unknown timeline, skipped");
                }
            }
        }
    }

    // An event key refers to a declared event and overrides only the values it sets. If "footstep"
    // is declared with "int" 3, a key giving only a time fires with 3, and one with "int": 5 fires
    // with 5.
    void readEventKeys(Animation& animation, const Value& item, const std::string& where)
    {
        const Value* events = member(item, "events");
        if (!events) {
            return;
        }
        if (!events->IsArray()) {
            warn(where + ": \"events\" is not an array");
            return;
        }
        for (const Value& key : events->GetArray()) {
            const std::string name = text(key, "name", "", where + " event");
            // Points into data_->events, which stays valid because nothing is added to that vector
            // while animations are read.
            const EventData* data = data_->findEvent(name);
            if (!data) {
                warn(where + ": event \"" + name + "\" is not declared; skipped");
                continue;
            }
            const std::string keyWhere = where + " event \"" + name + "\"";
            Event event;
            event.name = data->name;
            event.time = keyTime(key, keyWhere);
            event.intValue = integer(key, "int", data->intValue, keyWhere);
            event.floatValue = number(key, "float", data->floatValue, keyWhere);
            event.stringValue = text(key, "string", data->stringValue, keyWhere);
            animation.addEvent(std::move(event));
        }
    }

    // Not owned, and may be null, in which case regions are read without being placed.
    const Atlas* atlas_;
    float scale_;
    // Refers to the caller's list, which must outlive the reader.
    std::vector<std::string>& warnings_;
    // Set at the start of read(); the section readers use it without a null test.
    SkeletonData* data_ = nullptr;
    std::string error_;
};

} // namespace

// Keeps the atlas pointer without owning it, so the atlas must still exist whenever
// readSkeletonData runs.
SkeletonJson::SkeletonJson(const Atlas* atlas, float scale) : atlas_(atlas), scale_(scale)
{
}

// Each call builds its own data, warnings and reader, so one SkeletonJson can read several texts
// without mixing them. The reader copies strings out of the document, so the result does not
// depend on it afterwards.
ReadResult<std::shared_ptr<SkeletonData>> SkeletonJson::readSkeletonData(const std::string& jsonText) const
{
    using Result = ReadResult<std::shared_ptr<SkeletonData>>;
    ReadResult<rapidjson::Document> document = platform::json::parse(jsonText, "skeleton");
    if (!document) {
        return Result::failure({"", "not valid JSON at " + document.error().place + ": " + document.error().reason});
    }
    auto data = std::make_shared<SkeletonData>();
    std::vector<std::string> warnings;
    JsonReader reader(atlas_, scale_, warnings);
    if (!reader.read(document.value(), *data)) {
        // The partly filled data is dropped here, but warnings gathered before the error are
        // passed on to help explain it.
        return Result::failure({"", reader.getError()}, std::move(warnings));
    }
    return Result::success(std::move(data), std::move(warnings));
}

} // namespace engine::skeleton
