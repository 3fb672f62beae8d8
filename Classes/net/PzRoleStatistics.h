#pragma once
// The role statistics that the login answer, the create-role answer and the role-sync notice
// share, copied from either record of the schema (RoleBaseInfo or RoleBaseInfoSyn, whose common
// fields bear the same names). Main thread only.

#include "Pz.h"
#include "RoleControlData.h"

// Whether the record may be stored: its portrait must be one the head table has.
template <class Record>
bool roleStatisticsValid(const Record& role) {
    return Pz::isPortraitIndex(role.headicon());
}

// noGamesRate: the win rate shown before the first game (0 at login, 100 after a sync).
template <class Record>
void storeRoleStatistics(const Record& role, int noGamesRate) {
    RoleControlData* data = RoleControlData::GetInstance();
    data->title = role.title();
    data->headIcon = role.headicon();
    data->winRate = Pz::winRate(role.victorytime(), role.playtime(), noGamesRate);
    data->playTime = role.playtime();
    data->victoryTime = role.victorytime();
    data->failureTime = role.failuretime();
    data->maximumWinning = role.maximumwinning();
    data->springTime = role.springtime();
    data->gold = role.gold();
    data->nowimumWinning = role.nowimumwinning();
    data->nowmumFailed = role.nowmumfailed();
    data->boomNum = role.boomnum();
    data->canUseAchievement = role.canuseachievement();
}
