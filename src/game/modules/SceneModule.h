#pragma once

#include "framework/mvc/core/Mediator.h"
#include "game/modules/IModule.h"

#include <string>

namespace runtime {
class Request;
struct Response;
}  // namespace runtime
namespace scene {
class Node;
}

namespace game {

/// A screen that shows a 3D scene from a bundle of its own, which it loads behind the curtain. A
/// bundle that is missing or broken ends the game with a message that names it.
class SceneModule : public framework::Mediator, public IModule {
public:
    void activate(LevelProxy* data) final;
    void deactivate() final;

protected:
    /// The bundle is the media file `bundleName` + "_" + platform + ".qmx".
    SceneModule(std::string_view name, std::string bundleName);

    /// Throws a FormatError for whatever the bundle lacks.
    virtual void show(scene::Node& bundle) = 0;
    /// Also comes when nothing is shown.
    virtual void takeDown() = 0;

private:
    void onLoaded(runtime::Response& response);

    std::string _bundleName;
    Ref<runtime::Request> _request;
};

}  // namespace game
