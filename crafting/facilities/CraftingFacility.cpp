/*
 * Keeps a crafting building's look and tap state in step with ResourcesCraftingModel. Subscribe
 * ties the model's events to handlers that ask the model for the present state, so the same check
 * serves both InitView and later changes. A finished product takes a placeholder, which is marked
 * busy and listed in _activeAnimations until the finish callback built in ShowProduct gives it
 * back. The exclamation mark is polled by a routine that starts once the building is unlocked.
 * Inject has to run before Subscribe, which does nothing while _crafting is null.
 */
#include "crafting/facilities/CraftingFacility.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/ResourcesAssetsConfig.h"
#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/resources/ResourcesCraftingWindowRequest.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/windows/WindowsService.h"
#include "world/drops/WorldStorageIncome.h"
#include "world/facilities/CraftingFacilityPlaceholder.h"

namespace campfire {

void CraftingFacility::ReadCraftingFields(CraftingFacility& c, const engine::ComponentFields& f) {
    ReadBaseFields(c, f);
    f.ReadRef("_clickTrigger", c._clickTrigger);
    f.ReadObject("_visuals", c._visuals);
    f.ReadRef("_workingParticles", c._workingParticles);
    f.ReadObject("_exclamationMark", c._exclamationMark);
    f.ReadRefs("_animationPlaceholders", c._animationPlaceholders);
}

void CraftingFacility::Inject(engine::di::Injector& injector) {
    BasicFacility::Inject(injector);
    _windows = &injector.Get<WindowsService>();
    _crafting = &injector.Get<ResourcesCraftingModel>();
    _audio = injector.TryGet<AudioService>();  // none: silent, as without the audio module
    _configs = &injector.Get<ConfigsProviderService>();
    _pool = &injector.Get<IPoolService>();
}

void CraftingFacility::Start() {
    BasicFacility::Start();
    // A null model counts as locked, so the trigger is switched off.
    SetClickable(_crafting && _crafting->IsUnlocked(CraftingType()));
}

void CraftingFacility::SetClickable(bool on) {
    if (_clickTrigger) _clickTrigger->SetEnabled(on);
}

void CraftingFacility::Subscribe() {
    // Dropping the old tokens first keeps a second call from leaving two handlers on one event,
    // which would show each product twice.
    Unsubscribe();
    if (!_crafting) return;
    auto started = [this](eCraftingType type, std::int32_t) {
        // The model's events cover all crafting types, so each building filters for its own. The
        // second argument is ignored because CheckCraftingVisuals asks the model instead, which
        // lets one handler serve both events.
        if (type == CraftingType()) CheckCraftingVisuals();
    };
    _startedToken = _crafting->OnCraftProcesingStarted.Subscribe(started);
    _receiptToken = _crafting->OnSlotHasNewReceipt.Subscribe(started);
    _craftedToken = _crafting->OnSomethingCrafted.Subscribe([this](eCraftingType type, std::int32_t receipt) {
        if (type == CraftingType()) OnSomethingCrafted(receipt);
    });
    // Not filtered by type: CheckUnlocked looks up this building's own type, so another feature's
    // unlock only repeats the check and restarts the mark routine.
    _unlockedToken = _crafting->OnFeatureUnlocked.Subscribe([this](eCraftingType) { CheckUnlocked(false); });
}

void CraftingFacility::Unsubscribe() {
    if (!_crafting) return;
    _startedToken.Reset();
    _receiptToken.Reset();
    _craftedToken.Reset();
    _unlockedToken.Reset();
}

void CraftingFacility::InitView() {
    // The flag limits the warning to one per building, however often the view is set up.
    if (_animationPlaceholders.empty() && !_warnedNoPlaceholders) {
        _warnedNoPlaceholders = true;
        engine::log::Warning("CRAFTING :: " + Object().Name() + " has no product placeholders; finished products show no icon");
    }
    CheckCraftingVisuals();
    CheckUnlocked(true);
}

void CraftingFacility::CheckCraftingVisuals() {
    const bool working = _crafting && _crafting->IsCraftingNow(CraftingType());
    _working = working;
    if (_workingParticles) {
        if (working)
            _workingParticles->Play();
        else
            _workingParticles->Stop();
    }
    SetWorkingExtras(working);
}

// Applies the unlock state to the trigger and the visuals, and starts the mark routine. With fast
// the visuals appear at once, as InitView wants for a building already unlocked; otherwise they
// pop in over kShowTime.
void CraftingFacility::CheckUnlocked(bool fast) {
    const bool unlocked = _crafting && _crafting->IsUnlocked(CraftingType());
    SetClickable(unlocked);
    if (!unlocked) {
        if (_visuals) _visuals->SetActive(false);
        return;
    }
    // One watcher per building: a second unlock restarts it rather than adding another.
    StopRoutine(_markRoutine);
    _markRoutine = StartRoutine(ExclamationRoutine());
    // Visuals already showing are left alone, so an unlock elsewhere doesn't replay the pop-in.
    if (!_visuals || _visuals->ActiveSelf()) return;
    if (fast)
        _visuals->SetActive(true);
    else
        TweenExtensions::DoShowFancy(*_visuals, kShowTime, {});
}

// Checks every half second whether a recipe lacks resources, and animates the mark only when the
// answer changes. _isExclamationMarkActive is a member rather than a local, so a routine restarted
// by CheckUnlocked remembers that the mark is up and doesn't scale it in again. The loop ends at
// the first check that finds the building inactive in the hierarchy.
engine::Routine CraftingFacility::ExclamationRoutine() {
    auto& tweens = GetRuntime().Tweens();
    while (Object().ActiveInHierarchy()) {
        const bool needed = _crafting && _crafting->HasActiveRecipesWithoutResources(CraftingType());
        if (_exclamationMark && needed && !_isExclamationMarkActive) {
            _isExclamationMarkActive = true;
            _exclamationMark->SetActive(true);
            auto& t = _exclamationMark->GetTransform();
            // An earlier scale-out may still be running if the need returns within kMarkScaleTime;
            // it is removed so that two tweens don't scale the same transform.
            tweens.Kill(&t);
            tweens.Scale(t, 1.f, kMarkScaleTime);
        } else if (_exclamationMark && !needed && _isExclamationMarkActive) {
            _isExclamationMarkActive = false;
            auto& t = _exclamationMark->GetTransform();
            tweens.Kill(&t);
            auto* mark = _exclamationMark;
            // The object is switched off only after it has shrunk to 0; doing it right away would
            // cut the animation.
            tweens.Scale(t, 0.f, kMarkScaleTime).OnComplete([mark] { mark->SetActive(false); });
        }
        co_await engine::WaitSeconds{kMarkCheckPeriod};
    }
}

void CraftingFacility::Clicked() {
    // Checked here as well as through the trigger, so a call to Clicked on a locked building opens
    // nothing and makes no sound.
    if (!_crafting || !_crafting->IsUnlocked(CraftingType())) return;
    auto request = std::make_shared<ResourcesCraftingWindowRequest>();
    request->StartTab = CraftingType();
    request->PlayOpenSound = false;
    if (_windows) _windows->RequestWindow(request);
    if (_audio) _audio->PlaySound(eSoundType::RefinerySound);
}

void CraftingFacility::OnSomethingCrafted(std::int32_t receiptId) {
    // Refreshed before a spot is sought, so the working look is right even when there is no spot
    // for the product.
    CheckCraftingVisuals();
    CraftingFacilityPlaceholder* placeholder = ChoosePlaceholder();
    if (!placeholder) return;
    ShowProduct(*placeholder, receiptId);
    _activeAnimations.push_back(placeholder);
}

// Picks a random free placeholder, or falls back to one already in use. Null means that the
// product goes unshown.
CraftingFacilityPlaceholder* CraftingFacility::ChoosePlaceholder() {
    const int n = static_cast<int>(_animationPlaceholders.size());
    if (n == 0) return nullptr;
    auto& random = GetRuntime().GetRandom();
    for (int i = 0; i < n; ++i) {
        const int r = random.Range(0, n);
        // The modulo wraps the index: with n = 4, i = 3 and r = 2 it gives 5 % 4 = 1.
        auto* p = _animationPlaceholders[static_cast<std::size_t>((i + r) % n)];
        if (p && !p->IsBusy()) return p;
    }
    // Every spot is taken: the newest one shows the new product too.
    if (_activeAnimations.empty()) return nullptr;
    auto* reused = _activeAnimations.back();
    // Taken off the list because OnSomethingCrafted appends the spot again; without this it would
    // be listed twice and stay behind after one erase.
    _activeAnimations.pop_back();
    return reused;
}

void CraftingFacility::ShowProduct(CraftingFacilityPlaceholder& placeholder, std::int32_t receiptId) {
    placeholder.SetBusy(true);
    engine::SceneObject* label = nullptr;
    const auto* assets = _configs ? _configs->Get<ResourcesAssetsConfig>() : nullptr;
    // The label needs the pool, the assets configuration and a template name; lacking one of them,
    // label stays null and the spot is only held for a time.
    if (_pool && assets && !assets->WorldStorageUnload.empty())
        if (auto tmpl = GetRuntime().GetAssets().LoadTemplate("Templates", assets->WorldStorageUnload)) {
            label = &_pool->GetOrCreateObject(tmpl, true);
            label->GetTransform().SetPosition(placeholder.Transform().Position());
        }
    auto* spot = &placeholder;
    // Everything is captured by value because this runs after ShowProduct has returned. It undoes
    // what was taken: the label goes back to the pool, and the spot is unlisted and freed.
    auto finish = [this, spot, label] {
        if (label && _pool) _pool->Store(label);
        // On a reused spot the earlier label, ending first, frees it for both.
        const auto it = std::find(_activeAnimations.begin(), _activeAnimations.end(), spot);
        // On a reused spot the later of the two callbacks may find no entry, and erasing end()
        // would be undefined behaviour.
        if (it != _activeAnimations.end()) _activeAnimations.erase(it);
        spot->SetBusy(false);
    };
    // A label without a WorldStorageIncome falls through to the timed wait below, whose finish
    // still returns it to the pool.
    if (auto* income = label ? label->GetComponent<WorldStorageIncome>() : nullptr) {
        // A recipe that left the configuration shows the count alone.
        const auto* receipt = _crafting ? _crafting->GetReceipt(CraftingType(), receiptId) : nullptr;
        const std::string* icon = receipt && assets ? assets->GetResourceIcon(receipt->Output().ResourceType) : nullptr;
        income->Show(icon ? *icon : std::string(), 1, 0.f, finish);
        return;
    }
    // Without a label to show, the spot is still held for as long as one would rise.
    StartRoutine([finish]() -> engine::Routine {
        co_await engine::WaitSeconds{kProductLabelTime};
        finish();
    });
}

}  // namespace campfire
