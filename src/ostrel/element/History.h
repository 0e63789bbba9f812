#pragma once

#include "ostrel/element/IPage.h"

#include <vector>

namespace ostrel {

/// The pages that "back" leads to, oldest first.
class History {
public:
    void dispose() { clear(); }

    /// Unless it is the last entry already.
    void addPage(Ref<IPage> page);
    /// Wherever it stands.
    void removePage(const IPage* page);
    /// Takes the last entry off; null when there is none.
    IPage* prevPage();
    void clear();

    const std::vector<Ref<IPage>>& list() const { return _list; }
    /// What `prevPage` gave last.
    IPage* currentPage() const { return _currentPage; }

private:
    std::vector<Ref<IPage>> _list;
    Ref<IPage> _currentPage;
};

}  // namespace ostrel
