#pragma once

#include "platform/base/Delegate.h"

#include <utility>

namespace game {

/// Keeps the game still for as long as it lives; `GameModule::hold` gives one. It lets go when it
/// is destroyed, reset or given a new hold, and only then, so it cannot be let go twice. Move it to
/// hand it on. One made empty holds nothing.
class [[nodiscard]] Hold {
public:
    Hold() = default;
    /// `letGo` is called once, when this hold ends. Its owner may be gone by then.
    explicit Hold(Callback letGo) : _letGo(std::move(letGo)) {}
    Hold(Hold&& other) noexcept : _letGo(std::exchange(other._letGo, nullptr)) {}
    /// The new hold is taken before the old one lets go, so the game does not stir between them.
    Hold& operator=(Hold&& other);
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { reset(); }

    void reset();
    explicit operator bool() const { return static_cast<bool>(_letGo); }

private:
    Callback _letGo;
};

}  // namespace game
