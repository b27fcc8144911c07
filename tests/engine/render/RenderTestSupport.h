/*
 * Shared helpers for the render tests: a log capture alias, a loader for DejaVu fonts and a macro
 * that skips a test when the loader returned null.
 */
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
#include "tests/support/ScratchFolder.h"

namespace engine::render::testing {

using RenderLogCapture = ::testsupport::LogCapture;

// DejaVu Sans as the game finds it; null when the machine lacks fonts-dejavu-core.
inline std::unique_ptr<Font> LoadDejaVu(std::string_view file = "DejaVuSans.ttf") {
    // Stays alive until the function returns, so it covers what both Locate and Load log.
    RenderLogCapture quiet;
    auto font = std::make_unique<Font>();
    const auto path = Font::Locate(CAMPFIRE_CONTENT_DIR, file);
    if (path.empty() || !font->Load(path)) return nullptr;
    return font;
}

// GTEST_SKIP returns from the function it stands in, so use this directly in the test body, before
// the font is first dereferenced.
#define CAMPFIRE_REQUIRE_FONT(font)                                                        \
    if (!(font)) {                                                                         \
        GTEST_SKIP() << "DejaVu fonts are not installed (package fonts-dejavu-core)";      \
    }

}  // namespace engine::render::testing
