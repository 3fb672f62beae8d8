#pragma once
// Plain rectangles made in memory instead of shipped as pictures: opaque black cells for the
// diamond scene transition and fully transparent rectangles of a button's size for the animated
// focus look of buttons. Each generator writes a complete PNG file (4-bit palette, one black entry
// that is transparent or opaque, the image data in stored deflate blocks) into a new buffer that
// the caller owns and releases with freeBuf. Decoding it is the engine's business; the two
// texture helpers below do the whole round (cache key, generate once, decode, free) the way both
// callers need it.
//
// The generators are pure and may run on any thread; the texture helpers use the engine's
// texture cache and are for the main thread only.
//
//   Buf_def* buf = generateBlackImageData(32, 32);
//   if (buf) { image->initWithImageData(buf->data, buf->size); freeBuf(buf); }
//   engine::Texture2D* cell = getBlackTexture(32, 32);   // cached as "black_32_32"

namespace engine {
class Texture2D;
}

// A generated file: data points at size bytes on the heap. Owned by whoever received it.
struct Buf_def {
    unsigned char* data = nullptr;
    int size = 0;
};

// w x h pixels of black, alpha 0 or 255. nullptr, with a log line, for a side of 0 or a side
// larger than the engine decodes (8192): no texture could be made of such a file anyway.
Buf_def* generateTransparencyImageData(unsigned int width, unsigned int height);
Buf_def* generateBlackImageData(unsigned int width, unsigned int height);
// Releases the bytes and the record; nullptr is allowed.
void freeBuf(Buf_def* buf);

// The texture cached under "black_%d_%d" / "lucency_%d_%d" (width first), generated and added
// on the first call for that size. nullptr when the size is refused (see above).
engine::Texture2D* getBlackTexture(unsigned int width, unsigned int height);
engine::Texture2D* getLucencyTexture(unsigned int width, unsigned int height);
