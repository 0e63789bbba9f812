/*
 * Switches between named pages in one content element and keeps the navigation bar, side bar and
 * history in step. Requests made before the first draw on a stage are buffered, and draw()
 * releases them. After that, showPage() and showPrevPage() finish a running change, choose the
 * page and hand it to changePage().
 */
#include "ostrel/element/Composition.h"

#include "ostrel/OstrelUI.h"
#include "ostrel/element/NavigationBar.h"
#include "ostrel/element/SideBar.h"

namespace ostrel {

Composition::Composition(std::string id)
    : _id(ostrel_internal::addComposition(*this, std::move(id))) {
    _content->setWidthSizeMode(SizeMode::ABSOLUTE);
    _content->setHeightSizeMode(SizeMode::ABSOLUTE);
    Element::addChild(_content);
}

void Composition::dispose() {
    if (isDisposed()) return;
    // Keeps the object alive while the steps below give up references to it.
    const Ref<Element> self = this;
    abortChange();
    setSidebar(nullptr);
    Element::dispose();
    _currentPage.reset();
    _history.dispose();
    _pages.dispose(true);
    _pagesData.dispose();
    ostrel_internal::callBufferedMethods(*this);  // they do nothing now, but hold on to us
    ostrel_internal::removeComposition(*this);
}

IPage* Composition::addPage(const std::string& name, Ref<IPage> page) {
    return _pages.put(name, std::move(page));
}

Ref<IPage> Composition::removePage(const std::string& name, bool dispose) {
    Ref<IPage> page = _pages.remove(name);
    if (page && dispose) {
        // Must come before the disposal, as it still uses the page's component and may have to
        // finish a change.
        forget(*page);
        page->dispose();
    }
    return page;
}

void Composition::forget(IPage& page) {
    // Finishing first may make the incoming page the current one, so the next test has to come
    // after it.
    if (&page == _incoming || &page == _currentPage) finishChange();
    if (&page == _currentPage) {
        _content->removeChild(page.component());
        _currentPage.reset();
    }
    _history.removePage(&page);
    _pagesData.remove(&page);
    updateArrow();
}

void Composition::showPage(const std::string& name, const std::any& data,
                           PageTransitionType transitionType, bool addCurrentPageToHistory) {
    if (isDisposed()) return;
    // Resolved before buffering, so a waiting request keeps the default that held when it was
    // made.
    if (transitionType == PageTransitionType::DEFAULT) transitionType = _nextPageTransitionType;
    if (!_initialRedraw) {
        return ostrel_internal::addMethodToBuffer(
            *this, [=, this] { showPage(name, data, transitionType, addCurrentPageToHistory); });
    }
    const Ref<IPage> page = getPage(name);
    if (!page) return ostrel_internal::trace("[OstrelUI] Page '" + name + "' not found.");

    const Ref<Element> self = this;
    finishChange();
    // Compared only after the running change is finished, since that can alter the current page.
    // Asking for the page being moved in thus activates it again instead of starting another
    // change.
    if (page == _currentPage) return page->activate(data);
    if (_currentPage && addCurrentPageToHistory) _history.addPage(_currentPage);
    changePage(page, data, transitionType);
}

void Composition::showPrevPage() {
    const Ref<Element> self = this;
    // A page may have been disposed without our being told.
    for (const auto& page : std::vector(_history.list())) {
        const auto* element = dynamic_cast<Element*>(page->component());
        if (element && element->isDisposed()) forget(*page);
    }
    if (_history.list().empty()) return;

    finishChange();
    const Ref<IPage> page = _history.prevPage();
    if (!page || page == _currentPage) return updateArrow();
    // The page being left isn't added to the history here, unlike in showPage().
    changePage(page, _pagesData.get(page), _prevPageTransitionType);
}

void Composition::clearHistory() {
    _history.clear();
    updateArrow();
}

void Composition::updateArrow() {
    if (_navbar) _navbar->showArrow(!_history.list().empty());
}

void Composition::setNavbar(Ref<NavigationBar> navbar) {
    // The old bar is detached completely, even when the same one is passed again, so its signals
    // are never connected twice.
    if (_navbar) {
        _navbar->onBack.removeAllOf(this);
        _navbar->onSidebar.removeAllOf(this);
        _navbar->setTouchable(true);
        removeChild(_navbar);
    }
    change(_navbar, navbar);
    if (!_navbar) return;
    addChild(_navbar);
    _navbar->onBack.add({this, &Composition::showPrevPage});
    _navbar->onSidebar.add({this, &Composition::toggleSidebar});
    if (_sidebar && !_navbar->sidebarIcon()) _navbar->setSidebarIcon(_sidebar->icon());
}

void Composition::setSidebar(Ref<SideBar> sidebar) {
    // The former bar is held here until it has been hidden without delay, released from its
    // container and removed.
    if (const Ref<SideBar> former = _sidebar; former && former != sidebar) {
        if (former->displayParent()) former->hide(0);
        former->setContainerToSlide(nullptr);
        former->removeFromParent();
    }
    // When there was no side bar and none is coming, the icon is left alone, so one set by hand
    // stays.
    if (_navbar && (_sidebar || sidebar))
        _navbar->setSidebarIcon(sidebar ? sidebar->icon() : nullptr);
    _sidebar = std::move(sidebar);
    if (!_sidebar) return;
    _sidebar->setContainerToSlide(contentContainer());
    Sprite::addChild(_sidebar);
    _sidebar->validate();
}

void Composition::setDefaultSidebar(Ref<SideBar> sidebar) {
    _defaultSidebar = sidebar;
    setSidebar(std::move(sidebar));
}

void Composition::toggleSidebar() {
    if (_sidebar && !_sidebar->isDisposed()) _sidebar->toggle();
}

void Composition::showSidebar() {
    if (_sidebar && !_sidebar->isDisposed()) _sidebar->show();
}

void Composition::hideSidebar() {
    if (_sidebar && !_sidebar->isDisposed()) _sidebar->hide();
}

void Composition::draw(unsigned flags) {
    Element::draw(flags);
    _content->setWidth(width());
    // An explicit top wins over the navigation bar, and a hidden bar takes no room.
    if (_contentY != -1) {
        fitPageArea(_contentY);
    } else if (_navbar && _navbar->visible()) {
        fitPageArea(_navbar->height());
    } else {
        fitPageArea(0);
    }
    if (_sidebar) _sidebar->invalidate();
    // The flag is raised before the buffer runs; otherwise a buffered showPage() would only buffer
    // itself again. Off the stage the flag isn't touched, so the requests go on waiting.
    if (stage() && !std::exchange(_initialRedraw, true))
        ostrel_internal::callBufferedMethods(*this);
}

// The area reaches down to the lower edge: with a height of 800 and a top of 90 the content is 710
// high.
void Composition::fitPageArea(double top) {
    _content->setY(top);
    _content->setHeight(height() - top);
}

}  // namespace ostrel
