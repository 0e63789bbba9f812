/*
 * Covers the screen with the credits and takes them away at the next click. The constructor does
 * all the setup: it stacks a backdrop and a centred text, blocks touch on the 2D scene's layer,
 * and adds the panel to the root. After that the stage's mouse signal is in control, and a click
 * undoes these steps.
 */
#include "game/modules/map/ui/CreditsPanel.h"

#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/model/FlurryProxy.h"
#include "game/model/Localize.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/styles/Styles.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/element/Element.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <fmt/format.h>

namespace game {
namespace {

using ostrelui3d::Ostrel2DUI;

/// The text names its font sizes by markers, because they depend on the screen.
std::string creditsHtml() {
    // Scales a size to the screen, so 100 becomes 50 at a factor of 0.5.
    const auto size = [](int pixels) {
        return std::to_string(toInt(pixels * Ostrel2DUI::customScaleFac()));
    };
    const std::pair<std::string_view, std::string> markers[] = {
        {"#s1#", size(100)},
        {"#s2#", size(35)},
        {"#s3#", size(65)},
        {"#s4#", size(30)},
        {"#italic#", AssetsProxy::FONT_MAIN_ITALIC}};

    // The version is appended before the markers are replaced, because it brings a marker of its
    // own.
    std::string html = fmt::format(R"({}<font size="#s4#"> V{}</font>)", Localize::apply("credits"),
                                   FlurryProxy::VERSION);
    for (const auto& [marker, value] : markers) {
        // The search goes on from where the value was put, not from behind it. A value must
        // therefore not contain its own marker, or the loop would not end.
        for (auto at = html.find(marker); at != std::string::npos; at = html.find(marker, at))
            html.replace(at, marker.size(), value);
    }
    return html;
}

Ref<display::TextField> makeText() {
    auto text = make<display::TextField>();
    text->setEmbedFonts(true);
    text->setTextFormat({.font = AssetsProxy::FONT_MAIN_REGULAR,
                         .color = Styles::HIGHLIGHT_COLOR,
                         .align = display::TextAlign::Center,
                         .leading = -5 * Ostrel2DUI::customScaleFac()});
    text->setFilters(Styles::mainTextFilters());
    text->setHtmlText(creditsHtml());
    // The size is measured from the text, so format and markup have to be set first, and the
    // position in turn needs the size. On a stage 1000 wide, a text of 595 gets a width of 600 and
    // an x of 200.
    text->setWidth(text->textWidth() + 5);
    text->setHeight(text->textHeight() + 5);
    text->setPosition(toInt((Ostrel2DUI::stageWidth() - text->width()) / 2),
                      toInt((Ostrel2DUI::stageHeight() - text->height()) / 2));
    return text;
}

}  // namespace

CreditsPanel::CreditsPanel() {
    const auto backdrop = make<display::Quad>(Ostrel2DUI::stageWidth(), Ostrel2DUI::stageHeight(),
                                              Styles::BACKDROP_COLOR);
    backdrop->setAlpha(0.9);
    backdrop->setBlendMode(display::BlendMode::Multiply);
    addChild(backdrop);
    addChild(makeText());
    setCacheAsBitmap(true);

    // The click that closes the credits should not press a button beneath them as well.
    Globals::scene2D()->uiLayer()->setTouchable(false);
    Globals::root()->addChild(this);
    display::classicStage().onMouse.add({this, &CreditsPanel::onStageMouse});
}

void CreditsPanel::onStageMouse(const display::MouseEvent& event) {
    if (event.type != display::MouseEvent::Type::Click) return;
    display::classicStage().onMouse.removeAllOf(this);
    removeFromParent();
    Globals::scene2D()->uiLayer()->setTouchable(true);
}

}  // namespace game
