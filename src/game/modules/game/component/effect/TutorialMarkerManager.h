#pragma once

#include "framework/mvc/core/Mediator.h"

#include <string_view>
#include <vector>

namespace game {

class ElementVO;
class IDisposable;

/// Keeps the arrows of the running level, so that a new tip can clear those of the last.
class TutorialMarkerManager final : public framework::Mediator {
public:
    static constexpr std::string_view NAME = "TutorialMarkerManager";

    /// The core owns it until `dispose`.
    TutorialMarkerManager();

    static TutorialMarkerManager* instance();

    void create3DMarker(ElementVO& tile, double delay = 0);
    void clearAllMarkers();
    void dispose() override;

private:
    std::vector<Ref<IDisposable>> _markers;
};

}  // namespace game
