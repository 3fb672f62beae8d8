/*
 * Cuts a text at any character of a delimiter set and drops empty pieces; the other two names
 * forward to the same loop.
 */
#include "PzCards.h"

std::vector<std::string> split_string(std::string text, std::string delimiters) {
    std::vector<std::string> pieces;
    if (delimiters.empty()) return pieces;
    size_t start = 0;
    while (start < text.size()) {
        size_t at = text.find_first_of(delimiters, start);
        // With no delimiter left the piece runs to the end; start then becomes size + 1 and the
        // loop stops.
        if (at == std::string::npos) at = text.size();
        if (at > start) pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pieces;
}

std::vector<std::string> onlinesplit_string(std::string text, std::string delimiters) {
    return split_string(std::move(text), std::move(delimiters));
}

std::vector<std::string> split_out(std::string text, std::string delimiters) {
    return split_string(std::move(text), std::move(delimiters));
}
