#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "ui/windows/AWindowBase.h"
#include "ui/windows/AWindowRequest.h"
#include "ui/windows/eWindowType.h"

namespace engine {
class Runtime;
class SceneObject;
class Template;
namespace di {
class Injector;
}
}  // namespace engine

namespace campfire {

class BaseWindowsCanvas;
class WindowsQueueService;

// The only way to open a screen: one live instance per window class, made from the templates
// under "Windows" on its first request; open windows in opening order; touches blocked while a
// window animates; the open and close sounds.
class WindowsService {
public:
    static constexpr const char* kWindowsFolder = "Windows";

    engine::Event<AWindowBase&> OnWindowStartOpening;
    engine::Event<AWindowBase&> OnWindowStartClosing;
    engine::Event<AWindowBase&> OnWindowOpened;
    engine::Event<AWindowBase&> OnWindowClosed;

    // `injector` fills windows when they open (and finds the input blocker and the audio);
    // new instances wait under `root` until a canvas takes them.
    WindowsService(engine::Runtime& runtime, engine::di::Injector& injector, engine::SceneObject* root);
    ~WindowsService();
    WindowsService(const WindowsService&) = delete;
    WindowsService& operator=(const WindowsService&) = delete;

    void SetQueueService(WindowsQueueService& queue) { _queue = &queue; }

    // True when the window opened or refreshed, or waits by the queue rules; false when nothing
    // happened (no such window, locked out, dropped by a busy layer, refresh refused).
    bool RequestWindow(std::shared_ptr<AWindowRequest> request);
    // A new default request for the window of that simple class name (debug options, tests);
    // false (logged) when no such window exists.
    bool RequestWindowByName(const std::string& windowClass);
    // A new default request for the window of that simple class name, to adjust before asking;
    // null when no such window exists.
    std::shared_ptr<AWindowRequest> NewRequestByName(const std::string& windowClass) const;
    void CloseWindow(AWindowBase& window);
    void CloseAllWindows(bool instantly);
    void CloseActiveWindowsByType(eWindowType windowType, bool instantly, bool withoutSounds);
    // Closes the most recently opened window of that layer.
    void CloseLastOpenedWindowsByType(eWindowType windowType);

    void LockWindowsOpening(const std::vector<std::string>& allowedToOpen = {});
    void UnlockWindowsOpening();
    bool IsOpeningLocked() const { return _isOpeningLocked; }

    template <class T>
    bool IsWindowOpened() const {
        for (auto* w : _openedWindows)
            if (dynamic_cast<const T*>(w)) return true;
        return false;
    }
    bool IsAnyWindowOpened() const { return !_openedWindows.empty(); }
    bool HasOpenWindowsByType(eWindowType windowType) const { return GetOpenWindowsByTypeCount(windowType) > 0; }
    int GetOpenWindowsByTypeCount(eWindowType windowType) const;
    // True with at least one open window of the layer (the canvases' shading rules rely on it).
    bool HasSeveralOpenWindowsByType(eWindowType windowType) const { return HasOpenWindowsByType(windowType); }
    std::vector<std::type_index> GetOpenedWindowsTypeList() const;
    // The simple class names of the open windows, in opening order.
    std::vector<std::string> GetOpenedWindowsNameList() const;
    const std::vector<AWindowBase*>& OpenedWindows() const { return _openedWindows; }

    void RegisterCanvas(BaseWindowsCanvas& canvas);
    void UnregisterCanvas(BaseWindowsCanvas& canvas);
    bool TryGetCanvas(eWindowType windowType, BaseWindowsCanvas*& canvas) const;

    // The live instance of a window class by its simple name; null when none exists yet.
    AWindowBase* FindInstance(const std::string& windowClass) const;
    bool HasTemplate(const std::string& windowClass) const;
    // The simple class name of a window ("?" for one that is not a known window).
    const std::string& ClassNameOf(const AWindowBase& window) const { return NameOf(window); }
    // A window that is being destroyed (its scene went) is forgotten.
    void Forget(AWindowBase& window);

    // Replaces the audio service as the player of the open and close sounds (tests).
    void SetSoundPlayer(std::function<void(bool open)> play) { _playSound = std::move(play); }

private:
    struct WindowClass {
        std::string name;
        std::shared_ptr<const engine::Template> objectTemplate;
        std::function<std::shared_ptr<AWindowRequest>()> newRequest;
    };

    void LoadTemplates();
    AWindowBase* CreateInstance(std::type_index windowClass);
    const std::string& NameOf(const AWindowBase& window) const;
    void Park(AWindowBase& window);
    void Block();
    void Unblock();
    void PlaySound(bool open);

    engine::Runtime& _runtime;
    engine::di::Injector& _injector;
    engine::SceneObject* _root;
    WindowsQueueService* _queue = nullptr;
    std::function<void(bool)> _playSound;

    std::vector<BaseWindowsCanvas*> _windowsCanvases;
    std::unordered_map<std::type_index, std::type_index> _requestToWindowMap;
    std::unordered_map<std::type_index, WindowClass> _availableWindows;
    std::unordered_map<std::type_index, AWindowBase*> _preloadedWindows;
    std::vector<AWindowBase*> _openedWindows;
    std::vector<std::string> _windowsWhiteList;
    bool _isOpeningLocked = false;

    // Openings whose show has not completed, and closings whose hide has not: each holds one
    // block of the input blocker, released exactly once.
    std::unordered_set<AWindowBase*> _opening;
    std::unordered_map<AWindowBase*, std::shared_ptr<std::function<void()>>> _closing;
};

}  // namespace campfire
