#pragma once
// HintLayerOwner: what the hint and confirmation pop-up (HintLayer) may ask of the screen that
// opened it. The hall, the tables, the voucher store and the lottery derive from it and override
// what their pop-ups need; an operation a screen does not override is a programming error, logged
// as a failed consistency check and otherwise ignored.
//
// The pop-up calls its owner only while the owner lives: it holds the owner's life token, which
// expires when the owner is destroyed. Not copyable (the token is the owner's identity). Main
// thread only.
//
//   class HallScene : public SoundManage, public FocusSpecialDispose, public HintLayerOwner {
//       void loadingOnline() override;   // the pop-up's reconnect button
//   };
//   addChild(HintLayer::createLayer(HintLayer::HINT_HALL_OFFLINE, 0, this, ""), 18000, 19);

#include <memory>

class HintLayerOwner {
public:
    virtual ~HintLayerOwner() = default;
    HintLayerOwner(const HintLayerOwner&) = delete;
    HintLayerOwner& operator=(const HintLayerOwner&) = delete;

    // The tables: leave for the hall (the leave confirmations).
    virtual void backToHall();
    // The hall: stop the online-count timer while its connection-lost pop-up is up.
    virtual void closeCheckOnlineNumber();
    // The hall and the online table: start the reconnection loop.
    virtual void loadingOnline();
    // The online table: go back to the hall after a lost connection.
    virtual void gameOutHall();
    // The hall: open the recharge shop.
    virtual void loadRecharge();
    // The owner of an exchange confirmation: open the profile pop-up in exchange mode on itself.
    virtual void enterBuyMessage();

    // Expires when this owner is destroyed.
    std::weak_ptr<const int> hintOwnerToken() const { return life; }

protected:
    HintLayerOwner() = default;

private:
    std::shared_ptr<const int> life = std::make_shared<const int>(0);
};
