#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::render {

// A dependency-free PNG encoder for screenshots: 8-bit RGBA, no filtering, deflate "stored"
// blocks. Files are big (about 4 bytes a pixel) but any viewer reads them.
class PngWriter {
public:
    // rgba: `height` rows of `width` pixels, top row first, each row `stride` bytes apart
    // (stride >= width * 4). Logs and returns false on bad arguments or a failed write.
    static bool Write(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgba,
                      std::size_t stride);
    // The whole file in memory; empty on bad arguments.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::uint8_t* rgba, std::size_t stride);

    static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
    static std::uint32_t Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler = 1);
};

}  // namespace engine::render
