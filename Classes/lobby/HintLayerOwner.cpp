#include "HintLayerOwner.h"

#include "AssertLog.h"

namespace {

constexpr const char* kSource = "Classes/lobby/HintLayerOwner";

}  // namespace

// An owner that opens a pop-up offering one of these overrides it; reaching one here means the
// pop-up was opened by a screen that cannot do what its button asks.
void HintLayerOwner::backToHall() { logAssertion(kSource, __func__, __LINE__); }
void HintLayerOwner::closeCheckOnlineNumber() { logAssertion(kSource, __func__, __LINE__); }
void HintLayerOwner::loadingOnline() { logAssertion(kSource, __func__, __LINE__); }
void HintLayerOwner::gameOutHall() { logAssertion(kSource, __func__, __LINE__); }
void HintLayerOwner::loadRecharge() { logAssertion(kSource, __func__, __LINE__); }
void HintLayerOwner::enterBuyMessage() { logAssertion(kSource, __func__, __LINE__); }
