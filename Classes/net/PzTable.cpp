/*
 * Decodes the messages of a three-seat card table and copies them into two shared records:
 * RoleControlData for seats, names and gold, SystemControlData for cards, turns and states. A
 * parser reads the message, returns early when that fails, and sets its success member last; short
 * answers stay in the parser's own members. PzHome has to run before PzOtherRoleMessage and
 * PzOnlineDate, because both turn positions into views with the three seats it stores. Some arrays
 * are indexed by seat and others by view, so check which one applies before adding a write.
 */
#include "PzTable.h"

#include <array>
#include <vector>

#include "PzCards.h"
#include "RoleControlData.h"
#include "Seats.h"
#include "SystemControlData.h"
#include "WireTypes.h"
#include "activity/ActivityCommand.pb.h"
#include "player/PlayerCommand.pb.h"

namespace {

RoleControlData* role() { return RoleControlData::GetInstance(); }
SystemControlData* table() { return SystemControlData::GetInstance(); }

// Three hands and the bottom make the full deck: 3 x 17 + 3 = 54.
constexpr size_t kDealtHand = 17;
constexpr size_t kBottomCards = 3;

// The view (0 upper, 1 own, 2 lower) of a seat, tested in that order; -1 for no seat of ours.
int viewOfSeat(int seat) {
    const RoleControlData* data = role();
    if (seat == data->upSeat) return 0;
    if (seat == data->ownSeat) return 1;
    if (seat == data->downSeat) return 2;
    return -1;
}

// The views of the players' positions; false when a position is taken twice.
template <class Players>
bool viewsOfPlayers(const Players& players, std::vector<int>* views) {
    // Fills one entry per player, in message order, so views[i] belongs to playerinfos(i) and
    // callers can walk both with one index. A position that matches no seat gives -1, and several
    // of those do not count as a clash. After a false return the vector is only partly filled and
    // must not be used.
    std::array<bool, 3> taken{};
    for (const msg::data::OtherPlayerInfo& player : players) {
        // isSeat runs first, so a position outside 0 to 2 never gets compared with the stored
        // seats.
        const int view = wire::isSeat(player.posmark()) ? viewOfSeat(player.posmark()) : -1;
        if (view >= 0) {
            if (taken[view]) return false;
            taken[view] = true;
        }
        views->push_back(view);
    }
    return true;
}

// Needs a view of 0 to 2, which also guarantees that the position is a valid seat. Only the shown
// flag goes by view; the rest goes by seat. A player at seat 2 whose view is 0 sets
// playerInfoShown[0] but seatName[2].
void seatPlayer(const msg::data::OtherPlayerInfo& player, int view) {
    RoleControlData* data = role();
    const int seat = player.posmark();
    data->playerInfoShown[view] = true;
    data->seatName[seat] = player.name();
    data->seatHeadIcon[seat] = player.headicon();
    data->seatGold[seat] = player.gold();
}

}  // namespace

void PzHome::receiveParse(Message* message) {
    msg::player::STCEnterRoom answer;
    if (!read(message, &answer, "PzHome") || !answer.issucceed()) return;
    if (!wire::isSeat(answer.posmark())) {
        refuse("PzHome", "seat out of range");
        return;
    }
    RoleControlData* data = role();
    const int own = answer.posmark();
    data->ownSeat = own;
    data->seatName[own] = data->name;
    data->seatHeadIcon[own] = data->headIcon;
    // With an activity index set, the own gold is left alone here; seatPlayer can fill it later
    // from the server's figure.
    if (data->activityIndex == 0) data->seatGold[own] = data->setPayer_Money();
    data->upSeat = wire::upperSeatOf(own);
    data->downSeat = wire::lowerSeatOf(own);
    data->playerInfoShown[1] = true;
    isSuccess = true;
}

void PzOtherRoleMessage::receiveParse(Message* message) {
    msg::player::STCGetRoomInfo answer;
    if (!read(message, &answer, "PzOtherRoleMessage")) return;
    std::vector<int> views;
    if (!viewsOfPlayers(answer.playerinfos(), &views)) {
        refuse("PzOtherRoleMessage", "a seat is given twice");
        return;
    }
    RoleControlData* data = role();
    for (int i = 0; i < answer.playerinfos_size(); ++i) {
        // Players without a view are passed over without failing the message and are not counted
        // in seatCount.
        if (views[i] < 0) continue;
        const msg::data::OtherPlayerInfo& player = answer.playerinfos(i);
        seatPlayer(player, views[i]);
        // The own player's gold also updates the money record, but only while no activity index is
        // set.
        if (views[i] == 1 && data->activityIndex == 0) data->updateMoney(player.gold());
        ++seatCount;
    }
    isSuccess = true;
}

void PzBeginGame::receiveParse(Message* message) {
    msg::player::STCGameBeginNotify notice;
    if (!read(message, &notice, "PzBeginGame")) return;
    // One deck dealt whole: three hands of 17 by seat and the three bottom cards.
    DeckCards deck;
    std::array<std::vector<int>, wire::kSeatCount> hands;
    std::array<bool, wire::kSeatCount> dealt{};
    std::vector<int> bottom;
    for (const msg::data::CardInfo& hand : notice.cardinfos()) {
        const int seat = hand.posmark();
        // The order matters: isSeat guards the index into dealt, and dealt refuses a second hand
        // for the same seat. The shared deck catches a card that turns up in two hands.
        if (!wire::isSeat(seat) || dealt[seat] || hand.cards_size() != static_cast<int>(kDealtHand) ||
            !readCardList(hand.cards(), kDealtHand, &hands[seat], &deck)) {
            refuse("PzBeginGame", "the deal is not three hands of 17 distinct cards");
            return;
        }
        dealt[seat] = true;
    }
    // Together with the refusal of repeated seats, this means exactly three hands were read. The
    // bottom goes through the same deck, so it cannot repeat a card from a hand.
    if (!dealt[0] || !dealt[1] || !dealt[2] || notice.tichucards_size() != static_cast<int>(kBottomCards) ||
        !readCardList(notice.tichucards(), kBottomCards, &bottom, &deck)) {
        refuse("PzBeginGame", "the deal is not one deck of 54 cards");
        return;
    }
    SystemControlData* data = table();
    data->seatCards = std::move(hands);
    data->bottomCards = std::move(bottom);
    data->grapTiChuPos = notice.tichupos();
    isSuccess = true;
}

void PzGropHost::receiveParse(Message* message) {
    msg::player::STCGrapTiChuResultNotify notice;
    if (!read(message, &notice, "PzGropHost")) return;
    const msg::data::TiChuInfo& bid = notice.tichuinfo();
    SystemControlData* data = table();
    landlordDecided = bid.istichu();
    if (landlordDecided) {
        data->grabTimes += 1;
        data->outCardPos = bid.posmark();
        data->landlordPos = bid.posmark();
    } else {
        data->passPos = bid.posmark();
        // A pass hands the bidding to the next seat; with an invalid position the current bidder
        // stays as it was.
        if (wire::isSeat(bid.posmark())) data->grapTiChuPos = wire::nextSeat(bid.posmark());
    }
    isSuccess = true;
}

void PzChat::receiveParse(Message* message) {
    msg::player::STCRoomChatNotify notice;
    if (!read(message, &notice, "PzChat")) return;
    table()->chatPos = notice.posmark();
    table()->chatIndex = notice.chatindex();
    chatType = notice.chattype();
    isSuccess = true;
}

void PzOutCards::receiveParse(Message* message) {
    msg::player::STCPlayerOutCardNotify notice;
    if (!read(message, &notice, "PzOutCards")) return;
    std::vector<int> cards;
    if (!readCardList(notice.cardsid(), kMostCardsInHand, &cards)) {
        refuse("PzOutCards", "the played set is no set of distinct cards");
        return;
    }
    SystemControlData* data = table();
    data->lastOutPos = notice.posmark();
    data->playedCards = std::move(cards);
    // An empty set keeps the earlier card type, so the type of the last real play survives a pass
    // that carries no cards.
    if (!data->playedCards.empty()) data->currentCardType = notice.cardtype();
    isPass = notice.ispass();
    // passCount counts passes in a row: a play, a pass and another pass give 0, 1, 2, and the next
    // play returns it to 0.
    if (isPass) {
        data->bombPlayed = false;
        data->passCount += 1;
    } else {
        data->passCount = 0;
        data->bombPlayed = wire::isBombCardType(notice.cardtype());
    }
    isSuccess = true;
}

void PzRoleState::receiveParse(Message* message) {
    msg::player::STCPlayerStateChangedNotify notice;
    if (!read(message, &notice, "PzRoleState")) return;
    state = notice.state();
    posMark = notice.posmark();
}

void PzIsPlaying::receiveParse(Message* message) {
    msg::player::STCRequestEnterRoom answer;
    if (!read(message, &answer, "PzIsPlaying")) return;
    const int room = answer.roomindex();
    // Indices up to 2 skip the slot check and leave activityIndex unchanged; a higher one must be
    // an activity slot, since it is stored below.
    if (room > 2 && !isActivitySlot(room)) {
        refuse("PzIsPlaying", "room index out of range");
        return;
    }
    isCanEnter = answer.iscanenter();
    if (room > 2) role()->activityIndex = room;
}

void PzCheckOnline::receiveParse(Message* message) {
    msg::player::STCReconnectionEnter answer;
    if (read(message, &answer, "PzCheckOnline")) iSucceed = answer.isucceed();
}

void PzOnlineDate::receiveParse(Message* message) {
    msg::player::STCReconnectionGame answer;
    if (!read(message, &answer, "PzOnlineDate")) return;
    SystemControlData* data = table();
    // A declined reconnection empties the bottom and the hands, and isSuccess stays false.
    if (!answer.isucceed()) {
        data->bottomCards.clear();
        for (auto& hand : data->seatCards) hand.clear();
        return;
    }

    // Everything is checked before anything is stored: the table keeps its state otherwise.
    std::vector<int> views;
    std::array<std::vector<int>, wire::kSeatCount> hands;
    std::array<std::vector<int>, wire::kSeatCount> lastPlays;
    std::vector<int> bottom;
    DeckCards deck;  // hands and the sets on the table come from one deck; the bottom is in a hand
    // The && chain stops at the first failure, which can leave views empty or short. The loop
    // below therefore tests valid before it reads views[i].
    bool valid = isActivitySlot(answer.roomindex()) && viewsOfPlayers(answer.playerinfos(), &views) &&
                 readCardList(answer.tichucards(), kBottomCards, &bottom);
    for (int i = 0; valid && i < answer.playerinfos_size(); ++i) {
        if (views[i] < 0) continue;
        const msg::data::OtherPlayerInfo& player = answer.playerinfos(i);
        // Hands and last plays are filed by view here, whereas PzBeginGame files hands by seat.
        valid = readCardList(player.cards(), kMostCardsInHand, &hands[views[i]], &deck) &&
                readCardList(player.lastoutcard(), kMostCardsInHand, &lastPlays[views[i]], &deck);
    }
    if (!valid) {
        refuse("PzOnlineDate", "a seat, room, state or card list is out of range");
        return;
    }

    RoleControlData* seats = role();
    data->restoredRoomIndex = answer.roomindex();
    for (int i = 0; i < answer.playerinfos_size(); ++i) {
        if (views[i] < 0) continue;
        const msg::data::OtherPlayerInfo& player = answer.playerinfos(i);
        seatPlayer(player, views[i]);
        seats->seatRedouble[player.posmark()] = player.isredouble();
        seats->seatOperaRedouble[player.posmark()] = player.isoperaredouble();
        // Only the two neighbours' states are stored; the own state in the message is not used.
        if (views[i] == 0) data->upState = player.state();
        if (views[i] == 2) data->downState = player.state();
    }
    data->roomState = answer.roomstate();
    data->grapTiChuPos = answer.graptichupos();
    data->grapNum = answer.grapnum();
    for (int i = 0; i < answer.playerinfos_size(); ++i) {
        if (views[i] < 0) continue;
        const msg::data::OtherPlayerInfo& player = answer.playerinfos(i);
        data->boomsNum[player.posmark()] = player.boomsnum();
        if (player.ispass()) data->passCount += 1;
    }
    data->seatCards = std::move(hands);
    data->lastOutCards = std::move(lastPlays);
    data->bottomCards = std::move(bottom);
    data->landlordPos = answer.graptichupos();
    data->outCardPos = answer.outcardpos();
    // When the message has no card type, the stored one is kept instead of being overwritten by
    // the field's default.
    if (answer.has_currentcardtypr()) data->currentCardType = answer.currentcardtypr();
    data->restoredOutCardNum = answer.tichuoutcardnum();
    isSuccess = true;
}

void PzGetSendMoney::receiveParse(Message* message) {
    msg::player::STCGetSendGold answer;
    // On a declined answer value and num keep their zeros, so read them only when ok is true.
    if (!read(message, &answer, "PzGetSendMoney") || !answer.issucceed()) return;
    ok = true;
    value = answer.value();
    num = answer.num();
}

void PzOffLine::receiveParse(Message* message) {
    msg::player::STCReconnection answer;
    if (!read(message, &answer, "PzOffLine") || !answer.issucceed()) return;
    ok = true;
    // inGame has meaning only together with ok; a declined answer leaves both false.
    inGame = answer.isingame();
}

void PzGameReady::receiveParse(Message* message) {
    msg::player::STCReadyGameRequest answer;
    if (read(message, &answer, "PzGameReady")) isSucceed = answer.issucceed();
}

void PzRedouble::receiveParse(Message* message) {
    msg::player::STCPlayerRedoubleNotify notice;
    if (!read(message, &notice, "PzRedouble")) return;
    isRedouble = notice.isredouble();
    pos = notice.pos();
}

void PzActiveGameOver::receiveParse(Message* message) {
    msg::world::STCActivityRoomGameEndNotify notice;
    if (!read(message, &notice, "PzActiveGameOver")) return;
    role()->activityCurrentRank = notice.currentrank();
    role()->activityOldRank = notice.oldrank();
    isSuccess = true;
}
