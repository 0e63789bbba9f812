#include "framework/utils/Asset3DLoader.h"

#include "platform/runtime/Request.h"
#include "platform/scene/Bundle.h"

namespace framework {

Asset3DLoader::Asset3DLoader(Source request, scene::Node* parent, std::string name)
    : Node(std::move(name)), _source(std::move(request)) {
    if (parent) parent->addChild(this);
}

void Asset3DLoader::load() {
    if (_initialized) return;
    if (auto* bytes = std::get_if<Bytes>(&_source)) return build(std::exchange(*bytes, {}));

    const auto receive = [this](const runtime::Response& response) {
        if (!response.ok()) return onError.trigger(response.error);
        try {
            build(response.body);
        } catch (const FormatError& error) {
            onError.trigger(error.what());
        }
    };
    runtime::Request::get(std::get<std::string>(_source), {this, receive});
}

void Asset3DLoader::build(ByteView bytes) {
    const Ref<scene::Node> model = scene::readModel(bytes, name());
    while (!model->children().empty())
        addChild(model->children().front());
    _initialized = true;
    onComplete.trigger();
}

}  // namespace framework
