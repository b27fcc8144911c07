/*
 * Checks the PNG writer by taking its output apart again. Image makes a test picture with padded
 * rows plus a packed copy, Encode turns the rows into a file image, and Decode walks chunks, zlib
 * stream and rows back to pixels that must equal the packed copy. Decode only understands what
 * this writer emits, so a change to compression or row filters has to be made there too. The
 * checksum functions are tested against fixed values first, because Decode relies on them.
 */
#include "engine/render/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogWatch.h"

namespace engine::render {
namespace {

using testing::RenderLogCapture;

// PNG stores its numbers with the highest byte first, whatever the machine's own order.
std::uint32_t U32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // tightly packed
};

// Reads back what the writer produces (stored deflate blocks, filter 0), checking every CRC,
// the zlib header and the Adler-32 along the way.
Decoded Decode(const std::vector<std::uint8_t>& png) {
    Decoded out;
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(png.size() > 8 && std::memcmp(png.data(), signature, 8) == 0);
    std::vector<std::uint8_t> zlib;
    std::vector<std::string> order;
    size_t at = 8;
    // A chunk is 4 bytes of length, 4 of type, the data and 4 of CRC, so even an empty one such as
    // IEND takes 12.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = U32(&png[at]);
        const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        EXPECT_LE(at + 12 + length, png.size());
        // EXPECT_LE above only records the failure; this return keeps the reads below inside the
        // buffer.
        if (at + 12 + length > png.size()) return out;
        // The CRC covers the type and the data but not the length field, hence the start at 4 and
        // the size 4 + length.
        EXPECT_EQ(PngWriter::Crc32(&png[at + 4], 4 + length), U32(&png[at + 8 + length])) << type;
        const std::uint8_t* data = &png[at + 8];
        order.push_back(type);
        if (type == "IHDR") {
            out.width = static_cast<int>(U32(data));
            out.height = static_cast<int>(U32(data + 4));
            EXPECT_EQ(data[8], 8);   // bit depth
            EXPECT_EQ(data[9], 6);   // RGBA
            EXPECT_EQ(data[12], 0);  // not interlaced
        } else if (type == "IDAT") {
            // The data of all IDAT chunks forms one zlib stream, and a deflate block may cross
            // from one chunk to the next.
            zlib.insert(zlib.end(), data, data + length);
        }
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(order.front(), "IHDR");
    EXPECT_EQ(order.back(), "IEND");

    EXPECT_GE(zlib.size(), 6u);
    // Two header bytes and four of Adler-32 are the least a zlib stream can have.
    if (zlib.size() < 6) return out;
    // The two header bytes, read as one number, must be a multiple of 31; 0x78 0x01, for instance,
    // is 30721 = 31 * 991.
    EXPECT_EQ((zlib[0] * 256 + zlib[1]) % 31, 0);
    EXPECT_EQ(zlib[0] & 0x0F, 8);  // deflate
    std::vector<std::uint8_t> raw;
    size_t p = 2;
    bool last = false;
    // A stored block opens with 5 bytes: one with the last-block flag and the type, then the
    // length and its complement, two bytes each.
    while (!last && p + 5 <= zlib.size()) {
        last = zlib[p] & 1;
        EXPECT_EQ((zlib[p] >> 1) & 3, 0);  // stored
        // Deflate puts the low byte first, the reverse of the PNG fields read by U32.
        const unsigned len = zlib[p + 1] | (zlib[p + 2] << 8);
        const unsigned nlen = zlib[p + 3] | (zlib[p + 4] << 8);
        // The second field is the first with its 16 bits flipped, so a length of 5 is paired with
        // 0xFFFA.
        EXPECT_EQ(len ^ 0xFFFFu, nlen);
        p += 5;
        raw.insert(raw.end(), zlib.begin() + p, zlib.begin() + p + len);
        p += len;
    }
    EXPECT_TRUE(last);
    EXPECT_EQ(p + 4, zlib.size());
    // The Adler-32 is taken over the unpacked bytes, filter bytes included, and not over the
    // stored blocks.
    EXPECT_EQ(PngWriter::Adler32(raw.data(), raw.size()), U32(&zlib[p]));

    const size_t row = static_cast<size_t>(out.width) * 4;
    // Each row has one filter byte in front. A 3x2 image has rows of 12 bytes, so raw holds 13 * 2
    // = 26.
    EXPECT_EQ(raw.size(), (row + 1) * out.height);
    // The second condition stops at the last complete row if raw came out too short.
    for (int y = 0; y < out.height && (row + 1) * (y + 1) <= raw.size(); ++y) {
        EXPECT_EQ(raw[y * (row + 1)], 0);  // filter none
        out.rgba.insert(out.rgba.end(), raw.begin() + y * (row + 1) + 1, raw.begin() + (y + 1) * (row + 1));
    }
    return out;
}

// A w x h gradient stored with `pad` unused bytes after each row.
std::vector<std::uint8_t> Image(int w, int h, size_t pad, std::vector<std::uint8_t>* packed) {
    std::vector<std::uint8_t> rows;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The casts wrap at 256, so column 256 has red 0 again; neighbouring pixels still
            // differ, which shows up shifted rows.
            const std::uint8_t px[4] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                        static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(255 - x)};
            rows.insert(rows.end(), px, px + 4);
            packed->insert(packed->end(), px, px + 4);
        }
        // The padding has a fixed value and is left out of `packed`, so an encoder that copied it
        // would fail the comparison.
        rows.insert(rows.end(), pad, 0xEE);
    }
    return rows;
}

TEST(PngWriterTest, ChecksumsMatchTheirStandardVectors) {
    const std::string digits = "123456789";
    EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()), 0xCBF43926u);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(PngWriter::Adler32(reinterpret_cast<const std::uint8_t*>(wiki.data()), wiki.size()), 0x11E60398u);
    // Long runs of 0xFF are where the sums would overflow without the periodic modulo.
    const std::vector<std::uint8_t> ones(1 << 20, 0xFF);
    // Works out the expected value the slow way, reducing after every byte, so neither sum can
    // overflow.
    std::uint64_t a = 1, b = 0;
    for (std::uint8_t v : ones) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(PngWriter::Adler32(ones.data(), ones.size()), static_cast<std::uint32_t>((b << 16) | a));
}

TEST(PngWriterTest, RoundTripsPixelsWhateverTheStride) {
    // Sizes are in pixels and pad is in bytes. 200x100 makes 801 * 100 = 80100 raw bytes, while
    // the 16-bit length of a stored block stops at 65535, so it takes at least two.
    struct Case { int w, h; size_t pad; };
    // The last two need several 64 KiB stored blocks.
    for (const Case& c : {Case{1, 1, 0}, Case{3, 2, 5}, Case{200, 100, 0}, Case{257, 129, 3}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        std::vector<std::uint8_t> packed;
        const auto rows = Image(c.w, c.h, c.pad, &packed);
        // The stride counts the padding: 3 pixels and 5 spare bytes make 17.
        const Decoded decoded = Decode(PngWriter::Encode(c.w, c.h, rows.data(), c.w * 4 + c.pad));
        EXPECT_EQ(decoded.width, c.w);
        EXPECT_EQ(decoded.height, c.h);
        EXPECT_EQ(decoded.rgba, packed);
    }
}

TEST(PngWriterTest, BadArgumentsAndUnwritablePathsFail) {
    testsupport::ExpectLog(R"(RENDER :: cannot write .*/missing-folder/shot\.png)");
    testsupport::ExpectLog(R"(RENDER :: no PNG for an image of \d+x\d+ \(stride \d+\))");
    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_TRUE(PngWriter::Encode(0, 1, pixel, 4).empty());
    EXPECT_TRUE(PngWriter::Encode(1, -1, pixel, 4).empty());
    EXPECT_TRUE(PngWriter::Encode(1, 1, nullptr, 4).empty());
    EXPECT_TRUE(PngWriter::Encode(2, 1, pixel, 4).empty());  // stride shorter than a row

    RenderLogCapture logs;
    const ::testsupport::ScratchFolder scratch;
    const auto folder = scratch.Path();
    EXPECT_FALSE(PngWriter::Write(folder / "missing-folder" / "shot.png", 1, 1, pixel, 4));
    EXPECT_FALSE(PngWriter::Write(folder / "bad.png", 0, 0, pixel, 4));
    // The capture starts after the four Encode calls, so the two errors come from the two failed
    // writes, one each.
    EXPECT_EQ(logs.Count(log::Level::Error), 2);

    const auto good = folder / "good.png";
    ASSERT_TRUE(PngWriter::Write(good, 1, 1, pixel, 4));
    // Binary mode keeps the stream from translating line ends, which would alter the bytes.
    std::ifstream in(good, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, PngWriter::Encode(1, 1, pixel, 4));
}

// A second opinion from a real decoder, where the machine has one.
TEST(PngWriterTest, ImageMagickReadsTheFile) {
    if (std::system("command -v identify >/dev/null 2>&1") != 0) GTEST_SKIP() << "ImageMagick is not installed";
    std::vector<std::uint8_t> packed;
    const auto rows = Image(300, 240, 0, &packed);
    const ::testsupport::ScratchFolder scratch;
    const auto file = scratch / "magick.png";
    ASSERT_TRUE(PngWriter::Write(file, 300, 240, rows.data(), 300 * 4));
    // The single quotes keep the shell away from the braces and brackets, and 2>&1 puts any error
    // message into the compared text.
    const std::string command = "identify -format '%w %h %[pixel:p{10,20}]' '" + file.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, pipe);
    pclose(pipe);
    // Pixel (10, 20): r 10, g 20, b 90, alpha 245/255.
    EXPECT_EQ(std::string(buffer, n), "300 240 srgba(10,20,90,0.960784)");
}

}  // namespace
}  // namespace engine::render
