/*
 * Keeps entries in a vector, in the order they were added, beside a hash index from each key to
 * its position there. Lookups go through the index and walks through the vector, so whatever adds
 * or removes an entry must update both. Values are disposed on request, after the map itself has
 * been brought up to date.
 */
#pragma once

#include "platform/base/Complain.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

inline namespace base {

/// A map that can dispose its values. It is walked in the order of insertion, never of addresses,
/// so that a run repeats exactly. Take `valuesToArray` to walk it while it changes.
template <class Key, class Value>
class KeyedMap {
public:
    using Entry = std::pair<Key, Value>;

    // A key that is already there keeps its place in the order. The value it held is overwritten,
    // not disposed.
    Value put(const Key& key, Value value) {
        // The size before the append is the position that a new entry will get.
        const auto [slot, isNew] = _index.try_emplace(key, _entries.size());
        if (isNew) {
            _entries.emplace_back(key, value);
        } else {
            _entries[slot->second].second = value;
        }
        return value;
    }

    /// The value, or an empty one (null, 0) for a key that holds none.
    Value get(const Key& key) const {
        const Value* value = find(key);
        return value ? *value : Value{};
    }

    /// Valid until the map next changes.
    const Value* find(const Key& key) const {
        const auto slot = _index.find(key);
        return slot == _index.end() ? nullptr : &_entries[slot->second].second;
    }
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    Value remove(const Key& key, bool disposeValue = false) {
        const auto slot = _index.find(key);
        if (slot == _index.end()) return Value{};
        const std::size_t position = slot->second;
        Entry removed = std::move(_entries[position]);
        _index.erase(slot);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        // Everything behind the gap has moved down by one: removing position 1 of 4 turns
        // positions 2 and 3 into 1 and 2. This makes a removal near the front of a long map slow.
        for (std::size_t i = position; i < _entries.size(); ++i)
            _index[_entries[i].first] = i;
        // The entry is already out, so a dispose that calls back into the map finds it consistent.
        if (disposeValue) disposeOf(removed.second);
        return std::move(removed.second);
    }

    void dispose(bool disposeValues = false) {
        // Emptied before any value is disposed, for the same reason as in remove.
        auto entries = std::exchange(_entries, {});
        _index.clear();
        if (!disposeValues) return;
        for (Entry& entry : entries)
            disposeOf(entry.second);
    }

    int length() const { return static_cast<int>(_entries.size()); }
    bool empty() const { return _entries.empty(); }
    /// A key whose value is null holds nothing.
    bool hasKey(const Key& key) const {
        const Value* value = find(key);
        // Only pointers, raw or smart, can be null. For other types, such as a vector, being
        // present is enough, even when the value is empty.
        if constexpr (requires { value->get() != nullptr; } || std::is_pointer_v<Value>) {
            return value && *value;
        } else {
            return value != nullptr;
        }
    }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    KeyedMap clone() const { return *this; }

    std::vector<Key> keysToArray() const { return collect(&Entry::first); }
    std::vector<Value> valuesToArray() const { return collect(&Entry::second); }

    template <class F, class... Extra>
    void forEach(F&& callback, const Extra&... extra) const {
        // This walks a copy, so the callback may put and remove. A value removed by an earlier
        // call is still visited.
        for (const Value& value : valuesToArray())
            callback(value, extra...);
    }

    std::string dumpToString() const {
        std::string text;
        for (const auto& [key, value] : _entries)
            text += show(key) + " : " + show(value) + "\n";
        return text;
    }
    void dump(const std::string& info = "") const {
        complain("{}{}{}", info, info.empty() ? "" : "\n", dumpToString());
    }

private:
    static void disposeOf([[maybe_unused]] Value& value) {
        // Types without a dispose method compile to nothing here, so asking to dispose them does
        // no harm.
        if constexpr (requires { value->dispose(); }) {
            if (value) value->dispose();
        }
    }

    template <class T>
    std::vector<T> collect(T Entry::* member) const {
        std::vector<T> all;
        all.reserve(_entries.size());
        for (const Entry& entry : _entries)
            all.push_back(entry.*member);
        return all;
    }

    template <class T>
    static std::string show(const T& thing) {
        // Tested first, so that whatever converts to a pointer, a Ref included, prints as its
        // address.
        if constexpr (std::is_convertible_v<T, const void*>) {
            return fmt::format("{}", static_cast<const void*>(thing));
        } else if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", thing);
        } else {
            return "?";
        }
    }

    std::vector<Entry> _entries;
    // Holds the position in _entries of each key there, and no other keys.
    std::unordered_map<Key, std::size_t> _index;
};

}  // namespace base
