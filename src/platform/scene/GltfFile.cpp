/*
 * Reads a binary glTF model straight from the caller's bytes and throws a FormatError at the first
 * thing that does not hold. The constructor finds the JSON and the binary chunk. A caller then
 * walks the JSON through Field and hands a Field holding an index to view(), floats() or
 * indices(). The last two go through accessor(), which checks the layout and charges a shared
 * allowance before a vector is made. A Field points into the parsed JSON, so it must not outlive
 * the file.
 */
#include "platform/scene/GltfFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cstring>

namespace scene {

namespace {

static_assert(std::endian::native == std::endian::little,
              "glTF's numbers are copied as they stand");

constexpr std::uint32_t GLTF_MAGIC = 0x46546C67;
constexpr std::uint32_t JSON_CHUNK = 0x4E4F534A;
constexpr std::uint32_t BINARY_CHUNK = 0x004E4942;

enum ComponentType : std::size_t {
    BYTE = 5120,
    UNSIGNED_BYTE = 5121,
    SHORT = 5122,
    UNSIGNED_SHORT = 5123,
    UNSIGNED_INT = 5125,
    FLOAT = 5126,
};

/// No size, place, speed or time in a model comes near this.
constexpr float LARGEST = 1e6f;

// The offset is tested first so that the subtraction cannot wrap. In 12 bytes, offset 10 with size
// 4 fails as 4 > 2, while offset 12 with size 0 gives an empty view.
ByteView slice(ByteView bytes, std::size_t offset, std::size_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) throw FormatError("it is cut off");
    return bytes.subspan(offset, size);
}

template <class T>
T load(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint32_t wordAt(ByteView bytes, std::size_t offset) {
    return load<std::uint32_t>(slice(bytes, offset, 4).data());
}

/// Calls `use` with a zero of the C++ type that a component type stands for.
auto withType(std::size_t type, auto use) {
    // The zero only carries its type. `use` is compiled for all six types, whichever one the file
    // names, and must return the same type for each.
    switch (type) {
    case BYTE: return use(std::int8_t{});
    case UNSIGNED_BYTE: return use(std::uint8_t{});
    case SHORT: return use(std::int16_t{});
    case UNSIGNED_SHORT: return use(std::uint16_t{});
    case UNSIGNED_INT: return use(std::uint32_t{});
    case FLOAT: return use(float{});
    default: throw FormatError("an accessor has an unknown component type");
    }
}

}  // namespace

// A missing or null value yields another missing one, so keys can be chained and the final read
// decides whether absence is an error. A value that is present but not an object fails under its
// own key.
Field Field::operator[](const char* key) const {
    if (!_value || _value->is_null()) return {nullptr, key};
    if (!_value->is_object()) fail();
    const auto found = _value->find(key);
    return {found == _value->end() || found->is_null() ? nullptr : &*found, key};
}

std::size_t Field::size() const {
    if (_value && !_value->is_array()) fail();
    return _value ? _value->size() : 0;
}

Field Field::at(std::size_t index) const {
    if (index >= size()) throw FormatError(fmt::format("\"{}\" has no entry {}", _key, index));
    return {&(*_value)[index], _key};
}

std::vector<Field> Field::items() const {
    std::vector<Field> all;
    for (std::size_t i = 0; i < size(); ++i)
        all.push_back(at(i));
    return all;
}

// The number is read as a double, so 3.0 passes as 3 and 2.5 fails. The range is checked before
// the cast, which is undefined for values that do not fit.
std::size_t Field::whole(std::size_t most) const {
    if (!_value || !_value->is_number()) fail();
    const auto value = _value->get<double>();
    if (!(value >= 0 && value <= static_cast<double>(most)) || value != std::floor(value)) fail();
    return static_cast<std::size_t>(value);
}

double Field::number(double fallback) const {
    if (!_value) return fallback;
    if (!_value->is_number() || !(std::abs(_value->get<double>()) <= LARGEST)) fail();
    return _value->get<double>();
}

bool Field::flag(bool fallback) const {
    if (_value && !_value->is_boolean()) fail();
    return _value ? _value->get<bool>() : fallback;
}

std::string Field::text(std::string_view fallback) const {
    if (_value && !_value->is_string()) fail();
    return _value ? _value->get<std::string>() : std::string{fallback};
}

std::size_t Field::choice(std::initializer_list<std::string_view> words,
                          std::string_view fallback) const {
    const auto* found = std::ranges::find(words, text(fallback));
    if (found == words.end()) fail();
    return found - words.begin();
}

void Field::fail() const {
    throw FormatError(fmt::format("\"{}\" is {}", _key, _value ? "not valid" : "missing"));
}

struct GltfFile::Accessor {
    const std::uint8_t* data;
    std::size_t count;
    std::size_t width;
    std::size_t stride;
    std::size_t type;
    bool normalized;
};

GltfFile::GltfFile(ByteView bytes) : _allowance(32 * bytes.size()) {
    if (wordAt(bytes, 0) != GLTF_MAGIC || wordAt(bytes, 4) != 2 ||
        wordAt(bytes, 16) != JSON_CHUNK) {
        throw FormatError("it is not binary glTF 2.0");
    }
    bytes = slice(bytes, 0, wordAt(bytes, 8));
    const ByteView text = slice(bytes, 20, wordAt(bytes, 12));
    // A chunk is its length, its type, then its content. After 100 bytes of JSON the next length
    // is at 120, its type at 124 and its content at 128. Without a binary chunk, _binary stays
    // empty.
    const std::size_t next = 20 + text.size();
    if (next < bytes.size() && wordAt(bytes, next + 4) == BINARY_CHUNK) {
        _binary = slice(bytes, next + 8, wordAt(bytes, next));
    }
    _json = std::make_unique<nlohmann::json>(
        nlohmann::json::parse(text.data(), text.data() + text.size(), nullptr, false));
    if (!_json->is_object()) throw FormatError("its JSON is corrupt");
}

// Defined here because unique_ptr needs the complete json type to delete it, and the header only
// declares that type.
GltfFile::~GltfFile() = default;

Field GltfFile::operator[](const char* key) const {
    return Field{_json.get(), "glTF"}[key];
}

ByteView GltfFile::view(Field index) const {
    const Field view = (*this)["bufferViews"].at(index.whole());
    if (view["buffer"].wholeOr(0) != 0) view["buffer"].fail();
    return slice(_binary, view["byteOffset"].wholeOr(0), view["byteLength"].whole());
}

// The allowance starts at 32 times the file's size and is never refilled. Testing before
// subtracting keeps the unsigned value from wrapping.
void GltfFile::spend(std::size_t bytes) {
    if (bytes > _allowance) throw FormatError("it uses its data too many times over");
    _allowance -= bytes;
}

GltfFile::Accessor GltfFile::accessor(Field index) {
    constexpr std::array<std::size_t, 5> WIDTHS{1, 2, 3, 4, 16};
    const Field accessor = (*this)["accessors"].at(index.whole());
    if (accessor["sparse"]) accessor["sparse"].fail();
    const std::size_t count = accessor["count"].whole();
    if (count == 0) accessor["count"].fail();
    const std::size_t width =
        WIDTHS[accessor["type"].choice({"SCALAR", "VEC2", "VEC3", "VEC4", "MAT4"}, {})];
    const std::size_t type = accessor["componentType"].whole();
    const std::size_t size = width * withType(type, [](auto zero) { return sizeof zero; });

    const Field byteStride =
        (*this)["bufferViews"].at(accessor["bufferView"].whole())["byteStride"];
    const std::size_t stride = byteStride ? byteStride.whole(252) : size;
    if (stride < size) byteStride.fail();
    // The last element needs no padding after it: three VEC3 of floats at a stride of 16 take 2 *
    // 16 + 12 = 44 bytes. A count of zero is refused above because count - 1 would wrap.
    const ByteView bytes = slice(view(accessor["bufferView"]), accessor["byteOffset"].wholeOr(0),
                                 (count - 1) * stride + size);
    spend(count * size);
    return {bytes.data(), count, width, stride, type, accessor["normalized"].flag(false)};
}

std::vector<float> GltfFile::floats(Field index, std::size_t width, std::size_t fewest) {
    const Accessor from = accessor(index);
    // A `fewest` of 0 asks for exactly `width` components. With a width of 4 and a fewest of 3, a
    // VEC3 passes and its fourth value stays 1.
    if (from.width > width || from.width < (fewest ? fewest : width)) index.fail();
    std::vector<float> values(from.count * width, 1);
    withType(from.type, [&]<class T>(T) {
        const bool scaled = from.normalized && std::is_integral_v<T>;
        // Scales a normalized integer so that its type's greatest value becomes 1: an unsigned
        // byte of 51 gives 0.2.
        const float unit = scaled ? 1 / static_cast<float>(std::numeric_limits<T>::max()) : 1;
        for (std::size_t i = 0; i < from.count; ++i) {
            for (std::size_t k = 0; k < from.width; ++k) {
                const float value =
                    unit * static_cast<float>(load<T>(from.data + i * from.stride + k * sizeof(T)));
                // Negated so that NaN, which fails every ordered comparison, is refused too.
                if (!(std::abs(value) <= LARGEST)) index.fail();
                values[i * width + k] = value;
            }
        }
    });
    return values;
}

std::vector<std::uint32_t> GltfFile::indices(Field index) {
    const Accessor from = accessor(index);
    std::vector<std::uint32_t> values(from.count);
    withType(from.type, [&]<class T>(T) {
        if (!std::is_unsigned_v<T> || from.width != 1) index.fail();
        for (std::size_t i = 0; i < from.count; ++i)
            values[i] = static_cast<std::uint32_t>(load<T>(from.data + i * from.stride));
    });
    return values;
}

}  // namespace scene
