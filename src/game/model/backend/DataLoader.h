#pragma once

#include "game/model/JsonView.h"
#include "game/model/backend/Replies.h"
#include "game/model/backend/ResourceMethod.h"
#include "platform/runtime/Request.h"

namespace runtime {
class Timer;
}

namespace game {

/// One request to the backend. It ends in exactly one call of its callback, unless it is disposed
/// first, and keeps itself and the callback's owner alive until then.
class DataLoader final : public virtual Object {
public:
    /// Sends at once: to `url` when one is given, else to the resource on the game server.
    DataLoader(const ResourceMethod& resource, runtime::Form fields,
               OnReply<JsonView> callback = {}, std::string url = {});

    void dispose();

private:
    void onResponse(runtime::Response& response);
    void fail(std::string cause);

    ResourceMethod _resource;
    runtime::Form _fields;
    Scheduled<void(const Reply<JsonView>&)> _callback;
    Ref<runtime::Request> _request;
    Ref<runtime::Timer> _deadline;
};

}  // namespace game
