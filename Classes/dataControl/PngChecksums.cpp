#include "PngChecksums.h"

#include <algorithm>
#include <array>

namespace {

using CrcTable = std::array<unsigned long, 256>;

const CrcTable& crcTable() {
    // A function-local static is initialised exactly once even when threads race to it.
    static const CrcTable table = [] {
        CrcTable t{};
        for (unsigned long n = 0; n < 256; ++n) {
            unsigned long c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320UL ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

}  // namespace

void make_crc_table() { crcTable(); }

unsigned long update_crc(unsigned long crc, const unsigned char* buf, int len) {
    const CrcTable& table = crcTable();
    unsigned long c = crc & 0xFFFFFFFFUL;
    if (!buf) return c;
    for (int n = 0; n < len; ++n) c = table[(c ^ buf[n]) & 0xFF] ^ (c >> 8);
    return c;
}

unsigned long crc(const unsigned char* buf, int len) { return update_crc(0xFFFFFFFFUL, buf, len) ^ 0xFFFFFFFFUL; }

uint32_t adler32(const unsigned char* buf, int len) {
    constexpr uint32_t kBase = 65521;
    uint32_t a = 1;
    uint32_t b = 0;
    if (buf) {
        for (int n = 0; n < len; ++n) {
            a = (a + buf[n]) % kBase;
            b = (b + a) % kBase;
        }
    }
    return (b << 16) | a;
}

void reversalByteOrder(unsigned char* bytes, int length) {
    if (!bytes || length < 2) return;
    std::reverse(bytes, bytes + length);
}
