/*
 * Checks that cloning a widget tree gives an independent copy with the same types, names, tags and
 * properties, but without the listeners added in code. Trees are built from JSON text by
 * LayoutReader, cloned, and the copies compared with values restated from that text. One test
 * follows the template pattern: a row is taken out of a list, cloned several times and the clones
 * pushed back. The other clones a whole tree whose list and page view hold items of their own.
 */
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

class CloneTest : public UiFixture {};

// A row as the mini-game list has it: a panel with three items, a title and a button.
const char* const ROW_LAYOUT = R"({
  "type": "ListView", "name": "ListView_Items", "size": [640, 600], "itemsMargin": 8,
  "items": [{
    "type": "Layout", "name": "Panel_Row", "tag": 7, "size": [640, 200], "backgroundColor": "#FFD166",
    "backgroundOpacity": 128, "clipping": true,
    "children": [
      {"type": "ImageView", "name": "Item_1", "tag": 1, "image": "gallery/btn_strawberry.png",
       "position": [128, 100], "touchEnabled": true},
      {"type": "ImageView", "name": "Item_2", "tag": 2, "image": "gallery/btn_strawberry.png",
       "position": [320, 100], "touchEnabled": true, "visible": false},
      {"type": "ImageView", "name": "Item_3", "tag": 3, "image": "gallery/btn_strawberry.png",
       "position": [512, 100], "scale": 0.8, "opacity": 90},
      {"type": "Text", "name": "Text_Name", "text": "Mice", "fontSize": 32, "position": [320, 20]},
      {"type": "Button", "name": "Button_Play", "normal": "gallery/btn_strawberry.png", "text": "Play",
       "position": [600, 180], "zOrder": 3, "swallowTouches": false, "bright": false}
    ]
  }]
})";

// What one child of a cloned row must show. Widget-specific properties are checked separately.
struct ChildExpectation {
    const char* name;
    int tag;
    Vec2 position;
    bool visible;
    bool touchEnabled;
};

TEST_F(CloneTest, ACloneOfARowKeepsNamesTagsAndPropertiesButNoCallbacks)
{
    // The reader hands back a plain pointer; RefPtr keeps the tree alive for the test.
    RefPtr<Widget> root(LayoutReader::createWidgetFromString(ROW_LAYOUT));
    ASSERT_TRUE(root);
    auto* list = static_cast<ListView*>(root.get());
    // The reference must be taken before removeFromParent, or the row could be destroyed once the
    // list lets go of it.
    RefPtr<Widget> templateRow(list->getItem(0));
    templateRow->removeFromParent(); // taken out of the list, as a template
    ASSERT_TRUE(list->getItems().empty());
    int originalTaps = 0;
    // Added before cloning, so a clone() that copied listeners would be caught by the tap at the
    // end.
    static_cast<Widget*>(templateRow->getChildByName("Item_1"))
        ->addTouchEventListener([&originalTaps](Ref*, TouchEventType) { ++originalTaps; });

    // Three clones from one template also show that cloning does not use the template up.
    for (int i = 0; i < 3; ++i) {
        list->pushBackCustomItem(templateRow->clone());
    }
    ASSERT_EQ(list->getItems().size(), 3u);

    // Includes keys the layout leaves out: Item_3 has no touchEnabled and an image does not take
    // touches by default, while a button does. Children without a tag get INVALID_TAG.
    const ChildExpectation children[] = {
        {"Item_1", 1, {128, 100}, true, true},
        {"Item_2", 2, {320, 100}, false, true},
        {"Item_3", 3, {512, 100}, true, false},
        {"Text_Name", Node::INVALID_TAG, {320, 20}, true, false},
        {"Button_Play", Node::INVALID_TAG, {600, 180}, true, true},
    };
    for (Widget* row : list->getItems()) {
        ASSERT_NE(row, templateRow.get());
        EXPECT_EQ(row->getName(), "Panel_Row");
        EXPECT_EQ(row->getTag(), 7);
        EXPECT_EQ(row->getContentSize(), Size(640, 200));
        // The dynamic cast proves that the clone has the real type and is not just a plain Widget
        // with the same name.
        auto* panel = dynamic_cast<Layout*>(row);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isClippingEnabled());
        EXPECT_EQ(panel->getBackGroundColor(), Color3B::fromHex(0xFFD166));
        EXPECT_EQ(panel->getBackGroundColorOpacity(), 128);
        // An exact count, so children copied twice or helper nodes showing up as children would
        // fail.
        ASSERT_EQ(row->getChildrenCount(), 5u);
        for (const ChildExpectation& e : children) {
            auto* child = dynamic_cast<Widget*>(row->getChildByName(e.name));
            // A fatal check: the static casts further down use these same names without testing
            // for null.
            ASSERT_NE(child, nullptr) << e.name;
            EXPECT_EQ(child->getTag(), e.tag) << e.name;
            EXPECT_EQ(child->getPosition(), e.position) << e.name;
            EXPECT_EQ(child->isVisible(), e.visible) << e.name;
            EXPECT_EQ(child->isTouchEnabled(), e.touchEnabled) << e.name;
        }
        auto* item3 = static_cast<ImageView*>(row->getChildByName("Item_3"));
        EXPECT_EQ(item3->getScale(), 0.8f);
        EXPECT_EQ(item3->getOpacity(), 90);
        EXPECT_EQ(item3->getTextureName(), "gallery/btn_strawberry.png");
        // The layout gives no size for this item, so the clone must have the picture's size. Scale
        // 0.8 is not part of it.
        EXPECT_EQ(item3->getContentSize(), Size(120, 124));
        auto* text = static_cast<Text*>(row->getChildByName("Text_Name"));
        EXPECT_EQ(text->getString(), "Mice");
        EXPECT_EQ(text->getFontSize(), 32.0f);
        auto* button = static_cast<Button*>(row->getChildByName("Button_Play"));
        EXPECT_EQ(button->getTitleText(), "Play");
        EXPECT_EQ(button->getLocalZOrder(), 3);
        EXPECT_FALSE(button->isSwallowTouches());
        EXPECT_FALSE(button->isBright());
    }
    // Rows stack from the top, 8 apart.
    EXPECT_EQ(list->getItem(1)->getPosition().y, list->getItem(0)->getPosition().y - 208.0f);

    // The clones' items take touches of their own; the template's callback is not among them.
    scene().addChild(root.get());
    frame();
    auto* cloneItem = static_cast<Widget*>(list->getItem(0)->getChildByName("Item_1"));
    // The point is the middle of the 120 by 124 picture in the item's own space, turned into world
    // space for the tap.
    tap(cloneItem->convertToWorldSpace({60, 62}));
    EXPECT_EQ(originalTaps, 0);
    // Shows that the clone really received the touch; without this, zero taps on the template
    // could simply mean that the tap missed.
    EXPECT_EQ(cloneItem->getTouchBeganPosition(), cloneItem->convertToWorldSpace({60, 62}));
}

TEST_F(CloneTest, CloningAListOrAPageViewCopiesItsItemsInOrder)
{
    RefPtr<Widget> root(LayoutReader::createWidgetFromString(R"({
      "type": "Layout", "children": [
        {"type": "ListView", "name": "List", "size": [300, 300], "scrollDirection": "horizontal",
         "items": [{"type": "Layout", "name": "A", "size": [200, 300]}, {"type": "Layout", "name": "B", "size": [200, 300]}]},
        {"type": "PageView", "name": "Pages", "size": [300, 300], "currentPage": 1,
         "pages": [{"type": "Layout", "name": "P0"}, {"type": "Layout", "name": "P1"}]}
      ]})"));
    ASSERT_TRUE(root);
    RefPtr<Widget> copy(root->clone());
    // Casting a null search result gives null again, so the next line catches both a missing
    // widget and a wrong type.
    auto* list = dynamic_cast<ListView*>(Helper::seekWidgetByName(copy.get(), "List"));
    ASSERT_NE(list, nullptr);
    // Containers are where a clone can go wrong twice: items may be lost, or copied once as
    // children and once as items.
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "B");
    // A is 200 wide and there is no margin, so B starts at x 200. This shows the copied list was
    // laid out along its own direction.
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(200, 0));
    EXPECT_EQ(list->getDirection(), ScrollView::Direction::HORIZONTAL);
    // Two items of 200 side by side, at the list's height of 300.
    EXPECT_EQ(list->getInnerContainerSize(), Size(400, 300));
    auto* pages = dynamic_cast<PageView*>(Helper::seekWidgetByName(copy.get(), "Pages"));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->getPages().size(), 2u);
    EXPECT_EQ(pages->getItem(1)->getName(), "P1");
    // Page 1 is not the first page, so a copy that fell back to the start would be noticed.
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    // The original is untouched.
    EXPECT_EQ(static_cast<ListView*>(Helper::seekWidgetByName(root.get(), "List"))->getItems().size(), 2u);
}

} // namespace
} // namespace engine::ui::testing
