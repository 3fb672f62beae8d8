/*
 * Holds the waiting codes in a deque: pushPrior filters and adds at the front, while checkPrior
 * and popPrior work at the back.
 */
#include "HintOrder.h"

#include <algorithm>

#include "base/Log.h"

HintOrder* HintOrder::GetInstance() {
    static HintOrder* order = new HintOrder();  // never destroyed: codes wait across scenes
    return order;
}

bool HintOrder::isKnownPrior(int code) {
    // The activity range is half open: 200 to 223 pass, 224 does not.
    return code == PRIOR_SIGN_IN || (code >= PRIOR_ACTIVITY && code < PRIOR_ACTIVITY + 24) ||
           code == PRIOR_ACTIVITY_RESULT || code == PRIOR_NOTICE || code == PRIOR_QR_CODE;
}

void HintOrder::pushPrior(int code) {
    if (!isKnownPrior(code)) {
        ENGINE_LOGE("HintOrder: pop-up code %d has no pop-up, dropped", code);
        return;
    }
    if (!checkCurrentHavePrior(code)) codes_.push_front(code);
}

void HintOrder::popPrior() {
    if (!codes_.empty()) codes_.pop_back();
}

// 0 can stand for empty because isKnownPrior refuses it as a code.
int HintOrder::checkPrior() const { return codes_.empty() ? 0 : codes_.back(); }

// Works at any position, and an absent code changes nothing.
void HintOrder::removePrior(int code) {
    auto at = std::find(codes_.begin(), codes_.end(), code);
    if (at != codes_.end()) codes_.erase(at);
}

void HintOrder::clearPrior() { codes_.clear(); }

bool HintOrder::checkCurrentHavePrior(int code) const {
    return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
}
