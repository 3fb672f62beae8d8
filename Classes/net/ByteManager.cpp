/*
 * Assembles numbers from big-endian bytes by shifting, which gives the same result on any host
 * byte order, and copies raw ranges without checking bounds.
 */
#include "ByteManager.h"

#include <cstdint>
#include <cstring>

namespace ByteManager {

namespace {

uint64_t readBigEndian(const char* p, int width) {
    uint64_t value = 0;
    // Without the unsigned cast a byte of 0x80 or more would be sign-extended and overwrite the
    // higher bits. Bytes 00 00 01 02 give 258.
    for (int i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(p[i]);
    return value;
}

}  // namespace

int ReadInt(const char* p, int) { return ReadBuffInt(p, 0); }

int ReadBuffInt(const char* p, int pos) { return static_cast<int>(static_cast<uint32_t>(readBigEndian(p + pos, 4))); }

double ReadDouble(const char* p, int pos) {
    uint64_t bits = readBigEndian(p + pos, 8);
    double d;
    // Copies the bit pattern unchanged; a plain cast would convert the integer's value instead.
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::unique_ptr<char[]> ReadString(const char* p, int n, int pos) { return ReadBytes(p, n, pos); }

std::unique_ptr<char[]> ReadBytes(const char* p, int n, int pos) {
    if (n <= 0) return nullptr;
    std::unique_ptr<char[]> copy(new char[static_cast<size_t>(n)]);
    std::memcpy(copy.get(), p + pos, static_cast<size_t>(n));
    return copy;
}

void WriteBytes(char* dst, const char* src, int n, int pos) {
    if (n > 0) std::memcpy(dst + pos, src, static_cast<size_t>(n));
}

void WriteString(char* dst, const std::string& s, int pos) {
    if (!s.empty()) std::memcpy(dst + pos, s.data(), s.size());
}

}  // namespace ByteManager
