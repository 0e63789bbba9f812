#pragma once

#include "platform/base/Ref.h"

#include <string>
#include <string_view>

namespace ostrel {

class AssetsLoaderElement;

/// An asset's turn has come, or come again after a failure.
struct NextAssetEvent {
    static constexpr std::string_view EVENT = "NextAssetEvent";

    int assetsLoaded = 0;  ///< its position in the list, from 0
    int assetsTotal = 0;
    std::string currentAssetKey;
    Ref<AssetsLoaderElement> currentAsset;
};

}  // namespace ostrel
