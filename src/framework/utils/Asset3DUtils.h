#pragma once

#include "framework/utils/Asset3DLoader.h"

namespace framework {

/// The conversions throw a `FormatError` that bears `name`.
class Asset3DUtils {
public:
    Asset3DUtils() = delete;

    static Ref<Asset3DLoader> convertByteArrayToModel(Bytes bytes, std::string name = "model");
    static Ref<scene::Node> convertByteArrayToAnimation(ByteView bytes,
                                                        const std::string& name = "animation");
    /// From every node of the model, bones included.
    static void removeAllAnimations(scene::Node& model) { model.removeAnimation(); }
};

}  // namespace framework
