#pragma once
// Blocking HTTP GETs of the small files the game fetches from its download server (the server
// address, the notices, the version text, the update notes), through libcurl's easy interface.
// The body is collected into a text by writeByte. A transfer fails on: no connection within the
// connect time-out, less than a byte a second for the low-speed time, any transfer error, an HTTP
// status other than 2xx, or a body larger than the limit (no small file is that large; a
// runaway answer is cut off instead of filling memory).
//
// Any thread; each call has its own transfer handle. Redirects are not followed and only http
// and https are spoken; an https peer is verified.
//
//   std::string body;
//   if (downloadText(downloadServerAddress() + "/html5/download/quilbest/version.html", {}, &body)) ...

#include <cstddef>
#include <string>

struct DownloadOptions {
    long connectTimeoutSeconds = 5;  // 0 sets none
    long lowSpeedSeconds = 5;        // below 1 byte/s for this long abandons the transfer
    size_t maxBytes = 1 << 20;
};

// The write callback: appends the block to the std::string behind user and takes it whole.
size_t writeByte(void* data, size_t size, size_t count, void* user);

// True with the whole body in body; false (body empty) on any failure, logged with the address.
bool downloadText(const std::string& url, const DownloadOptions& options, std::string* body);
