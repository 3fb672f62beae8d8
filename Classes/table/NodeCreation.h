#pragma once
// The last step of a create function: an initialised node is autoreleased and returned, one that
// failed to initialise is released and null is returned. Main thread only.
//
//   auto* heap = new PokerHeap();
//   heap->setUp(way, spacing, size, faceDown);
//   return table::autoreleasedIf(heap, heap->init());

namespace table {

template <class T>
T* autoreleasedIf(T* node, bool initialised) {
    if (!initialised) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace table
