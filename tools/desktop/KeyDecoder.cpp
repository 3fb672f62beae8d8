/*
 * Decodes in one scan over the bytes kept from earlier reads plus the new ones, so a sequence cut
 * between two reads is recognised once its end arrives. feed() removes from pending_ only what it
 * has consumed, and flush() settles what is left once the caller expects nothing more.
 */
#include "KeyDecoder.h"

namespace engine {
namespace desktop {
namespace {

constexpr char kEscape = 0x1b;

TerminalInput key(KeyCode code) { return TerminalInput{TerminalInput::Kind::Key, code}; }

KeyCode arrow(char c) {
    switch (c) {
        case 'A': return KeyCode::KEY_UP_ARROW;
        case 'B': return KeyCode::KEY_DOWN_ARROW;
        case 'C': return KeyCode::KEY_RIGHT_ARROW;
        case 'D': return KeyCode::KEY_LEFT_ARROW;
        default: return KeyCode::KEY_NONE;
    }
}

// A CSI or SS3 sequence ends with a byte in 0x40..0x7e.
bool isFinal(char c) { return c >= 0x40 && c <= 0x7e; }

}  // namespace

std::vector<TerminalInput> KeyDecoder::feed(const std::string& bytes) {
    std::vector<TerminalInput> out;
    pending_ += bytes;
    size_t i = 0;
    while (i < pending_.size()) {
        char c = pending_[i];
        if (c == kEscape) {
            if (i + 1 >= pending_.size()) break;  // lone ESC so far: wait for more or a flush
            char introducer = pending_[i + 1];
            if (introducer != '[' && introducer != 'O') {
                // Only the ESC is consumed, so the next byte is decoded on the following turn: ESC
                // then '5' gives BACK and digit 5, and ESC ESC gives one BACK with the second ESC
                // still pending.
                out.push_back(key(KeyCode::KEY_BACK));  // ESC followed by an ordinary key
                ++i;
                continue;
            }
            size_t j = i + 2;
            while (j < pending_.size() && !isFinal(pending_[j])) ++j;
            if (j >= pending_.size()) break;  // unfinished sequence
            // Only a final byte right after the introducer can be an arrow. ESC [ 3 ~ is skipped
            // whole, so its '3' never becomes a digit key.
            if (j == i + 2) {
                KeyCode code = arrow(pending_[j]);
                if (code != KeyCode::KEY_NONE) out.push_back(key(code));
            }
            i = j + 1;
            continue;
        }
        if (c == '\r' || c == '\n') {
            out.push_back(key(KeyCode::KEY_ENTER));
        } else if (c == 0x7f || c == 0x08) {
            out.push_back(key(KeyCode::KEY_BACK));
        } else if (c >= '0' && c <= '9') {
            out.push_back(key(digitKey(c - '0')));
        } else if (c == 't' || c == 'T') {
            out.push_back({TerminalInput::Kind::SceneTree});
        } else if (c == 'b' || c == 'B') {
            out.push_back({TerminalInput::Kind::Background});
        } else if (c == 'q' || c == 'Q') {
            out.push_back({TerminalInput::Kind::Quit});
        } else if (c == 'h' || c == 'H' || c == '?') {
            out.push_back({TerminalInput::Kind::Help});
        }
        ++i;
    }
    // After a break, i still stands on the ESC, so the unfinished tail stays for the next call.
    pending_.erase(0, i);
    return out;
}

std::vector<TerminalInput> KeyDecoder::flush() {
    std::vector<TerminalInput> out;
    if (pending_ == std::string(1, kEscape)) out.push_back(key(KeyCode::KEY_BACK));
    pending_.clear();
    return out;
}

}  // namespace desktop
}  // namespace engine
