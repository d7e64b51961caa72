/*
 * Loads one armature rig for each test and turns the events its animation reports into text lines
 * that a test can compare. The fixture registers the rig file once the scene is up and drops all
 * armature data before that scene goes. The log hooks both callbacks of an armature's animation
 * and stamps each line with a frame counter owned by the test.
 */
#pragma once

#include "engine/armature/armature.h"
#include "tests/support/FrameFixture.h"

#include <string>
#include <vector>

namespace engine::armature::testing {

inline const std::string RIG_FILE = std::string(CAKESHOP_TEST_DATA_DIR) + "/armature/rig.json";

// The test rig (tests/data/armature/rig.py) loaded into a running scene; frames are 1/60 s.
class RigFixture : public engine::testing::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(ArmatureDataManager::getInstance().addArmatureFileInfo(RIG_FILE));
    }
    void TearDown() override
    {
        ArmatureDataManager::getInstance().removeAll();
        FrameFixture::TearDown();
    }

    // A rig in the scene, at the origin.
    Armature* addRig()
    {
        Armature* rig = Armature::create("rig");
        scene().addChild(rig);
        return rig;
    }
};

// What an armature reported, frame by frame: "12 COMPLETE move", "6 event half@6".
class EventLog {
public:
    // Both callbacks capture this log by address and read the counter when they fire, so the log
    // must stay in place, and the counter alive, while the armature can report.
    void attach(Armature* armature, const int* tick)
    {
        tick_ = tick;
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& id) { record(name(type) + " " + id); });
        armature->getAnimation()->setFrameEventCallFunc([this](Armature*, const std::string& event, int frame) {
            record("event " + event + "@" + std::to_string(frame));
        });
    }
    // Needs attach() first, which sets the counter read here.
    void record(const std::string& what) { lines.push_back(std::to_string(*tick_) + " " + what); }

    static std::string name(MovementEventType type)
    {
        switch (type) {
        case MovementEventType::START:
            return "START";
        case MovementEventType::COMPLETE:
            return "COMPLETE";
        case MovementEventType::LOOP_COMPLETE:
            return "LOOP_COMPLETE";
        }
        // Reached just for a value outside the enumerators above.
        return "?";
    }

    std::vector<std::string> lines;

private:
    const int* tick_ = nullptr;
};

} // namespace engine::armature::testing
