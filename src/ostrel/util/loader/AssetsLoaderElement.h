#pragma once

#include "ostrel/util/loader/AssetType.h"
#include "platform/base/Bytes.h"
#include "platform/base/Signal.h"

#include <any>
#include <string>
#include <variant>

namespace runtime {
class Request;
struct Response;
}  // namespace runtime

namespace ostrel {

/// An object as content, with its own `dispose` when its class has one.
struct AssetObject {
    AssetObject() = default;
    template <class T>
    AssetObject(const Ref<T>& content) : object(content) {
        if constexpr (requires { content->dispose(); }) {
            dispose = {content, [raw = content.get()] { raw->dispose(); }};
        }
    }

    Ref<Object> object;
    Callback dispose;
};

using AssetContent = std::variant<std::monostate, AssetObject, std::string, Bytes>;

enum class DecodingPolicy {
    onLoad,    ///< as soon as the bytes have arrived
    onDemand,  ///< when the content is first read
};

struct AssetOptions {
    /// Carried along untouched.
    std::any data;
    /// Survives `disposeAsset` unless that is told otherwise.
    bool persistant = false;
    /// The request's query: none for 0, a random number for 1, else the value itself.
    int noCacheValue = 0;
    /// Downloads even when the library has the key already.
    bool forceLoad = false;
    DecodingPolicy decodingPolicy = DecodingPolicy::onLoad;
};

/// One entry of the asset library: its download, and then its content.
class AssetsLoaderElement final : public virtual Object {
public:
    AssetsLoaderElement(std::string key, std::string url, AssetType type,
                        AssetOptions assetOptions = {});

    void load();
    void reload() { load(); }
    void stopLoading();
    /// `callDisposeMethod` also disposes the content, such as a picture that others still hold.
    void dispose(bool callDisposeMethod = true);

    /// Marks the element loaded. Bytes are turned into content as the type says; those that cannot
    /// be decoded throw a `FormatError`.
    void setContent(AssetContent value, AssetType type);
    AssetContent content();
    /// The content, when it is an object of that class.
    template <class T>
    T* object() {
        if (_isLoaded) decode();
        return dynamic_cast<T*>(_held.object.get());
    }
    const std::string& text() const { return _text; }
    /// These stay when an object made from them becomes the content.
    const Bytes& binaryContent() const { return _bytes; }

    const std::string& key() const { return _key; }
    const std::string& url() const { return _url; }
    AssetType type() const { return _type; }
    bool isLoaded() const { return _isLoaded; }
    bool isStopped() const { return _isStopped; }

    AssetOptions options;

    /// Bytes loaded and bytes in all.
    Signal<int, int> onProgress;
    /// With the cause. A file that arrives but cannot be decoded counts too.
    Signal<const std::string&> onIoError;
    Signal<> onComplete;

private:
    void receive(runtime::Response& response);
    void abort();
    void decode();

    std::string _key;
    std::string _url;
    std::string _requestUrl;
    AssetType _type;
    Weak<runtime::Request> _request;
    AssetObject _held;
    std::string _text;
    Bytes _bytes;
    bool _isLoaded = false;
    bool _isStopped = false;
};

}  // namespace ostrel
