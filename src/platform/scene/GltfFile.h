#pragma once

#include "platform/base/Bytes.h"

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace scene {

/// A JSON value of a model file, or the lack of one. Every way of reading it is checked, and throws
/// a FormatError that names its key.
class Field {
public:
    Field(const nlohmann::json* value, const char* key) : _value(value), _key(key) {}

    explicit operator bool() const { return _value != nullptr; }
    Field operator[](const char* key) const;
    /// An array that is missing counts as empty.
    std::size_t size() const;
    Field at(std::size_t index) const;
    std::vector<Field> items() const;

    std::size_t whole(std::size_t most = 1u << 30) const;
    std::size_t wholeOr(std::size_t fallback) const { return _value ? whole() : fallback; }
    double number(double fallback) const;
    bool flag(bool fallback) const;
    std::string text(std::string_view fallback = {}) const;
    /// The place of its text among the words.
    std::size_t choice(std::initializer_list<std::string_view> words,
                       std::string_view fallback) const;

    template <int N>
    glm::vec<N, float> vector(glm::vec<N, float> fallback) const {
        if (_value && size() != N) fail();
        for (int i = 0; _value && i < N; ++i)
            fallback[i] = static_cast<float>(at(i).number(0));
        return fallback;
    }

    [[noreturn]] void fail() const;

private:
    const nlohmann::json* _value;
    const char* _key;
};

/// The container of a binary glTF file, read in place. Nothing in it is trusted: whatever points
/// outside the file or is not a sane number throws a FormatError.
class GltfFile {
public:
    /// The bytes must outlive it.
    explicit GltfFile(ByteView bytes);
    ~GltfFile();

    Field operator[](const char* key) const;
    /// The bytes of the buffer view that a field names.
    ByteView view(Field index) const;
    /// The elements of the accessor that a field names, which must have between `fewest` and
    /// `width` components; each is padded to `width` with ones.
    std::vector<float> floats(Field index, std::size_t width, std::size_t fewest = 0);
    std::vector<std::uint32_t> indices(Field index);
    /// Counts bytes taken out of the file, so that a small one cannot ask for the same data until
    /// the memory is gone.
    void spend(std::size_t bytes);

private:
    struct Accessor;
    Accessor accessor(Field index);

    std::unique_ptr<nlohmann::json> _json;
    ByteView _binary;
    std::size_t _allowance;
};

}  // namespace scene
