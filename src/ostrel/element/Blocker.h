#pragma once

#include "ostrel/element/Background.h"

namespace ostrel {

class LoadingIndicator;

/// The dark veil over a blocked element, or over what a drawer has pushed aside.
class Blocker final : public Background {
public:
    explicit Blocker(Element* root = nullptr);
    void dispose() override;

    void draw(const Rect& area) override;
    void showIndicator(bool show);
    /// Null until it is first shown.
    LoadingIndicator* loadingIndicator() const { return _loadingIndicator; }

private:
    Ref<LoadingIndicator> _loadingIndicator;
};

}  // namespace ostrel
