#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/overlays/UiOverlayUiBlockerController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"
#include "core/tutorial/ITutorialProgress.h"
#include "ui/hud/ICampfireLevel.h"
#include "ui/hud/IPickaxeActivity.h"
#include "ui/navigation/IPickaxeMode.h"
#include "ui/navigation/IRefinedCraftingUnlock.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/navigation/ShowNavigationBarSignal.h"
#include "ui/navigation/UnlockNavigationBarButtonSignal.h"
#include "ui/windows/AWindowWithArgs.h"
#include "ui/windows/PopupsCanvas.h"
#include "ui/windows/WindowComponents.h"
#include "ui/windows/WindowsCanvas.h"
#include "ui/windows/WindowsQueueService.h"
#include "ui/windows/ShopWindowWindowRequest.h"
#include "ui/windows/WindowsService.h"

namespace campfire {
namespace {

using T = eNavigationBarItemType;

// Stand-ins for the full windows of later features, under their class names.
template <class Request, eWindowType Layer = eWindowType::Window>
class NamedWindow : public AWindowWithArgs<Request> {
public:
    eWindowType WindowType() const override { return Layer; }
};
// Each window has a request type of its own, because Open names a window by nothing but the type
// of the request it sends.
struct ManagementRequest : AWindowRequest {};
// The bar opens the shop with the shop's own request.
using ShopRequest = ShopWindowWindowRequest;
struct UpgradeRequest : AWindowRequest {};
struct ObservatoryRequest : AWindowRequest {};
struct LootBoxRequest : AWindowRequest {};
class ManagementWindow : public NamedWindow<ManagementRequest> {};
class ShopWindow : public NamedWindow<ShopRequest> {};
class SurvivorUpgradeWindow : public NamedWindow<UpgradeRequest> {};
class ObservatoryWindow : public NamedWindow<ObservatoryRequest> {};
class GachaLootBoxWindow : public NamedWindow<LootBoxRequest> {};

// Every feature open, answered through the bar's ports; the expedition switched by the bar.
class OpenFeatures : public ICampfireLevel, public IRefinedCraftingUnlock, public IPickaxeActivity, public IPickaxeMode {
public:
    // Public so that a test can flip the expedition without going through the bar.
    bool pickaxe = false;
    bool IsRefinedCraftingUnlocked() const override { return true; }
    // The callback is dropped and an empty subscription returned, here and in the two below, so
    // the bar gets no notice of a change and has to learn the state by asking.
    engine::Subscription SubscribeRefinedCraftingUnlocked(std::function<void()>) override { return {}; }
    int CampfireLevel() const override { return 5; }
    engine::Subscription SubscribeCampfireLevelUp(std::function<void(int)>) override { return {}; }
    bool IsPickaxeActive() const override { return pickaxe; }
    engine::Subscription SubscribePickaxeActivity(std::function<void(bool)>) override { return {}; }
    void SwitchToPickaxeMode() override { pickaxe = true; }
    void SwitchToIdleMode() override { pickaxe = false; }
};

// Reports each tutorial as completed, with none running and none to start, so no tab stays shut
// behind a tutorial.
class AllTutorialsDone : public ITutorialProgress {
public:
    bool IsTutorialCompleted(eTutorials) const override { return true; }
    eTutorials CurrentTutorialRunning() const override { return eTutorials::Undefined; }
    eTutorials GetNextTutorialToStart() const override { return eTutorials::Undefined; }
};

struct NavigationBarWindows : ::testing::Test {
    testsupport::ScratchFolder folder;
    testsupport::LogCapture log;
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<WindowsService> windows;
    std::unique_ptr<WindowsQueueService> queue;
    OpenFeatures features;
    AllTutorialsDone tutorials;
    ShowNavigationBarSignal showBar;
    UnlockNavigationBarButtonSignal unlock;
    // Holds each value the signal sends, in order. An empty list means that no signal was sent,
    // not that the bar is hidden.
    std::vector<bool> barShown;
    engine::Subscription heardBar;
    NavigationBar* bar = nullptr;

    // Writes a minimal window template in which the name serves as file name, object name and
    // component type: "ShopWindow" becomes Windows/ShopWindow.json with a ShopWindow component. It
    // has no animation strategy, hence the log lines the tests expect.
    void Template(const std::string& name) {
        std::filesystem::create_directories(folder / "Windows");
        std::ofstream(folder / "Windows" / (name + ".json"))
            << R"({ "name": ")" << name << R"(", "components": [ { "type": "RectTransform" }, { "type": "CanvasGroup" }, { "type": ")"
            << name << R"(" } ] })";
    }
    void SetUp() override {
        for (const char* name : {"ManagementWindow", "ShopWindow", "SurvivorUpgradeWindow", "ObservatoryWindow", "GachaLootBoxWindow"})
            Template(name);
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = folder.Path(), .seed = 1});
        auto& r = rt->Components();
        engine::UiComponents::Register(r);
        RegisterWindowComponents(r);
        // These strings must match the component types in the templates written above, as a
        // template refers to its window class by this name.
        r.Register<ManagementWindow>("ManagementWindow");
        r.Register<ShopWindow>("ShopWindow");
        r.Register<SurvivorUpgradeWindow>("SurvivorUpgradeWindow");
        r.Register<ObservatoryWindow>("ObservatoryWindow");
        r.Register<GachaLootBoxWindow>("GachaLootBoxWindow");
        auto& blocker = rt->Scenes().CreateObject("Blocker").AddComponent<UiOverlayUiBlockerController>();
        rt->Injection().BindValue<UiOverlayUiBlockerController>(blocker);
        windows = std::make_unique<WindowsService>(*rt, rt->Injection(), &rt->Scenes().CreateObject("WindowsManager"));
        queue = std::make_unique<WindowsQueueService>(*windows);
        // The service and its queue refer to each other, so the queue is built on the service
        // first and then handed back to it.
        windows->SetQueueService(*queue);
        rt->Injection().BindValue<WindowsService>(*windows);
        // One object answers all four ports, so a switch made through IPickaxeMode shows at once
        // in what IPickaxeActivity reports.
        rt->Injection().BindValue<ICampfireLevel>(features);
        rt->Injection().BindValue<IRefinedCraftingUnlock>(features);
        rt->Injection().BindValue<IPickaxeActivity>(features);
        rt->Injection().BindValue<IPickaxeMode>(features);
        rt->Injection().BindValue<ITutorialProgress>(tutorials);
        rt->Injection().BindValue<ShowNavigationBarSignal>(showBar);
        rt->Injection().BindValue<UnlockNavigationBarButtonSignal>(unlock);
        // Listening starts before the bar exists, so a signal sent while it wakes would be
        // recorded too.
        heardBar = showBar.AddListener([this](bool shown) { barShown.push_back(shown); });
        auto& canvas = rt->Scenes().CreateObject("WindowsCanvas").AddComponent<WindowsCanvas>();
        canvas._activeWindows = &rt->Scenes().CreateObject("Active", &canvas.Object());
        canvas._disabledWindows = &rt->Scenes().CreateObject("Disabled", &canvas.Object());

        auto& o = rt->Scenes().CreateObject("NavigationBar");
        // The bar stays inactive until its tabs are typed and listed; otherwise it would wake with
        // an empty button list.
        o.SetActive(false);
        bar = &o.AddComponent<NavigationBar>();
        for (T type : {T::Storage, T::Assigment, T::Pickaxe, T::Shop}) {
            auto& tab = rt->Scenes().CreateObject(std::string(EnumInfo<T>::NameOf(type)), &o);
            auto& b = tab.AddComponent<NavigationBarButton>();
            b.type = type;
            bar->buttons.push_back(&b);
        }
        o.SetActive(true);
        Seconds(0.1);
    }
    void TearDown() override {
        // The scene objects go first, while the signals and stub ports bound for them still exist.
        // Those members are declared after the runtime, so without this call they would be
        // destroyed before it and its scenes.
        rt->Scenes().DestroyAll();
        windows.reset();
    }
    void Seconds(double s) {
        // Rounds to whole 60 Hz frames: 0.6 s gives 36.5, cut to 36. The added half keeps a
        // product just under 36 from losing a frame.
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) rt->Tick(16667);
    }
    NavigationBarButton& tab(T type) {
        for (auto* b : bar->buttons)
            if (b->type == type) return *b;
        throw std::runtime_error("no tab");
    }
    // Windows over a window of the same layer open with the Above queue type.
    template <class R>
    void Open(eWindowQueueType queue = eWindowQueueType::Above) {
        // The parameter hides the fixture's queue member in this function; the request is sent
        // through the window service.
        auto request = std::make_shared<R>();
        request->QueueType = queue;
        windows->RequestWindow(request);
        Seconds(0.6);
    }
    template <class W>
    void Close() {
        // The window must be open. If it is not, the assertion leaves this helper alone and the
        // calling test runs on.
        auto* w = Instance<W>();
        ASSERT_NE(w, nullptr);
        windows->CloseWindow(*w);
        Seconds(0.6);
    }
    template <class W>
    W* Instance() {
        // Searches the opened windows only, so null tells a test that the window is no longer
        // open.
        for (AWindowBase* w : windows->OpenedWindows())
            if (auto* t = dynamic_cast<W*>(w)) return t;
        return nullptr;
    }
};

// A full window that is not a tab's hides the bar; it comes back once only tab windows are
// left. The observatory keeps it, and while it is open the bar is not shown again either.
TEST_F(NavigationBarWindows, FullWindowsOutsideTheTabsHideTheBarUntilOnlyTabWindowsRemain) {
    testsupport::ExpectLog(R"(WINDOWS :: \[ManagementWindow\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[SurvivorUpgradeWindow\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[ObservatoryWindow\] has no animation strategy)");
    Open<ManagementRequest>();
    // The bar is visible already, so a tab window opening sends no signal at all, not even a
    // repeated true.
    EXPECT_TRUE(barShown.empty());
    EXPECT_EQ(bar->CurrentActiveButton(), &tab(T::Assigment));
    Open<UpgradeRequest>();
    EXPECT_EQ(barShown, std::vector<bool>{false});
    Close<SurvivorUpgradeWindow>();
    // The management window is still open beneath, and as a tab window it lets the bar return.
    EXPECT_EQ(barShown, (std::vector<bool>{false, true}));
    // Closed by itself, the tab window leaves every tab idle.
    Close<ManagementWindow>();
    EXPECT_EQ(bar->CurrentActiveButton(), nullptr);

    barShown.clear();
    Open<ObservatoryRequest>();
    // The observatory has no tab here, yet its opening does not hide the bar.
    EXPECT_TRUE(barShown.empty());
    Open<UpgradeRequest>();
    Close<SurvivorUpgradeWindow>();
    // The one entry comes from the upgrade window opening. A true after it would mean that the bar
    // came back over the observatory.
    EXPECT_EQ(barShown, std::vector<bool>{false}) << "the observatory is still open";
}

// Switching from one tab window to another swaps them without animation and keeps the new
// highlight; the loot box closing leaves the highlight; opening the shop from the expedition
// leaves pickaxe mode.
TEST_F(NavigationBarWindows, SwitchingTabWindowsSwapsThemAtOnceAndTheSpecialWindowsKeepTheirRules) {
    testsupport::ExpectLog(R"(WINDOWS :: \[ManagementWindow\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[ShopWindow\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[GachaLootBoxWindow\] has no animation strategy)");
    tab(T::Assigment).ClickOnButton();
    Seconds(0.6);
    ASSERT_NE(Instance<ManagementWindow>(), nullptr);
    EXPECT_TRUE(Instance<ManagementWindow>()->RequestArgs->ShowWithAnimation);
    // The pointer is taken before the switch, because Instance stops finding the window once it
    // has closed.
    auto* management = Instance<ManagementWindow>();
    tab(T::Shop).ClickOnButton();
    // No frame has run since the click, so the old window's closing flags must be set within the
    // click itself.
    EXPECT_TRUE(management->RequestArgs->HideInstantly);
    EXPECT_FALSE(management->RequestArgs->PlayCloseSound);
    Seconds(0.6);
    ASSERT_NE(Instance<ShopWindow>(), nullptr);
    EXPECT_EQ(Instance<ManagementWindow>(), nullptr);
    // The first tab opened over nothing and was animated; this one replaces an open window and is
    // not.
    EXPECT_FALSE(Instance<ShopWindow>()->RequestArgs->ShowWithAnimation);
    EXPECT_EQ(bar->CurrentActiveButton(), &tab(T::Shop));

    Open<LootBoxRequest>();
    Close<GachaLootBoxWindow>();
    EXPECT_EQ(bar->CurrentActiveButton(), &tab(T::Shop));
    // Clicking the active tab closes its window, so this step also relies on the highlight having
    // stayed on the shop.
    tab(T::Shop).ClickOnButton();
    Seconds(0.6);
    EXPECT_FALSE(windows->IsAnyWindowOpened());

    tab(T::Pickaxe).ClickOnButton();
    EXPECT_TRUE(features.pickaxe);
    // The request goes straight to the service and no tab is clicked, so the bar has to leave
    // pickaxe mode in response to the window opening.
    Open<ShopRequest>();
    EXPECT_FALSE(features.pickaxe);
    EXPECT_EQ(bar->CurrentActiveButton(), &tab(T::Shop));
    // The expedition is on and a window closes by itself: the pickaxe tab takes the highlight.
    features.pickaxe = true;
    // Setting the flag above notified nobody, so the bar can find the expedition on only by asking
    // when the shop closes.
    Close<ShopWindow>();
    EXPECT_EQ(bar->CurrentActiveButton(), &tab(T::Pickaxe));
}

}  // namespace
}  // namespace campfire
