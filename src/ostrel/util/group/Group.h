#pragma once

#include "ostrel/util/group/IGroupItem.h"

#include <any>
#include <vector>

namespace ostrel {

/// Items of which one, or any number, are selected. The items hold their group, not it them.
class Group final : public virtual Object {
public:
    explicit Group(bool enableMultipleItems = false) : _selectMultipleItems(enableMultipleItems) {}
    void dispose(bool disposeItems = false);

    /// For an item's `setGroup`: takes it out of the group in `current`, and puts it into `next`.
    static void transfer(IGroupItem& item, Ref<Group>& current, Ref<Group> next);

    IGroupItem* addItem(IGroupItem* item);
    IGroupItem* removeItem(IGroupItem* item);
    std::vector<Ref<IGroupItem>> items() const;

    /// With multiple selection this flips the item. Otherwise it deselects all the others and
    /// leaves the item's own state alone: items call it as they become selected.
    IGroupItem* selectItem(IGroupItem* item);
    IGroupItem* selectItemAt(int index) { return selectItem(items().at(index)); }
    void selectAllItems();
    void deselectAllItems();
    /// The items that are selected.
    std::vector<Ref<IGroupItem>> selectItems() const;
    /// The member last given to `selectItem` under single selection.
    IGroupItem* selectedItem() const { return _selectedItem; }

    bool enableMultipleItems() const { return _selectMultipleItems; }
    void setSelectMultipleItems(bool multiple) { _selectMultipleItems = multiple; }

    /// Free for whoever uses the group.
    std::any data;

private:
    std::vector<Weak<IGroupItem>> _items;
    Weak<IGroupItem> _selectedItem;
    bool _selectMultipleItems;
};

}  // namespace ostrel
