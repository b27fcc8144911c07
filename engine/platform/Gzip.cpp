/*
 * Turns byte strings into gzip streams and back in memory with zlib. Compression sizes its output
 * up front and makes one pass, while decompression grows its output chunk by chunk up to a limit.
 * Each call owns its z_stream, so calls share no state.
 */
#include "engine/platform/Gzip.h"

#include <zlib.h>

#include <limits>

namespace engine::platform {

namespace {
// 15 window bits plus 16 asks zlib for the gzip wrapper instead of the zlib one.
constexpr int kGzipWindow = 15 + 16;
constexpr std::size_t kChunk = 64 * 1024;
}  // namespace

// An empty result means failure: even empty input compresses to a gzip header and trailer.
std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::string out;
    // deflateBound gives the worst-case size, so a single deflate with Z_FINISH can end the stream
    // without a loop for more room.
    out.resize(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return rc == Z_STREAM_END ? out : std::string();
}

std::optional<std::string> Gzip::Decompress(std::string_view gzip, std::size_t limit) {
    // avail_in holds 32 bits, so a larger size would be cut off silently by the cast below.
    if (gzip.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    std::string out;
    char chunk[kChunk];
    int rc = Z_OK;
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        const std::size_t produced = sizeof chunk - stream.avail_out;
        // Checked before appending, so out never grows past the limit: at 64 MiB, 1024 full chunks
        // fit and one more byte is refused.
        if (out.size() + produced > limit) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.append(chunk, produced);
        // No progress with input left means a truncated stream.
        if (rc == Z_OK && produced == 0 && stream.avail_in == 0) {
            rc = Z_DATA_ERROR;
            break;
        }
    }
    // Bytes after the end of the stream are damage too.
    const bool whole = rc == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

}  // namespace engine::platform
