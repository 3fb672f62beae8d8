/*
 * Shows the profile pop-up on a layout tree that outlives it. init claims the tree through
 * takeLayout, looks up the tabs and panels, adds this pop-up's rows and edit boxes, and sets the
 * handlers and the focus; releaseLayout undoes the claim on each way out, whether the closing
 * animation ends, another pop-up takes the tree or the destructor runs. The file-level treeOwner
 * says who holds the tree. closing_ shuts out further input once an end has begun, and
 * exchangePending_ lets either the answer or the time-out settle an exchange, not both.
 */
#include "PersonMessageLayer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "AchievementBox.h"
#include "Area.h"
#include "AudioManager.h"
#include "ChineseWord.h"
#include "CommandRoute.h"
#include "FeaturePopup.h"
#include "FeatureScreen.h"
#include "NoticeTip.h"
#include "PopupLayer.h"
#include "PzLogin.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "TextMixtureColor.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "base/Log.h"
#include "base/Utf8.h"
#include "parseJsonData.h"
#include "scene/ClippingNode.h"
#include "scene/DrawNode.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/GUIReader.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

using featureScreen::child;
using featureScreen::childAs;

constexpr int kExchangeAnswerCmd = 225;
const char* const kAnswerKey = "PersonMessageLayer::exchangeAnswer";
const engine::Color3B kFormColor(182, 96, 33);
const engine::Vec2 kPhoneOffset(361, 0);
const engine::Vec2 kAddressOffset(300, 5);
const engine::Size kAddressWindow(730, 40);
constexpr int kBoxWidth = 730;
constexpr int kBoxHeight = 45;
constexpr int kBoxFontSize = 20;
constexpr int kRowFontSize = 25;
constexpr uint8_t kUnearnedOpacity = 100;

// The entries of kTabs stand in the order of the enum Tab, because init fills tabs_ and panels_ by
// position and the other methods index panels_ with TAB_PROFILE, TAB_TITLES and TAB_GOODS.
struct TabSpec {
    const char* button;
    const char* panel;
    void (PersonMessageLayer::*open)();
};
constexpr TabSpec kTabs[3] = {{"Btn_per_message", "Panel_message", &PersonMessageLayer::myMessage},
                              {"Btn_title", "Pane_title", &PersonMessageLayer::myTitleMessage},
                              {"Btn_buy", "Panel_buy_message", &PersonMessageLayer::showBuyMessage}};

// The buttons that close the pop-up, one per panel.
constexpr const char* kCloseButtons[] = {"Button_mes_close", "Button_sure", "Button_close"};

// The pieces of an exchanged-goods record in the order a row shows them.
constexpr int kRowPieceOrder[BuyMessage::pieceCount] = {0, 1, 2, 4, 3};

// The extra reference taken in loadJson keeps the tree alive while no pop-up has it as a child.
engine::Widget* keptTree = nullptr;       // loaded once, retained for the process
// Not a counted reference. releaseLayout sets it back to null, and the destructor calls that for a
// pop-up that still owns the tree, so it does not point to a destroyed one.
PersonMessageLayer* treeOwner = nullptr;  // the pop-up that shows it

// The same name may belong to a plain label or to a digit font, so both types are tried; a name
// that is neither changes nothing.
void setString(engine::Node* root, const char* name, const std::string& text) {
    if (auto* label = childAs<engine::Text>(root, name)) label->setString(text);
    if (auto* digits = childAs<engine::TextAtlas>(root, name)) digits->setString(text);
}

// The digit fonts have no minus sign.
std::string countText(int n) { return std::to_string(std::max(0, n)); }

// Limits the value before the cast, which would otherwise wrap: 300 gives 255 here, where the bare
// cast would give 44.
uint8_t colourPart(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// The player's portrait from the head table; the placeholder (logged) for an index the table
// does not have.
std::string portraitPicture(int head) {
    // The count is cut to the table's capacity, so a count larger than the array cannot lead to a
    // read past its end.
    const parseJsonData* data = parseJsonData::GetInstance();
    const int heads = std::min(data->headCount, parseJsonData::headCapacity);
    if (head >= 0 && head < heads && !data->headPic[head].empty()) return data->headPic[head];
    ENGINE_LOGE("profile: portrait %d is not in the head table", head);
    return PersonMessageLayer::kPlaceholderPicture;
}

void addSparkle(engine::Node* holder, const engine::Vec2& at) {
    if (!holder) return;
    engine::Armature* sparkle = achievementArt::armature("sg");
    if (!sparkle) return;
    sparkle->setPosition(at);
    holder->addChild(sparkle);
    sparkle->getAnimation()->playWithIndex(0);
}

void setTouch(engine::Node* root, const char* name, bool enabled) {
    if (engine::Widget* button = child(root, name)) button->setTouchEnabled(enabled);
}

}  // namespace

// The path matters only until a load succeeds; after that the kept tree is returned whatever is
// asked for. A failed load is not remembered, so the next call tries again. The sparkles are added
// here, once per tree, because adding them per pop-up would pile them up.
engine::Widget* PersonMessageLayer::loadJson(const std::string& path) {
    if (keptTree) return keptTree;
    keptTree = engine::GUIReader::getInstance()->widgetFromJsonFile(path);
    if (!keptTree) return nullptr;
    keptTree->retain();
    for (const char* trophy : {"Image_trophy_1", "Image_trophy_2", "Image_trophy_3"})
        addSparkle(child(keptTree, trophy), engine::Vec2(90, 115));
    addSparkle(child(keptTree, "Image_trophy_title"), engine::Vec2(80, 40));
    return keptTree;
}

// Returns null without a parent, when the tag is taken, or when the pop-up cannot be made. A
// pop-up still playing its closing animation keeps its tag, so opening another on the same parent
// is refused until it has gone.
PersonMessageLayer* PersonMessageLayer::open(engine::Node* parent) {
    if (!parent || parent->getChildByTag(kTag)) return nullptr;
    PersonMessageLayer* popup = create();
    if (popup) parent->addChild(popup, kZOrder, kTag);
    return popup;
}

// Compares whole characters, not bytes, because the ideographic space takes three bytes in UTF-8.
// One other character is enough for false: a space followed by "7" stops at the second character.
bool PersonMessageLayer::is_space(const std::string& text) {
    static const std::string kIdeographicSpace = "\xE3\x80\x80";
    for (size_t at = 0; at < text.size();) {
        const size_t length = engine::utf8CharLength(text, at);
        const std::string character = text.substr(at, length);
        if (character != " " && character != "\t" && character != kIdeographicSpace) return false;
        at += length;
    }
    return true;
}

// Rounds up to whole pages: 12 titles give 23 / 12 = 1 page, 13 give 24 / 12 = 2, and an empty
// table gives 0, which is raised to 1.
int PersonMessageLayer::titlePages() {
    const int titles = std::min(parseJsonData::GetInstance()->titleCount, parseJsonData::titleCapacity);
    return std::max(1, (titles + kTitleCells - 1) / kTitleCells);
}

PersonMessageLayer::PersonMessageLayer() { route(kExchangeAnswerCmd, &PersonMessageLayer::buySuccess_Fc); }

// Covers a pop-up destroyed without having closed, for example together with its parent. The panel
// outlives it in the kept tree, so the animation, whose callback captures this pop-up, has to be
// stopped first.
PersonMessageLayer::~PersonMessageLayer() {
    if (treeOwner == this) {
        panel_->stopActionByTag(popupActionTag);
        releaseLayout();
    }
}

// The tree is checked before it is claimed, so a tree that cannot be used does not cost an earlier
// pop-up its layout. The panels must be looked up before loadTitleMessage, makeRows and makeForm,
// which use them, and makeFocus must follow makeForm, whose edit boxes it adds to the focus.
bool PersonMessageLayer::init() {
    if (!RegistLayer::init()) return false;
    engine::Widget* tree = layoutTree();
    if (!FeaturePopup::canCarry(tree)) return false;
    // Read once and kept, so a later change of the shared mode does not alter what this pop-up's
    // confirm button does.
    exchangeMode_ = RoleControlData::GetInstance()->exchangeMode != 0;
    takeLayout(tree);
    openPopup(panel_, [this] { focus_.updatePosition(); });

    for (int t = 0; t < 3; ++t) {
        tabs_[t] = childAs<engine::Button>(tree_, kTabs[t].button);
        panels_[t] = child(tree_, kTabs[t].panel);
        if (tabs_[t]) tabs_[t]->setVisible(!exchangeMode_);
    }
    if (engine::Widget* exchangeTab = child(tree_, "Image_buy")) exchangeTab->setVisible(exchangeMode_);
    fillProfile();
    loadTitleMessage();
    makeRows();
    makeForm();
    attachButtons();
    myMessage();
    makeFocus();
    return true;
}

// The earlier owner lets go first, while the tree still holds its rows and boxes. The tree is then
// detached from any remaining parent before it is added here.
void PersonMessageLayer::takeLayout(engine::Widget* tree) {
    if (treeOwner && treeOwner != this) {
        ENGINE_LOGI("profile: a new pop-up takes the layout over from an earlier one");
        treeOwner->loseLayout();
    }
    treeOwner = this;
    tree_ = tree;
    panel_ = tree->getChildren().front();
    tree->removeFromParentAndCleanup(false);
    tree->setVisible(true);
    addChild(tree);
    // The tree keeps the state of its buttons from one pop-up to the next: closeMessage turns off
    // the close buttons and sureMessage the confirm button, so both are turned on again here.
    for (const char* name : kCloseButtons) setTouch(tree_, name, true);
    setTouch(tree_, "Button_mes_sure", true);
}

// Ends this pop-up without closePopup. Stopping the panel's action also drops its callback, so
// endOfClose does not run later on a tree that belongs to another pop-up.
void PersonMessageLayer::loseLayout() {
    closing_ = true;
    exchangePending_ = false;
    focus_.setEnable(false);
    unschedule(kAnswerKey);
    panel_->stopActionByTag(popupActionTag);
    releaseLayout();
    removeFromParentAndCleanup(true);  // last: it may end this pop-up
}

// Takes off only what this pop-up added and then detaches the tree without cleanup, since it will
// be shown again. The pointers are set to null as it goes, so a second call finds nothing to
// remove. The address box leaves with its clip.
void PersonMessageLayer::releaseLayout() {
    for (TextMixtureColor*& row : rows_) {
        if (row) row->removeFromParentAndCleanup(true);
        row = nullptr;
    }
    if (phone_) phone_->removeFromParentAndCleanup(true);
    if (addressClip_) addressClip_->removeFromParentAndCleanup(true);
    phone_ = address_ = nullptr;
    addressClip_ = nullptr;
    focus_.clear();
    if (tree_) tree_->removeFromParentAndCleanup(false);
    tree_ = nullptr;
    // The check keeps a pop-up that no longer owns the tree from clearing another's claim.
    if (treeOwner == this) treeOwner = nullptr;
}

void PersonMessageLayer::fillProfile() {
    const RoleControlData* role = RoleControlData::GetInstance();
    const std::string portrait = portraitPicture(role->headIcon);
    for (const char* name : {"Image_head_pic", "Image_head_pic_messge"})
        if (auto* picture = childAs<engine::ImageView>(tree_, name)) picture->loadTexture(portrait);
    setString(tree_, "Label_title", role->name);
    setString(tree_, "Label_join_times", countText(role->daydayMatchTime));
    setString(tree_, "Label_prize_times", countText(role->daydayMatchWinTime));
    setString(tree_, "Atla_hostory", countText(role->historyTopRanking));
    setString(tree_, "Atla_first", countText(role->firstRankingNum));
    setString(tree_, "Atla_second", countText(role->secondRankingNum));
    setString(tree_, "Atla_third", countText(role->thirdRankingNum));

    const std::string title = parseJsonData::GetInstance()->showCurrentTitle(role->title);
    // With no picture for the title, the image the tree already has stays.
    if (auto* picture = childAs<engine::ImageView>(tree_, "Image_title_pic"); picture && !title.empty())
        picture->loadTexture(title);
    setString(tree_, "Label_title_title", role->name);
    setString(tree_, "Label_title_integral", std::to_string(role->title));
}

// The cells are found by consecutive tags, 92001 to 92012. One that is missing stays null, and
// showTitleCell skips it.
void PersonMessageLayer::loadTitleMessage() {
    engine::Widget* titles = panels_[TAB_TITLES];
    for (int k = 0; k < kTitleCells; ++k) {
        TitleCell& cell = cells_[k];
        cell.cell = titles ? dynamic_cast<engine::ImageView*>(titles->getChildByTag(kFirstTitleCellTag + k)) : nullptr;
        cell.picture = childAs<engine::ImageView>(cell.cell, "title_pic");
        cell.icon = child(cell.cell, "title_small_cion");
        cell.number = child(cell.cell, "Label_num");
    }
}

// The rows are children of the goods panel, so they are hidden and shown with it. Without the
// panel they stay null, which their users test for.
void PersonMessageLayer::makeRows() {
    engine::Widget* goods = panels_[TAB_GOODS];
    if (!goods) return;
    for (TextMixtureColor*& row : rows_) {
        row = TextMixtureColor::create();
        goods->addChild(row, kRowZOrder);
    }
}

// If the panel or either label is missing, no box is made and sureMessage does nothing. The boxes
// start with the stored delivery data, or empty when none is stored.
void PersonMessageLayer::makeForm() {
    engine::Widget* form = panels_[TAB_PROFILE];
    engine::Widget* phoneLabel = child(tree_, "Image_telephone");
    engine::Widget* addressLabel = child(tree_, "Image_address");
    if (!form || !phoneLabel || !addressLabel) return;
    const RoleControlData* role = RoleControlData::GetInstance();
    const bool stored = role->deliveryInfoSet;

    phone_ = phoneEdit_.create(kBoxWidth, kBoxHeight, kBoxFontSize, kPhoneLength,
                               phoneLabel->getPosition() + kPhoneOffset, stored ? role->phoneNumber.c_str() : "");
    phone_->setInputMode(engine::EditBox::InputMode::PHONE_NUMBER);

    // The address box shows through a window as wide as the box, over the middle of its height.
    const engine::Vec2 addressAt = addressLabel->getPosition() + kAddressOffset;
    // The window's corner lies half its size from the box's position, and the box is then placed
    // relative to that corner. With the label at (100, 200) the box belongs at (400, 205), the
    // window starts at (35, 185), and the box sits at (365, 20) inside it.
    const engine::Vec2 window = addressAt - engine::Vec2(kAddressWindow.width / 2, kAddressWindow.height / 2);
    engine::DrawNode* stencil = engine::DrawNode::create();
    stencil->drawSolidRect(engine::Vec2(0, 0), engine::Vec2(kAddressWindow.width, kAddressWindow.height),
                           engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setPosition(window);
    address_ = addressEdit_.create(kBoxWidth, kBoxHeight, kBoxFontSize, kAddressLength, addressAt - window,
                                   stored ? role->receivingAddress.c_str() : "");
    clip->addChild(address_);
    addressClip_ = clip;

    const std::pair<engine::EditBox*, const char*> boxes[] = {{phone_, "telephone"}, {address_, "address"}};
    for (const auto& [box, key] : boxes) {
        box->setPlaceHolder(ChineseWord(key));
        box->setFontColor(kFormColor);
        box->setPlaceholderFontColor(kFormColor);
    }
    // Clears boxes that are still in the kept form under these tags, so two sets cannot lie on top
    // of each other.
    for (int tag : {kPhoneBoxTag, kAddressClipTag})
        if (engine::Node* earlier = form->getChildByTag(tag)) earlier->removeFromParentAndCleanup(true);
    form->addChild(phone_, 20, kPhoneBoxTag);
    form->addChild(clip, 20, kAddressClipTag);
}

void PersonMessageLayer::attachButtons() {
    // Every handler is set, also the hidden tabs': none of the tree's buttons keeps the handler of
    // an earlier pop-up.
    for (const TabSpec& tab : kTabs)
        featureScreen::onTouchEnd(child(tree_, tab.button), [this, open = tab.open](engine::Widget*) {
            // The tab methods do not test closing_ themselves, unlike the other buttons' methods,
            // so the test is made here. Without it a tab could be switched during the closing
            // animation.
            if (!closing_) (this->*open)();
        });
    for (const char* name : kCloseButtons)
        featureScreen::onTouchEnd(child(tree_, name), [this](engine::Widget*) { closeMessage(); });
    featureScreen::onTouchEnd(child(tree_, "Button_mes_sure"), [this](engine::Widget*) { sureMessage(); });
    featureScreen::onTouchEnd(child(tree_, "Btn_back_0"), [this](engine::Widget*) { backPage(); });
    featureScreen::onTouchEnd(child(tree_, "Btn_next_0"), [this](engine::Widget*) { nextPage(); });
}

// The edit boxes are pushed separately from the buttons that findButtonAndPush collects from the
// tree. The focus starts on the confirm button, and the return key is bound to the profile's close
// button.
void PersonMessageLayer::makeFocus() {
    focus_.findButtonAndPush(tree_);
    if (engine::Widget* close = child(tree_, "Button_mes_close")) focus_.bindButtonAndReturn(close);
    if (phone_) focus_.push(phone_);
    if (address_) focus_.push(address_);
    if (engine::Widget* sure = child(tree_, "Button_mes_sure")) focus_.setFocus(sure);
    focus_.bindNode(this, 0);
    Area* area = Area::createVerticalArea(engine::Rect(10, 10, 1260, 700));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(120, 570, 800, 100)));
    area->addChildArea(Area::createVerticalArea(engine::Rect(300, 200, 900, 150)));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(320, 70, 800, 100)));
    focus_.setArea(area);
}

// The chosen tab's button is the one that is not bright. The goods rows are emptied on each
// switch, so showBuyMessage has to fill them after this call, not before.
void PersonMessageLayer::showTab(Tab tab) {
    tab_ = tab;
    for (int t = 0; t < 3; ++t) {
        if (panels_[t]) panels_[t]->setVisible(t == tab);
        if (tabs_[t]) tabs_[t]->setBright(t != tab);
    }
    clearText();
}

void PersonMessageLayer::myMessage() { showTab(TAB_PROFILE); }

// Entering the tab starts at page 1 again, whichever page was shown last.
void PersonMessageLayer::myTitleMessage() {
    showTab(TAB_TITLES);
    page_ = 1;
    turnPage(1);
}

void PersonMessageLayer::showBuyMessage() {
    showTab(TAB_GOODS);
    const RoleControlData* role = RoleControlData::GetInstance();
    if (engine::Widget* none = child(tree_, "Image_no_buy_message")) none->setVisible(role->exchangedShopCount == 0);
    // At most eight records are shown: a count of 10 fills rows 0 to 7, and a negative count is
    // treated as 0 so that it cannot become an index.
    const int shown = std::clamp(role->exchangedShopCount, 0, kGoodsRows);
    for (int i = 0; i < kGoodsRows; ++i) {
        auto* mark = childAs<engine::ImageView>(tree_, "Image_send_" + std::to_string(i + 1));
        // The marks beyond the last record are hidden explicitly, because the kept tree may still
        // show them from an earlier, longer list.
        if (mark) mark->setVisible(i < shown);
        if (i >= shown) continue;
        const BuyMessage& record = role->exchangedShops[i];
        if (mark) mark->loadTexture(record.isExchanged ? kSentMark : kWaitingMark);
        TextMixtureColor* row = rows_[i];
        engine::Widget* anchor = child(tree_, "Label_" + std::to_string(i + 1));
        if (!row || !anchor) continue;
        row->clear();
        row->setPosition(anchor->getPosition());
        // With the anchor at the left edge and half the height, the row begins at the label's
        // position and grows to the right however long its text is.
        row->setAnchorPoint(engine::Vec2(0, 0.5f));
        for (int piece : kRowPieceOrder) {
            const NoticeData& run = record.pieces[piece];
            row->addText(run.text, "Arial", kRowFontSize,
                         engine::Color3B(colourPart(run.red), colourPart(run.green), colourPart(run.blue)), 0);
        }
    }
}

// Draws a page without changing page_, which the callers set themselves. The bound is the table's
// capacity, not the number of titles in it; cells beyond the last title are hidden by
// showTitleCell. Page 2 covers the indexes 12 to 23.
void PersonMessageLayer::turnPage(int page) {
    if (page < 1 || page > parseJsonData::titleCapacity / kTitleCells) return;
    if (auto* mark = childAs<engine::ImageView>(tree_, "Image_page_1_0")) {
        char picture[32];
        std::snprintf(picture, sizeof picture, "other/page_%d.png", page);
        mark->loadTexture(picture);
    }
    for (int i = (page - 1) * kTitleCells; i < page * kTitleCells; ++i) showTitleCell(i);
}

// Takes an index into the whole title table and maps it to one of the twelve cells: index 14 goes
// to cell 2.
void PersonMessageLayer::showTitleCell(int index) {
    const TitleCell& cell = cells_[index % kTitleCells];
    if (!cell.cell) return;
    const parseJsonData* table = parseJsonData::GetInstance();
    const bool exists = index < std::min(table->titleCount, parseJsonData::titleCapacity);
    // Shown again in full on every page: a page of fewer titles hides what it does not fill.
    cell.cell->setVisible(exists);
    if (cell.picture) cell.picture->setVisible(exists);
    if (!exists) {
        if (cell.icon) cell.icon->setVisible(false);
        if (cell.number) cell.number->setVisible(false);
        return;
    }
    // Despite its name, this score is used as the least experience that earns the title: with 500
    // needed, 500 is earned and 499 is not. An unearned title is drawn faint with its icon and the
    // score it needs.
    const int needed = table->titleMaxScore[index];
    const bool earned = RoleControlData::GetInstance()->title >= needed;
    cell.cell->loadTexture(earned ? kEarnedCell : kUnearnedCell);
    if (cell.picture) {
        cell.picture->loadTexture(table->titlePic[index]);
        cell.picture->setOpacity(earned ? 255 : kUnearnedOpacity);
    }
    if (cell.icon) cell.icon->setVisible(!earned);
    if (cell.number) {
        cell.number->setVisible(!earned);
        if (auto* text = dynamic_cast<engine::Text*>(cell.number)) text->setString(std::to_string(needed));
    }
}

// The two page buttons move between pages 1 and 2 only, and nextPage does so only when the titles
// fill more than one page.
void PersonMessageLayer::backPage() {
    if (closing_ || page_ != 2) return;
    page_ = 1;
    turnPage(page_);
}

void PersonMessageLayer::nextPage() {
    if (closing_ || page_ != 1 || titlePages() < 2) return;
    page_ = 2;
    turnPage(page_);
}

void PersonMessageLayer::clearText() {
    for (TextMixtureColor* row : rows_)
        if (row) row->clear();
}

// A blank field shows a toast and leaves the form open for correction. In exchange mode the
// delivery data goes out before the order, and the stored copy changes only once the exchange has
// succeeded; in plain mode it changes at once, without waiting for an answer.
void PersonMessageLayer::sureMessage() {
    if (closing_ || exchangePending_ || !phone_ || !address_) return;
    const std::string phone = phone_->getText();
    const std::string address = address_->getText();
    if (is_space(phone) || is_space(address)) {
        showNoticeTip(kEmptyFormToast);
        return;
    }
    // Keeps a second press from sending the form again. Nothing in this pop-up turns the button
    // back on, because each path from here ends in closing; the next takeLayout does.
    setTouch(tree_, "Button_mes_sure", false);
    QPKClient* client = QPKClient::GetInstance();
    RoleControlData* role = RoleControlData::GetInstance();
    client->Client_CallMethod_UpdateMessage(phone, address);
    if (exchangeMode_) {
        exchangePending_ = true;
        scheduleOnce([this](float) { exchangeTimedOut(); }, kExchangeAnswerSeconds, kAnswerKey);
        client->Client_CallMethod_SendBuyGoods(role->exchangeGoodsCode);
        return;
    }
    role->deliveryInfoSet = true;
    role->phoneNumber = phone;
    role->receivingAddress = address;
    showNoticeTip(kSavedToast);
    closeMessage();
}

void PersonMessageLayer::buySuccess_Fc(Message* message, void*) {
    PzShopBuy answer;
    answer.receiveParse(message);
    // An answer that comes after the time-out or after closing is dropped here, so it shows no
    // second toast and does not touch the boxes, which may already be gone.
    if (!exchangePending_) return;  // no exchange of this pop-up is waiting
    exchangePending_ = false;
    unschedule(kAnswerKey);
    if (answer.ok) {
        showNoticeTip(kBoughtToast);
        RoleControlData* role = RoleControlData::GetInstance();
        // The boxes exist, because sureMessage sets exchangePending_ only when both do. They are
        // read before closeMessage, whose end removes them.
        role->phoneNumber = phone_->getText();
        role->receivingAddress = address_->getText();
    } else {
        showNoticeTip(kNotBoughtToast);
    }
    closeMessage();
}

// Clears the flag before closing, so that an answer arriving during the animation is ignored.
void PersonMessageLayer::exchangeTimedOut() {
    if (!exchangePending_) return;
    ENGINE_LOGE("profile: no answer to the exchange; it counts as refused");
    exchangePending_ = false;
    showNoticeTip(kNotBoughtToast);
    closeMessage();
}

// Only the first call has an effect. Closing while an exchange is pending gives up waiting for the
// answer but does not withdraw the request already sent. The tree stays with this pop-up until the
// animation ends and endOfClose releases it.
void PersonMessageLayer::closeMessage() {
    if (closing_) return;
    closing_ = true;
    AudioManager::GetInstance()->btnSound();
    clearText();
    for (const char* name : kCloseButtons) setTouch(tree_, name, false);
    focus_.setEnable(false);
    exchangePending_ = false;
    unschedule(kAnswerKey);
    closePopup(panel_, [this] { endOfClose(); });
}

// The tree is detached before the pop-up is removed with cleanup, so the kept tree is no longer
// its child when that happens.
void PersonMessageLayer::endOfClose() {
    retain();  // the removal may end the pop-up before the tree is let go
    releaseLayout();
    removeFromParentAndCleanup(true);
    release();
}
