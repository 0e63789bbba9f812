#pragma once

#include "platform/base/Ref.h"

#include <string>
#include <string_view>

namespace ostrel {

class AssetsLoaderElement;

struct AssetLoadedEvent {
    static constexpr std::string_view EVENT = "AssetLoaded";

    /// The share of the list that lies before this asset.
    int percentLoaded() const { return assetsTotal > 0 ? assetsLoaded * 100 / assetsTotal : 0; }

    int assetsLoaded = 0;  ///< its position in the list, from 0
    int assetsTotal = 0;
    std::string currentAssetKey;
    Ref<AssetsLoaderElement> currentAsset;
    std::string currentAssetURL;
};

}  // namespace ostrel
