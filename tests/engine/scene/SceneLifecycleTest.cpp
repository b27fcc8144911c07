/*
 * Drives a real engine runtime over JSON scenes written to a temporary folder and checks which
 * component callbacks run, and in what order. The probe component appends "tag.Callback" strings
 * to a list owned by the fixture, reached through a global pointer. A test writes its scene files,
 * requests a load, calls Tick to let it happen, then compares the list or looks objects up by
 * path. The runtime has to go before the list pointer is cleared, since the probes write through
 * it unchecked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/LogWatch.h"

namespace {

// Points at the running fixture's list from SetUp until the end of TearDown. Probe callbacks
// dereference it without a null check, so no probe may outlive that span.
std::vector<std::string>* g_events = nullptr;

// The tag is read at the moment of each call, so setting it after AddComponent names only the
// events that follow.
struct Probe : engine::Component {
    std::string tag = "probe";
    // Filled from a path such as "Second/Child" in the scene data; stays null when nothing sets
    // it.
    Probe* peer = nullptr;
    void Awake() override { g_events->push_back(tag + ".Awake"); }
    void OnEnable() override { g_events->push_back(tag + ".OnEnable"); }
    void Start() override { g_events->push_back(tag + ".Start"); }
    void Update() override { g_events->push_back(tag + ".Update"); }
    void OnDisable() override { g_events->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_events->push_back(tag + ".OnDestroy"); }
};

struct SceneFixture : ::testing::Test {
    std::filesystem::path dir;
    std::vector<std::string> events;
    std::unique_ptr<engine::Runtime> rt;

    void SetUp() override {
        g_events = &events;
        const char* tmp = std::getenv("CAMPFIRE_TEST_TMP");
        // Process id plus test name keeps test processes running side by side out of each other's
        // folders; whatever is left under the same name is wiped before use.
        dir = std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().string()) /
              ("scene-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Scenes");
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = dir, .seed = 1});
        // Must happen before a scene is loaded, because the JSON refers to the component by this
        // name.
        rt->Components().Register<Probe>("Probe", [](Probe& p, const engine::ComponentFields& f) {
            f.Read("tag", p.tag);
            f.ReadRef("peer", p.peer);
        });
    }
    void TearDown() override {
        // Destroyed first, while the list pointer and the content folder still exist, so a
        // callback run during shutdown has somewhere to write.
        rt.reset();
        std::filesystem::remove_all(dir);
        g_events = nullptr;
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // later load reads it.
    void WriteScene(const std::string& name, const std::string& json) { std::ofstream(dir / "Scenes" / (name + ".json")) << json; }
};

TEST_F(SceneFixture, SceneLoadsNextFrameWiresReferencesAndRunsLifecycleInOrder) {
    testsupport::ExpectLog(R"(ASSETS :: unknown component type "Nope" on Odd)");
    // "First" names a peer that appears later in the document, so references can only be wired
    // once the objects they point to exist.
    WriteScene("A", R"({"objects":[
        {"name":"First","components":[{"type":"Probe","tag":"a","peer":"Second/Child"}]},
        {"name":"Second","children":[{"name":"Child","components":[{"type":"Probe","tag":"b"}]}]},
        {"name":"Off","active":false,"components":[{"type":"Probe","tag":"off"}]},
        {"name":"Odd","components":[{"type":"Nope"}]}]})");
    auto op = rt->Scenes().LoadSceneAsync("A", false);
    // The request alone loads nothing; the work is done in the next Tick.
    EXPECT_FALSE(op->IsDone());
    rt->Tick(16667);
    ASSERT_TRUE(op->IsDone());
    // Awake and OnEnable run as a pair per object in document order, then both Starts, then both
    // Updates, all within one Tick. The inactive "off" probe adds nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                                "a.Update", "b.Update"}));
    auto* a = rt->Scenes().ActiveScene()->Find("First")->GetComponent<Probe>();
    EXPECT_EQ(a->peer, rt->Scenes().ActiveScene()->Find("Second/Child")->GetComponent<Probe>());

    events.clear();
    rt->Scenes().ActiveScene()->Find("Off")->SetActive(true);  // wakes on first activation
    EXPECT_EQ(events, (std::vector<std::string>{"off.Awake", "off.OnEnable"}));
}

TEST_F(SceneFixture, ReplacingLoadDestroysOldScenesButNotPersistentObjects) {
    WriteScene("A", R"({"objects":[{"name":"Keep","components":[{"type":"Probe","tag":"keep"}]},
                                   {"name":"Drop","components":[{"type":"Probe","tag":"drop"}]}]})");
    WriteScene("B", R"({"objects":[]})");
    rt->Scenes().LoadScene("A", false);
    rt->Tick(16667);
    // Has to come before the second load, which destroys what still belongs to scene A.
    rt->Scenes().DontDestroyOnLoad(*rt->Scenes().ActiveScene()->Find("Keep"));
    events.clear();
    rt->Scenes().LoadScene("B", false);
    rt->Tick(16667);
    EXPECT_EQ(rt->Scenes().ActiveScene()->Name(), "B");
    // Searched rather than compared whole, as the surviving probe may add events of its own during
    // the Tick.
    EXPECT_NE(std::find(events.begin(), events.end(), "drop.OnDestroy"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "keep.OnDestroy"), events.end());
    // Scene B is empty and "drop" is gone, so a probe found here can only be the kept one.
    EXPECT_NE(rt->Scenes().FindObjectOfType<Probe>(), nullptr);
}

TEST_F(SceneFixture, MissingOrBrokenSceneOpensEmptyWithoutCrashing) {
    testsupport::ExpectLog(R"(SCENE :: scene "Missing" was not found in the content folder)");
    testsupport::ExpectLog(R"(SCENE :: scene "Broken" is not a readable JSON object)");
    WriteScene("Broken", "{ not json");
    rt->Scenes().LoadScene("Missing", false);
    // Passing true adds the scene instead of replacing the others, so both failed loads remain as
    // empty scenes and the count is 2.
    rt->Scenes().LoadScene("Broken", true);
    EXPECT_NO_THROW(rt->Tick(16667));
    EXPECT_EQ(rt->Scenes().LoadedScenes().size(), 2u);
}

TEST_F(SceneFixture, DestroyHappensAtTheEndOfTheFrame) {
    auto& o = rt->Scenes().CreateObject("Temp");
    o.AddComponent<Probe>().tag = "t";
    o.Destroy();
    // Destroy only marks the object: it can still be found until the Tick completes. Objects
    // created without a parent live in the persistent scene.
    EXPECT_NE(rt->Scenes().PersistentScene().Find("Temp"), nullptr);
    rt->Tick(16667);
    EXPECT_EQ(rt->Scenes().PersistentScene().Find("Temp"), nullptr);
    EXPECT_EQ(events.back(), "t.OnDestroy");
}

}  // namespace

namespace {

TEST_F(SceneFixture, NestedTemplatesResolveTheirOwnReferencesAndWakeOnlyWhenActive) {
    testsupport::ExpectLog(R"(ASSETS :: template "SystemPrefabs/Missing" was not found)");
    std::filesystem::create_directories(dir / "SystemPrefabs");
    std::ofstream(dir / "SystemPrefabs" / "Pair.json")
        << R"({"name":"Pair","components":[{"type":"Probe","tag":"outer","peer":"Inner"}],
               "children":[{"name":"Inner","components":[{"type":"Probe","tag":"inner"}]}]})";
    // The instance is renamed and sits under "Holder", yet its peer path "Inner" must still
    // resolve from the template's own root. The missing template is logged and the rest of the
    // scene loads.
    WriteScene("A", R"({"objects":[
        {"name":"Holder","active":false,"children":[{"template":"SystemPrefabs/Pair","name":"Renamed"}]},
        {"template":"SystemPrefabs/Missing"}]})");
    rt->Scenes().LoadScene("A", false);
    rt->Tick(16667);
    EXPECT_TRUE(events.empty());  // under an inactive holder nothing wakes
    auto* renamed = rt->Scenes().ActiveScene()->Find("Holder/Renamed");
    ASSERT_NE(renamed, nullptr);
    auto* outer = renamed->GetComponent<Probe>();
    EXPECT_EQ(outer->peer, renamed->Find("Inner")->GetComponent<Probe>());
    rt->Scenes().ActiveScene()->Find("Holder")->SetActive(true);
    // Activating the holder wakes the subtree parent first. Start is absent because no Tick has
    // run since.
    EXPECT_EQ(events, (std::vector<std::string>{"outer.Awake", "outer.OnEnable", "inner.Awake", "inner.OnEnable"}));
}

}  // namespace
