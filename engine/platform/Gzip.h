#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// gzip streams (RFC 1952) through zlib. Nothing here throws.
class Gzip {
public:
    // Output beyond this is refused: a small damaged or hostile stream cannot fill memory.
    static constexpr std::size_t kMaxInflated = 64u * 1024u * 1024u;

    static std::string Compress(std::string_view bytes);
    // The inflated bytes; nullopt when the stream is not gzip, is damaged or truncated, fails
    // its check sum, or would inflate beyond `limit`.
    static std::optional<std::string> Decompress(std::string_view gzip, std::size_t limit = kMaxInflated);
};

}  // namespace engine::platform
