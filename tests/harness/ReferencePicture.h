#pragma once
// A look kept as a reference picture beside its test, so that a change of look shows in review.
// A drawn canvas is compared with its reference: a pixel matches when each channel is within 24 of
// the reference, the picture when at most 0.5 % of its pixels do not. On a mismatch the drawn
// picture is saved as "<name>.actual.png" in the working folder. With LL_UPDATE_REFERENCE_PICTURES
// set the reference is written anew instead; look at it before committing. Main thread only.
//
//   engine::testing::expectReferencePicture(LL_PICTURE_DIR, "hall");  // the running scene

#include <string>

namespace engine {
class Canvas;

namespace testing {

// What the canvas shows against "<folder>/<name>.png" (of the canvas's size).
void expectCanvasMatchesReference(Canvas& canvas, const std::string& folder, const std::string& name);

// The running scene drawn offscreen at 1280 x 720 against "<folder>/<name>.png".
void expectReferencePicture(const std::string& folder, const std::string& name);

}  // namespace testing
}  // namespace engine
