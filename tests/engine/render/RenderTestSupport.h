#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "tests/support/LogCapture.h"

namespace engine::render::testing {

using RenderLogCapture = ::testsupport::LogCapture;

// A fresh, empty folder for the running test.
inline std::filesystem::path RenderTestFolder() {
    const char* root = std::getenv("CAMPFIRE_TEST_TMP");
    std::filesystem::path base = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = base / "render" / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// DejaVu Sans as the game finds it; null when the machine lacks fonts-dejavu-core.
inline std::unique_ptr<Font> LoadDejaVu(std::string_view file = "DejaVuSans.ttf") {
    RenderLogCapture quiet;
    auto font = std::make_unique<Font>();
    const auto path = Font::Locate(CAMPFIRE_CONTENT_DIR, file);
    if (path.empty() || !font->Load(path)) return nullptr;
    return font;
}

#define CAMPFIRE_REQUIRE_FONT(font)                                                        \
    if (!(font)) {                                                                         \
        GTEST_SKIP() << "DejaVu fonts are not installed (package fonts-dejavu-core)";      \
    }

}  // namespace engine::render::testing
