#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/configs/AssetConfigRegistry.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/assets/Assets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"
#include "ui/components/ASingletonObject.h"

namespace campfire {

// A tuning asset with one instance, and a variant of it.
class TestTuning : public ASingletonObject<TestTuning> {
public:
    int Speed = 0;
    void ReadFields(JsonFieldReader& r) { r.Read("Speed", Speed); }
};
class FastTuning : public TestTuning {};

}  // namespace campfire

namespace {

using namespace campfire;

struct SingletonObject : ::testing::Test {
    testsupport::ScratchFolder folder;
    testsupport::LogCapture log;
    AssetConfigRegistry registry;

    void SetUp() override {
        registry.Register<TestTuning>();
        registry.Register<FastTuning>();
    }
    // A content folder holding these documents under Configs, read as the game reads it.
    std::unique_ptr<ConfigsProviderService> Load(const std::string& sub, std::initializer_list<std::string> documents) {
        const auto configs = folder / sub / "Configs";
        std::filesystem::create_directories(configs);
        int i = 0;
        for (const auto& d : documents) std::ofstream(configs / ("Doc" + std::to_string(i++) + ".json")) << d;
        return std::make_unique<ConfigsProviderService>(engine::Assets(folder / sub), registry);
    }
};

TEST_F(SingletonObject, EveryCallSearchesTheLoadedAssetsAndAMissWithoutAnEarlierOneIsAnError) {
    // Never found: a logged error, and nothing to use.
    const auto empty = Load("empty", {});
    EXPECT_EQ(TestTuning::Get(*empty), nullptr);
    EXPECT_EQ(log.Count(engine::log::Level::Error, "Cant find instance of TestTuning"), 1);

    const auto first = Load("first", {R"({"class": "TestTuning", "Speed": 3})"});
    const TestTuning* found = TestTuning::Get(*first);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Speed, 3);

    // Searched again on the next call: a newly loaded set gives its own.
    auto second = Load("second", {R"({"class": "TestTuning", "Speed": 5})", R"({"class": "FastTuning", "Speed": 9})"});
    EXPECT_EQ(TestTuning::Get(*second)->Speed, 5);
    const FastTuning* fast = TestTuning::Get<FastTuning>(*second);
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->Speed, 9);

    // A set without one keeps the one found before while its documents are loaded...
    EXPECT_EQ(TestTuning::Get<FastTuning>(*empty), fast);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
    // ...and never hands out one whose documents are gone.
    second.reset();
    EXPECT_EQ(TestTuning::Get(*empty), nullptr);
    EXPECT_EQ(log.Count(engine::log::Level::Error, "Cant find instance of TestTuning"), 2);
}

}  // namespace
