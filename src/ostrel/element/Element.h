#pragma once

#include "ostrel/element/Alignment.h"
#include "ostrel/element/Background.h"
#include "ostrel/element/Container.h"
#include "ostrel/element/IActivate.h"
#include "ostrel/element/InvalidationFlag.h"
#include "ostrel/layout/ILayout.h"
#include "ostrel/util/Signal.h"

namespace tween {
class Tween;
}

namespace ostrel {

class Badge;
class Blocker;

/// The base of every widget: a sprite that clips itself, and sizes and places itself in its parent.
///
/// Setters only mark it; it draws once on the next frame, or at once on `validate`, and for the
/// first time as it reaches the stage. Its children lie in a content container. A subclass puts
/// layers beside that container with `Sprite::addChild`. ElementDraw.cpp has the passes of a draw.
class Element : public display::Sprite, public IActivate {
public:
    Element();

    /// Disposes the elements inside it. It stays in its parent, and its badge is only taken off.
    void dispose() override;
    bool isDisposed() const { return _disposed; }
    void activate(const std::any& data = {}) override;
    void deactivate(const std::any& data = {}) override;

    DisplayObject* addChild(Ref<DisplayObject> child) override;
    DisplayObject* addChildAt(Ref<DisplayObject> child, int index) override;
    Ref<DisplayObject> removeChild(DisplayObject* child, bool dispose = false) override;
    Ref<DisplayObject> removeChildAt(int index, bool dispose = false) override;
    void removeChildren(int beginIndex = 0, int endIndex = LAST, bool dispose = false) override;
    void removeAndDisposeChildren();
    DisplayObject* getChildAt(int index) const override;
    DisplayObject* getChildByName(std::string_view name) const override;
    int getChildIndex(const DisplayObject* child) const override;
    int numChildren() const override;
    /// The children that were added through it: these are validated and laid out, badges are not.
    const std::vector<Ref<DisplayObject>>& elements();
    Container* contentContainer() const { return _contentContainer; }
    /// The toolkit's root layer, wherever the element is.
    static Sprite* root();

    /// Replaces the passes that were waiting; it does not add to them. One that is made while the
    /// element draws is dropped.
    Element* invalidate(unsigned flags = InvalidationFlag::ALL);
    Element* validate(unsigned flags = InvalidationFlag::ALL);
    bool invalidated() const { return _invalidated; }
    /// A draw that is waiting goes on waiting until this is lifted.
    Element* preventValidation(bool prevent);
    bool validationPrevented() const { return _validationPrevented; }
    /// The element that is invalidated after each of this one's draws.
    Element* master() const { return _master; }
    void setMaster(Element* master) { _master = master; }

    // In whole pixels. A size that is written lasts only in the mode ABSOLUTE.
    double width() const override { return _width; }
    double height() const override { return _height; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    double widthUnits() const { return _widthUnits; }
    double heightUnits() const { return _heightUnits; }
    void setWidthUnits(double units);
    void setHeightUnits(double units);
    SizeMode widthSizeMode() const { return _widthSizeMode; }
    SizeMode heightSizeMode() const { return _heightSizeMode; }
    void setWidthSizeMode(SizeMode mode) { change(_widthSizeMode, mode); }
    void setHeightSizeMode(SizeMode mode) { change(_heightSizeMode, mode); }
    double widthRelative() const { return _widthRelative; }
    double heightRelative() const { return _heightRelative; }
    void setWidthRelative(double share) { change(_widthRelative, std::clamp(share, 0.0, 1.0)); }
    void setHeightRelative(double share) { change(_heightRelative, std::clamp(share, 0.0, 1.0)); }
    /// Width and height at once, both ABSOLUTE.
    void setFixedSize(double width, double height);

    HAlign alignH() const { return _alignH; }
    VAlign alignV() const { return _alignV; }
    void setAlignH(HAlign align) { change(_alignH, align); }
    void setAlignV(VAlign align) { change(_alignV, align); }
    int marginTop() const { return _marginTop; }
    int marginBottom() const { return _marginBottom; }
    int marginLeft() const { return _marginLeft; }
    int marginRight() const { return _marginRight; }
    void setMarginTop(int pixels) { change(_marginTop, pixels); }
    void setMarginBottom(int pixels) { change(_marginBottom, pixels); }
    void setMarginLeft(int pixels) { change(_marginLeft, pixels); }
    void setMarginRight(int pixels) { change(_marginRight, pixels); }
    ScaleMode scaleMode() const { return _scaleMode; }
    void setScaleMode(ScaleMode mode) { change(_scaleMode, mode); }
    ILayout* layout() const { return _layout; }
    void setLayout(Ref<ILayout> layout) { change(_layout, layout); }

    bool enabled() const { return _enabled; }
    /// A disabled element is faint and untouchable. One that is veiled stays untouchable.
    void setEnabled(bool enabled);

    Background* background() const { return _background; }
    bool hasBackground() const { return _background->displayParent() == this; }
    void setHasBackground(bool hasBackground);

    /// Lies in the element's parent, over the element's top right corner.
    Badge* badge() const { return _badge; }
    void setBadge(Ref<Badge> badge);

    /// Veils the element and makes it untouchable.
    Element* showBlocker(bool showIndicator = false);
    /// Makes it touchable again, unless it is disabled.
    Element* hideBlocker();
    Blocker* blocker() const { return _blocker; }

    /// Shrinks to no height and turns invisible. `master` is laid out again at every step.
    Element* slideUp(Element* master = nullptr, double duration = 0.2, Callback onComplete = {});
    Element* slideDown(Element* master = nullptr, double duration = 0.2, Callback onComplete = {});
    Element* slideToggle(Element* master = nullptr, double duration = 0.2,
                         Callback onComplete = {});
    bool collapsed() const { return _collapsed; }

    // These concern the content container.
    bool cacheAsBitmap() const override { return _contentContainer->cacheAsBitmap(); }
    void setCacheAsBitmap(bool cache) override;
    const std::optional<display::Matrix>& cacheAsBitmapMatrix() const { return _cacheMatrix; }
    void setCacheAsBitmapMatrix(const std::optional<display::Matrix>& matrix);

    /// After every `validate` that draws.
    Signal<Element*> onValidated;
    Signal<Element*, const std::any&> onActivated;
    Signal<Element*, const std::any&> onDeactivated;
    /// Free for whoever uses the element.
    std::any data;

protected:
    /// Once, as it first reaches the stage and before it draws there.
    virtual void initialize() {}
    virtual void redrawBackground();
    virtual void draw(unsigned flags);
    /// Every frame while it is on the update list. `dt` is always 1.
    virtual void update(double /*dt*/) {}
    /// Carries out the draw that is waiting.
    virtual void onValidate() { validate(_invalidationFlags); }
    virtual void onFirstAddedToStage();

    /// Its bounds are its clip rectangle, however little of that it fills.
    std::optional<Rect> extent(const display::Matrix& toSpace) const override;

    /// The room that its parent offers. Without a parent, the last that one did.
    Point measureParent();

    template <class T>
    void change(T& field, const T& value) {
        field = value;
        invalidate();
    }

private:
    friend class Updater;

    void enlist(const Ref<DisplayObject>& child, int index);
    void updateTouchable();
    void onArrival();
    void onDeparture();
    void stopWaiting();

    void validateChildren();
    bool resize();
    double widthByMode() const;
    double heightByMode() const;
    void scaleContent();
    void align();
    void placeBadge();

    void slideTo(double height, Weak<Element> master, double duration, const Callback& onComplete);
    double slideHeight() const { return _height; }
    void setSlideHeight(double height);

    Ref<Container> _contentContainer;
    std::vector<Ref<DisplayObject>> _elements;
    Ref<Background> _background;
    Ref<Blocker> _blocker;
    Ref<Badge> _badge;
    Ref<ILayout> _layout;
    Weak<Element> _master;

    Rect _clip;  // becomes the scroll rectangle in the size pass
    Point _parentSize{0};
    int _width = 150;
    int _height = 150;
    double _widthUnits = 0;
    double _heightUnits = 0;
    double _widthRelative = 1;
    double _heightRelative = 1;
    SizeMode _widthSizeMode = SizeMode::RELATIVE_TO_PARENT;
    SizeMode _heightSizeMode = SizeMode::RELATIVE_TO_PARENT;
    HAlign _alignH = HAlign::NONE;
    VAlign _alignV = VAlign::NONE;
    ScaleMode _scaleMode = ScaleMode::NONE;
    int _marginTop = 0;
    int _marginBottom = 0;
    int _marginLeft = 0;
    int _marginRight = 0;

    Ref<tween::Tween> _slide;
    double _expandedHeight = 0;
    std::optional<display::Matrix> _cacheMatrix;
    unsigned _invalidationFlags = 0;
    bool _invalidated = false;
    bool _validationPrevented = false;
    bool _initialized = false;
    bool _enabled = true;
    bool _collapsed = false;
    bool _disposed = false;
};

}  // namespace ostrel
