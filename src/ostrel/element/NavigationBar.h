#pragma once

#include "ostrel/element/Button.h"
#include "ostrel/element/Header.h"
#include "ostrel/element/Icon.h"

namespace ostrel {

/// A header with a back arrow on the left and a side-bar button on the right, both hidden at first.
class NavigationBar : public Header {
public:
    NavigationBar();
    void dispose() override;

    void showArrow(bool show) { _backButton->setVisible(show); }
    /// When false the arrow stays away, whatever `showArrow` is told.
    bool arrowEnabled() const { return getChildIndex(_backButton) >= 0; }
    void setArrowEnabled(bool enabled);
    Icon* arrowIcon() const { return dynamic_cast<Icon*>(_backButton->icon()); }
    void setArrowIcon(Ref<Icon> icon) { _backButton->setIcon(icon); }

    void showSidebarIcon(bool show) { _sidebarButton->setVisible(show); }
    Icon* sidebarIcon() const { return dynamic_cast<Icon*>(_sidebarButton->icon()); }
    /// Also shows the button, or with null hides it.
    void setSidebarIcon(Ref<Icon> icon);

    Signal<NavigationBar*> onBack;
    Signal<NavigationBar*> onSidebar;

private:
    Ref<Button> addButton(HAlign side, Signal<NavigationBar*>& signal);

    Ref<Button> _backButton;
    Ref<Button> _sidebarButton;
};

}  // namespace ostrel
