#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

std::vector<std::string>* g_calls = nullptr;

struct Steps : engine::Component {
    std::string tag;
    bool update = true, late = true;
    bool throwInUpdate = false;
    Steps* disableInUpdate = nullptr;

protected:
    void Update() override {
        if (!update) return engine::Component::Update();
        g_calls->push_back(tag + ".Update");
        if (disableInUpdate) disableInUpdate->SetEnabled(false);
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override {
        if (!late) return engine::Component::LateUpdate();
        g_calls->push_back(tag + ".Late");
    }
};

// Update only, LateUpdate not overridden.
struct OnlyUpdate : engine::Component {
    std::string tag;

protected:
    void Update() override { g_calls->push_back(tag + ".Update"); }
};

struct Plain : engine::Component {};

// Lookups by a base and by an interface that is not the first base: the pointer must be the
// right subobject.
struct ITagged {
    virtual ~ITagged() = default;
    virtual std::string Tag() const = 0;
};
struct Padding {
    virtual ~Padding() = default;
    double pad[3] = {1, 2, 3};
};
struct Base : engine::Component {
    int value = 7;
};
struct Derived : Base, Padding, ITagged {
    std::string Tag() const override { return "derived"; }
};
struct Other : engine::Component, ITagged {
    std::string Tag() const override { return "other"; }
};

struct SceneDispatch : ::testing::Test {
    std::vector<std::string> calls;
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1}};
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    void Frame() {
        auto& s = rt.Scenes();
        s.RunStart();
        s.RunUpdate();
        s.RunLateUpdate();
    }
};

TEST_F(SceneDispatch, ComponentsAreFoundByTheirTypeBasesAndInterfacesAtTheRightAddress) {
    auto& a = rt.Scenes().CreateObject("A");
    a.AddComponent<Plain>();
    auto& derived = a.AddComponent<Derived>();
    auto& b = rt.Scenes().CreateObject("B");
    auto& other = b.AddComponent<Other>();
    // Twice: the first lookup of a pair learns it, the second reads what was learnt.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(a.GetComponent<Derived>(), &derived);
        EXPECT_EQ(a.GetComponent<Base>(), static_cast<Base*>(&derived));
        EXPECT_EQ(a.GetComponent<Base>()->value, 7);
        ASSERT_EQ(a.GetComponent<ITagged>(), static_cast<ITagged*>(&derived));
        EXPECT_EQ(a.GetComponent<ITagged>()->Tag(), "derived");
        EXPECT_EQ(a.GetComponent<const Padding>(), static_cast<const Padding*>(&derived));
        EXPECT_EQ(b.GetComponent<ITagged>(), static_cast<ITagged*>(&other));
        EXPECT_EQ(b.GetComponent<ITagged>()->Tag(), "other");
        EXPECT_EQ(b.GetComponent<Base>(), nullptr);
        EXPECT_EQ(a.GetComponent<Other>(), nullptr);
        EXPECT_EQ(a.ComponentAs<ITagged>(0), nullptr);
        EXPECT_EQ(a.ComponentAs<ITagged>(1), static_cast<ITagged*>(&derived));
    }
    std::vector<ITagged*> all;
    rt.Scenes().CreateObject("Empty");
    for (engine::Scene* s : rt.Scenes().AllScenes())
        for (std::size_t i = 0; i < s->RootCount(); ++i) s->Root(i).GetComponentsInChildren<ITagged>(all);
    EXPECT_EQ(all, (std::vector<ITagged*>{&derived, &other}));
}

// Components that do not override a step leave the dispatch; the rest keep their enable order
// in both steps, frame after frame, also when one is disabled and enabled again (it goes last).
TEST_F(SceneDispatch, UpdatesRunOnlyForOverridersInEnableOrder) {
    auto& o = rt.Scenes().CreateObject("O");
    auto& a = o.AddComponent<Steps>();
    a.tag = "a";
    o.AddComponent<Plain>();
    auto& b = o.AddComponent<OnlyUpdate>();
    b.tag = "b";
    auto& c = o.AddComponent<Steps>();
    c.tag = "c";
    c.update = false;  // calls the base: leaves the update list, stays in the late one
    Frame();
    Frame();
    const std::vector<std::string> frame{"a.Update", "b.Update", "a.Late", "c.Late"};
    std::vector<std::string> two = frame;
    two.insert(two.end(), frame.begin(), frame.end());
    EXPECT_EQ(calls, two);

    calls.clear();
    a.SetEnabled(false);
    a.SetEnabled(true);
    c.update = true;  // once dropped, a step is not asked again
    Frame();
    Frame();  // a starts again in the first frame (already started), then goes last
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Update", "a.Update", "c.Late", "a.Late", "b.Update", "a.Update", "c.Late",
                                               "a.Late"}));
}

TEST_F(SceneDispatch, AComponentStoppedOrFailingInAnUpdateDoesNotStopTheFrame) {
    std::vector<std::string> errors;
    auto previous = engine::log::SetSink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    auto& o = rt.Scenes().CreateObject("O");
    auto& a = o.AddComponent<Steps>();
    a.tag = "a";
    auto& b = o.AddComponent<Steps>();
    b.tag = "b";
    auto& c = o.AddComponent<Steps>();
    c.tag = "c";
    a.disableInUpdate = &b;
    a.throwInUpdate = true;
    Frame();
    engine::log::SetSink(std::move(previous));
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "c.Update", "a.Late", "c.Late"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("failed in Update: boom"), std::string::npos) << errors[0];
    calls.clear();
    b.SetEnabled(true);
    a.throwInUpdate = false;
    a.disableInUpdate = nullptr;
    o.Destroy();
    Frame();
    rt.Scenes().ProcessDestroyed();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "c.Update", "b.Update", "a.Late", "c.Late", "b.Late"}));
}

// Stopping a component empties its own places in the frame's lists; after the lists close
// up, the components that moved are still found there: stopped or destroyed, they are gone
// from the frame and the others keep their order.
TEST_F(SceneDispatch, ComponentsStoppedAfterTheListsCloseUpLeaveTheFrame) {
    std::vector<Steps*> steps;
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < 5; ++i) {
        auto& o = rt.Scenes().CreateObject("O" + std::to_string(i));
        auto& s = o.AddComponent<Steps>();
        s.tag = std::to_string(i);
        s.late = false;
        steps.push_back(&s);
        objects.push_back(&o);
    }
    Frame();
    steps[1]->SetEnabled(false);
    Frame();  // the lists close up: 2, 3 and 4 move down
    calls.clear();
    steps[3]->SetEnabled(false);
    objects[4]->Destroy();
    rt.Scenes().ProcessDestroyed();
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"0.Update", "2.Update", "0.Update", "2.Update"}));
    calls.clear();
    steps[1]->SetEnabled(true);
    steps[3]->SetEnabled(true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"0.Update", "2.Update", "1.Update", "3.Update"}));
}

// A rectangle keeps what it looked up of its parents until the tree changes: moved under
// another parent, or given a canvas of its own, it sits where the new tree puts it.
TEST_F(SceneDispatch, ARectangleFollowsItsTreeWhenTheTreeChanges) {
    auto& scenes = rt.Scenes();
    auto& root = scenes.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>().size = {500.f, 1000.f};
    auto& rootRect = root.AddComponent<engine::RectTransform>();
    rootRect.anchorMin = {0.f, 0.f};
    rootRect.anchorMax = {1.f, 1.f};
    auto panel = [&](const char* name, glm::vec2 at, engine::SceneObject& parent) -> engine::SceneObject& {
        auto& o = scenes.CreateObject(name, &parent);
        auto& r = o.AddComponent<engine::RectTransform>();
        r.anchorMin = r.anchorMax = r.pivot = {0.f, 0.f};
        r.anchoredPosition = at;
        r.sizeDelta = {100.f, 50.f};
        return o;
    };
    auto& left = panel("Left", {10.f, 20.f}, root);
    auto& right = panel("Right", {300.f, 400.f}, root);
    auto& item = panel("Item", {1.f, 2.f}, left);
    const auto* rect = item.GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->WorldRect().x, 11.f);
    EXPECT_FLOAT_EQ(rect->WorldRect().y, 22.f);

    item.SetParent(&right);
    EXPECT_FLOAT_EQ(rect->WorldRect().x, 301.f);
    EXPECT_FLOAT_EQ(rect->WorldRect().y, 402.f);

    // A canvas of its own on a root: the item fills it.
    item.SetParent(nullptr);
    item.AddComponent<engine::Canvas>().size = {640.f, 480.f};
    EXPECT_FLOAT_EQ(rect->WorldRect().x, 0.f);
    EXPECT_FLOAT_EQ(rect->WorldRect().w, 640.f);

    // Values change without a tree change: read again each time.
    right.GetComponent<engine::RectTransform>()->anchoredPosition = {0.f, 0.f};
    item.SetParent(&right);
    EXPECT_FLOAT_EQ(rect->WorldRect().x, 1.f);
    right.GetComponent<engine::RectTransform>()->anchoredPosition = {50.f, 0.f};
    EXPECT_FLOAT_EQ(rect->WorldRect().x, 51.f);
}

}  // namespace
