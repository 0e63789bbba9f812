/*
 * Adds two buttons to a header, each passing its tap on to one of the bar's signals. The arrow has
 * two switches, its visibility and whether it is a child of the bar at all, and it needs both to
 * show.
 */
#include "ostrel/element/NavigationBar.h"

#include "ostrel/OstrelUI.h"
#include "ostrel/style/NavigationBarStyle.h"

namespace ostrel {

using Style = NavigationBarStyle;

// onBack and onSidebar are declared before the buttons in the class, so they exist when addButton
// takes references to them here.
NavigationBar::NavigationBar()
    : _backButton(addButton(HAlign::LEFT, onBack)),
      _sidebarButton(addButton(HAlign::RIGHT, onSidebar)) {
    _backButton->label()->setMarginLeft(
        OstrelUI::getPixelSizeFromUnits(Style::ARROW_MARGIN_LEFT_UNITS));
    setArrowIcon(make<Icon>(Asset::getRightAsset(Style::ASSET_ARROWx1, Style::ASSET_ARROWx2),
                            Style::ARROW_WIDTH_UNITS, Style::ARROW_HEIGHT_UNITS));

    _sidebarButton->label()->setIconPosition(IconPosition::RIGHT);
    _sidebarButton->label()->setMarginRight(
        OstrelUI::getPixelSizeFromUnits(Style::SIDEBAR_ICON_MARGIN_RIGHT_UNITS));
}

Ref<Button> NavigationBar::addButton(HAlign side, Signal<NavigationBar*>& signal) {
    auto button = make<Button>();
    button->setWidthUnits(2);
    // Header's constructor has already run, so its height is set by now.
    button->setHeight(Element::height());
    button->setAlignH(side);
    button->label()->setAlignH(side);
    button->assetBackground()->displayObject()->setAlpha(0);
    button->setVisible(false);
    button->onTap.add({this, [this, &signal] { signal.trigger(this); }});
    Element::addChild(button);
    return button;
}

void NavigationBar::dispose() {
    _backButton->dispose();  // it may be outside the bar
    onBack.dispose();
    onSidebar.dispose();
    Header::dispose();
}

void NavigationBar::setArrowEnabled(bool enabled) {
    if (enabled) {
        addChild(_backButton);
    } else {
        // _backButton still holds the button, which keeps its icon and visibility for a later
        // return.
        removeChild(_backButton);
    }
}

void NavigationBar::setSidebarIcon(Ref<Icon> icon) {
    _sidebarButton->setIcon(icon);
    showSidebarIcon(icon != nullptr);
}

}  // namespace ostrel
