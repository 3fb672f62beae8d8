/*
 * Draws the running scene offscreen and holds its pixels against a stored PNG.
 * expectReferencePicture makes the canvas and leaves the comparing to
 * expectCanvasMatchesReference, which takes a canvas drawn by any caller. The ASSERT checks end
 * just the function they stand in, so the calling test goes on.
 */
#include "ReferencePicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "renderer/Canvas.h"
#include "renderer/Image.h"
#include "scene/Director.h"
#include "scene/DrawList.h"

namespace engine {
namespace testing {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kChannelTolerance = 24;
// At 1280 x 720 there are 921600 pixels, so 4608 differing ones still pass and 4609 fail.
constexpr double kMismatchShare = 0.005;

}  // namespace

void expectCanvasMatchesReference(Canvas& canvas, const std::string& folder, const std::string& name) {
    ASSERT_TRUE(canvas.isValid());
    const std::vector<unsigned char> actual = canvas.pixels();
    const std::string reference = folder + "/" + name + ".png";
    // Tested before the reference is read, so that a picture that does not exist yet can be made.
    // A variable set to an empty value counts as set.
    if (std::getenv("LL_UPDATE_REFERENCE_PICTURES")) {
        ASSERT_TRUE(canvas.save(reference));
        return;
    }
    std::ifstream in(reference, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image expected;
    ASSERT_TRUE(expected.initWithImageData(bytes.data(), bytes.size()))
        << reference << " is missing: LL_UPDATE_REFERENCE_PICTURES=1 makes it";
    ASSERT_EQ(expected.getWidth(), canvas.getWidth());
    ASSERT_EQ(expected.getHeight(), canvas.getHeight());
    ASSERT_EQ(actual.size(), static_cast<size_t>(canvas.getWidth()) * canvas.getHeight() * 4);
    size_t off = 0;
    // Steps by pixel over four channels but compares the first three; alpha is ignored. The break
    // counts a pixel once however many channels differ.
    for (size_t i = 0; i < actual.size(); i += 4)
        for (size_t k = 0; k < 3; ++k)
            if (std::abs(actual[i + k] - expected.getData()[i + k]) > kChannelTolerance) {
                ++off;
                break;
            }
    const double share = static_cast<double>(off) / (static_cast<double>(canvas.getWidth()) * canvas.getHeight());
    if (share > kMismatchShare) canvas.save(name + ".actual.png");
    EXPECT_LE(share, kMismatchShare) << off << " pixels differ from " << reference << "; see " << name << ".actual.png";
}

void expectReferencePicture(const std::string& folder, const std::string& name) {
    Canvas canvas(kWidth, kHeight);
    ASSERT_TRUE(canvas.isValid());
    DrawList list;
    Director::getInstance()->drawScene(list);
    canvas.draw(list, Director::getInstance()->getOpenGLView());
    expectCanvasMatchesReference(canvas, folder, name);
}

}  // namespace testing
}  // namespace engine
