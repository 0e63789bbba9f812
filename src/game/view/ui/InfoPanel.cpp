/*
 * Fills a panel with a column of three buttons, each opening a link. One key stem serves both
 * label and address: "imprint" looks up "imprint_butt" for the text and "imprint_url" for the
 * link.
 */
#include "game/view/ui/InfoPanel.h"

#include "framework/mvc/core/Core.h"
#include "game/Notification.h"
#include "game/model/Localize.h"
#include "platform/runtime/System.h"

namespace game {

namespace {

Ref<ui::Button> linkTo(const std::string& page) {
    const auto button = ui::buttonWithText(Localize::apply(page + "_butt"));
    button->onTap.once([page] {
        runtime::openLink(Localize::apply(page + "_url"), [] {
            framework::Core::getInstance()->sendNotification(Notification::LINK_FAILED);
        });
    });
    return button;
}

}  // namespace

InfoPanel::InfoPanel() : BasePanel("big_panel", "info") {
    _title->setText(ui::caps("information"));
    _content->addChild(ui::column({linkTo("imprint"), linkTo("privacy"), linkTo("terms")}, 0.9));
}

}  // namespace game
