#pragma once
// While the system text input is open, the terminal types into it instead of pressing the
// remote's keys: this turns the bytes a terminal sends into typing steps. Printable text (UTF-8,
// a character split over two reads is kept until it is whole) is typed; Backspace or Delete
// removes the last character; Enter confirms; Escape dismisses. Arrow keys and other escape
// sequences are dropped, so they never count as Escape; a lone ESC waits for flush(), as with
// KeyDecoder. Other control bytes are dropped. Plain data, one thread.

#include <string>
#include <vector>

namespace engine {
namespace desktop {

struct TypingStep {
    enum class Kind { Type, Backspace, Confirm, Dismiss };
    Kind kind;
    std::string text;  // for Kind::Type
};

class TextTyping {
public:
    std::vector<TypingStep> feed(const std::string& bytes);
    // Ends a pending lone ESC as Dismiss and drops an unfinished character.
    std::vector<TypingStep> flush();
    bool hasPending() const { return !pending_.empty(); }
    // Forgets anything unfinished (the input closed meanwhile).
    void clear() { pending_.clear(); }

private:
    std::string pending_;
};

// Applies the steps to the open text input; a step after the input closed is dropped.
void applyTyping(const std::vector<TypingStep>& steps);

}  // namespace desktop
}  // namespace engine
