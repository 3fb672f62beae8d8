#include "base/Ref.h"

#include <algorithm>

namespace engine {

Ref::~Ref() { endLifeline(); }

const std::shared_ptr<Ref*>& Ref::lifeline() const {
    if (!lifeline_ && referenceCount_ != kDestroying) lifeline_ = std::make_shared<Ref*>(const_cast<Ref*>(this));
    return lifeline_;
}

void Ref::endLifeline() {
    if (lifeline_) *lifeline_ = nullptr;
}

// While the destructor runs the object is marked as going: a retain and release inside it (a
// guard taken by code the destructor calls) must not bring it back or delete it a second time.
void Ref::retain() {
    if (referenceCount_ != kDestroying) ++referenceCount_;
}

void Ref::release() {
    if (referenceCount_ == kDestroying) return;
    if (--referenceCount_ == 0) {
        referenceCount_ = kDestroying;
        endLifeline();  // before the destructors of the derived parts run
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::clear() {
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* r : batch) r->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
