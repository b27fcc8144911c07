/*
 * Builds, opens, refreshes and closes windows, keeping one live instance per class. The
 * constructor scans the templates and maps request types to window classes. RequestWindow follows
 * that map, reuses or creates the instance, asks the queue and hands the window to the canvas of
 * its layer. CloseWindow goes the other way and, once the hide has ended, requests the next
 * waiting window. _openedWindows holds the open windows in order, while _opening and _closing
 * track unfinished animations, each entry paired with one Block.
 */
#include "ui/windows/WindowsService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "core/audio/AudioService.h"
#include "core/overlays/UiOverlayUiBlockerController.h"
#include "ui/windows/AWindowArgsType.h"
#include "ui/windows/BaseWindowsCanvas.h"
#include "ui/windows/WindowAlreadyRegisteredException.h"
#include "ui/windows/WindowsQueueService.h"

namespace campfire {

WindowsService::WindowsService(engine::Runtime& runtime, engine::di::Injector& injector, engine::SceneObject* root)
    : _runtime(runtime), _injector(injector), _root(root) {
    LoadTemplates();
}

WindowsService::~WindowsService() {
    // These instances are still alive in the scene and would otherwise keep pointing at a
    // destroyed service.
    for (auto& [cls, window] : _preloadedWindows) window->_windowsService = nullptr;
}

// Window classes are found by creating the components that templates list, so a class without a
// template cannot be requested. Entries of the wrong shape are skipped without a log.
void WindowsService::LoadTemplates() {
    auto& assets = _runtime.GetAssets();
    const auto& registry = _runtime.Components();
    const nlohmann::json noFields = nlohmann::json::object();
    for (const auto& name : assets.ListDocuments(kWindowsFolder)) {
        auto tmpl = assets.LoadTemplate(kWindowsFolder, name);
        if (!tmpl || !tmpl->Document().is_object()) continue;
        auto components = tmpl->Document().find("components");
        if (components == tmpl->Document().end() || !components->is_array()) continue;
        for (const auto& entry : *components) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) continue;
            const std::string type = entry["type"].get<std::string>();
            // A throw-away instance tells whether the type is a window, and which request it takes.
            std::vector<engine::ComponentFields::Fixup> fixups;
            engine::ComponentFields fields(noFields, type, fixups);
            auto probe = registry.Create(type, fields);
            auto* window = dynamic_cast<AWindowBase*>(probe.get());
            if (!window) continue;
            // typeid of the object, not of the pointer, gives the real class; the window maps use
            // it as their key.
            const std::type_index cls = typeid(*window);
            // The first template listed for a class wins.
            if (_availableWindows.count(cls)) {
                engine::log::Error("Multiple windows with type [" + type + "] in Resources/Windows. Skipping.");
                continue;
            }
            _availableWindows.emplace(cls, WindowClass{type, tmpl, {}});
            if (auto* withArgs = dynamic_cast<AWindowArgsType*>(window)) {
                auto prototype = std::shared_ptr<engine::Component>(std::move(probe));
                // withArgs points into the prototype, so the lambda holds the prototype as well to
                // keep that pointer valid for later requests.
                _availableWindows.at(cls).newRequest = [prototype, withArgs] { return withArgs->NewRequest(); };
                const std::type_index req = withArgs->ArgType();
                if (auto it = _requestToWindowMap.find(req); it != _requestToWindowMap.end()) {
                    engine::log::Error("WINDOWS :: [" + type + "] takes the request of [" + _availableWindows.at(it->second).name +
                                       "]; its requests keep opening the first one");
                } else {
                    _requestToWindowMap.emplace(req, cls);
                }
            }
        }
    }
}

const std::string& WindowsService::NameOf(const AWindowBase& window) const {
    // Static because the function returns a reference.
    static const std::string unknown = "?";
    auto it = _availableWindows.find(typeid(window));
    return it == _availableWindows.end() ? unknown : it->second.name;
}

bool WindowsService::HasTemplate(const std::string& windowClass) const {
    return std::any_of(_availableWindows.begin(), _availableWindows.end(), [&](const auto& e) { return e.second.name == windowClass; });
}

AWindowBase* WindowsService::FindInstance(const std::string& windowClass) const {
    for (const auto& [cls, window] : _preloadedWindows)
        if (NameOf(*window) == windowClass) return window;
    return nullptr;
}

AWindowBase* WindowsService::CreateInstance(std::type_index windowClass) {
    // RequestWindow looks in _preloadedWindows before it comes here, so this throws only when a
    // caller breaks the rule of one instance per class.
    if (_preloadedWindows.count(windowClass)) throw WindowAlreadyRegisteredException(_availableWindows.at(windowClass).name);
    const WindowClass& wc = _availableWindows.at(windowClass);
    engine::SceneObject* o = engine::TemplateLoader::Instantiate(_runtime, *wc.objectTemplate, _root, nullptr);
    if (!o) return nullptr;
    // With no root to hold it, the object is marked to survive scene loads.
    if (!_root) _runtime.Scenes().DontDestroyOnLoad(*o);
    AWindowBase* window = nullptr;
    // The class must match exactly; a window derived from the wanted class does not count.
    for (const auto& c : o->Components())
        if (auto* w = dynamic_cast<AWindowBase*>(c.get()); w && std::type_index(typeid(*w)) == windowClass) window = w;
    if (!window) {
        o->Destroy();
        return nullptr;
    }
    window->_windowsService = this;
    _preloadedWindows.emplace(windowClass, window);
    return window;
}

void WindowsService::Forget(AWindowBase& window) {
    std::erase(_openedWindows, &window);
    // Searched by pointer, not by class: typeid on a window already in its base destructor gives
    // the base class. The break is needed because erase invalidates the iterator.
    for (auto it = _preloadedWindows.begin(); it != _preloadedWindows.end(); ++it)
        if (it->second == &window) {
            _preloadedWindows.erase(it);
            break;
        }
    // Its pending animations will never end: give their blocks back.
    if (_opening.erase(&window)) Unblock();
    if (auto it = _closing.find(&window); it != _closing.end()) {
        _closing.erase(it);
        Unblock();
    }
}

// Each Block needs one Unblock; the entries in _opening and _closing record which are still owed.
void WindowsService::Block() {
    // The overlay module is a system template that a bare screen does not load.
    if (auto* blocker = _injector.TryGet<UiOverlayUiBlockerController>()) blocker->Block();
}

void WindowsService::Unblock() {
    // As Block: no overlay, nothing to give back.
    if (auto* blocker = _injector.TryGet<UiOverlayUiBlockerController>()) blocker->Unblock();
}

void WindowsService::PlaySound(bool open) {
    if (_playSound) return _playSound(open);
    // None: silent, as without the audio module.
    if (auto* audio = _injector.TryGet<AudioService>()) audio->PlaySound(open ? eSoundType::OpenWindow : eSoundType::CloseWindow);
}

// Keeps the instance of a refused or waiting window, inactive, so that a later request can reuse
// it. Without a canvas for the layer it stays under its current parent.
void WindowsService::Park(AWindowBase& window) {
    window.Object().SetActive(false);
    BaseWindowsCanvas* canvas = nullptr;
    if (TryGetCanvas(window.WindowType(), canvas)) canvas->MoveToDisabled(window);
}

// The order of the steps matters: finish a pending close, refresh an open instance, find or build
// one, check the lock, ask the queue, open. Since the refresh comes before lock and queue, a
// window that is already open can take new data even while opening is locked or its layer is busy.
bool WindowsService::RequestWindow(std::shared_ptr<AWindowRequest> request) {
    if (!request) return false;
    auto mapped = _requestToWindowMap.find(typeid(*request));
    if (mapped == _requestToWindowMap.end()) {
        engine::log::Warning(std::string("WINDOWS :: no window takes the request ") + typeid(*request).name());
        return false;
    }
    const std::type_index cls = mapped->second;

    // A window still closing is closed for good first, so that it opens again below instead of
    // being parked by its pending close.
    if (auto it = _preloadedWindows.find(cls); it != _preloadedWindows.end() && _closing.count(it->second)) {
        AWindowBase* closing = it->second;
        closing->CompleteHide();
        // CompleteHide may already have run the finish function through the hide callback, which
        // removes the entry, so it is looked up again.
        if (auto pending = _closing.find(closing); pending != _closing.end()) {
            // The copy keeps the function alive while it erases its own entry from _closing.
            // Running it may also open a waiting window, so the code below works on the state it
            // leaves behind.
            auto finish = pending->second;
            (*finish)();
        }
    }

    for (AWindowBase* open : _openedWindows) {
        if (std::type_index(typeid(*open)) != cls) continue;
        // Without RefreshData a second request for an open window is refused.
        if (!request->RefreshData) return false;
        // Set while the two close triggers run, so that code they call can tell a refresh from a
        // real close. The window stays in _openedWindows, and the service neither animates it,
        // raises its events nor plays a sound.
        open->ClosedBeforeRefresh = true;
        open->TriggerBeforeClose();
        open->TriggerAfterClose();
        open->ClosedBeforeRefresh = false;
        open->SetArgs(request);
        open->SetOpened(true);
        return true;
    }

    AWindowBase* window = nullptr;
    if (auto it = _preloadedWindows.find(cls); it != _preloadedWindows.end()) {
        window = it->second;
    } else {
        window = CreateInstance(cls);
        if (!window) {
            engine::log::Error("WINDOWS :: [" + _availableWindows.at(cls).name + "] could not be built from its template");
            return false;
        }
    }
    const std::string& name = NameOf(*window);

    // The lock compares simple class names. A refused request is not queued.
    if (_isOpeningLocked && std::find(_windowsWhiteList.begin(), _windowsWhiteList.end(), name) == _windowsWhiteList.end()) {
        Park(*window);
        return false;
    }

    const eWindowType layer = window->WindowType();
    if (_queue) {
        const auto decision = _queue->Decide(*request, layer);
        if (decision != WindowsQueueService::Decision::Open) {
            Park(*window);
            if (decision == WindowsQueueService::Decision::Drop) return false;
            // The first call stores a Queued request, the second handles a Force one. They must
            // stay in this order, because the second turns Force into Queued. For example, with a
            // full window open, a Queued request is stored and returns true, while a Default one
            // was dropped above and returned false.
            _queue->CheckByQueueType(request, layer);
            _queue->CheckForceQueueTypeAction(request, layer);
            return true;
        }
    }

    window->Inject(_injector);
    // Listed before activation and before the canvas shows it, so code that runs in those calls
    // already counts the window as open.
    _openedWindows.push_back(window);
    window->Object().SetActive(true);
    window->SetArgs(request);
    Block();
    // Must be in place before ShowWindow, which may complete at once: without the entry, complete
    // would return early and the block would stay.
    _opening.insert(window);
    OnWindowStartOpening.Raise(*window);

    auto complete = [this, window] {
        // Whoever removes the entry gives the block back: this callback, CloseWindow or Forget. A
        // completion that finds no entry does nothing.
        if (!_opening.erase(window)) return;
        OnWindowOpened.Raise(*window);
        Unblock();
    };
    BaseWindowsCanvas* canvas = nullptr;
    if (TryGetCanvas(layer, canvas)) {
        canvas->ShowWindow(*window, complete);
        // Done after ShowWindow, so that the count is taken from the parent the window ends up
        // with. With three children, at indexes 0 to 2, it passes 3 to ask for the last place.
        window->Object().SetSiblingIndex(static_cast<int>(window->Object().Parent() ? window->Object().Parent()->ChildCount() : 0));
        if (request->PlayOpenSound) PlaySound(true);
    } else {
        engine::log::Warning("WINDOWS :: no canvas for the layer " + std::string(EnumInfo<eWindowType>::NameOf(layer)) + "; [" + name +
                             "] opens without one");
        // There is no animation to wait for, so the opening completes here and gives its block
        // back.
        complete();
    }
    // False marks a fresh opening, where the refresh path passes true. The show animation may
    // still be running.
    window->SetOpened(false);
    return true;
}

bool WindowsService::RequestWindowByName(const std::string& windowClass) {
    // A window that is not an AWindowArgsType has an empty newRequest and is treated like an
    // unknown name.
    for (const auto& [cls, wc] : _availableWindows)
        if (wc.name == windowClass && wc.newRequest) return RequestWindow(wc.newRequest());
    engine::log::Warning("WINDOWS :: no window is named [" + windowClass + "]");
    return false;
}

std::shared_ptr<AWindowRequest> WindowsService::NewRequestByName(const std::string& windowClass) const {
    for (const auto& [cls, wc] : _availableWindows)
        if (wc.name == windowClass && wc.newRequest) return wc.newRequest();
    return nullptr;
}

// Runs in two stages: the part up to HideWindow happens now, the finish function when the hide has
// ended. A window that is not in the open list is ignored, so closing it again during its
// animation has no effect.
void WindowsService::CloseWindow(AWindowBase& window) {
    auto it = std::find(_openedWindows.begin(), _openedWindows.end(), &window);
    if (it == _openedWindows.end()) return;
    // Before Uninject, so that close handlers can still use what was injected.
    window.TriggerBeforeClose();
    window.Uninject();
    // From here the layer no longer counts this window, so a new request can open while the hide
    // is still running.
    _openedWindows.erase(it);
    // A show that never completed gives its block back; OnWindowOpened is never raised for it.
    if (_opening.erase(&window)) Unblock();

    const eWindowType layer = window.WindowType();
    AWindowBase* w = &window;
    // Both the hide callback and RequestWindow can reach the finish function; the shared flag lets
    // it run once.
    auto done = std::make_shared<bool>(false);
    auto finish = std::make_shared<std::function<void()>>();
    *finish = [this, w, layer, done] {
        if (*done) return;
        *done = true;
        // False when no canvas was found, since that path makes no Block and there is nothing to
        // give back.
        const bool blocked = _closing.erase(w) > 0;
        w->TriggerAfterClose();
        // A window opened again meanwhile stays where it is.
        const bool reopened = std::find(_openedWindows.begin(), _openedWindows.end(), w) != _openedWindows.end();
        BaseWindowsCanvas* canvas = nullptr;
        const bool hasCanvas = TryGetCanvas(layer, canvas);
        if (!reopened) {
            w->Object().SetActive(false);
            if (hasCanvas) canvas->MoveToDisabled(*w);
        }
        if (hasCanvas) canvas->CheckAfterClose();
        // Taken before OnWindowClosed but requested after it, so listeners act first. If the layer
        // is busy by then, a queued request goes back to waiting.
        auto next = _queue ? _queue->GetNextWindowFromQueue(layer) : nullptr;
        OnWindowClosed.Raise(*w);
        if (blocked) Unblock();
        // Last, because it may open a window that makes a Block of its own.
        if (next) RequestWindow(next);
    };

    BaseWindowsCanvas* canvas = nullptr;
    if (!TryGetCanvas(layer, canvas)) {
        engine::log::Warning("WINDOWS :: no canvas for the layer " + std::string(EnumInfo<eWindowType>::NameOf(layer)) + "; [" +
                             NameOf(window) + "] closes without one");
        (*finish)();
        return;
    }
    Block();
    // Stored before HideWindow, which may call back at once; the finish function must find this
    // entry to know that it owes an Unblock.
    _closing[w] = finish;
    OnWindowStartClosing.Raise(window);
    canvas->HideWindow(window, [finish] { (*finish)(); });
    if (window.RequestArgs && window.RequestArgs->PlayCloseSound) PlaySound(false);
}

void WindowsService::CloseAllWindows(bool instantly) {
    // Closing removes windows from _openedWindows, so the loop walks a copy.
    const auto windows = _openedWindows;
    bool first = true;
    for (AWindowBase* w : windows) {
        if (w->RequestArgs) {
            w->RequestArgs->HideInstantly = instantly;
            // Keeps the close sounds from piling up: with three windows open and instantly false,
            // the first keeps its own setting and the other two are muted. The flag is cleared
            // here but never switched on.
            if (instantly || !first) w->RequestArgs->PlayCloseSound = false;
        }
        first = false;
        w->Close();
    }
}

void WindowsService::CloseActiveWindowsByType(eWindowType windowType, bool instantly, bool withoutSounds) {
    // Collected first for the same reason as the copy in CloseAllWindows.
    std::vector<AWindowBase*> windows;
    for (AWindowBase* w : _openedWindows)
        if (w->WindowType() == windowType) windows.push_back(w);
    bool first = true;
    for (AWindowBase* w : windows) {
        if (w->RequestArgs) {
            w->RequestArgs->HideInstantly = instantly;
            if (instantly || withoutSounds || !first) w->RequestArgs->PlayCloseSound = false;
        }
        first = false;
        // Goes straight to CloseWindow, where CloseAllWindows calls the window's own Close.
        CloseWindow(*w);
    }
}

void WindowsService::CloseLastOpenedWindowsByType(eWindowType windowType) {
    for (auto it = _openedWindows.rbegin(); it != _openedWindows.rend(); ++it)
        if ((*it)->WindowType() == windowType) {
            CloseWindow(**it);
            // Must leave the loop here: CloseWindow has changed the vector, and the iterator is no
            // longer valid.
            return;
        }
}

// Each call replaces the earlier list, and an empty one holds back every new opening. Windows
// already open stay open.
void WindowsService::LockWindowsOpening(const std::vector<std::string>& allowedToOpen) {
    _isOpeningLocked = true;
    _windowsWhiteList = allowedToOpen;
}

void WindowsService::UnlockWindowsOpening() {
    _isOpeningLocked = false;
    _windowsWhiteList.clear();
}

int WindowsService::GetOpenWindowsByTypeCount(eWindowType windowType) const {
    // Windows whose hide is still running have left the list and are not counted.
    return static_cast<int>(std::count_if(_openedWindows.begin(), _openedWindows.end(), [&](AWindowBase* w) { return w->WindowType() == windowType; }));
}

std::vector<std::type_index> WindowsService::GetOpenedWindowsTypeList() const {
    std::vector<std::type_index> out;
    for (AWindowBase* w : _openedWindows) out.emplace_back(typeid(*w));
    return out;
}

std::vector<std::string> WindowsService::GetOpenedWindowsNameList() const {
    std::vector<std::string> out;
    for (AWindowBase* w : _openedWindows) out.push_back(NameOf(*w));
    return out;
}

void WindowsService::RegisterCanvas(BaseWindowsCanvas& canvas) {
    // Registering a canvas twice has no effect. If two canvases serve one layer, TryGetCanvas
    // finds the one registered first.
    if (std::find(_windowsCanvases.begin(), _windowsCanvases.end(), &canvas) == _windowsCanvases.end()) _windowsCanvases.push_back(&canvas);
}

void WindowsService::UnregisterCanvas(BaseWindowsCanvas& canvas) { std::erase(_windowsCanvases, &canvas); }

bool WindowsService::TryGetCanvas(eWindowType windowType, BaseWindowsCanvas*& canvas) const {
    for (BaseWindowsCanvas* c : _windowsCanvases)
        if (c->WindowType() == windowType) {
            canvas = c;
            return true;
        }
    // Cleared on failure, so the caller never keeps an old pointer.
    canvas = nullptr;
    return false;
}

}  // namespace campfire
