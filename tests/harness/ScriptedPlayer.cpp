#include "tests/harness/ScriptedPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <utility>

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "crafting/ui/CraftUpgradeItem.h"
#include "crafting/ui/CraftUpgradePopup.h"
#include "crafting/ui/CraftUpgradesWindow.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"
#include "pickaxe/hud/PickaxeHUDBoss.h"
#include "pickaxe/popups/PickaxeBossDefeatPopup.h"
#include "pickaxe/popups/PickaxeBossPopup.h"
#include "pickaxe/popups/PickaxeBossVictoryPopup.h"
#include "pickaxe/popups/PickaxeLootDowngradePopup.h"
#include "pickaxe/popups/PickaxeLootPopup.h"
#include "pickaxe/ui/PickaxeMainWindow.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/eMissionRewardType.h"
#include "progression/missions/eMissionType.h"
#include "progression/missions/ui/MissionItem.h"
#include "progression/tutorial/ATutorial.h"
#include "progression/tutorial/DialogWindow.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialPointer.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/ui/ManagementWindow.h"
#include "survivors/ui/ResourceInfoItem.h"
#include "survivors/ui/ResourcesTab.h"
#include "survivors/ui/SurvivorAssignCard.h"
#include "survivors/ui/SurvivorsAssignPanel.h"
#include "survivors/ui/SurvivorAbilityItem.h"
#include "survivors/ui/SurvivorCard.h"
#include "survivors/ui/SurvivorUpgradePopup.h"
#include "survivors/ui/SurvivorUpgradeWindow.h"
#include "survivors/ui/SurvivorsWindow.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialMarkerTap.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/consent/ConsentWindow.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/tutorial/TutorialMarkerRegistry.h"
#include "ui/windows/AWindowBase.h"
#include "ui/windows/WindowsService.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "units/core/eUnitType.h"
#include "world/camera/CameraController.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/objectives/MapObjectivesPopup.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"
#include "world/storage/StorageResourceInfoItem.h"
#include "world/storage/StorageSalesPanel.h"
#include "world/storage/StorageTab.h"
#include "world/storage/StorageWindow.h"

namespace campfire::testing {

namespace {
// A player looks twice a second; a dialog is left a second after its text is out.
constexpr double kLookEvery = 0.5;
constexpr double kDialogLinger = 1.0;
// A mission's go button is not pressed again before this.
constexpr double kGoEvery = 20.0;
constexpr double kWindowSettle = 0.6;
// The node that opens each raw resource's collection.
constexpr std::pair<eResourceItem, eCraftUpgradeType> kCollections[] = {
    {eResourceItem::Stone, eCraftUpgradeType::UnlockStoneCollection},
    {eResourceItem::Food, eCraftUpgradeType::UnlockFoodCollection},
    {eResourceItem::Herb, eCraftUpgradeType::UnlockHerbCollection},
    {eResourceItem::IronOre, eCraftUpgradeType::UnlockIronCollection},
};

bool Shown(const engine::Component* c) { return c && c->Object().ActiveInHierarchy(); }

NavigationBarButton* Tab(TestGame& game, eNavigationBarItemType type) {
    for (auto* b : game.Game().Runtime().Scenes().FindObjectsOfType<NavigationBarButton>(true))
        if (b->type == type) return b;
    return nullptr;
}

// A button under the window whose object is named as a close button.
UIButtonComponent* CloseButtonOf(engine::SceneObject& root) {
    std::vector<UIButtonComponent*> buttons;
    root.GetComponentsInChildren<UIButtonComponent>(buttons, false);
    for (auto* b : buttons) {
        std::string name = b->Object().Name();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.find("close") != std::string::npos) return b;
    }
    return nullptr;
}
}  // namespace

double ScriptedPlayer::Now() const { return _game.Game().Runtime().Time().UnscaledTime(); }

bool ScriptedPlayer::Finished() const {
    if (!Ready()) return false;
    auto& tutorials = _game.Model<TutorialModel>();
    for (int t = static_cast<int>(eTutorials::T1_SurvivorsAssignment); t <= static_cast<int>(eTutorials::T11_ShopIntroduction); ++t) {
        const auto id = static_cast<eTutorials>(t);
        if (tutorials.HasScript(id) && !tutorials.IsTutorialCompleted(id)) return false;
    }
    return _met.firstBossBeaten >= 0;
}

void ScriptedPlayer::Await(const std::string& step) {
    if (step == _step) return;
    _step = step;
    _stepSince = Now();
}

bool ScriptedPlayer::Usable(const UIButtonComponent* button) const { return Shown(button) && button->IsInteractable(); }

// What covers the button where the finger would go (a shading fading out, a show): empty when the
// finger meets the button.
std::string ScriptedPlayer::CoverOf(const UIButtonComponent& button) {
    _game.Layout();
    auto& rt = _game.Game().Runtime();
    engine::UiNode node;
    if (!engine::UiWalker::Locate(button.Object(), rt.UiEvents().Screen(), node)) return "";
    const auto r = node.toScreen.Bounds(node.rect);
    engine::SceneObject* hit = rt.UiEvents().RaycastTop(rt.Scenes(), {r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    for (engine::SceneObject* o = hit; o; o = o->Parent())
        if (o == &button.Object()) return "";
    return hit ? hit->Path() : "";
}

// A row outside its list's view: a drag inside the view moves the row towards the view's middle.
bool ScriptedPlayer::ScrollTo(const UIButtonComponent& button) {
    engine::ScrollRect* list = nullptr;
    for (engine::SceneObject* o = button.Object().Parent(); o && !list; o = o->Parent()) list = o->GetComponent<engine::ScrollRect>();
    if (!list) return false;
    _game.Layout();
    const auto& screen = _game.Game().Runtime().UiEvents().Screen();
    engine::UiNode row, view;
    if (!engine::UiWalker::Locate(button.Object(), screen, row) || !engine::UiWalker::Locate(list->Object(), screen, view)) return false;
    const auto r = row.toScreen.Bounds(row.rect), v = view.toScreen.Bounds(view.rect);
    const float middle = v.y + v.h * 0.5f;
    const float by = std::clamp(middle - (r.y + r.h * 0.5f), -v.h * 0.4f, v.h * 0.4f);
    if (std::abs(by) < 4.f) return false;
    const float x = v.x + v.w * 0.5f;
    _game.Drag({x, middle - by * 0.5f}, {x, middle + by * 0.5f}, 8, 0.6);
    return true;
}

bool ScriptedPlayer::Press(UIButtonComponent* button, const std::string& what, double settle) {
    if (!Usable(button)) return false;
    // A player waits for what lies over the button to go, or drags its list to bring it in.
    if (const std::string cover = CoverOf(*button); !cover.empty()) {
        Await(what + ", covered by " + cover);
        ScrollTo(*button);
        return false;
    }
    bool clicked = false;
    // A hold button acts on the press and may turn inactive before the finger lifts (the last
    // level it could pay): its action counts as the tap taken.
    auto seen = button->onClick.Subscribe([&] { clicked = true; });
    auto acted = button->OnClicked.Subscribe([&] { clicked = true; });
    _game.TapOn(button);
    seen.Reset();
    acted.Reset();
    if (!clicked) _faults.push_back("the tap on " + what + " missed it at " + std::to_string(Now()) + " s");
    if (settle > 0) _game.Advance(settle);
    return clicked;
}

bool ScriptedPlayer::Ready() const {
    auto& injection = _game.Game().Runtime().Injection();
    return injection.TryGet<TutorialModel>() && injection.TryGet<WindowsService>() && injection.TryGet<UiOverlayInputBlockerController>() && injection.TryGet<PickaxeModel>() &&
           injection.TryGet<MapBattlesModel>() && injection.TryGet<MissionsModel>();
}

void ScriptedPlayer::Play() {
    PlayOnce();
    // What the last frame changed is seen before the caller asks whether the game is over.
    if (Ready()) Watch();
}

void ScriptedPlayer::PlayOnce() {
    // Before the game's models are bound there is the loader and the consent screen.
    if (!Ready()) {
        PlayConsent();
        _game.Frame();
        return;
    }
    Watch();
    // While the game holds the touches (an upgrade's show) a finger does nothing.
    if (_game.Model<UiOverlayInputBlockerController>().IsUiBlocked()) {
        _game.Frame();
        return;
    }
    if (Now() >= _nextLook || _game.Model<TutorialModel>().IsAnyTutorialRunning() || _dialog) {
        if (!PlayConsent() && !PlayDialog() && !PlayTutorial() && Now() >= _nextLook) {
            _nextLook = Now() + kLookEvery;
            auto& windows = _game.Model<WindowsService>();
            bool acted = false;
            AWindowBase* top = windows.OpenedWindows().empty() ? nullptr : windows.OpenedWindows().back();
            // A window is used once its opening show is over.
            if (top != _topWindow) {
                _topWindow = top;
                _topSince = Now();
            }
            if (top && Now() - _topSince < kWindowSettle) {
                _game.Frame();
                return;
            }
            if (top) acted = PlayWindow(*top);
            if (!acted) PlayIsland();
        }
    }
    _game.Frame();
}

// What the pacing table measures, as the screen would show it.
void ScriptedPlayer::Watch() {
    const double now = Now();
    auto& resources = _game.Model<ResourcesModel>();
    if (_met.firstWood < 0 && resources.ResourceAmount(eResourceItem::Wood) > 0) _met.firstWood = now;
    // The campfire's level once the island has its campfire.
    auto& facilities = _game.Model<MapFacilitiesModel>();
    const int level = facilities.GetFacility(eFacilityType::CampFire) ? facilities.CampfireLevel() : 0;
    if (_met.firstCampfireUpgrade < 0 && level >= 2) _met.firstCampfireUpgrade = now;
    if (_met.expeditionOpen < 0 && level >= PickaxeModel::kUnlockCampfireLevel) _met.expeditionOpen = now;
    if (_met.firstFight < 0 && _game.Model<MapBattlesModel>().HasAnyActiveBattle()) _met.firstFight = now;
    if (_met.firstNightZoneDamage < 0 && _game.Model<SurvivorsModel>().HasSurvivorsInDangerZone()) _met.firstNightZoneDamage = now;
    if (++_frames % 15 == 0 && _met.secondSurvivorAtWork < 0) {
        int working = 0;
        for (const auto& s : _game.Model<SurvivorsModel>().Survivors())
            if (s->IsUnlocked() && Gathering(SurvivorUnit(_game, s->Id()))) ++working;
        if (working >= 2) _met.secondSurvivorAtWork = now;
    }
    auto& pickaxe = _game.Model<PickaxeModel>();
    if (_met.firstExpedition < 0 && pickaxe.IsPickaxeActive()) _met.firstExpedition = now;
    if (_met.firstBossBeaten < 0 && pickaxe.SaveData->PickaxeBattle && pickaxe.SaveData->PickaxeBattle->CurrentBossIndex > 0)
        _met.firstBossBeaten = now;
    auto& tutorials = _game.Model<TutorialModel>();
    for (int t = 1; t <= static_cast<int>(eTutorials::T11_ShopIntroduction); ++t) {
        const auto id = static_cast<eTutorials>(t);
        if (!_met.tutorialDone.count(id) && tutorials.IsTutorialCompleted(id)) _met.tutorialDone[id] = now;
    }
    if (_met.lateTutorialsDone < 0 && tutorials.IsTutorialCompleted(eTutorials::T9_RefineryIntroduction) &&
        tutorials.IsTutorialCompleted(eTutorials::T10_SlimesIntroduction) && tutorials.IsTutorialCompleted(eTutorials::T11_ShopIntroduction))
        _met.lateTutorialsDone = now;
    // Coins that come while the storage is open are a sale's (the tutorial's own first of all).
    const double coins = _game.Model<StorageModel>().Peek(eStorageItem::Soft);
    if (_met.firstSale < 0 && coins > _coinsBefore && _game.Model<WindowsService>().IsWindowOpened<StorageWindow>()) _met.firstSale = now;
    _coinsBefore = coins;
}

bool ScriptedPlayer::PlayConsent() {
    // Once the cutscene is over the consent screen is behind the player.
    auto* tutorials = _game.Game().Runtime().Injection().TryGet<TutorialModel>();
    if (_consentBehind || (tutorials && tutorials->IsCinematicFinished())) {
        _consentBehind = true;
        return false;
    }
    auto* consent = _game.Game().Runtime().Scenes().FindObjectOfType<ConsentWindow>(true);
    if (!consent || !consent->IsShown()) return false;
    Await("the consent screen's confirm button");
    return Press(consent->_confirmButton, "the consent screen's confirm button", 0.2);
}

// A dialog, in a tutorial or out of one: a tap a second after its text is out.
bool ScriptedPlayer::PlayDialog() {
    auto& utils = _game.Model<TutorialUtilsModel>();
    DialogWindow* shown = nullptr;
    for (DialogWindow* d : {utils.LeftDialog(), utils.RightDialog()})
        if (d && d->Object().ActiveInHierarchy()) shown = d;
    if (shown != _dialog) {
        _dialog = shown;
        _typedAt = -1;
    }
    // A dialog the step closes itself takes no tap.
    if (!shown || !shown->HideByClick()) return false;
    Await("a dialog's text");
    if (shown->IsTextAnimating()) return true;
    if (_typedAt < 0) _typedAt = Now();
    if (Now() - _typedAt < kDialogLinger) return true;
    _game.Tap({270.f, 480.f});
    if (shown->Object().ActiveInHierarchy() && !shown->IsTextAnimating())
        _faults.push_back("the tap on a typed-out dialog left it open at " + std::to_string(Now()) + " s");
    _dialog = nullptr;
    _typedAt = -1;
    return true;
}

// A click step: a tap where the hand points, once the hand is there.
bool ScriptedPlayer::PlayTutorial() {
    auto& tutorials = _game.Model<TutorialModel>();
    ATutorial* running = tutorials.CurrentTutorial();
    if (!running) return false;
    ATutorialStep* step = running->CurrentStep();
    const std::string named = "tutorial " + std::to_string(static_cast<int>(running->TutorialType())) + " step " +
                              std::to_string(running->CurrentStepIndex()) + ", " + TutorialMarkerTap::Describe(step);
    auto* click = dynamic_cast<ClickOnButtonStep*>(step);
    // The step's name with what the finger meets, so a wait behind a cover counts as one step.
    std::string cover;
    // The gacha tutorial lets the player open the reward's boxes and close their window.
    if (!click && PlayLootBox()) {
        Await(named);
        return true;
    }
    // A button that could not act yet (a price not met) is tapped again a while later.
    if (!click || (step == _tapped && Now() - _tappedAt < 3.0)) {
        if (!click || _step.rfind(named, 0) != 0) Await(named);
        return true;
    }
    auto& utils = _game.Model<TutorialUtilsModel>();
    TutorialMarker* marker = _game.Model<TutorialMarkerRegistry>().Get(click->MarkerType());
    if (!marker || !utils.Pointer() || !utils.Pointer()->Object().ActiveInHierarchy()) {
        if (_step.rfind(named, 0) != 0) Await(named);
        return true;
    }
    // A widget under the shading (not raised yet, or still sliding in) is waited for, not tapped.
    if (marker->GetComponent<engine::RectTransform>()) {
        _game.Layout();
        auto& rt = _game.Game().Runtime();
        engine::SceneObject& target = marker->PointerTransform().Owner();
        engine::UiNode node;
        if (engine::UiWalker::Locate(target, rt.UiEvents().Screen(), node)) {
            const auto r = node.toScreen.Bounds(node.rect);
            engine::SceneObject* hit = rt.UiEvents().RaycastTop(rt.Scenes(), {r.x + r.w * 0.5f, r.y + r.h * 0.5f});
            bool reaches = false;
            for (engine::SceneObject* o = hit; o && !reaches; o = o->Parent()) reaches = o == &target || o == &marker->Object();
            if (!reaches) cover = ", covered by " + (hit ? hit->Path() : std::string("nothing"));
        }
    }
    Await(named + cover);
    if (!cover.empty()) return true;
    _tapped = step;
    _tappedAt = Now();
    TutorialMarkerTap::Tap(_game, *marker);
    return true;
}

bool ScriptedPlayer::PlayWindow(AWindowBase& window) {
    if (auto* loot = dynamic_cast<PickaxeLootPopup*>(&window)) {
        Await("the loot popup");
        auto& pickaxe = _game.Model<PickaxeModel>();
        const float now = pickaxe.CalculatePowerLevel(pickaxe.CalculateCurrentPlayerStats());
        const float with = pickaxe.CalculatePowerLevel(pickaxe.CalculateCurrentPlayerStats(loot->NewItem()));
        if (with > now) return Press(loot->_equipButton, "the loot popup's equip button");
        return Press(loot->_dropButton, "the loot popup's drop button");
    }
    if (auto* warn = dynamic_cast<PickaxeLootDowngradePopup*>(&window)) return Press(warn->_okayButton, "the loot warning's okay button");
    if (auto* boss = dynamic_cast<PickaxeBossPopup*>(&window)) {
        Await("the boss popup's fight button");
        if (Press(boss->_fightButton, "the boss popup's fight button")) return true;
        return Press(boss->_closeButton, "the boss popup's close button");
    }
    if (dynamic_cast<GachaLootBoxWindow*>(&window)) {
        Await("the loot box's cards");
        PlayLootBox();
        return true;
    }
    if (auto* won = dynamic_cast<PickaxeBossVictoryPopup*>(&window)) return Press(won->_claimButton, "the victory popup's claim button");
    if (auto* lost = dynamic_cast<PickaxeBossDefeatPopup*>(&window)) return Press(lost->_okayButton, "the defeat popup's okay button");
    if (auto* objective = dynamic_cast<MapObjectivesPopup*>(&window)) {
        Await("the map objective");
        if (objective->CanComplete() && Press(objective->_completeButton, "the objective's button", 1.0)) return true;
        // Short of its price: a tap on the map beside the popup closes it.
        glm::vec2 at{270.f, 700.f};
        engine::UiNode node;
        _game.Layout();
        if (objective->_body && engine::UiWalker::Locate(objective->_body->Object(), _game.Game().Runtime().UiEvents().Screen(), node)) {
            const auto box = node.toScreen.Bounds(node.rect);
            at = {box.x + box.w * 0.5f, box.y + box.h + 120.f < 820.f ? box.y + box.h + 120.f : box.y - 120.f};
        }
        _game.Tap(at);
        _game.Advance(0.3);
        return true;
    }
    if (dynamic_cast<PickaxeMainWindow*>(&window)) return PlayExpedition(window);
    if (dynamic_cast<ManagementWindow*>(&window)) return PlayManagement(window);
    if (dynamic_cast<StorageWindow*>(&window)) return PlayStorage(window);
    if (dynamic_cast<CraftUpgradePopup*>(&window)) return PlayUpgradePopup(window);
    if (dynamic_cast<CraftUpgradesWindow*>(&window)) return PlayUpgradesWindow(window);
    if (auto* upgrade = dynamic_cast<SurvivorUpgradeWindow*>(&window)) return PlaySurvivorUpgrade(window, upgrade->ShownSurvivor(), upgrade->abilityItems, upgrade->closeButton);
    if (auto* popup = dynamic_cast<SurvivorUpgradePopup*>(&window)) return PlaySurvivorUpgrade(window, popup->ShownSurvivor(), popup->abilityItems, popup->closeButton);
    if (dynamic_cast<SurvivorsWindow*>(&window)) return PlaySurvivors(window);
    return CloseWindow(window);
}

bool ScriptedPlayer::CloseWindow(AWindowBase& window) {
    Await("closing " + _game.Model<WindowsService>().ClassNameOf(window));
    // A close button the window hides (during its show) leaves the tab.
    if (UIButtonComponent* close = CloseButtonOf(window.Object()); close && Press(close, "a close button")) return true;
    // A window opened by its tab closes by it.
    for (int t = 0; t < 8; ++t) {
        auto* tab = Tab(_game, static_cast<eNavigationBarItemType>(t));
        if (tab && tab->IsActiveLook() && Press(tab->button, "the open tab")) return true;
    }
    // One opened elsewhere: its tab takes it over, and the next press closes it.
    const std::string& name = _game.Model<WindowsService>().ClassNameOf(window);
    for (const auto& [type, windowClass] : NavigationBar::NavigationWindows()) {
        auto* tab = Tab(_game, type);
        if (windowClass == name && tab && !tab->IsLocked() && Press(tab->button, "the window's tab")) return true;
    }
    return false;
}

// Idle survivors to the mission's resource, else to wood.
bool ScriptedPlayer::PlayManagement(AWindowBase& window) {
    auto& management = dynamic_cast<ManagementWindow&>(window);
    auto& survivors = _game.Model<SurvivorsModel>();
    auto* panel = management.assignPanel;
    if (Shown(panel)) {
        Await("the survivors selection");
        for (SurvivorAssignCard* card : panel->UnassignedCards())
            if (card->GetSurvivor() && !card->GetSurvivor()->IsAssigned() && Usable(card->button))
                return Press(card->button, "an idle survivor's card", 0.6);
        // No idle hands for the wanted resource: one worker moves over from a resource that keeps another.
        const eResourceItem wanted = MissionResource();
        if (panel->Resource() && panel->Resource()->ResourceType() == wanted && Workers(wanted) == 0)
            for (SurvivorAssignCard* card : panel->AssignedCards())
                if (card->GetSurvivor() && card->GetSurvivor()->AssignedResource() != wanted &&
                    Workers(card->GetSurvivor()->AssignedResource()) >= 2 && Usable(card->button))
                    return Press(card->button, "a busy survivor's card", 0.6);
        return Press(panel->confirmButton, "the selection's confirm button") || CloseWindow(window);
    }
    const eResourceItem mission = MissionResource();
    const bool idle = !survivors.GetUnassignedSurvivors().empty();
    if ((!idle && (mission == eResourceItem::Undefined || Workers(mission) > 0)) || !management.resourcesTab) return CloseWindow(window);
    Await("the collection list");
    const eResourceItem wanted = mission != eResourceItem::Undefined ? mission : eResourceItem::Wood;
    for (ResourceInfoItem* row : management.resourcesTab->InfoItems())
        if (row->Resource() && row->Resource()->ResourceType() == wanted) return Press(row->button, "the resource row");
    return CloseWindow(window);
}

// The raw resource the active mission asks for, once it can be gathered.
// Else one the node it saves for lacks and nobody gathers.
eResourceItem ScriptedPlayer::MissionResource() const {
    auto& resources = _game.Model<ResourcesModel>();
    const auto gatherable = [&](eResourceItem r) { return r != eResourceItem::Undefined && resources.GetRawResource(r) && resources.IsResourceUnlocked(r); };
    AMission* mission = _game.Model<MissionsModel>().ActiveMission();
    if (mission && !mission->IsCompleted() && gatherable(mission->Config().ResourceType)) return mission->Config().ResourceType;
    if (const CraftUpgrade* node = SavingFor())
        for (const auto& line : node->GetRequiredResources())
            if (gatherable(line.Type) && resources.ResourceAmount(line.Type) < line.Amount && Workers(line.Type) == 0) return line.Type;
    return eResourceItem::Undefined;
}

int ScriptedPlayer::Workers(eResourceItem resource) const {
    int n = 0;
    for (const auto& s : _game.Model<SurvivorsModel>().Survivors())
        if (s->IsUnlocked() && s->IsAssigned() && s->AssignedResource() == resource) ++n;
    return n;
}

// Sells what the node it saves for does not need.
bool ScriptedPlayer::PlayStorage(AWindowBase& window) {
    auto& storage = dynamic_cast<StorageWindow&>(window);
    const CraftUpgrade* node = SavingFor();
    const auto need = [&](eResourceItem r) {
        double n = 0;
        if (node)
            for (const auto& line : node->GetRequiredResources())
                if (line.Type == r) n += line.Amount;
        return n;
    };
    StorageSalesPanel* panel = storage.salesPanel;
    if (Shown(panel) && panel->ShownResource()) {
        Resource* r = panel->ShownResource();
        const double surplus = std::floor(r->Amount() - need(r->ResourceType()));
        if (surplus >= 1 && Usable(panel->sellButton)) {
            Await("the sales panel");
            // The slider is the share of the stock: drag it to what the node leaves over.
            const float share = static_cast<float>(surplus / r->Amount());
            if (panel->slider && std::abs(panel->slider->Value() - share) > 0.01f) {
                _game.Layout();
                engine::UiNode at;
                if (engine::UiWalker::Locate(panel->slider->Object(), _game.Game().Runtime().UiEvents().Screen(), at)) {
                    const auto box = at.toScreen.Bounds(at.rect);
                    const float y = box.y + box.h * 0.5f;
                    // The finger goes down inside the bar: at its very edge it would miss it.
                    const auto inside = [&](float x) { return std::clamp(x, box.x + 2.f, box.x + box.w - 2.f); };
                    const float from = inside(box.x + box.w * panel->slider->Value()), to = inside(box.x + box.w * share);
                    _game.Drag({from, y}, {to, y}, 6, 0.1);
                }
            }
            if (Press(panel->sellButton, "the sell button")) return true;
        }
    }
    if (StorageTab* tab = storage.Tab(storage.ActiveTab()))
        for (StorageResourceInfoItem* row : tab->Rows()) {
            Resource* r = row->ShownResource();
            if (!r || r == (panel ? panel->ShownResource() : nullptr)) continue;
            if (std::floor(r->Amount() - need(r->ResourceType())) >= 1 && Usable(row->button)) {
                Await("the storage list");
                return Press(row->button, "a storage row");
            }
        }
    return CloseWindow(window);
}

// A mission that asks for levels: abilities' (their own) or survivors' (abilities give the experience).
bool ScriptedPlayer::MissionWantsLevels() const {
    AMission* mission = _game.Model<MissionsModel>().ActiveMission();
    return mission && !mission->IsCompleted() &&
           (mission->MissionType() == eMissionType::LevelUpSurvivor || mission->MissionType() == eMissionType::RankUpSurvivors);
}

// The first survivor's card for a mission that asks for levels, now and then; else closed.
bool ScriptedPlayer::PlaySurvivors(AWindowBase& window) {
    auto& roster = dynamic_cast<SurvivorsWindow&>(window);
    if (MissionWantsLevels() && Now() >= _nextCard) {
        std::vector<SurvivorCard*> cards;
        roster.Object().GetComponentsInChildren<SurvivorCard>(cards, false);
        // The lowest level is the cheapest to raise.
        SurvivorCard* pick = nullptr;
        for (SurvivorCard* card : cards)
            if (Usable(card->button) && card->GetSurvivor() && (!pick || card->GetSurvivor()->Level() < pick->GetSurvivor()->Level()))
                pick = card;
        if (pick) {
            Await("a survivor's card");
            _nextCard = Now() + 15.0;
            return Press(pick->button, "a survivor's card", 0.6);
        }
    }
    return Press(roster.closeButton, "the survivors window's close button") || CloseWindow(window);
}

// A level for the mission that asks for levels, while the coins last.
// The survivor window (a mission's go button) and the popup (a card of the survivors window) show
// the same ability lines.
bool ScriptedPlayer::PlaySurvivorUpgrade(AWindowBase& window, const Survivor* survivor, const std::vector<SurvivorAbilityItem*>& lines,
                                         UIButtonComponent* close) {
    const double coins = _game.Model<StorageModel>().Peek(eStorageItem::Soft);
    if (MissionWantsLevels() && coins != _coinsAtLevelUp) {
        // The ability at the lowest level is the cheapest experience.
        SurvivorAbilityItem* pick = nullptr;
        for (SurvivorAbilityItem* line : lines)
            if (line->CanUpgradeAbility() && Usable(line->button) &&
                (!pick || !survivor || survivor->GetAbilityLevel(line->AbilityType()) < survivor->GetAbilityLevel(pick->AbilityType())))
                pick = line;
        if (pick) {
            Await("a survivor's level");
            _coinsAtLevelUp = coins;
            return Press(pick->button, "an ability's buy button");
        }
    }
    _coinsAtLevelUp = -1;
    return Press(close, "the survivor window's close button") || CloseWindow(window);
}

bool ScriptedPlayer::PlayUpgradePopup(AWindowBase& window) {
    auto& popup = dynamic_cast<CraftUpgradePopup&>(window);
    Await("the upgrade popup");
    if (Press(popup.craftButton, "the craft button", 1.0)) return true;
    return Press(popup.closeButton, "the upgrade popup's close button") || CloseWindow(window);
}

bool ScriptedPlayer::PlayUpgradesWindow(AWindowBase& window) {
    auto& tree = dynamic_cast<CraftUpgradesWindow&>(window);
    const CraftUpgrade* wanted = AffordableNode();
    if (wanted)
        for (CraftUpgradeItem* item : tree.Items())
            if (item->Upgrade() == wanted && Usable(item->button)) {
                Await("the upgrade tree");
                return Press(item->button, "an upgrade node");
            }
    return CloseWindow(window);
}

// Loot while there is something to loot; the boss when its button shows.
bool ScriptedPlayer::PlayExpedition(AWindowBase& window) {
    auto& main = dynamic_cast<PickaxeMainWindow&>(window);
    Await("the expedition");
    for (auto* boss : _game.Game().Runtime().Scenes().FindObjectsOfType<PickaxeHUDBoss>())
        if (Press(boss->_button, "the boss button")) return true;
    if (Press(main._lootButton, "the loot button", 0.5)) return true;
    auto* tab = Tab(_game, eNavigationBarItemType::Pickaxe);
    _nextTrip = Now() + 60.0;
    return tab && Press(tab->button, "the expedition tab");
}

// Card by card, each let land, then the close button once its panel has faded in.
bool ScriptedPlayer::PlayLootBox() {
    auto& windows = _game.Model<WindowsService>();
    auto* box = windows.IsWindowOpened<GachaLootBoxWindow>() ? dynamic_cast<GachaLootBoxWindow*>(windows.FindInstance("GachaLootBoxWindow")) : nullptr;
    if (!box) return false;
    if (!box->IsAllCardsShown()) {
        if (box->CanClick() && !box->IsCardAnimationPlaying()) _game.Tap({270.f, 420.f});
        return true;
    }
    if (box->_closePanel && box->_closePanel->alpha >= 1.f && box->_closePanel->blocksRaycasts) Press(box->_closeButton, "the loot box's close button");
    return true;
}

const CraftUpgrade* ScriptedPlayer::NextCampfireNode() const {
    const CraftUpgrade* next = nullptr;
    for (CraftUpgrade* u : _game.Model<CraftUpgradesModel>().Upgrades())
        if (u->Type() == eCraftUpgradeType::Campfire && u->State() != eState::Purchased && (!next || u->Level() < next->Level())) next = u;
    return next;
}

// The node the mission asks for while it is not bought, else the next campfire level: what the
// sales leave in storage.
const CraftUpgrade* ScriptedPlayer::SavingFor() const {
    if (AMission* m = _game.Model<MissionsModel>().ActiveMission(); m && !m->IsCompleted() && m->MissionType() == eMissionType::PurchaseCraftUpgrade)
        for (CraftUpgrade* u : _game.Model<CraftUpgradesModel>().Upgrades())
            if (u->Type() == m->Config().CraftUpgradeType && u->Level() == m->Config().TargetID && u->State() != eState::Purchased) return u;
    return NextCampfireNode();
}

// Campfire first: then the node the mission asks for or the collection the saved-for node's price
// needs, and any other node only with the campfire's coins left over.
const CraftUpgrade* ScriptedPlayer::AffordableNode() const {
    auto& tree = _game.Model<CraftUpgradesModel>();
    const CraftUpgrade* fire = NextCampfireNode();
    if (fire && tree.CanPurchaseUpgrade(*fire)) return fire;
    auto& resources = _game.Model<ResourcesModel>();
    const auto onTheWay = [&](const CraftUpgrade& u) {
        if (AMission* m = _game.Model<MissionsModel>().ActiveMission();
            m && !m->IsCompleted() && m->MissionType() == eMissionType::PurchaseCraftUpgrade && m->Config().CraftUpgradeType == u.Type())
            return true;
        const CraftUpgrade* saving = SavingFor();
        if (!saving) return false;
        for (const auto& line : saving->GetRequiredResources()) {
            const auto it = std::find_if(std::begin(kCollections), std::end(kCollections), [&](const auto& c) { return c.first == line.Type; });
            if (it != std::end(kCollections) && it->second == u.Type() && !resources.IsResourceUnlocked(line.Type)) return true;
        }
        return false;
    };
    double fireCoins = 0;
    if (fire)
        for (const auto& line : fire->GetRequiredCurrency())
            if (line.Type == eStorageItem::Soft) fireCoins += line.Amount;
    const double coins = _game.Model<StorageModel>().Peek(eStorageItem::Soft);
    for (CraftUpgrade* u : tree.Upgrades()) {
        if (u->State() == eState::Purchased || !tree.CanPurchaseUpgrade(*u)) continue;
        if (onTheWay(*u)) return u;
    }
    for (CraftUpgrade* u : tree.Upgrades()) {
        if (u->State() == eState::Purchased || !tree.CanPurchaseUpgrade(*u)) continue;
        double price = 0;
        for (const auto& line : u->GetRequiredCurrency())
            if (line.Type == eStorageItem::Soft) price += line.Amount;
        bool leaves = coins - price >= fireCoins;
        if (fire)
            for (const auto& line : u->GetRequiredResources())
                for (const auto& need : fire->GetRequiredResources())
                    if (need.Type == line.Type) leaves = leaves && resources.ResourceAmount(line.Type) - line.Amount >= need.Amount;
        if (leaves) return u;
    }
    return nullptr;
}

// A claim starts the next mission; the campfire's tutorial starts with a campfire mission and
// waits at the node's buy button with the game paused, so that claim waits until the node is paid
// for with the claim's own reward.
bool ScriptedPlayer::ClaimNow() const {
    auto& missions = _game.Model<MissionsModel>();
    AMission* mission = missions.ActiveMission();
    const MissionJson* next = mission ? missions.GetNextMissionJson(mission->MissionID()) : nullptr;
    if (!next || next->MissionType != eMissionType::PurchaseCraftUpgrade || next->CraftUpgradeType != eCraftUpgradeType::Campfire ||
        _game.Model<TutorialModel>().IsTutorialCompleted(eTutorials::T3_CraftUpgrades))
        return true;
    const CraftUpgrade* node = NextCampfireNode();
    if (!node) return true;
    const auto& reward = mission->Reward();
    auto& resources = _game.Model<ResourcesModel>();
    for (const auto& line : node->GetRequiredResources()) {
        const double gift = reward.Type == eMissionRewardType::Resource && reward.Resource == line.Type ? reward.Amount : 0;
        if (resources.ResourceAmount(line.Type) + gift < line.Amount) return false;
    }
    for (const auto& line : node->GetRequiredCurrency()) {
        const double gift = reward.Type == eMissionRewardType::SoftCurrency && line.Type == eStorageItem::Soft ? reward.Amount : 0;
        if (_game.Model<StorageModel>().Peek(line.Type) + gift < line.Amount) return false;
    }
    return true;
}

// Nothing open: the mission's claim, the campfire when it can be paid, idle hands, sales, the
// expedition, else the mission's go button.
bool ScriptedPlayer::PlayIsland() {
    auto* item = _game.Game().Runtime().Scenes().FindObjectOfType<MissionItem>();
    // The mission item is claimed from the island, not through a window still on it.
    const bool clear = _game.Model<WindowsService>().OpenedWindows().empty();
    if (clear && item && Usable(item->_rewardButton) && item->_rewardState && item->_rewardState->ActiveInHierarchy() && ClaimNow()) {
        Await("the mission's claim");
        return Press(item->_rewardButton, "the mission's claim button", 1.0);
    }
    if (AffordableNode() && Now() >= _nextCampfireTap) {
        if (MapFacility* fire = _game.Model<MapFacilitiesModel>().GetFacility(eFacilityType::CampFire)) {
            Await("a tap on the campfire");
            _nextCampfireTap = Now() + 5.0;
            _game.TapWorld(fire->Position(), 0.5);
            return true;
        }
    }
    if (const eResourceItem wanted = MissionResource();
        !_game.Model<SurvivorsModel>().GetUnassignedSurvivors().empty() || (wanted != eResourceItem::Undefined && Workers(wanted) == 0)) {
        auto* tab = Tab(_game, eNavigationBarItemType::Assigment);
        if (tab && !tab->IsLocked() && Press(tab->button, "the assignment tab", 0.6)) return true;
    }
    // Coins short for the node it saves for while something that node does not need is stored.
    if (const CraftUpgrade* c = SavingFor()) {
        double coins = 0;
        for (const auto& line : c->GetRequiredCurrency())
            if (line.Type == eStorageItem::Soft) coins += line.Amount;
        bool surplus = false;
        for (RawResource* r : _game.Model<ResourcesModel>().RawResources()) {
            double need = 0;
            for (const auto& line : c->GetRequiredResources())
                if (line.Type == r->ResourceType()) need += line.Amount;
            const double over = std::floor(r->Amount() - need);
            surplus = surplus || (over >= 1 && (over >= 5 || over * r->GetSellPrice() >= coins - _game.Model<StorageModel>().Peek(eStorageItem::Soft)));
        }
        const double shortBy = coins - _game.Model<StorageModel>().Peek(eStorageItem::Soft);
        if (shortBy > 0 && surplus) {
            auto* tab = Tab(_game, eNavigationBarItemType::Storage);
            if (tab && !tab->IsLocked() && Press(tab->button, "the storage tab", 0.6)) return true;
        }
    }
    auto& pickaxe = _game.Model<PickaxeModel>();
    // Back to the expedition with picks to loot, or a while after the last trip (the boss's cooldown).
    if (pickaxe.IsPickaxeUnlocked() && !pickaxe.IsPickaxeActive() && _met.firstBossBeaten < 0 &&
        (_game.Model<StorageModel>().Peek(eStorageItem::Pickaxe) >= 1 || Now() >= _nextTrip)) {
        auto* tab = Tab(_game, eNavigationBarItemType::Pickaxe);
        if (tab && !tab->IsLocked() && Press(tab->button, "the expedition tab", 1.0)) return true;
    }
    // A soul the mission asks for, once the go button's camera shows it: tapped where it floats.
    if (AMission* m = _game.Model<MissionsModel>().ActiveMission(); m && m->MissionType() == eMissionType::CollectGhosty && !m->IsCompleted()) {
        Unit* soul = _game.Model<UnitsModel>().GetUnitWithType(eUnitType::SurvivorSoul);
        if (soul && Now() >= _nextSoulTap) {
            const auto& camera = _game.Model<CameraController>();
            const glm::vec3 at = camera.WorldToScreen(soul->Position());
            const glm::vec2 size = camera.Lens().screenSize;
            if (at.z > 0.f && at.x >= 0.f && at.y >= 0.f && at.x <= size.x && at.y <= size.y) {
                Await("a tap on a soul");
                _nextSoulTap = Now() + 2.0;
                _game.TapWorld(soul->Position(), 0.5);
                return true;
            }
        }
    }
    if (item && Usable(item->_goButton) && Now() >= _nextGo) {
        Await("the mission's go button");
        _nextGo = Now() + kGoEvery;
        return Press(item->_goButton, "the mission's go button", 0.6);
    }
    // Waiting for the island's work is no step of the player's.
    Await("");
    return false;
}

}  // namespace campfire::testing
