#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Signal.h"

#include <string>

namespace runtime {

/// A finger, or the mouse, which is the touch with the id MOUSE.
struct PointerEvent {
    enum class Phase { Began, Moved, Ended, Hover };
    static constexpr int MOUSE = 0;

    Phase phase;
    int id;
    Point position;       ///< in stage pixels
    bool primary = true;  ///< the mouse, or the first finger down
};

/// Letters and digits have the codes of their upper-case ASCII characters.
enum class Key {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
};

struct KeyEvent {
    Key key;
    bool shift = false;
    bool ctrl = false;
};

/// The game's surface and the source of its frames and raw input.
class Stage {
public:
    /// In pixels. Fixed for the run: a resized window shows the same stage, scaled. It is the
    /// window's size within `Options::stageShapes`.
    int width() const { return _width; }
    int height() const { return _height; }

    double frameRate() const { return _frameRate; }
    void setFrameRate(double rate);

    /// Where the mouse or the primary finger was last.
    Point pointer() const { return _pointer; }
    bool isActive() const { return _active; }

    /// Brings up the on-screen keyboard or input method, or puts it away.
    void setTextEntry(bool on);

    // A frame, in order: input; timers and requests; tweens; then these three.
    Signal<> onEnterFrame;
    Signal<> onRender;         ///< the 3D scene, which also steps the GPU 2D layer
    Signal<> onRenderOverlay;  ///< the classic display list

    Signal<const PointerEvent&> onPointer;
    Signal<int> onWheel;  ///< lines, positive away from the player
    Signal<const KeyEvent&> onKeyDown;
    Signal<const std::string&> onText;  ///< typed UTF-8

    Signal<> onActivate;
    /// Touches that are down have ended by the time this comes.
    Signal<> onDeactivate;
    Signal<> onResize;
    Signal<const std::string&> onUncaughtError;

private:
    friend class Runtime;

    int _width = 1280;
    int _height = 720;
    double _frameRate = 60;
    Point _pointer{0};
    bool _active = true;
};

Stage& stage();

}  // namespace runtime
