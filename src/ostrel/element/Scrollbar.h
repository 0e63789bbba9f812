#pragma once

#include "ostrel/element/Asset.h"
#include "platform/display/Sprite.h"

namespace ostrel {

class Scrollable;

enum class ScrollBarType { HORIZONTAL, VERTICAL };

/// The thin bar that shows while a scrollable moves, and fades when it stops.
class Scrollbar final : public display::Sprite {
public:
    explicit Scrollbar(Scrollable* target, ScrollBarType type = ScrollBarType::VERTICAL);

    /// Its scrollable calls this every frame.
    void update();
    void hide() { setAlpha(0); }

    int barWidth() const { return _barWidth; }
    Asset* asset() const { return _asset; }

private:
    void setMoving(bool moving);

    Weak<Scrollable> _target;
    ScrollBarType _type;
    Ref<Asset> _asset;
    int _barWidth;
    bool _moving = false;
};

}  // namespace ostrel
