#pragma once

#include "ostrel/element/Asset.h"
#include "ostrel/element/Text.h"
#include "ostrel/gesture/TapGesture.h"
#include "ostrel/util/group/Group.h"

namespace ostrel {

/// A tinted face with a label. As a toggle, or in a group, a tap also selects it.
class Button : public Element, public IGroupItem {
public:
    Button();
    void dispose() override;

    Text* label() const { return _label; }
    DisplayObject* icon() const { return _label->icon(); }
    void setIcon(Ref<DisplayObject> icon) { _label->setIcon(std::move(icon)); }
    /// Tint this to colour the face. A change of `selected` tints it anew.
    Asset* assetBackground() const { return _assetBackground; }

    TapGesture* gesture() const { return _gesture; }
    bool longTap() const { return _gesture->longTapEnabled(); }
    void setLongTap(bool enabled) { _gesture->setLongTapEnabled(enabled); }
    int longTapDuration() const { return _gesture->longTapDuration(); }
    void setLongTapDuration(int milliseconds) { _gesture->setLongTapDuration(milliseconds); }

    /// In a group for several selected items, every button acts as a toggle.
    bool isToggle() const { return _isToggle; }
    void setIsToggle(bool isToggle) { _isToggle = isToggle; }
    bool selected() const override { return _selected; }
    void setSelected(bool selected) override;
    Group* group() const override { return _group; }
    void setGroup(Ref<Group> group) override { Group::transfer(*this, _group, std::move(group)); }

    Signal<TapGesture*> onTap;

private:
    void onTapped();

    Ref<Asset> _assetBackground;
    Ref<Text> _label = make<Text>();
    Ref<TapGesture> _gesture = make<TapGesture>(this);
    Ref<Group> _group;
    bool _selected = false;
    bool _isToggle = false;
};

}  // namespace ostrel
