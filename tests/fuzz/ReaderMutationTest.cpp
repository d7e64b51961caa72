// Every reader of outside files is fed thousands of damaged copies of real files: each must give
// a result or a reason, never crash, hang or read out of bounds (the sanitizer build watches).
#include "engine/armature/detail/ArmatureFileReader.h"
#include "engine/base/base.h"
#include "engine/particles/detail/ParticleConfigReader.h"
#include "engine/platform/platform.h"
#include "engine/render/Image.h"
#include "engine/render/Plist.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/ui/ui.h"
#include "host/runner/Script.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>

namespace {

// Applies to each seed file, so a test with two seeds reads twice as many copies. Raising it
// lengthens every test here.
constexpr int MUTATIONS_PER_FILE = 1500;

// A file that can't be opened gives an empty string, not an error, so callers have to check for
// that themselves.
std::string readFile(const std::string& relative)
{
    std::ifstream in(std::string(CAKESHOP_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One damaged copy: flipped bits, cut, repeated or dropped runs, or stray JSON/XML punctuation.
std::string mutate(const std::string& original, std::mt19937& random)
{
    std::string text = original;
    // One to four edits, each made on the result of the one before. The loop stops once the text
    // is empty, because the position below is taken modulo its size.
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = random() % text.size();
        // A run of 1 to 32 bytes, cut off at the end of the text: at position 8 of 10 bytes it is
        // 2 at most.
        const std::size_t length = std::min<std::size_t>(1 + random() % 32, text.size() - at);
        switch (random() % 6) {
        case 0:
            // The shift is 0 to 7, so exactly one bit of the byte changes.
            text[at] = static_cast<char>(text[at] ^ (1u << (random() % 8)));
            break;
        case 1:
            // Keeps only the bytes before the position. Position 0 leaves nothing, which ends the
            // edits.
            text.resize(at);
            break;
        case 2:
            text.erase(at, length);
            break;
        case 3:
            // substr makes a copy first, so the text can be inserted into itself.
            text.insert(at, text.substr(at, length));
            break;
        case 4:
            // The modulus must match the 14 characters of the literal; a larger one could pick its
            // closing zero byte or read past it.
            text.insert(at, 1, "{}[]\",:<>/0-e."[random() % 14]);
            break;
        case 5:
            // Overwrites the run with one repeated byte and leaves the length of the text as it
            // was.
            text.replace(at, length, std::string(length, static_cast<char>(random() % 256)));
            break;
        }
    }
    return text;
}

void forEachMutation(const std::string& seedFile, const std::function<void(const std::string&)>& read)
{
    const std::string original = readFile(seedFile);
    // Guards against a wrong path, with which every mutation would be an empty text and the test
    // would prove nothing. A failed ASSERT returns from this function only; the calling test goes
    // on.
    ASSERT_FALSE(original.empty()) << seedFile;
    read(original); // the intact file first
    // Seeded from the file name, so a run with the same standard library repeats the same damage
    // and a failure can be reproduced, while different files get different sequences.
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(seedFile)));
    for (int i = 0; i < MUTATIONS_PER_FILE; ++i) {
        read(mutate(original, random));
    }
}

class ReaderMutationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Swallows the log during the test, since thousands of damaged inputs could flood it. The
        // former sink is kept, as it has to be put back for the tests that follow.
        previousSink_ = engine::platform::Log::setSink([](std::string_view, std::string_view) {});
        engine::platform::FileUtils::getInstance().setResourceRoot(std::string(CAKESHOP_SOURCE_DIR) + "/Resources");
    }
    void TearDown() override { engine::platform::Log::setSink(previousSink_); }

private:
    engine::platform::Log::Sink previousSink_;
};

TEST_F(ReaderMutationTest, SkeletonJsonAndAtlas)
{
    // The atlas stays intact while the JSON is damaged, so the skeleton reader always has a good
    // atlas to look things up in. It is passed by address and must outlive the reads below.
    const auto atlas = engine::skeleton::Atlas::parse(readFile("Resources/gallery/skeleton/cupcake.atlas"));
    ASSERT_TRUE(atlas);
    forEachMutation("Resources/gallery/skeleton/cupcake.json", [&](const std::string& text) {
        const auto data = engine::skeleton::SkeletonJson(&*atlas).readSkeletonData(text);
        // Damage may leave a file readable, so success is accepted as well; only a failure has to
        // explain itself. The other readers are judged in the same way.
        if (!data) {
            EXPECT_FALSE(data.error().reason.empty());
        }
    });
    forEachMutation("Resources/gallery/skeleton/cupcake.atlas", [](const std::string& text) {
        const auto parsed = engine::skeleton::Atlas::parse(text);
        if (!parsed) {
            EXPECT_FALSE(parsed.error().reason.empty());
        }
    });
}

TEST_F(ReaderMutationTest, ArmatureFile)
{
    forEachMutation("Resources/gallery/armature/ShowNext.json", [](const std::string& text) {
        const auto file = engine::armature::readArmatureFile(text);
        if (!file) {
            EXPECT_FALSE(file.error().reason.empty());
        }
    });
}

TEST_F(ReaderMutationTest, PlistsAndParticles)
{
    for (const char* seed : {"Resources/gallery/particles/firework.plist", "Resources/gallery/gallery.plist"}) {
        forEachMutation(seed, [](const std::string& text) {
            const engine::ReadResult<engine::render::PlistValue> root = engine::render::parsePlistString(text);
            if (root) {
                // A second reader runs on whatever the first could still parse, so it meets
                // well-formed trees with wrong or absent values. The error is looked at only when
                // there is no config.
                const auto config = engine::particles::readParticleConfig(*root, "gallery/particles/");
                EXPECT_TRUE(config || !config.error().reason.empty());
            } else {
                EXPECT_FALSE(root.error().reason.empty());
            }
        });
    }
}

TEST_F(ReaderMutationTest, Layouts)
{
    forEachMutation("Resources/gallery/ui_sample.json", [](const std::string& text) {
        const engine::ReadResult<engine::ui::Widget*> result = engine::ui::LayoutReader::readString(text, "mutated");
        // Holds the widget tree for the length of this call; a failed read gives a null pointer,
        // which it simply holds.
        engine::RefPtr<engine::ui::Widget> root(result ? result.value() : nullptr);
        if (!result) {
            EXPECT_FALSE(result.error().reason.empty());
        }
    });
    // No frame runs in this test to empty the pool, so whatever the reads left there is released
    // here.
    engine::AutoreleasePool::instance().drain();
}

TEST_F(ReaderMutationTest, Pictures)
{
    forEachMutation("Resources/gallery/btn_strawberry.png", [](const std::string& bytes) {
        engine::render::Image image;
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        // This reader answers with a plain bool, so there is no reason to check on failure. On
        // success the buffer must match the size the image claims, at 4 bytes a pixel; the factors
        // are widened first so that a huge claimed size can't overflow int.
        if (image.initWithImageData({data, bytes.size()}, "mutated")) {
            EXPECT_EQ(image.getData().size(),
                      static_cast<std::size_t>(image.getWidth()) * static_cast<std::size_t>(image.getHeight()) * 4);
        }
    });
}

TEST_F(ReaderMutationTest, KeyValueStoreFile)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "cakeshop-store-mutations";
    fs::create_directories(folder);
    const std::string path = (folder / "UserDefault.json").string();
    engine::platform::KeyValueStore& store = engine::platform::KeyValueStore::getInstance();
    // Has to come before the first set call, so that the values below go to the temporary file.
    store.setFilePath(path);
    store.setBoolForKey("IS_SOUND_ON", false);
    store.setIntegerForKey("count", 12);
    // The quotes and the newline need escaping in JSON, which gives the mutations escape sequences
    // to damage.
    store.setStringForKey("name", "Cake \"Shop\"\n");
    store.setDoubleForKey("ratio", 0.5);
    // The file is read straight back as the original, so the values must be on disk by now.
    ASSERT_TRUE(store.flush());
    std::ifstream in(path, std::ios::binary);
    const std::string original{std::istreambuf_iterator<char>(in), {}};
    std::mt19937 random(7);
    for (int i = 0; i < MUTATIONS_PER_FILE; ++i) {
        // The temporary stream is closed at the end of this statement, so the whole text is
        // written before the store loads it on the next line.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << mutate(original, random);
        store.setFilePath(path); // reloads: a damaged file is kept aside and the store starts empty
        // The answers are not checked, because a damaged file may yield either the old value or
        // the default. The calls only have to return.
        store.getBoolForKey("IS_SOUND_ON", true);
        store.getStringForKey("name", "");
    }
    // The store is a singleton that outlives this test, so it is pointed elsewhere before the
    // folder goes.
    store.setFilePath("");
    fs::remove_all(folder);
}

TEST_F(ReaderMutationTest, HostScripts)
{
    // A valid script of several commands with numbers, names and a node tag, so that the damage
    // reaches different argument forms.
    const std::string script = "# demo\nwait 0.5\ntap 10 20\ndrag 1 2 3 4 0.5\ntap-node #12\n"
                               "drag-node Flour to Bowl 0.25\nkey back\nshot a.png\nwait-scene 3 10\nquit\n";
    std::mt19937 random(11);
    for (int i = 0; i < MUTATIONS_PER_FILE; ++i) {
        const host::ScriptResult result = host::parseScript(mutate(script, random));
        if (!result.commands) {
            // rfind with position 0 looks only at the start of the string: every error must begin
            // by naming the line.
            EXPECT_EQ(result.error.rfind("line ", 0), 0u) << result.error;
        }
    }
}

} // namespace
