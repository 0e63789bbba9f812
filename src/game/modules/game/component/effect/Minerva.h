#pragma once

#include "platform/scene/Node.h"

#include <string_view>

namespace game {

/// The hen that hops out of a player who whirls the stick, cackles and bursts. Place it in the
/// batch `NAME`, then call `init`.
class Minerva final : public scene::Node {
public:
    static constexpr std::string_view NAME = "minerva";

    Minerva();

    void init();
    /// Also ends the hop. Any change of screens does this.
    void dispose() override;

private:
    void burst();
};

}  // namespace game
