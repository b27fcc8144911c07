#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <chrono>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/platform/ThreadPool.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

void Write(const std::filesystem::path& root, const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << text;
}

// A scene naming templates, one of which names another: what the map's load reads.
struct TemplateCase {
    const char* name;                 // "Templates/<name>"
    std::optional<std::string> text;  // none: the file is missing
    const char* logged;               // the error its load logs, or nullptr when it loads
};

const TemplateCase kTemplates[] = {
    {"Rock", R"({"name":"Rock","components":[{"type":"MeshRenderer","mesh":"rock"}]})", nullptr},
    {"Tent", R"({"name":"Tent","children":[{"template":"Templates/Peg","name":"Peg"}]})", nullptr},
    {"Peg", R"({"name":"Peg","position":[1,0,2]})", nullptr},
    {"Broken", R"({"name":"Broken","children":[)", "ASSETS :: template \"Templates/Broken\" is not a readable JSON object"},
    {"Gone", std::nullopt, "ASSETS :: template \"Templates/Gone\" was not found"},
};

constexpr const char* kScene = R"({"objects":[
    {"template":"Templates/Rock","name":"A"},{"template":"Templates/Tent"},
    {"name":"Group","children":[{"template":"Templates/Broken"},{"template":"Templates/Gone"},{"template":"Templates/Rock"}]}]})";

// The scene and every template it names, parsed ahead, read back as a load without the prefetch
// reads them, each error logged by the load that meets it and not before.
TEST(AssetsPrefetch, AheadParsedDocumentsReadAndLogAsTheLoadWouldHaveReadThem) {
    testsupport::ScratchFolder folder;
    Write(folder.Path(), "Scenes/Map.json", kScene);
    for (const auto& t : kTemplates)
        if (t.text) Write(folder.Path(), std::string("Templates/") + t.name + ".json", *t.text);

    Assets ahead(folder.Path());
    Assets plain(folder.Path());
    testsupport::LogCapture log;
    {
        platform::ThreadPool workers(2);
        ahead.Prefetch("Scenes/Map.json", workers);
        ahead.Prefetch("Scenes/Map.json", workers);  // a second ask changes nothing
        workers.WaitIdle();
    }
    EXPECT_EQ(log.CountAll(), 0) << "nothing is logged ahead of the load";

    const JsonDocument scene = ahead.ReadJson("Scenes/Map.json");
    const JsonDocument sceneNow = plain.ReadJson("Scenes/Map.json");
    ASSERT_TRUE(scene.found && scene.json && sceneNow.json);
    EXPECT_EQ(*scene.json, *sceneNow.json);

    for (const auto& t : kTemplates) {
        log.Clear();
        const auto tmpl = ahead.LoadTemplate("Templates", t.name);
        if (!t.logged) {
            const auto now = plain.LoadTemplate("Templates", t.name);
            ASSERT_TRUE(tmpl && now) << t.name;
            EXPECT_EQ(tmpl->Document(), now->Document()) << t.name;
            EXPECT_EQ(log.Errors(), 0) << t.name;
        } else {
            EXPECT_EQ(tmpl, nullptr) << t.name;
            EXPECT_EQ(log.Count(log::Level::Error, t.logged), 1) << t.name;
            EXPECT_EQ(plain.LoadTemplate("Templates", t.name), nullptr) << t.name;
            EXPECT_EQ(log.Count(log::Level::Error, t.logged), 2) << t.name << ": the same line as without the prefetch";
        }
    }

    // A parse is taken once: the next read sees the file as it is now.
    Write(folder.Path(), "Scenes/Map.json", R"({"objects":[]})");
    const JsonDocument again = ahead.ReadJson("Scenes/Map.json");
    ASSERT_TRUE(again.json);
    EXPECT_EQ(*again.json, nlohmann::json::parse(R"({"objects":[]})"));
}

// A template made before the prefetch is not parsed again, nor is one only it names: no parse of
// theirs is held, so a read of their files after the prefetch reads the files as they are then
// (gone here), while the others read the parse made ahead.
TEST(AssetsPrefetch, TemplatesMadeBeforeAreNotParsedAgain) {
    const struct {
        const char* what;
        std::vector<std::string> madeBefore;
        std::vector<std::string> heldAfter;  // of Rock, Tent, Peg
    } cases[] = {
        {"none made", {}, {"Rock", "Tent", "Peg"}},
        {"a leaf made", {"Rock"}, {"Tent", "Peg"}},
        {"a template and its own made", {"Rock", "Tent"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScratchFolder folder;
        Write(folder.Path(), "Scenes/Map.json", kScene);
        for (const auto& t : kTemplates)
            if (t.text) Write(folder.Path(), std::string("Templates/") + t.name + ".json", *t.text);
        Assets ahead(folder.Path());
        for (const auto& name : c.madeBefore) ASSERT_NE(ahead.LoadTemplate("Templates", name), nullptr) << name;
        {
            platform::ThreadPool workers(2);
            ahead.Prefetch("Scenes/Map.json", workers);
            workers.WaitIdle();
        }
        for (const auto& t : kTemplates) std::filesystem::remove(folder / (std::string("Templates/") + t.name + ".json"));
        for (const char* name : {"Rock", "Tent", "Peg"}) {
            const bool held = std::find(c.heldAfter.begin(), c.heldAfter.end(), name) != c.heldAfter.end();
            EXPECT_EQ(ahead.ReadJson(std::string("Templates/") + name + ".json").found, held) << name;
        }
        EXPECT_TRUE(ahead.ReadJson("Scenes/Map.json").found);
        for (const auto& name : c.madeBefore) EXPECT_NE(ahead.LoadTemplate("Templates", name), nullptr) << name;
    }
}

// A read that comes before the workers got to the document waits for their parse.
TEST(AssetsPrefetch, AReadBeforeTheParseIsDoneWaitsForIt) {
    testsupport::ScratchFolder folder;
    Write(folder.Path(), "Scenes/Map.json", kScene);
    Assets ahead(folder.Path());
    platform::ThreadPool workers(1);
    // The only worker is held until the read has taken the document's entry.
    std::promise<void> hold;
    workers.Submit([gate = hold.get_future().share()] { gate.wait(); });
    ahead.Prefetch("Scenes/Map.json", workers);
    std::thread release([&hold] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        hold.set_value();
    });
    const JsonDocument scene = ahead.ReadJson("Scenes/Map.json");
    release.join();
    ASSERT_TRUE(scene.found && scene.json);
    EXPECT_EQ(*scene.json, nlohmann::json::parse(kScene));
}

}  // namespace
}  // namespace engine
