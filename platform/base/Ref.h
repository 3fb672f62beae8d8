#pragma once
// Reference counting for every engine object. A new object starts with one reference owned by
// its creator; autorelease() hands that reference to the pool, which drops it after the frame.
// Objects are used on the main thread only.
//
//   auto* node = new Node();   // count 1
//   node->autorelease();       // released when the frame ends unless someone retained it

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Deletes the object when the count reaches zero. REQUIRES: the caller owns one of the
    // references (an object released once too often is gone and cannot be checked).
    // Retaining and releasing from inside the destructor are harmless.
    void release();
    Ref* autorelease();
    // 0 while the object is being destroyed.
    unsigned int getReferenceCount() const { return referenceCount_ == kDestroying ? 0 : referenceCount_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    template <class T>
    friend class WeakRef;
    static constexpr unsigned int kDestroying = ~0u;

    // Shared with the WeakRefs watching this object; cleared when its destruction starts.
    const std::shared_ptr<Ref*>& lifeline() const;
    void endLifeline();

    unsigned int referenceCount_ = 1;
    mutable std::shared_ptr<Ref*> lifeline_;  // made by the first WeakRef
};

// Watches an object without owning it: get() answers null once the object's destruction has
// begun, so a pointer kept across frames is never followed to a freed object, nor to a new one
// made at the same address. Main thread only, like the objects.
//
//   engine::WeakRef<Node> panel(node);
//   if (Node* alive = panel.get()) alive->setVisible(true);
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(T* object)
        : object_(object), life_(object ? static_cast<const Ref*>(object)->lifeline() : nullptr) {}
    T* get() const { return life_ && *life_ ? object_ : nullptr; }
    void reset() { *this = WeakRef(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<Ref*> life_;
};

// Objects handed over by autorelease(), released when the director drains the pool after each
// frame. Releasing may create or autorelease further objects: the drain repeats until empty.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object);
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Retains in a scope: keeps an object alive while a call on it may remove it from its parent.
class RefGuard {
public:
    explicit RefGuard(Ref* ref) : ref_(ref) {
        if (ref_) ref_->retain();
    }
    ~RefGuard() {
        if (ref_) ref_->release();
    }
    RefGuard(const RefGuard&) = delete;
    RefGuard& operator=(const RefGuard&) = delete;

private:
    Ref* ref_;
};

}  // namespace engine
