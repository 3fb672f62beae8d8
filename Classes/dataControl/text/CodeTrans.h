#pragma once
// GBK (code page 936) text to Unicode and UTF-8. The screens keep a few display texts as GBK
// byte strings and convert them before handing them to a label, since every label takes UTF-8.
//
// Rules for a GBK character: a byte below 0x80 is ASCII, one byte. Any other byte leads a pair
// with the byte after it: lead 0x81-0xFE with trail 0x40-0x7E or 0x80-0xFE gives the code page's
// character (its Private Use Area code point where the code page assigns none); trail 0x01-0x3F,
// 0x7F or 0xFF gives '?'; lead 0x80 or 0xFF gives code point 0 (nothing). A trail of 0x00 is the
// end of the text: the lead byte alone is consumed and gives code point 0, so no conversion ever
// reads past the terminating NUL. UTF-8 output has one to three bytes; code points that have no
// three-byte form (above U+FFFF, and the surrogates U+D800-U+DFFF) are written as U+FFFD.
//
// Static operations without state; reentrant, any thread. Null text pointers give empty results.
//
//   label->setString(CodeTrans::gbk2utf8("\xC3\xEB"));   // the GBK bytes of a Chinese word

#include <string>

class CodeTrans {
public:
    // The character at text: its code point in cp; returns the bytes consumed (1 or 2).
    static int single_gbk2unicode(const char* text, unsigned int& cp);
    // Writes the UTF-8 bytes of cp and a terminating NUL into out (at least 4 bytes); returns 0.
    static int single_unicode2utf8(unsigned int cp, char* out);
    // The UTF-8 bytes of cp; code point 0 gives the empty text.
    static std::string single_unicode2utf8(unsigned int cp);
    // The UTF-8 bytes of the character at text and a NUL into out (at least 4 bytes); returns the
    // bytes consumed (1 or 2).
    static int single_gbk2utf8(const char* text, char* out);
    // The UTF-8 bytes of the character at text; the bytes consumed go to *consumed when given.
    static std::string single_gbk2utf8(const char* text, int* consumed = nullptr);

    // Up to the terminating NUL, or up to the first character of code point 0 (not included).
    static std::wstring gbk2unicode(const char* text);
    // Every code unit up to the terminating 0.
    static std::string unicode2utf8(const wchar_t* text);
    // Up to the terminating NUL; characters of code point 0 add nothing and the conversion goes on.
    static std::string gbk2utf8(const char* text);

    CodeTrans() = delete;
};
