// The voucher store over the hall against the logic-server double: opening from the hall's shop
// button with the server's goods, pages of eight, the stock and voucher checks of an item, the
// exchange confirmation opening the delivery form on the store, an exchange refreshing the store,
// the double's refusals, goods codes that name no file, and closing back to the hall with its
// keys and focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandRoute.h"
#include "ConnectedHall.h"
#include "FakeSessionServers.h"
#include "FakeVoucherDesk.h"
#include "FeatureScreen.h"
#include "HallScreens.h"
#include "HintLayer.h"
#include "PersonMessageLayer.h"
#include "PzLogin.h"
#include "QPKClient.h"
#include "SceneChild.h"
#include "StoreLayer.h"
#include "base/Subscription.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextInput.h"

namespace {

using fakes::VoucherGoods;
using featureScreen::child;

const char* const kNoStock = "\xE5\xBA\x93\xE5\xAD\x98:\xE6\x97\xA0\xE8\xB4\xA7";  // "stock: none"

std::vector<VoucherGoods> goodsOf(int n, int price = 100, int stock = 5) {
    std::vector<VoucherGoods> goods;
    for (int i = 1; i <= n; ++i) goods.push_back({"goods_" + std::to_string(i), price, stock});
    return goods;
}

class VoucherStoreTest : public lobbyTest::ConnectedHallTest {
protected:
    void SetUp() override {
        ConnectedHallTest::SetUp();
        RoleControlData* role = RoleControlData::GetInstance();
        role->shopGoods.clear();
        role->shoppingCardNum = 0;
        role->exchangeMode = 0;
        role->exchangeGoodsCode.clear();
        savedScreens_ = HallScreens::get();
        HallScreens::get().profile = [this](HallScene* hall) -> engine::Node* {
            engine::Node* form = engine::Node::create();
            forms.push_back({hall, RoleControlData::GetInstance()->exchangeMode, form});
            return form;
        };
    }
    void TearDown() override {
        HallScreens::get() = savedScreens_;
        ConnectedHallTest::TearDown();
    }

    // The double's goods sent as its notices and handled.
    void serve(const std::vector<VoucherGoods>& goods, int vouchers) {
        desk.setGoods(goods, vouchers, "sent by post");
        ASSERT_TRUE(desk.pushGoods());
        ASSERT_TRUE(stepUntil([&] { return stored(goods, vouchers); }));
    }
    // Whether the store holds the goods and vouchers (the notices come in two messages).
    static bool stored(const std::vector<VoucherGoods>& goods, int vouchers) {
        const RoleControlData* role = RoleControlData::GetInstance();
        if (role->shoppingCardNum != vouchers || role->shopGoods.size() != goods.size()) return false;
        for (size_t i = 0; i < goods.size(); ++i) {
            const ShopGoodsInfor& g = role->shopGoods[i];
            if (g.code != goods[i].code || g.price != goods[i].price || g.num != goods[i].stock) return false;
        }
        return true;
    }
    // The hall with the double's goods, and the store opened by the hall's shop button.
    StoreLayer* openFromHall(const std::vector<VoucherGoods>& goods, int vouchers) {
        if (!hall() && !openHall()) return nullptr;
        serve(goods, vouchers);
        click(child(hall(), "Btn_shop"));
        advance(0.25f);
        return store();
    }
    StoreLayer* store() const {
        return hall() ? dynamic_cast<StoreLayer*>(hall()->getChildByTag(StoreLayer::kTag)) : nullptr;
    }
    static std::string text(StoreLayer* s, const std::string& name) {
        engine::Widget* w = child(s->getLayout(), name);
        if (auto* atlas = dynamic_cast<engine::TextAtlas*>(w)) return atlas->getString();
        if (auto* label = dynamic_cast<engine::Text*>(w)) return label->getString();
        return "";
    }
    static engine::Widget* cell(StoreLayer* s, int i) {
        return child(s->getLayout(), "Image_item_" + std::to_string(i + 1));
    }
    static std::string cellText(StoreLayer* s, int i, const char* name) {
        return dynamic_cast<engine::Text*>(child(cell(s, i), name))->getString();
    }
    static std::string picture(StoreLayer* s, int i, const char* name) {
        return dynamic_cast<engine::ImageView*>(child(cell(s, i), name))->getPicture().getName();
    }
    static std::vector<int> shownCells(StoreLayer* s) {
        std::vector<int> shown;
        for (int i = 0; i < StoreLayer::kCells; ++i)
            if (cell(s, i)->isVisible()) shown.push_back(i);
        return shown;
    }
    static HintLayer* confirmation(StoreLayer* s) {
        for (engine::Node* node : s->getChildren())
            if (auto* hint = dynamic_cast<HintLayer*>(node)) return hint;
        return nullptr;
    }
    // Records the success flag of every exchange answer (225) while the handle lives.
    engine::Subscription recordExchangeAnswers() {
        return CommandRoute::sharedCommandRoute()->subscribe(225, [this](Message* message) {
            PzShopBuy parser;
            parser.receiveParse(message);
            exchangeAnswers.push_back(parser.ok);
        });
    }
    void closeStore() {
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.25f);
    }

    struct Form {
        HallScene* hall;
        int exchangeMode;
        engine::Node* node;
    };
    fakes::FakeVoucherDesk desk{server};
    std::vector<Form> forms;
    std::vector<bool> exchangeAnswers;
    HallScreens savedScreens_;
};

TEST_F(VoucherStoreTest, OpensFromTheShopButtonOnceWithTheServersGoodsAndReturnFocused) {
    ASSERT_NE(openHall(), nullptr);
    serve(fakes::FakeVoucherDesk::defaultGoods(), 1234567);
    click(child(hall(), "Btn_shop"));
    StoreLayer* s = store();
    ASSERT_NE(s, nullptr);
    engine::Node* panel = s->getLayout()->getChildren().front();
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0.8f);  // the shared opening animation
    advance(0.25f);
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1.0f);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_EQ(s->getLocalZOrder(), StoreLayer::kZOrder);
    click(child(hall(), "Btn_shop"));  // a second press while it is open
    int stores = 0;
    for (engine::Node* node : hall()->getChildren()) stores += dynamic_cast<StoreLayer*>(node) != nullptr;
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(StoreLayer::create(), nullptr) << "one store at a time shows the kept tree";
    EXPECT_EQ(s->getLayout()->getParent(), s);

    EXPECT_EQ(s->getItems().size(), 10u);
    EXPECT_EQ(text(s, "AtlasLabel_shop"), "1:234:567");
    EXPECT_EQ(text(s, "AtlasLabel_page_1_0"), "1");
    EXPECT_EQ(text(s, "AtlasLabel_page_2_0"), "2");
    EXPECT_EQ(text(s, "Label_explain"), "sent by post");
    EXPECT_EQ(picture(s, 0, "Image_commodity"), "shop_sweepstake/goods_1.png");
    EXPECT_EQ(picture(s, 0, "Image_title"), "shop_sweepstake/goods_1_title.png");
    EXPECT_EQ(cellText(s, 0, "Label_inventory"), "\xE5\xBA\x93\xE5\xAD\x98:19");  // "stock: 19"
    EXPECT_EQ(cellText(s, 3, "Label_inventory"), kNoStock);
    EXPECT_EQ(cellText(s, 1, "Label_Price"), "200");
    EXPECT_EQ(s->focus().getFocus(), s->returnButton());
    EXPECT_FALSE(hall()->focus.isEnable());
}

TEST_F(VoucherStoreTest, PagesHoldEightItems) {
    const struct {
        int items;
        int pages;
        std::vector<int> first;
        std::vector<int> last;
    } cases[] = {{0, 1, {}, {}},
                 {8, 1, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
                 {9, 2, {0, 1, 2, 3, 4, 5, 6, 7}, {0}},
                 {17, 3, {0, 1, 2, 3, 4, 5, 6, 7}, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        StoreLayer* s = openFromHall(goodsOf(c.items), 500);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(text(s, "AtlasLabel_page_2_0"), std::to_string(c.pages));
        EXPECT_EQ(shownCells(s), c.first);
        for (int i = 0; i < c.pages + 1; ++i) click(child(s->getLayout(), "Button_Next_0"));  // stops at the last
        EXPECT_EQ(s->getPage(), c.pages);
        EXPECT_EQ(text(s, "AtlasLabel_page_1_0"), std::to_string(c.pages));
        EXPECT_EQ(shownCells(s), c.last);
        for (int i = 0; i < c.pages + 1; ++i) click(child(s->getLayout(), "Button_Last_0"));  // stops at the first
        EXPECT_EQ(s->getPage(), 1);
        closeStore();
        ASSERT_EQ(store(), nullptr);
    }
}

TEST_F(VoucherStoreTest, AnItemAsksForConfirmationOnlyInStockAndAffordable) {
    const struct {
        const char* name;
        VoucherGoods goods;
        int vouchers;
        int toast;  // 0: the confirmation opens
    } cases[] = {{"out of stock, vouchers enough", {"goods_1", 100, 0}, 1000, StoreLayer::kOutOfStockToast},
                 {"negative stock", {"goods_1", 100, -2}, 1000, StoreLayer::kOutOfStockToast},
                 {"vouchers equal to the price", {"goods_2", 300, 1}, 300, 0},
                 {"one voucher short", {"goods_2", 300, 1}, 299, StoreLayer::kTooFewVouchersToast},
                 {"a negative voucher count", {"goods_2", 300, 1}, -5, StoreLayer::kTooFewVouchersToast}};
    ASSERT_NE(openHall(), nullptr);
    StoreLayer* s = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!s)
            s = openFromHall({c.goods}, c.vouchers);
        else
            serve({c.goods}, c.vouchers);  // the open store follows the notices
        ASSERT_NE(s, nullptr);
        advance(3.1f);  // the toasts of the case before are gone
        click(s->purchaseButton(0));
        EXPECT_EQ(s->getChosen().code, c.goods.code);
        if (c.toast) {
            EXPECT_EQ(toasts(), (std::vector<std::string>{toast(c.toast)}));
            EXPECT_EQ(confirmation(s), nullptr);
        } else {
            EXPECT_TRUE(toasts().empty());
            HintLayer* hint = confirmation(s);
            ASSERT_NE(hint, nullptr);
            EXPECT_EQ(hint->getType(), HintLayer::HINT_CONFIRM_EXCHANGE);
            EXPECT_EQ(RoleControlData::GetInstance()->exchangeGoodsCode, c.goods.code);
            tapKey(engine::KeyCode::KEY_BACK);  // the confirmation's close
            advance(0.25f);
            EXPECT_EQ(confirmation(s), nullptr);
            EXPECT_EQ(s->focus().getFocus(), s->returnButton()) << "the store has its keys back";
        }
    }
    EXPECT_EQ(text(s, "AtlasLabel_shop"), "0");
    EXPECT_TRUE(forms.empty());
    EXPECT_TRUE(desk.exchanges().empty()) << "the store sends nothing itself";
}

TEST_F(VoucherStoreTest, AConfirmedExchangeOpensTheFormAndTheAnswerRefreshesTheStore) {
    HallScreens::get().profile = savedScreens_.profile;  // the real delivery form
    engine::TextInput::getInstance()->reset();
    StoreLayer* s = openFromHall(fakes::FakeVoucherDesk::defaultGoods(), 1000);
    ASSERT_NE(s, nullptr);
    // By the remote: from the return button up to the lower row's last item, one to the left.
    tapKey(engine::KeyCode::KEY_UP_ARROW);
    EXPECT_EQ(s->focus().getFocus(), s->purchaseButton(7));
    tapKey(engine::KeyCode::KEY_LEFT_ARROW);
    ASSERT_EQ(s->focus().getFocus(), s->purchaseButton(6));  // goods_7, 700 vouchers
    tapKey(engine::KeyCode::KEY_ENTER);
    ASSERT_NE(confirmation(s), nullptr);
    tapKey(engine::KeyCode::KEY_ENTER);  // the confirmation's focused button
    EXPECT_EQ(RoleControlData::GetInstance()->exchangeGoodsCode, "goods_7");
    auto* form = engine::testing::childOfType<PersonMessageLayer>(s);
    ASSERT_NE(form, nullptr) << "the delivery form opens over the store";
    EXPECT_EQ(form->getLocalZOrder(), StoreLayer::kFormZOrder);
    EXPECT_EQ(RoleControlData::GetInstance()->exchangeMode, 1);
    advance(0.25f);  // its opening animation

    // The form typed by the remote and confirmed: it sends the delivery data and the exchange,
    // and the double's answer and notices refresh the store.
    const engine::Subscription answers = recordExchangeAnswers();
    click(child(s->getLayout(), "Button_Next_0"));
    ASSERT_EQ(s->getPage(), 2);
    const auto type = [this, form](engine::EditBox* box, const std::string& typed) {
        form->focus().setFocus(box);
        tapKey(engine::KeyCode::KEY_ENTER);
        engine::TextInput* input = engine::TextInput::getInstance();
        ASSERT_EQ(input->getEditBox(), box);
        input->setText("");
        input->type(typed);
        input->confirm();
    };
    type(form->phoneBox(), "13800138000");
    type(form->addressBox(), "No. 8 Long Street");
    form->focus().setFocus(child(form->getLayout(), "Button_mes_sure"));
    tapKey(engine::KeyCode::KEY_ENTER);
    ASSERT_TRUE(stepUntil([&] { return !exchangeAnswers.empty() && s->getVouchers() == 300; }));
    EXPECT_EQ(exchangeAnswers, (std::vector<bool>{true}));
    EXPECT_EQ(desk.exchanges(), (std::vector<std::string>{"goods_7"}));
    EXPECT_EQ(server.framesWithCmd(44).size(), 1u) << "the delivery data went first";
    EXPECT_EQ(s->getPage(), 1) << "a shop notice shows page 1 again";
    EXPECT_EQ(text(s, "AtlasLabel_shop"), "300");
    EXPECT_EQ(s->getItems()[6].inventory, 12);
    advance(0.3f);
    EXPECT_EQ(engine::testing::childOfType<PersonMessageLayer>(s), nullptr) << "the answered form closes";
    engine::TextInput::getInstance()->reset();
}

TEST_F(VoucherStoreTest, TheDeskRefusesWhatCannotBeExchanged) {
    const struct {
        const char* name;
        std::string code;
        int refusals;
    } cases[] = {{"not on sale", "goods_99", 0},
                 {"sold out", "goods_4", 0},
                 {"too dear", "goods_10", 0},
                 {"refused by the server", "goods_1", 1}};
    desk.setGoods(fakes::FakeVoucherDesk::defaultGoods(), 900);
    const engine::Subscription answers = recordExchangeAnswers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk.refuseNext(c.refusals);
        exchangeAnswers.clear();
        QPKClient::GetInstance()->Client_CallMethod_SendBuyGoods(c.code);
        ASSERT_TRUE(stepUntil([&] { return !exchangeAnswers.empty(); }));
        ASSERT_TRUE(deliverAnswers());
        EXPECT_EQ(exchangeAnswers, (std::vector<bool>{false}));
        EXPECT_EQ(desk.vouchers(), 900);
        EXPECT_EQ(desk.goods()[0].stock, 19);
        EXPECT_EQ(RoleControlData::GetInstance()->shopGoods.size(), 0u) << "no notice after a refusal";
    }
}

TEST_F(VoucherStoreTest, GoodsCodesThatNameNoFileNeverBecomePaths) {
    const std::vector<ShopGoodsInfor> goods = {
        {"goods_1", 10, 1}, {"../../etc/x", 10, 1}, {"a b", 10, 1}, {"", 10, 1}, {"Ok-2_b", 20, 3}};
    const std::vector<StoreLayer::CommodityInfo> items = StoreLayer::commodities(goods);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].code, "goods_1");
    EXPECT_EQ(items[1].image, "shop_sweepstake/Ok-2_b.png");
    EXPECT_EQ(items[1].title, "shop_sweepstake/Ok-2_b_title.png");
    EXPECT_EQ(items[1].inventory, 3);
    EXPECT_EQ(items[1].price, 20);

    // A notice carrying such a code is refused whole; a good code without pictures shows the
    // placeholder.
    StoreLayer* s = openFromHall({{"goods_99", 10, 1}}, 50);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(picture(s, 0, "Image_commodity"), "other/placeholder.png");
    desk.setGoods({{"goods_1", 10, 1}, {"../goods_2", 10, 1}}, 70);
    ASSERT_TRUE(desk.pushGoods());
    ASSERT_TRUE(stepUntil([&] { return log().contains("goods code is no file name"); }));
    ASSERT_EQ(s->getItems().size(), 1u);
    EXPECT_EQ(s->getItems()[0].code, "goods_99");
}

TEST_F(VoucherStoreTest, BackClosesTheStoreAndTheHallHasItsKeysAndFocusAgain) {
    ASSERT_NE(openHall(), nullptr);
    engine::Node* focused = hall()->focus.getFocus();
    ASSERT_NE(focused, nullptr);
    StoreLayer* s = openFromHall(goodsOf(12), 500);
    ASSERT_NE(s, nullptr);
    engine::Widget* layout = s->getLayout();
    click(child(layout, "Button_Next_0"));
    tapKey(engine::KeyCode::KEY_BACK);
    tapKey(engine::KeyCode::KEY_BACK);  // a second BACK while it closes reaches nothing
    advance(0.25f);
    EXPECT_EQ(store(), nullptr);
    for (engine::Node* node : hall()->getChildren()) EXPECT_EQ(dynamic_cast<HintLayer*>(node), nullptr);
    EXPECT_EQ(hall()->focus.getFocus(), focused);
    EXPECT_TRUE(hall()->focus.isEnable());

    click(child(hall(), "Btn_shop"));  // the kept tree serves the next store, from page 1
    advance(0.25f);
    ASSERT_NE(store(), nullptr);
    EXPECT_EQ(store()->getLayout(), layout);
    EXPECT_EQ(store()->getPage(), 1);
    EXPECT_EQ(store()->focus().getFocus(), store()->returnButton());
}

TEST_F(VoucherStoreTest, EnteringTheHallBringsTheGoodsAndVouchers) {
    fakes::FakeSessionServers servers;
    QPKClient::GetInstance()->Disconnect();
    ASSERT_EQ(QPKClient::GetInstance()->setHost(servers.logic().address()), 1);
    QPKClient::GetInstance()->Client_CallMethod_Player("Player One");
    EXPECT_TRUE(stepUntil([] { return stored(fakes::FakeVoucherDesk::defaultGoods(), 1000); }));
    QPKClient::GetInstance()->Disconnect();
}

}  // namespace
