#include "framework/utils/Asset3DUtils.h"

#include "platform/scene/Bundle.h"

namespace framework {

Ref<Asset3DLoader> Asset3DUtils::convertByteArrayToModel(Bytes bytes, std::string name) {
    auto model = make<Asset3DLoader>(std::move(bytes), nullptr, std::move(name));
    model->load();
    return model;
}

Ref<scene::Node> Asset3DUtils::convertByteArrayToAnimation(ByteView bytes,
                                                           const std::string& name) {
    return scene::readModel(bytes, name);
}

}  // namespace framework
