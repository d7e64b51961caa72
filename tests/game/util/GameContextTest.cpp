#include "game/util/GameContext.h"

#include "engine/base/base.h"
#include "game/util/Singleton.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Who died, in order.
std::vector<std::string> deaths;

class Settings : public qor::Singleton<Settings> {
public:
    ~Settings() override { deaths.push_back("Settings"); }
    int volume = 5;
};

class Bridge : public qor::Singleton<Bridge, engine::Ref> {
public:
    ~Bridge() override { deaths.push_back("Bridge"); }
};

// Reaches the settings and itself while it dies, as a registry taking its pieces away would.
class Registry : public qor::Singleton<Registry, engine::Ref> {
public:
    ~Registry() override
    {
        deaths.push_back(std::string("Registry") + (findInstance() == this ? " found itself" : "") +
                         (Settings::getInstance()->volume == 7 ? " with the old settings" : ""));
    }
};

class Scratch : public qor::Singleton<Scratch> {
public:
    ~Scratch() override { deaths.push_back("Scratch"); }
};

class GameContextTest : public ::testing::Test {
protected:
    void SetUp() override { deaths.clear(); }

    // A context over the test's own, with the settings dying last and the registry before them.
    static std::unique_ptr<qor::GameContext> makeContext()
    {
        auto context = std::make_unique<qor::GameContext>();
        context->setDeathOrder({qor::GameContext::keyOf<Settings>(), qor::GameContext::keyOf<Bridge>(),
                                qor::GameContext::keyOf<Registry>()});
        return context;
    }
};

TEST_F(GameContextTest, AFreshContextStartsFromNothingAndTheEarlierOneComesBack)
{
    Settings* outer = Settings::getInstance();
    outer->volume = 3;
    {
        auto game = makeContext();
        EXPECT_EQ(&qor::GameContext::current(), game.get());
        EXPECT_EQ(Settings::findInstance(), nullptr);
        Settings::getInstance()->volume = 9;
        EXPECT_EQ(Settings::getInstance(), Settings::getInstance());
    }
    EXPECT_EQ(deaths, std::vector<std::string>{"Settings"});
    EXPECT_EQ(Settings::getInstance(), outer);
    EXPECT_EQ(outer->volume, 3);

    auto next = makeContext();
    EXPECT_EQ(Settings::getInstance()->volume, 5);
}

TEST_F(GameContextTest, MembersDieInTheOrderGivenWhateverOrderTheyWereMadeIn)
{
    {
        auto game = makeContext();
        Settings::getInstance()->volume = 7;
        Registry::getInstance();
        Scratch::getInstance();
        Bridge::getInstance();
    }
    // Unlisted kinds first, then the listed ones from the last row up; a dying member still
    // finds itself and what dies after it.
    EXPECT_EQ(deaths, (std::vector<std::string>{"Scratch", "Registry found itself with the old settings", "Bridge",
                                                "Settings"}));
}

TEST_F(GameContextTest, AMemberMadeAgainWhileTheContextEndsEndsToo)
{
    {
        auto game = makeContext();
        Registry::getInstance();
    }
    // The registry asked for settings that were never made: made then, and gone with the rest.
    EXPECT_EQ(deaths, (std::vector<std::string>{"Registry found itself", "Settings"}));
}

TEST_F(GameContextTest, AReferenceCountedMemberIsNeverInTheFramePoolAndLivesOnWhileRetained)
{
    engine::RefPtr<Bridge> kept;
    {
        auto game = makeContext();
        Bridge* bridge = Bridge::getInstance();
        EXPECT_FALSE(engine::AutoreleasePool::instance().contains(bridge));
        EXPECT_EQ(bridge->getReferenceCount(), 1u);
        kept = bridge;
    }
    EXPECT_TRUE(deaths.empty());
    EXPECT_EQ(Bridge::findInstance(), nullptr);
    kept = engine::RefPtr<Bridge>();
    EXPECT_EQ(deaths, std::vector<std::string>{"Bridge"});
}

} // namespace
