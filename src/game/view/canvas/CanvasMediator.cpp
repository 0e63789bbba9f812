/*
 * Brings up the 3D scene on the first GPU profile that works, lays the 2D scene over it and draws
 * both each frame. The constructor starts the attempts; success ends in onContextCreated, which
 * publishes both scenes in Globals and sends CANVAS_READY, and init2D can be called from then on.
 * pause can swap the 3D view for a still picture until resume, while the 2D layer goes on running.
 */
#include "game/view/canvas/CanvasMediator.h"

#include "game/Globals.h"
#include "game/Notification.h"
#include "game/view/canvas/component/FogOverlay.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/Fader.h"
#include "ostrelui3d/element/Element.h"
#include "platform/display/Layer.h"
#include "platform/gpu/Texture.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScreenQuad.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

// Tried in this order, once each.
constexpr std::array PROFILES{gpu::Profile::Extended, gpu::Profile::Baseline,
                              gpu::Profile::Constrained};
constexpr int STILL_SIZE = 512;
/// Above the vignette, which the still already shows.
constexpr int STILL_LAYER = FogOverlay::VIGNETTE_LAYER + 1;

runtime::PerRun<Weak<CanvasMediator>> theCanvas;

Ref<scene::ScreenQuad> quadShowing(Ref<gpu::Texture> texture) {
    const auto material = make<scene::Material>(
        "still", std::vector<Ref<scene::Filter>>{make<scene::TextureFilter>(std::move(texture))},
        false);
    material->fog = false;
    material->build();
    const auto quad = make<scene::ScreenQuad>("still", material);
    quad->setLayer(STILL_LAYER);
    return quad;
}

}  // namespace

CanvasMediator::CanvasMediator() : Mediator(NAME) {
    *theCanvas = this;
    // Registered before the first attempt, so that the mediator is in place when CANVAS_READY goes
    // out.
    core()->registerMediator(this);
    tryNextProfile();
}

CanvasMediator* CanvasMediator::instance() {
    return *theCanvas;
}

void CanvasMediator::init2D() {
    _scene2D->init();
    _layer2D->setTop(_scene2D->alertLayer());
    _layer2D->warm();
    quadShowing(make<gpu::Texture>(2, 2, nullptr))->upload();  // or the first pause would stall
    _fogOverlay = make<FogOverlay>();
}

void CanvasMediator::pause(bool createStill) {
    if (createStill) showStill();
    _paused = true;
}

void CanvasMediator::resume() {
    _paused = false;
    clearStill();
}

// The order matters: clearStill takes out the old quad and shows the level again, so that a second
// pause in a row still captures the level, which is hidden after the render. Without a context no
// picture is made, but the level is hidden all the same.
void CanvasMediator::showStill() {
    if (_scene3D && _scene3D->hasContext()) {
        if (!_stillQuad) makeStill();
        clearStill();  // a texture cannot be drawn into itself
        _scene3D->render(_stillTexture);
        _scene3D->addChild(_stillQuad);
    }
    if (_level) _level->setVisible(false);
}

void CanvasMediator::clearStill() {
    if (_stillQuad) _stillQuad->detach();
    if (_level) _level->setVisible(true);
}

void CanvasMediator::setLevel(scene::Node* level) {
    _level = level;
}

void CanvasMediator::tryNextProfile() {
    if (_attempts == PROFILES.size()) {
        return runtime::fatal("The graphics could not be started on any GPU profile: " +
                              _lastRefusal);
    }
    try {
        // The index moves on before the constructor can throw, so a failing profile is not tried
        // again. Once all three have failed, the next call ends in the fatal message with the last
        // cause.
        _scene3D = make<scene::Scene>(PROFILES[_attempts++]);
        _scene3D->onContextCreated.once({this, &CanvasMediator::onContextCreated});
        _scene3D->onError.once({this, &CanvasMediator::onProfileRefused});
    } catch (const std::exception& error) {
        _lastRefusal = error.what();
        dropScene();
        tween::delayedCall(0.5, {this, &CanvasMediator::tryNextProfile});
    }
}

void CanvasMediator::onProfileRefused(const std::string& cause) {
    _lastRefusal = cause;
    dropScene();
    tryNextProfile();
}

void CanvasMediator::dropScene() {
    if (_scene3D) _scene3D->dispose();
    _scene3D.reset();
}

void CanvasMediator::onContextCreated() {
    // From here on an error no longer means a refused profile, so it must not drop the scene and
    // try the next one.
    _scene3D->onError.removeAllOf(this);
    _scene3D->onRender.add({this, &CanvasMediator::render});
    _scene2D = make<Scene2D>();
    _scene2D->setAlpha(0.9999);
    _layer2D = make<display::Layer>(_scene2D);
    Globals::setScene3D(_scene3D);
    Globals::setScene2D(_scene2D);
    sendNotification(Notification::CANVAS_READY);
}

void CanvasMediator::render() {
    _scene3D->covered = Fader::coversStage();
    if (!_paused) {
        _scene3D->render();
    } else if (_stillQuad) {
        // Drawing the quad alone spares rendering the whole scene on every paused frame.
        _scene3D->draw(*_stillQuad);
    }
    _layer2D->nextFrame();
}

// Made for the first still and kept for later ones. The texture has a depth buffer because the 3D
// scene itself is rendered into it.
void CanvasMediator::makeStill() {
    _stillTexture = make<gpu::Texture>(STILL_SIZE, STILL_SIZE, nullptr,
                                       gpu::TextureOptions{.target = true, .depth = true});
    _stillQuad = quadShowing(_stillTexture);
}

}  // namespace game
