/*
 * Adds to a drawer an icon that is tinted in the style's colour, whether it was passed in or is
 * the default.
 */
#include "ostrel/element/SideBar.h"

#include "ostrel/style/SideBarStyle.h"

namespace ostrel {

using Style = SideBarStyle;

SideBar::SideBar(DrawerType type, Ref<DisplayObject> icon) : Drawer(type) {
    if (!icon)
        icon = Asset::getRightAsset(Style::ASSET_DEFAULT_ICONx1, Style::ASSET_DEFAULT_ICONx2);
    _icon = make<Icon>(icon, Style::DEFAULT_ICON_WIDTH_UNITS, Style::DEFAULT_ICON_HEIGHT_UNITS);
    _icon->tint(Style::DEFAULT_ICON_COLOR);
}

void SideBar::dispose() {
    // This is the icon held now, which setIcon may have replaced or emptied.
    if (_icon) _icon->dispose();
    Drawer::dispose();
}

}  // namespace ostrel
