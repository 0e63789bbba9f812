/*
 * Marks the player as having invited friends, adds the lives and announces them, then opens a
 * mailto link whose body may carry a picture as Base64 text. The reward comes first and does not
 * depend on what happens in the mail program.
 */
#include "game/controller/TellAFriendCommand.h"

#include "framework/utils/Base64.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AssetsProxy.h"
#include "game/model/FlurryProxy.h"
#include "game/model/GameDataProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "platform/runtime/Request.h"
#include "platform/runtime/System.h"

namespace game {
namespace {

constexpr std::string_view PICTURE_MARK = "#image#";

// Replaces the first mark only. A text without one is returned as it is, and the picture is then
// not encoded at all.
std::string invitationBody() {
    std::string body =
        Localize::apply(Globals::isIOS() ? "invite_mail_body_ios" : "invite_mail_body_android");
    if (const std::size_t at = body.find(PICTURE_MARK); at != std::string::npos) {
        body.replace(at, PICTURE_MARK.size(),
                     framework::Base64::encode(AssetsProxy::instance()->getMailJPG()));
    }
    return body;
}

}  // namespace

void TellAFriendCommand::execute(framework::NoBody, Object*) {
    PlayerInfoProxy& player = *PlayerInfoProxy::instance();
    player.progression().friendsInvited = true;
    player.addLife(GameDataProxy::instance()->tellAFriendLifesBonus());
    sendNotification(Notification::LIFES_UPDATED);

    FlurryProxy::instance()->logEvent("inviteFriends");
    // Both texts are percent-encoded, because a bare "&" in the subject would end that field
    // early.
    runtime::openLink(fmt::format("mailto:?subject={}&body={}",
                                  runtime::percentEncode(Localize::apply("invite_mail_subject")),
                                  runtime::percentEncode(invitationBody())));
}

}  // namespace game
