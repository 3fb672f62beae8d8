#include "StartupDownloads.h"

#include <json/json.h>

#include <vector>

#include "DownloadText.h"
#include "JsonRead.h"
#include "RoleControlData.h"
#include "ServerAddress.h"
#include "base/Log.h"
#include "parseJsonData.h"
#include "platform/UserDefault.h"

namespace {

// The version the notice settings are compared with; the downloaded one is kept in the store
// only, so that one bad file cannot reset what every player has seen.
constexpr int kNoticeVersion = 100;

bool colourOf(const Json::Value& line, const char* key, int* colour) {
    const Json::Value& value = line[key];
    if (!value.isIntegral() || value.asLargestInt() < 0 || value.asLargestInt() > 255) return false;
    *colour = value.asInt();
    return true;
}

}  // namespace

bool applyIpPortFile(const std::string& body) {
    Json::Value root;
    if (!dataControl::readJson(body, &root, "the server address file") || !root.isObject() || !root["ip"].isString() ||
        !root["port"].isString()) {
        ENGINE_LOGE("the server address file is malformed");
        return false;
    }
    std::string address;
    int port = 0;
    if (!makeServerAddress(root["ip"].asString(), root["port"].asString(), &address, &port)) {
        ENGINE_LOGE("the server address file names no usable address");
        return false;
    }
    parseJsonData* store = parseJsonData::GetInstance();
    store->serverAddress = address;
    store->serverPort = port;
    return true;
}

bool applyNoticeFile(const std::string& body) {
    Json::Value root;
    if (!dataControl::readJson(body, &root, "the notice file") || !root.isObject() || !root["version"].isNumeric()) {
        ENGINE_LOGE("the notice file is malformed");
        return false;
    }
    const Json::Value& context = root["context"];
    if (!context.isNull() && !context.isArray()) {
        ENGINE_LOGE("the notice file's lines are no list");
        return false;
    }
    std::vector<NoticeData> lines;
    for (const Json::Value& line : context) {
        NoticeData notice;
        if (!line.isObject() || !line["text"].isString() || !colourOf(line, "R", &notice.red) ||
            !colourOf(line, "G", &notice.green) || !colourOf(line, "B", &notice.blue)) {
            ENGINE_LOGE("the notice file has a malformed line");
            return false;
        }
        notice.text = line["text"].asString();
        lines.push_back(std::move(notice));
    }

    RoleControlData* role = RoleControlData::GetInstance();
    role->noticeVersion = kNoticeVersion;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int seen = settings->getIntegerForKey("NoticeCode_Version", 0);
    if (seen == 0) {
        settings->setIntegerForKey("NoticeCode_Version", kNoticeVersion);
        settings->flush();
    } else if (seen < kNoticeVersion) {
        settings->setIntegerForKey("NoticeCode", 0);
        settings->flush();
        settings->setIntegerForKey("NoticeCode_Version", kNoticeVersion);
        settings->flush();
    }
    for (NoticeData& line : lines) role->notices.push_back(std::move(line));
    return true;
}

int downloadIpPort() {
    std::string body;
    return downloadText(downloadFileAddress("ipPort_info.json"), {}, &body) && applyIpPortFile(body) ? 1 : 0;
}

int downloadNotice() {
    std::string body;
    return downloadText(downloadFileAddress("notice_info.json"), {}, &body) && applyNoticeFile(body) ? 1 : 0;
}
