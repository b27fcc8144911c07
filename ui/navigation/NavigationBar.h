#pragma once

#include "engine/core/Subscription.h"
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Signal.h"
#include "engine/di/View.h"
#include "ui/navigation/eNavigationBarItemType.h"

namespace campfire {

class AWindowBase;
class AlertsModel;
class AudioService;
class ICampfireLevel;
class IPickaxeActivity;
class IPickaxeMode;
class IRefinedCraftingUnlock;
class ITutorialProgress;
class NavigationBarButton;
class ShowNavigationBarSignal;
class UnlockNavigationBarButtonSignal;
class WindowsService;

// The row of tabs at the bottom of the island screen. A tap opens the tab's window (or the
// pickaxe expedition); a second tap on the highlighted tab closes it; switching tabs swaps the
// windows without animation. Tabs stay locked until their feature is open, and a locked tab
// says why. Full windows that are not tab windows hide the bar.
class NavigationBar : public engine::di::View {
public:
    std::vector<NavigationBarButton*> buttons;

    // The window class of each tab; the pickaxe screen is not a managed window.
    static const std::map<eNavigationBarItemType, std::string>& NavigationWindows();
    // Full windows that do not hide the bar.
    static const std::vector<std::string>& KeepNavbarWithWindows();

    NavigationBarButton* CurrentActiveButton() const { return _currentActiveButton; }
    void ClickOnItem(NavigationBarButton& button);
    void CheckButtonsLockState();
    void UnlockButton(eNavigationBarItemType type);
    void ClickOnPickaxeExitButton();
    // The shop with its own start tab; a tab switch opens it without animation.
    void ClickOnShopButton(bool openInstantly);

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsLockedByProgress(eNavigationBarItemType type) const;
    NavigationBarButton* FirstOf(eNavigationBarItemType type) const;
    void Highlight(NavigationBarButton* button);
    void ClearHighlight();
    void ShowButtonAlert(eNavigationBarItemType type);
    void OpenTab(eNavigationBarItemType type, bool openInstantly);
    void EnterPickaxeMode();
    void OnWindowStartOpening(AWindowBase& window);
    void OnWindowClosed(AWindowBase& window);
    bool IsNavigationWindow(const std::string& windowClass) const;

    AudioService* _audio = nullptr;
    WindowsService* _windows = nullptr;
    AlertsModel* _alerts = nullptr;
    ICampfireLevel* _campfire = nullptr;
    IRefinedCraftingUnlock* _refinery = nullptr;
    IPickaxeActivity* _pickaxe = nullptr;
    IPickaxeMode* _pickaxeMode = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    engine::Subscription _cheats, _refined, _campfireLevelUp;
    ShowNavigationBarSignal* _showNavigationBar = nullptr;
    UnlockNavigationBarButtonSignal* _unlockSignal = nullptr;

    NavigationBarButton* _currentActiveButton = nullptr;
    bool _closeByNavBar = false;
    bool _closeByPickaxe = false;
    bool _started = false;

    engine::Subscription _opening, _closed;
    engine::Subscription _unlock;
    std::vector<engine::Subscription> _clicks;
};

}  // namespace campfire
