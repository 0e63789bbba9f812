#pragma once

#include "ostrelui3d/element/WrappedImage.h"

namespace game {

class Flare;

/// One of the summary's three stars: a shadow until it is won.
class Star final : public ostrelui3d::WrappedImage {
public:
    Star();
    void dispose() override;

    /// Pops into full colour, and sparkles from then on.
    void win();
    void startFlare();

private:
    Ref<Flare> _flare;
};

}  // namespace game
