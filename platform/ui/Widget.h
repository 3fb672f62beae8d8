#pragma once
// The base of every UI widget: a node that can take touches. A widget is pressable when it is
// enabled and touch-enabled; "bright" chooses between its normal and its disabled look (enabling
// or disabling sets it too), "highlighted" is the pressed look, shown while a finger is on the
// widget and, for the remote control, while it has the focus.
//
// Touches: a touch-enabled widget has a one-by-one listener at its scene-graph priority that
// swallows the touches it claims. It claims a touch that begins on it (inside its content, every
// ancestor visible, inside every clipping panel above it) while it is pressable, and reports
// BEGAN; MOVED follows the finger, keeping the highlight only while the finger is inside; a touch
// that ends inside while the widget is still highlighted and pressable reports ENDED and then the
// click; any other end reports CANCELED. Callbacks get the widget as sender. A callback may
// disable, hide or remove the widget: it stays alive until the callback returns.
//
// The remote control has no finger: its focus code highlights the focused widget and calls
// pressFromRemote() and releaseFromRemote(), which make up a touch on the widget without a
// location, so handlers that act on ENDED serve the remote as well.
//
// Size: picture and text widgets take the size of what they show, until setContentSize gives
// them one of their own (then the picture is stretched); ignoreContentAdaptWithSize(true)
// returns to the shown size. Opacity cascades to the children by default, so a panel fades with
// its content. Widgets are nodes: owned by their parent, main thread only.
//
//   auto* ok = Helper::seekWidgetByName(root, "Btn_sure");
//   ok->addTouchEventListener([](Ref* sender, Widget::TouchEventType type) {
//       if (type == Widget::TouchEventType::ENDED) confirm();
//   });

#include <functional>
#include <string>

#include "scene/Node.h"

namespace engine {

class EventListenerTouchOneByOne;
class Event;
class Touch;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isPressable() const { return enabled_ && touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }

    // One callback of each kind; a new one replaces the old, an empty one removes it.
    void addTouchEventListener(ccWidgetTouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ccWidgetClickCallback callback) { clickCallback_ = std::move(callback); }

    // A made-up touch for the remote control. The press reports BEGAN and highlights the widget;
    // false (nothing reported) when it is not pressable. The release reports ENDED and the click
    // when the widget is highlighted and pressable, CANCELED otherwise, and clears the highlight.
    bool pressFromRemote();
    void releaseFromRemote();

    // Whether a world point lies inside the widget's content.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether every clipping panel above the widget contains the point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    void setContentSize(const Size& size) override;
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return !customSize_; }

    std::string describe() const override;

protected:
    Widget() = default;
    ~Widget() override;
    bool init() override;
    const char* typeName() const override { return "Widget"; }

    // The size of what the widget shows; picture and text widgets call adaptContentSize when it
    // changes.
    virtual Size getNaturalSize() const { return Size::ZERO; }
    void adaptContentSize();
    bool hasCustomSize() const { return customSize_; }

    // Touch phases as the listener delivers them.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // After the click callback of a completed touch; the edit box opens its input here.
    virtual void onClicked() {}

    // " [disabled] [highlighted]" and the like, for describe().
    std::string stateText() const;

private:
    bool ancestorsVisible() const;
    void releaseUpEvent();
    void cancelUpEvent();
    void report(TouchEventType type);

    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool customSize_ = false;
    EventListenerTouchOneByOne* listener_ = nullptr;
    ccWidgetTouchCallback touchCallback_;
    ccWidgetClickCallback clickCallback_;
    Vec2 touchBeganPosition_;
    Vec2 touchMovePosition_;
    Vec2 touchEndPosition_;
};

}  // namespace engine
