#pragma once
// Consistency checks of the foundation's focus code. A failed check never stops the program: it
// writes one error line "<source> function:<name> line:<n>" and execution goes on, so a screen
// with a slightly wrong layout still plays. Safe on any thread (it only logs).
//
//   FOCUS_CHECK(child->getParent() == nullptr, "Classes/dataControl/Area");

// Writes the error line for a failed check.
void logAssertion(const char* source, const char* function, int line);

#define FOCUS_CHECK(condition, source)                                \
    do {                                                              \
        if (!(condition)) logAssertion((source), __func__, __LINE__); \
    } while (0)
