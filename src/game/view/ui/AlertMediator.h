#pragma once

#include "framework/mvc/core/Mediator.h"
#include "platform/base/Ref.h"

#include <deque>
#include <string>

namespace game {

class AlertPanel;

/// Tells the player of the device's troubles that the game plays on through: saves that fail or
/// cannot be read, and links that do not open. Each waits until the curtain is up on a screen and
/// no other of them is open; a running level pauses while one is shown. Make it before the local
/// storage, which may find an unreadable save at the start.
class AlertMediator final : public framework::Mediator {
public:
    static constexpr std::string_view NAME = "AlertMediator";

    AlertMediator();
    void dispose() override;

private:
    enum class Trouble { SaveFailed, SaveUnreadable, LinkFailed };
    struct Notice {
        Trouble trouble;
        std::string file;  // the ones unreadable saves were kept as, a line each
        bool operator==(const Notice&) const = default;
    };

    void tell(Notice notice);
    /// Every frame while notices wait, also while the game is paused.
    void showWhenFree();
    bool isShowing() const;

    std::deque<Notice> _waiting;
    Notice _shown{};
    Weak<AlertPanel> _open;
};

}  // namespace game
