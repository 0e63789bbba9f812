#pragma once

#include "ostrel/util/AdvancedDictionary.h"
#include "ostrel/util/loader/AssetsLoaderElement.h"
#include "ostrel/util/loader/LoadError.h"
#include "ostrel/util/loader/event/AssetLoadedEvent.h"
#include "ostrel/util/loader/event/AssetProgressEvent.h"
#include "ostrel/util/loader/event/NextAssetEvent.h"

#include <functional>
#include <vector>

namespace audio {
class Sound;
class SoundLibrary;
}  // namespace audio

namespace ostrel {

/// Downloads a list of assets one after another into a library that all queues share.
class AssetsLoader final : public virtual Object {
public:
    using Library = AdvancedDictionary<std::string, Ref<AssetsLoaderElement>>;

    struct Record {
        std::string key;
        std::string url;
        AssetType type;
        AssetOptions options;
    };

    static const Library& library();
    static AssetsLoaderElement* getAssetLoaderElement(const std::string& key);
    static bool hasAsset(const std::string& key);
    static bool assetIsLoaded(const std::string& key);

    /// Empty for a key without entry.
    static AssetContent getAsset(const std::string& key);
    /// `getAsset<display::BitmapData>("vignette")`. Null unless the content is of that class.
    template <class T>
    static T* getAsset(const std::string& key) {
        AssetsLoaderElement* element = getAssetLoaderElement(key);
        return element ? element->object<T>() : nullptr;
    }
    /// The content of a `TEXT` asset.
    static std::string getText(const std::string& key);

    static AssetsLoaderElement* insertAsset(const std::string& key, AssetContent value,
                                            AssetType type, AssetOptions options = {},
                                            bool overwriteExisting = true);
    static void disposeAsset(const std::string& key, bool disposePersistant = false,
                             bool callDisposeMethod = true);
    static void disposeAllAssets(bool disposePersistant = false);

    /// Look-ups inside a sound library, whose definitions are its sounds. All are empty for any
    /// other asset.
    static audio::SoundLibrary* getAssetMainClass(const std::string& key);
    static std::vector<std::string> getAssetsList(const std::string& key);
    static std::function<Ref<audio::Sound>()> getAssetClass(const std::string& key,
                                                            const std::string& className);
    static Ref<audio::Sound> getAssetClassInstance(const std::string& key,
                                                   const std::string& className);

    static std::string getFileName(std::string_view url, std::string_view delimiter = "/");

    /// A key that is already listed is ignored; an empty location throws. What is added while the
    /// queue runs joins that run.
    void addAsset(std::string key, std::string url, AssetType type, AssetOptions options = {});
    void load();
    /// A download in progress goes on.
    void clearLoadList();
    void stopLoading(bool clearList = false);
    void dispose();

    const std::vector<Record>& loadList() const { return _list; }
    bool isLoading() const { return _isLoading; }

    /// When not empty, it and a slash are put before every location.
    const std::string& path() const { return _path; }
    void setPath(std::string path) { _path = std::move(path); }
    int reloadRetriesPerAsset() const { return _retriesPerAsset; }
    void setReloadRetriesPerAsset(int retries) { _retriesPerAsset = retries; }

    Signal<const NextAssetEvent&> onNextAsset;
    Signal<const AssetProgressEvent&> onProgress;
    Signal<const AssetLoadedEvent&> onAssetLoaded;
    Signal<> onComplete;
    /// The last retry of an asset has failed. The queue stops at it.
    Signal<const LoadError&> onIoError;

private:
    void step();
    void download();
    void watch(AssetsLoaderElement* element);
    void unwatch();
    void announce();
    void finishList();
    void reportProgress(int bytesLoaded, int bytesTotal);
    void completeAsset();
    void retry(const std::string& cause);
    bool isWorkingOn(const AssetsLoaderElement* element) const;
    int total() const { return static_cast<int>(_list.size()); }

    std::vector<Record> _list;
    int _pointer = 0;
    std::string _path;
    int _retriesPerAsset = 25;
    int _retriesLeft = 0;
    Ref<AssetsLoaderElement> _current;
    bool _isLoading = false;
};

}  // namespace ostrel
