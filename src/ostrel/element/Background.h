#pragma once

#include "platform/display/Sprite.h"

namespace ostrel {

class Element;

/// A fill with an optional outline and rounded corners, or a picture stretched in its place.
/// Every setter but `setFillAlpha` redraws at once.
class Background : public display::Sprite {
public:
    /// `root` is the element whose clip rectangle it fills.
    explicit Background(Element* root = nullptr);
    void dispose() override { _root.reset(); }

    virtual void draw(const Rect& area);
    /// Over its element, when it has one.
    void redraw();
    void clear();

    std::uint32_t fillColor() const { return _fillColor; }
    void setFillColor(std::uint32_t color) { change(_fillColor, color); }
    double fillAlpha() const { return _fillAlpha; }
    void setFillAlpha(double alpha) { _fillAlpha = alpha; }
    bool hasOutline() const { return _hasOutline; }
    void setHasOutline(bool hasOutline) { change(_hasOutline, hasOutline); }
    std::uint32_t outlineColor() const { return _outlineColor; }
    void setOutlineColor(std::uint32_t color) { change(_outlineColor, color); }
    double outlineAlpha() const { return _outlineAlpha; }
    void setOutlineAlpha(double alpha) { change(_outlineAlpha, alpha); }
    double outlineThickness() const { return _outlineThickness; }
    void setOutlineThickness(double pixels) { change(_outlineThickness, pixels); }
    /// The diameter of the rounded corners.
    double corner() const { return _corner; }
    void setCorner(double pixels) { change(_corner, pixels); }
    DisplayObject* image() const { return _image; }
    void setImage(Ref<DisplayObject> image);

private:
    template <class T>
    void change(T& field, T value) {
        field = value;
        redraw();
    }

    Weak<Element> _root;
    Ref<DisplayObject> _image;
    std::uint32_t _fillColor = 0x000000;
    std::uint32_t _outlineColor = 0x000000;
    double _fillAlpha = 1;
    double _outlineAlpha = 1;
    double _outlineThickness = 1;
    double _corner = 0;
    bool _hasOutline = false;
};

}  // namespace ostrel
