/*
 * Turns SVG text into pictures with straight alpha. `share` collects the contents of library
 * documents as text, and `render` puts that text into each drawing before it checks ids, replaces
 * lettering with outlines and hands the printed document to librsvg. Libraries must therefore be
 * shared before the drawings that use them. Problems are thrown by `fail` with the name of the
 * drawing, and no drawing changes the renderer's state.
 */
#include "bake/picture/Svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>
#include <stb/stb_truetype.h>

#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {

namespace {

[[noreturn]] void fail(const std::string& name, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", name, reason));
}

pugi::xml_document parse(const std::string& name, const std::string& svg) {
    pugi::xml_document document;
    const auto result = document.load_string(svg.c_str());
    if (!result) fail(name, fmt::format("{} at byte {}", result.description(), result.offset));
    if (!document.child("svg")) fail(name, "not an SVG document");
    return document;
}

std::string print(pugi::xml_node node) {
    std::ostringstream text;
    // Raw output adds no indentation or line breaks of its own between the nodes.
    node.print(text, "", pugi::format_raw);
    return text.str();
}

/// librsvg silently leaves out what refers to a mistyped id.
void checkReferences(const std::string& name, const pugi::xml_document& document) {
    std::set<std::string, std::less<>> ids;
    for (const auto& id : document.select_nodes("//@id")) {
        if (!ids.insert(id.attribute().value()).second) {
            fail(name, fmt::format("#{} is defined twice", id.attribute().value()));
        }
    }
    for (const auto& found :
         document.select_nodes("//@href[starts-with(., '#')] | //@*[starts-with(., 'url(#')]")) {
        std::string_view id = found.attribute().value();
        // Both forms reduce to the bare id: `#glow` has no bracket and stays whole after the cut,
        // while `url(#glow)` loses its end as well.
        id.remove_prefix(id.find('#') + 1);
        id = id.substr(0, id.find(')'));
        if (!ids.contains(id)) fail(name, fmt::format("#{} is not defined", id));
    }
}

std::string glyphOutline(const stbtt_fontinfo& font, int letter, glm::vec2 pen, float scale) {
    const auto point = [&](float x, float y) {
        // Font units count y upwards and SVG counts it downwards, so y is subtracted. With the pen
        // at (10, 20) and scale 0.01, the point (500, 700) lands at (15, 13).
        return fmt::format("{:.2f} {:.2f} ", pen.x + x * scale, pen.y - y * scale);
    };
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&font, letter, &vertices);
    std::string path;
    for (int i = 0; i < count; ++i) {
        const stbtt_vertex& v = vertices[i];
        switch (v.type) {
        // Each contour after the first closes the one before it; the last is closed on return.
        case STBTT_vmove: path += i == 0 ? "M" : "ZM"; break;
        case STBTT_vline: path += "L"; break;
        case STBTT_vcurve: path += "Q" + point(v.cx, v.cy); break;
        default: path += "C" + point(v.cx, v.cy) + point(v.cx1, v.cy1);
        }
        path += point(v.x, v.y);
    }
    stbtt_FreeShape(&font, vertices);
    // A glyph without contours, such as a space, must not leave a lone Z in the path.
    return path.empty() ? path : path + "Z";
}

void turnIntoPath(pugi::xml_node text, const stbtt_fontinfo& font) {
    const std::wstring letters = pugi::as_wide(text.child_value());
    const float scale =
        stbtt_ScaleForMappingEmToPixels(&font, text.attribute("font-size").as_float(16));
    const float spacing = text.attribute("letter-spacing").as_float();
    const auto advance = [&](wchar_t letter) {
        int units = 0;
        stbtt_GetCodepointHMetrics(&font, letter, &units, nullptr);
        return static_cast<float>(units) * scale + spacing;
    };

    // Spacing belongs between letters only, so one is taken off in advance. Three letters of 10
    // with spacing 2 give -2 + 3 * 12 = 34.
    float width = -spacing;
    for (const wchar_t letter : letters)
        width += advance(letter);
    glm::vec2 pen{text.attribute("x").as_float(), text.attribute("y").as_float()};
    const std::string_view anchor = text.attribute("text-anchor").value();
    if (anchor == "middle") pen.x -= width / 2;
    if (anchor == "end") pen.x -= width;

    std::string path;
    for (const wchar_t letter : letters) {
        path += glyphOutline(font, letter, pen, scale);
        pen.x += advance(letter);
    }
    text.remove_children();
    // Renaming the node keeps its other attributes, so fill, transform and the like still apply to
    // the outlines.
    text.set_name("path");
    text.append_attribute("d") = path.c_str();
}

Picture straightAlpha(cairo_surface_t* surface) {
    // Cairo may hold back drawing until it is flushed, and the pixels are read directly below.
    cairo_surface_flush(surface);
    Picture picture{cairo_image_surface_get_width(surface),
                    cairo_image_surface_get_height(surface)};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (Picture::Pixel& pixel : picture.pixels) {
        std::uint32_t argb = 0;
        // Cairo stores each pixel as one 32-bit number in the machine's byte order, so the number
        // is copied whole and split by shifts.
        std::memcpy(&argb, data, sizeof argb);
        data += sizeof argb;
        const std::uint32_t alpha = argb >> 24;
        // There is no colour to recover here, and the division below would be by zero.
        if (alpha == 0) continue;
        const glm::uvec3 color = glm::uvec3{argb >> 16, argb >> 8, argb} & 255u;
        // Cairo's colours are multiplied by alpha, and this divides it out with rounding: 64 at
        // alpha 128 gives (16320 + 64) / 128 = 128. The cap holds back a colour greater than its
        // alpha.
        pixel = {glm::min((color * 255u + alpha / 2) / alpha, 255u), alpha};
    }
    return picture;
}

Picture rasterise(const std::string& name, const std::string& svg, int width, int height) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas{cairo_create(surface.get()),
                                                                    cairo_destroy};
    GError* error = nullptr;
    const auto* text = reinterpret_cast<const guint8*>(svg.data());
    if (RsvgHandle* handle = rsvg_handle_new_from_data(text, svg.size(), &error)) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(handle, canvas.get(), &viewport, &error);
        g_object_unref(handle);
    }
    // Catches both a failed load, which yields no handle, and a failed rendering. The message is
    // copied because freeing the error frees it too.
    if (error) {
        const std::string reason = error->message;
        g_error_free(error);
        fail(name, reason);
    }
    return straightAlpha(surface.get());
}

}  // namespace

SvgRenderer::SvgRenderer(Bytes font) : _font(std::move(font)) {}

void SvgRenderer::share(const std::string& name, const std::string& svg) {
    const auto document = parse(name, svg);
    // Only the children are kept, so attributes on the library's own root element have no effect
    // on drawings.
    for (const pugi::xml_node node : document.child("svg"))
        _shared += print(node);
}

Picture SvgRenderer::render(const std::string& name, const std::string& svg) const {
    auto document = parse(name, svg);
    pugi::xml_node root = document.child("svg");
    const int width = root.attribute("width").as_int();
    const int height = root.attribute("height").as_int();
    if (width <= 0 || height <= 0) fail(name, "the drawing needs a width and a height");

    // Inside `defs` the shared shapes are not drawn unless something refers to them. This has to
    // come before the check, which then also finds ids defined both here and in the drawing.
    root.prepend_child("defs").append_buffer(_shared.data(), _shared.size());
    checkReferences(name, document);
    // The nodes are gathered before the loop starts, so renaming them on the way is fine. The font
    // is needed only if there is text, and lettering in the shared part is converted too.
    for (const auto& text : document.select_nodes("//text")) {
        stbtt_fontinfo font;
        if (_font.empty() || !stbtt_InitFont(&font, _font.data(), 0)) {
            fail(name, "there is no font for its lettering");
        }
        turnIntoPath(text.node(), font);
    }
    return rasterise(name, print(root), width, height);
}

}  // namespace bake
