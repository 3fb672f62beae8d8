#pragma once
// Turns the bytes a terminal sends into the remote control's keys and the host's own commands.
// Arrows (ESC [ A..D and ESC O A..D) are the D-pad, Enter is OK, Escape or Backspace is BACK,
// digits are digits; 't' asks for the scene tree, 'b' toggles background, 'q' quits, 'h' or '?'
// prints help. A lone ESC is ambiguous until the next bytes arrive, so the caller calls flush()
// once input has been quiet for a moment. Anything else is dropped. Plain data, one thread.

#include <string>
#include <vector>

#include "input/KeyCode.h"

namespace engine {
namespace desktop {

struct TerminalInput {
    enum class Kind { Key, SceneTree, Background, Quit, Help };
    Kind kind;
    KeyCode key = KeyCode::KEY_NONE;  // for Kind::Key
};

class KeyDecoder {
public:
    // Decodes what it can; an unfinished escape sequence waits for more bytes.
    std::vector<TerminalInput> feed(const std::string& bytes);
    // Ends a pending lone ESC as BACK (and drops any other unfinished sequence).
    std::vector<TerminalInput> flush();
    bool hasPending() const { return !pending_.empty(); }

private:
    std::string pending_;
};

}  // namespace desktop
}  // namespace engine
