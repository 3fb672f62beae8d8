/*
 * Maps a design space onto the frame with a scale for each axis and a centred viewport. A new
 * frame size or design size reruns updateDesignResolution(), which stores the scales, the viewport
 * and the effective design size; the visible area and the point conversion are worked out from
 * those.
 */
#include "scene/GLView.h"

#include <algorithm>

#include "base/Log.h"

namespace engine {

GLView* GLView::create(const std::string& viewName) {
    auto* view = new GLView(viewName);
    view->autorelease();
    return view;
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
    GLView* view = create(viewName);
    view->setFrameSize(rect.size.width, rect.size.height);
    return view;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(std::max(0.f, width), std::max(0.f, height));
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // The negated tests refuse NaN too; the earlier resolution stays in force.
    if (!(width > 0) || !(height > 0)) {
        ENGINE_LOGE("GLView: design resolution %gx%g refused", width, height);
        return;
    }
    requestedDesignSize_ = Size(width, height);
    policy_ = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    // Starts from the requested size each time, because the FIXED policies change designSize_ and
    // the next resize would otherwise build on that.
    designSize_ = requestedDesignSize_;
    if (!hasDesignResolution() || frameSize_.width <= 0 || frameSize_.height <= 0) {
        scaleX_ = scaleY_ = 1;
        viewPort_ = Rect(0, 0, frameSize_.width, frameSize_.height);
        return;
    }
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    // A 1000 by 600 frame with a 500 by 400 design gives scales 2 and 1.5. NO_BORDER takes 2, with
    // a viewport of 1000 by 800 at y -100; SHOW_ALL takes 1.5, with 750 by 600 at x 125;
    // FIXED_WIDTH keeps 2 and the design height becomes 300.
    switch (policy_) {
        case ResolutionPolicy::EXACT_FIT: break;
        case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
        case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_;
            designSize_.width = frameSize_.width / scaleX_;
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY_ = scaleX_;
            designSize_.height = frameSize_.height / scaleY_;
            break;
    }
    float w = designSize_.width * scaleX_;
    float h = designSize_.height * scaleY_;
    viewPort_ = Rect((frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
    if (!hasDesignResolution()) return frameSize_;
    if (policy_ == ResolutionPolicy::NO_BORDER && scaleX_ > 0)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER && hasDesignResolution()) {
        // In the NO_BORDER example above, 500 by 300 of the design is visible, so the origin is
        // (0, 50).
        Size visible = getVisibleSize();
        return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

Vec2 GLView::convertFrameToDesign(const Vec2& p) const {
    if (scaleX_ <= 0 || scaleY_ <= 0) return p;
    // In that same view the frame point (500, 300) becomes (500 / 2, (300 + 100) / 2) = (250,
    // 200), the design's centre.
    return Vec2((p.x - viewPort_.origin.x) / scaleX_, (p.y - viewPort_.origin.y) / scaleY_);
}

}  // namespace engine
