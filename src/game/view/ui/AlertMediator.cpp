#include "game/view/ui/AlertMediator.h"

#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/LocalStorageProxy.h"
#include "game/model/Localize.h"
#include "game/modules/ModuleManager.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/AlertPanel.h"
#include "game/view/ui/Fader.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

namespace fs = std::filesystem;

std::string replaced(std::string text, std::string_view mark, std::string_view by) {
    if (const std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), by);
    return text;
}

/// What the message says could not be read: the progress, the record of purchases that the payment
/// server has not confirmed yet, or both. `files` has a name a line.
std::string_view unreadableMessage(std::string_view files) {
    bool reports = false, others = false;
    for (std::size_t start = 0; start <= files.size();) {
        const std::size_t end = std::min(files.find('\n', start), files.size());
        const std::string name = fs::path(files.substr(start, end - start)).filename().string();
        (name.starts_with(LocalStorageProxy::TYPE_PAYMENT) ? reports : others) = true;
        start = end + 1;
    }
    if (!others) return "info_reports_unreadable";
    if (reports) return "info_progress_reports_unreadable";
    return files.find('\n') != std::string_view::npos ? "info_saves_unreadable"
                                                      : "info_save_unreadable";
}

/// No screen yet, or the curtain is on its way or down: whatever opened now would be hidden, or
/// taken away with the screen.
bool screenIsReady() {
    const Scene2D* scene = Globals::scene2D();
    const ModuleManager* modules = ModuleManager::instance();
    return scene && scene->uiLayer() && modules && modules->currentModule() && !Fader::isOnStage();
}

}  // namespace

AlertMediator::AlertMediator() : Mediator(NAME) {
    core()->registerMediator(this);
    addNotificationListener(Notification::SAVE_FAILED,
                            {this, [this] { tell({Trouble::SaveFailed, {}}); }});
    addNotificationListener(Notification::SAVE_UNREADABLE,
                            {this, [this](std::string_view file) {
                                 tell({Trouble::SaveUnreadable, std::string(file)});
                             }});
    addNotificationListener(Notification::LINK_FAILED,
                            {this, [this] { tell({Trouble::LinkFailed, {}}); }});
}

void AlertMediator::dispose() {
    runtime::stage().onEnterFrame.remove({this, &AlertMediator::showWhenFree});
    _waiting.clear();
    Mediator::dispose();
}

void AlertMediator::tell(Notice notice) {
    // The same news twice at once, say from both saves of a full disk, is told once.
    if ((isShowing() && _shown == notice) || std::ranges::find(_waiting, notice) != _waiting.end())
        return;
    // The progression and the payment reports are read at the start, and are lost together when
    // the device id is: one alert names all that was kept.
    const auto unread = std::ranges::find(_waiting, Trouble::SaveUnreadable, &Notice::trouble);
    if (notice.trouble == Trouble::SaveUnreadable && unread != _waiting.end()) {
        unread->file += "\n" + notice.file;
        return;
    }
    _waiting.push_back(std::move(notice));
    // Not at once: the news often comes in the middle of a change that must end first, such as a
    // panel that saves before it pauses the level.
    runtime::stage().onEnterFrame.add({this, &AlertMediator::showWhenFree});
}

bool AlertMediator::isShowing() const {
    const Ref<AlertPanel> panel = _open.lock();
    return panel && panel->parent();
}

void AlertMediator::showWhenFree() {
    if (_waiting.empty()) {
        runtime::stage().onEnterFrame.remove({this, &AlertMediator::showWhenFree});
        return;
    }
    if (isShowing() || !screenIsReady()) return;

    _shown = _waiting.front();
    _waiting.pop_front();
    std::string title, text;
    switch (_shown.trouble) {
    case Trouble::SaveFailed:
        title = "save_error";
        text = Localize::apply("info_save_error", true);
        break;
    case Trouble::SaveUnreadable: {
        title = "save_unreadable";
        // The names as they stand on the disk, not upper-cased.
        text =
            replaced(Localize::apply(unreadableMessage(_shown.file), true), "#FILE#", _shown.file);
        break;
    }
    case Trouble::LinkFailed:
        title = "link_error";
        text = Localize::apply("info_link_error", true);
        break;
    }
    const auto panel = make<AlertPanel>(Localize::apply(title, true), std::move(text),
                                        Localize::apply("ok", true), "", false);
    _open = panel;
    panel->open();
}

}  // namespace game
