/*
 * Builds the black curtain with its stills, texts and turning icon, and moves it down and up over
 * the stage. `start` and `fadeIn` both go through `cover`, which fills the curtain for a mode,
 * blocks touches and drops it. `fadeOut` leads to `lift`, for one mode by way of a statement, and
 * `onLifted` then empties the curtain and gives touches back. One instance is shared through
 * `theFader`, and `_mode`, set at each layout, decides how the next lift begins. The stills and
 * the logo exist only once the preloader atlas has loaded, so earlier layouts do without them.
 */
#include "game/view/ui/Fader.h"

#include "framework/mvc/core/Core.h"
#include "framework/utils/DisplayObjectUtilities.h"
#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AssetsProxy.h"
#include "game/model/Localize.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/CanvasMediator.h"
#include "game/view/ui/styles/Styles.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Image.h"
#include "platform/display/Layer.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

using display::TextAlign;

constexpr int LOADING_TEXT_SIZE = 58;
constexpr int STATEMENT_TEXT_SIZE = 72;
constexpr int STATEMENT_FRAMES = 120;

runtime::PerRun<Ref<Fader>> theFader;

Ref<display::Bitmap> readPicture(const std::string& location) {
    try {
        const auto bytes = runtime::readFile(runtime::appDir() / location);
        if (!bytes) throw FormatError(location + ": cannot be read");
        return make<display::Bitmap>(display::BitmapData::decode(*bytes, location));
    } catch (const FormatError& error) {
        runtime::fatal(error.what());
        // One pixel stands in for the picture, so that the caller has a bitmap to lay out in any
        // case.
        return make<display::Bitmap>(make<display::BitmapData>(1, 1));
    }
}

/// Touches pass through the curtain to nothing but the alerts, which are drawn above it.
void setLayerCovered(bool covered) {
    if (display::Layer* layer = display::Layer::current()) layer->setCovered(covered);
}

void write(display::TextField& label, std::string_view html, display::TextFormat format) {
    format.font = AssetsProxy::FONT_MAIN_REGULAR;
    // The same label is written again and again, so it is widened first: the new text is then
    // measured free of the width fitted to the last one. Afterwards the field shrinks to the text,
    // with 6 to spare each way.
    label.setWidth(1000);
    label.setEmbedFonts(true);
    label.setTextFormat(format);
    label.setFilters(Styles::mainTextFilters());
    label.setHtmlText(html);
    label.setWidth(label.textWidth() + 6);
    label.setHeight(label.textHeight() + 6);
}

}  // namespace

Fader::Fader()
    : _scale(AssetsProxy::getUIAtlasType() / 1536.0),
      _content(make<Sprite>()),
      _icon(make<Sprite>()),
      _gradient(readPicture("pictures/gradient.png")),
      _label(make<display::TextField>()) {
    const int stageWidth = Globals::stageWidth();
    const int stageHeight = Globals::stageHeight();
    _content->graphics().beginFill(0x000000);
    _content->graphics().drawRect(0, 0, stageWidth, stageHeight);
    _content->graphics().endFill();
    addChild(_content);

    const auto icon = readPicture("pictures/loader_icon.png");
    icon->setScale(_scale);
    // The picture's middle lies on the origin of `_icon`, so that turning `_icon` spins it in
    // place.
    icon->setPosition(-icon->width() / 2, -icon->height() / 2);
    _icon->addChild(icon);
    _icon->setPosition(stageWidth - icon->width(), stageHeight - icon->width());

    // A square as wide as the stage, resting on its bottom edge. On a stage of 1920 by 1080 its y
    // is -840, and the top of it is cut off.
    _gradient->setWidth(stageWidth);
    _gradient->setHeight(stageWidth);
    _gradient->setY(stageHeight - stageWidth);
    framework::DisplayObjectUtilities::tint(*_gradient, 0xFF8040);
    _gradient->setAlpha(0.15);

    framework::Core::getInstance()->addNotificationListener(Notification::PRELOADER_ATLAS_LOADED,
                                                            {this, &Fader::onPreloaderAtlasLoaded});
}

Fader* Fader::instance() {
    if (!*theFader) *theFader = make<Fader>();
    return *theFader;
}

bool Fader::coversStage() {
    const Fader* curtain = *theFader;
    return curtain && curtain->parent() && curtain->y() == 0;
}

bool Fader::isOnStage() {
    const Fader* curtain = *theFader;
    return curtain && curtain->parent();
}

void Fader::dispose() {
    // Clearing `theFader` may drop the last reference while the rest still has to run.
    const Ref<Fader> self = this;
    if (*theFader == this) theFader->reset();
    tween::killTweensOf(this);
    tween::killDelayedCallsOf(this);
    onStart.dispose();
    onFadedIn.dispose();
    onEnd.dispose();
    // Does the cleanup of a finished lift, whatever state the curtain is in: without it the layer
    // would stay covered and the frame listener would remain. The tweens are killed before, so no
    // lift can end a second time.
    onLifted();
    Sprite::dispose();
}

void Fader::start(double duration, double, Mode mode) {
    cover(duration, mode, true);
}

void Fader::fadeIn(double duration, Mode mode, bool) {
    cover(duration, mode, false);
}

void Fader::cover(double duration, Mode mode, bool freezeCanvas) {
    // A lift that is still waiting would uncover the screen in the middle of this change.
    tween::killTweensOf(this);
    tween::killDelayedCallsOf(this);

    layOut(mode);
    setLayerCovered(true);
    // Listeners hear this when the touches are already blocked but the curtain is not yet
    // dropping.
    onStart.trigger();
    display::classicStage().addChild(this);
    if (freezeCanvas && CanvasMediator::instance()) CanvasMediator::instance()->pause();

    // It starts just above the stage: at a height of 1080 it falls from -1080 to 0, the value that
    // `coversStage` looks for.
    setY(-Globals::stageHeight());
    if (duration > 0) Sound::play(Sound::STONEDOOR_OPEN);
    tween::to(*this, duration).set(display::Y, 0).ease(Ease::bounceOut).then(this, [this] {
        onFadedIn.trigger();
    });
}

void Fader::fadeOut(double duration, double delay) {
    // Only the asset loading curtain ends with a statement. Its still, gradient and logo make way
    // for the text, which stands for `STATEMENT_FRAMES` before the lift and its own delay begin.
    if (_mode != MODE_LOADING_ASSETS) return lift(duration, delay);
    _content->removeChildren();
    _icon->removeFromParent();
    placeLabel("intro_statement1", TextAlign::Center, STATEMENT_TEXT_SIZE);
    tween::delayedCallInFrames(STATEMENT_FRAMES, {this, [=, this] { lift(duration, delay); }});
}

void Fader::lift(double duration, double delay) {
    // The 3D picture runs again before the delay, while the curtain still hides it. This also
    // happens after `fadeIn`, which did not pause it.
    if (CanvasMediator::instance()) CanvasMediator::instance()->resume();
    tween::to(*this, duration)
        .set(display::Y, -Globals::stageHeight())
        .delay(delay)
        .ease(Ease::bounceIn)
        .onStart([duration] {
            if (duration > 0) Sound::play(Sound::STONEDOOR_CLOSE);
        })
        .then(this, &Fader::onLifted);
}

void Fader::onLifted() {
    onEnd.trigger();
    setLayerCovered(false);
    runtime::stage().onEnterFrame.remove({this, &Fader::spin});
    // A lift within the delay of `MODE_TO_BE_CONTINUED` would otherwise be followed by an icon
    // added to the emptied curtain.
    tween::killDelayedCallsTo({this, &Fader::addIcon});
    removeFromParent();
    _icon->removeFromParent();
    // The black rectangle is drawn in the graphics of `_content`, not added as a child, so it
    // remains for the next drop.
    _content->removeChildren();
}

void Fader::onPreloaderAtlasLoaded() {
    // As textures alone: a bitmap would hold its pixels twice.
    const auto take = [](std::string_view name) {
        return make<display::Image>(
            display::Texture::fromBitmapData(*AssetsProxy::instance()->getPreloaderTexture(name)));
    };
    _logo = take("logo");
    _stills = {take("still0"), take("still1"), take("still2")};
    framework::Core::getInstance()->removeNotificationListener(
        Notification::PRELOADER_ATLAS_LOADED, {this, &Fader::onPreloaderAtlasLoaded});
    // Changes the curtain's contents without dropping it anew. It also sets the mode, so the next
    // `fadeOut` shows the statement.
    layOut(MODE_LOADING_ASSETS);
}

// It adds to whatever `_content` holds; the emptying is done by `onLifted` and, before the
// statement, by `fadeOut`.
void Fader::layOut(Mode mode) {
    _mode = mode;
    runtime::stage().onEnterFrame.add({this, &Fader::spin});
    switch (mode) {
    case MODE_PRELOADING: return layOutLoading(nullptr, "preloader_assets", 4);
    case MODE_LOADING_MAP: return layOutLoading(_stills[0], "preloader_map", 5);
    case MODE_LOADING_LEVEL: return layOutLoading(_stills[1], "preloader_level", 4);
    case MODE_LOADING_ASSETS: return layOutLoading(_stills[2], "", 0);
    case MODE_LOADING_EXTRO: return layOutLoading(_stills[1], "preloader_extro", 4);
    case MODE_TO_BE_CONTINUED:
        tween::delayedCall(2, {this, &Fader::addIcon});
        return placeLabel("to_be_continued", TextAlign::Center, STATEMENT_TEXT_SIZE);
    case MODE_CONTEXT_LOST:
        return placeLabel("context3d_error", TextAlign::Center, STATEMENT_TEXT_SIZE);
    }
}

// The order of adding is the order of drawing: still, text, gradient, then logo on top. Without a
// still or variants, those parts are left out.
void Fader::layOutLoading(display::Image* still, const std::string& textKey, int variants) {
    addIcon();
    if (still) centre(*_content->addChild(still));
    if (variants > 0) {
        // A number from 1 up completes the key, as in `preloader_map1`, and is drawn anew at each
        // layout.
        const int variant = framework::Rnd::integer(1, variants + 1);
        placeLabel(textKey + std::to_string(variant), TextAlign::Right, LOADING_TEXT_SIZE);
    }
    _content->addChild(_gradient);
    if (_logo && _mode != MODE_PRELOADING) {
        _content->addChild(_logo);
        // The negative offsets push the logo past the top left corner: one 200 wide starts at x
        // -20.
        _logo->setPosition(-toInt(0.1 * _logo->width()), -toInt(0.18 * _logo->height()));
    }
}

void Fader::addIcon() {
    addChild(_icon);
}

void Fader::placeLabel(const std::string& key, TextAlign align, int size) {
    write(*_label, Localize::apply(key, true),
          {.size = std::trunc(size * _scale), .color = Styles::HIGHLIGHT_COLOR, .align = align});
    _content->addChild(_label);
    if (align == TextAlign::Center) return centre(*_label);
    // The text ends 0.8 icon widths left of the icon's middle. With an icon 100 wide at x 1820 it
    // ends at 1740, 30 short of the icon's edge, and it is centred on the icon's height.
    _label->setPosition(toInt(_icon->x() - _label->width() - 0.8 * _icon->width()),
                        toInt(_icon->y() - _label->height() / 2));
}

void Fader::centre(display::DisplayObject& part) {
    part.setPosition(std::floor((Globals::stageWidth() - part.width()) / 2),
                     std::floor((Globals::stageHeight() - part.height()) / 2));
}

void Fader::showDownloadingPackageInfo(std::string_view html) {
    if (!_packageLabel) _packageLabel = make<display::TextField>();
    write(*_packageLabel, html, {.size = 48 * _scale, .color = 0xF8731B});
    // Takes the height of the last placed label, so that label should be laid out first. Being in
    // `_content`, this text goes when the curtain is emptied.
    _packageLabel->setPosition(30, _label->y());
    _content->addChild(_packageLabel);
}

void Fader::run(double) {
    // Five degrees a frame make a full turn in 72 frames, and the remainder keeps the angle below
    // 360.
    _icon->setRotation(std::fmod(_icon->rotation() + toRadians(5), toRadians(360)));
}

}  // namespace game
