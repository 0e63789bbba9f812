/*
 * Keeps weak references to its items and carries selection from one to the others. Most methods
 * work on the strong references that `items` returns, so the list may change while items react.
 */
#include "ostrel/util/group/Group.h"

#include <algorithm>

namespace ostrel {

void Group::dispose(bool disposeItems) {
    // The items hold the group, and disposing them may release the last reference to it.
    const Ref<Group> self = this;
    if (disposeItems) {
        for (const auto& item : items())
            item->dispose();
    }
    _items.clear();
    _selectedItem.reset();
}

void Group::transfer(IGroupItem& item, Ref<Group>& current, Ref<Group> next) {
    if (current == next) return;
    // Leaves the old group before the assignment, which may destroy it. `current` already names
    // the new group when the item is added.
    if (current) current->removeItem(&item);
    current = std::move(next);
    if (current) current->addItem(&item);
}

IGroupItem* Group::addItem(IGroupItem* item) {
    _items.emplace_back(item);
    return item;
}

IGroupItem* Group::removeItem(IGroupItem* item) {
    const auto found = std::ranges::find(_items, item, &Weak<IGroupItem>::get);
    if (found != _items.end()) _items.erase(found);
    if (_selectedItem == item) _selectedItem.reset();
    return item;
}

std::vector<Ref<IGroupItem>> Group::items() const {
    std::vector<Ref<IGroupItem>> alive;
    // Items that have died are skipped but keep their entries here. Indices into the result
    // therefore count living items only.
    for (const auto& item : _items) {
        if (item) alive.push_back(item.lock());
    }
    return alive;
}

IGroupItem* Group::selectItem(IGroupItem* item) {
    if (_selectMultipleItems) {
        item->setSelected(!item->selected());
        return item;
    }
    for (const auto& other : items()) {
        if (other != item) other->setSelected(false);
    }
    // Set last, so it stands even if an item changed the selection while it was being deselected.
    _selectedItem = item;
    return item;
}

void Group::selectAllItems() {
    // Items may call `selectItem` as they become selected, which would leave the last of them as
    // the selected item.
    const Weak<IGroupItem> remembered = _selectedItem;
    for (const auto& item : items())
        item->setSelected(true);
    _selectedItem = remembered;
}

void Group::deselectAllItems() {
    for (const auto& item : items())
        item->setSelected(false);
}

std::vector<Ref<IGroupItem>> Group::selectItems() const {
    auto selected = items();
    std::erase_if(selected, [](const auto& item) { return !item->selected(); });
    return selected;
}

}  // namespace ostrel
