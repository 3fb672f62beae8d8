#pragma once
// The two checksums a PNG file carries, and the byte-order helper its writer uses.
//
// crc: the CRC-32 of every PNG chunk (reflected polynomial 0xEDB88320, start 0xFFFFFFFF, result
// complemented). update_crc continues a running value that has not been complemented yet, so
// crc(buf, len) == update_crc(0xFFFFFFFF, buf, len) ^ 0xFFFFFFFF. The 256-entry table is built
// once, on first use, and is safe to build from any thread.
// adler32: the zlib stream's trailer (RFC 1950): sums modulo 65521 starting at 1 and 0, result
// (second sum << 16) | first sum.
// All functions are pure and reentrant.
//
//   unsigned long value = crc(chunkTypeAndData, 17);
//   reversalByteOrder(reinterpret_cast<unsigned char*>(&word), 4);   // host order to big-endian

#include <cstdint>

// Builds the CRC table if it is not built yet; every CRC function calls it itself.
void make_crc_table();
unsigned long update_crc(unsigned long crc, const unsigned char* buf, int len);
unsigned long crc(const unsigned char* buf, int len);

uint32_t adler32(const unsigned char* buf, int len);

// Reverses length bytes in place: on a little-endian host it turns a 32-bit value into the
// big-endian order PNG writes. A null pointer or a length below 2 changes nothing.
void reversalByteOrder(unsigned char* bytes, int length);
