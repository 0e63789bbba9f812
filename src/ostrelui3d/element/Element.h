#pragma once

#include "ostrelui3d/element/Alignment.h"
#include "ostrelui3d/element/Background.h"
#include "ostrelui3d/element/Blocker.h"
#include "ostrelui3d/element/Container.h"
#include "ostrelui3d/element/IActivate.h"
#include "ostrelui3d/element/InvalidationFlag.h"
#include "ostrelui3d/layout/ILayout.h"

namespace ostrelui3d {

/// The base of every widget and panel: a sprite that sizes and places itself within its parent.
///
/// Setters only mark it; it draws once on the next frame tick, or at once on `validate`, and for
/// the first time as it reaches the stage. Its children lie in a content container, which is what
/// scales. A subclass puts things beside that container with `Sprite::addChild`.
class Element : public display::Sprite, public IActivate {
public:
    Element();

    /// Disposes everything inside it, once. It stays in its parent.
    void dispose() override;
    bool isDisposed() const { return _disposed; }
    void activate(const std::any& data = {}) override;
    void deactivate(const std::any& data = {}) override;

    DisplayObject* addChild(Ref<DisplayObject> child) override;
    DisplayObject* addChildAt(Ref<DisplayObject> child, int index) override;
    Ref<DisplayObject> removeChild(DisplayObject* child, bool dispose = false) override;
    Ref<DisplayObject> removeChildAt(int index, bool dispose = false) override;
    /// Empties the whole child list, whatever the range.
    void removeChildren(int beginIndex = 0, int endIndex = LAST, bool dispose = false) override;
    void removeAndDisposeChildren();
    DisplayObject* getChildAt(int index) const override;
    DisplayObject* getChildByName(std::string_view name) const override;
    int getChildIndex(const DisplayObject* child) const override;
    int numChildren() const override;
    /// What is validated and laid out. A child that left by itself is still listed.
    std::span<const Ref<DisplayObject>> elements() const { return _elements; }
    /// The element that it was added to, rather than that element's content container.
    Sprite* parent() const override;

    /// Replaces the steps that were waiting; it does not add to them.
    Element* invalidate(unsigned flags = InvalidationFlag::ALL);
    Element* validate(unsigned flags = InvalidationFlag::ALL);
    bool validationPrevented() const { return _validationPrevented; }
    void setValidationPrevented(bool prevented) { _validationPrevented = prevented; }

    // The stored size in whole pixels, not the bounds of what it shows.
    double width() const override { return _width; }
    double height() const override { return _height; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    double widthUnits() const { return _widthUnits; }
    double heightUnits() const { return _heightUnits; }
    void setWidthUnits(double units);
    void setHeightUnits(double units);
    double widthRelative() const { return _widthRelative; }
    double heightRelative() const { return _heightRelative; }
    void setWidthRelative(double share) { change(_widthRelative, share); }
    void setHeightRelative(double share) { change(_heightRelative, share); }
    SizeMode widthSizeMode() const { return _widthSizeMode; }
    SizeMode heightSizeMode() const { return _heightSizeMode; }
    void setWidthSizeMode(SizeMode mode) { change(_widthSizeMode, mode); }
    void setHeightSizeMode(SizeMode mode) { change(_heightSizeMode, mode); }

    double scaleX() const override { return _contentContainer->scaleX(); }
    double scaleY() const override { return _contentContainer->scaleY(); }
    void setScaleX(double scale) override { _contentContainer->setScaleX(scale); }
    void setScaleY(double scale) override { _contentContainer->setScaleY(scale); }

    HAlign alignH() const { return _alignH; }
    VAlign alignV() const { return _alignV; }
    void setAlignH(HAlign align) { change(_alignH, align); }
    void setAlignV(VAlign align) { change(_alignV, align); }
    double xPosFactor() const { return _xPosFactor; }
    double yPosFactor() const { return _yPosFactor; }
    void setXPosFactor(double factor) { change(_xPosFactor, factor); }
    void setYPosFactor(double factor) { change(_yPosFactor, factor); }
    int marginTop() const { return _marginTop; }
    int marginBottom() const { return _marginBottom; }
    int marginLeft() const { return _marginLeft; }
    int marginRight() const { return _marginRight; }
    void setMarginTop(int pixels) { change(_marginTop, pixels); }
    void setMarginBottom(int pixels) { change(_marginBottom, pixels); }
    void setMarginLeft(int pixels) { change(_marginLeft, pixels); }
    void setMarginRight(int pixels) { change(_marginRight, pixels); }
    ILayout* layout() const { return _layout; }
    void setLayout(Ref<ILayout> layout) { change(_layout, layout); }

    bool enabled() const { return _enabled; }
    /// A disabled element is faint and untouchable.
    virtual void setEnabled(bool enabled);

    bool hasBackground() const { return _background != nullptr; }
    /// Like `showBlocker`, this draws at once: it drops a waiting validation and triggers
    /// `onValidated`.
    void setHasBackground(bool hasBackground);
    Background* background() const { return _background; }

    /// Covers the present children and makes the element untouchable. The text is not shown.
    void showBlocker(std::string_view text = {});
    void hideBlocker();
    Blocker* blocker() const { return _blocker; }

    Container* contentContainer() const { return _contentContainer; }

    /// After every draw that ran to its end.
    Signal<Element*> onValidated;
    /// Free for whoever uses the element.
    std::any data;

protected:
    /// Once, as it first reaches the stage and before it draws there.
    virtual void initialize() {}
    virtual void draw(unsigned flags);
    virtual void onValidate();
    /// Handles the first arrival on the stage.
    virtual void onFirstAddedToStage();

    int _width = 100;
    int _height = 100;
    double _widthRelative = 1;
    double _heightRelative = 1;
    SizeMode _widthSizeMode = SizeMode::RELATIVE_TO_PARENT;
    SizeMode _heightSizeMode = SizeMode::RELATIVE_TO_PARENT;
    double _widthUnits = 0;
    double _heightUnits = 0;
    HAlign _alignH = HAlign::NONE;
    VAlign _alignV = VAlign::NONE;
    int _marginTop = 0;
    int _marginBottom = 0;
    int _marginLeft = 0;
    int _marginRight = 0;
    double _xPosFactor = 0;
    double _yPosFactor = 0;
    double _parentWidth = std::numeric_limits<double>::quiet_NaN();  // until it is measured
    double _parentHeight = std::numeric_limits<double>::quiet_NaN();
    Ref<Container> _contentContainer;
    std::vector<Ref<DisplayObject>> _elements;
    Ref<ILayout> _layout;
    Ref<Background> _background;
    Ref<Blocker> _blocker;
    bool _enabled = true;
    bool _validationPrevented = false;
    unsigned _invalidationFlags = 0;
    bool _disposed = false;

private:
    template <class T>
    void change(T& field, const T& value) {
        field = value;
        invalidate();
    }

    DisplayObject* insertChild(Ref<DisplayObject> child, int displayIndex, int listIndex);
    void updateTouchable();
    bool fitToParent();
    void alignInParent();
    void validateChildren();
    void stopWaiting();
};

}  // namespace ostrelui3d
