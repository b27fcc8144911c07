/*
 * Provides a fixture that runs the window service on a real runtime, with small test windows
 * described by templates in a scratch folder. SetUp writes the templates, and Start then registers
 * the components, builds the service with its queue and makes the canvases. A test sends requests,
 * advances time in fixed steps and reads the outcome from two ordered records: the hooks noted by
 * the windows and the signals raised by the service.
 */
#pragma once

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
#include "engine/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"
#include "engine/ui/UiComponents.h"
#include "ui/windows/AWindowWithArgs.h"
#include "ui/windows/PopupsCanvas.h"
#include "ui/windows/WindowComponents.h"
#include "ui/windows/WindowsCanvas.h"
#include "ui/windows/WindowsQueueService.h"
#include "ui/windows/WindowsService.h"

namespace campfire::windowstest {

// Every hook call of every test window, in order: "<window>.<hook>".
inline std::vector<std::string>& Journal() {
    // A static in an inline function is one object for the whole program, so entries outlive a
    // test and SetUp has to clear them.
    static std::vector<std::string> journal;
    return journal;
}

// A window tied to one request type and one layer that writes its hooks to the journal. Flags on
// the window pick the suffix: an opening by refresh reads "WindowA.refreshed", an ordinary one
// "WindowA.opened".
template <class Request, eWindowType Layer>
class TestWindow : public AWindowWithArgs<Request> {
public:
    eWindowType WindowType() const override { return Layer; }
    std::string name;

protected:
    void Awake() override {
        // The name is read before the base Awake runs, so it is already set for whatever that call
        // leads to. The explicit this is needed because the base class depends on a template
        // parameter.
        name = this->Object().Name();
        AWindowWithArgs<Request>::Awake();
    }
    void OnOpened() override { Journal().push_back(name + (this->OpenedByRefresh ? ".refreshed" : ".opened")); }
    void OnBeforeClose() override { Journal().push_back(name + (this->ClosedBeforeRefresh ? ".beforeRefresh" : ".beforeClose")); }
    void OnAfterClose() override { Journal().push_back(name + (this->ClosedBeforeRefresh ? ".afterRefresh" : ".afterClose")); }
};

struct WindowARequest : AWindowRequest {};
struct WindowBRequest : AWindowRequest {};
struct PopupARequest : AWindowRequest {};
struct PopupBRequest : AWindowRequest {};
struct PopupCRequest : AWindowRequest {};
struct PlainRequest : AWindowRequest {};
// No window class in this header takes this request.
struct OrphanRequest : AWindowRequest {};

class WindowA : public TestWindow<WindowARequest, eWindowType::Window> {};
class WindowB : public TestWindow<WindowBRequest, eWindowType::Window> {};
class PopupA : public TestWindow<PopupARequest, eWindowType::Popup> {};
class PopupB : public TestWindow<PopupBRequest, eWindowType::Popup> {};
// Shares PopupA's request type and layer, and Instance<PopupA> finds it too, because the search
// uses dynamic_cast. SetUp writes no template for it.
class SpecialPopupA : public PopupA {};
// Animated popups (they carry the popup strategy) and a popup of an unregistered layer.
class PopupC : public TestWindow<PopupCRequest, eWindowType::Popup> {};
class PlainWindow : public TestWindow<PlainRequest, eWindowType::UnderHudPopup> {};

// A runtime with window templates on disk, the two canvases of the tests, the counted blocker
// and a sound counter.
struct Windows : ::testing::Test {
    std::vector<engine::Subscription> subs;  // the listeners below, for the fixture's life
    testsupport::ScratchFolder folder;
    testsupport::LogCapture log;
    std::unique_ptr<engine::Runtime> rt;
    engine::SceneObject* root = nullptr;
    UiOverlayUiBlockerController* blocker = nullptr;
    std::unique_ptr<WindowsService> windows;
    std::unique_ptr<WindowsQueueService> queue;
    WindowsCanvas* windowCanvas = nullptr;
    PopupsCanvas* popupCanvas = nullptr;
    int openSounds = 0, closeSounds = 0;
    std::vector<std::string> events;

    // The components text is the inside of a JSON array: objects separated by commas, without the
    // brackets. The stream is a temporary that closes at the end of the statement, so the file is
    // complete when this returns.
    void Template(const std::string& name, const std::string& components) {
        std::filesystem::create_directories(folder / "Windows");
        std::ofstream(folder / "Windows" / (name + ".json")) << R"({ "name": ")" << name << R"(", "components": [ )" << components << " ] }";
    }

    void SetUp() override {
        Journal().clear();
        const std::string plain = R"({ "type": "RectTransform" }, { "type": "CanvasGroup" })";
        const std::string popup = plain + R"(, { "type": "PopupAnimationStrategy" })";
        Template("WindowA", plain + R"(, { "type": "WindowA" })");
        Template("WindowB", plain + R"(, { "type": "WindowB" })");
        Template("PopupA", plain + R"(, { "type": "PopupA" })");
        Template("PopupB", plain + R"(, { "type": "PopupB" })");
        Template("PopupC", popup + R"(, { "type": "PopupC" })");
        Template("PlainWindow", plain + R"(, { "type": "PlainWindow" })");
        Template("NotAWindow", plain);
        Start();
    }

    void Start() {
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = folder.Path(), .seed = 1});
        // The names registered here have to match the type strings in the templates, and must be
        // known before a window is built from one.
        auto& r = rt->Components();
        engine::UiComponents::Register(r);
        RegisterWindowComponents(r);
        r.Register<WindowA>("WindowA");
        r.Register<WindowB>("WindowB");
        r.Register<PopupA>("PopupA");
        r.Register<PopupB>("PopupB");
        r.Register<PopupC>("PopupC");
        r.Register<SpecialPopupA>("SpecialPopupA");
        r.Register<PlainWindow>("PlainWindow");

        root = &rt->Scenes().CreateObject("WindowsManager");
        auto& blockerObject = rt->Scenes().CreateObject("Blocker");
        blocker = &blockerObject.AddComponent<UiOverlayUiBlockerController>();
        // Bound before the service is built, since the service is handed the injection root.
        rt->Injection().BindValue<UiOverlayUiBlockerController>(*blocker);

        windows = std::make_unique<WindowsService>(*rt, rt->Injection(), root);
        queue = std::make_unique<WindowsQueueService>(*windows);
        // Service and queue refer to each other: the queue takes the service in its constructor,
        // so the service can get the queue only afterwards.
        windows->SetQueueService(*queue);
        // Both counters are ints, so the conditional yields the counter itself and the increment
        // changes it.
        windows->SetSoundPlayer([this](bool open) { ++(open ? openSounds : closeSounds); });
        rt->Injection().BindValue<WindowsService>(*windows);
        subs.push_back(windows->OnWindowStartOpening.Subscribe([this](AWindowBase& w) { events.push_back("startOpening " + w.Object().Name()); }));
        subs.push_back(windows->OnWindowOpened.Subscribe([this](AWindowBase& w) { events.push_back("opened " + w.Object().Name()); }));
        subs.push_back(windows->OnWindowStartClosing.Subscribe([this](AWindowBase& w) { events.push_back("startClosing " + w.Object().Name()); }));
        subs.push_back(windows->OnWindowClosed.Subscribe([this](AWindowBase& w) { events.push_back("closed " + w.Object().Name()); }));

        windowCanvas = &MakeCanvas<WindowsCanvas>("WindowsCanvas");
        popupCanvas = &MakeCanvas<PopupsCanvas>("PopupsCanvas");
        auto& shading = rt->Scenes().CreateObject("Shading", &popupCanvas->Object());
        popupCanvas->shading = &shading.AddComponent<engine::Image>();
        popupCanvas->shadingAlpha = 0.6f;
        shading.SetActive(false);
        Frames(1);  // the canvases start and register
    }

    void TearDown() override {
        // The objects are destroyed while the service bound for them still exists; the runtime
        // goes later, with the fixture's members.
        rt->Scenes().DestroyAll();
        windows.reset();
    }

    template <class C>
    C& MakeCanvas(const char* name) {
        auto& o = rt->Scenes().CreateObject(name);
        auto& c = o.AddComponent<C>();
        // Both parents are set before the first frame, in which the canvas starts.
        c._activeWindows = &rt->Scenes().CreateObject("Active", &o);
        c._disabledWindows = &rt->Scenes().CreateObject("Disabled", &o);
        return c;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Tick(16667);
    }
    // A tick of 16667 microseconds is about 1/60 s. Adding 0.5 rounds to the nearest frame: 0.33 s
    // is 19.8 frames, and 20.3 is cut to 20.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    template <class R>
    std::shared_ptr<R> Make(eWindowQueueType type = eWindowQueueType::Default) {
        auto r = std::make_shared<R>();
        r->QueueType = type;
        return r;
    }
    template <class R>
    bool Request(eWindowQueueType type = eWindowQueueType::Default) {
        return windows->RequestWindow(Make<R>(type));
    }
    // Searches the windows that are open now and returns the first whose type is W or derived from
    // it, or null if there is none.
    template <class W>
    W* Instance() {
        for (AWindowBase* w : windows->OpenedWindows())
            if (auto* t = dynamic_cast<W*>(w)) return t;
        return nullptr;
    }
    std::vector<std::string> Open() const { return windows->GetOpenedWindowsNameList(); }
};

}  // namespace campfire::windowstest
