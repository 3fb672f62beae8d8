// picgen: writes the packaged placeholder pictures and sounds into the build's resource folder.
//
//   picgen --pictures Resources/pictures.manifest --sounds Resources/sounds.manifest
//          --source Resources --out build/Resources
//
// Pictures are PNG files (PNG data under a ".jpg" name too) of the size the manifest gives, in its colour, that say
// what they stand for: a border and a caption (the manifest's, else the file's name), or a character map, a sheet of
// card faces with its frame list, a card back or a clock face (Painter.h draws them); sounds are short silent files
// (MPEG audio frames for ".mp3", PCM for ".wav"). A file committed under --source wins over a manifest entry of the
// same path. Files whose bytes would not change are left alone, so their times stay put. The manifest formats are
// described in docs/formats.md. Exit code 0 on success, 1 on any error in a manifest (with its line number) or a failed
// write.

#include <png.h>

#include "Placeholders.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kMaxSide = 8192;  // the engine refuses larger pictures

// One output file, after ranges, alternatives and number marks in its manifest line have been
// resolved.
struct Picture {
    std::string path;
    int width = 0;
    int height = 0;
    unsigned char rgba[4] = {0, 0, 0, 255};
    std::string caption;  // as the manifest gives it for this picture ("" for none)
};

// Must agree with the kinds paintPlaceholder tests for: it draws a kind it does not know as
// ordinary caption text, so readPictures checks the caption's first word against this list.
const std::string kKinds[] = {"@cells", "@cards", "@back", "@clock", "@panel", "@outline"};

// Ends the process, so callers carry on without handling a return.
[[noreturn]] void fail(const std::string& manifest, int line, const std::string& why) {
    std::cerr << "picgen: " << manifest << ":" << line << ": " << why << "\n";
    std::exit(1);
}

// "a/b_{1..3}.png" -> a/b_1.png, a/b_2.png, a/b_3.png; several ranges multiply out. numbers gets
// each path's value of its first range (0 without one).
bool expandRanges(const std::string& pattern, std::vector<std::string>& out, std::vector<long>* numbers = nullptr,
                  long number = 0, bool outermost = true) {
    // Expands the first range only and lets the recursive call deal with the next, so the first
    // range varies slowest: "a{1..2}_{3..4}" gives a1_3, a1_4, a2_3, a2_4, with numbers 1, 1, 2,
    // 2.
    size_t open = pattern.find('{');
    if (open == std::string::npos) {
        if (pattern.find('}') != std::string::npos) return false;
        out.push_back(pattern);
        if (numbers) numbers->push_back(number);
        return true;
    }
    size_t close = pattern.find('}', open);
    if (close == std::string::npos) return false;
    std::string range = pattern.substr(open + 1, close - open - 1);
    size_t dots = range.find("..");
    if (dots == std::string::npos) return false;
    char* end = nullptr;
    // The first number must end exactly at the dots. Leading zeros are lost when the value is
    // written back: {01..03} gives 1, 2, 3.
    long first = std::strtol(range.c_str(), &end, 10);
    if (end != range.c_str() + dots) return false;
    const char* lastText = range.c_str() + dots + 2;
    long last = std::strtol(lastText, &end, 10);
    // The empty check is needed because strtol on an empty text also leaves end at the terminator.
    // The bounds may be equal, and a single range yields at most 1001 values.
    if (*lastText == '\0' || *end != '\0' || last < first || last - first > 1000) return false;
    for (long i = first; i <= last; ++i) {
        // Only the outermost call passes its own value down; deeper ranges hand on the number they
        // were given, so each path keeps the value of its first range.
        if (!expandRanges(pattern.substr(0, open) + std::to_string(i) + pattern.substr(close + 1), out, numbers,
                          outermost ? i : number, false)) {
            return false;
        }
    }
    return true;
}

// A packaged path: relative, plain segments, no way out of the resource folder.
bool isSafeRelativePath(const std::string& path) {
    // A leading slash must be refused because joining an absolute path to the output folder would
    // discard the folder.
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::stringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
        // An empty segment comes from a doubled slash, as in "a//b".
        if (segment.empty() || segment == "." || segment == "..") return false;
    }
    // getline yields no empty segment after a final slash, so "a/" has to be caught here.
    return path.back() != '/';
}

// Case counts, so ".PNG" does not match ".png". The length is compared first because the
// subtraction would wrap round for a shorter string.
bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// "FF800040" gives 255, 128, 0, 64. Every character is checked before any conversion, since
// strtoul by itself would accept signs and spaces; on false, rgba is untouched.
bool parseColour(const std::string& text, unsigned char rgba[4]) {
    if (text.size() != 6 && text.size() != 8) return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    for (size_t i = 0; i < text.size() / 2; ++i) {
        rgba[i] = static_cast<unsigned char>(std::strtoul(text.substr(i * 2, 2).c_str(), nullptr, 16));
    }
    // Six digits fill only the three colours, so alpha is set to opaque here.
    if (text.size() == 6) rgba[3] = 255;
    return true;
}

// Carriage returns count as blanks, so a manifest with Windows line ends reads the same.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Empty parts are kept, "a||b" giving three, so positions still line up with the pictures. A text
// without the separator, even an empty one, comes back as a single part.
std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(by, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Lines without comments and blank lines, with their numbers.
std::vector<std::pair<int, std::string>> manifestLines(const std::string& manifest) {
    std::ifstream in(manifest);
    if (!in) {
        // There is no line to report, so this exits directly instead of through fail.
        std::cerr << "picgen: cannot read " << manifest << "\n";
        std::exit(1);
    }
    std::vector<std::pair<int, std::string>> lines;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines are counted too, so that errors name the line as an editor shows it.
        ++number;
        size_t start = line.find_first_not_of(" \t\r");
        // A # starts a comment only as the first non-blank character; later in a picture's line it
        // can stand for the range number in a caption.
        if (start == std::string::npos || line[start] == '#') continue;
        lines.emplace_back(number, line);
    }
    return lines;
}

// Turns each manifest line into one Picture per expanded path. The whole manifest is checked
// before anything is returned, so an error in it stops the tool before any picture is written.
std::vector<Picture> readPictures(const std::string& manifest) {
    std::vector<Picture> pictures;
    std::set<std::string> seen;
    for (const auto& entry : manifestLines(manifest)) {
        std::istringstream fields(entry.second);
        std::string pattern, colour, caption;
        int width = 0, height = 0;
        // Fields are separated by blanks, so a path cannot contain one. A width or height that is
        // not a number fails here too.
        if (!(fields >> pattern >> width >> height >> colour)) {
            fail(manifest, entry.first, "expected: path width height RRGGBB[AA] [caption]");
        }
        // The caption is the rest of the line, inner spaces included; with nothing left it stays
        // empty.
        std::getline(fields, caption);
        caption = trim(caption);
        if (!caption.empty() && caption[0] == '@') {
            const std::string kind = caption.substr(0, caption.find(' '));
            if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds))
                fail(manifest, entry.first, "unknown caption kind " + kind);
        }
        // Reused for all paths of this line: size and colour are shared, while path and caption
        // are set anew for each.
        Picture picture;
        if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
            fail(manifest, entry.first, "width and height must be 1 to 8192");
        }
        if (!parseColour(colour, picture.rgba)) fail(manifest, entry.first, "bad colour " + colour);
        std::vector<std::string> paths;
        std::vector<long> numbers;
        if (!expandRanges(pattern, paths, &numbers)) fail(manifest, entry.first, "bad range in " + pattern);
        // The n-th text goes to the n-th expanded path: "b_{1..3}.png" with "One|Two|Three"
        // captions b_2.png "Two". Each text is a whole caption, so a kind such as @clock has to be
        // repeated in every one. Without a separator, all the pictures share the caption.
        const std::vector<std::string> alternatives = split(caption, '|');
        if (alternatives.size() > 1 && alternatives.size() != paths.size())
            fail(manifest, entry.first, "a caption with | needs one text per picture");
        for (size_t k = 0; k < paths.size(); ++k) {
            const std::string& path = paths[k];
            std::string text = alternatives.size() > 1 ? alternatives[k] : caption;
            // Each # becomes the value of the path's first range: "b_{1..3}.png" with "No. #"
            // captions the second picture "No. 2". A path without a range gets 0. The inserted
            // number holds no #, so searching again from the same place ends.
            for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at))
                text.replace(at, 1, std::to_string(numbers[k]));
            picture.caption = trim(text);
            // A .jpg placeholder holds PNG data: the renderer tells pictures by their content.
            if (!isSafeRelativePath(path) || !(endsWith(path, ".png") || endsWith(path, ".jpg"))) {
                fail(manifest, entry.first, "not a relative .png or .jpg path: " + path);
            }
            // Catches repeats between lines as well as within one; otherwise the later picture
            // would overwrite the earlier.
            if (!seen.insert(path).second) fail(manifest, entry.first, "listed twice: " + path);
            picture.path = path;
            picture.width = width;
            picture.height = height;
            pictures.push_back(picture);
        }
    }
    return pictures;
}

// Works like readPictures, but a line holds a path and nothing else, so a second word is an error.
std::vector<std::string> readSounds(const std::string& manifest) {
    std::vector<std::string> sounds;
    std::set<std::string> seen;
    for (const auto& entry : manifestLines(manifest)) {
        std::istringstream fields(entry.second);
        std::string pattern, extra;
        if (!(fields >> pattern) || (fields >> extra)) fail(manifest, entry.first, "expected: path");
        std::vector<std::string> paths;
        if (!expandRanges(pattern, paths)) fail(manifest, entry.first, "bad range in " + pattern);
        for (const std::string& path : paths) {
            if (!isSafeRelativePath(path) || !(endsWith(path, ".mp3") || endsWith(path, ".wav"))) {
                fail(manifest, entry.first, "not a relative .mp3 or .wav path: " + path);
            }
            if (!seen.insert(path).second) fail(manifest, entry.first, "listed twice: " + path);
            sounds.push_back(path);
        }
    }
    return sounds;
}

bool encodePng(const picgen::Painter& p, std::vector<unsigned char>& out) {
    png_image image;
    // libpng needs the unused fields zero, and the version set, before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.width());
    image.height = static_cast<png_uint_32>(p.height());
    image.format = PNG_FORMAT_RGBA;
    const std::vector<unsigned char>& pixels = p.pixels();
    png_alloc_size_t size = 0;
    // With no buffer, this call only reports the memory needed. A row stride of 0 means tightly
    // packed rows from the top, which is how Painter stores them.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return false;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) return false;
    // The second call sets size to the bytes really written, so any surplus is cut off.
    out.resize(size);
    return true;
}

// Four frames of MPEG-1 layer III, 128 kbit/s, 44.1 kHz, mono: all-zero side information
// decodes as silence, about a tenth of a second.
std::vector<unsigned char> silentMp3() {
    // Integer division rounds 417.96 down, which is the length of a frame without the padding
    // byte. At 1152 samples a frame, four frames last about 0.104 seconds.
    const size_t frameBytes = 144 * 128000 / 44100;  // 417
    std::vector<unsigned char> out;
    for (int f = 0; f < 4; ++f) {
        std::vector<unsigned char> frame(frameBytes, 0);
        // These header bytes state the format given above, without padding. They must agree with
        // frameBytes, because a decoder works out from them where the next frame starts.
        frame[0] = 0xFF;
        frame[1] = 0xFB;
        frame[2] = 0x90;
        frame[3] = 0xC0;
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

// Lowest byte first, as WAV files need, whatever the machine's own byte order: 8000 becomes 40 1F
// 00 00 in hex.
void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// A tenth of a second of 16-bit mono silence at 8 kHz.
std::vector<unsigned char> silentWav() {
    const uint32_t rate = 8000, samples = 800, dataBytes = samples * 2;
    std::vector<unsigned char> out = {'R', 'I', 'F', 'F'};
    // The size counts everything after this field: 36 bytes of remaining header and 1600 of
    // samples, so 1636 in a file of 1644 bytes.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The length of the format block that follows, up to the bits per sample.
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    // Bytes per second, then bytes per sample and bits per sample. All three follow from 16-bit
    // mono and must change together with it.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    // Zero is the silent level for signed 16-bit samples.
    out.resize(out.size() + dataBytes, 0);
    return out;
}

// Compares the whole old content with the new and returns true without opening the file for
// writing when they match. A missing or unreadable file goes on to be written.
bool writeIfChanged(const fs::path& path, const std::vector<unsigned char>& bytes) {
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        std::vector<unsigned char> old((std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
        if (old == bytes) return true;
    }
    std::error_code ec;
    // The error code is not examined: if the folder cannot be made, the open below fails and the
    // stream's state reports it.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::string picturesManifest, soundsManifest, source, outDir;
    // Options come as pairs of flag and value, in any order; when a flag is repeated, the last
    // value wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--pictures")
            picturesManifest = argv[i + 1];
        else if (flag == "--sounds")
            soundsManifest = argv[i + 1];
        else if (flag == "--source")
            source = argv[i + 1];
        else if (flag == "--out")
            outDir = argv[i + 1];
        else {
            std::cerr << "picgen: unknown option " << flag << "\n";
            return 1;
        }
    }
    // One manifest is enough, and each is handled on its own below.
    if (outDir.empty() || (picturesManifest.empty() && soundsManifest.empty())) {
        std::cerr << "usage: picgen [--pictures FILE] [--sounds FILE] [--source DIR] --out DIR\n";
        return 1;
    }

    // Without --source nothing counts as committed, so every manifest entry is generated.
    auto committed = [&](const std::string& path) { return !source.empty() && fs::exists(fs::path(source) / path); };
    // Counts the files that are up to date as well as those rewritten, since writeIfChanged
    // returns true for both.
    int written = 0;
    if (!picturesManifest.empty()) {
        for (const Picture& p : readPictures(picturesManifest)) {
            if (committed(p.path)) continue;
            const fs::path path(p.path);
            // Filled only for @cards; for the other kinds it stays empty and no list is written.
            std::string frameList;
            // A card sheet gets the file name with its extension, because its frame list names the
            // texture file. Other kinds get the bare stem, which is drawn as the label when there
            // is no caption.
            picgen::Painter painted = picgen::paintPlaceholder(
                p.width, p.height, picgen::Rgba{p.rgba[0], p.rgba[1], p.rgba[2], p.rgba[3]}, p.caption,
                p.caption.rfind("@cards", 0) == 0 ? path.filename().string() : path.stem().string(), &frameList);
            std::vector<unsigned char> png;
            if (!encodePng(painted, png) || !writeIfChanged(fs::path(outDir) / p.path, png)) {
                std::cerr << "picgen: cannot write " << p.path << "\n";
                return 1;
            }
            ++written;
            // The list lies beside its picture under the same stem: "cards/a.png" goes with
            // "cards/a.plist".
            const std::string sheet = path.parent_path().empty()
                                          ? path.stem().string() + ".plist"
                                          : (path.parent_path() / path.stem()).string() + ".plist";
            // A committed list wins even when its sheet is generated. When the sheet itself is
            // committed, the loop has already moved on and no list is produced.
            if (!frameList.empty() && !committed(sheet)) {
                if (!writeIfChanged(fs::path(outDir) / sheet,
                                    std::vector<unsigned char>(frameList.begin(), frameList.end()))) {
                    std::cerr << "picgen: cannot write " << sheet << "\n";
                    return 1;
                }
                ++written;
            }
        }
    }
    // Sounds are read only after the pictures are written, so an error in their manifest leaves
    // the new pictures in place.
    if (!soundsManifest.empty()) {
        // Both contents are built once and reused, so all placeholder sounds of one type are
        // identical.
        const std::vector<unsigned char> mp3 = silentMp3();
        const std::vector<unsigned char> wav = silentWav();
        for (const std::string& s : readSounds(soundsManifest)) {
            if (committed(s)) continue;
            // readSounds admits only the two extensions, so whatever is not .wav is .mp3.
            if (!writeIfChanged(fs::path(outDir) / s, endsWith(s, ".wav") ? wav : mp3)) {
                std::cerr << "picgen: cannot write " << s << "\n";
                return 1;
            }
            ++written;
        }
    }
    std::cout << "picgen: " << written << " placeholder files in " << outDir << "\n";
    return 0;
}
