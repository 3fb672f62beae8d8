#pragma once
// A screen's look kept as a reference picture beside its test, so that a change of look shows in
// review. The running scene is drawn offscreen at 1280 x 720 and compared with
// "<folder>/<name>.png" with the tolerance of the renderer's own picture tests: a pixel matches
// when each channel is within 24 of the reference, the picture when at most 0.5 % of its pixels
// do not. On a mismatch the drawn picture is saved as "<name>.actual.png" in the working folder.
// With LL_UPDATE_REFERENCE_PICTURES set the reference is written anew instead; look at it before
// committing. Main thread only.
//
//   engine::testing::expectReferencePicture(LL_PICTURE_DIR, "hall");

#include <string>

namespace engine {
namespace testing {

void expectReferencePicture(const std::string& folder, const std::string& name);

}  // namespace testing
}  // namespace engine
