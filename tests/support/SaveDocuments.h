#pragma once

#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace testsupport
