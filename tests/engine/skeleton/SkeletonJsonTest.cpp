/*
 * Reads skeleton files from JSON text and checks the setup pose, attachments, bounding boxes,
 * animations and the messages given for bad input. One large document serves most of the tests,
 * which look at different parts of it, often through a live skeleton built from the result. The
 * fixture parses an atlas first, because region attachments take their page and trimming from it.
 * Faults are split into two kinds: those that make the file unusable give an error, while smaller
 * ones leave a readable skeleton and a warning.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonBounds.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace engine::skeleton {
namespace {

// The 3.8 layout: skins as an array, curves as "curve"/"c2"/"c3"/"c4" numbers.
const char* FULL_JSON = R"({
  "skeleton": {"spine": "3.8.99", "width": 40, "height": 60},
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "x": 1, "y": 2, "length": 3, "rotation": 4, "scaleX": 0.5, "scaleY": 2,
     "shearX": 5, "shearY": 6}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "attachment": "body", "color": "ff000080", "blend": "additive"},
    {"name": "glow", "bone": "hip", "blend": "screen"},
    {"name": "hit", "bone": "root", "attachment": "hit"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {
        "body": {"path": "open", "x": 5, "width": 20, "height": 10, "color": "00ff00ff"},
        "trimmed": {"name": "closed", "rotation": 90, "width": 20, "height": 10},
        "missing": {"path": "nowhere"},
        "mesh": {"type": "mesh", "uvs": [], "vertices": []}
      },
      "hit": {"hit": {"type": "boundingbox", "vertexCount": 3,
                      "vertices": [1, 0, 0, 0, 1,  1, 0, 10, 0, 1,  2, 0, 0, 10, 0.5, 0, 10, 0, 0.5]}}
    }},
    {"name": "party", "attachments": {"body": {"body": {"path": "closed", "width": 20, "height": 10}}}}
  ],
  "events": {"sound": {"int": 3}, "effect": {"string": "Particles/a.plist", "float": 1.5}},
  "animations": {
    "curves": {
      "bones": {"hip": {
        "rotate": [{"time": 0, "angle": 0, "curve": 0.42, "c3": 0.58}, {"time": 1, "angle": 100}],
        "translate": [{"time": 0, "curve": "stepped"}, {"time": 1, "x": 10, "y": 20}],
        "scale": [{"time": 0, "curve": [0.42, 0, 0.58, 1]}, {"time": 1, "x": 3}],
        "shear": [{"time": 1, "x": 10}]
      }},
      "events": [{"time": 0.5, "name": "effect", "int": 9}, {"time": 0.25, "name": "sound"},
                 {"time": 0.75, "name": "undeclared"}],
      "drawOrder": []
    }
  }
})";

// Returns the bytes of a fixture file. If it cannot be opened the result is empty, which the atlas
// parser refuses, so SetUp stops the test there.
std::string readFixture(const std::string& name)
{
    std::ifstream file(std::string(CAKESHOP_TEST_DATA_DIR) + "/skeleton/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Looks for a part of the message rather than the whole, so a warning may also say where in the
// file it arose.
bool hasWarning(const ReadResult<std::shared_ptr<SkeletonData>>& read, const std::string& part)
{
    const auto& warnings = read.warnings();
    return std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) { return w.find(part) != w.npos; });
}

// The skeleton read, or null (and a failure that says why).
std::shared_ptr<SkeletonData> dataOf(const ReadResult<std::shared_ptr<SkeletonData>>& read)
{
    // The message is evaluated only when the check fails, so error() is not asked of a good
    // result. An ASSERT would not compile here, as the function returns a value.
    EXPECT_TRUE(read) << read.error().describe();
    // Returns its own shared pointer, or null after a failure, which is why the tests assert on
    // the result before using it.
    return read ? read.value() : nullptr;
}

class SkeletonJsonRead : public ::testing::Test {
protected:
    // Parsing happens here rather than in a constructor because ASSERT macros need a function
    // returning void.
    void SetUp() override
    {
        ReadResult<Atlas> atlas = Atlas::parse(readFixture("parts.atlas"));
        ASSERT_TRUE(atlas);
        atlas_ = std::move(atlas.value());
    }
    // Empty until SetUp has filled it. Readers are given a pointer to it, so it has to outlive
    // them; as a fixture member it does.
    std::optional<Atlas> atlas_;
};

TEST_F(SkeletonJsonRead, ReadsTheSetupPoseScaled)
{
    // The factor 2 applies to lengths and positions: height 60 becomes 120, x 1 becomes 2 and
    // length 3 becomes 6. Rotation, scale and shear keep the values in the file.
    SkeletonJson reader(&*atlas_, 2.0f);
    const auto read = reader.readSkeletonData(FULL_JSON);
    const auto data = dataOf(read);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->version, "3.8.99");
    EXPECT_FLOAT_EQ(data->height, 120.0f);
    const BoneData& hip = data->bones[1];
    EXPECT_EQ(hip.parentIndex, 0);
    EXPECT_FLOAT_EQ(hip.x, 2.0f);
    EXPECT_FLOAT_EQ(hip.y, 4.0f);
    EXPECT_FLOAT_EQ(hip.length, 6.0f);
    EXPECT_FLOAT_EQ(hip.rotation, 4.0f) << "angles are not scaled";
    EXPECT_FLOAT_EQ(hip.scaleX, 0.5f);
    EXPECT_FLOAT_EQ(hip.shearY, 6.0f);
    EXPECT_FLOAT_EQ(data->bones[0].scaleX, 1.0f) << "defaults";

    const SlotData& body = data->slots[0];
    EXPECT_EQ(body.attachmentName, "body");
    EXPECT_EQ(body.blendMode, BlendMode::ADDITIVE);
    // Colours are written as red, green, blue, alpha in hexadecimal, so the last pair, 80, is 128
    // of 255.
    EXPECT_NEAR(body.color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(body.color.g, 0.0f);
    EXPECT_EQ(data->slots[1].blendMode, BlendMode::SCREEN);
    // A slot without an "attachment" entry starts empty, and one without "blend" is drawn
    // normally.
    EXPECT_TRUE(data->slots[1].attachmentName.empty());
    EXPECT_EQ(data->slots[2].blendMode, BlendMode::NORMAL);
}

TEST_F(SkeletonJsonRead, PlacesRegionsFromTheAtlas)
{
    SkeletonJson reader(&*atlas_);
    const auto read = reader.readSkeletonData(FULL_JSON);
    const auto data = dataOf(read);
    ASSERT_TRUE(data);
    const Skin* skin = data->getDefaultSkin();
    ASSERT_TRUE(skin);

    const RegionAttachment* body = skin->getAttachment(0, "body")->asRegion();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->path, "open");
    EXPECT_EQ(body->pageIndex, 0);
    EXPECT_EQ(body->color, (Color4F{0, 1, 0, 1}));
    // The 20 by 10 picture is centred on x = 5, so it spans -5 to 15 across and -5 to 5 up. Corner
    // order is the same as for the texture coordinates.
    const std::array<Vec2, 4> bodyCorners{Vec2{-5, -5}, {15, -5}, {-5, 5}, {15, 5}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(body->corners[i].fuzzyEquals(bodyCorners[i], 1e-4f)) << i;
    }

    // 16 x 4 pixels kept of a 20 x 10 picture, 2 right and 3 up from its corner; turned a quarter.
    const RegionAttachment* trimmed = skin->getAttachment(0, "trimmed")->asRegion();
    ASSERT_TRUE(trimmed);
    // Without a "path", the attachment's "name" entry selects the region, not the key "trimmed"
    // under which it is stored.
    EXPECT_EQ(trimmed->path, "closed");
    // Centred on the origin, the full picture starts at (-10, -5), so the kept part spans (-8, -2)
    // to (8, 2). A quarter turn maps (x, y) to (-y, x), which takes its bottom-left corner (-8,
    // -2) to (2, -8).
    const std::array<Vec2, 4> trimmedCorners{Vec2{2, -8}, {2, 8}, {-2, -8}, {-2, 8}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(trimmed->corners[i].fuzzyEquals(trimmedCorners[i], 1e-4f)) << i;
    }

    // A region absent from the atlas is kept with page index -1 and a warning. An attachment of an
    // unsupported type is dropped, so looking it up gives null.
    EXPECT_EQ(skin->getAttachment(0, "missing")->asRegion()->pageIndex, -1);
    EXPECT_TRUE(hasWarning(read, "\"nowhere\" is not in the atlas"));
    EXPECT_EQ(skin->getAttachment(0, "mesh"), nullptr);
    EXPECT_TRUE(hasWarning(read, "type \"mesh\" is not supported"));

    Skeleton skeleton(data);
    EXPECT_EQ(skeleton.findSlot("body")->getAttachment()->asRegion()->path, "open");
    ASSERT_TRUE(skeleton.setSkin("party"));
    // Looks the setup attachment names up again with the new skin active, so "body" now resolves
    // to the picture of "party".
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(skeleton.findSlot("body")->getAttachment()->asRegion()->path, "closed");
    // "party" defines no "trimmed", so the lookup falls back to the default skin and returns the
    // very same object.
    EXPECT_EQ(skeleton.getAttachment("body", "trimmed"), skin->getAttachment(0, "trimmed")) << "default skin behind";
    EXPECT_FALSE(skeleton.setSkin("no such skin"));
}

TEST_F(SkeletonJsonRead, ReadsWeightedBoundingBoxes)
{
    SkeletonJson reader(&*atlas_);
    const auto read = reader.readSkeletonData(FULL_JSON);
    const auto data = dataOf(read);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    // The box's vertices are placed by the bones' world transforms, so these must be computed
    // before the bounds.
    skeleton.updateWorldTransform();
    SkeletonBounds bounds;
    bounds.update(skeleton);
    const Polygon* hit = bounds.getPolygon("hit");
    ASSERT_TRUE(hit);
    ASSERT_EQ(hit->vertices.size(), 3u);
    // A weighted vertex lists its bone count, then bone index, x, y and weight for each bone. The
    // third has two entries on bone 0, and half of (0, 10) plus half of (10, 0) is (5, 5).
    EXPECT_TRUE(hit->vertices[2].fuzzyEquals({5, 5}, 1e-4f)) << "halfway between its two weighted positions";
}

TEST_F(SkeletonJsonRead, ReadsAnimationsCurvesAndEvents)
{
    SkeletonJson reader(&*atlas_);
    const auto read = reader.readSkeletonData(FULL_JSON);
    const auto data = dataOf(read);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->findEvent("effect")->stringValue, "Particles/a.plist");
    const Animation* animation = data->findAnimation("curves");
    ASSERT_TRUE(animation);
    // The duration is the time of the latest key, here 1 second.
    EXPECT_FLOAT_EQ(animation->getDuration(), 1.0f);

    const auto& events = animation->getEvents();
    // The file lists "effect" at 0.5 s ahead of "sound" at 0.25 s, yet the events come out in time
    // order. The undeclared one is left out with a warning.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "sound");
    EXPECT_EQ(events[0].intValue, 3) << "the declared default";
    EXPECT_EQ(events[1].name, "effect");
    EXPECT_EQ(events[1].intValue, 9) << "the key's own value";
    EXPECT_EQ(events[1].stringValue, "Particles/a.plist");
    EXPECT_FLOAT_EQ(events[1].floatValue, 1.5f);
    EXPECT_TRUE(hasWarning(read, "\"undeclared\" is not declared"));
    EXPECT_TRUE(hasWarning(read, "\"drawOrder\" timelines are not supported"));

    Skeleton skeleton(data);
    Bone& hip = *skeleton.findBone("hip");
    animation->apply(skeleton, 0.25f);
    // The key values are added to the setup rotation of 4. A quarter of the way in, the curve
    // gives 0.129162 of the 100 degrees.
    EXPECT_NEAR(hip.getRotation(), 4.0f + 12.9162f, 1e-3f) << "ease in-out from curve/c3 with c2, c4 defaults";
    EXPECT_FLOAT_EQ(hip.getX(), 1.0f) << "stepped holds the first key";
    // Scale keys multiply the setup value instead of adding to it: the key runs from 1 to 3, which
    // gives about 1.2583, times the setup 0.5.
    EXPECT_NEAR(hip.getScaleX(), 0.5f * (1.0f + 2.0f * 0.129162f), 1e-4f);
    EXPECT_FLOAT_EQ(hip.getScaleY(), 2.0f) << "a missing scale value is 1";
    EXPECT_FLOAT_EQ(hip.getShearX(), 5.0f) << "before the first key: setup";
    animation->apply(skeleton, 1.0f);
    // At the last key the stepped curve has given way to the new value, so x is the setup 1 plus
    // 10 and y is 2 plus 20.
    EXPECT_FLOAT_EQ(hip.getX(), 11.0f);
    EXPECT_FLOAT_EQ(hip.getY(), 22.0f);
    EXPECT_FLOAT_EQ(hip.getShearX(), 15.0f);
}

TEST(SkeletonJson, RejectsFilesThatDoNotHoldTogether)
{
    // A parser that recurses once per bracket could exhaust the stack on this text. The reader
    // must answer with an ordinary error.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Each document is broken in one place. In the "parent" case bone "b" does exist, but after
    // its child; a parent has to come first in the list.
    const struct {
        std::string json;
        const char* reason;
    } cases[] = {
        {"", "not valid JSON"},
        {"{\"bones\": [", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {deep, "not a JSON object"},
        {"{}", "\"bones\""},
        {R"({"bones": "root"})", "\"bones\""},
        {R"({"bones": [{"x": 1}]})", "no name"},
        {R"({"bones": [7]})", "no name"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "parent \"b\""},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "twice"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "bone \"x\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"bone": "a"}]})", "no name"},
        {R"({"bones": [{"name": "a"}], "slots": {}})", "\"slots\""},
    };
    for (const auto& c : cases) {
        // No atlas is needed, because these files are refused before any region is looked up.
        const ReadResult<std::shared_ptr<SkeletonData>> data = SkeletonJson(nullptr).readSkeletonData(c.json);
        // Cut to 60 characters so that the deeply nested case does not print its 200,000 brackets
        // on failure.
        EXPECT_FALSE(data) << c.json.substr(0, 60);
        EXPECT_NE(data.error().describe().find(c.reason), std::string::npos)
            << c.json.substr(0, 60) << ": " << data.error().describe();
    }
}

// Here the faulty detail is passed over and the rest of the file is still read.
TEST(SkeletonJson, SkipsSmallFaultsWithAWarning)
{
    // Two of the box cases give the same warning for different reasons. Three numbers fit neither
    // six plain coordinates nor a weighted list, and the fifteen numbers have the weighted form
    // but name bone 5 in a skeleton with one bone.
    const struct {
        const char* json;
        const char* warning;
    } cases[] = {
        {R"({"bones": [{"name": "a", "x": "12"}]})", "\"x\" is not a number"},
        {R"({"bones": [{"name": "a", "transform": "noScale"}]})", "transform \"noScale\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "zz"}]})", "not a colour"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "blend": "darken"}]})", "blend \"darken\""},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"nope": {}}}})", "slot \"nope\" does not exist"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "skins": {"default": {"s": {"b": {"type": "boundingbox", "vertexCount": 3, "vertices": [0, 0, 1]}}}}})",
         "matches neither"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "skins": {"default": {"s": {"b": {"type": "boundingbox", "vertexCount": 3,
            "vertices": [1, 5, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1]}}}}})",
         "matches neither"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"ghost": {"rotate": []}}}}})",
         "bone \"ghost\" does not exist"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"flip": []}}}}})", "unknown timeline"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"curve": "bouncy"}]}}}}})",
         "curve \"bouncy\""},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"curve": [1, 2]}]}}}}})",
         "four numbers"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"slots": {"none": {}}}}})", "slot \"none\""},
    };
    for (const auto& c : cases) {
        const ReadResult<std::shared_ptr<SkeletonData>> data = SkeletonJson(nullptr).readSkeletonData(c.json);
        // Both halves matter: the skeleton must be readable, and the warning must tell the author
        // of the file what was skipped.
        EXPECT_TRUE(data) << c.json << ": " << data.error().describe();
        EXPECT_TRUE(hasWarning(data, c.warning)) << c.json;
    }
}

} // namespace
} // namespace engine::skeleton
