/*
 * Boots the game in stages that hand over by notification. execute sets up the services and makes
 * the canvas mediator; CANVAS_READY leads to onCanvasReady, which gives five proxies to a
 * StartupManager; STARTUP_COMPLETE leads to onStartupComplete, which builds the 2D layer and the
 * modules, asks for the menu and disposes the command. While the proxies load, onProxyReady starts
 * the work that needs just the settings or the game data. Until the last stage ends, an uncaught
 * exception goes to fail and ends the game.
 */
#include "game/controller/StartupCommand.h"

#include "game/AppManager.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AppSettingsProxy.h"
#include "game/model/AssetsProxy.h"
#include "game/model/FlurryProxy.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LocalStorageProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/ProductsProxy.h"
#include "game/model/backend/Backend.h"
#include "game/modules/ModuleManager.h"
#include "game/modules/extro/ExtroModule.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/PlayerVarnSlider.h"
#include "game/modules/game/powerup/SmallMummyPowerUp.h"
#include "game/modules/intro/IntroModule.h"
#include "game/modules/map/MapModule.h"
#include "game/modules/menu/MenuModule.h"
#include "game/sound/AmbientRumble.h"
#include "game/sound/AmbientSound.h"
#include "game/view/canvas/CanvasMediator.h"
#include "game/view/ui/AlertMediator.h"
#include "game/view/ui/Fader.h"
#include "game/view/ui/styles/Styles.h"
#include "ostrel/OstrelUI.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/base/Complain.h"
#include "platform/display/Layer.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"
#include "platform/services/DeviceId.h"

namespace game {
namespace {

using framework::ProxyClass;
using framework::StartupManager;

// Never returns an empty id: a caught exception is logged and an empty answer falls through, and
// both end at the fixed "desktop".
std::string readDeviceId() {
    try {
        std::string id = services::deviceId();
        if (!id.empty()) return id;
    } catch (const std::exception& error) {
        complain("ERROR::{}\n", error.what());
    }
    return "desktop";
}

// With the depth test at Never no pixel passes, so a mesh with this material draws nothing, and
// with depthWrite off it leaves no mark in the depth buffer. build comes after the switches are
// set.
Ref<scene::Material> makePickMaterial() {
    auto material = make<scene::Material>();
    material->lights = false;
    material->depthTest = gpu::DepthTest::Never;
    material->depthWrite = false;
    material->build();
    return material;
}

}  // namespace

void StartupCommand::execute(framework::NoBody, Object*) {
    // Later on the game outlives an exception, but now one would leave it waiting for ever.
    core()->stage()->onUncaughtError.add({this, &StartupCommand::fail});
    // A broken font would leave every screen without a word on it.
    if (!AssetsProxy::checkFonts()) return;

    Backend::instance()->init();
    Globals::init(core()->stage(), core()->root());
    _appManager = make<AppManager>();
    Globals::setDeviceUID(readDeviceId());
    core()->registerCommand<SmallMummyPowerUp>(Notification::ACTIVATE_SMALL_MUMMY);
    make<AlertMediator>();  // before the storage, whose troubles it waits to tell
    make<LocalStorageProxy>();
    make<AmbientSound>();
    make<AmbientRumble>();
    ostrel::OstrelUI::init(core()->stage(), core()->root());
    GameModule::setPlayerType<PlayerVarnSlider>();
    // Has to be set before AssetsProxy queues its main files, since colMap and colMapVariation
    // choose the collision sheet: 1 and 2 give "collisions1_2.png".
    Globals::tuning() = {
        .steps = 5, .speed = 0.061, .moveDuration = 0.27, .colMap = 1, .colMapVariation = 2};

    make<CanvasMediator>();
    // Added after the mediator is made, so a CANVAS_READY sent from inside its constructor would
    // be missed and the boot would stop here.
    addNotificationListener(Notification::CANVAS_READY, {this, &StartupCommand::onCanvasReady});
}

void StartupCommand::onCanvasReady() {
    Globals::setMapClickCubeMaterial(makePickMaterial());
    // Both listeners are in place before the manager starts, so a proxy that finishes at once is
    // still heard.
    addNotificationListener(StartupManager::PROXY_READY, {this, &StartupCommand::onProxyReady});
    addNotificationListener(StartupManager::STARTUP_COMPLETE,
                            {this, &StartupCommand::onStartupComplete});

    const auto manager = make<StartupManager>();
    // The list names classes, not objects. AssetsProxy builds its first addresses from the
    // settings in its constructor, so it must not be made before AppSettingsProxy has finished.
    manager->setStartUpList({ProxyClass::of<AppSettingsProxy>(), ProxyClass::of<GameDataProxy>(),
                             ProxyClass::of<PlayerInfoProxy>(), ProxyClass::of<ProductsProxy>(),
                             ProxyClass::of<AssetsProxy>()});
    manager->start();
}

// An empty optional equals neither class and is ignored.
void StartupCommand::onProxyReady(const std::optional<ProxyClass>& finished) {
    if (finished == ProxyClass::of<AppSettingsProxy>()) {
        make<FlurryProxy>()->start();
    } else if (finished == ProxyClass::of<GameDataProxy>()) {
        Fader::instance()->fadeIn(0, Fader::MODE_PRELOADING);
        // Nothing later in the list matters here. If the game data were ever reported ahead of the
        // settings, this would cut off the branch above and FlurryProxy would not start.
        removeNotificationListener(StartupManager::PROXY_READY,
                                   {this, &StartupCommand::onProxyReady});
    }
}

void StartupCommand::onStartupComplete() {
    Styles::init();
    const int atlasSize = Globals::isExtendedProfile() ? 4096 : 2048;
    const display::Layer& layer = *display::Layer::current();
    // The scale is relative to the largest size class: 1536 gives 1.0, 960 gives 0.625 and 768
    // gives 0.5.
    ostrelui3d::Ostrel2DUI::init(layer.stage(), layer.root(), atlasSize, atlasSize,
                                 AssetsProxy::instance()->assetSizeType() / 1536.0);
    AssetsProxy::instance()->createTextures();
    CanvasMediator::instance()->init2D();
    addModules();
    sendNotification(Notification::ACTIVATE_MODULE, ModuleName::MENU);
    // Comes after the menu is asked for, so an exception while the modules are built still counts
    // as a failed start.
    core()->stage()->onUncaughtError.removeAllOf(this);
    dispose();
}

void StartupCommand::addModules() {
    const auto modules = make<ModuleManager>();
    modules->addModule(make<IntroModule>());
    modules->addModule(make<MenuModule>());
    modules->addModule(make<MapModule>());
    const auto play = make<GameModule>();
    modules->addModule(play);
    // The lambda holds a bare pointer, which does not keep the module alive; that is why play is
    // handed over beside it.
    _appManager->setHolder(
        {play, [module = play.get()] { return module->hold(GameModule::Reach::Everything); }});
    modules->addModule(make<ExtroModule>());
}

void StartupCommand::fail(const std::string& cause) {
    runtime::fatal("The game could not start: " + cause);
}

}  // namespace game
