/*
 * Formats the place of a failed check into one error line.
 */
#include "AssertLog.h"

#include "base/Log.h"

void logAssertion(const char* source, const char* function, int line) {
    ENGINE_LOGE("%s function:%s line:%d", source, function, line);
}
