#pragma once

#include <cstdlib>
#include <filesystem>

namespace whole {

/// A new, empty folder that ends with this object.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tombstep-test-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
        path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { remove_all(path); }

    std::filesystem::path path;
};

}  // namespace whole
