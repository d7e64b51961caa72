#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessGLFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

struct DrawRecord {
    std::string name;
    Vec2 worldOrigin;
    int opacity;
};

// Records each draw: its name, where its origin lands in the world, its displayed opacity.
class RecordingNode : public Node {
public:
    // The node keeps a bare pointer to the records and does not own them, so they must outlive its
    // last draw.
    static RecordingNode* create(const std::string& name, std::vector<DrawRecord>* records)
    {
        RecordingNode* node = createAutoreleased<RecordingNode>();
        node->setName(name);
        node->records_ = records;
        return node;
    }
    void draw(render::Renderer&, const AffineTransform& worldTransform, std::uint8_t displayedOpacity, Color3B) override
    {
        // Applying the transform to the zero vector gives the place of the node's own origin in
        // the world.
        records_->push_back({getName(), worldTransform.apply(Vec2{}), displayedOpacity});
    }

private:
    std::vector<DrawRecord>* records_ = nullptr;
};

class NodeDrawOrderTest : public test_support::HeadlessGLFixture {
protected:
    RecordingNode* add(Node& parent, const std::string& name, int z)
    {
        RecordingNode* node = RecordingNode::create(name, &records_);
        parent.addChild(node, z);
        return node;
    }
    std::vector<std::string> drawnNames() const
    {
        std::vector<std::string> names;
        for (const DrawRecord& record : records_) {
            names.push_back(record.name);
        }
        return names;
    }

    std::vector<DrawRecord> records_;
};

TEST_F(NodeDrawOrderTest, NegativeZDrawsBeforeTheParentThenZOrderThenArrival)
{
    Scene* scene = Scene::create();
    RecordingNode* parent = add(*scene, "p", 0);
    add(*parent, "a", 0);
    RecordingNode* b = add(*parent, "b", -1);
    add(*parent, "c", 2);
    add(*parent, "d", -1);
    add(*b, "b1", -1);
    RecordingNode* hidden = add(*parent, "hidden", 1);
    add(*hidden, "underHidden", 0);
    hidden->setVisible(false);

    Director::getInstance().runWithScene(scene);
    // One frame exactly: the records are not cleared between frames, so a second would append
    // every name again.
    gl.renderFrames(1);
    // Both b and d have z -1 and come before p, b first as it was added first, and b1 before its
    // own parent b. Then follow p, a (0) and c (2). The hidden node would stand between a and c,
    // but it is left out along with its child.
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"b1", "b", "d", "p", "a", "c"}));
}

TEST_F(NodeDrawOrderTest, DrawGetsTheWorldTransformAndTheCascadedOpacity)
{
    Scene* scene = Scene::create();
    RecordingNode* parent = add(*scene, "parent", 0);
    parent->setPosition(100, 100);
    parent->setRotation(90);
    parent->setOpacity(128);
    RecordingNode* child = add(*parent, "child", 0);
    child->setPosition(10, 0);
    child->setOpacity(128);

    Director::getInstance().runWithScene(scene);
    gl.renderFrames(1);
    ASSERT_EQ(records_.size(), 2u);
    // The parent is drawn first, so the child is record 1. A clockwise quarter turn takes (10, 0)
    // to (0, -10), and adding (100, 100) gives (100, 90). The opacity is 128 * 128 / 255, about
    // 64.
    const DrawRecord& drawn = records_[1];
    EXPECT_EQ(drawn.name, "child");
    EXPECT_NEAR(drawn.worldOrigin.x, 100.0f, 1e-3f);
    EXPECT_NEAR(drawn.worldOrigin.y, 90.0f, 1e-3f);
    EXPECT_EQ(drawn.opacity, 64);
}

} // namespace
} // namespace engine::testing
