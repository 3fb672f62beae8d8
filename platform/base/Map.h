#pragma once
// A dictionary from keys to reference-counted objects that owns one reference to each value: a
// value is retained when inserted and released when erased, replaced or cleared. Keys are kept in
// their natural order so that iteration is the same on every run. Main thread only.
//
//   Map<std::string, SpriteFrame*> frames;
//   frames.insert("card_1", frame);

#include <map>
#include <type_traits>
#include <vector>

#include "base/Log.h"
#include "base/Ref.h"

namespace engine {

template <class K, class V>
class Map {
    static_assert(std::is_pointer<V>::value, "Map holds pointers to Ref objects");

public:
    using iterator = typename std::map<K, V>::iterator;
    using const_iterator = typename std::map<K, V>::const_iterator;

    Map() = default;
    Map(const Map& other) : data_(other.data_) {
        for (auto& entry : data_) entry.second->retain();
    }
    Map(Map&& other) noexcept : data_(std::move(other.data_)) { other.data_.clear(); }
    ~Map() { clear(); }
    Map& operator=(const Map& other) {
        if (this != &other) {
            for (auto& entry : other.data_) entry.second->retain();
            clear();
            data_ = other.data_;
        }
        return *this;
    }
    Map& operator=(Map&& other) noexcept {
        if (this != &other) {
            clear();
            data_ = std::move(other.data_);
            other.data_.clear();
        }
        return *this;
    }

    iterator begin() { return data_.begin(); }
    iterator end() { return data_.end(); }
    const_iterator begin() const { return data_.begin(); }
    const_iterator end() const { return data_.end(); }

    size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }

    // Replaces the value of an existing key (releasing the old one). A null value is refused.
    void insert(const K& key, V object) {
        if (!object) {
            ENGINE_LOGE("Map: a null object cannot be inserted");
            return;
        }
        object->retain();
        auto it = data_.find(key);
        if (it == data_.end()) {
            data_.emplace(key, object);
        } else {
            V old = it->second;
            it->second = object;
            old->release();
        }
    }
    // The value, or nullptr when the key is absent.
    V at(const K& key) const {
        auto it = data_.find(key);
        return it == data_.end() ? nullptr : it->second;
    }
    iterator find(const K& key) { return data_.find(key); }
    const_iterator find(const K& key) const { return data_.find(key); }
    bool contains(const K& key) const { return data_.count(key) != 0; }

    size_t erase(const K& key) {
        auto it = data_.find(key);
        if (it == data_.end()) return 0;
        erase(it);
        return 1;
    }
    iterator erase(iterator position) {
        V object = position->second;
        iterator next = data_.erase(position);
        object->release();
        return next;
    }
    void clear() {
        std::map<K, V> old;
        old.swap(data_);
        for (auto& entry : old) entry.second->release();
    }

    std::vector<K> keys() const {
        std::vector<K> result;
        result.reserve(data_.size());
        for (auto& entry : data_) result.push_back(entry.first);
        return result;
    }
    // Keys whose value is object, in key order.
    std::vector<K> keys(V object) const {
        std::vector<K> result;
        for (auto& entry : data_)
            if (entry.second == object) result.push_back(entry.first);
        return result;
    }

private:
    std::map<K, V> data_;
};

}  // namespace engine
