#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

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

void ListView::pruneItems() const
{
    Layout* inner = getInnerContainer();
    std::erase_if(items_, [inner](const RefPtr<Widget>& item) { return item->getParent() != inner; });
}

void ListView::addItem(Widget* item, int index)
{
    if (!item || item->getParent()) {
        return;
    }
    pruneItems();
    const auto count = static_cast<int>(items_.size());
    const int at = std::clamp(index, 0, count);
    items_.insert(items_.begin() + at, RefPtr<Widget>(item));
    getInnerContainer()->addChild(item, item->getLocalZOrder());
    doLayout();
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

std::vector<Widget*> ListView::getItems() const
{
    pruneItems();
    std::vector<Widget*> items;
    items.reserve(items_.size());
    for (const RefPtr<Widget>& item : items_) {
        items.push_back(item.get());
    }
    return items;
}

Widget* ListView::getItem(int index) const
{
    pruneItems();
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return nullptr;
    }
    return items_[static_cast<std::size_t>(index)].get();
}

int ListView::getIndex(const Widget* item) const
{
    pruneItems();
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [item](const RefPtr<Widget>& candidate) { return candidate.get() == item; });
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

std::size_t ListView::getItemCount() const
{
    pruneItems();
    return items_.size();
}

void ListView::pushBackDefaultItem()
{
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

void ListView::addChild(Node* child)
{
    addChild(child, child ? child->getLocalZOrder() : 0);
}

void ListView::addChild(Node* child, int localZOrder)
{
    if (auto* item = dynamic_cast<Widget*>(child); item && !item->getParent()) {
        item->setLocalZOrder(localZOrder);
        pushBackCustomItem(item);
    } else {
        ScrollView::addChild(child, localZOrder);
    }
}

void ListView::addChild(Node* child, int localZOrder, int tag)
{
    if (child && !child->getParent()) {
        child->setTag(tag);
    }
    addChild(child, localZOrder);
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child && !child->getParent()) {
        child->setName(name);
    }
    addChild(child, localZOrder);
}

void ListView::removeChild(Node* child, bool cleanup)
{
    ScrollView::removeChild(child, cleanup);
    pruneItems();
    doLayout();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup)
{
    items_.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    doLayout();
}

// ----- placing -----

Vec2 ListView::itemPosition(const Widget* item, float along, const Size& inner) const
{
    const Rect box = item->getBoundingBox();
    // Where the item's box sits relative to its position (anchor, scale and rotation included).
    const Vec2 offset = box.origin - item->getPosition();
    Vec2 corner;
    if (getDirection() == Direction::HORIZONTAL) {
        corner.x = along;
        switch (gravity_) {
        case Gravity::BOTTOM:
            corner.y = 0.0f;
            break;
        case Gravity::TOP:
            corner.y = inner.height - box.size.height;
            break;
        default:
            corner.y = (inner.height - box.size.height) * 0.5f;
            break;
        }
    } else {
        corner.y = inner.height - along - box.size.height;
        switch (gravity_) {
        case Gravity::LEFT:
            corner.x = 0.0f;
            break;
        case Gravity::RIGHT:
            corner.x = inner.width - box.size.width;
            break;
        default:
            corner.x = (inner.width - box.size.width) * 0.5f;
            break;
        }
    }
    return corner - offset;
}

void ListView::doLayout()
{
    if (layingOut_ || !getInnerContainer()) {
        return;
    }
    layingOut_ = true;
    pruneItems();
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    float total = 0.0f;
    for (const RefPtr<Widget>& item : items_) {
        const Size size = item->getBoundingBox().size;
        total += horizontal ? size.width : size.height;
    }
    if (items_.size() > 1) {
        total += itemsMargin_ * static_cast<float>(items_.size() - 1);
    }
    const Size& view = getContentSize();
    setInnerContainerSize(horizontal ? Size{total, view.height} : Size{view.width, total});
    const Size& inner = getInnerContainerSize();
    float along = 0.0f;
    for (const RefPtr<Widget>& item : items_) {
        item->setPosition(itemPosition(item.get(), along, inner));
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
        itemModel_ = list->itemModel_ ? RefPtr<Widget>(list->itemModel_->clone()) : RefPtr<Widget>();
    }
}

void ListView::copyClonedWidgetChildren(const Widget* model)
{
    const auto* list = dynamic_cast<const ListView*>(model);
    if (!list) {
        return;
    }
    for (Widget* item : list->getItems()) {
        if (Widget* copy = item->clone()) {
            pushBackCustomItem(copy);
        }
    }
    setInnerContainerPosition(list->getInnerContainerPosition());
}

} // namespace engine::ui
