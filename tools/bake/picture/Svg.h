#pragma once

#include "bake/Picture.h"

namespace bake {

/// Rasterises SVG drawings that share one library of gradients, filters and symbols.
///
/// Every `<text>` (one line; `x`, `y`, `font-size`, `letter-spacing` and `text-anchor` as plain
/// attributes of its own) is turned into outlines of one given font, so a drawing looks the same
/// whichever fonts a machine has.
class SvgRenderer {
public:
    /// `font` is a TrueType or OpenType file.
    explicit SvgRenderer(Bytes font);

    /// Lets every later drawing refer to the ids and classes in this document.
    void share(const std::string& name, const std::string& svg);

    /// A picture of the document's `width` and `height`. Throws, with `name` and the reason, for a
    /// broken document and for a reference to an id that nothing defines.
    Picture render(const std::string& name, const std::string& svg) const;

private:
    Bytes _font;
    std::string _shared;
};

}  // namespace bake
