#pragma once
// Version texts of the self-update and the escapes of its update notes.
//
// A version text's first three runs of decimal digits are its major, minor and patch numbers
// ("1.1.45626"); any other characters only separate them, and a missing run reads as 0. The state
// of the newest version against the running one:
//   VERSION_CURRENT  0  all three numbers equal
//   VERSION_OPTIONAL 1  same major and minor, another patch: an update the player may decline
//   VERSION_FORCED   2  another major or minor: the update cannot be declined
//   VERSION_MISSING  3  nothing known (an empty text, or 0.0.0)
// Any difference counts, also a lower number; only a higher version is ever installed
// (isHigherVersion).
//
// Plain functions, any thread.

#include <string>
#include <utility>
#include <vector>

enum VersionState { VERSION_CURRENT = 0, VERSION_OPTIONAL = 1, VERSION_FORCED = 2, VERSION_MISSING = 3 };

// Whether a downloaded version file is one: two or three dot-separated numbers of at most nine
// digits (a missing patch reads as 0), not all zero, with nothing else around them but white
// space ("1.1.45626\n"). Anything else (a page of the server, "v1-1", "0.0.0") is a failed
// download, not a version: reading its digits would offer or force an update nobody published.
bool isVersionText(const std::string& text);
// Numbers beyond the int range saturate.
void splitVersionNumber(const std::string& text, int& major, int& minor, int& patch);
int versionStateOf(const std::string& newest, const std::string& current);
bool isHigherVersion(const std::string& candidate, const std::string& current);

// Decodes escaped text walking it once: the escape character twice gives one, the escape
// character before a character of the table gives that character's replacement (first pair
// first), before any other character gives nothing; a trailing escape character is dropped.
//
//   Transcoding<'\\'> notes;
//   notes.addTransformCh('n', '\n');
//   notes.decipher("a\\nb") == "a\nb"
template <char Escape>
class Transcoding {
public:
    void addTransformCh(char from, char to) { pairs_.emplace_back(from, to); }

    std::string decipher(const std::string& text) const {
        std::string out;
        out.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != Escape) {
                out.push_back(text[i]);
                continue;
            }
            if (++i == text.size()) break;
            if (text[i] == Escape) {
                out.push_back(Escape);
                continue;
            }
            for (const auto& pair : pairs_) {
                if (pair.first == text[i]) {
                    out.push_back(pair.second);
                    break;
                }
            }
        }
        return out;
    }

private:
    std::vector<std::pair<char, char>> pairs_;
};
