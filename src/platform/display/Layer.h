#pragma once

#include "platform/display/Stage.h"

namespace display {

/// The GPU 2D layer: a tree of its own that its owner steps between the 3D picture and the classic
/// display list. It queues touches, so it hears a release after the classic stage's click.
///
/// One part of the tree may be its top: that is drawn after the classic display list, above all,
/// and a touch that it takes is not heard by the classic stage.
class Layer final : public virtual Object {
public:
    /// The root becomes the only child of the layer's stage.
    explicit Layer(Ref<Sprite> root);

    /// The one that was made last; null before that.
    static Layer* current();

    Stage& stage() const { return *_stage; }
    Sprite& root() const { return *_root; }

    /// Something inside the root. It is still hit, ticked and laid out where it stands.
    void setTop(Sprite* top);
    /// Whether a touch that begins here would land on the top.
    bool topTakes(Point global) const;
    /// While something of the classic display list covers the layer, such as a curtain, a touch
    /// that begins is heard by the top alone, which is drawn above that list.
    void setCovered(bool covered) { _covered = covered; }
    bool covered() const { return _covered; }

    /// Delivers the queued touches, sends the frame tick and draws all but the top, without
    /// clearing.
    void nextFrame();
    /// Has the coming frames compile every shader that a later picture or text may need.
    void warm();

private:
    /// What a press hits is settled at once, by what the player saw.
    struct QueuedTouch {
        runtime::PointerEvent event;
        Ref<DisplayObject> hit;
    };

    void queue(const runtime::PointerEvent& event);
    DisplayObject* hitAt(Point global) const;
    void renderTop();
    void paintTop();

    Ref<Stage> _stage;
    Ref<Sprite> _root;
    Weak<Sprite> _top;
    std::vector<QueuedTouch> _queue;
    bool _covered = false;
};

}  // namespace display
