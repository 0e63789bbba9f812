#pragma once

#include "ostrel/element/Drawer.h"
#include "ostrel/element/Icon.h"

namespace ostrel {

/// A drawer with an icon, which a composition shows in its navigation bar.
class SideBar : public Drawer {
public:
    /// The picture is made white and half a unit large. Without one it is three bars.
    explicit SideBar(DrawerType type = DrawerType::RIGHT, Ref<DisplayObject> icon = nullptr);
    void dispose() override;

    Icon* icon() const { return _icon; }
    void setIcon(Ref<Icon> icon) { _icon = std::move(icon); }

private:
    Ref<Icon> _icon;
};

}  // namespace ostrel
