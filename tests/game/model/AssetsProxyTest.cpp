/*
 * Checks which texture sizes are chosen for a stage and graphics profile, what the asset store
 * hands out after start-up, and how it parks and returns objects of the scene. Most tests go
 * through startOn(), which picks the profile before loading goes on and catches the preloader's
 * logo while it exists. The baked assets are used throughout, so a failed load shows in the fatal
 * message.
 */
#include "game/Notification.h"
#include "game/controller/TellAFriendCommand.h"
#include "game/model/LevelProxy.h"
#include "platform/gpu/Context.h"
#include "platform/scene/Particles.h"
#include "platform/scene/Scene.h"
#include "support/GameServices.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class AssetsProxyTest : public support::GameServices {
protected:
    AssetsProxyTest() { useBakedAssets(); }

    static AssetsProxy& assets() { return *AssetsProxy::instance(); }

    void startOn(gpu::Profile profile) {
        begin();
        gpu::context().request(profile);
        // The logo is measured inside the notification because the preloader's textures are gone
        // once start-up is complete. The listener has to be added before the steps that load them.
        framework::Core::getInstance()->addNotificationListener(
            Notification::PRELOADER_ATLAS_LOADED,
            [this] { logoWidth = assets().getPreloaderTexture("logo")->width(); });
        // Also ends when the game exits or the clock reaches 9000, so a failed load cannot loop
        // for ever.
        while (!heard("STARTUP_COMPLETE") && !run->exitCode() && runtime::now() < 9000)
            run->step();
    }

    // Stays 0 if the preloader's atlas never loads.
    int logoWidth = 0;
};

TEST_F(AssetsProxyTest, ChoosesTheSizeClassFromStageAndProfile) {
    using enum gpu::Profile;
    // A stage narrower than 4:3 takes the class of three quarters of its width.
    for (const auto [width, height, profile, preloader, interface] :
         {std::tuple{568, 300, Baseline, 320, 320},
          {1440, 1079, Extended, 960, 960},
          {1920, 1080, Baseline, 1080, 960},
          {1280, 1080, Extended, 960, 960},
          {2048, 1536, Extended, 1536, 1536},
          {960, 1080, Extended, 720, 720},
          {720, 1280, Extended, 480, 480}}) {
        // At 720x1280, three quarters of the width is 540, which gives class 480. 1440x1079 is
        // just wider than 4:3, so its height counts, and 1079 falls short of class 1080 and gives
        // 960.
        options.width = width;
        options.height = height;
        begin();
        gpu::context().request(profile);
        run->step();
        EXPECT_EQ(AssetsProxy::getUIAtlasType(), preloader) << width << "x" << height;
        EXPECT_EQ(AssetsProxy::getUIAtlasType(true), interface) << width << "x" << height;
    }
}

TEST_F(AssetsProxyTest, HandsOutWhatWasBaked) {
    startOn(gpu::Profile::Extended);
    ASSERT_EQ(heard("assetsLoaded"), 1) << run->fatalMessage();
    EXPECT_GT(logoWidth, 0);
    EXPECT_EQ(assets().getPreloaderTexture("logo"), nullptr);

    // Has to run before the fog light is asked for.
    assets().createTextures();
    EXPECT_NE(assets().getFogLightTexture(), nullptr);
    EXPECT_EQ(assets().getUITexture("nothing"), nullptr);
    // Two calls must give two separate objects, so that changing one player leaves the other
    // alone.
    EXPECT_NE(assets().getPlayer(), assets().getPlayer());
    EXPECT_NE(assets().getPointLight(), nullptr);
    EXPECT_NE(assets().getStaticMaterial(), nullptr);
    EXPECT_NE(assets().getMinerva(), nullptr);
    EXPECT_EQ(assets().getTreasure("board"), nullptr);
    EXPECT_NE(assets().getWeight("weight1"), assets().getWeight("weight0"));
    for (const auto& [id, extra] : GameDataProxy::instance()->extras()) {
        if (extra.type == ElementType::NPC) EXPECT_NE(assets().getMapNPC(id), nullptr) << id;
    }
    for (const auto& [number, tile] : GameDataProxy::instance()->sceneryTiles()) {
        EXPECT_NE(assets().getElement(tile.id), nullptr) << tile.id;
    }
}

TEST_F(AssetsProxyTest, ParksEvaWhileALevelIsParsed) {
    startOn(gpu::Profile::Constrained);
    const auto scene = make<scene::Scene>(gpu::Profile::Constrained);
    // Set before the level is parsed, since Eva has to come back into this scene later.
    Globals::setScene3D(scene);
    const auto level = make<LevelProxy>(LevelDocument::parse(R"({"settings": {"powerups": {}},
        "tiles": [{"id": "tile0", "x": 3, "y": 4, "links": [], "extra": "npc3",
                   "extraProperties": {}}]})"));
    level->parseLevel();
    EXPECT_EQ(level->getTile(3, 4)->collisionMask, assets().getCollisionBlockerBitmapData());
    EXPECT_EQ(assets().getEvaBeam()->position().y, 1000);

    const auto hearts = assets().getHeartsParticles();
    const auto& particles = dynamic_cast<scene::Particles&>(*hearts->children()[0]);
    // Parsing has already parked Eva under this key. The hearts must not replace her, which the
    // fetch further down confirms.
    EXPECT_EQ(assets().cache3DAsset("eva", hearts)->parent(), nullptr) << "the key is taken";
    assets().cache3DAsset("hearts", hearts);
    // Parking an asset stops its particles, and fetching it starts them again.
    EXPECT_FALSE(particles.isPlaying());
    assets().get3DAssetFromCache("hearts");
    EXPECT_TRUE(particles.isPlaying());

    const auto eva = assets().get3DAssetFromCache("eva");
    EXPECT_EQ(eva->parent(), scene);
    // The tile's x and y become x and z in the scene: tile (3, 4) puts Eva at (3, -2, 4).
    EXPECT_EQ(eva->position(), Vec3(3, -2, 4));
    EXPECT_EQ(eva->scaleX(), 1);
    // Fetching takes the object out of the cache, so a second fetch finds nothing.
    EXPECT_EQ(assets().get3DAssetFromCache("eva"), nullptr);
}

TEST_F(AssetsProxyTest, InvitesInEnglishWhereALanguageHasNoPicture) {
    options.facts->language = "xx";
    // The text holds the placeholder twice, but only the first is replaced. The link therefore has
    // the picture's Base64 right after "Look:" and its line break, and a literal #image# after the
    // space.
    gameData["strings"] = {{"invite_mail_subject", {{"en", "Sand & gold?"}}},
                           {"invite_mail_body_android", {{"en", "Look:\n#image# #image#"}}}};
    startOn(gpu::Profile::Constrained);
    ASSERT_EQ(heard("assetsLoaded"), 1) << run->fatalMessage();

    // Lives are taken away first so that the three saved afterwards come from the invitation.
    player().addLife(-5);
    framework::Core::getInstance()->executeCommand<TellAFriendCommand>();
    EXPECT_EQ(saved().lifes, 3);
    EXPECT_TRUE(saved().friendsInvited);
    EXPECT_EQ(heard("lifesUpdated"), 1);
    // "/9j/" is how a JPEG begins in Base64.
    EXPECT_THAT(run->openedLinks(),
                ElementsAre(AllOf(
                    StartsWith("mailto:?subject=Sand%20%26%20gold%3F&body=Look%3A%0A%2F9j%2F"),
                    HasSubstr("%20%23image%23"))));
}

}  // namespace
}  // namespace game
