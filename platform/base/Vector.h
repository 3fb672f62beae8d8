#pragma once
// A list of reference-counted objects that owns one reference to each element: an element is
// retained when it enters and released when it leaves (erase, replace, clear, destruction).
// Copies retain every element again. Main thread only, like the objects it holds.
//
//   Vector<Node*> cards;
//   cards.pushBack(Sprite::create("card.png"));  // stays alive while listed
//
// T is a pointer to a class derived from Ref. Null elements are refused (logged, not added).

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "base/Log.h"
#include "base/Ref.h"

namespace engine {

template <class T>
class Vector {
    static_assert(std::is_pointer<T>::value, "Vector holds pointers to Ref objects");

public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;
    using reverse_iterator = typename std::vector<T>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

    Vector() = default;
    explicit Vector(size_t capacity) { data_.reserve(capacity); }
    Vector(std::initializer_list<T> list) {
        data_.reserve(list.size());
        for (T object : list) pushBack(object);
    }
    Vector(const Vector& other) : data_(other.data_) { retainAll(); }
    Vector(Vector&& other) noexcept : data_(std::move(other.data_)) { other.data_.clear(); }
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other) {
        if (this != &other) {
            other.retainAllConst();
            clear();
            data_ = other.data_;
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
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
    reverse_iterator rbegin() { return data_.rbegin(); }
    reverse_iterator rend() { return data_.rend(); }
    const_reverse_iterator rbegin() const { return data_.rbegin(); }
    const_reverse_iterator rend() const { return data_.rend(); }

    size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }
    size_t capacity() const { return data_.capacity(); }
    void reserve(size_t n) { data_.reserve(n); }

    // REQUIRES: index < size() (front/back: not empty).
    T at(size_t index) const { return data_.at(index); }
    T front() const { return data_.front(); }
    T back() const { return data_.back(); }

    bool contains(T object) const { return std::find(data_.begin(), data_.end(), object) != data_.end(); }
    // Position of the first occurrence, or -1.
    long getIndex(T object) const {
        auto it = std::find(data_.begin(), data_.end(), object);
        return it == data_.end() ? -1 : static_cast<long>(it - data_.begin());
    }
    const_iterator find(T object) const { return std::find(data_.begin(), data_.end(), object); }
    iterator find(T object) { return std::find(data_.begin(), data_.end(), object); }

    void pushBack(T object) {
        if (!accept(object)) return;
        object->retain();
        data_.push_back(object);
    }
    void pushBack(const Vector& other) {
        Vector copy(other);  // other may be *this
        for (T object : copy) pushBack(object);
    }
    // An index past the end appends.
    void insert(size_t index, T object) {
        if (!accept(object)) return;
        object->retain();
        data_.insert(data_.begin() + static_cast<long>(std::min(index, data_.size())), object);
    }
    void popBack() {
        if (data_.empty()) return;
        T last = data_.back();
        data_.pop_back();
        last->release();
    }
    // Removes the first occurrence, or every occurrence when removeAll is set.
    void eraseObject(T object, bool removeAll = false) {
        for (size_t i = 0; i < data_.size();) {
            if (data_[i] == object) {
                erase(i);
                if (!removeAll) return;
            } else {
                ++i;
            }
        }
    }
    iterator erase(iterator position) {
        T object = *position;
        iterator next = data_.erase(position);
        long offset = next - data_.begin();
        object->release();  // may run destructors that touch other lists, not this one's iterators
        return data_.begin() + offset;
    }
    void erase(size_t index) {
        if (index >= data_.size()) return;
        erase(data_.begin() + static_cast<long>(index));
    }
    void replace(size_t index, T object) {
        if (index >= data_.size() || !accept(object)) return;
        object->retain();
        T old = data_[index];
        data_[index] = object;
        old->release();
    }
    void swap(size_t a, size_t b) {
        if (a < data_.size() && b < data_.size()) std::swap(data_[a], data_[b]);
    }
    void reverse() { std::reverse(data_.begin(), data_.end()); }
    void clear() {
        std::vector<T> old;
        old.swap(data_);
        for (T object : old) object->release();
    }
    bool equals(const Vector& other) const { return data_ == other.data_; }

    // The plain pointers, for algorithms that do not change membership.
    const std::vector<T>& raw() const { return data_; }

private:
    static bool accept(T object) {
        if (object) return true;
        ENGINE_LOGE("Vector: a null object cannot be added");
        return false;
    }
    void retainAll() {
        for (T object : data_) object->retain();
    }
    void retainAllConst() const {
        for (T object : data_) object->retain();
    }

    std::vector<T> data_;
};

}  // namespace engine
