/*
 * Keeps assets in a library that the loaders share, and works through a list of records one at a
 * time. `load` enters `step`, which takes the record at the pointer and either follows an element
 * that the library already has or starts a download. The element's signals drive the rest:
 * completion advances the pointer and steps again, while an error leads to a retry or ends the
 * queue. Listeners may stop or clear the queue during a signal, so `_current` and the record's key
 * are compared again afterwards.
 */
#include "ostrel/util/loader/AssetsLoader.h"

#include "platform/audio/Sound.h"
#include "platform/base/Numbers.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

#include <fmt/format.h>

#include <stdexcept>

namespace ostrel {
namespace {

runtime::PerRun<AssetsLoader::Library> sharedLibrary;

std::string withoutQuery(const std::string& url) {
    // Without a question mark `find` gives npos, and the whole address is kept: both "a.png?5" and
    // "a.png" give "a.png".
    return url.substr(0, url.find('?'));
}

}  // namespace

const AssetsLoader::Library& AssetsLoader::library() {
    return *sharedLibrary;
}

AssetsLoaderElement* AssetsLoader::getAssetLoaderElement(const std::string& key) {
    return sharedLibrary->get(key);
}

bool AssetsLoader::hasAsset(const std::string& key) {
    return sharedLibrary->hasKey(key);
}

bool AssetsLoader::assetIsLoaded(const std::string& key) {
    return hasAsset(key) && getAssetLoaderElement(key)->isLoaded();
}

AssetContent AssetsLoader::getAsset(const std::string& key) {
    return hasAsset(key) ? getAssetLoaderElement(key)->content() : AssetContent();
}

std::string AssetsLoader::getText(const std::string& key) {
    return hasAsset(key) ? getAssetLoaderElement(key)->text() : std::string();
}

AssetsLoaderElement* AssetsLoader::insertAsset(const std::string& key, AssetContent value,
                                               AssetType type, AssetOptions options,
                                               bool overwriteExisting) {
    // The existing element wins, and the value passed in is dropped.
    if (!overwriteExisting && hasAsset(key)) return getAssetLoaderElement(key);
    const auto element = make<AssetsLoaderElement>(key, "", type, std::move(options));
    element->setContent(std::move(value), type);
    return sharedLibrary->put(key, element);
}

void AssetsLoader::disposeAsset(const std::string& key, bool disposePersistant,
                                bool callDisposeMethod) {
    // This reference keeps the element alive between its removal from the library and its
    // disposal.
    const Ref<AssetsLoaderElement> element = getAssetLoaderElement(key);
    if (!element || (element->options.persistant && !disposePersistant)) return;
    sharedLibrary->remove(key);
    element->dispose(callDisposeMethod);
}

void AssetsLoader::disposeAllAssets(bool disposePersistant) {
    // Goes over an array of the keys, because `disposeAsset` removes entries from the library on
    // the way.
    for (const std::string& key : sharedLibrary->keysToArray())
        disposeAsset(key, disposePersistant);
}

audio::SoundLibrary* AssetsLoader::getAssetMainClass(const std::string& key) {
    return getAsset<audio::SoundLibrary>(key);
}

std::vector<std::string> AssetsLoader::getAssetsList(const std::string& key) {
    const audio::SoundLibrary* sounds = getAssetMainClass(key);
    return sounds ? sounds->names() : std::vector<std::string>();
}

std::function<Ref<audio::Sound>()> AssetsLoader::getAssetClass(const std::string& key,
                                                               const std::string& className) {
    const Ref<audio::SoundLibrary> sounds = getAssetMainClass(key);
    if (!sounds || !sounds->has(className)) return nullptr;
    // The function holds a reference to the sound library, so that object lives on even after its
    // asset has left the shared library.
    return [sounds, className] { return sounds->create(className); };
}

Ref<audio::Sound> AssetsLoader::getAssetClassInstance(const std::string& key,
                                                      const std::string& className) {
    const auto create = getAssetClass(key, className);
    return create ? create() : nullptr;
}

std::string AssetsLoader::getFileName(std::string_view url, std::string_view delimiter) {
    const std::size_t last = url.rfind(delimiter);
    // With "/" as delimiter "a/b.png" gives "b.png". An address without the delimiter comes back
    // whole.
    return std::string(last == std::string_view::npos ? url : url.substr(last + delimiter.size()));
}

void AssetsLoader::addAsset(std::string key, std::string url, AssetType type,
                            AssetOptions options) {
    if (url.empty()) throw std::invalid_argument("null");
    // The first record of a key stays, even if the second has another address. Finished records
    // count too, as they remain in the list.
    if (std::ranges::find(_list, key, &Record::key) != _list.end()) return;
    _list.push_back({std::move(key), std::move(url), type, std::move(options)});
}

void AssetsLoader::load() {
    // The pointer is not reset here, so loading goes on after the records already finished.
    if (_list.empty() || _isLoading) return;
    _isLoading = true;
    step();
}

void AssetsLoader::clearLoadList() {
    _list.clear();
    _pointer = 0;
}

void AssetsLoader::stopLoading(bool clearList) {
    if (clearList) clearLoadList();
    // Must come before `unwatch`, which lets go of `_current`.
    if (_current) _current->stopLoading();
    unwatch();
    _isLoading = false;
}

void AssetsLoader::dispose() {
    stopLoading(true);
}

void AssetsLoader::step() {
    // A listener may drop the last outside reference to the loader while this runs.
    const Ref<AssetsLoader> self = this;
    // Also reached when `load` is called again with nothing new in the list; completion is then
    // reported once more.
    if (_pointer == total()) return finishList();

    const Record& record = _list[_pointer];
    const Ref<AssetsLoaderElement> element = getAssetLoaderElement(record.key);
    // Refilled here and not in `download`, which `retry` calls directly, so the retries of one
    // asset do run out.
    _retriesLeft = _retriesPerAsset;
    if (!element || record.options.forceLoad) return download();

    // Watched first, because `announce` reads `_current`. An element that is still loading needs
    // nothing more: its signals continue the queue.
    watch(element);
    if (element->isLoaded()) {
        announce();
        // A listener of the announcement may have stopped the queue; then the asset must not be
        // completed.
        if (_current == element) completeAsset();
    } else if (element->isStopped()) {
        element->reload();
    }
}

void AssetsLoader::download() {
    const Record& record = _list[_pointer];
    // The path is joined at each download and never written to the record, so a retry does not add
    // it twice.
    const std::string url = _path.empty() ? record.url : _path + "/" + record.url;
    const auto element = make<AssetsLoaderElement>(record.key, url, record.type, record.options);
    element->load();
    // Replaces an element that the library had under this key, as in a forced load or a retry.
    sharedLibrary->put(record.key, element);
    watch(element);
    announce();
}

void AssetsLoader::watch(AssetsLoaderElement* element) {
    // One element is watched at a time, so signals of the one before no longer reach the queue.
    unwatch();
    _current = element;
    element->onProgress.add({this, &AssetsLoader::reportProgress});
    element->onIoError.add({this, &AssetsLoader::retry});
    element->onComplete.add({this, &AssetsLoader::completeAsset});
}

void AssetsLoader::unwatch() {
    if (!_current) return;
    _current->onProgress.removeAllOf(this);
    _current->onIoError.removeAllOf(this);
    _current->onComplete.removeAllOf(this);
    _current.reset();
}

void AssetsLoader::announce() {
    onNextAsset.trigger({_pointer, total(), _current->key(), _current});
}

void AssetsLoader::finishList() {
    unwatch();
    _isLoading = false;
    // The list was cleared under a running download: the queue ends without reporting completion.
    if (_list.empty()) return;
    const std::string& key = _list.back().key;
    onProgress.trigger({1, 1, 100, total(), total(), key, getAssetLoaderElement(key)});
    onComplete.trigger();
}

void AssetsLoader::reportProgress(int bytesLoaded, int bytesTotal) {
    if (!isWorkingOn(_current)) return;
    // An unknown total counts as 0 percent; 50 of 200 bytes give 25.
    const int percent = bytesTotal > 0 ? toInt(bytesLoaded * 100.0 / bytesTotal) : 0;
    onProgress.trigger(
        {bytesLoaded, bytesTotal, percent, _pointer, total(), _current->key(), _current});
}

void AssetsLoader::completeAsset() {
    // Held here because a listener may stop the queue, which resets `_current`.
    const Ref<AssetsLoaderElement> element = _current;
    if (isWorkingOn(element)) {
        onAssetLoaded.trigger({_pointer, total(), element->key(), element, _list[_pointer].url});
    }
    if (_current != element) return;  // a listener has stopped the queue
    // After the list was cleared the pointer is already back at 0, and advancing it would skip the
    // first new record.
    if (isWorkingOn(element)) ++_pointer;
    step();
}

void AssetsLoader::retry(const std::string& cause) {
    // The failed asset is no longer wanted, so the queue turns to whatever the list holds now.
    if (!isWorkingOn(_current)) return step();
    Record& record = _list[_pointer];
    if (_retriesLeft > 0) {
        --_retriesLeft;
        // A changing query makes each attempt a different address. It replaces the previous one,
        // so queries do not pile up.
        record.url = fmt::format("{}?{}", withoutQuery(record.url), runtime::random());
        // Stays set in the record: when `step` comes to it again, it downloads instead of taking
        // the library's element.
        record.options.forceLoad = true;
        return download();
    }
    // Built before `stopLoading`, after which `_current` is empty.
    const LoadError error{withoutQuery(_current->url()), cause};
    stopLoading();
    // Removes the failed element even if it is persistent, so that `hasAsset` does not find it.
    disposeAsset(record.key, true);
    onIoError.trigger(error);
}

/// False when the list was cleared under a running download.
bool AssetsLoader::isWorkingOn(const AssetsLoaderElement* element) const {
    // The pointer equals the total once the list is finished or empty, so the range is tested
    // before the record is read.
    return _pointer < total() && _list[_pointer].key == element->key();
}

}  // namespace ostrel
