/*
 * Turns the bytes of one model, or of a zip of models, into nodes by way of one helper that puts
 * the model's path before the text of a format error.
 */
#include "platform/scene/Bundle.h"

#include "platform/base/Zip.h"
#include "platform/scene/ModelReader.h"

namespace scene {

namespace {

Ref<Node> read(ByteView bytes, const std::string& name, const std::string& path,
               ModelReader::Images& images) {
    try {
        return ModelReader{bytes, path, images}.read(name);
    } catch (const FormatError& error) {
        throw FormatError(path + ": " + error.what());
    }
}

}  // namespace

Ref<Node> readModel(ByteView bytes, const std::string& name) {
    ModelReader::Images images;
    return read(bytes, name, name, images);
}

Ref<Node> readBundle(ByteView bytes, const std::string& name) {
    const auto entries = unzip(bytes, name);
    const auto bundle = make<Node>(name);
    // One store serves every entry, so the readers of a bundle share it.
    ModelReader::Images images;
    for (const auto& [path, model] : entries) {
        // Folders can have entries of their own in a zip, which end in a slash and hold no model.
        const bool isFolder = path.ends_with('/');
        if (!isFolder) bundle->addChild(read(model, path, name + ": " + path, images));
    }
    return bundle;
}

}  // namespace scene
