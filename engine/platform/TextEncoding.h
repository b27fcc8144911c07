#pragma once

#include <string>
#include <string_view>

namespace engine::platform {

// Text lives in memory as UTF-8; documents on disk are UTF-16. Invalid input never fails:
// malformed sequences become U+FFFD, so the result is always well-formed.
class TextEncoding {
public:
    // FF FE followed by the text as UTF-16 little-endian (surrogate pairs beyond the BMP).
    static std::string EncodeUtf16LeWithBom(std::string_view utf8);
    static std::string EncodeUtf16Le(std::string_view utf8);

    // Reads a document's bytes. A leading byte-order mark picks the encoding and is dropped
    // (FF FE little-endian, FE FF big-endian, EF BB BF UTF-8); without one the bytes are taken as
    // UTF-16 little-endian, which is how our own documents are written.
    static std::string DecodeDocument(std::string_view bytes);

    // Plain UTF-16 little-endian without looking for a mark (compressed payloads carry none).
    static std::string DecodeUtf16Le(std::string_view bytes);

    // The same text with malformed UTF-8 sequences replaced by U+FFFD; unchanged when valid.
    static std::string SanitizeUtf8(std::string_view utf8);
};

}  // namespace engine::platform
