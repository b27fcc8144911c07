#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/BoundedJsonParser.h"
#include "engine/render/ShaderSource.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScratchFolder.h"

namespace {

// A shader list nested deeper than any document may be is refused like any unreadable list,
// before it is built; the good lists beside it still load.
TEST(ShaderSource, AListNestedTooDeepIsSkippedAndTheOthersLoad) {
    testsupport::ScratchFolder content;
    const auto shaders = content.Path() / "Shaders";
    std::filesystem::create_directories(shaders);
    std::ofstream(shaders / "Good.json") << R"([{"name": "water", "source": "Water.glsl"}])";
    std::ofstream(shaders / "Water.glsl") << "// water";
    const int depth = engine::BoundedJsonParser::kMaxDepth + 10;
    std::ofstream(shaders / "Deep.json") << std::string(depth, '[') + std::string(depth, ']');
    std::ofstream(shaders / "Broken.json") << "[{";
    testsupport::ExpectLog("Shaders/Deep\\.json is not a list of shaders \\(.*\\); skipped");
    testsupport::ExpectLog("Shaders/Broken\\.json is not a list of shaders");
    const auto loaded = engine::render::ShaderSource::LoadAll(engine::Assets(content.Path()));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].name, "water");
    EXPECT_EQ(loaded[0].code, "// water");
}

}  // namespace
