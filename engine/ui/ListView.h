#pragma once

#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine::ui {

// A scroll view whose children are items in a row (horizontal) or a column (vertical, the
// default): a vertical list starts at the top, a horizontal one at the left, with a margin between
// items. The inner container grows to fit the items. Adding a child adds an item.
class ListView : public ScrollView {
public:
    // Where items sit across the list: LEFT/RIGHT/CENTER_HORIZONTAL for vertical lists,
    // TOP/BOTTOM/CENTER_VERTICAL for horizontal ones. Centred by default.
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static ListView* create();
    ListView() = default;
    bool init() override;

    void setDirection(Direction direction) override;
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    // Design units between neighbouring items.
    void setItemsMargin(float margin);
    float getItemsMargin() const { return itemsMargin_; }

    // The list retains its items.
    void pushBackCustomItem(Widget* item);
    // index 0..count; beyond the end appends.
    void insertCustomItem(Widget* item, int index);
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    // Items in list order.
    std::vector<Widget*> getItems() const { return getOrderedWidgets(); }
    // nullptr when out of range.
    Widget* getItem(int index) const { return getOrderedWidget(index); }
    // -1 when not an item of this list.
    int getIndex(const Widget* item) const { return indexOfOrderedWidget(item); }
    std::size_t getItemCount() const { return getOrderedWidgetCount(); }

    // A model that pushBackDefaultItem / insertDefaultItem clone (retained).
    void setItemModel(Widget* model) { itemModel_ = model; }
    void pushBackDefaultItem();
    void insertDefaultItem(int index);

    // Places the items and sizes the inner container; done after every change the list sees. Call it
    // after resizing an item.
    void doLayout();
    void forceDoLayout() { doLayout(); }

    void setContentSize(const Size& size) override;

protected:
    bool adoptChildWidget(Widget* widget) override;
    void onContentRemoved() override { doLayout(); }
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    std::vector<Widget*> getContentWidgets() const override { return getItems(); }

private:
    void addItem(Widget* item, int index);
    Vec2 itemPosition(const Widget* item, float along, const Size& inner) const;

    RefPtr<Widget> itemModel_;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    float itemsMargin_ = 0.0f;
    bool layingOut_ = false;
};

} // namespace engine::ui
