#pragma once

#include "platform/display/DisplayObject.h"

#include <limits>
#include <memory>
#include <span>

namespace display {

class Graphics;

/// Holds and owns children, the first at the bottom.
///
/// A subclass may redirect the child operations. None of them calls another through the virtual
/// table, so `Sprite::addChild(x)` always means the bare sprite's own.
class Sprite : public DisplayObject {
public:
    static constexpr int LAST = std::numeric_limits<int>::max();

    Sprite();
    ~Sprite() override;

    /// Disposes its children too.
    void dispose() override;

    /// Takes the child from its former parent, or moves it to the top.
    virtual DisplayObject* addChild(Ref<DisplayObject> child);
    /// Throws std::out_of_range for an index outside 0 to `numChildren`.
    virtual DisplayObject* addChildAt(Ref<DisplayObject> child, int index);
    /// Ignores null, and an object that is not its child.
    virtual Ref<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    virtual Ref<DisplayObject> removeChildAt(int index, bool dispose = false);
    /// Both ends included. An end below 0 or beyond the last child means the last.
    virtual void removeChildren(int beginIndex = 0, int endIndex = LAST, bool dispose = false);
    virtual DisplayObject* getChildAt(int index) const;
    virtual DisplayObject* getChildByName(std::string_view name) const;
    /// -1 for an object that is not its child.
    virtual int getChildIndex(const DisplayObject* child) const;
    virtual int numChildren() const;

    /// The bare sprite's own.
    std::span<const Ref<DisplayObject>> children() const { return _children; }
    void setChildIndex(DisplayObject* child, int index);
    /// Itself, or anything inside it.
    bool contains(const DisplayObject* object) const;

    /// Limits its drawing, its hits and its bounds to a rectangle of its own space.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> rect) { _clipRect = rect; }
    /// As a clip rectangle that also shifts the content, so that its corner lies at the origin.
    const std::optional<Rect>& scrollRect() const { return _scrollRect; }
    void setScrollRect(std::optional<Rect> rect) { _scrollRect = rect; }

    /// When false, a hit on a child counts as a hit on this sprite.
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }

    /// Vector shapes, drawn below its children.
    Graphics& graphics();

    /// Follows the pointer, within `limits` of its parent's space, until `stopDrag`.
    void startDrag(bool lockCenter = false, std::optional<Rect> limits = {});
    void stopDrag();

    DisplayObject* hitTest(Point local) override;

protected:
    std::optional<Rect> extent(const Matrix& toSpace) const override;
    void paint(Painter& painter, const PaintState& state) override;

private:
    std::span<const Ref<DisplayObject>> displayChildren() const final { return _children; }
    Point scrollOffset() const final;
    std::optional<Rect> window() const;

    std::vector<Ref<DisplayObject>> _children;
    std::unique_ptr<Graphics> _graphics;
    std::optional<Rect> _clipRect;
    std::optional<Rect> _scrollRect;
    bool _mouseChildren = true;
};

}  // namespace display
