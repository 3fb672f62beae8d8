#pragma once
// The MD5 digest (RFC 1321) of a text, as 32 lower-case hexadecimal digits. The recharge shop
// names a payment to the server by the digest of the host's payment data, so the data itself
// never leaves the device. The digest is OpenSSL's; where the crypto library refuses MD5 (a
// FIPS-only configuration) the answer is empty and the refusal is logged. Safe on any thread.
//
//   MD5("") == "d41d8cd98f00b204e9800998ecf8427e"

#include <string>

std::string MD5(const std::string& text);
