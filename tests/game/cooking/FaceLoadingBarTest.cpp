#include "game/cooking/FaceLoadingBar.h"

#include "engine/events/events.h"
#include "game/data/Player.h"
#include "tests/game/cooking/CookingFixture.h"

#include <gtest/gtest.h>

namespace {

using cooking_test::CookingFixture;
using engine::ui::ImageView;

// The bar is told this same point as the face's starting place. A full run must carry the face
// from x 36 to 36 + 228 = 264.
const engine::Vec2 FACE_START{36, 422};
constexpr float BAR_WIDTH = 228.0f;

// A bar over the oven's own pictures, as the baking window builds it, with listeners and the smile
// notifications counted.
class FaceLoadingBarTest : public CookingFixture {
protected:
    void SetUp() override
    {
        CookingFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_MAKE);
        Player::getInstance()->setSelectCakeMoldTag(304);
        holder = engine::Node::create();
        scene->addChild(holder);
        bar = FaceLoadingBar::create();
        holder->addChild(bar);
        fill = engine::ui::LoadingBar::create();
        fill->loadTexture("mk_bar_fill.png", engine::ui::TextureResType::PLIST);
        face = image("kaoxiang_btn_zhengchang_.png", engine::ui::TextureResType::PLIST);
        face->setPosition(FACE_START);
        red = image("mk_heater_red.png", engine::ui::TextureResType::PLIST);
        red->setOpacity(0);
        left = image(FaceLoadingBar::LAMP_COLD, engine::ui::TextureResType::PLIST);
        right = image(FaceLoadingBar::LAMP_COLD, engine::ui::TextureResType::PLIST);
        batter = image("UI/CakeMold/ani_item_muju_4_dao.png", engine::ui::TextureResType::LOCAL);
        holder->addChild(fill);
        bar->setLoadingBarFace(fill);
        bar->setImgFace(face);
        bar->setInitFacePos(FACE_START);
        bar->setImgRed(red);
        bar->setImgLeft(left);
        bar->setImgRight(right);
        bar->setImgBatter(batter);
        bar->setNorFaceName("kaoxiang_btn_zhengchang_.png");
        bar->setMidFaceName("kaoxiang_btn_weixiao_.png");
        bar->setEndFaceName("kaoxiang_btn_weiqv_.png");
        bar->setStartListener([this] { ++starts; });
        bar->setStopMoveListener([this] {
            ++stops;
            stopFaceStat = bar->getFaceStat();
        });
        engine::NotificationCenter::getInstance().addObserver(this, FaceLoadingBar::SMILE_BEGIN,
                                                              [this](engine::Ref*) { ++smileBegins; });
        engine::NotificationCenter::getInstance().addObserver(this, FaceLoadingBar::SMILE_END,
                                                              [this](engine::Ref*) { ++smileEnds; });
    }
    void TearDown() override
    {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_MAKE);
        CookingFixture::TearDown();
    }

    // Adds the picture to the holder at once, which keeps it alive for as long as the holder
    // lives.
    ImageView* image(const std::string& name, engine::ui::TextureResType type)
    {
        ImageView* view = ImageView::create(name, type);
        holder->addChild(view);
        return view;
    }
    // Runs frames until the bar stops (at most `limit`); the number of frames it ran.
    int runToStop(int limit)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            frames(1);
            if (!bar->isRunning()) {
                return frame;
            }
        }
        return -1;
    }

    engine::Node* holder = nullptr;
    FaceLoadingBar* bar = nullptr;
    engine::ui::LoadingBar* fill = nullptr;
    ImageView* face = nullptr;
    ImageView* red = nullptr;
    ImageView* left = nullptr;
    ImageView* right = nullptr;
    ImageView* batter = nullptr;
    int starts = 0;
    int stops = 0;
    int smileBegins = 0;
    int smileEnds = 0;
    EFACE_STAT stopFaceStat = EFACE_STAT_NOR;
};

// The second pass starts with the bar still full from the first, so it also shows that startMove
// begins again from zero. Speed two gives 0.4 percent a frame, hence 250 frames.
TEST_F(FaceLoadingBarTest, AFullRunTakesFiveHundredFramesAtSpeedOneAndTwoHundredFiftyAtTwo)
{
    for (auto [speed, expected] : {std::pair{1.0f, 500}, std::pair{2.0f, 250}}) {
        bar->setMoveSpeedScale(speed);
        bar->startMove();
        EXPECT_EQ(runToStop(600), expected) << speed;
        EXPECT_EQ(bar->getPercent(), 100.0f);
        EXPECT_EQ(fill->getPercent(), 100.0f);
        EXPECT_EQ(face->getPositionX(), FACE_START.x + BAR_WIDTH);
        EXPECT_EQ(red->getOpacity(), 255);
    }
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 2);
}

TEST_F(FaceLoadingBarTest, TheFaceSmilesJustAfterAThirdAndSaddensJustAfterTwoThirdsOncePerRun)
{
    bar->startMove();
    // 165 frames at 0.2 make exactly 33, where the face is still normal; the next frame reaches
    // 33.2 and changes it. The comparison is exact, so rounding errors gathered frame by frame
    // could make it fail.
    frames(165);
    EXPECT_EQ(bar->getPercent(), 33.0f);
    EXPECT_EQ(bar->getFaceStat(), EFACE_STAT_NOR);
    EXPECT_EQ(smileBegins, 0);
    frames(1);
    EXPECT_EQ(bar->getFaceStat(), EFACE_STAT_MID);
    EXPECT_EQ(face->getTextureName(), "kaoxiang_btn_weixiao_.png");
    EXPECT_EQ(left->getTextureName(), FaceLoadingBar::LAMP_WARM);
    EXPECT_EQ(batter->getTextureName(), "UI/CakeMold/ani_item_muju_4_kao_3.png");
    EXPECT_NE(batter->getChildByTag(FaceLoadingBar::CAKE_PART_TAG), nullptr);
    // 166 + 164 = 330 frames make 66, which still belongs to the smile. Frame 331 gives 66.2 and
    // the sad face.
    frames(164);
    EXPECT_EQ(bar->getPercent(), 66.0f);
    EXPECT_EQ(bar->getFaceStat(), EFACE_STAT_MID);
    frames(1);
    EXPECT_EQ(bar->getFaceStat(), EFACE_STAT_END);
    EXPECT_EQ(face->getTextureName(), "kaoxiang_btn_weiqv_.png");
    EXPECT_EQ(right->getTextureName(), FaceLoadingBar::LAMP_HOT);
    EXPECT_EQ(batter->getTextureName(), "UI/CakeMold/ani_item_muju_4_kao_4.png");
    runToStop(200);
    EXPECT_EQ(smileBegins, 1);
    EXPECT_EQ(smileEnds, 1);

    // A restart must put back the batter and the lamps before any frame has run, and must let both
    // notifications fire once more.
    bar->startMove();
    EXPECT_EQ(batter->getTextureName(), "UI/CakeMold/ani_item_muju_4_dao.png");
    EXPECT_EQ(left->getTextureName(), FaceLoadingBar::LAMP_COLD);
    runToStop(600);
    EXPECT_EQ(smileBegins, 2);
    EXPECT_EQ(smileEnds, 2);
}

TEST_F(FaceLoadingBarTest, TheBatterColoursAtElevenAndTwentyTwoPercent)
{
    bar->startMove();
    // 54 frames are 10.8 percent and the 55th reaches 11. Unlike the face, the batter changes on
    // the limit itself; 110 frames give 22 and the second picture.
    frames(54);
    EXPECT_EQ(batter->getTextureName(), "UI/CakeMold/ani_item_muju_4_dao.png");
    frames(1);
    EXPECT_EQ(batter->getTextureName(), "UI/CakeMold/ani_item_muju_4_kao_1.png");
    frames(55);
    EXPECT_EQ(batter->getTextureName(), "UI/CakeMold/ani_item_muju_4_kao_2.png");
}

// With face changes off the face still travels and its state still advances, but its picture, the
// batter and the notifications stay as they were.
TEST_F(FaceLoadingBarTest, WithoutFaceChangesOnlyTheLampsGlowAndBarMove)
{
    bar->setChangeFace(false);
    bar->setMoveSpeedScale(2.0f);
    bar->startMove();
    frames(100);
    EXPECT_EQ(left->getTextureName(), FaceLoadingBar::LAMP_WARM);
    frames(100);
    EXPECT_EQ(left->getTextureName(), FaceLoadingBar::LAMP_HOT);
    EXPECT_EQ(bar->getFaceStat(), EFACE_STAT_END);
    EXPECT_EQ(face->getTextureName(), "kaoxiang_btn_zhengchang_.png");
    EXPECT_EQ(batter->getTextureName(), "UI/CakeMold/ani_item_muju_4_dao.png");
    EXPECT_EQ(batter->getChildByTag(FaceLoadingBar::CAKE_PART_TAG), nullptr);
    EXPECT_GT(face->getPositionX(), FACE_START.x);
    // 200 frames at 0.4 make 80 percent, and 80 percent of 255 is 204.
    EXPECT_EQ(red->getOpacity(), 204);
    EXPECT_EQ(smileBegins + smileEnds, 0);
}

// The listener starts a new run from inside stopMove. The bar must therefore be marked as stopped
// before it calls the listener, or the new run would be undone on return.
TEST_F(FaceLoadingBarTest, AListenerMayStartTheNextRunAndAStoppedBarStopsOnce)
{
    bar->setStopMoveListener([this] {
        ++stops;
        if (stops == 1) {
            bar->startMove();
        }
    });
    bar->startMove();
    frames(10);
    bar->stopMove();
    EXPECT_TRUE(bar->isRunning());
    EXPECT_EQ(starts, 2);
    frames(5);
    // Five frames give 1 percent. Had the new run gone on from the first one's ten frames, it
    // would show 3.
    EXPECT_EQ(bar->getPercent(), 1.0f);
    bar->stopMove();
    // The second stop finds the bar already at rest and must not call the listener again.
    bar->stopMove();
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(bar->isRunning());
}

// Each widget and listener is optional: a bar given none must still run to its end and accept the
// calls below.
TEST_F(FaceLoadingBarTest, RunsWithoutListenersOrWidgets)
{
    FaceLoadingBar* bare = FaceLoadingBar::create();
    holder->addChild(bare);
    bare->setMoveSpeedScale(2.0f);
    bare->startMove();
    frames(250);
    EXPECT_FALSE(bare->isRunning());
    EXPECT_EQ(bare->getFaceStat(), EFACE_STAT_END);
    bare->setPercent(50.0f);
    bare->addCakePartWithFilePath(FaceLoadingBar::SMOKE_PARTICLES);
    bare->removePart();
}

// Setting a percent directly picks the face by the same limits as a run, yet leaves the face
// picture at the start and tells no one.
TEST_F(FaceLoadingBarTest, SetPercentShowsTheFaceOfThePercentAtTheStartAndKeepsToTheBar)
{
    struct Case {
        float percent;
        float shown;
        const char* face;
    };
    // Values outside the bar are clamped, -5 to 0 and 150 to 100. The pairs 33 and 33.2, 66 and
    // 66.2 sit on either side of a face change.
    for (const Case& c : {Case{-5, 0, "kaoxiang_btn_zhengchang_.png"}, Case{33, 33, "kaoxiang_btn_zhengchang_.png"},
                          Case{33.2f, 33.2f, "kaoxiang_btn_weixiao_.png"}, Case{50, 50, "kaoxiang_btn_weixiao_.png"},
                          Case{66, 66, "kaoxiang_btn_weixiao_.png"}, Case{66.2f, 66.2f, "kaoxiang_btn_weiqv_.png"},
                          Case{150, 100, "kaoxiang_btn_weiqv_.png"}}) {
        // Moved away before each case, so that the return to the start is really seen.
        face->setPositionX(300);
        bar->setPercent(c.percent);
        EXPECT_EQ(bar->getPercent(), c.shown) << c.percent;
        EXPECT_EQ(fill->getPercent(), c.shown) << c.percent;
        EXPECT_EQ(face->getPosition(), FACE_START) << c.percent;
        EXPECT_EQ(face->getTextureName(), c.face) << c.percent;
    }
    EXPECT_EQ(starts + stops + smileBegins + smileEnds, 0);
}

} // namespace
