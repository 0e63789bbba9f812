/*
 * Fetches a list of JSON files strictly in turn: `load` requests the file at `_pointer`, `receive`
 * stores the parsed result, advances and calls `load` again. Reaching the end of the list reports
 * success; the first bad reply goes to `fail` instead, and no further request is made.
 */
#include "framework/loader/JSONLoader.h"

#include "platform/base/Numbers.h"
#include "platform/runtime/Request.h"
#include "platform/runtime/System.h"

#include <nlohmann/json.hpp>

namespace framework {

JSONLoader::JSONLoader(std::vector<File> list, Outcome callback, bool noCache)
    : _list(std::move(list)), _callback(std::move(callback)), _noCache(noCache) {
    load();
}

void JSONLoader::addLoadElement(std::string key, std::string url) {
    _list.push_back({std::move(key), std::move(url)});
}

void JSONLoader::load() {
    // A call while a request is under way changes nothing, as `receive` continues the chain.
    if (_request) return;
    if (_pointer == _list.size()) {
        // Keeps the loader alive if a listener drops the last reference to it, since `_callback`
        // is still needed afterwards.
        const Ref<JSONLoader> self = this;
        onComplete.trigger();
        std::exchange(_callback, nullptr)(true);
        return;
    }
    std::string url = _list[_pointer].url;
    if (_noCache) {
        // `a.json` gets `?rnd=`, while `a.json?v=2` already has a query and gets `&rnd=`.
        url += url.find('?') == std::string::npos ? "?rnd=" : "&rnd=";
        url += std::to_string(toInt(runtime::random() * runtime::now() * 1000));
    }
    _request = runtime::Request::get(url, {this, &JSONLoader::receive});
}

void JSONLoader::dispose() {
    _results.dispose();
    onComplete.dispose();
    onIoError.dispose();
    if (const auto request = std::exchange(_request, nullptr).lock()) request->abort();
}

const nlohmann::json* JSONLoader::getObject(const std::string& key) const {
    return _results.get(key).get();
}

void JSONLoader::receive(const runtime::Response& response) {
    // Must come before `load`, which returns early while a request is held.
    _request.reset();
    if (!response.ok()) return fail(response.error);
    auto document = nlohmann::json::parse(response.body, nullptr, false);
    if (document.is_discarded()) return fail("it is not valid JSON");
    _results.put(_list[_pointer++].key, std::make_shared<nlohmann::json>(std::move(document)));
    load();
}

void JSONLoader::fail(std::string cause) {
    // `_pointer` still marks the failed file, so a later `load` asks for it again.
    const ostrel::LoadError error{_list[_pointer].url, std::move(cause)};
    std::exchange(_callback, nullptr)(false);
    onIoError.trigger(error);
}

}  // namespace framework
