#pragma once
// PersonMessageLayer: the player's profile pop-up in the hall. Three tabs: the profile (the
// daily-match figures and the prize-delivery form with the phone number and the address), the
// titles earned by title experience (twelve to a page), and the goods exchanged in the voucher
// store with their delivery state. In exchange mode (RoleControlData::exchangeMode not 0, set by
// the opener) only the form is offered, and confirming it sends the delivery data and then the
// exchange of RoleControlData::exchangeGoodsCode; the answer (225) shows its toast and closes the
// pop-up, and an answer that has not come after kExchangeAnswerSeconds on the frame clock counts
// as a refused exchange. In plain mode a confirmed form is sent and stored at once.
//
// The layout tree "PersonMessageUI/PersonMessageUI.json" is loaded once and kept for the process;
// one pop-up at a time shows it as its own child. A pop-up made while an earlier one still has the
// tree (closing, or opened by another road) takes it over: the earlier one ends at once, without
// its closing animation. What a pop-up adds to the tree (the two edit boxes, the goods rows) is
// removed when it lets the tree go, so no phone number or address stays in the kept tree.
//
// The edit boxes count their limits (11 and 50) in characters; neither their texts nor the
// requests' are ever logged. The remote drives everything: the arrows move over the tabs, the
// form and the buttons, OK opens the focused edit box, BACK closes. Main thread only.
//
//   RoleControlData::GetInstance()->exchangeMode = 0;
//   hall->addChild(PersonMessageLayer::create(), PersonMessageLayer::kZOrder, PersonMessageLayer::kTag);

#include <array>
#include <string>

#include "Edit.h"
#include "KeyEditBox.h"
#include "RegistLayer.h"

class Message;
class TextMixtureColor;

namespace engine {
class Button;
class EditBox;
class ImageView;
class Widget;
}  // namespace engine

class PersonMessageLayer : public RegistLayer {
public:
    static constexpr int kTag = 16;
    static constexpr int kZOrder = 10;
    static constexpr const char* kLayoutFile = "PersonMessageUI/PersonMessageUI.json";
    static constexpr int kTitleCells = 12;
    static constexpr int kFirstTitleCellTag = 92001;
    static constexpr int kGoodsRows = 8;
    static constexpr int kRowZOrder = 10;
    static constexpr int kPhoneLength = 11;
    static constexpr int kAddressLength = 50;
    static constexpr int kPhoneBoxTag = 100;
    static constexpr int kAddressClipTag = 101;
    static constexpr int kEmptyFormToast = 1;
    static constexpr int kBoughtToast = 2;
    static constexpr int kSavedToast = 3;
    static constexpr int kNotBoughtToast = 6;
    static constexpr float kExchangeAnswerSeconds = 10;
    static constexpr const char* kEarnedCell = "other/per_have.png";
    static constexpr const char* kUnearnedCell = "other/per_not_have.png";
    static constexpr const char* kSentMark = "other/per_have_send.png";
    static constexpr const char* kWaitingMark = "other/per_wait_send.png";
    static constexpr const char* kPlaceholderPicture = "other/placeholder.png";

    enum Tab { TAB_PROFILE = 0, TAB_TITLES = 1, TAB_GOODS = 2 };

    // A new pop-up in the mode RoleControlData says; null when the layout cannot be built.
    ENGINE_CREATE_FUNC(PersonMessageLayer)
    // A new pop-up added to the parent (z order kZOrder, tag kTag), unless one with that tag is there.
    static PersonMessageLayer* open(engine::Node* parent);
    // The kept layout tree, loaded (and given its trophy animations) on first use; null when the
    // file cannot be built.
    static engine::Widget* loadJson(const std::string& path);
    static engine::Widget* layoutTree() { return loadJson(kLayoutFile); }

    // Whether the text is blank: every character a space, a tab or an ideographic space (so the
    // empty text too).
    static bool is_space(const std::string& text);

    ~PersonMessageLayer() override;
    bool init() override;

    // Tabs.
    void myMessage();
    void myTitleMessage();
    void showBuyMessage();
    // Buttons.
    void sureMessage();
    void closeMessage();
    void backPage();
    void nextPage();
    void turnPage(int page);
    void clearText();
    // The exchange answer (225).
    void buySuccess_Fc(Message* message, void* screen);

    bool isExchangeMode() const { return exchangeMode_; }
    bool isClosing() const { return closing_; }
    bool isWaitingForExchange() const { return exchangePending_; }
    int getPage() const { return page_; }
    int getTab() const { return tab_; }
    // Title pages: as many as the title table fills, at least one.
    static int titlePages();
    engine::EditBox* phoneBox() const { return phone_; }
    engine::EditBox* addressBox() const { return address_; }
    TextMixtureColor* rowText(int row) const { return row >= 0 && row < kGoodsRows ? rows_[row] : nullptr; }
    engine::Widget* getLayout() const { return tree_; }
    KeyEditBox& focus() { return focus_; }

protected:
    PersonMessageLayer();

private:
    struct TitleCell {
        engine::ImageView* cell = nullptr;
        engine::ImageView* picture = nullptr;  // "title_pic"
        engine::Widget* icon = nullptr;        // "title_small_cion"
        engine::Widget* number = nullptr;      // "Label_num"
    };

    void takeLayout(engine::Widget* tree);
    // Another pop-up takes the tree: this one ends at once.
    void loseLayout();
    // Removes what this pop-up added to the tree and gives up its claim on it.
    void releaseLayout();
    void loadTitleMessage();
    void fillProfile();
    void makeForm();
    void makeRows();
    void attachButtons();
    void makeFocus();
    void showTab(Tab tab);
    void showTitleCell(int index);
    void endOfClose();
    void exchangeTimedOut();

    engine::Widget* tree_ = nullptr;  // the kept tree, while this pop-up owns it
    engine::Node* panel_ = nullptr;   // its animated first child
    std::array<engine::Button*, 3> tabs_{};
    std::array<engine::Widget*, 3> panels_{};
    std::array<TitleCell, kTitleCells> cells_{};
    std::array<TextMixtureColor*, kGoodsRows> rows_{};
    engine::EditBox* phone_ = nullptr;
    engine::EditBox* address_ = nullptr;
    engine::Node* addressClip_ = nullptr;
    int page_ = 1;
    Tab tab_ = TAB_PROFILE;
    bool exchangeMode_ = false;
    bool exchangePending_ = false;
    bool closing_ = false;
    Edit phoneEdit_;
    Edit addressEdit_;
    KeyEditBox focus_;
};
