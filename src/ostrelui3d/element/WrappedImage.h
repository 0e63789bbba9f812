#pragma once

#include "ostrelui3d/element/Element.h"

namespace ostrelui3d {

/// An element that always has the size of its one picture.
class WrappedImage : public Element {
public:
    explicit WrappedImage(Ref<display::Texture> texture, double safeFrame = 0,
                          const std::string& assetGroup = {});

    void dispose() override;
    /// Takes the picture off first. Its texture lives on.
    void disposeAndRemoveTexure();

    /// Null once disposed.
    Image* image() const { return _image; }

protected:
    void draw(unsigned flags) override;

    Ref<Image> _image;

private:
    void takeImageSize();
};

}  // namespace ostrelui3d
