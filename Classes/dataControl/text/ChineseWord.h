#pragma once
// The keyed text table: every display text that is not drawn into a picture lives in the
// packaged property list "json_data/ChineseWords.xml" (an array whose first element is a
// dictionary from short ASCII keys to UTF-8 texts). ChineseWord returns the text of a key.
//
// Nothing is cached: the file is read and parsed at every call, so the screens look their texts
// up while they are built and on events, never per frame. A key that is not in the table, or a
// missing or malformed file, gives the empty text and one error line naming the key. Main
// thread only.
//
//   hint->addText(ChineseWord("wangluoyichang"), "Arial", 35, engine::Color3B::WHITE, 0);

#include <string>

constexpr const char* kChineseWordsFile = "json_data/ChineseWords.xml";

std::string ChineseWord(const std::string& key);
// The same; a null key gives the empty text.
std::string ChineseWord(const char* key);
