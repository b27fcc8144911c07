/*
 * Turns rows of RGBA pixels into a complete PNG byte stream and, on request, saves it. Encode
 * copies the rows into one scanline buffer, wraps that in a zlib stream of uncompressed blocks and
 * frames the result as IHDR, IDAT and IEND chunks. The two checksums cover different spans:
 * Adler-32 runs over the scanlines before wrapping, CRC-32 over the type and data of each chunk.
 * Write takes an empty result from Encode as a refusal, so in that case it never opens or
 * truncates the target file.
 */
#include "engine/render/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace engine::render {
namespace {

// A stored block holds its length in 16 bits, so longer data must be split.
constexpr std::size_t kMaxStoredBlock = 65535;
// Keeps width * height * 4 plus row filters well inside a PNG chunk's 31-bit length.
constexpr std::int64_t kMaxPixels = 1 << 28;

// The table is built once, on the first call, even when several threads arrive together.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Bits leave at the low end, so the polynomial is in its bit-reversed form.
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Most significant byte first, as PNG fields and the zlib trailer need: 540 becomes 00 00 02 1C.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // The length field counts the data alone, but the CRC also covers the type, so its span starts
    // here, after the length.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, PngWriter::Crc32(out.data() + typeAt, out.size() - typeAt));
}

}  // namespace

std::uint32_t PngWriter::Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& table = CrcTable();
    // Inverting on entry and on exit lets a returned value be passed back as `crc` to continue
    // over the next piece of data.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t PngWriter::Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler) {
    constexpr std::uint32_t kMod = 65521;
    // a is the running byte sum and b the sum of all values of a. From the default start of 1, the
    // single byte 0x01 gives a = 2 and b = 2, so 0x00020002.
    std::uint32_t a = adler & 0xFFFFu, b = adler >> 16;
    while (size > 0) {
        // 5552 bytes is the longest run before b can overflow 32 bits.
        const std::size_t run = std::min<std::size_t>(size, 5552);
        for (std::size_t i = 0; i < run; ++i) {
            a += data[i];
            b += a;
        }
        a %= kMod;
        b %= kMod;
        data += run;
        size -= run;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> PngWriter::Encode(int width, int height, const std::uint8_t* rgba, std::size_t stride) {
    const std::size_t rowBytes = static_cast<std::size_t>(std::max(width, 0)) * 4;
    // The pixel count is multiplied in 64 bits because two large ints could overflow, and it is
    // checked before anything is allocated.
    if (width <= 0 || height <= 0 || rgba == nullptr || stride < rowBytes ||
        static_cast<std::int64_t>(width) * height > kMaxPixels)
        return {};

    // Raw scanlines, each led by filter type 0 (none).
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * stride;
        raw.insert(raw.end(), row, row + rowBytes);
    }

    std::vector<std::uint8_t> zlib;
    // Each full block costs 5 header bytes; the extra 16 cover the zlib header (2), a partial last
    // block's header (5) and the checksum (4).
    zlib.reserve(raw.size() + raw.size() / kMaxStoredBlock * 5 + 16);
    zlib.push_back(0x78);  // deflate, 32K window
    zlib.push_back(0x01);  // no dictionary, check bits make the header a multiple of 31
    for (std::size_t offset = 0; offset < raw.size(); offset += kMaxStoredBlock) {
        const std::size_t length = std::min(kMaxStoredBlock, raw.size() - offset);
        // 70000 raw bytes make blocks of 65535 and 4465, and only the second is flagged as last.
        const bool last = offset + length == raw.size();
        zlib.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 = stored
        // The length and then its complement go low byte first, unlike the big-endian PNG fields
        // around them.
        zlib.push_back(static_cast<std::uint8_t>(length));
        zlib.push_back(static_cast<std::uint8_t>(length >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~length));
        zlib.push_back(static_cast<std::uint8_t>(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                    raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
    }
    PutU32(zlib, Adler32(raw.data(), raw.size()));

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgba,
                      std::size_t stride) {
    const std::vector<std::uint8_t> png = Encode(width, height, rgba, stride);
    if (png.empty()) {
        log::Error("RENDER :: no PNG for an image of " + std::to_string(width) + "x" + std::to_string(height) +
                   " (stride " + std::to_string(stride) + ")");
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes buffered bytes, so the check below also sees errors that appear only then. A
    // failed open ends there too, since it leaves the stream in a failed state.
    file.close();
    if (!file) {
        log::Error("RENDER :: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine::render
