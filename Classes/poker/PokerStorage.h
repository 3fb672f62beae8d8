#pragma once
// The contiguous card buffer behind every card set.
//
// Holds up to `kInlineCapacity` cards inside the object (a landlord's hand is 20 cards), so the
// sets that the hint searches and the computer player build and copy by the dozen never touch
// the heap; larger sets (a whole deck) spill to one heap block. It keeps whatever order its
// owner writes; `PokerSet` keeps it sorted. A value type: copies are deep. Not thread-safe.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "Poker.h"

class PokerStorage {
public:
    static constexpr uint32_t kInlineCapacity = 20;

    PokerStorage() noexcept = default;
    PokerStorage(const PokerStorage& other) { assign(other); }
    PokerStorage(PokerStorage&& other) noexcept { take(other); }
    PokerStorage& operator=(const PokerStorage& other) {
        if (this != &other) assign(other);
        return *this;
    }
    PokerStorage& operator=(PokerStorage&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~PokerStorage() { release(); }

    const poker* data() const { return heap_ ? heap_ : inline_; }
    poker* data() { return heap_ ? heap_ : inline_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const poker* begin() const { return data(); }
    const poker* end() const { return data() + size_; }
    const poker& operator[](size_t i) const { return data()[i]; }

    // Inserts `card` before position `pos` (0 <= pos <= size()).
    void insert(size_t pos, const poker& card) {
        if (size_ == capacity_) grow(capacity_ * 2);
        poker* d = data();
        std::memmove(d + pos + 1, d + pos, (size_ - pos) * sizeof(poker));
        d[pos] = card;
        ++size_;
    }

    // Appends `card` (taken by value: it may be a card of this buffer); the caller keeps the order
    // it needs.
    void push_back(const poker card) {
        if (size_ == capacity_) grow(capacity_ * 2);
        data()[size_++] = card;
    }

    // Makes room for `n` more cards at the end and answers where they go; the caller writes them
    // all before any other use of the buffer.
    poker* extend(size_t n) {
        if (size_ + n > capacity_) grow(static_cast<uint32_t>(size_ + n > 2 * capacity_ ? size_ + n : 2 * capacity_));
        poker* d = data() + size_;
        size_ += static_cast<uint32_t>(n);
        return d;
    }

    // Appends the `n` cards from `cards`, which must not lie in this buffer.
    void append(const poker* cards, size_t n) {
        poker* d = extend(n);
        for (size_t i = 0; i < n; ++i) d[i] = cards[i];
    }

    // Removes the positions [first, last).
    void erase(size_t first, size_t last) {
        poker* d = data();
        std::memmove(d + first, d + last, (size_ - last) * sizeof(poker));
        size_ -= static_cast<uint32_t>(last - first);
    }

    void clear() { size_ = 0; }

    void reserve(size_t n) {
        if (n > capacity_) grow(static_cast<uint32_t>(n));
    }

private:
    void grow(uint32_t capacity) {
        poker* block = new poker[capacity];
        std::memcpy(block, data(), size_ * sizeof(poker));
        delete[] heap_;
        heap_ = block;
        capacity_ = capacity;
    }
    void assign(const PokerStorage& other) {
        size_ = 0;
        reserve(other.size_);
        std::memcpy(data(), other.data(), other.size_ * sizeof(poker));
        size_ = other.size_;
    }
    void take(PokerStorage& other) {
        if (other.heap_) {
            heap_ = other.heap_;
            capacity_ = other.capacity_;
            other.heap_ = nullptr;
            other.capacity_ = kInlineCapacity;
        } else {
            std::memcpy(inline_, other.inline_, other.size_ * sizeof(poker));
        }
        size_ = other.size_;
        other.size_ = 0;
    }
    void release() {
        delete[] heap_;
        heap_ = nullptr;
        capacity_ = kInlineCapacity;
        size_ = 0;
    }

    poker* heap_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ = kInlineCapacity;
    poker inline_[kInlineCapacity];
};
