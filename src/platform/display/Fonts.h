#pragma once

#include "platform/display/TextFormat.h"

#include <pango/pango.h>

#include <map>
#include <memory>

namespace display {

struct PangoRelease {
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
    void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
    void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using PangoPointer = std::unique_ptr<T, PangoRelease>;

/// The application's font files, in a font map of their own. A file that is not a whole font
/// stays out of it.
class Fonts {
public:
    Fonts();
    static Fonts& get();

    /// See `fontFault`.
    std::optional<std::string> fault(const std::string& file) const;

    /// Null when we lack the font and may not, or cannot, fall back to the main one.
    PangoPointer<PangoFontDescription> describe(const TextRun& run, bool fallBack) const;
    PangoContext* context() const { return _context.get(); }

private:
    std::map<std::string, PangoPointer<PangoFontDescription>> _faces;
    std::map<std::string, std::string> _faults;  // by file name, for those that gave no face
    PangoPointer<PangoContext> _context;
};

}  // namespace display
