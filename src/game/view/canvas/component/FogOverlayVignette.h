#pragma once

#include "platform/scene/ScreenQuad.h"

namespace game {

/// A quad over the whole screen whose dark rim can be pushed outwards.
class FogOverlayVignette final : public scene::ScreenQuad {
public:
    /// See `setTo`.
    explicit FogOverlayVignette(std::string name = "quad", double x = 0, double y = 0,
                                double width = 100, double height = 100,
                                Ref<scene::Material> material = nullptr);

    /// The margins that it leaves free, in pixels: left, top, right and bottom.
    void setTo(double x, double y, double width, double height);

    /// About its centre. Never below 1, or its edge would show.
    double scale() const { return _scale; }
    void setScale(double scale);

    scene::Material* material() const { return surfaces().front().material; }

private:
    void place();

    Rect _margins;
    double _scale = 1;
};

inline constexpr auto VIGNETTE_SCALE =
    tween::property<&FogOverlayVignette::scale, &FogOverlayVignette::setScale>;

}  // namespace game
