#pragma once

#include "platform/base/Ref.h"

#include <string>
#include <string_view>

namespace ostrel {

class AssetsLoaderElement;

struct AssetProgressEvent {
    static constexpr std::string_view EVENT = "AssetProgressEvent";

    int bytesLoaded = 0;
    int bytesTotal = 0;
    int percent = 0;  ///< of this asset; 0 while its size is unknown
    int assetsLoaded = 0;
    int assetsTotal = 0;
    std::string currentAssetKey;
    Ref<AssetsLoaderElement> currentAsset;
};

}  // namespace ostrel
