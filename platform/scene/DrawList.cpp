#include "scene/DrawList.h"

#include <algorithm>

#include "scene/Node.h"

namespace engine {

void DrawList::sortByGlobalZOrder() {
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.node->getGlobalZOrder() < b.node->getGlobalZOrder();
    });
}

long DrawList::indexOf(const Node* node) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].node == node) return static_cast<long>(i);
    return -1;
}

}  // namespace engine
