/*
 * Sends window requests to the running service and checks what is open, what waits, which events,
 * hooks and sounds came, and whether input is still blocked. Windows without an animation strategy
 * open and close inside the call, so their state is checked right after it. PopupC is animated, so
 * tests using it let time pass with Seconds before judging the end state. Open() lists windows in
 * the order they opened, while the journal, the event list and the sound counters grow until a
 * test clears them. A log line that a test provokes on purpose is announced before the request
 * that causes it.
 */
#include "engine/scene/Transform.h"
#include "tests/ui/windows/WindowsFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "tests/support/LogWatch.h"

namespace campfire::windowstest {
namespace {

using Q = eWindowQueueType;

// With one window open on its layer, what a second request of each queue type does.
struct QueueCase {
    const char* name;
    // Chooses both the windows and the queue: true plays PopupA against PopupB on the Popup layer,
    // false plays WindowA against WindowB on the Window layer.
    bool popupLayer;
    Q type;
    // The answer to the second request. True does not mean the window is open: a queued request
    // also answers true while it is still waiting.
    bool returns;
    std::vector<std::string> openAfter;  // once every close has completed
    // Requests still held for the row's own layer after the frames have run.
    std::size_t waiting;
};

// GoogleTest builds a new fixture object for each row, so no row starts with the windows of
// another.
class QueueRules : public Windows, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(QueueRules, OnABusyLayer) {
    // These lines are allowed rather than expected because the rows differ in what they open:
    // WindowDefault logs for WindowA alone, WindowForce for WindowA and WindowB, and neither
    // touches the popups.
    testsupport::AllowLog(R"(WINDOWS :: \[WindowA\] has no animation strategy)");
    testsupport::AllowLog(R"(WINDOWS :: \[WindowB\] has no animation strategy)");
    testsupport::AllowLog(R"(WINDOWS :: \[PopupA\] has no animation strategy)");
    testsupport::AllowLog(R"(WINDOWS :: \[PopupB\] has no animation strategy)");
    const QueueCase& c = GetParam();
    // The first request makes the layer busy. If it failed, the row would be testing a free layer,
    // so the test stops here.
    ASSERT_TRUE(c.popupLayer ? Request<PopupARequest>() : Request<WindowARequest>());
    const bool result = c.popupLayer ? Request<PopupBRequest>(c.type) : Request<WindowBRequest>(c.type);
    // Gives a forced close and the opening that follows it time to finish before the list is read.
    Frames(2);
    EXPECT_EQ(result, c.returns);
    EXPECT_EQ(Open(), c.openAfter);
    EXPECT_EQ(queue->QueuedCount(c.popupLayer ? eWindowType::Popup : eWindowType::Window), c.waiting);
    // Whatever the queue type did, the blocks taken while opening and closing must have been given
    // back.
    EXPECT_FALSE(blocker->IsUiBlocked());
}

// The same type can act differently on the two layers: a Default request over WindowA is dropped
// and answers false, while over PopupA it opens on top and answers true. Queued, Force and Above
// act alike on both. The lambda at the end turns the name into part of the test's name, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Layers, QueueRules,
    ::testing::Values(
        // A dropped default request reports that nothing happened.
        QueueCase{"WindowDefault", false, Q::Default, false, {"WindowA"}, 0},
        QueueCase{"WindowQueued", false, Q::Queued, true, {"WindowA"}, 1},
        QueueCase{"WindowForce", false, Q::Force, true, {"WindowB"}, 0},
        QueueCase{"WindowAbove", false, Q::Above, true, {"WindowA", "WindowB"}, 0},
        QueueCase{"PopupDefault", true, Q::Default, true, {"PopupA", "PopupB"}, 0},
        QueueCase{"PopupQueued", true, Q::Queued, true, {"PopupA"}, 1},
        QueueCase{"PopupForce", true, Q::Force, true, {"PopupB"}, 0},
        QueueCase{"PopupAbove", true, Q::Above, true, {"PopupA", "PopupB"}, 0}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return info.param.name; });

TEST_F(Windows, QueuedPopupsOpenOneAfterTheOtherInRequestOrder) {
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupA\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupB\] has no animation strategy)");
    ASSERT_TRUE(Request<PopupARequest>());
    ASSERT_TRUE(Request<PopupBRequest>(Q::Queued));
    ASSERT_TRUE(Request<PopupCRequest>(Q::Queued));
    // PopupB and PopupC have been accepted, but neither may show while PopupA holds the layer.
    EXPECT_EQ(Open(), std::vector<std::string>{"PopupA"});
    Instance<PopupA>()->Close();
    // No frame runs between the close and this check: PopupA has no strategy, so its close
    // completes in the call and the queue moves on to PopupB there and then.
    EXPECT_EQ(Open(), std::vector<std::string>{"PopupB"});
    Instance<PopupB>()->Close();
    // PopupC is the animated one, so its opening gets half a second to finish.
    Seconds(0.5);
    EXPECT_EQ(Open(), std::vector<std::string>{"PopupC"});
    EXPECT_EQ(queue->QueuedCount(eWindowType::Popup), 0u);
}

TEST_F(Windows, AForceRequestDropsTheWaitingOnesClosesTheLayerWithOneSoundAndTurnsQueued) {
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupA\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupB\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[PlainWindow\] has no animation strategy)");
    // PlainWindow belongs to a layer for which the fixture has no canvas, and opening it says so
    // in the log.
    testsupport::ExpectLog(R"(WINDOWS :: no canvas for the layer UnderHudPopup)");
    testsupport::ExpectLog(R"(WINDOWS :: \[WindowA\] has no animation strategy)");
    ASSERT_TRUE(Request<PopupARequest>());
    ASSERT_TRUE(Request<PopupBRequest>(Q::Above));
    ASSERT_TRUE(Request<PlainRequest>());  // another layer stays open
    ASSERT_TRUE(Request<PopupCRequest>(Q::Queued));
    // Counting starts here, so that the sound checked below belongs to the forced close alone.
    closeSounds = 0;
    auto force = Make<WindowARequest>(Q::Force);
    // WindowA lives on the Window layer, which is free: it simply opens.
    ASSERT_TRUE(windows->RequestWindow(force));
    // A forced request on a free layer has nothing to close and keeps its type, unlike the popup
    // request below.
    EXPECT_EQ(force->QueueType, Q::Force);

    auto forcePopup = std::make_shared<PopupCRequest>();
    forcePopup->QueueType = Q::Force;
    ASSERT_TRUE(windows->RequestWindow(forcePopup));
    Seconds(0.5);
    // On a busy layer the service rewrites the type of the caller's own request object: it has to
    // wait like a queued one until the layer has closed.
    EXPECT_EQ(forcePopup->QueueType, Q::Queued);
    // PopupA and PopupB both closed, yet one sound played.
    EXPECT_EQ(closeSounds, 1);
    // PlainWindow and WindowA sit on other layers and survive the force on the Popup layer.
    EXPECT_EQ(Open(), (std::vector<std::string>{"PlainWindow", "WindowA", "PopupC"}));
    // The dropped request was for PopupC too, so the name in the list can't tell which of the two
    // opened. The arguments can: they must be the forced request.
    EXPECT_EQ(Instance<PopupC>()->WindowArgs, forcePopup);
    EXPECT_EQ(queue->QueuedCount(eWindowType::Popup), 0u);
}

TEST_F(Windows, TheSameRequestObjectWaitsOnce) {
    testsupport::ExpectLog(R"(WINDOWS :: \[WindowA\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[WindowB\] has no animation strategy)");
    ASSERT_TRUE(Request<WindowARequest>());
    auto waiting = Make<WindowBRequest>(Q::Queued);
    EXPECT_TRUE(windows->RequestWindow(waiting));
    // The repeat also answers true, so the answer does not say that an entry was added. The
    // warning and the count below show that it was not.
    EXPECT_TRUE(windows->RequestWindow(waiting));
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "Window queue already contains opening window!"), 1);
    EXPECT_EQ(queue->QueuedCount(eWindowType::Window), 1u);
    // Two different objects for the same window both wait.
    EXPECT_TRUE(Request<WindowBRequest>(Q::Queued));
    EXPECT_EQ(queue->QueuedCount(eWindowType::Window), 2u);
}

TEST_F(Windows, ARefreshRunsTheHooksWithoutEventsSoundsOrAnimation) {
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupA\] has no animation strategy)");
    ASSERT_TRUE(Request<PopupARequest>());
    AWindowBase* first = Instance<PopupA>();
    // Removes what the first opening recorded, so that the checks below see the refresh alone.
    Journal().clear();
    events.clear();
    openSounds = 0;
    // Asking for a window that is already open refreshes it instead of opening a second one, and
    // no queue type is involved.
    auto again = Make<PopupARequest>();
    ASSERT_TRUE(windows->RequestWindow(again));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"PopupA.beforeRefresh", "PopupA.afterRefresh", "PopupA.refreshed"}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(openSounds, 0);
    EXPECT_EQ(Instance<PopupA>(), first);
    // The window now holds the new request object, so data read from RequestArgs after a refresh
    // is the latest.
    EXPECT_EQ(first->RequestArgs, again);
    EXPECT_FALSE(first->ClosedBeforeRefresh);

    auto noRefresh = Make<PopupARequest>();
    // With RefreshData off, a request for an open window is refused and the arguments of the
    // earlier refresh stay in place.
    noRefresh->RefreshData = false;
    EXPECT_FALSE(windows->RequestWindow(noRefresh));
    EXPECT_EQ(first->RequestArgs, again);
}

TEST_F(Windows, OneLiveInstancePerWindowKeptAcrossOpenings) {
    testsupport::ExpectLog(R"(WINDOWS :: \[WindowA\] has no animation strategy)");
    ASSERT_TRUE(Request<WindowARequest>());
    AWindowBase* first = Instance<WindowA>();
    first->Close();
    // Closing does not destroy the window: it is switched off and moved under the canvas's
    // disabled parent. That is why the pointer can still be used here and the same instance comes
    // back below.
    EXPECT_FALSE(first->Object().ActiveSelf());
    EXPECT_EQ(first->Object().Parent(), windowCanvas->_disabledWindows);
    ASSERT_TRUE(Request<WindowARequest>());
    EXPECT_EQ(Instance<WindowA>(), first);
    EXPECT_EQ(first->Object().Parent(), windowCanvas->_activeWindows);
    EXPECT_EQ(windows->FindInstance("WindowA"), first);
    // Counts the live objects themselves, which would reveal a second copy that the lookup by name
    // does not return.
    EXPECT_EQ(rt->Scenes().FindObjectsOfType<WindowA>(true).size(), 1u);
}

TEST_F(Windows, EventsAndHooksComeInTheirOrder) {
    testsupport::ExpectLog(R"(WINDOWS :: \[WindowA\] has no animation strategy)");
    ASSERT_TRUE(Request<WindowARequest>());
    Instance<WindowA>()->Close();
    // Events and hooks are kept in two lists, so the test fixes the order within each list but not
    // how the two interleave.
    EXPECT_EQ(events, (std::vector<std::string>{"startOpening WindowA", "opened WindowA", "startClosing WindowA", "closed WindowA"}));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"WindowA.opened", "WindowA.beforeClose", "WindowA.afterClose"}));
    EXPECT_EQ(openSounds, 1);
    EXPECT_EQ(closeSounds, 1);
    // Closing a window that is not open does nothing.
    windows->CloseWindow(*windows->FindInstance("WindowA"));
    // Two events from opening and two from closing; the extra close must add none.
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(Windows, TheWhiteListLocksNewWindowsButNotRefreshesOrClosing) {
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupA\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[WindowA\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupB\] has no animation strategy)");
    ASSERT_TRUE(Request<PopupARequest>());
    // Without names, the lock lets no new window open.
    windows->LockWindowsOpening();
    EXPECT_FALSE(Request<WindowARequest>());
    // PopupA is already open, so this request opens nothing and passes the lock.
    EXPECT_TRUE(Request<PopupARequest>());  // a refresh
    // Locking again puts a new list in force: WindowA is on it and opens, PopupB is not and is
    // refused.
    windows->LockWindowsOpening({"WindowA"});
    EXPECT_FALSE(Request<PopupBRequest>());
    EXPECT_TRUE(Request<WindowARequest>());
    // A lock holds back openings only, so players can still close what is open.
    Instance<PopupA>()->Close();
    EXPECT_EQ(Open(), std::vector<std::string>{"WindowA"});
    windows->UnlockWindowsOpening();
    EXPECT_TRUE(Request<PopupBRequest>());
}

TEST_F(Windows, BulkClosingPlaysAtMostOneSound) {
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupA\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupB\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[WindowA\] has no animation strategy)");
    ASSERT_TRUE(Request<PopupARequest>());
    ASSERT_TRUE(Request<PopupBRequest>());
    ASSERT_TRUE(Request<WindowARequest>());
    // True asks for a silent close: three windows go and no sound plays.
    windows->CloseAllWindows(true);
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(closeSounds, 0);

    ASSERT_TRUE(Request<PopupARequest>());
    ASSERT_TRUE(Request<PopupBRequest>());
    windows->CloseAllWindows(false);
    Seconds(0.5);
    EXPECT_TRUE(Open().empty());
    // The silent round left the counter at zero, so this single sound stands for the two popups
    // closed in the second round.
    EXPECT_EQ(closeSounds, 1);
}

TEST_F(Windows, TappingTheShadingClosesTheLastPopupNotANewerWindow) {
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupA\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupB\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[WindowA\] has no animation strategy)");
    ASSERT_TRUE(Request<PopupARequest>());
    ASSERT_TRUE(Request<PopupBRequest>());
    ASSERT_TRUE(Request<WindowARequest>());
    // A tap on the Popup canvas's shading looks at its own layer: PopupB goes, being the last
    // popup, although WindowA opened after it.
    popupCanvas->OnClickShading();
    EXPECT_EQ(Open(), (std::vector<std::string>{"PopupA", "WindowA"}));
    windows->CloseLastOpenedWindowsByType(eWindowType::UnderHudPopup);  // none open: nothing
    EXPECT_EQ(Open().size(), 2u);
}

TEST_F(Windows, QueriesOnTheOpenList) {
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupA\] has no animation strategy)");
    auto special = std::make_shared<PopupARequest>();
    EXPECT_FALSE(windows->HasSeveralOpenWindowsByType(eWindowType::Popup));
    ASSERT_TRUE(windows->RequestWindow(special));
    EXPECT_TRUE(windows->IsWindowOpened<PopupA>());
    // The query also matches by base class, so asking for AWindowBase is true as soon as some
    // window is open.
    EXPECT_TRUE(windows->IsWindowOpened<AWindowBase>());
    EXPECT_FALSE(windows->IsWindowOpened<PopupB>());
    // The answer turns true from the first open window of the layer: with none open it was false
    // above, with PopupA alone it is true.
    EXPECT_TRUE(windows->HasSeveralOpenWindowsByType(eWindowType::Popup));
    EXPECT_EQ(windows->GetOpenWindowsByTypeCount(eWindowType::Popup), 1);
    // This list names the concrete class, PopupA, not the base it is held by.
    EXPECT_EQ(windows->GetOpenedWindowsTypeList(), std::vector<std::type_index>{typeid(PopupA)});
    EXPECT_TRUE(windows->IsAnyWindowOpened());
}

TEST_F(Windows, BadRequestsAreRefusedWithALogLine) {
    testsupport::ExpectLog(R"(WINDOWS :: \[WindowA\] has no animation strategy)");
    EXPECT_FALSE(Request<OrphanRequest>());
    EXPECT_FALSE(windows->RequestWindow(nullptr));
    EXPECT_FALSE(windows->RequestWindowByName("NoSuchWindow"));
    // The check looks for a fragment, since the refusals need not share one text; at least two
    // such lines must have come from the three calls above.
    EXPECT_GE(log.Count(engine::log::Level::Warning, "no window"), 2);
    EXPECT_FALSE(windows->HasTemplate("NotAWindow"));
    // A good name still opens its window after the refusals, and it needs no request object from
    // the caller.
    EXPECT_TRUE(windows->RequestWindowByName("WindowA"));
    EXPECT_FALSE(blocker->IsUiBlocked());
}

TEST_F(Windows, ALayerWithoutACanvasOpensAndClosesWithoutLeavingInputBlocked) {
    testsupport::ExpectLog(R"(WINDOWS :: \[PlainWindow\] has no animation strategy)");
    ASSERT_TRUE(Request<PlainRequest>());
    EXPECT_FALSE(blocker->IsUiBlocked());
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "no canvas for the layer UnderHudPopup"), 1);
    ASSERT_EQ(Open(), std::vector<std::string>{"PlainWindow"});
    Instance<PlainWindow>()->Close();
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(blocker->IsUiBlocked());
    // Without a canvas there is no disabled parent to move to, yet the instance is still kept and
    // switched off.
    EXPECT_FALSE(windows->FindInstance("PlainWindow")->Object().ActiveSelf());
    EXPECT_EQ(events.back(), "closed PlainWindow");
}

// A destroyed canvas leaves the service's list: its layer then opens as a layer without one
// (ASan would catch a window parented to the freed canvas).
TEST_F(Windows, ADestroyedCanvasIsForgottenAndItsLayerOpensWithoutIt) {
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupA\] has no animation strategy)");
    popupCanvas->Object().Destroy();
    // The fixture's pointer is cleared along with the canvas, so that nothing later reaches
    // through it.
    popupCanvas = nullptr;
    Frames(1);
    BaseWindowsCanvas* found = nullptr;
    EXPECT_FALSE(windows->TryGetCanvas(eWindowType::Popup, found));
    EXPECT_EQ(found, nullptr);
    // The other canvas must stay on the list: the loss concerns the Popup layer alone.
    EXPECT_TRUE(windows->TryGetCanvas(eWindowType::Window, found));
    ASSERT_TRUE(Request<PopupARequest>());
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "no canvas for the layer Popup"), 1);
    ASSERT_EQ(Open(), std::vector<std::string>{"PopupA"});
    Instance<PopupA>()->Close();
    Frames(2);
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(blocker->IsUiBlocked());
}

TEST_F(Windows, ATemplateWithoutAnAnimationStrategyIsLoggedAndOpensAtOnce) {
    ASSERT_TRUE(Request<PopupARequest>());
    // The line is counted here instead of being announced beforehand, because it is the subject of
    // this test.
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "[PopupA] has no animation strategy"), 1);
    // No frame has run since the request, so the opening was completed inside the call.
    EXPECT_EQ(events.back(), "opened PopupA");
    EXPECT_FALSE(blocker->IsUiBlocked());
}

TEST_F(Windows, ASecondTemplateOfAWindowIsSkipped) {
    testsupport::ExpectLog(R"(WINDOWS :: \[WindowA\] has no animation strategy)");
    // Adds a second template that carries a WindowA component under another object name, which
    // makes the winner recognisable at the end.
    Template("ZDuplicate", R"({ "type": "RectTransform" }, { "type": "WindowA" })");
    // The fixture is taken down and started again by hand so that the service reads the templates
    // with the duplicate among them. GoogleTest calls TearDown once more after the body.
    TearDown();
    Start();
    EXPECT_EQ(log.Count(engine::log::Level::Error, "Multiple windows with type [WindowA] in Resources/Windows. Skipping."), 1);
    ASSERT_TRUE(Request<WindowARequest>());
    // The object's name shows that the instance came from the first template, not from ZDuplicate.
    EXPECT_EQ(Instance<WindowA>()->Object().Name(), "WindowA");
}

// Animated popups: input stays blocked while any window animates.
TEST_F(Windows, OverlappingAnimationsReleaseInputOnlyWhenTheLastEnds) {
    testsupport::ExpectLog(R"(WINDOWS :: \[WindowA\] has no animation strategy)");
    ASSERT_TRUE(Request<PopupCRequest>());
    EXPECT_TRUE(blocker->IsUiBlocked());
    EXPECT_EQ(events.back(), "startOpening PopupC");
    Seconds(0.1);
    // This opening takes and releases its own block while PopupC is still animating. If the
    // release cleared all blocks at once, the check at 0.2 s would fail.
    ASSERT_TRUE(Request<WindowARequest>());  // no strategy: at once, its block released at once
    auto* popup = Instance<PopupC>();
    Seconds(0.1);
    EXPECT_TRUE(blocker->IsUiBlocked());
    // Brings the total to 0.35 s, by which the show has ended; at 0.2 s it was still running.
    Seconds(0.15);
    EXPECT_EQ(events.back(), "opened PopupC");
    EXPECT_FALSE(blocker->IsUiBlocked());
    EXPECT_FLOAT_EQ(popup->Object().GetTransform().LocalScale().x, 1.f);

    popup->Close();
    EXPECT_TRUE(blocker->IsUiBlocked());
    // The hide is still playing at 0.1 s and over by 0.2 s, so input must be blocked at the first
    // check and free at the second.
    Seconds(0.1);
    EXPECT_TRUE(blocker->IsUiBlocked());
    Seconds(0.1);
    EXPECT_FALSE(blocker->IsUiBlocked());
    EXPECT_EQ(events.back(), "closed PopupC");
    EXPECT_FALSE(popup->Object().ActiveSelf());
}

TEST_F(Windows, ClosingWhileTheShowPlaysNeverReportsItOpenedAndReleasesInput) {
    ASSERT_TRUE(Request<PopupCRequest>());
    // The show still runs at this point, so the close has to cut it short.
    Seconds(0.1);
    Instance<PopupC>()->Close();
    Seconds(0.5);
    // Half a second is longer than the whole show, so a completion left over from the interrupted
    // animation would have been recorded by now.
    EXPECT_EQ(std::count(events.begin(), events.end(), "opened PopupC"), 0);
    EXPECT_EQ(events.back(), "closed PopupC");
    EXPECT_FALSE(blocker->IsUiBlocked());
}

TEST_F(Windows, AWindowRequestedWhileItClosesEndsUpOpen) {
    ASSERT_TRUE(Request<PopupCRequest>());
    Seconds(0.5);
    auto* popup = Instance<PopupC>();
    popup->Close();
    // The hide takes more than 0.1 s, so the new request arrives while the window is still
    // closing.
    Seconds(0.05);
    ASSERT_TRUE(Request<PopupCRequest>());
    Seconds(1.0);
    EXPECT_EQ(Open(), std::vector<std::string>{"PopupC"});
    EXPECT_TRUE(popup->Object().ActiveSelf());
    // The end of the interrupted close must not park the window under the disabled parent or
    // switch it off after it has been reopened.
    EXPECT_EQ(popup->Object().Parent(), popupCanvas->_activeWindows);
    EXPECT_FLOAT_EQ(popup->Object().GetTransform().LocalScale().x, 1.f);
    EXPECT_FALSE(blocker->IsUiBlocked());
    EXPECT_EQ(events.back(), "opened PopupC");
}

TEST_F(Windows, TheSharedShadingFadesInWithTheFirstPopupAndOutWithTheLast) {
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupA\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupB\] has no animation strategy)");
    auto& shading = *popupCanvas->shading;
    ASSERT_TRUE(Request<PopupCRequest>());
    EXPECT_TRUE(shading.Object().ActiveSelf());
    Seconds(0.3);
    // The shared shading rests at an alpha of 0.6 once its fade in is over.
    EXPECT_NEAR(shading.color.a, 0.6f, 1e-4);
    ASSERT_TRUE(Request<PopupARequest>());
    // Read straight after the second popup opens: the shading is already there and must not start
    // again from transparent.
    EXPECT_NEAR(shading.color.a, 0.6f, 1e-4);
    Instance<PopupC>()->Close();
    Seconds(0.3);
    // PopupA is still open, so the close of PopupC leaves the shading alone.
    EXPECT_TRUE(shading.Object().ActiveSelf());
    Instance<PopupA>()->Close();
    Seconds(0.3);
    EXPECT_FALSE(shading.Object().ActiveSelf());

    // A popup with its own shading hides the shared one; it comes back when that popup goes.
    ASSERT_TRUE(Request<PopupARequest>());
    auto own = Make<PopupBRequest>();
    own->HasOwnShading = true;
    ASSERT_TRUE(windows->RequestWindow(own));
    Seconds(0.3);
    EXPECT_FALSE(shading.Object().ActiveSelf());
    Instance<PopupB>()->Close();
    Seconds(0.3);
    EXPECT_TRUE(shading.Object().ActiveSelf());
    EXPECT_NEAR(shading.color.a, 0.6f, 1e-4);
}

// PopupA and PopupB close at once (no strategy), so the manager's after-close check has run before
// the shading starts its fade out; the fade's own end must clear the hiding flag, or B's close
// would take the shading from under A, which is still open.
TEST_F(Windows, AFadedOutShadingLeavesNoHidingFlagForTheNextClose) {
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupA\] has no animation strategy)");
    testsupport::ExpectLog(R"(WINDOWS :: \[PopupB\] has no animation strategy)");
    auto& shading = *popupCanvas->shading;
    ASSERT_TRUE(Request<PopupARequest>());
    Seconds(0.3);
    Instance<PopupA>()->Close();
    // PopupA is already closed when Close returns, but the fade has only begun, so the flag is
    // seen set here.
    EXPECT_TRUE(popupCanvas->IsShadingHiding());
    Seconds(0.3);
    EXPECT_FALSE(shading.Object().ActiveSelf());
    EXPECT_FALSE(popupCanvas->IsShadingHiding()) << "cleared when the 0.125 s fade ended";

    ASSERT_TRUE(Request<PopupARequest>());
    ASSERT_TRUE(Request<PopupBRequest>());
    Seconds(0.3);
    Instance<PopupB>()->Close();
    Seconds(0.3);
    EXPECT_EQ(Open(), std::vector<std::string>{"PopupA"});
    EXPECT_TRUE(shading.Object().ActiveSelf()) << "A keeps its shading";
    EXPECT_NEAR(shading.color.a, 0.6f, 1e-4);
}

TEST_F(Windows, WithoutAnimationTheWindowIsInItsOpenedPoseAtOnce) {
    auto r = Make<PopupCRequest>();
    // Skips the show, so the final pose has to be set directly: the scale of 1 is the same one the
    // animated show ends on.
    r->ShowWithAnimation = false;
    ASSERT_TRUE(windows->RequestWindow(r));
    EXPECT_EQ(events.back(), "opened PopupC");
    EXPECT_FLOAT_EQ(Instance<PopupC>()->Object().GetTransform().LocalScale().x, 1.f);
    EXPECT_FALSE(blocker->IsUiBlocked());
}

TEST_F(Windows, AnimationsRunWhileTheGameIsPaused) {
    // Scaled time stands still from here on, so the show can finish only if it runs on unscaled
    // time.
    rt->Time().SetTimeScale(0.f);
    ASSERT_TRUE(Request<PopupCRequest>());
    Seconds(0.4);
    EXPECT_EQ(events.back(), "opened PopupC");
    EXPECT_FALSE(blocker->IsUiBlocked());
}

}  // namespace
}  // namespace campfire::windowstest
