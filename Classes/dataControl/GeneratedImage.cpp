#include "GeneratedImage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "PngChecksums.h"
#include "base/Log.h"
#include "renderer/Image.h"
#include "renderer/TextureCache.h"

namespace {

// A stored deflate block holds at most this many bytes (its LEN field has 16 bits). Sizes up to
// it give exactly one block; larger images are split into as many full blocks as needed.
constexpr size_t kStoredBlockMax = 65535;
// The tEXt chunk's "Software" text: exactly sixteen characters.
constexpr char kSoftware[] = "landlords imgkit";
static_assert(sizeof(kSoftware) - 1 == 16, "the Software text has sixteen characters");

class PngWriter {
public:
    void bytes(const void* data, size_t count) {
        const auto* p = static_cast<const unsigned char*>(data);
        out_.insert(out_.end(), p, p + count);
    }
    void byte(unsigned char b) { out_.push_back(b); }
    void be32(uint32_t v) {
        unsigned char b[4];
        std::memcpy(b, &v, 4);
        if (!hostIsBigEndian()) reversalByteOrder(b, 4);
        bytes(b, 4);
    }
    void le16(uint16_t v) {
        byte(static_cast<unsigned char>(v & 0xFF));
        byte(static_cast<unsigned char>(v >> 8));
    }
    // A whole chunk: length, type, data and the CRC of type and data.
    void chunk(const char type[4], const std::vector<unsigned char>& data) {
        be32(static_cast<uint32_t>(data.size()));
        const size_t typeAt = out_.size();
        bytes(type, 4);
        bytes(data.data(), data.size());
        be32(chunkCrc(typeAt));
    }
    // The CRC over everything from offset `from` to the end (a chunk's type and data).
    uint32_t chunkCrc(size_t from) const {
        unsigned long value = 0xFFFFFFFFUL;
        // Large IDATs are fed in pieces so the int length of update_crc never overflows.
        for (size_t at = from; at < out_.size();) {
            const size_t piece = std::min<size_t>(out_.size() - at, 1u << 30);
            value = update_crc(value, out_.data() + at, static_cast<int>(piece));
            at += piece;
        }
        return static_cast<uint32_t>(value ^ 0xFFFFFFFFUL);
    }
    std::vector<unsigned char>& data() { return out_; }

private:
    static bool hostIsBigEndian() {
        const uint16_t probe = 1;
        unsigned char first;
        std::memcpy(&first, &probe, 1);
        return first == 0;
    }
    std::vector<unsigned char> out_;
};

std::vector<unsigned char> be32Bytes(uint32_t v) {
    return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}

Buf_def* generate(unsigned int w, unsigned int h, unsigned char alpha) {
    if (w == 0 || h == 0 || w > static_cast<unsigned>(engine::Image::kMaxSide) ||
        h > static_cast<unsigned>(engine::Image::kMaxSide)) {
        ENGINE_LOGE("generated image of %u x %u refused: each side must be 1 to %d", w, h, engine::Image::kMaxSide);
        return nullptr;
    }
    const size_t row = (static_cast<size_t>(w) + 3) >> 1;  // filter byte + two 4-bit pixels a byte
    const size_t n = static_cast<size_t>(h) * row;
    const size_t blocks = (n + kStoredBlockMax - 1) / kStoredBlockMax;

    PngWriter png;
    png.data().reserve(167 + n + 5 * (blocks - 1));
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    png.bytes(kSignature, 8);

    std::vector<unsigned char> ihdr = be32Bytes(w);
    const std::vector<unsigned char> height = be32Bytes(h);
    ihdr.insert(ihdr.end(), height.begin(), height.end());
    ihdr.insert(ihdr.end(), {4, 3, 0, 0, 0});  // depth 4, palette, deflate, filter 0, no interlace
    png.chunk("IHDR", ihdr);
    png.chunk("sRGB", {2});        // rendering intent 2
    png.chunk("PLTE", {0, 0, 0});  // one entry: black
    png.chunk("tRNS", {alpha});
    std::vector<unsigned char> phys = be32Bytes(3780);  // 96 dpi as pixels per metre
    const std::vector<unsigned char> physY = be32Bytes(3780);
    phys.insert(phys.end(), physY.begin(), physY.end());
    phys.push_back(1);
    png.chunk("pHYs", phys);
    std::vector<unsigned char> text(std::begin("Software"), std::end("Software"));  // with its NUL
    text.insert(text.end(), kSoftware, kSoftware + 16);
    png.chunk("tEXt", text);

    // IDAT: zlib header, stored blocks, Adler-32 of the (all zero) image data.
    png.be32(static_cast<uint32_t>(2 + n + 5 * blocks + 4));
    const size_t typeAt = png.data().size();
    png.bytes("IDAT", 4);
    png.byte(0x78);
    png.byte(0xDA);
    uint32_t a = 1;
    uint32_t b = 0;
    for (size_t left = n; left > 0;) {
        const size_t len = std::min(left, kStoredBlockMax);
        left -= len;
        png.byte(left == 0 ? 0x01 : 0x00);  // final flag on the last block, type "stored"
        png.le16(static_cast<uint16_t>(len));
        png.le16(static_cast<uint16_t>(~len & 0xFFFF));
        png.data().resize(png.data().size() + len, 0);
        // Zero bytes leave the first sum at 1 and add 1 to the second for each byte.
        b = static_cast<uint32_t>((b + len) % 65521);
    }
    png.be32((b << 16) | a);
    png.be32(png.chunkCrc(typeAt));
    png.chunk("IEND", {});

    std::vector<unsigned char>& file = png.data();
    auto* buf = new Buf_def;
    buf->size = static_cast<int>(file.size());
    buf->data = new unsigned char[file.size()];
    std::memcpy(buf->data, file.data(), file.size());
    return buf;
}

engine::Texture2D* cachedTexture(const char* prefix, unsigned int w, unsigned int h, unsigned char alpha) {
    char key[64];
    std::snprintf(key, sizeof key, "%s_%d_%d", prefix, static_cast<int>(w), static_cast<int>(h));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    if (engine::Texture2D* cached = cache->getTextureForKey(key)) return cached;
    Buf_def* buf = generate(w, h, alpha);
    if (!buf) return nullptr;
    auto* image = new engine::Image();
    engine::Texture2D* texture = nullptr;
    if (image->initWithImageData(buf->data, static_cast<size_t>(buf->size))) texture = cache->addImage(image, key);
    image->release();
    freeBuf(buf);
    return texture;
}

}  // namespace

Buf_def* generateTransparencyImageData(unsigned int width, unsigned int height) {
    return generate(width, height, 0x00);
}

Buf_def* generateBlackImageData(unsigned int width, unsigned int height) { return generate(width, height, 0xFF); }

void freeBuf(Buf_def* buf) {
    if (!buf) return;
    delete[] buf->data;
    delete buf;
}

engine::Texture2D* getBlackTexture(unsigned int width, unsigned int height) {
    return cachedTexture("black", width, height, 0xFF);
}

engine::Texture2D* getLucencyTexture(unsigned int width, unsigned int height) {
    return cachedTexture("lucency", width, height, 0x00);
}
