/*
 * Builds the start screen from a loaded bundle and tears it down again. The constructor hangs the
 * bundle's nodes in the shared 3D scene, sets the animations and the camera going, starts the
 * sounds and puts the button and logos on the 2D layer. A tap on the button leads through the
 * fader to a notification that asks for the map. The scenes, the fader and the rumble are shared
 * with other screens, so dispose has to undo by hand what was attached to them.
 */
#include "game/modules/menu/component/MenuComponent.h"

#include "framework/sound/SoundFX.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AssetsProxy.h"
#include "game/model/Localize.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/sound/AmbientRumble.h"
#include "game/view/canvas/component/Flare.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/Fader.h"
#include "game/view/ui/styles/ButtonStyles.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/element/Button.h"
#include "ostrelui3d/element/WrappedImage.h"
#include "ostrelui3d/layout/HorizontalLayout.h"
#include "platform/audio/Channel.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace game {

using framework::SoundFX;
using namespace ostrelui3d;

namespace {

void animate(scene::Node& node, double frameSpeed) {
    node.setFrameSpeed(frameSpeed);
    node.play();
}

// The spacing follows the stage: at 1000 by 600 the logos stand 20 apart and the row keeps 15 from
// the top. The row is as high as its tallest logo, and as it runs from right to left, the first
// name in the list ends up rightmost.
Ref<Element> makeLogoRow() {
    const int gap = toInt(0.02 * Globals::stageWidth());
    const int edge = toInt(0.025 * Globals::stageHeight());
    auto row = make<Element>();
    double height = 0;
    for (const char* name : {"duvanta_icon", "vantorix_icon"}) {
        const auto logo = make<WrappedImage>(AssetsProxy::instance()->getUITexture(name));
        height = std::max(height, logo->height());
        row->addChild(logo);
    }
    row->setLayout(make<HorizontalLayout>(gap, 0, VAlign::CENTER, HorizontalLayout::RIGHT_TO_LEFT));
    row->setHeightSizeMode(SizeMode::ABSOLUTE);
    row->setHeight(height);
    row->setAlignH(HAlign::RIGHT);
    row->setAlignV(VAlign::TOP);
    row->setMarginLeft(gap);
    row->setMarginRight(gap);
    row->setMarginTop(edge);
    row->setMarginBottom(edge);
    row->setAlpha(0.5);
    return row;
}

}  // namespace

MenuComponent::MenuComponent(scene::Node& assets)
    : _component(&assets.child("source/startscreen_retake3.zqmx")),
      _camPivot(&_component->child("camera_pivot")) {
    auto& camera = _component->child<scene::Camera>("Camera");
    _component->child<scene::Light>("Light").multiplier = 1.3;
    animate(_component->child("mummy"), 0.5);
    animate(_component->child("palm"), 2.5);

    scene::Node& player = assets.child("source/player_startscreen_2.zqmx");
    _component->child("player").addChild(&player);
    player.setY(-0.25);
    player.rotateY(-20);
    animate(player, 0.6);

    scene::Scene& world = *Globals::scene3D();
    world.lighting = scene::Lighting::PerVertex;
    world.ambientColor = unpackColor(0x6F4E02);
    world.clearColor = {1, 161 / 255.0, 61 / 255.0};
    world.addChild(_component);
    world.setCamera(&camera);
    driftCamera();

    if (!PlayerInfoProxy::instance()->progression().musicOn) startWind();
    AmbientRumble::instance()->start(15, 30);
    addStartButton();
    Globals::scene2D()->uiLayer()->addChild(makeLogoRow());
}

// After the first shift, x swings between 0.3 and -0.1 from where the bundle put the pivot, y
// between 0 and -0.3, and z between -0.05 and -0.45. One way takes 5, 8 and 10 seconds, so the
// three line up again only after 80 seconds.
void MenuComponent::driftCamera() {
    _camPivot->setPosition(_camPivot->position() + Vec3{0.3, 0, -0.05});
    const auto drift = [this](tween::Property<scene::Node> axis, double offset, double seconds) {
        tween::to(*_camPivot, seconds)
            .by(axis, offset)
            .ease(Ease::sineInOut)
            .repeat(tween::FOREVER)
            .yoyo();
    };
    drift(scene::X, -0.4, 5);
    drift(scene::Y, -0.3, 8);
    drift(scene::Z, -0.4, 10);
}

// The wind starts silent and rises over two seconds to half the master volume, 0.4 at a master of
// 0.8. The tween writes the channel's volume itself, which is why the master is multiplied in
// here.
void MenuComponent::startWind() {
    _wind = SoundFX::play("sound_wind", 0, audio::ENDLESS);
    if (_wind) tween::to(*_wind, 2).set(audio::VOLUME, 0.5 * SoundFX::masterVolume());
}

void MenuComponent::addStartButton() {
    const auto button = make<Button>(StartButtonStyle::instance());
    button->label()->setText(Localize::apply("start", true));
    button->setAlignH(HAlign::CENTER);
    button->setAlignV(VAlign::FACTOR);
    button->setYPosFactor(0.7);
    button->onTap.once({this, &MenuComponent::onStart});
    _sparkle = make<Flare>(*button, 2, 6, 0.3);
    _sparkle->setScaleX(2);
    _sparkle->setScaleY(2);
    Globals::scene2D()->uiLayer()->addChild(button);
}

void MenuComponent::onStart() {
    // Touch goes off before the fade, so that nothing can be tapped while the curtain closes. Both
    // handlers are attached before fadeIn, so that neither event is missed.
    Globals::scene2D()->setTouchable(false);
    Fader& curtain = *Fader::instance();
    curtain.onFadedIn.once(
        {this, [this] { sendNotification(Notification::ACTIVATE_MODULE, ModuleName::MAP); }});
    // The map lifts the curtain when this screen is long gone.
    curtain.onEnd.once([] { Globals::scene2D()->setTouchable(true); });
    curtain.fadeIn(0.5, Fader::MODE_LOADING_MAP);
}

void MenuComponent::dispose() {
    _component->detach();
    Globals::scene3D()->setCamera(nullptr);
    Globals::scene3D()->clearColor = Vec3{0};
    // The drift repeats for ever and would go on moving the pivot if it were not killed here.
    tween::killTweensOf(_camPivot);
    Globals::scene2D()->uiLayer()->removeAndDisposeChildren();
    _sparkle->dispose();
    Ostrel2DUI::clearAtlas();
    if (_wind) {
        // The screen may close while the wind is still fading in.
        tween::killTweensOf(_wind);
        _wind->stop();
    }
    AmbientRumble::instance()->stop();
}

}  // namespace game
