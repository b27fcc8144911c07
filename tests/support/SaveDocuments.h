#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>

#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"

namespace testsupport {

// "<data>/QV/Saves/<name>.jsf", where the game keeps a save record.
inline std::filesystem::path SaveDocumentPath(const std::filesystem::path& dataRoot, std::string_view name) {
    return dataRoot / "QV" / "Saves" / (std::string(name) + ".jsf");
}

// Writes a save document as the game does (UTF-16 little-endian after FF FE), making the folders.
inline void PutSaveDocument(const std::filesystem::path& dataRoot, std::string_view name, std::string_view text) {
    ASSERT_TRUE(engine::platform::FileSystem::WriteFileAtomic(SaveDocumentPath(dataRoot, name),
                                                              engine::platform::TextEncoding::EncodeUtf16LeWithBom(text)));
}

// The number a written document holds under `key` (NaN when it holds none, or text such as "NaN").
inline double WrittenNumber(const std::string& document, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(document, m, std::regex("\"" + key + "\":(-?[0-9][0-9.eE+-]*)[,}]"))) return std::nan("");
    return std::stod(m[1].str());
}

}  // namespace testsupport
