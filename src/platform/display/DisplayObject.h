#pragma once

#include "platform/base/Signal.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Events.h"
#include "platform/tween/Property.h"

#include <optional>
#include <string>

namespace display {

class Painter;
class Sprite;
class Stage;
struct PaintState;

/// A 2D affine transform: (m * glm::dvec3{point, 1}).
using Matrix = glm::dmat3;

Point transformed(const Matrix& matrix, Point point);
/// The upright box around the transformed rectangle.
Rect transformed(const Matrix& matrix, const Rect& rect);

/// Auto takes the parent's.
enum class BlendMode { Auto, Normal, Add, Multiply, Screen, Erase };

/// Anything in a 2D tree. The same classes serve the GPU layer and the classic display list.
/// Pixels, with y running down; angles in radians, clockwise.
class DisplayObject : public virtual Object {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// Drops its listeners. It stays in its parent, and is safe to touch.
    virtual void dispose();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// Its display parent, unless a toolkit prefers to name the widget which that belongs to.
    virtual Sprite* parent() const { return _parent; }
    Sprite* displayParent() const { return _parent; }
    /// Null while it is on none.
    Stage* stage() const;
    /// Leaves its display parent directly, past any override of that parent's `removeChild`.
    void removeFromParent(bool dispose = false);

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(double x, double y) { _position = {x, y}; }
    virtual double scaleX() const { return _scale.x; }
    virtual double scaleY() const { return _scale.y; }
    virtual void setScaleX(double scale) { _scale.x = scale; }
    virtual void setScaleY(double scale) { _scale.y = scale; }
    /// Both axes, through the two setters above.
    void setScale(double scale);
    double rotation() const { return _rotation; }
    void setRotation(double radians) { _rotation = radians; }
    /// The point of its own space that lies at (x, y), and about which it turns and scales.
    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { _pivot.x = x; }
    void setPivotY(double y) { _pivot.y = y; }
    void centerPivot();

    /// Of its bounds in its parent. Writing scales it.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Kept between 0 and 1.
    double alpha() const { return _colorTransform.multiplier.a; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// When false, neither it nor anything inside it is hit. Alpha does not matter to a hit.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    /// Its alpha multiplier is the object's alpha. An alpha offset is not drawn.
    ColorTransform colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform);

    /// Text and shapes always keep their rasterised picture until they change, so this is only
    /// remembered.
    virtual bool cacheAsBitmap() const { return _cacheAsBitmap; }
    virtual void setCacheAsBitmap(bool cache) { _cacheAsBitmap = cache; }

    /// From its own space to its parent's.
    Matrix transform() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// In the space of another object of the same tree, or with null in stage pixels.
    Rect bounds(const DisplayObject* space) const;
    /// The topmost visible, touchable object at a point of its own space.
    virtual DisplayObject* hitTest(Point local);

    /// Also sent to everything inside what was added, parents first.
    Signal<> onAddedToStage;
    /// Comes once it has left, so `stage` is null by then.
    Signal<> onRemovedFromStage;
    /// Once a frame, before the tree is drawn, while it is on a stage; parents first.
    Signal<> onEnterFrame;
    Signal<const TouchEvent&> onTouch;
    Signal<const MouseEvent&> onMouse;

protected:
    /// The box around what it shows, once transformed; nothing when it shows nothing.
    virtual std::optional<Rect> extent(const Matrix& toSpace) const;
    virtual void paint(Painter& painter, const PaintState& state);

private:
    friend class Layer;
    friend class Painter;
    friend class Sprite;
    friend class Stage;

    virtual std::span<const Ref<DisplayObject>> displayChildren() const { return {}; }
    /// The point of its own space that a scroll rectangle moves to the origin.
    virtual Point scrollOffset() const { return Point{0}; }
    Matrix globalTransform() const;
    Rect boundsUnder(const Matrix& toSpace) const;
    void scaleTo(int axis, double size);
    void announceStage();

    std::string _name;
    Sprite* _parent = nullptr;  // cleared by the parent as it ends
    Point _position{0};
    Point _scale{1};
    Point _pivot{0};
    double _rotation = 0;
    ColorTransform _colorTransform;
    BlendMode _blendMode = BlendMode::Auto;
    bool _visible = true;
    bool _touchable = true;
    bool _cacheAsBitmap = false;
    bool _isStage = false;
    bool _knownOnStage = false;
};

inline constexpr auto X = tween::property<&DisplayObject::x, &DisplayObject::setX>;
inline constexpr auto Y = tween::property<&DisplayObject::y, &DisplayObject::setY>;
inline constexpr auto SCALE_X = tween::property<&DisplayObject::scaleX, &DisplayObject::setScaleX>;
inline constexpr auto SCALE_Y = tween::property<&DisplayObject::scaleY, &DisplayObject::setScaleY>;
inline constexpr auto ROTATION =
    tween::property<&DisplayObject::rotation, &DisplayObject::setRotation>;
inline constexpr auto WIDTH = tween::property<&DisplayObject::width, &DisplayObject::setWidth>;
inline constexpr auto HEIGHT = tween::property<&DisplayObject::height, &DisplayObject::setHeight>;
inline constexpr auto ALPHA = tween::property<&DisplayObject::alpha, &DisplayObject::setAlpha>;

}  // namespace display
