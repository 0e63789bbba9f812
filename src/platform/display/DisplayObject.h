#pragma once

#include "platform/base/Signal.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Events.h"
#include "platform/tween/Property.h"

#include <optional>
#include <string>

namespace display {

class Sprite;
class Stage;

/// A 2D affine transform: (m * glm::dvec3{point, 1}).
using Matrix = glm::dmat3;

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

    const std::string& name() const;
    void setName(std::string name);

    Sprite* parent() const;
    /// Null while it is on none.
    Stage* stage() const;
    /// Leaves its display parent directly, past any override of that parent's `removeChild`.
    void removeFromParent(bool dispose = false);

    double x() const;
    double y() const;
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    virtual double scaleX() const;
    virtual double scaleY() const;
    virtual void setScaleX(double scale);
    virtual void setScaleY(double scale);
    /// Both axes, through the two setters above.
    void setScale(double scale);
    double rotation() const;
    void setRotation(double radians);
    /// The point of its own space that lies at (x, y), and about which it turns and scales.
    double pivotX() const;
    double pivotY() const;
    void setPivotX(double x);
    void setPivotY(double y);
    void centerPivot();

    /// Of its bounds in its parent. Writing scales it.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Kept between 0 and 1.
    double alpha() const;
    void setAlpha(double alpha);
    bool visible() const;
    void setVisible(bool visible);
    /// When false, neither it nor anything inside it is hit. Alpha does not matter to a hit.
    bool touchable() const;
    void setTouchable(bool touchable);
    BlendMode blendMode() const;
    void setBlendMode(BlendMode mode);
    /// Its alpha multiplier is the object's alpha.
    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& transform);

    /// Text and shapes always keep their rasterised picture until they change, so this is only
    /// remembered.
    virtual bool cacheAsBitmap() const;
    virtual void setCacheAsBitmap(bool cache);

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
    Signal<> onRemovedFromStage;
    /// Once a frame, before the tree is drawn, while it is on a stage; parents first.
    Signal<> onEnterFrame;
    Signal<const TouchEvent&> onTouch;
    Signal<const MouseEvent&> onMouse;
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
