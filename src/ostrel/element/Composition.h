#pragma once

#include "ostrel/element/Element.h"
#include "ostrel/element/History.h"
#include "ostrel/util/AdvancedDictionary.h"

namespace display {
class Image;
}

namespace ostrel {

class NavigationBar;

/// DEFAULT stands for the composition's `nextPageTransitionType`.
enum class PageTransitionType {
    DEFAULT = -1,
    NONE,
    SLIDE_RIGHT_TO_LEFT,
    SLIDE_LEFT_TO_RIGHT,
    SLIDE_TOP_TO_BOTTOM,
    SLIDE_BOTTOM_TO_TOP,
    FADE_IN,
    ZOOM_IN,
    ZOOM_OUT,
};

/// Named pages, shown one at a time below an optional navigation bar, with a history and a side
/// bar. `OstrelUI` holds it under its id until it is disposed. CompositionTransition.cpp has the
/// steps of a page change.
class Composition : public Element {
public:
    explicit Composition(std::string id = {});
    /// Disposes its pages too.
    void dispose() override;

    const std::string& id() const { return _id; }

    IPage* addPage(const std::string& name, Ref<IPage> page);
    /// A page that is disposed also leaves the history and the screen.
    Ref<IPage> removePage(const std::string& name, bool dispose = false);
    IPage* getPage(const std::string& name) const { return _pages.get(name); }
    std::vector<Ref<IPage>> pages() const { return _pages.valuesToArray(); }
    /// Changes when a transition is complete.
    IPage* currentPage() const { return _currentPage; }

    /// Waits for the composition to reach the stage. A change that is under way is finished first.
    /// The page that is shown already is only activated again.
    void showPage(const std::string& name, const std::any& data = {},
                  PageTransitionType transitionType = PageTransitionType::DEFAULT,
                  bool addCurrentPageToHistory = true);
    /// With the data that it was last shown with.
    void showPrevPage();
    const History& history() const { return _history; }
    void clearHistory();

    NavigationBar* navbar() const { return _navbar; }
    void setNavbar(Ref<NavigationBar> navbar);
    /// With a navigation bar, each page change replaces it by the page's own.
    SideBar* sidebar() const { return _sidebar; }
    void setSidebar(Ref<SideBar> sidebar);
    SideBar* defaultSidebar() const { return _defaultSidebar; }
    void setDefaultSidebar(Ref<SideBar> sidebar);
    void toggleSidebar();
    void showSidebar();
    void hideSidebar();

    /// The top of the page area; with -1 it lies below the navigation bar.
    int contentY() const { return _contentY; }
    void setContentY(int y) { change(_contentY, y); }
    double transitionDuration() const { return _transitionDuration; }
    void setTransitionDuration(double seconds) { _transitionDuration = seconds; }
    PageTransitionType nextPageTransitionType() const { return _nextPageTransitionType; }
    void setNextPageTransitionType(PageTransitionType type) { _nextPageTransitionType = type; }
    PageTransitionType prevPageTransitionType() const { return _prevPageTransitionType; }
    void setPrevPageTransitionType(PageTransitionType type) { _prevPageTransitionType = type; }

protected:
    void draw(unsigned flags) override;

private:
    /// A page is laid out unseen; its snapshot moves in; a moment later it replaces the snapshot.
    enum class Phase { Idle, Preparing, Moving, Settling };

    void forget(IPage& page);
    void fitPageArea(double top);
    void updateArrow();

    void changePage(Ref<IPage> page, std::any data, PageTransitionType type);
    void activateIncoming();
    void takeSnapshot(DisplayObject& component);
    void startMovement();
    void adaptBars();
    void complete();
    void reveal();
    void finishChange();
    void abortChange();
    void enter(Phase phase);
    void setInputEnabled(bool enabled);

    std::string _id;
    AdvancedDictionary<std::string, Ref<IPage>> _pages;
    AdvancedDictionary<Ref<IPage>, std::any> _pagesData;
    History _history;
    Ref<IPage> _currentPage;
    Ref<Element> _content = make<Element>();
    Ref<NavigationBar> _navbar;
    Ref<SideBar> _sidebar;
    Ref<SideBar> _defaultSidebar;
    int _contentY = -1;
    double _transitionDuration = 0.3;
    PageTransitionType _nextPageTransitionType = PageTransitionType::SLIDE_RIGHT_TO_LEFT;
    PageTransitionType _prevPageTransitionType = PageTransitionType::SLIDE_LEFT_TO_RIGHT;
    bool _initialRedraw = false;

    Phase _phase = Phase::Idle;
    Ref<IPage> _incoming;
    PageTransitionType _transitionType = PageTransitionType::NONE;
    Ref<display::Image> _placeholder;
    Ref<tween::Tween> _nextStep;
};

}  // namespace ostrel
