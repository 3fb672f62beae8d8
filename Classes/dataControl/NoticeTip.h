#pragma once
// The toast: a short notice in the middle of the running scene over the notice plate
// "other/notice_logo.png" (z order 3000), its text in "Arial" 35, white. After 2 s the text fades
// out in 0.9 s and the plate in 1 s, and each removes itself. The caller names the notice by its
// message number; the number selects a key of the text table (ChineseWord.h), and a number
// outside 1 to 18 shows the plate alone. Every call makes a new plate above the earlier ones;
// the toast belongs to the scene that was running and goes with it.
//
// Main thread only: a caller on another thread (the host's payment result) posts the call to the
// main thread first. Without a running scene nothing is shown and an error line is written.
//
//   showNoticeTip(13);   // "wangluoyichang": the network failed

#include <string>

constexpr const char* kNoticePlatePicture = "other/notice_logo.png";
constexpr int kNoticeTipZOrder = 3000;

// The text-table key of message number n, or nullptr when n is not 1 to 18.
const char* noticeTipKey(unsigned int n);

void showNoticeTip(unsigned int n);
// The same toast with a text of the caller's (an empty text shows the plate alone).
void showNoticeText(const std::string& message);
