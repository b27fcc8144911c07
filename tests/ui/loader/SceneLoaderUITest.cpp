/*
 * Builds a loading screen by hand in an otherwise empty runtime and checks its percent text, bar,
 * icon positions, smoothed progress and fade. SetUp wires the component while its root is inactive
 * and then wakes it. The tests call its setters and move time on with Frames, so results follow
 * from frame counts and not from the real clock. A last test, without the fixture, checks the
 * catalogue of scene names.
 */
#include <gtest/gtest.h>

#include "ui/loader/SceneLoaderUI.h"
#include "core/scenes/ScenesData.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIProgressBar.h"

namespace {

using campfire::SceneLoaderUI;

struct Loader : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    SceneLoaderUI* ui = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Label* value = nullptr;
    campfire::UIProgressBar* bar = nullptr;
    engine::RectTransform* human = nullptr;
    engine::RectTransform* dino = nullptr;

    void SetUp() override {
        auto& scenes = rt.Scenes();
        auto& root = scenes.CreateObject("Loading");
        auto& holder = scenes.CreateObject("Holder", &root);
        group = &holder.AddComponent<engine::CanvasGroup>();
        value = &scenes.CreateObject("Value", &holder).AddComponent<engine::Label>();
        bar = &scenes.CreateObject("Bar", &holder).AddComponent<campfire::UIProgressBar>();
        auto& icons = scenes.CreateObject("Icons", &holder).AddComponent<engine::RectTransform>();
        // Both anchors on one point make sizeDelta the size itself, so the holder is 400 wide
        // whatever its parent measures; the icon positions below are computed from that 400.
        icons.anchorMin = {0.f, 0.f};
        icons.anchorMax = {0.f, 0.f};
        icons.sizeDelta = {400.f, 40.f};
        human = &scenes.CreateObject("Human", &icons.Object()).AddComponent<engine::RectTransform>();
        dino = &scenes.CreateObject("Dino", &icons.Object()).AddComponent<engine::RectTransform>();

        // The references are set before the component wakes, as a template does.
        root.SetActive(false);
        ui = &root.AddComponent<SceneLoaderUI>();
        ui->_loaderHolder = &holder;
        ui->_loaderHolderGroup = group;
        ui->_progressValue = value;
        ui->_progressBar = bar;
        ui->_iconsHolder = &icons;
        ui->_humanIcon = human;
        ui->_dinoIcon = dino;
        root.SetActive(true);
    }
    // The default step is one 60 Hz frame in microseconds; passing 0 runs frames in which no time
    // passes.
    void Frames(int n, std::int64_t micros = 16667) {
        for (int i = 0; i < n; ++i) rt.Tick(micros);
    }
};

// No setter is called here: the 5% was written when SetUp activated the root. Belonging to the
// persistent scene is what stands for surviving a load.
TEST_F(Loader, EnablingShowsFivePercentAndSurvivesSceneLoads) {
    EXPECT_EQ(value->text, "5%");
    EXPECT_EQ(ui->Object().GetScene(), &rt.Scenes().PersistentScene());
}

TEST_F(Loader, ProgressShowsTheClampedIntegerPercentAndPlacesTheIcons) {
    struct Case {
        float in;
        const char* text;
        float stored;
    };
    // The text drops the fraction while the bar keeps it: 0.999 reads 99%, is stored as 0.999, and
    // puts the icons at 399.6 and 267.3.
    for (const Case& c : {Case{1.2f, "100%", 1.f}, Case{-1.f, "0%", 0.f}, Case{0.999f, "99%", 0.999f}, Case{0.5f, "50%", 0.5f}}) {
        ui->SetProgress(c.in);
        EXPECT_EQ(value->text, c.text) << c.in;
        EXPECT_FLOAT_EQ(bar->Progress(), c.stored);
        EXPECT_FLOAT_EQ(human->anchoredPosition.x, 400.f * c.stored);
        EXPECT_FLOAT_EQ(dino->anchoredPosition.x, 400.f * c.stored - 132.3f);
    }
}

TEST_F(Loader, SmoothProgressTakesAFewFramesAndASecondCallContinuesFromWhereItIs) {
    ui->SetInstantProgress(0.2f);
    ui->SetSmoothProgress(0.5f);
    Frames(4);  // 0.067 s of 0.15
    const float mid = ui->CurrentProgress();
    EXPECT_GT(mid, 0.2f);
    EXPECT_LT(mid, 0.5f);
    ui->SetSmoothProgress(0.95f);
    Frames(1);
    EXPECT_GE(ui->CurrentProgress(), mid);  // never jumps back
    // With the frame above this makes 11 steps, about 0.18 s, enough for a full 0.15 s smoothing
    // counted from the second call.
    Frames(10);
    EXPECT_FLOAT_EQ(ui->CurrentProgress(), 0.95f);
}

// Asked during a frame, both routines take that frame's step at once, not one frame later: the
// 0.15 s smoothing ends nine 1/60 s steps after it starts, the call's own step being the first.
TEST_F(Loader, SmoothingAndFadeStartInTheFrameTheyAreAskedFor) {
    Frames(1);
    ui->SetInstantProgress(0.2f);
    ui->SetSmoothProgress(0.5f);
    EXPECT_NEAR(ui->CurrentProgress(), 0.2f + 0.3f / 9.f, 1e-3);
    // Eight of nine steps are now done, which is about 0.467; the ninth lands exactly on the
    // target.
    Frames(7);
    EXPECT_LT(ui->CurrentProgress(), 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(ui->CurrentProgress(), 0.5f);

    ui->HideSmooth();
    // Half a second is 30 steps, so the call's own step takes 1/30 and the 29 frames below take
    // the rest.
    EXPECT_NEAR(group->alpha, 1.f - 1.f / 30.f, 1e-3);
    Frames(29);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
}

TEST_F(Loader, HideFadesOverHalfASecondOnlyAsTimePasses) {
    ui->HideSmooth();
    Frames(5, 0);  // frames without elapsed time
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    Frames(15);    // 0.25 s
    // The tolerance is one and a half fade steps of 1/30, so one step more or less still passes.
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    Frames(20);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(ui->_loaderHolder->ActiveSelf());
}

TEST(ScenesData, CatalogueNamesEveryScene) {
    EXPECT_EQ(campfire::ScenesData::GetSceneName(campfire::Static::Main_Loader), "Main_Loader");
    EXPECT_EQ(campfire::ScenesData::GetSceneName(campfire::Static::Main_Game), "Main_Game");
    EXPECT_EQ(campfire::ScenesData::GetSceneName(campfire::Maps::Map_1), "Map_1");
    EXPECT_EQ(campfire::ScenesData::GetSceneName(campfire::Maps::Map_0_StartCutscene), "Map_0_StartCutscene");
    EXPECT_EQ(campfire::ScenesData::GetSceneName(campfire::Maps::Map_0_Pickaxe), "Map_0_Pickaxe");
    EXPECT_THROW(campfire::ScenesData::GetSceneName(static_cast<campfire::Maps>(5)), std::out_of_range);
}

}  // namespace
