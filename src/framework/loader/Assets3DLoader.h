#pragma once

#include "ostrel/util/loader/AssetsLoader.h"

namespace runtime {
class Timer;
}
namespace scene {
class Node;
}

namespace framework {

/// An asset queue that can also turn the model files it downloads into scene nodes. Read what it
/// has loaded with `ostrel::AssetsLoader::getAsset`.
class Assets3DLoader final : public virtual Object {
public:
    enum Type3D { TYPE_3D_MESH, TYPE_3D_ANIMATION };

    Assets3DLoader();

    /// A new node from the bytes of a loaded model. Throws for one that is not loaded.
    static Ref<scene::Node> cloneAsset(const std::string& key);

    void addAsset(std::string key, std::string url, ostrel::AssetType type,
                  ostrel::AssetOptions options = {});
    void addAsset(std::string key, std::string url, Type3D type, ostrel::AssetOptions options = {});
    void load();
    /// What has been loaded stays in the library.
    void clearLoadList();
    void stopLoading(bool clearList = false);
    void dispose();

    ostrel::AssetsLoader* assetsLoader() const { return _queue; }
    const std::string& lastLoadedKey() const { return _lastLoadedKey; }

    Signal<const ostrel::NextAssetEvent&> onNextAsset;
    Signal<const ostrel::AssetProgressEvent&> onProgress;
    Signal<const ostrel::AssetLoadedEvent&> onAssetLoaded;
    /// 200 ms after the last download, with every model built.
    Signal<Assets3DLoader&> onComplete;
    /// A file is missing or unreadable, so `onComplete` will not come.
    Signal<const ostrel::LoadError&> onIoError;

private:
    void convert(const ostrel::AssetLoadedEvent& event);
    void complete();

    Ref<ostrel::AssetsLoader> _queue;
    ostrel::AdvancedDictionary<std::string, Type3D> _assets3D;
    std::string _lastLoadedKey;
    Ref<runtime::Timer> _completionTimer;
};

}  // namespace framework
