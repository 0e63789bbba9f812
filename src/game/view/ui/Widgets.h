#pragma once

#include "game/view/ui/styles/ButtonStyles.h"
#include "game/view/ui/styles/Styles.h"
#include "ostrelui3d/element/Button.h"
#include "ostrelui3d/element/WrappedImage.h"

#include <vector>

/// The pieces that panels are put together from. Font sizes are pixels at the 1536 size class, and
/// shares are fractions of the parent's size.
///
///     _content->addChild(ui::row({ui::button("replay"), ui::button("next")}, 1.1));
namespace game::ui {

using ostrelui3d::Button;
using ostrelui3d::Element;
using ostrelui3d::HAlign;
using ostrelui3d::Text;
using ostrelui3d::VAlign;
using ostrelui3d::WrappedImage;

/// Null entries are left out.
using Children = std::vector<Ref<Element>>;

inline constexpr std::uint32_t WHITE = 0xFFFFFF;

/// From the interface atlas.
display::Texture* texture(std::string_view name);
Ref<WrappedImage> picture(std::string_view name);

/// The localised text in upper case, as titles, buttons and short labels show it.
std::string caps(std::string_view key);

/// As large as its text, in the main style.
Ref<Text> label(std::string text, int size = 74, std::uint32_t color = WHITE);
/// The size, down to `minSize`, at which each word of a text that wraps at `maxWidth` pixels fits
/// on a line, so that a long name is not broken.
int sizeForWords(std::string_view text, double maxWidth, int size, int minSize);
/// The size, down to `minSize`, at which one line fits `maxWidth` pixels.
int sizeForLine(std::string_view line, double maxWidth, int size, int minSize);
/// One line for a text that we do not control. It shrinks to fit `maxWidth` pixels of the screen,
/// and is cut short with an ellipsis where `minSize` is not small enough.
Ref<Text> fittedLabel(std::string_view text, double maxWidth, int size, int minSize,
                      std::uint32_t color = WHITE);
/// Wraps at its parent's width. Give it its text in `onInit`, then validate that parent.
Ref<Text> paragraph(int size = 74, std::uint32_t color = WHITE);

/// Labelled with `caps(key)`.
Ref<Button> button(std::string_view key, ostrelui3d::IButtonStyle* style = ButtonStyle::instance());
/// Labelled with a text as it stands.
Ref<Button> buttonWithText(std::string text,
                           ostrelui3d::IButtonStyle* style = ButtonStyle::instance());

/// Children one below the other and centred, in an element just as high as they are together.
Ref<Element> column(const Children& children, double widthShare = 1, int spacing = 0);
/// Children spread evenly from left to right, in an element as high as the highest.
Ref<Element> row(const Children& children, double widthShare = 1);

void align(Element& element, HAlign horizontal, VAlign vertical);
/// Puts the top left corner at shares of the parent.
void placeAt(Element& element, double x, double y);
/// Centres it from left to right, with its top at a share of the parent.
void centreAt(Element& element, double y);
/// Makes it cover a part of its parent, given in shares.
void setArea(Element& element, const Rect& shares);
// In pixels of the screen, whatever the parent's size.
void fixWidth(Element& element, double pixels);
void fixHeight(Element& element, double pixels);

/// Makes an element of fixed size scale and turn its content about its middle.
void pivotContentOnCentre(Element& element);
/// A rectangle of one colour behind exactly the element.
void addPlate(Element& element, std::uint32_t color, double alpha);

}  // namespace game::ui
