#pragma once

#include "ostrel/element/Asset.h"
#include "ostrel/element/Element.h"
#include "ostrel/gesture/TapGesture.h"
#include "ostrel/style/ToggleStyle.h"
#include "ostrel/util/group/Group.h"

namespace ostrel {

/// An on/off switch whose knob slides.
class Toggle : public Element, public IGroupItem {
public:
    explicit Toggle(bool checked = false, Ref<Group> group = nullptr);
    void dispose() override;

    /// Does not tell its group, nor trigger `onChanged`.
    void select(bool value, bool tween = false);
    bool selected() const override { return _selected; }
    void setSelected(bool selected) override { select(selected, true); }
    Group* group() const override { return _group; }
    void setGroup(Ref<Group> group) override { Group::transfer(*this, _group, std::move(group)); }

    /// With `Color::NONE` the track keeps the tint that it has.
    int checkedColor() const { return _checkedColor; }
    void setCheckedColor(int color);
    int uncheckedColor() const { return _uncheckedColor; }
    void setUncheckedColor(int color);

    TapGesture* gesture() const { return _gesture; }
    Asset* assetBackground() const { return _assetBackground; }
    Asset* assetKnob() const { return _assetKnob; }

    /// After each tap.
    Signal<TapGesture*> onChanged;

private:
    void onTapped();

    Ref<Asset> _assetBackground;
    Ref<Asset> _assetKnob;
    Ref<TapGesture> _gesture = make<TapGesture>(this);
    Ref<Group> _group;
    int _checkedColor = ToggleStyle::COLOR_CHECKED;
    int _uncheckedColor = ToggleStyle::COLOR_UNCHECKED;
    bool _selected = false;
};

}  // namespace ostrel
