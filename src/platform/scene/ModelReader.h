#pragma once

#include "platform/scene/Geometry.h"
#include "platform/scene/GltfFile.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Track.h"

#include <map>

namespace scene {

/// Turns one glTF file into nodes, and its right-handed space into ours.
class ModelReader {
public:
    /// Pictures by their bytes and whether they repeat, so that the models of a bundle share them.
    /// The keys point into the files.
    using Images = std::map<std::pair<std::string_view, bool>, Ref<Image>>;

    /// `path` is named by a picture that later fails to unpack.
    ModelReader(ByteView bytes, std::string path, Images& images);

    Ref<Node> read(const std::string& name);

private:
    Ref<Node> readNode(Field index, int depth);
    Ref<Node> makeNode(Field node);
    Ref<Node> readParticles(std::string name, Field particles);
    const std::vector<Surface>& surfacesOf(Field index);
    Ref<Geometry> readGeometry(Field primitive);
    std::vector<Influence> readInfluences(Field attributes, std::size_t count);
    void readSkin(Mesh& mesh, Field skin);
    void readAnimation(Field animation);
    Keys readKeys(Field sampler, std::size_t width);
    Ref<Material> materialOf(Field index);
    Ref<Filter> readFilter(Field filter);
    Ref<Image> imageOf(Field filter);

    GltfFile _file;
    std::string _path;
    Images& _images;
    // By their indices in the file.
    std::map<std::size_t, Ref<Node>> _nodes;
    std::map<std::size_t, std::vector<Surface>> _meshes;
    std::map<std::size_t, Ref<Material>> _materials;
};

}  // namespace scene
