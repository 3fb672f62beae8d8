// The profile pop-up against the logic-server double, on the stepped frame clock: what the three
// tabs show of the stores (figures pushed by the double, titles by page, exchanged goods), the
// delivery form typed through the remote and sent, blank forms, the exchange answers and their
// time-out, the portrait check, one owner at a time for the kept layout, nothing personal in the
// log, and opening from the hall's button and closing back to the hall with its focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChineseWord.h"
#include "ConnectedScreens.h"
#include "FakeProfileDesk.h"
#include "FeatureScreen.h"
#include "HallScene.h"
#include "PersonMessageLayer.h"
#include "RoleControlData.h"
#include "TextMixtureColor.h"
#include "parseJsonData.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextInput.h"

namespace {

using featureScreen::child;
using Popup = PersonMessageLayer;

// The tests use these command numbers to pick frames out of what the server double received. A
// plain form sends kDeliveryCmd alone; an exchange sends kDeliveryCmd and then kExchangeCmd.
constexpr int kDeliveryCmd = 44;
constexpr int kExchangeCmd = 224;
// Eleven digits, exactly the length the phone box keeps. The test that types one digit more relies
// on this: twelve go in and the box must hold kPhone again.
const char* const kPhone = "13800138000";
// UTF-8 bytes written as escapes. The space after the last escape matters, because a hex escape
// swallows every hex digit that follows it. The log and scene dump checks search for "Long
// Street", so that part has to stay in the text.
const char* const kAddress = "\xE5\x8C\x97\xE4\xBA\xAC No. 8 Long Street";  // "北京 ..."

// Fixture for the pop-up opened over the base's owner node. The stores it reads are singletons
// that outlive a test, so SetUp puts the fields used here into a known state and TearDown clears
// the personal ones again.
class ProfileTest : public lobbyTest::ConnectedLobbyTest {
protected:
    void SetUp() override {
        ConnectedLobbyTest::SetUp();
        parseJsonData* data = parseJsonData::GetInstance();
        data->init();
        data->parse_Title_Data();
        data->parse_Head_Data();
        // Taken after the title table is parsed, so it holds the real row count. setTitles()
        // overwrites that count and TearDown puts this one back.
        titles_ = data->titleCount;
        RoleControlData* role = RoleControlData::GetInstance();
        role->name = "Player One";
        role->headIcon = 3;
        role->title = 0;
        role->deliveryInfoSet = false;
        role->phoneNumber.clear();
        role->receivingAddress.clear();
        role->exchangeMode = 0;
        // The exchange test expects exactly this code in the request that reaches the double.
        role->exchangeGoodsCode = "goods_7";
        role->exchangedShopCount = 0;
        engine::TextInput::getInstance()->reset();
    }
    void TearDown() override {
        engine::TextInput::getInstance()->reset();
        parseJsonData::GetInstance()->titleCount = titles_;
        RoleControlData* role = RoleControlData::GetInstance();
        role->exchangeMode = 0;
        role->exchangedShopCount = 0;
        role->deliveryInfoSet = false;
        role->phoneNumber.clear();
        role->receivingAddress.clear();
        ConnectedLobbyTest::TearDown();
    }

    // The mode goes into the store before the pop-up opens, since the pop-up takes it from there.
    // The result is null when the owner already has a profile, so callers check it before use.
    Popup* openProfile(int mode = 0) {
        RoleControlData::GetInstance()->exchangeMode = mode;
        Popup* popup = Popup::open(owner);
        advance(0.25f);  // the opening animation
        return popup;
    }
    static engine::Widget* widget(Popup* popup, const std::string& name) { return child(popup->getLayout(), name); }
    // Presses the button directly, without moving the focus or sending a key, so it also works on
    // buttons that do not hold the focus. A failed ASSERT leaves this helper only; the calling
    // test runs on.
    static void click(engine::Widget* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->pressFromRemote());
        button->releaseFromRemote();
    }
    static void click(Popup* popup, const std::string& name) { click(widget(popup, name)); }
    static std::string text(Popup* popup, const std::string& name) {
        engine::Widget* w = widget(popup, name);
        if (auto* label = dynamic_cast<engine::Text*>(w)) return label->getString();
        if (auto* digits = dynamic_cast<engine::TextAtlas*>(w)) return digits->getString();
        return "<none>";
    }
    static std::string picture(engine::Widget* w) {
        auto* image = dynamic_cast<engine::ImageView*>(w);
        return image ? image->getPicture().getName() : "<none>";
    }
    // Types into the box as the remote does: focus, OK opens the text input, the text, return.
    void typeInto(Popup* popup, engine::EditBox* box, const std::string& typed) {
        // The focus is set directly, so this does not depend on the arrow order. OK must then
        // attach the shared text input to this very box; without that check the text could land in
        // another box unnoticed.
        popup->focus().setFocus(box);
        tapKey(engine::KeyCode::KEY_ENTER);
        engine::TextInput* input = engine::TextInput::getInstance();
        ASSERT_EQ(input->getEditBox(), box);
        input->setText("");
        input->type(typed);
        input->confirm();
    }
    // Confirms by key rather than by click(), so the path from the focus through OK to the button
    // is tested too.
    void confirmForm(Popup* popup) {
        popup->focus().setFocus(widget(popup, "Button_mes_sure"));
        tapKey(engine::KeyCode::KEY_ENTER);
    }
    // Looks for the tag, so it stays false while the closing animation still runs; callers advance
    // the clock first. It does not see a pop-up that was added to the owner without the tag.
    bool closed() const { return owner->getChildByTag(Popup::kTag) == nullptr; }
    // The cells of the title page that show, by their order on the page.
    std::vector<int> shownCells(Popup* popup) const {
        // Gives positions on the page, not title numbers: on page two of 13 titles the thirteenth
        // title is reported as cell 0.
        std::vector<int> shown;
        engine::Widget* titles = widget(popup, "Pane_title");
        for (int k = 0; k < Popup::kTitleCells; ++k)
            if (isShown(titles->getChildByTag(Popup::kFirstTitleCellTag + k))) shown.push_back(k);
        return shown;
    }
    // Extends the title table to n rows, row i needing 100 * i.
    static void setTitles(int n) {
        // Writes into the parsed tables in place, so n has to fit their arrays. Row 0 needs 0
        // points and row 3 needs 300. The pictures repeat after twelve rows: row 11 uses title_12
        // and row 12 uses title_1 again.
        parseJsonData* data = parseJsonData::GetInstance();
        data->titleCount = n;
        for (int i = 0; i < n; ++i) {
            data->titleMaxScore[i] = 100 * i;
            data->titlePic[i] = "title/title_" + std::to_string(i % 12 + 1) + ".png";
        }
    }

    // Built on the base's server, which exists by then because base members are constructed before
    // those of the derived class.
    fakes::FakeProfileDesk desk{server};
    int titles_ = 0;
};

TEST_F(ProfileTest, OpensOnTheProfileWithThePushedFiguresAndTheConfirmButtonFocused) {
    fakes::ProfileState state;
    state.matchTimes = 21;
    state.matchWins = 8;
    state.bestRanking = 2;
    state.firstPlaces = 3;
    state.secondPlaces = 5;
    state.thirdPlaces = 7;
    ASSERT_TRUE(desk.pushProfile(state));
    // The push travels over the connection and reaches the store some frames later. The match
    // count stands for the whole push; opening before it arrived would show the previous figures.
    ASSERT_TRUE(stepUntil([] { return RoleControlData::GetInstance()->daydayMatchTime == 21; }));

    Popup* popup = openProfile();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Popup::open(owner), nullptr) << "one profile per parent";
    EXPECT_EQ(popup->getTab(), Popup::TAB_PROFILE);
    EXPECT_TRUE(isShown(widget(popup, "Panel_message")));
    EXPECT_FALSE(isShown(widget(popup, "Pane_title")));
    EXPECT_FALSE(isShown(widget(popup, "Panel_buy_message")));
    // The pushed figures all differ, so two labels filled from each other's field would fail. The
    // name and the score of 0 come from SetUp, not from the push.
    const std::pair<const char*, const char*> labels[] = {{"Label_title", "Player One"}, {"Label_join_times", "21"},
                                                          {"Label_prize_times", "8"},    {"Atla_hostory", "2"},
                                                          {"Atla_first", "3"},           {"Atla_second", "5"},
                                                          {"Atla_third", "7"},           {"Label_title_integral", "0"}};
    for (const auto& [name, shown] : labels) EXPECT_EQ(text(popup, name), shown) << name;
    EXPECT_EQ(picture(widget(popup, "Image_head_pic")), parseJsonData::GetInstance()->headPic[3]);
    EXPECT_EQ(popup->phoneBox()->getMaxLength(), Popup::kPhoneLength);
    EXPECT_EQ(popup->addressBox()->getMaxLength(), Popup::kAddressLength);
    EXPECT_EQ(popup->phoneBox()->getInputMode(), engine::EditBox::InputMode::PHONE_NUMBER);
    EXPECT_EQ(popup->phoneBox()->getPlaceHolder(), ChineseWord("telephone"));
    EXPECT_EQ(popup->addressBox()->getPlaceHolder(), ChineseWord("address"));
    EXPECT_TRUE(isShown(popup->addressBox()));
    EXPECT_EQ(popup->focus().getFocus(), widget(popup, "Button_mes_sure"));
    EXPECT_FALSE(okReachesOwner());
}

TEST_F(ProfileTest, EachModeOffersItsTabs) {
    const struct {
        const char* name;
        int mode;
        bool tabs;
    } cases[] = {{"plain", 0, true}, {"exchange", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Popup* popup = openProfile(c.mode);
        ASSERT_NE(popup, nullptr);
        // The tabs and the exchange mode exclude each other, so the one flag gives the expected
        // value for both, and Image_buy shows exactly when the tabs do not.
        EXPECT_EQ(popup->isExchangeMode(), !c.tabs);
        for (const char* tab : {"Btn_per_message", "Btn_title", "Btn_buy"})
            EXPECT_EQ(isShown(widget(popup, tab)), c.tabs) << tab;
        EXPECT_EQ(isShown(widget(popup, "Image_buy")), !c.tabs);
        EXPECT_TRUE(isShown(widget(popup, "Panel_message")));
        // The pop-up has to be gone before the next round, because open() refuses a second profile
        // on the same parent.
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.25f);
        ASSERT_TRUE(closed());
    }
}

TEST_F(ProfileTest, ATabShowsItsPanelUnlitAndLightsTheOthers) {
    Popup* popup = openProfile();
    ASSERT_NE(popup, nullptr);
    // The rounds share one pop-up, so their order is part of the test: the goods tab is entered
    // once from the titles and once from the profile, and the profile is returned to in between.
    const struct {
        const char* tab;
        int shown;
    } cases[] = {{"Btn_title", 1}, {"Btn_buy", 2}, {"Btn_per_message", 0}, {"Btn_buy", 2}};
    const char* const tabs[] = {"Btn_per_message", "Btn_title", "Btn_buy"};
    const char* const panels[] = {"Panel_message", "Pane_title", "Panel_buy_message"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        click(popup, c.tab);
        EXPECT_EQ(popup->getTab(), c.shown);
        for (int t = 0; t < 3; ++t) {
            EXPECT_EQ(isShown(widget(popup, panels[t])), t == c.shown) << panels[t];
            // The button of the current tab is the one that is not bright, the reverse of what one
            // might expect.
            EXPECT_EQ(widget(popup, tabs[t])->isBright(), t != c.shown) << tabs[t];
        }
    }
}

TEST_F(ProfileTest, TitlePagesShowTheTableTwelveToAPage) {
    // The cases sit on the page boundary: 12 titles fill one page and give no second, 13 put a
    // single title on page two, and 24 fill both pages.
    const struct {
        const char* name;
        int titles;
        int secondPage;              // 0: there is no second page
        std::vector<int> lastCells;  // shown on the last page
    } cases[] = {{"24 titles", 24, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                 {"13 titles", 13, 2, {0}},
                 {"12 titles", 12, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                 {"5 titles", 5, 0, {0, 1, 2, 3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is resized before the pop-up opens, so the pop-up never sees the count change
        // under it.
        setTitles(c.titles);
        Popup* popup = openProfile();
        ASSERT_NE(popup, nullptr);
        click(popup, "Btn_title");
        EXPECT_EQ(popup->getPage(), 1);
        // With 12 titles or fewer there is nowhere to go, so the button must leave the page at 1.
        // The cells compared below are then those of page one, which is also the last page.
        click(popup, "Btn_next_0");
        EXPECT_EQ(popup->getPage(), c.secondPage ? 2 : 1);
        EXPECT_EQ(picture(widget(popup, "Image_page_1_0")), c.secondPage ? "other/page_2.png" : "other/page_1.png");
        EXPECT_EQ(shownCells(popup), c.lastCells);
        // Pressed on page one as well when there is no second page, where it must not go below 1.
        // After 13 titles all twelve cells must show again, although page two had hidden eleven of
        // them.
        click(popup, "Btn_back_0");
        EXPECT_EQ(popup->getPage(), 1);
        EXPECT_EQ(shownCells(popup).size(), static_cast<size_t>(std::min(c.titles, Popup::kTitleCells)))
            << "page one in full again";
        click(popup, "Button_sure");
        advance(0.25f);
        ASSERT_TRUE(closed());
    }
}

TEST_F(ProfileTest, ATitleIsEarnedFromItsScoreOn) {
    setTitles(12);  // title i needs 100 * i
    // Cell 3 needs exactly 300, so it tests that reaching the score is enough; cell 4 needs 400
    // and is the first one out of reach.
    RoleControlData::GetInstance()->title = 300;
    Popup* popup = openProfile();
    ASSERT_NE(popup, nullptr);
    click(popup, "Btn_title");
    engine::Widget* titles = widget(popup, "Pane_title");
    const struct {
        int cell;
        bool earned;
    } cases[] = {{0, true}, {2, true}, {3, true}, {4, false}, {11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        auto* cell = dynamic_cast<engine::Widget*>(titles->getChildByTag(Popup::kFirstTitleCellTag + c.cell));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(picture(cell), c.earned ? Popup::kEarnedCell : Popup::kUnearnedCell);
        EXPECT_EQ(child(cell, "title_pic")->getOpacity(), c.earned ? 255 : 100);
        EXPECT_EQ(isShown(child(cell, "title_small_cion")), !c.earned);
        EXPECT_EQ(isShown(child(cell, "Label_num")), !c.earned);
        // The needed score is shown on unearned cells only, so its text is read only there: cell 4
        // must say "400".
        if (!c.earned) {
            EXPECT_EQ(dynamic_cast<engine::Text*>(child(cell, "Label_num"))->getString(), std::to_string(100 * c.cell));
        }
    }
}

TEST_F(ProfileTest, TheGoodsTabShowsAtMostEightRowsInPieceOrder) {
    const struct {
        const char* name;
        int goods;
        int rows;
    } cases[] = {{"none", 0, 0}, {"three", 3, 3}, {"ten", 10, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::ProfileState state;
        // Even goods are marked as sent, odd ones as waiting. Each has five text pieces, and only
        // the fifth has a colour of its own, so it can be recognised wherever the row places it.
        for (int i = 0; i < c.goods; ++i)
            state.goods.push_back({i % 2 == 0, {{"a" + std::to_string(i)}, {"b"}, {"c"}, {"d"}, {"e", 10, 20, 30}}});
        ASSERT_TRUE(desk.pushProfile(state));
        ASSERT_TRUE(stepUntil([&] { return RoleControlData::GetInstance()->exchangedShopCount == c.goods; }));
        Popup* popup = openProfile();
        ASSERT_NE(popup, nullptr);
        click(popup, "Btn_buy");
        EXPECT_EQ(isShown(widget(popup, "Image_no_buy_message")), c.goods == 0);
        // Every row is visited, also those without goods, because their text nodes must exist and
        // their marks must be hidden. With ten goods the last two have no row at all.
        for (int i = 0; i < Popup::kGoodsRows; ++i) {
            SCOPED_TRACE(i);
            engine::Widget* mark = widget(popup, "Image_send_" + std::to_string(i + 1));
            TextMixtureColor* row = popup->rowText(i);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(isShown(mark), i < c.rows);
            if (i >= c.rows) {
                EXPECT_EQ(row->getString(), "");
                continue;
            }
            // The fifth piece is drawn before the fourth, so the pieces a0, b, c, d, e read
            // "a0bced".
            EXPECT_EQ(row->getString(), "a" + std::to_string(i) + "bced");
            EXPECT_EQ(picture(mark), i % 2 == 0 ? Popup::kSentMark : Popup::kWaitingMark);
            EXPECT_EQ(row->getPosition(), widget(popup, "Label_" + std::to_string(i + 1))->getPosition());
            // An ASSERT, because the next check indexes the fourth run and must not be reached
            // with fewer.
            ASSERT_EQ(row->getTextRuns().size(), 5u);
            EXPECT_EQ(row->getTextRuns().at(3)->getColor(), engine::Color3B(10, 20, 30)) << "the fifth piece fourth";
        }
        click(popup, "Btn_per_message");
        EXPECT_EQ(popup->rowText(0)->getString(), "") << "leaving the tab empties the rows";
        click(popup, "Button_mes_close");
        advance(0.25f);
        ASSERT_TRUE(closed());
    }
}

TEST_F(ProfileTest, APlainFormTypedByRemoteIsSentStoredAndShownNextTime) {
    Popup* popup = openProfile();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->phoneBox()->getText(), "");
    // The arrows reach both boxes from the confirm button.
    tapKey(engine::KeyCode::KEY_DPAD_UP);
    EXPECT_EQ(popup->focus().getFocus(), popup->addressBox());
    tapKey(engine::KeyCode::KEY_DPAD_UP);
    EXPECT_EQ(popup->focus().getFocus(), popup->phoneBox());
    typeInto(popup, popup->phoneBox(), std::string(kPhone) + "9");  // one digit too many
    EXPECT_EQ(popup->phoneBox()->getText(), kPhone);
    typeInto(popup, popup->addressBox(), kAddress);
    confirmForm(popup);

    // Two waits: the first until the form has arrived, the second until the server is idle, so
    // that a repeated form or a stray exchange request would be counted by the checks that follow.
    ASSERT_TRUE(server.waitForFramesWithCmd(kDeliveryCmd, 1, kWait));
    EXPECT_TRUE(server.waitIdle(kWait));
    ASSERT_EQ(desk.deliveries().size(), 1u);
    EXPECT_EQ(desk.deliveries()[0].phone, kPhone);
    EXPECT_EQ(desk.deliveries()[0].address, kAddress);
    EXPECT_TRUE(server.framesWithCmd(kExchangeCmd).empty());
    const RoleControlData* role = RoleControlData::GetInstance();
    // A plain form is stored without waiting for any answer; no answer is delivered to the client
    // before these checks.
    EXPECT_TRUE(role->deliveryInfoSet);
    EXPECT_EQ(role->phoneNumber, kPhone);
    EXPECT_EQ(role->receivingAddress, kAddress);
    EXPECT_EQ(toasts(), (std::vector<std::string>{toast(Popup::kSavedToast)}));
    advance(0.25f);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(okReachesOwner());
    // The street is searched for on its own as well, since a log line holding a shortened or
    // escaped address would not match the full text.
    for (const std::string& personal : {std::string(kPhone), std::string(kAddress), std::string("Long Street")})
        EXPECT_FALSE(log().contains(personal)) << "never logged";

    Popup* again = openProfile();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->phoneBox()->getText(), kPhone);
    EXPECT_EQ(again->addressBox()->getText(), kAddress);
    EXPECT_EQ(sceneTree().find("Long Street"), std::string::npos) << "nor shown in a scene dump";
}

TEST_F(ProfileTest, TheBoxesCountTheirLimitsInCharacters) {
    const std::string han = "\xE8\xA1\x97";  // one character, three bytes
    std::string longAddress;
    // Five characters over the limit, so the box has to cut.
    for (int i = 0; i < Popup::kAddressLength + 5; ++i) longAddress += han;
    Popup* popup = openProfile();
    ASSERT_NE(popup, nullptr);
    typeInto(popup, popup->addressBox(), longAddress);
    EXPECT_EQ(popup->addressBox()->getTextLength(), static_cast<size_t>(Popup::kAddressLength));
    // The text must be whole characters, three bytes for each one allowed. A limit counted in
    // bytes would keep about a third of them and could split the last one.
    EXPECT_EQ(popup->addressBox()->getText().size(), han.size() * Popup::kAddressLength);
    // Stored data longer than the box is cut the same way when it fills the box.
    RoleControlData* role = RoleControlData::GetInstance();
    role->deliveryInfoSet = true;
    // Fifteen digits, of which the box keeps the first eleven.
    role->phoneNumber = "123456789012345";
    role->receivingAddress = longAddress;
    tapKey(engine::KeyCode::KEY_BACK);
    advance(0.25f);
    Popup* again = openProfile();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->phoneBox()->getText(), "12345678901");
    EXPECT_EQ(again->addressBox()->getTextLength(), static_cast<size_t>(Popup::kAddressLength));
}

TEST_F(ProfileTest, ABlankFieldShowsToastOneAndSendsNothing) {
    // One wide space, U+3000, in UTF-8. A test for ASCII blanks byte by byte would take it for
    // text and let the form through.
    const std::string ideographicSpace = "\xE3\x80\x80";
    const struct {
        const char* name;
        std::string phone;
        std::string address;
    } cases[] = {{"both empty", "", ""},
                 {"no address", kPhone, ""},
                 {"no phone", "", kAddress},
                 {"spaces only", "   ", kAddress},
                 {"tab and spaces", kPhone, " \t "},
                 {"ideographic spaces", kPhone, ideographicSpace + ideographicSpace}};
    // One pop-up serves all cases of a mode, because a blank form must leave it open with a
    // working confirm button. The texts are set directly, as typing is tested elsewhere.
    for (const int mode : {0, 1}) {
        Popup* popup = openProfile(mode);
        ASSERT_NE(popup, nullptr);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (mode ? " (exchange)" : " (plain)"));
            popup->phoneBox()->setText(c.phone);
            popup->addressBox()->setText(c.address);
            // Toasts from earlier cases may still be listed, so the check is for exactly one more
            // and for the text of the newest.
            const size_t before = toasts().size();
            confirmForm(popup);
            ASSERT_EQ(toasts().size(), before + 1);
            EXPECT_EQ(toasts().back(), toast(Popup::kEmptyFormToast));
            EXPECT_FALSE(popup->isClosing());
            EXPECT_TRUE(widget(popup, "Button_mes_sure")->isTouchEnabled());
        }
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.25f);
        ASSERT_TRUE(closed());
    }
    // That nothing was sent can only be told once the server has gone idle; a frame still on its
    // way would be missed.
    EXPECT_TRUE(server.waitIdle(kWait));
    EXPECT_TRUE(server.framesWithCmd(kDeliveryCmd).empty());
    EXPECT_TRUE(server.framesWithCmd(kExchangeCmd).empty());
    EXPECT_FALSE(RoleControlData::GetInstance()->deliveryInfoSet);
    EXPECT_TRUE(Popup::is_space(""));
    EXPECT_FALSE(Popup::is_space(" a "));
}

TEST_F(ProfileTest, AnExchangeSendsTheFormAndTheGoodsAndItsAnswerDecides) {
    // accepted matters only where answered is true. A missing answer must end like a refusal, with
    // the same toast and nothing stored.
    const struct {
        const char* name;
        bool answered;
        bool accepted;
        int toastShown;
    } cases[] = {{"accepted", true, true, Popup::kBoughtToast},
                 {"refused", true, false, Popup::kNotBoughtToast},
                 {"no answer", false, false, Popup::kNotBoughtToast}};
    // The server keeps its frames from round to round, so the wait needs the running total: the
    // third round waits for the third exchange frame.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoleControlData* role = RoleControlData::GetInstance();
        // Values that differ from the typed form, so it shows whether the store was overwritten
        // and at what moment.
        role->phoneNumber = "old phone";
        role->receivingAddress = "old address";
        role->deliveryInfoSet = false;
        desk.setSilent(!c.answered);
        desk.setExchangeAnswers({c.accepted});
        Popup* popup = openProfile(1);
        ASSERT_NE(popup, nullptr);
        typeInto(popup, popup->phoneBox(), kPhone);
        typeInto(popup, popup->addressBox(), kAddress);
        const size_t before = toasts().size();
        confirmForm(popup);
        ++sent;
        ASSERT_TRUE(server.waitForFramesWithCmd(kExchangeCmd, sent, kWait));
        // The delivery data goes first, then the exchange of the store's goods code.
        const std::vector<fakes::ReceivedFrame> frames = server.frames();
        ASSERT_GE(frames.size(), 2u);
        EXPECT_EQ(frames[frames.size() - 2].cmd, kDeliveryCmd);
        EXPECT_EQ(frames.back().cmd, kExchangeCmd);
        EXPECT_EQ(desk.exchanges().back(), "goods_7");
        // The button is off while the answer is awaited, so a second OK cannot send the exchange
        // twice.
        EXPECT_FALSE(widget(popup, "Button_mes_sure")->isTouchEnabled());
        EXPECT_EQ(toasts().size(), before) << "nothing is stored or shown before the answer";
        EXPECT_EQ(role->phoneNumber, "old phone");
        if (c.answered) {
            ASSERT_TRUE(deliverAnswers());
        } else {
            // Stops a tenth of a second before the limit, where the pop-up must still wait. The
            // next 0.2 seconds carry it a tenth past the limit, where it must have given up.
            advance(Popup::kExchangeAnswerSeconds - 0.1f);
            EXPECT_TRUE(popup->isWaitingForExchange());
            EXPECT_FALSE(popup->isClosing());
            advance(0.2f);
        }
        EXPECT_TRUE(popup->isClosing());
        ASSERT_FALSE(toasts().empty());  // earlier toasts may have gone during the wait
        EXPECT_EQ(toasts().back(), toast(c.toastShown));
        EXPECT_EQ(role->phoneNumber, c.accepted ? kPhone : "old phone");
        EXPECT_EQ(role->receivingAddress, c.accepted ? kAddress : "old address");
        // A plain form sets this flag; an accepted exchange stores phone and address but must not
        // set it.
        EXPECT_FALSE(role->deliveryInfoSet) << "an exchange leaves the flag alone";
        advance(0.25f);
        EXPECT_TRUE(closed());
        EXPECT_TRUE(okReachesOwner());
    }
}

TEST_F(ProfileTest, AnExchangeAnswerNobodyWaitsForChangesNothing) {
    Popup* popup = openProfile();
    ASSERT_NE(popup, nullptr);
    // An accepting answer, because that is the one that would store the form, show a toast and
    // close the pop-up if it were taken for its own.
    desk.setExchangeAnswers({true});
    QPKClient::GetInstance()->Client_CallMethod_SendBuyGoods("goods_1");  // another screen's exchange
    ASSERT_TRUE(server.waitForFramesWithCmd(kExchangeCmd, 1, kWait));
    ASSERT_TRUE(deliverAnswers());
    EXPECT_FALSE(popup->isClosing());
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ProfileTest, APortraitOutsideTheHeadTableShowsThePlaceholder) {
    const int heads = parseJsonData::GetInstance()->headCount;
    ASSERT_GT(heads, 1);
    // Both ends of the table and the first index past each: the last portrait is heads - 1, heads
    // is already unknown. The capacity is the first index outside the array itself, so reading the
    // table with it would be out of bounds.
    const struct {
        int head;
        bool known;
    } cases[] = {{0, true}, {heads - 1, true}, {heads, false}, {-1, false}, {parseJsonData::headCapacity, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        RoleControlData::GetInstance()->headIcon = c.head;
        // Cleared for each round, so that a message about the previous portrait does not count for
        // this one.
        log().clear();
        Popup* popup = openProfile();
        ASSERT_NE(popup, nullptr);
        const std::string expected =
            c.known ? parseJsonData::GetInstance()->headPic[c.head] : Popup::kPlaceholderPicture;
        EXPECT_EQ(picture(widget(popup, "Image_head_pic")), expected);
        EXPECT_EQ(picture(widget(popup, "Image_head_pic_messge")), expected);
        EXPECT_EQ(log().contains("is not in the head table"), !c.known);
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.25f);
        ASSERT_TRUE(closed());
    }
}

TEST_F(ProfileTest, TheGameUpdateNoticeShowsTheOutOfServiceHintOverTheProfileAlone) {
    // A scene holding the profile and no other networked screen.
    engine::Scene* alone = engine::Scene::create();
    // Replacing the scene removes the screen that would otherwise be there to handle the notice,
    // which leaves the profile to do it.
    director()->replaceScene(alone);
    step();
    Popup* popup = Popup::create();
    ASSERT_NE(popup, nullptr);
    alone->addChild(popup, Popup::kZOrder, Popup::kTag);
    advance(0.25f);
    ASSERT_TRUE(server.sendFrame(RegistLayer::gameUpdateCmd, ""));
    EXPECT_TRUE(stepUntil([this] { return RegistLayer::isVersionHintScene(runningScene()); }));
}

TEST_F(ProfileTest, TheKeptLayoutHasOneOwnerAtATime) {
    Popup* first = openProfile();
    ASSERT_NE(first, nullptr);
    // Keeps the first pop-up alive after it has left its parent, so its parent and layout can
    // still be read below. The matching release follows those checks.
    first->retain();
    engine::Widget* tree = first->getLayout();
    tapKey(engine::KeyCode::KEY_BACK);  // the first starts closing
    ASSERT_TRUE(first->isClosing());
    ASSERT_FALSE(closed());
    // The exchange road opens another before the first has finished closing.
    RoleControlData::GetInstance()->exchangeMode = 1;
    // Made with create(), as open() would refuse while the first is still attached. It is added
    // without the tag, so its end is checked below by looking through the owner's children and not
    // with closed().
    Popup* second = Popup::create();
    ASSERT_NE(second, nullptr);
    owner->addChild(second, Popup::kZOrder);
    EXPECT_EQ(first->getParent(), nullptr) << "the earlier pop-up ends at once";
    EXPECT_EQ(first->getLayout(), nullptr);
    EXPECT_EQ(tree->getParent(), second);
    first->release();
    // Twice the time a closing takes, so a leftover step of the first's animation would have
    // hidden or detached the shared tree by now.
    advance(0.5f);  // nothing of the first's closing acts on the tree
    EXPECT_TRUE(isShown(tree));
    EXPECT_FALSE(second->isClosing());
    EXPECT_EQ(second->focus().getFocus(), widget(second, "Button_mes_sure"));
    tapKey(engine::KeyCode::KEY_BACK);
    advance(0.25f);
    for (engine::Node* node : owner->getChildren()) EXPECT_EQ(dynamic_cast<Popup*>(node), nullptr);
    // The tree survives its last owner without a parent, ready for the next pop-up. Boxes or
    // coloured rows left in it would pile up with each opening, hence the checks that follow.
    EXPECT_EQ(tree->getParent(), nullptr);
    // What the pop-ups added to the tree left with them.
    EXPECT_EQ(child(tree, "Panel_message")->getChildByTag(Popup::kPhoneBoxTag), nullptr);
    EXPECT_EQ(child(tree, "Panel_message")->getChildByTag(Popup::kAddressClipTag), nullptr);
    for (engine::Node* node : child(tree, "Panel_buy_message")->getChildren())
        EXPECT_EQ(dynamic_cast<TextMixtureColor*>(node), nullptr);
    EXPECT_TRUE(okReachesOwner());
}

// The hall opens the profile from its button and takes the keys back, with its focus, when it
// closes.
class ProfileHallTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        parseJsonData* data = parseJsonData::GetInstance();
        // The hall's table is filled before the scene is created, so the hall finds it when it is
        // built.
        data->parse_Hall_Data();
        director()->replaceScene(HallScene::createScene());
        step();
        step();
        ASSERT_NE(hall(), nullptr);
    }
    // Here the pop-up's parent is the hall and not the base's owner, so openProfile() and closed()
    // do not apply and the tests look among the hall's children instead.
    HallScene* hall() const {
        for (engine::Node* node : runningScene()->getChildren())
            if (auto* h = dynamic_cast<HallScene*>(node)) return h;
        return nullptr;
    }
};

TEST_F(ProfileHallTest, ItsButtonOpensTheProfileAndClosingGivesTheHallItsFocusBack) {
    HallScene* h = hall();
    engine::Widget* button = h->widget("Btn_seach");
    ASSERT_NE(button, nullptr);
    const struct {
        const char* name;
        engine::KeyCode closeKey;
    } cases[] = {{"closed by BACK", engine::KeyCode::KEY_BACK}, {"closed by its button", engine::KeyCode::KEY_ENTER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Left over as if from an earlier exchange; the hall's button has to reset it, or the
        // profile would open without its tabs.
        RoleControlData::GetInstance()->exchangeMode = 1;  // the hall's button opens the plain profile
        h->focus.setFocus(button);
        tapKey(engine::KeyCode::KEY_ENTER);
        auto* popup = dynamic_cast<Popup*>(h->getChildByTag(Popup::kTag));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), Popup::kZOrder);
        EXPECT_FALSE(popup->isExchangeMode());
        advance(0.25f);
        // The confirm button has the focus and the form is blank, so OK leaves the pop-up open.
        // The same pop-up must still be there afterwards.
        tapKey(engine::KeyCode::KEY_ENTER);  // OK on the profile does not reach the hall
        EXPECT_EQ(h->getChildByTag(Popup::kTag), popup);
        // OK works on whatever has the focus, so the close button must get it first; BACK needs no
        // focus.
        if (c.closeKey == engine::KeyCode::KEY_ENTER) popup->focus().setFocus(widget(popup, "Button_mes_close"));
        tapKey(c.closeKey);
        advance(0.25f);
        EXPECT_EQ(h->getChildByTag(Popup::kTag), nullptr);
        EXPECT_EQ(h->focus.getFocus(), button);
        EXPECT_TRUE(h->focus.isEnable());
    }
    // The exchange road of the voucher store opens it as the form.
    h->enterBuyMessage();
    Popup* exchange = nullptr;
    // Searched by type, so the check does not depend on the tag the hall adds it under.
    for (engine::Node* node : h->getChildren())
        if (auto* p = dynamic_cast<Popup*>(node)) exchange = p;
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(exchange->isExchangeMode());
}

}  // namespace
