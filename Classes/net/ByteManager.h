#pragma once
// ByteManager: stateless big-endian readers (and a few copy helpers) over raw byte arrays, used
// to decode a received frame's header. REQUIRES for every call: the array holds the bytes read
// or written (the caller checked the size first). Safe on any thread.

#include <memory>
#include <string>

namespace ByteManager {

// The big-endian int32 in the first four bytes at p; the second argument is not used (the frame
// splitter always reads position 0).
int ReadInt(const char* p, int unused);
int ReadBuffInt(const char* p, int pos);
double ReadDouble(const char* p, int pos);  // IEEE 754 double, big-endian
// Copies of the n bytes at p + pos, owned by the caller; null when n <= 0.
std::unique_ptr<char[]> ReadString(const char* p, int n, int pos);
std::unique_ptr<char[]> ReadBytes(const char* p, int n, int pos);
void WriteBytes(char* dst, const char* src, int n, int pos);
void WriteString(char* dst, const std::string& s, int pos);  // no terminator written

}  // namespace ByteManager
