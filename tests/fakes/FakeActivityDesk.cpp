/*
 * Plays the server's side of the activities for tests, with one mutex-guarded ActivityScript as
 * its source. The constructor hooks the join and claim requests of the game server; the helpers
 * above it turn script data into protobuf frames. Answers and script-based pushes start from a
 * fresh copy of the script, so an edit made through change() shows in the next one. The desk keeps
 * no log of its own: joins() and claims() decode what the server has recorded.
 */
#include "FakeActivityDesk.h"

#include "activity/ActivityCommand.pb.h"
#include "common/CommonData.pb.h"

namespace fakes {

namespace {

constexpr int kPriorityBase = 200;  // an invitation's hall pop-up code is 200 + the activity index
constexpr int kOutOfRangeIndex = 99;

std::string frameOf(int cmd, const google::protobuf::Message& message) {
    return FakeGameServer::frame(cmd, message.SerializeAsString());
}

void fillRun(msg::data::TextInfo* run, const std::string& text, int red = 255, int green = 255, int blue = 255) {
    run->set_text(text);
    run->set_red(red);
    run->set_green(green);
    run->set_blue(blue);
    run->set_size(20);
}

// Appends one white run for each text in order; an empty list leaves the field empty.
template <class Repeated>
void fillRuns(Repeated* runs, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) fillRun(runs->Add(), text);
}

// Returns a pointer into the given script, which must outlive it; null when no plan has the index,
// and the first plan when several do.
const ActivityPlan* planOf(const ActivityScript& script, int index) {
    for (const ActivityPlan& plan : script.activities)
        if (plan.index == index) return &plan;
    return nullptr;
}

msg::world::STCOpenActivity detailOf(const ActivityPlan& plan) {
    msg::world::STCOpenActivity detail;
    msg::data::AcitivtyRuleInfo* rules = detail.mutable_ruleinfo();
    fillRuns(rules->mutable_bonusdes(), plan.bonusLines);
    fillRuns(rules->mutable_bonusrankdes(), plan.rankLines);
    fillRuns(rules->mutable_ruledes(), plan.rules);
    // Each score rule is a list of texts that become the runs of one entry, while the rule lines
    // above are one run each.
    for (const std::vector<std::string>& rule : plan.scoreRules)
        fillRuns(rules->add_acitivtyscoreinfo()->mutable_textinfo(), rule);
    msg::data::ActivityRankInfo* ranking = detail.mutable_rankinfo();
    for (const auto& [name, score] : plan.ranking) {
        msg::data::Ranks* row = ranking->add_rankinfos();
        row->set_name(name);
        row->set_value(score);
    }
    ranking->set_selfscore(plan.selfScore);
    ranking->set_selfrank(plan.selfRank);
    // BAD_DETAIL changes nothing but the index: a plan with index 3 goes out complete, but marked
    // 99.
    detail.set_index(plan.join == JoinAnswer::BAD_DETAIL ? kOutOfRangeIndex : plan.index);
    detail.set_buyspcosttiket(plan.ticketCost);
    detail.set_buyspcostgold(plan.goldCost);
    detail.set_endtime(plan.endMilliseconds);
    return detail;
}

std::string listFrame(const ActivityScript& script) {
    msg::world::STCActivityInfoNotify list;
    for (const ActivityPlan& plan : script.activities) {
        msg::data::AcitivtyInfo* info = list.add_activityinfos();
        info->set_index(plan.index);
        info->set_showtime(plan.showTime);
        info->set_red(255);
        info->set_green(230);
        info->set_blue(120);
        info->set_size(22);
    }
    return frameOf(160, list);
}

std::string powerFrame(const ActivityScript& script) {
    msg::world::STCActivityChangeSpTiketNotify power;
    power.set_tiketnum(script.tickets);
    for (const auto& [index, value] : script.power) {
        msg::data::HashMapIntInt* entry = power.add_sp();
        entry->set_key(index);
        entry->set_value(value);
    }
    return frameOf(169, power);
}

std::string invitationsFrame(const ActivityScript& script) {
    msg::world::STCActivityBeginNotify begin;
    for (int index : script.invitations) {
        msg::world::ActivityBeginInfo* info = begin.add_infos();
        info->set_notifypriority(kPriorityBase + index);
        info->set_index(index);
        fillRun(info->mutable_title(), "Activity " + std::to_string(index) + " has started", 255, 214, 90);
        // An invitation may name an index that has no plan; it then goes out with its title and
        // priority, 203 for index 3, but without rank and bonus lines.
        if (const ActivityPlan* plan = planOf(script, index)) {
            fillRuns(info->mutable_ranks(), plan->rankLines);
            fillRuns(info->mutable_bonus(), plan->bonusLines);
        }
    }
    return frameOf(171, begin);
}

std::string resultsFrame(const ActivityScript& script) {
    msg::world::STCActivityBonusInfoNotify notice;
    for (const ActivityResult& result : script.results) {
        msg::data::ActivityBonusInfo* info = notice.add_bonusinfo();
        // This id is what a claim has to send back as its bonusid to succeed.
        info->set_id(result.id);
        fillRun(info->mutable_title(), result.title, 255, 214, 90);
        fillRun(info->mutable_rankdes(), result.rankLine);
        fillRun(info->mutable_bonusdes(), result.awardLine);
        info->set_builddate(result.date);
        info->set_rank(result.rank);
    }
    return frameOf(167, notice);
}

}  // namespace

// The handlers capture this, so the desk must stay alive and in place for as long as the server
// can call them.
FakeActivityDesk::FakeActivityDesk(FakeGameServer& logic) : logic_(logic) {
    logic_.onRequest(161, [this](const ReceivedFrame& request) { return answerJoin(request); });
    logic_.onRequest(165, [this](const ReceivedFrame& request) {
        msg::world::CTSReceiveActivityBonus asked;
        asked.ParseFromString(request.payload);
        bool known = false;
        // The loop's range is a member of the returned copy, which keeps the whole copy alive
        // until the loop ends. A claim does not alter the script, so claiming the same id twice
        // succeeds twice.
        for (const ActivityResult& result : script().results) known = known || result.id == asked.bonusid();
        msg::world::STCReceiveActivityBonus answer;
        answer.set_bonusid(asked.bonusid());
        answer.set_issucceed(known);
        return std::vector<ScriptedSend>{{frameOf(166, answer), 0}};
    });
}

// An unknown index or a REFUSED plan gets only frame 162 with failure. NO_DETAIL gets 162 with
// success and nothing more. Any other plan, BAD_DETAIL included, gets 162 and then the detail in
// 164.
std::vector<ScriptedSend> FakeActivityDesk::answerJoin(const ReceivedFrame& request) const {
    msg::world::CTSEnterActivity asked;
    asked.ParseFromString(request.payload);
    // The copy needs a name because plan points into it; a pointer into a temporary would dangle
    // after the next line.
    const ActivityScript s = script();
    const ActivityPlan* plan = planOf(s, asked.index());
    const bool accepted = plan && plan->join != JoinAnswer::REFUSED;
    msg::world::STCEnterActivity answer;
    answer.set_index(asked.index());
    answer.set_issucceed(accepted);
    std::vector<ScriptedSend> sends{{frameOf(162, answer), 0}};
    // accepted is true only when plan is not null, so it guards both uses of the pointer here.
    if (accepted && plan->join != JoinAnswer::NO_DETAIL) sends.push_back({frameOf(164, detailOf(*plan)), 0});
    return sends;
}

// Returns a copy so that callers build their frames without holding the lock.
ActivityScript FakeActivityDesk::script() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return script_;
}

// The edit runs with the mutex held, so it must not call script() or anything that does, such as
// pushList(): the mutex is not recursive.
void FakeActivityDesk::change(const std::function<void(ActivityScript&)>& edit) {
    std::lock_guard<std::mutex> lock(mutex_);
    edit(script_);
}

// All frames come from one copy, so they agree with each other even if the script changes
// meanwhile. A part with nothing to tell gives no frame; power is sent for a nonzero ticket count
// even without entries.
std::vector<ScriptedSend> FakeActivityDesk::hallEntryPushes() const {
    const ActivityScript s = script();
    std::vector<ScriptedSend> sends;
    if (!s.activities.empty()) sends.push_back({listFrame(s), 0});
    if (s.tickets != 0 || !s.power.empty()) sends.push_back({powerFrame(s), 0});
    if (!s.invitations.empty()) sends.push_back({invitationsFrame(s), 0});
    if (!s.results.empty()) sends.push_back({resultsFrame(s), 0});
    return sends;
}

// Unlike the pushes on hall entry, this and the next three send their frame even when their part
// of the script is empty.
bool FakeActivityDesk::pushList() { return logic_.send(listFrame(script())); }

bool FakeActivityDesk::pushPower() { return logic_.send(powerFrame(script())); }

bool FakeActivityDesk::pushInvitations() { return logic_.send(invitationsFrame(script())); }

bool FakeActivityDesk::pushResults() { return logic_.send(resultsFrame(script())); }

// Only announces the end: the script keeps the activity, so later lists and joins still include it
// until change() removes it.
bool FakeActivityDesk::pushEnd(int index) {
    msg::world::STCActivityEndNotify end;
    end.set_index(index);
    return logic_.send(frameOf(170, end));
}

// Counts what was asked, not what was granted: refused joins are included and repeated ones appear
// again, while a payload that does not parse is left out.
std::vector<int> FakeActivityDesk::joins() const {
    std::vector<int> indexes;
    for (const ReceivedFrame& frame : logic_.framesWithCmd(161)) {
        msg::world::CTSEnterActivity asked;
        if (asked.ParseFromString(frame.payload)) indexes.push_back(asked.index());
    }
    return indexes;
}

// Claims of ids that the script does not know are listed as well.
std::vector<std::string> FakeActivityDesk::claims() const {
    std::vector<std::string> ids;
    for (const ReceivedFrame& frame : logic_.framesWithCmd(165)) {
        msg::world::CTSReceiveActivityBonus asked;
        if (asked.ParseFromString(frame.payload)) ids.push_back(asked.bonusid());
    }
    return ids;
}

}  // namespace fakes
