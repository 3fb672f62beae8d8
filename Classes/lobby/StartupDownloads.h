#pragma once
// The two files the first screen downloads before anything else: the login server's address
// ("ipPort_info.json": {"ip": text, "port": decimal text}) and the notice board
// ("notice_info.json": {"version": number, "context": [{"text", "R", "G", "B"}, ...]}).
//
// A file is taken whole or not at all: a body that is not JSON, an address that is not dotted
// IPv4 with a port of 1 to 65535, a notice line whose text is not text or whose colour is not a
// whole number from 0 to 255 fails the download and stores nothing.
//
// Main thread (they write the stores and the settings).

#include <string>

// Fills parseJsonData::serverAddress and serverPort. True when the file was taken.
bool applyIpPortFile(const std::string& body);
// Fills RoleControlData::notices and noticeVersion and keeps the settings "NoticeCode" and
// "NoticeCode_Version" up to date. True when the file was taken.
bool applyNoticeFile(const std::string& body);

// Download (blocking, at most the connect time-out plus the low-speed cut-off) and take each
// file: 1 on success, 0 on failure.
int downloadIpPort();
int downloadNotice();
