/*
 * Lays its items out in one row or column and sizes the scrolled container to fit them. Changes to
 * direction, gravity, margin, size or the items added run doLayout, which measures the items, sets
 * the inner size and then places each one. Children added as plain widgets are turned into items
 * at the end of the list.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Where an item `length` long sits across a list `space` wide: at its start, at its end, or centred.
float placeAcross(bool atStart, bool atEnd, float space, float length)
{
    // With 300 of space and a length of 100 the results are 0 at the start, 200 at the end and 100
    // centred. A longer item gets a negative place for the last two and sticks out.
    if (atStart) {
        return 0.0f;
    }
    return atEnd ? space - length : (space - length) * 0.5f;
}
} // namespace

ListView* ListView::create()
{
    return createAutoreleased<ListView>();
}

bool ListView::init()
{
    return ScrollView::init();
}

void ListView::setDirection(Direction direction)
{
    ScrollView::setDirection(direction);
    doLayout();
}

void ListView::setGravity(Gravity gravity)
{
    gravity_ = gravity;
    doLayout();
}

void ListView::setItemsMargin(float margin)
{
    itemsMargin_ = margin;
    doLayout();
}

void ListView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    doLayout();
}

// ----- items -----

void ListView::addItem(Widget* item, int index)
{
    // A negative result means nothing was inserted, so the layout still holds.
    if (insertOrderedWidget(item, index) >= 0) {
        doLayout();
    }
}

void ListView::pushBackCustomItem(Widget* item)
{
    addItem(item, static_cast<int>(getItemCount()));
}

void ListView::insertCustomItem(Widget* item, int index)
{
    addItem(item, index);
}

void ListView::removeItem(int index)
{
    if (Widget* item = getItem(index)) {
        removeChild(item, true);
    }
}

void ListView::removeLastItem()
{
    removeItem(static_cast<int>(getItemCount()) - 1);
}

void ListView::removeAllItems()
{
    removeAllChildrenWithCleanup(true);
}

void ListView::pushBackDefaultItem()
{
    // The model itself stays out of the list; each call adds a fresh clone, and without a model
    // nothing happens.
    if (itemModel_) {
        pushBackCustomItem(itemModel_->clone());
    }
}

void ListView::insertDefaultItem(int index)
{
    if (itemModel_) {
        insertCustomItem(itemModel_->clone(), index);
    }
}

// ----- children are items -----

bool ListView::adoptChildWidget(Widget* widget)
{
    pushBackCustomItem(widget);
    return true;
}

// ----- placing -----

Vec2 ListView::itemPosition(const Widget* item, float along, const Size& inner) const
{
    const Rect box = item->getBoundingBox();
    // Where the item's box sits relative to its position (anchor, scale and rotation included).
    const Vec2 offset = box.origin - item->getPosition();
    // The y axis points up, so a column counts down from the top. With an inner height of 200,
    // along 50 and a box 40 high, the corner is at y 110; an unscaled item anchored at its centre
    // has offset -20 and gets y 130.
    const Vec2 corner =
        getDirection() == Direction::HORIZONTAL
            ? Vec2{along,
                   placeAcross(gravity_ == Gravity::BOTTOM, gravity_ == Gravity::TOP, inner.height, box.size.height)}
            : Vec2{placeAcross(gravity_ == Gravity::LEFT, gravity_ == Gravity::RIGHT, inner.width, box.size.width),
                   inner.height - along - box.size.height};
    return corner - offset;
}

void ListView::doLayout()
{
    // Resizing the container or moving items may lead back here, and the flag ends such a nested
    // call at once. The setters may also run before the container exists.
    if (layingOut_ || !getInnerContainer()) {
        return;
    }
    layingOut_ = true;
    const std::vector<Widget*> items = getOrderedWidgets();
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    float total = 0.0f;
    for (const Widget* item : items) {
        const Size size = item->getBoundingBox().size;
        total += horizontal ? size.width : size.height;
    }
    if (items.size() > 1) {
        // Margins lie between items: three of 40 with a margin of 10 make 140, placed at 0, 50 and
        // 100.
        total += itemsMargin_ * static_cast<float>(items.size() - 1);
    }
    const Size& view = getContentSize();
    setInnerContainerSize(horizontal ? Size{total, view.height} : Size{view.width, total});
    // Read back rather than reusing the requested size, so the items are placed by the size the
    // container really has.
    const Size& inner = getInnerContainerSize();
    float along = 0.0f;
    for (Widget* item : items) {
        item->setPosition(itemPosition(item, along, inner));
        const Size size = item->getBoundingBox().size;
        along += (horizontal ? size.width : size.height) + itemsMargin_;
    }
    layingOut_ = false;
}

// ----- cloning -----

Widget* ListView::createCloneInstance() const
{
    return ListView::create();
}

void ListView::copySpecialProperties(const Widget* model)
{
    ScrollView::copySpecialProperties(model);
    if (const auto* list = dynamic_cast<const ListView*>(model)) {
        gravity_ = list->gravity_;
        itemsMargin_ = list->itemsMargin_;
        // Cloned so that the two lists don't share one model widget; a model list without one
        // clears it here.
        itemModel_ = list->itemModel_ ? RefPtr<Widget>(list->itemModel_->clone()) : RefPtr<Widget>();
    }
}

} // namespace engine::ui
