#pragma once

#include "framework/utils/Rnd.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <tuple>
#include <vector>

namespace framework {

/// A "property" is whatever `std::invoke` can read from an element: a pointer to a field or to a
/// getter, or a lambda. Several properties and their values come as two tuples of one length.
class ArrayUtilities {
public:
    template <typename T>
    using Grid = std::vector<std::vector<T>>;

    ArrayUtilities() = delete;

    template <typename T>
    static std::vector<T>& shuffleArray(std::vector<T>& array) {
        const auto last = static_cast<double>(std::ssize(array) - 1);
        for (std::size_t i = 0; i + 1 < array.size(); ++i) {
            std::swap(array[i], array[roundHalfUp(Rnd::random() * last)]);
        }
        return array;
    }

    /// The first match, or null. The pointer points into `array`.
    template <std::ranges::range Array, typename Property, typename Value>
    static auto* findObjectInArrayByProperty(Array& array, Property property, const Value& value) {
        const auto found = std::ranges::find_if(
            array, [&](const auto& element) { return std::invoke(property, element) == value; });
        return found == std::ranges::end(array) ? nullptr : std::addressof(*found);
    }

    /// Every match, from the last to the first.
    template <typename T, typename Properties, typename Values>
    static std::vector<T> findObjectInArrayByProperties(const std::vector<T>& array,
                                                        const Properties& properties,
                                                        const Values& values) {
        std::vector<T> found;
        std::copy_if(array.rbegin(), array.rend(), std::back_inserter(found),
                     [&](const T& element) { return matches(element, properties, values); });
        return found;
    }

    template <typename T, typename Value>
    static bool contains(const std::vector<T>& array, const Value& value) {
        return std::find(array.begin(), array.end(), value) != array.end();
    }

    /// The same length, and every element of `first` occurs in `second`.
    template <typename T>
    static bool matchArrays(const std::vector<T>& first, const std::vector<T>& second) {
        return first.size() == second.size() &&
               std::ranges::all_of(first, [&](const T& item) { return contains(second, item); });
    }

    template <typename T>
    static std::vector<T>& mergeUnique(std::vector<T>& source, const std::vector<T>& toAdd) {
        for (const T& element : toAdd) {
            if (!contains(source, element)) source.push_back(element);
        }
        return source;
    }

    /// Removes the first occurrence only.
    template <typename T, typename Value>
    static void removeValueFromArray(std::vector<T>& array, const Value& value) {
        const auto found = std::find(array.begin(), array.end(), value);
        if (found != array.end()) array.erase(found);
    }

    /// Removes the first occurrence of each.
    template <typename T>
    static std::vector<T>& removeFrom(std::vector<T>& source, std::vector<T> toRemove) {
        for (const T& element : toRemove)
            removeValueFromArray(source, element);
        return source;
    }

    template <typename T>
    static void removeObjectsInArray(std::vector<T>& array, const std::vector<T>& removeObjects) {
        removeFrom(array, removeObjects);
    }

    /// Removes and returns the last match.
    template <typename T, typename Property, typename Value>
    static std::optional<T> removeObjectInArrayByProperty(std::vector<T>& array, Property property,
                                                          const Value& value) {
        const auto found = std::find_if(array.rbegin(), array.rend(), [&](const T& element) {
            return std::invoke(property, element) == value;
        });
        if (found == array.rend()) return std::nullopt;
        T removed = std::move(*found);
        array.erase(std::next(found).base());
        return removed;
    }

    /// Removes every match.
    template <typename T, typename Properties, typename Values>
    static void removeObjectInArrayByProperties(std::vector<T>& array, const Properties& properties,
                                                const Values& values) {
        static_assert(std::tuple_size_v<Properties> == std::tuple_size_v<Values>,
                      "removeObjectInArrayByProperties::: Property Array and Value Array must "
                      "have the same length...");
        std::erase_if(array, [&](const T& item) { return matches(item, properties, values); });
    }

    template <typename Pointer>
    static void setObjectInArrayToNull(std::vector<Pointer>& array, Pointer object) {
        std::replace(array.begin(), array.end(), object, Pointer{});
    }

    /// A quarter turn clockwise. The first row gives the number of columns.
    template <typename T>
    static Grid<T> rotateRight(const Grid<T>& grid) {
        return flipHorizontal(transposed(grid));
    }

    template <typename T>
    static Grid<T> rotateLeft(const Grid<T>& grid) {
        return flipVertical(transposed(grid));
    }

    template <typename T>
    static Grid<T> flipHorizontal(Grid<T> grid) {
        for (std::vector<T>& row : grid)
            std::ranges::reverse(row);
        return grid;
    }

    template <typename T>
    static Grid<T> flipVertical(Grid<T> grid) {
        std::ranges::reverse(grid);
        return grid;
    }

private:
    template <typename T, typename Properties, typename Values>
    static bool matches(const T& element, const Properties& properties, const Values& values) {
        static_assert(std::tuple_size_v<Properties> == std::tuple_size_v<Values>,
                      "Each property needs one value.");
        const auto read = [&](const auto&... property) {
            return std::tuple(std::invoke(property, element)...);
        };
        return std::apply(read, properties) == values;
    }

    template <typename T>
    static Grid<T> transposed(const Grid<T>& grid) {
        Grid<T> columns(grid.empty() ? 0 : grid.front().size());
        for (std::size_t column = 0; column < columns.size(); ++column) {
            for (const std::vector<T>& row : grid) {
                columns[column].push_back(column < row.size() ? row[column] : T{});
            }
        }
        return columns;
    }
};

}  // namespace framework
