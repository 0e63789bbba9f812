#include "ostrel/util/loader/AssetsLoaderElement.h"

#include "platform/audio/Sound.h"
#include "platform/base/Numbers.h"
#include "platform/display/BitmapData.h"
#include "platform/runtime/Request.h"
#include "platform/runtime/System.h"

#include <fmt/format.h>

#include <stdexcept>

namespace ostrel {
namespace {

std::string withQuery(const std::string& url, int noCacheValue) {
    if (noCacheValue == 0) return url;
    const int query =
        noCacheValue == 1 ? toInt(runtime::random() * runtime::now() * 1e6) : noCacheValue;
    return fmt::format("{}?{}", url, query);
}

/// The name counts too, so that a damaged library is not reported as a damaged picture.
bool isZip(std::string_view name, ByteView bytes) {
    return name.ends_with(".zip") || (bytes.size() >= 2 && bytes[0] == 'P' && bytes[1] == 'K');
}

}  // namespace

AssetsLoaderElement::AssetsLoaderElement(std::string key, std::string url, AssetType type,
                                         AssetOptions assetOptions)
    : options(std::move(assetOptions)),
      _key(std::move(key)),
      _url(std::move(url)),
      _requestUrl(withQuery(_url, options.noCacheValue)),
      _type(type) {}

void AssetsLoaderElement::load() {
    _isStopped = false;
    if (_request) return;
    _request = runtime::Request::get(_requestUrl, {this, &AssetsLoaderElement::receive});
    _request->onProgress.add({this, [this](std::size_t loaded, std::size_t total) {
                                  onProgress.trigger(static_cast<int>(loaded),
                                                     static_cast<int>(total));
                              }});
}

void AssetsLoaderElement::stopLoading() {
    _isStopped = true;
    if (_type != AssetType::DISPLAY_OBJECT) abort();
}

void AssetsLoaderElement::dispose(bool callDisposeMethod) {
    const Ref<AssetsLoaderElement> self = this;
    _isStopped = true;
    _isLoaded = false;
    abort();
    onProgress.dispose();
    onIoError.dispose();
    onComplete.dispose();
    if (callDisposeMethod) _held.dispose();
    _held = {};
    _text.clear();
    _bytes = Bytes();
}

void AssetsLoaderElement::setContent(AssetContent value, AssetType type) {
    _type = type;
    _held = {};
    if (auto* object = std::get_if<AssetObject>(&value)) {
        _held = *object;
    } else if (auto* text = std::get_if<std::string>(&value)) {
        _text = std::move(*text);
    } else if (auto* bytes = std::get_if<Bytes>(&value)) {
        if (type == AssetType::TEXT) {
            _text = toText(*bytes);
        } else if (type != AssetType::SOUND) {
            _bytes = std::move(*bytes);
        }
        if (options.decodingPolicy == DecodingPolicy::onLoad) decode();
    }
    _isLoaded = true;
}

AssetContent AssetsLoaderElement::content() {
    if (!_isLoaded) return {};
    if (_type == AssetType::TEXT) return _text;
    if (_type == AssetType::BINARY) return _bytes;
    decode();
    return _held.object ? AssetContent(_held) : AssetContent();
}

void AssetsLoaderElement::abort() {
    if (const auto request = std::exchange(_request, nullptr).lock()) request->abort();
}

void AssetsLoaderElement::receive(runtime::Response& response) {
    _request.reset();
    if (!response.ok()) return onIoError.trigger(response.error);
    if (_type == AssetType::CUSTOM) throw std::logic_error("Unknown type!");
    try {
        setContent(std::move(response.body), _type);
    } catch (const FormatError& error) {
        return onIoError.trigger(error.what());
    }
    onComplete.trigger();
}

void AssetsLoaderElement::decode() {
    if (_type != AssetType::DISPLAY_OBJECT || _held.object) return;
    const std::string name = _url.empty() ? _key : _url.substr(0, _url.find('?'));
    _held = isZip(name, _bytes) ? AssetObject(make<audio::SoundLibrary>(_bytes, name))
                                : AssetObject(display::BitmapData::decode(_bytes, name));
    _bytes = Bytes();
}

}  // namespace ostrel
