// Generated plain images: the exact file layout, that a standard decoder reads them cleanly, and
// the cached textures the transition and the button looks take.
#include "GeneratedImage.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameTest.h"
#include "PngChecksums.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Takes over the buffer: copies its bytes and frees it. A null buffer fails the check and gives an
// empty list, so callers that index into the bytes assert the size first.
Bytes take(Buf_def* buf) {
    EXPECT_NE(buf, nullptr);
    if (!buf) return {};
    Bytes bytes(buf->data, buf->data + buf->size);
    freeBuf(buf);
    return bytes;
}

// PNG stores its numbers with the highest byte first, so 00 00 00 0F reads as 15. The caller must
// make sure that four bytes are there.
uint32_t be32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Errors are collected among the warnings too; ok turns true only when the file has been read to
// its end.
struct Decoded {
    bool ok = false;
    std::vector<std::string> warnings;
    png_uint_32 width = 0, height = 0;
    Bytes rgba;
};

void onWarning(png_structp png, png_const_charp message) {
    static_cast<Decoded*>(png_get_error_ptr(png))->warnings.push_back(message);
}
// libpng doesn't allow an error handler to return, so this one jumps back to the setjmp in decode,
// which leaves ok false.
void onError(png_structp png, png_const_charp message) {
    static_cast<Decoded*>(png_get_error_ptr(png))->warnings.push_back(message);
    png_longjmp(png, 1);
}

struct Reader {
    const Bytes* bytes;
    size_t at;
};
void readBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    // png_error doesn't return, so the copy below can't run past the end of a file that is cut
    // short.
    if (r->at + count > r->bytes->size()) png_error(png, "read past the end");
    std::copy(r->bytes->begin() + r->at, r->bytes->begin() + r->at + count, out);
    r->at += count;
}

// libpng's full reader with every warning collected (CRC and Adler checks are on by default).
Decoded decode(const Bytes& file) {
    Decoded d;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, onError, onWarning);
    png_infop info = png_create_info_struct(png);
    Reader reader{&file, 0};
    // The reader and the rows are made before setjmp, so they are still alive after a jump back
    // and are destroyed in the normal way.
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, readBytes);
        png_read_info(png, info);
        d.width = png_get_image_width(png, info);
        d.height = png_get_image_height(png, info);
        // Must come before png_read_update_info. The buffer below counts on the four bytes a pixel
        // that expansion gives.
        png_set_expand(png);  // palette and tRNS to RGBA
        png_read_update_info(png, info);
        // The 0x55 filling is neither black nor clear, so a pixel the decoder never wrote counts
        // as wrong.
        d.rgba.assign(size_t(d.width) * d.height * 4, 0x55);
        for (png_uint_32 y = 0; y < d.height; ++y) rows.push_back(d.rgba.data() + size_t(y) * d.width * 4);
        png_read_image(png, rows.data());
        // Reads on to IEND, so the chunks after the pixel data are checked as well before ok is
        // set.
        png_read_end(png, info);
        d.ok = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return d;
}

TEST(GeneratedImage, TwoByTwoHasTheDocumentedLayout) {
    const Bytes file = take(generateBlackImageData(2, 2));
    ASSERT_EQ(file.size(), 171u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
    EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "IHDR");
    EXPECT_EQ(be32(file, 16), 2u);
    EXPECT_EQ(be32(file, 20), 2u);
    // Four bits a pixel, colour type 3 for a palette, then the compression, filter and interlace
    // methods, all 0.
    EXPECT_EQ(Bytes(file.begin() + 24, file.begin() + 29), (Bytes{4, 3, 0, 0, 0}));
    // A chunk's CRC covers its type and data but not its length: 4 + 13 bytes from offset 12.
    EXPECT_EQ(be32(file, 29), crc(file.data() + 12, 17));
    const char* types[] = {"sRGB", "PLTE", "tRNS", "pHYs", "tEXt", "IDAT"};
    // Each chunk takes 12 bytes besides its data, so sRGB with its one byte runs from 33 to 46.
    const size_t offsets[] = {33, 46, 61, 74, 95, 132};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::string(file.begin() + offsets[i] + 4, file.begin() + offsets[i] + 8), types[i]);
    // Here n is 4: two rows of a filter byte and one byte for two pixels. The 11 are two bytes of
    // zlib header, five of block header and four of Adler-32.
    EXPECT_EQ(be32(file, 132), 15u) << "IDAT length n + 11";
    // The zlib header, then a stored block marked as the last, its length 4 with the low byte
    // first, and the complement of that length.
    EXPECT_EQ(Bytes(file.begin() + 140, file.begin() + 147), (Bytes{0x78, 0xDA, 0x01, 0x04, 0x00, 0xFB, 0xFF}));
    EXPECT_EQ(Bytes(file.begin() + 147, file.begin() + 151), Bytes(4, 0));
    // Over four zero bytes the low sum stays 1 and is added to the high sum four times, which
    // gives 00 04 00 01.
    EXPECT_EQ(Bytes(file.begin() + 151, file.begin() + 155), (Bytes{0x00, 0x04, 0x00, 0x01})) << "Adler-32";
    EXPECT_EQ(be32(file, 155), crc(file.data() + 136, 19));
    EXPECT_EQ(Bytes(file.begin() + 159, file.end()), (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
}

TEST(GeneratedImage, BlackAndTransparentDifferOnlyInTheAlphaByteAndItsCrc) {
    const Bytes black = take(generateBlackImageData(5, 3));
    const Bytes clear = take(generateTransparencyImageData(5, 3));
    ASSERT_EQ(black.size(), clear.size());
    std::vector<size_t> differ;
    for (size_t i = 0; i < black.size(); ++i)
        if (black[i] != clear[i]) differ.push_back(i);
    ASSERT_FALSE(differ.empty());
    // tRNS starts at 61, so its single alpha byte is at 69, after the length and the type, and its
    // CRC fills 70 to 73.
    EXPECT_EQ(black[69], 0xFF);
    EXPECT_EQ(clear[69], 0x00);
    for (size_t i : differ) EXPECT_TRUE(i == 69 || (i >= 70 && i < 74)) << "byte " << i;
    EXPECT_EQ(be32(black, 70), crc(black.data() + 65, 5));
    EXPECT_EQ(be32(clear, 70), crc(clear.data() + 65, 5));
}

struct SizeCase {
    const char* name;
    unsigned w, h;
    size_t expectedSize;  // 0: not checked
};

class GeneratedImageSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(GeneratedImageSizes, DecodeCleanlyToBlackOfTheRightAlpha) {
    const SizeCase& c = GetParam();
    for (bool black : {true, false}) {
        const Bytes file = take(black ? generateBlackImageData(c.w, c.h) : generateTransparencyImageData(c.w, c.h));
        if (c.expectedSize) {
            EXPECT_EQ(file.size(), c.expectedSize);
        }
        const Decoded d = decode(file);
        ASSERT_TRUE(d.ok) << (d.warnings.empty() ? "" : d.warnings.front());
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(d.warnings.empty()) << d.warnings.front();
        EXPECT_EQ(d.width, c.w);
        EXPECT_EQ(d.height, c.h);
        // Wrong pixels are counted and reported once; a check for each pixel could print hundreds
        // of thousands of failures.
        size_t wrong = 0;
        for (size_t i = 0; i < d.rgba.size(); i += 4)
            if (d.rgba[i] || d.rgba[i + 1] || d.rgba[i + 2] || d.rgba[i + 3] != (black ? 255 : 0)) ++wrong;
        EXPECT_EQ(wrong, 0u) << (black ? "black" : "transparent");
    }
}

// A file is 167 bytes plus the rows, and 5 more for each stored block after the first. A row is a
// filter byte and half a byte for each pixel, rounded up: 7 pixels take 1 + 4. At 511 by 255 the
// rows are 257 * 255 = 65535 bytes and just fill one block; at 509 by 256 they are 65536 and need
// a second.
INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedImageSizes,
                         ::testing::Values(SizeCase{"one_pixel", 1, 1, 169}, SizeCase{"two_by_two", 2, 2, 171},
                                           SizeCase{"odd_width", 7, 3, 167 + 3 * 5},
                                           SizeCase{"button", 240, 80, 167 + 80 * 121},
                                           // 720 rows of 641 bytes need eight stored blocks of at most 65535 bytes.
                                           SizeCase{"full_screen_several_blocks", 1280, 720, 167 + 720 * 641 + 5 * 7},
                                           SizeCase{"exactly_one_full_block", 511, 255, 167 + 65535},
                                           SizeCase{"one_byte_past_a_block", 509, 256, 167 + 65536 + 5}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

TEST(GeneratedImage, SizesNoDecoderTakesAreRefused) {
    engine::LogCapture log;
    EXPECT_EQ(generateBlackImageData(0, 10), nullptr);
    EXPECT_EQ(generateTransparencyImageData(10, 0), nullptr);
    EXPECT_EQ(generateBlackImageData(8193, 1), nullptr);
    EXPECT_EQ(generateBlackImageData(1, 4000000000u), nullptr);
    // Each of the four refusals logs one line.
    EXPECT_EQ(log.lines().size(), 4u);
    freeBuf(nullptr);
}

TEST(Checksums, MatchTheirPublishedValues) {
    const std::string text = "123456789";
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    EXPECT_EQ(crc(bytes, 9), 0xCBF43926UL);
    // The running form leaves the start value and the final inversion to its caller; done that
    // way, 4 + 5 bytes in two calls give the same result as one call.
    EXPECT_EQ(update_crc(update_crc(0xFFFFFFFFUL, bytes, 4), bytes + 4, 5) ^ 0xFFFFFFFFUL, 0xCBF43926UL);
    EXPECT_EQ(adler32(reinterpret_cast<const unsigned char*>("Wikipedia"), 9), 0x11E60398u);
    // With a length of 0 the pointer may be null, and the result is Adler-32's start value.
    EXPECT_EQ(adler32(nullptr, 0), 1u);
    uint32_t word = 0x11223344;
    reversalByteOrder(reinterpret_cast<unsigned char*>(&word), 4);
    EXPECT_EQ(word, 0x44332211u);
}

class GeneratedTextureTest : public engine::testing::GameTest {};

TEST_F(GeneratedTextureTest, IsMadeOnceUnderItsKeyAndSizedAsAsked) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* black = getBlackTexture(40, 30);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(cache->getTextureForKey("black_40_30"), black);
    EXPECT_EQ(black->getPixelsWide(), 40);
    EXPECT_EQ(black->getPixelsHigh(), 30);
    // The pixels are RGBA, so index 3 is the alpha of the first one.
    EXPECT_EQ(black->getPixels()[3], 255);
    EXPECT_EQ(getBlackTexture(40, 30), black);

    engine::Texture2D* clear = getLucencyTexture(40, 30);
    ASSERT_NE(clear, nullptr);
    EXPECT_NE(clear, black);
    EXPECT_EQ(cache->getTextureForKey("lucency_40_30"), clear);
    EXPECT_EQ(clear->getPixels()[3], 0);
    // Two entries, although the black texture was asked for twice: the second call took the cached
    // one.
    EXPECT_EQ(cache->getTextureCount(), 2u);
    EXPECT_EQ(getLucencyTexture(0, 30), nullptr);
}

}  // namespace
