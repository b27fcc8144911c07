/*
 * Fills a list of stat lines from the request and runs a single shared tip that grows at the
 * tapped line's info button. OnOpened resets the tip, gives every line its value and a callback
 * into ShowTip, and Update watches the screen touch to hide the tip again. The two flags work
 * together: one says a tip is up, the other that the touch which was down when it appeared has not
 * been released yet. Only a touch that begins after that release hides it.
 */
#include "pickaxe/popups/PickaxeStatsPopup.h"

#include <string>

#include "core/audio/AudioService.h"
#include "core/input/InputService.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/hud/StatInfoLine.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

// The views point at string literals, so they stay valid after the call.
std::string_view PickaxeStatsPopup::GetStatTip(eUnitStats stat) {
    switch (stat) {
        case eUnitStats::Damage: return "Average damage dealt to the enemy.";
        case eUnitStats::Health: return "Unit's health point.";
        case eUnitStats::CritChance: return "Chance to double damage dealt to the enemy.";
        case eUnitStats::Initiative: return "Higher initiative attacks first.";
        case eUnitStats::Stun: return "Chance to skip enemy turn.";
        case eUnitStats::AntiStun: return "Reduce enemy chance to stun.";
        case eUnitStats::Combo: return "Chance to perform an additional attack.";
        case eUnitStats::AntiCombo: return "Reduce enemy chance of a combo attack.";
        case eUnitStats::Steal: return "Heals a percentage of damage dealt.";
        case eUnitStats::AntiSteal: return "Reduce enemy steal effectiveness.";
        case eUnitStats::Dodge: return "Chance to evade attacks.";
        case eUnitStats::AntiDodge: return "Reduce enemy chance to dodge attacks.";
        case eUnitStats::Poison: return "Chances to inflict damages equal to 10% of current health for 3 rounds.";
        case eUnitStats::AntiPosion: return "Reduce enemy chance to poison.";
        case eUnitStats::AntiCritChance: return "Reduce enemy chance of a critical hit.";
        default: return {};
    }
}

void PickaxeStatsPopup::ReadFields(PickaxeStatsPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("_closeButton", c._closeButton);
    f.ReadRef("_header", c._header);
    f.ReadRefs("_stats", c._stats);
    f.ReadObject("_tip", c._tip);
    f.ReadRef("_tipText", c._tipText);
}

void PickaxeStatsPopup::Inject(engine::di::Injector& injector) {
    Context.InputService = injector.TryGet<campfire::InputService>();
    Context.AudioService = injector.TryGet<campfire::AudioService>();
}

void PickaxeStatsPopup::OnOpened() {
    _tipShown = false;
    _touchHeld = false;
    if (_tip) {
        // A scale tween left from an earlier showing would go on writing over the zero scale set
        // below.
        GetRuntime().Tweens().Kill(&_tip->GetTransform());
        _tip->SetActive(false);
        _tip->GetTransform().SetLocalScale({0.f, 0.f, 1.f});
    }
    const bool player = WindowArgs && WindowArgs->IsPlayer;
    if (_header) _header->text = player ? "SURVIVOR STATS" : "BOSS STATS";
    for (StatInfoLine* line : _stats) {
        if (!line) continue;
        // Each line passes itself back, so one handler serves them all and reads the stat and the
        // button position from its argument.
        line->SetCallback([this](StatInfoLine& l) { ShowTip(l); });
        // A stat absent from the request, or a missing request, is shown as 0 rather than leaving
        // the line's earlier value.
        float value = 0.f;
        if (WindowArgs) {
            const auto it = WindowArgs->Stats.find(line->Stat());
            if (it != WindowArgs->Stats.end()) value = it->second;
        }
        line->SetData(value);
    }
    _close.Reset();
    if (_closeButton) _close = _closeButton->OnClicked.Subscribe([this] { Close(); });
}

void PickaxeStatsPopup::OnBeforeClose() { _close.Reset(); }

void PickaxeStatsPopup::ShowTip(StatInfoLine& line) {
    const std::string_view tip = GetStatTip(line.Stat());
    // Leaves before anything changes, so tapping a stat without a text keeps a tip that is already
    // up.
    if (tip.empty() || !_tip) return;
    auto* tipRect = _tip->GetComponent<engine::RectTransform>();
    engine::RectTransform* origin = line.ButtonOrigin();
    engine::SceneObject* parent = _tip->Parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (tipRect && origin && parentRect) {
        // The tip's pivot on the middle of the info button, whatever the tip's anchors.
        const auto button = origin->WorldRect();
        const auto area = parentRect->WorldRect();
        // anchoredPosition is measured from the anchor, so the anchor's point in the parent comes
        // first. With a parent at x 100, 400 wide, and anchorMin.x 0.5 it is 300; a button at x
        // 350, 40 wide, has its middle at 370, which gives an x of 70.
        const glm::vec2 anchor{area.x + tipRect->anchorMin.x * area.w, area.y + tipRect->anchorMin.y * area.h};
        tipRect->anchoredPosition = glm::vec2{button.x + button.w * 0.5f, button.y + button.h * 0.5f} - anchor;
    }
    if (_tipText) _tipText->text = std::string(tip);
    if (Context.AudioService) Context.AudioService->PlaySound(eSoundType::UIDefaultTap);
    _tipShown = true;
    // Without this, a finger still down from the tap would look like a new touch to Update and
    // hide the tip at once.
    _touchHeld = Context.InputService && Context.InputService->IsScreenTouched();
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&_tip->GetTransform());
    _tip->SetActive(true);
    // Restarts from nothing, so moving from one line to another replays the growth at the new
    // place.
    _tip->GetTransform().SetLocalScale({0.f, 0.f, 1.f});
    tweens.Scale(_tip->GetTransform(), glm::vec3{1.f, 1.f, 1.f}, kTipDuration);
}

void PickaxeStatsPopup::HideTip() {
    _tipShown = false;
    if (!_tip) return;
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&_tip->GetTransform());
    // The tip object stays active at zero scale after shrinking; the next opening deactivates it.
    tweens.Scale(_tip->GetTransform(), glm::vec3{0.f, 0.f, 1.f}, kTipDuration);
}

// Traced: a tip opened with the finger down sets the held flag, lifting the finger clears it, and
// the next touch finds it clear and hides the tip. Without an input service the tip stays until
// the window is opened again.
void PickaxeStatsPopup::Update() {
    if (!Context.InputService) return;
    const bool touched = Context.InputService->IsScreenTouched();
    if (!touched) _touchHeld = false;
    else if (!_touchHeld && _tipShown) HideTip();
}

}  // namespace campfire
