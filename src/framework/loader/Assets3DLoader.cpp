/*
 * Puts a model-building step between a download queue and the queue's listeners. Three of the
 * queue's signals are piped straight through, while each loaded asset passes through `convert`,
 * which may replace its bytes with a scene node before announcing it. `_assets3D` links the two
 * halves: `addAsset` notes there which keys are models, and `convert` looks them up. The queue's
 * completion only starts a timer, whose end triggers `onComplete`.
 */
#include "framework/loader/Assets3DLoader.h"

#include "framework/utils/Asset3DUtils.h"
#include "platform/runtime/Timer.h"

#include <stdexcept>

namespace framework {

using ostrel::AssetsLoader;
using ostrel::AssetType;

Assets3DLoader::Assets3DLoader()
    : _queue(make<AssetsLoader>()),
      _completionTimer(make<runtime::Timer>(200, Callback{this, &Assets3DLoader::complete}, 1)) {
    _queue->onNextAsset.pipe(onNextAsset);
    _queue->onProgress.pipe(onProgress);
    _queue->onIoError.pipe(onIoError);
    _queue->onAssetLoaded.add({this, &Assets3DLoader::convert});
    _queue->onComplete.add({_completionTimer, &runtime::Timer::start});
}

Ref<scene::Node> Assets3DLoader::cloneAsset(const std::string& key) {
    const auto* element = AssetsLoader::getAssetLoaderElement(key);
    if (!element) throw std::runtime_error("Asset not loaded");
    if (!element->isLoaded()) throw std::runtime_error("Asset not completely loaded!");
    return Asset3DUtils::convertByteArrayToModel(element->binaryContent(), key);
}

void Assets3DLoader::addAsset(std::string key, std::string url, AssetType type,
                              ostrel::AssetOptions options) {
    _queue->addAsset(std::move(key), std::move(url), type, std::move(options));
}

void Assets3DLoader::addAsset(std::string key, std::string url, Type3D type,
                              ostrel::AssetOptions options) {
    // The type is noted before `key` is moved from. The file itself is queued as plain binary,
    // which is what `convert` expects to find.
    _assets3D.put(key, type);
    addAsset(std::move(key), std::move(url), AssetType::BINARY, std::move(options));
}

void Assets3DLoader::load() {
    _queue->load();
}

void Assets3DLoader::clearLoadList() {
    _queue->clearLoadList();
    _assets3D.dispose();
}

void Assets3DLoader::stopLoading(bool clearList) {
    _queue->stopLoading(clearList);
}

void Assets3DLoader::dispose() {
    _queue->dispose();
    // Otherwise a completion already waiting on the timer would still be announced.
    _completionTimer->stop();
}

void Assets3DLoader::convert(const ostrel::AssetLoadedEvent& event) {
    const std::string& key = event.currentAssetKey;
    ostrel::AssetsLoaderElement& element = *event.currentAsset;
    // Anything added without a `Type3D` has no entry here and is announced as it came.
    if (_assets3D.hasKey(key) && element.type() == AssetType::BINARY) {
        try {
            const Bytes& bytes = element.binaryContent();
            const Ref<scene::Node> node =
                _assets3D.get(key) == TYPE_3D_MESH
                    ? Ref<scene::Node>(Asset3DUtils::convertByteArrayToModel(bytes, key))
                    : Asset3DUtils::convertByteArrayToAnimation(bytes, key);
            element.setContent(node, AssetType::CUSTOM);
        } catch (const FormatError& error) {
            // A malformed model ends the whole queue: `onAssetLoaded` is not triggered for it, and
            // `_lastLoadedKey` keeps the previous key. Exceptions of other types pass through.
            _queue->stopLoading();
            return onIoError.trigger({element.url(), error.what()});
        }
    }
    _lastLoadedKey = key;
    onAssetLoaded.trigger(event);
}

void Assets3DLoader::complete() {
    onComplete.trigger(*this);
}

}  // namespace framework
