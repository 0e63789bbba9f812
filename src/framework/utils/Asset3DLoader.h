#pragma once

#include "platform/base/Bytes.h"
#include "platform/scene/Node.h"

#include <variant>

namespace framework {

/// A node that fills itself from a model file.
class Asset3DLoader final : public scene::Node {
public:
    /// The file's bytes, or its location.
    using Source = std::variant<Bytes, std::string>;

    explicit Asset3DLoader(Source request, scene::Node* parent = nullptr, std::string name = {});

    /// Bytes are read at once, and throw a `FormatError` when they are no model. A location is
    /// fetched first, and reports its failure through `onError`.
    void load();
    /// Whether its children have been built.
    bool initialized() const { return _initialized; }

    Signal<> onComplete;
    Signal<const std::string&> onError;

private:
    void build(ByteView bytes);

    Source _source;
    bool _initialized = false;
};

}  // namespace framework
