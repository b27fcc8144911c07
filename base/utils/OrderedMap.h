#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace campfire {

// A dictionary that enumerates in insertion order. Erasing keeps the order of the rest; a key
// added after an erase goes to the end. Keys need std::hash. Do not change a key through an
// iterator.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() {
        _items.clear();
        _index.clear();
    }

    // Adds the key with a value made from `args` unless it is already there.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (const auto it = _index.find(key); it != _index.end()) return {_items.begin() + it->second, false};
        _index.emplace(key, _items.size());
        _items.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                            std::forward_as_tuple(std::forward<Args>(args)...));
        return {_items.end() - 1, true};
    }

    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto result = try_emplace(key, std::forward<M>(value));
        if (!result.second) result.first->second = std::forward<M>(value);
        return result;
    }

    V& operator[](const K& key) { return try_emplace(key).first->second; }

    iterator find(const K& key) {
        const auto it = _index.find(key);
        return it == _index.end() ? _items.end() : _items.begin() + it->second;
    }
    const_iterator find(const K& key) const {
        const auto it = _index.find(key);
        return it == _index.end() ? _items.end() : _items.begin() + it->second;
    }

    bool contains(const K& key) const { return _index.contains(key); }

    // The value, or nullptr when the key is missing.
    V* TryGet(const K& key) {
        const auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const V* TryGet(const K& key) const {
        const auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }

    std::size_t erase(const K& key) {
        const auto it = _index.find(key);
        if (it == _index.end()) return 0;
        const std::size_t position = it->second;
        _index.erase(it);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < _items.size(); ++i) _index[_items[i].first] = i;
        return 1;
    }

private:
    std::vector<value_type> _items;
    std::unordered_map<K, std::size_t, Hash> _index;
};

}  // namespace campfire
