#pragma once
// Two checks that every screen passes, for the screen tests: a focus walk over the active key
// handler and a layout check over the frame's draw list. Both return their findings as lines of
// the form "<screen>: <what is wrong>", empty when the screen passes (expectNoFindings fails the
// test on each).
//
// The focus walk starts from the handler's focus (the first arrow's when there is none), presses
// each arrow from every stop breadth-first and records every stop. It reports:
//   "unreached button X"          a visible, pressable button of the handler's screen no arrow reaches
//   "stop on hidden node X"       a stop that is not fully visible
//   "stop on transparent node X"  a stop that shows nothing, standing on nothing that shows
//   "no marker at stop X"         the handler's arrow is not drawn on the stop
//   "trap at X"                   no arrow leaves the stop and BACK presses nothing (a dialog
//                                 whose one button is the stop is left by OK on it)
// BACK from an opened screen is checked by the test with backReturnsFocus.
//
// The layout check reports:
//   "text \"...\" of node N covered by picture P drawn later"
//   "button N covered by picture P drawn later"
//   "text run \"...\" of node N leaves panel Q"
// where a picture covers when its opaque pixels hide at least half of the text line or button,
// and is not part of the covered node; a text's panel is the nearest node at or above it that
// draws a picture.
//
// Nodes are named by their path of names from the screen's root ("Panel_gm/Image_gm/btn_sure");
// a node without a name by its kind and place among its parent's children. Main thread only.
//
//   std::vector<std::string> found = engine::testing::walkFocus("gm", [&] { step(); });
//   append(found, engine::testing::checkLayout("gm", panel));

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine
class FocusButton;

namespace engine {
namespace testing {

struct FocusWalkResult {
    std::vector<Node*> stops;  // in the order reached
    std::vector<std::string> findings;
};

// Walks the manager's active handler (it must be a FocusButton). frame runs one frame of the test
// (keys are dispatched at once, then a frame lets the screen react).
FocusWalkResult walkFocus(const std::string& screen, const std::function<void()>& frame);
// The same for a given handler, which must be the active one. The buttons it must reach are those
// under buttonsOf, by default under the node the handler is bound to; atStop runs at every stop
// with the focus on it (for checks of how each focus looks).
FocusWalkResult walkFocus(const std::string& screen, FocusButton* handler, const std::function<void()>& frame,
                          const Node* buttonsOf = nullptr, const std::function<void(Node* stop)>& atStop = {});

// Draws the running scene and checks the commands of the nodes under root (the whole scene for
// null) against everything drawn after them.
std::vector<std::string> checkLayout(const std::string& screen, const Node* root = nullptr);

// The path of names of a node below root ("" for root itself), as the findings name it.
std::string nodePath(const Node* node, const Node* root = nullptr);

// Fails the running test once for each finding of the screen (each names its screen, its node and
// what is wrong).
void expectNoFindings(const std::string& screen, const std::vector<std::string>& found);

// Both lists as one, in order: the findings of several checks of a screen.
void append(std::vector<std::string>& into, const std::vector<std::string>& more);

}  // namespace testing
}  // namespace engine
