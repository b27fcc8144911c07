/*
 * Keeps the highlighted tab, the open full window and the pickaxe mode in step. Taps enter through
 * ClickOnItem, while windows opened or closed by anyone come back through OnWindowStartOpening and
 * OnWindowClosed. Both paths share _currentActiveButton, and _closeByNavBar tells the close
 * handler that the bar itself asked for the close, so the highlight must stay as it is. Inject has
 * to run before Start, which uses the injected services at once. Start works out every lock from
 * progress, and later events open single tabs.
 */
#include "ui/navigation/NavigationBar.h"

#include <algorithm>
#include <memory>

#include "core/audio/AudioService.h"
#include "engine/log/Log.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "ui/alerts/UpgradeCampfireAlertRequest.h"
#include "base/constants/Gameplay.h"
#include "core/tutorial/ITutorialProgress.h"
#include "ui/hud/ICampfireLevel.h"
#include "ui/hud/IPickaxeActivity.h"
#include "ui/navigation/IPickaxeMode.h"
#include "ui/navigation/IRefinedCraftingUnlock.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/navigation/ShowNavigationBarSignal.h"
#include "ui/navigation/UnlockNavigationBarButtonSignal.h"
#include "ui/windows/ShopWindowWindowRequest.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

namespace {
using T = eNavigationBarItemType;
constexpr const char* kProgressText = "Keep progressing to unlock";
constexpr const char* kRefineryText = "Craft Refinery to Unlock";
// Closing this window touches neither the highlight nor _closeByNavBar; see OnWindowClosed.
constexpr const char* kLootBoxWindow = "GachaLootBoxWindow";
constexpr const char* kShopWindow = "ShopWindow";
}  // namespace

// Read in both directions: from tab to window when a tab is tapped, and from window to tab when a
// window opens by other means. The lookups by tab use at(), which throws on a missing key, so a
// new tab that opens a window needs an entry here.
const std::map<eNavigationBarItemType, std::string>& NavigationBar::NavigationWindows() {
    static const std::map<eNavigationBarItemType, std::string> windows = {
        {T::Storage, "StorageWindow"},
        {T::Assigment, "ManagementWindow"},
        {T::Refinery, "ResourcesCraftingWindow"},
        {T::CraftUpgrades, "CraftUpgradesWindow"},
        {T::Equipment, "GachaInventoryWindow"},
        {T::Pickaxe, "PickaxeMainWindow"},
        {T::Shop, kShopWindow},
    };
    return windows;
}

const std::vector<std::string>& NavigationBar::KeepNavbarWithWindows() {
    static const std::vector<std::string> windows = {"ObservatoryWindow", "LostTempleWindow"};
    return windows;
}

// Services fetched with TryGet may be null and are checked before each use. Those fetched with Get
// come as references, so their pointers are set once this returns.
void NavigationBar::Inject(engine::di::Injector& injector) {
    _audio = injector.TryGet<AudioService>();  // none: silent, as without the audio module
    _windows = &injector.Get<WindowsService>();
    _alerts = injector.TryGet<AlertsModel>();  // none: a locked tab stays silent
    _campfire = &injector.Get<ICampfireLevel>();
    _refinery = &injector.Get<IRefinedCraftingUnlock>();
    _pickaxe = &injector.Get<IPickaxeActivity>();
    _pickaxeMode = &injector.Get<IPickaxeMode>();
    _tutorials = &injector.Get<ITutorialProgress>();
    _showNavigationBar = &injector.Get<ShowNavigationBarSignal>();
    _unlockSignal = &injector.Get<UnlockNavigationBarButtonSignal>();
}

void NavigationBar::Start() {
    _started = true;
    if (_windows) {
        _opening = _windows->OnWindowStartOpening.Subscribe([this](AWindowBase& w) { OnWindowStartOpening(w); });
        _closed = _windows->OnWindowClosed.Subscribe([this](AWindowBase& w) { OnWindowClosed(w); });
    }
    _refined = _refinery->SubscribeRefinedCraftingUnlocked([this] { UnlockButton(T::Refinery); });
    _campfireLevelUp = _campfire->SubscribeCampfireLevelUp([this](int level) {
        // Only the threshold level itself matters here: a session that starts above it already has
        // both tabs open through CheckButtonsLockState.
        if (level != Constants::Gameplay::PickaxeUnlockCampfireLevel) return;
        UnlockButton(T::Equipment);
        UnlockButton(T::Pickaxe);
    });
    _cheats = _tutorials->OnTutorialsCompletedByCheats.Subscribe([this] { CheckButtonsLockState(); });
    if (_unlockSignal) _unlock = _unlockSignal->AddListener([this](eNavigationBarItemType type) { UnlockButton(type); });
    CheckButtonsLockState();
    // The handles are collected so that OnDestroy can drop them together. Null entries in the list
    // are skipped here and in every other loop over the buttons.
    for (auto* button : buttons)
        if (button) _clicks.push_back(button->OnClick.Subscribe([this](NavigationBarButton& b) { ClickOnItem(b); }));
}

void NavigationBar::OnDestroy() {
    // Without Start nothing was subscribed, so there is nothing to drop.
    if (!_started) return;
    if (_windows) {
        _opening.Reset();
        _closed.Reset();
    }
    _refined.Reset();
    _campfireLevelUp.Reset();
    _cheats.Reset();
    _unlock.Reset();
    _clicks.clear();
}

// True means locked. Nothing is cached: each call asks the tutorials, the refinery or the campfire
// again, so the answer follows current progress.
bool NavigationBar::IsLockedByProgress(eNavigationBarItemType type) const {
    switch (type) {
        case T::Assigment:
            return false;
        case T::Storage:
        case T::Shop:
            return !_tutorials->IsTutorialCompleted(eTutorials::T2_ResourceSales);
        case T::Refinery:
            return !_refinery->IsRefinedCraftingUnlocked();
        case T::CraftUpgrades:
            return !_tutorials->IsTutorialCompleted(eTutorials::T3_CraftUpgrades);
        case T::Pickaxe:
        case T::Equipment:
            // The threshold level counts as open: if it were 5, level 4 would be locked and level
            // 5 would not.
            return _campfire->CampfireLevel() < Constants::Gameplay::PickaxeUnlockCampfireLevel;
    }
    // Reached only by a value outside the enum, which stays locked. With no default case,
    // compilers can warn when a new tab is not handled above.
    return true;
}

void NavigationBar::CheckButtonsLockState() {
    for (auto* button : buttons)
        if (button) button->SetLocked(IsLockedByProgress(button->type));
}

// If two buttons share a type, the earlier one in the list wins; null means the bar has no such
// tab.
NavigationBarButton* NavigationBar::FirstOf(eNavigationBarItemType type) const {
    for (auto* button : buttons)
        if (button && button->type == type) return button;
    return nullptr;
}

void NavigationBar::UnlockButton(eNavigationBarItemType type) {
    if (auto* button = FirstOf(type)) button->SetLocked(false);
}

// Does not reset the tab highlighted before, so callers clear it first or call this only when none
// is set. Null is accepted and leaves no tab highlighted.
void NavigationBar::Highlight(NavigationBarButton* button) {
    _currentActiveButton = button;
    if (button) button->SetToActiveState();
}

void NavigationBar::ClearHighlight() {
    if (_currentActiveButton) _currentActiveButton->SetToInactiveState();
    _currentActiveButton = nullptr;
}

void NavigationBar::ClickOnItem(NavigationBarButton& button) {
    // Compared by address, so this is the second tap on the very button that is highlighted. It
    // comes before the lock test and ends the call either way.
    if (&button == _currentActiveButton) {
        ClearHighlight();
        if (button.type == T::Pickaxe) {
            _closeByPickaxe = true;
            ClickOnPickaxeExitButton();
        } else {
            // Set before the close is requested, so it is already in place when the window's close
            // event arrives.
            _closeByNavBar = true;
            if (_windows) _windows->CloseActiveWindowsByType(eWindowType::Window, false, false);
        }
        return;
    }
    // A locked tab only explains itself; the highlight and the open windows stay as they were.
    if (button.IsLocked()) {
        ShowButtonAlert(button.type);
        return;
    }
    // A tab whose screen is not in the game yet changes nothing.
    if (button.type != T::Pickaxe && button.type != T::Shop) {
        // Checked before anything is changed, so the early return leaves the current tab and its
        // window alone. Pickaxe and Shop skip the check because OpenTab does not open them by
        // class name.
        const std::string& windowClass = NavigationWindows().at(button.type);
        if (!_windows || !_windows->HasTemplate(windowClass)) {
            engine::log::Info("NAVIGATION :: the " + std::string(EnumInfo<eNavigationBarItemType>::NameOf(button.type)) +
                              " tab opens " + windowClass + ", which is not in the game yet");
            return;
        }
    }
    if (_currentActiveButton) {
        // ClearHighlight sets _currentActiveButton to null, so the old tab is remembered first to
        // learn whether the pickaxe mode must be left. _closeByPickaxe is not set on this path, so
        // that exit plays no closing sound.
        NavigationBarButton* previous = _currentActiveButton;
        ClearHighlight();
        if (previous->type == T::Pickaxe) ClickOnPickaxeExitButton();
    }
    // Highlighted before the window is requested: OnWindowStartOpening then finds an active tab
    // and does not look for one.
    Highlight(&button);
    // With the storage window open, a tap on Refinery makes this true: storage is closed and the
    // refinery's request gets ShowWithAnimation = false. With no full window open it is false and
    // the new window animates in.
    const bool openInstantly = _windows && _windows->HasOpenWindowsByType(eWindowType::Window);
    if (openInstantly) {
        // The highlight already belongs to the new tab; without this flag OnWindowClosed would
        // clear it when the old window goes.
        _closeByNavBar = true;
        _windows->CloseActiveWindowsByType(eWindowType::Window, true, false);
    }
    OpenTab(button.type, openInstantly);
}

void NavigationBar::OpenTab(eNavigationBarItemType type, bool openInstantly) {
    // A change of mode, not a window request, so it leaves before the class name lookup even
    // though the map has an entry for it.
    if (type == T::Pickaxe) {
        EnterPickaxeMode();
        return;
    }
    if (type == T::Shop) {
        ClickOnShopButton(openInstantly);
        return;
    }
    auto request = _windows ? _windows->NewRequestByName(NavigationWindows().at(type)) : nullptr;
    if (!request) return;
    request->ShowWithAnimation = !openInstantly;
    _windows->RequestWindow(std::move(request));
}

void NavigationBar::ClickOnShopButton(bool openInstantly) {
    if (!_windows) return;
    auto request = std::make_shared<ShopWindowWindowRequest>();
    request->ShowWithAnimation = !openInstantly;
    _windows->RequestWindow(std::move(request));
}

void NavigationBar::EnterPickaxeMode() {
    // Already in the mode: neither the sound nor the switch is repeated.
    if (_pickaxe->IsPickaxeActive()) return;
    if (_audio) _audio->PlaySound(eSoundType::OpenWindow);
    _pickaxeMode->SwitchToPickaxeMode();
}

void NavigationBar::ClickOnPickaxeExitButton() {
    // Set only by a second tap on the pickaxe tab and used up here, so the closing sound plays for
    // that tap alone. Leaving through another tab or the shop is silent.
    if (_closeByPickaxe) {
        _closeByPickaxe = false;
        if (_audio) _audio->PlaySound(eSoundType::CloseWindow);
    }
    _pickaxeMode->SwitchToIdleMode();
}

void NavigationBar::ShowButtonAlert(eNavigationBarItemType type) {
    if (!_alerts) {
        engine::log::Warning("NAVIGATION :: no alerts; the locked tab says nothing");
        return;
    }
    switch (type) {
        case T::Storage:
        case T::CraftUpgrades:
        case T::Shop: {
            auto request = std::make_shared<CustomTextAlertRequest>();
            request->Text = kProgressText;
            _alerts->RequestAlert(request);
            break;
        }
        case T::Refinery: {
            auto request = std::make_shared<CustomTextAlertRequest>();
            request->Text = kRefineryText;
            _alerts->RequestAlert(request);
            break;
        }
        case T::Pickaxe:
        case T::Equipment: {
            auto request = std::make_shared<UpgradeCampfireAlertRequest>();
            request->CampfireLevel = Constants::Gameplay::PickaxeUnlockCampfireLevel;
            _alerts->RequestAlert(request);
            break;
        }
        // IsLockedByProgress never locks this tab, so it has no message.
        case T::Assigment:
            break;
    }
}

// The map is keyed by tab, so its values are scanned; with one entry per tab that costs little.
bool NavigationBar::IsNavigationWindow(const std::string& windowClass) const {
    for (const auto& [type, name] : NavigationWindows())
        if (name == windowClass) return true;
    return false;
}

void NavigationBar::OnWindowStartOpening(AWindowBase& window) {
    // Other window types, such as popups, affect neither the bar's visibility nor its highlight.
    if (window.WindowType() != eWindowType::Window || !_windows) return;
    const std::string& name = _windows->ClassNameOf(window);
    // The shop can open from inside the pickaxe mode without a tap on its tab. The mode is left
    // and the highlight cleared, so the branch further down finds no active tab and highlights
    // Shop. After a tap on the shop tab the highlight has already moved, and this is skipped.
    if (name == kShopWindow && _currentActiveButton && _currentActiveButton->type == T::Pickaxe &&
        _pickaxe->IsPickaxeActive()) {
        ClearHighlight();
        ClickOnPickaxeExitButton();
    }
    const auto& keep = KeepNavbarWithWindows();
    const bool kept = std::find(keep.begin(), keep.end(), name) != keep.end();
    if (!IsNavigationWindow(name) && !kept) {
        if (_showNavigationBar) _showNavigationBar->Dispatch(false);
    } else if (!_currentActiveButton) {
        // The window was opened by something other than its tab, so the matching tab is looked up.
        // A window from the keep list also gets here but matches no entry, and nothing is
        // highlighted.
        for (const auto& [type, windowClass] : NavigationWindows())
            if (windowClass == name) {
                if (auto* button = FirstOf(type)) Highlight(button);
                break;
            }
    }
}

void NavigationBar::OnWindowClosed(AWindowBase& window) {
    if (window.WindowType() != eWindowType::Window || !_windows) return;
    // The bar comes back only when every other open window belongs to a tab. The closing window is
    // left out, as it may still be in the list; with no others open the answer is true.
    bool onlyTabWindows = true;
    for (AWindowBase* open : _windows->OpenedWindows())
        if (open != &window && !IsNavigationWindow(_windows->ClassNameOf(*open))) onlyTabWindows = false;
    if (onlyTabWindows && _showNavigationBar) _showNavigationBar->Dispatch(true);
    // Placed after the visibility update, so the bar can still return, but before the flag is
    // read, so a pending _closeByNavBar is kept for the window it was meant for.
    if (_windows->ClassNameOf(window) == kLootBoxWindow) return;
    // Good for one close only. In a switch from Storage to Refinery, storage's close event ends
    // here and the Refinery highlight survives; a later close by the window's own button goes on
    // to clear it.
    if (_closeByNavBar) {
        _closeByNavBar = false;
        return;
    }
    ClearHighlight();
    // A window closed on top of the running pickaxe mode hands the highlight back to the pickaxe
    // tab; otherwise no tab stays highlighted.
    if (_pickaxe->IsPickaxeActive()) Highlight(FirstOf(T::Pickaxe));
}

}  // namespace campfire
