#pragma once
// The stand-in for the device's drawing surface: a frame size in pixels and a design resolution
// that the game lays its screens out in. The resolution policy decides how the design area is
// scaled into the frame; the game uses 1280 x 720 with SHOW_ALL (the whole design area scaled
// uniformly to fit, bars where the proportions differ). Owned by the director once set there.
// Main thread only.

#include <string>

#include "base/Ref.h"
#include "base/Types.h"

namespace engine {

enum class ResolutionPolicy {
    EXACT_FIT,     // stretched to the frame, proportions lost
    NO_BORDER,     // scaled uniformly to cover the frame; edges of the design area are cut off
    SHOW_ALL,      // scaled uniformly to fit inside the frame; nothing is cut off
    FIXED_HEIGHT,  // the design height fills the frame; the width follows the frame's proportions
    FIXED_WIDTH,   // the design width fills the frame; the height follows
};

class GLView : public Ref {
public:
    // A view with no frame size yet; the host or the application sets it.
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect);

    const std::string& getViewName() const { return viewName_; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size as the policy leaves it (FIXED_* adjust one side to the frame).
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    bool hasDesignResolution() const { return designSize_.width > 0 && designSize_.height > 0; }

    // The part of the design area that shows in the frame, in design points.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels per design point.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lands in the frame, in pixels.
    const Rect& getViewPortRect() const { return viewPort_; }
    // A frame pixel (origin at the lower left) to a design point.
    Vec2 convertFrameToDesign(const Vec2& framePoint) const;

    GLView(const GLView&) = delete;
    GLView& operator=(const GLView&) = delete;

private:
    explicit GLView(const std::string& viewName) : viewName_(viewName) {}
    void updateDesignResolution();

    std::string viewName_;
    Size frameSize_;
    Size requestedDesignSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1;
    float scaleY_ = 1;
    Rect viewPort_;
};

}  // namespace engine
