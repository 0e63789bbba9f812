/*
 * Keeps a stack of visited pages in which no page directly follows itself.
 */
#include "ostrel/element/History.h"

#include <algorithm>

namespace ostrel {

void History::addPage(Ref<IPage> page) {
    if (_list.empty() || _list.back() != page) _list.push_back(std::move(page));
}

void History::removePage(const IPage* page) {
    std::erase(_list, page);
    // Taking B out of A, B, A leaves A, A, which folds into one A.
    _list.erase(std::unique(_list.begin(), _list.end()), _list.end());
    if (_currentPage == page) _currentPage.reset();
}

IPage* History::prevPage() {
    _currentPage = _list.empty() ? nullptr : _list.back();
    // _currentPage still holds the page, so the returned pointer outlives the pop.
    if (_currentPage) _list.pop_back();
    return _currentPage;
}

void History::clear() {
    _list.clear();
    _currentPage.reset();
}

}  // namespace ostrel
