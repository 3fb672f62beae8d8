#include "TextTyping.h"

#include "base/Utf8.h"
#include "ui/TextInput.h"

namespace engine {
namespace desktop {

namespace {

// Bytes a UTF-8 character announces by its first byte (1 for anything that is not a lead byte).
size_t announcedLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

void addText(std::vector<TypingStep>& steps, const std::string& text) {
    if (!steps.empty() && steps.back().kind == TypingStep::Kind::Type)
        steps.back().text += text;
    else
        steps.push_back({TypingStep::Kind::Type, text});
}

}  // namespace

std::vector<TypingStep> TextTyping::feed(const std::string& bytes) {
    std::string in = pending_ + bytes;
    pending_.clear();
    std::vector<TypingStep> steps;
    size_t i = 0;
    while (i < in.size()) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (c == 0x1B) {
            if (i + 1 >= in.size()) {  // a lone ESC, or the start of a sequence still to come
                pending_ = in.substr(i);
                break;
            }
            const char next = in[i + 1];
            if (next != '[' && next != 'O') {
                steps.push_back({TypingStep::Kind::Dismiss, {}});
                ++i;
                continue;
            }
            // ESC O and one byte (the application-mode arrows), or ESC [, parameter bytes
            // (0x20 to 0x3F) and one final byte.
            size_t end = i + 2;
            if (next == '[') {
                while (end < in.size() && static_cast<unsigned char>(in[end]) >= 0x20 &&
                       static_cast<unsigned char>(in[end]) <= 0x3F)
                    ++end;
            }
            if (end >= in.size()) {
                pending_ = in.substr(i);
                break;
            }
            i = end + 1;
            continue;
        }
        if (c == '\r' || c == '\n') {
            steps.push_back({TypingStep::Kind::Confirm, {}});
            ++i;
        } else if (c == 0x7F || c == 0x08) {
            steps.push_back({TypingStep::Kind::Backspace, {}});
            ++i;
        } else if (c < 0x20) {
            ++i;
        } else {
            const size_t want = announcedLength(c);
            if (want > 1 && i + want > in.size()) {
                // Keep an unfinished character only while what has come so far can still be one.
                bool continuing = true;
                for (size_t k = i + 1; k < in.size(); ++k)
                    continuing = continuing && (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80;
                if (continuing) {
                    pending_ = in.substr(i);
                    break;
                }
            }
            const size_t n = utf8CharLength(in, i);
            addText(steps, in.substr(i, n));
            i += n;
        }
    }
    return steps;
}

std::vector<TypingStep> TextTyping::flush() {
    std::vector<TypingStep> steps;
    if (pending_ == "\x1B") steps.push_back({TypingStep::Kind::Dismiss, {}});
    pending_.clear();
    return steps;
}

void applyTyping(const std::vector<TypingStep>& steps) {
    TextInput* input = TextInput::getInstance();
    for (const TypingStep& step : steps) {
        if (!input->isOpen()) return;
        switch (step.kind) {
            case TypingStep::Kind::Type: input->type(step.text); break;
            case TypingStep::Kind::Backspace: input->backspace(); break;
            case TypingStep::Kind::Confirm: input->confirm(); break;
            case TypingStep::Kind::Dismiss: input->dismiss(); break;
        }
    }
}

}  // namespace desktop
}  // namespace engine
