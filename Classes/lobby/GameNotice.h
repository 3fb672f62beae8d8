#pragma once
// GameNotice: the hall's notice board, the notice lines downloaded at start-up
// (RoleControlData::notices) ten to a page, each in its own colour, with page arrows and a
// current/total counter when there is more than one page. The hall's notice button and its
// pop-up queue (code 400) open it; closing it drops the queue's notice code (only when the code
// shown is the notice board's, so a board opened by the button never drops another pop-up's code)
// and then calls the closing hook, with which the hall clears its open flag and shows its next
// queued pop-up. The board owns its layout tree "NoticeUI/NoticeUI.json". Main thread only.
//
//   GameNotice* board = GameNotice::open(hall);
//   board->setClosingHook([this] { noticeOpen = false; checkNullPrior(); });

#include <array>
#include <functional>
#include <utility>

#include "FeaturePopup.h"

namespace engine {
class Text;
class TextAtlas;
}  // namespace engine

class GameNotice : public FeaturePopup {
public:
    static constexpr int kZOrder = 5000;
    static constexpr int kLines = 10;
    static constexpr int kFirstLineTag = 7001;
    static constexpr const char* kLayoutFile = "NoticeUI/NoticeUI.json";

    static GameNotice* create();
    // A new board added to the parent at kZOrder; null when it cannot be built.
    static GameNotice* open(engine::Node* parent);

    bool init() override;
    void setClosingHook(std::function<void()> hook) { closingHook_ = std::move(hook); }

    void closeNotice(engine::Widget* sender);
    void lastNotice(engine::Widget* sender);
    void nextNotice(engine::Widget* sender);
    void updateNotice();
    void close();

    int getPage() const { return page_; }
    int getPageCount() const { return pages_; }

protected:
    GameNotice(engine::Widget* widget, engine::Node* parent) : FeaturePopup(widget, parent) {}
    friend GameNotice* makeFeaturePopup<GameNotice>(engine::Widget*, engine::Node*);

    void onClosed() override;

private:
    void showLine(int line, size_t notice);

    std::array<engine::Text*, kLines> lines_{};
    engine::TextAtlas* current_ = nullptr;
    engine::TextAtlas* total_ = nullptr;
    int page_ = 1;
    int pages_ = 1;
    engine::Widget* ok_ = nullptr;
    std::function<void()> closingHook_;
};
