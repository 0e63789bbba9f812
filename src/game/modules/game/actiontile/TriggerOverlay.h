#pragma once

#include "platform/scene/MeshBatch.h"

namespace game {

class ElementVO;

/// The glow of a visible trigger plate, and the only record of whether that plate is pressed.
class TriggerOverlay final : public virtual Object {
public:
    explicit TriggerOverlay(const ElementVO& tile);

    void dispose();
    void toggle() { setActivated(!_activated); }
    bool activated() const { return _activated; }
    void setActivated(bool activated);

private:
    Weak<scene::MeshBatch> _meshBatch;
    Ref<scene::Node> _glow;
    bool _activated = false;
};

}  // namespace game
