/*
 * Runs the popup from opening to closing: injection fills the context, opening passes the survivor
 * to the stats panel and the ability lines, and closing unsubscribes both. The HUD signal is sent
 * as a pair, true on opening and false before closing.
 */
#include "survivors/ui/SurvivorUpgradePopup.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "survivors/Survivor.h"
#include "survivors/ui/SurvivorAbilityItem.h"
#include "survivors/ui/SurvivorStatsPanel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hud/ShowHUDAbovePopupSignal.h"

namespace campfire {

void SurvivorUpgradePopup::Inject(engine::di::Injector& injector) {
    Context.Fill(injector);
    _showHudAbovePopup = &injector.Get<ShowHUDAbovePopupSignal>();
}

void SurvivorUpgradePopup::Uninject() {
    Context = {};
    _showHudAbovePopup = nullptr;
}

void SurvivorUpgradePopup::Start() {
    if (closeButton) _close = closeButton->OnClicked.Subscribe([this] { Close(); });
}

void SurvivorUpgradePopup::OnDestroy() {
    _close.Reset();
    AWindowWithArgs::OnDestroy();
}

void SurvivorUpgradePopup::OnOpened() {
    _survivor = WindowArgs ? WindowArgs->Survivor : nullptr;
    // Without a survivor the popup still opens, with its close button working, but the panel and
    // lines aren't set.
    if (!_survivor) {
        engine::log::Error("SURVIVORS :: the survivor upgrade popup was asked for no survivor; it shows nothing");
    } else {
        if (statsPanel) statsPanel->SetData(_survivor, Context);
        SurvivorAbilityItem::InitAll(abilityItems, *_survivor, Context);
    }
    // Sent on the error path too, because OnBeforeClose sends false whether or not a survivor was
    // shown.
    if (_showHudAbovePopup) _showHudAbovePopup->Dispatch(true);
}

void SurvivorUpgradePopup::OnBeforeClose() {
    SurvivorAbilityItem::UnsubscribeAll(abilityItems);
    if (statsPanel) statsPanel->Unsubscribe();
    if (_showHudAbovePopup) _showHudAbovePopup->Dispatch(false);
}

}  // namespace campfire
