/*
 * Plays a unit's particle emotes and drives the thought bubble over it. ReadFields only stores the
 * authored paths, because the particle systems are looked up when Init runs. Play and stop calls
 * then go through the resolved list by type. The bubble methods share the resource last read from
 * the unit's assignment, which picks the icon, and they do nothing when the unit has no bubble.
 */
#include "units/presentation/UnitEmoji.h"

#include "config/ResourcesAssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/di/Injector.h"
#include "units/core/Unit.h"
#include "units/core/UnitInfo.h"
#include "units/icons/UIUnitBubble.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace campfire {

void UnitEmoji::ReadFields(UnitEmoji& c, const engine::ComponentFields& f) {
    f.ReadRef("_bubble", c._bubble);
    auto it = f.Raw().find("_emoji");
    if (it == f.Raw().end() || !it->is_array()) return;
    // A template without a list leaves the emotes as they were; one with a list replaces them.
    c._emoji.clear();
    auto& paths = c._vfxPaths;
    paths.clear();
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        EmojySet set;
        if (auto t = entry.find("Type"); t != entry.end()) {
            // The type may be given as a number or a name; an unknown name, like a missing type,
            // becomes Happy.
            if (t->is_number_integer()) set.Type = static_cast<eEmojyType>(t->get<int>());
            else if (t->is_string()) set.Type = EnumInfo<eEmojyType>::FromName(t->get<std::string>()).value_or(eEmojyType::Happy);
        }
        auto v = entry.find("Vfx");
        // Paths and emotes are matched by index in Init, so an entry without a path still pushes
        // an empty string to keep the two lists aligned.
        paths.push_back(v != entry.end() && v->is_string() ? v->get<std::string>() : std::string());
        c._emoji.push_back(set);
    }
}

void UnitEmoji::Inject(engine::di::Injector& injector) {
    _tutorials = injector.TryGet<ITutorialProgress>();  // bound by the tutorials, above units; none: no tutorial is done
    _resourcesAssetsConfig = injector.Get<ConfigsProviderService>().Get<ResourcesAssetsConfig>();
}

void UnitEmoji::Init(Unit* unit) {
    AUnitModule::Init(unit);
    if (_bubble) _bubble->HideInstant();
    // Runs over the paths only at the first Init. They are cleared below, so a later Init finds
    // none and keeps the particle systems already found.
    for (std::size_t i = 0; i < _emoji.size() && i < _vfxPaths.size(); ++i) {
        if (_emoji[i].Vfx || _vfxPaths[i].empty()) continue;
        // A single dot names this module's own object; other paths are looked up from it.
        engine::SceneObject* o = _vfxPaths[i] == "." ? &Object() : Object().Find(_vfxPaths[i]);
        if (o) _emoji[i].Vfx = o->GetComponent<engine::particles::ParticleSystem>();
        if (!_emoji[i].Vfx) engine::log::Warning("UNITS :: " + Object().Path() + " has no particle system at '" + _vfxPaths[i] + "' for its emotes");
    }
    _vfxPaths.clear();
}

void UnitEmoji::PlayEmoji(eEmojyType type) {
    // Each entry of the type plays, so two entries with the same type make one combined emote.
    for (auto& set : _emoji)
        if (set.Type == type && set.Vfx) set.Vfx->Play();
}

void UnitEmoji::StopEmoji(eEmojyType type) {
    for (auto& set : _emoji)
        if (set.Type == type && set.Vfx) set.Vfx->Stop();
}

void UnitEmoji::ShowBubble(eBubbleType type) {
    if (!_bubble) return;
    if (type == eBubbleType::NoResource) ShowNoResourceBubble();
    else if (type == eBubbleType::Sleeping) ShowSleepBubble();
}

void UnitEmoji::ShowSleepBubble() {
    if (!_bubble) return;
    if (_tutorials && _tutorials->CurrentTutorialRunning() == eTutorials::T1_SurvivorsAssignment) return;
    _bubble->ShowSleepBubble();
    _bubble->Show();
}

void UnitEmoji::ShowNoResourceBubble() {
    if (!_bubble) return;
    // Stored before the check, so BubbleResource reports Undefined once the assignment is gone,
    // even though an open bubble is not hidden here.
    _resourceBubble = _unit ? _unit->Info().AssignedResource() : eResourceItem::Undefined;
    if (_resourceBubble == eResourceItem::Undefined) return;
    _bubble->ShowNoResourceBubble();
    SetBubbleIcon();
    _bubble->Show();
}

void UnitEmoji::UpdateResourcesBubble() {
    if (!_bubble) return;
    _resourceBubble = _unit ? _unit->Info().AssignedResource() : eResourceItem::Undefined;
    if (_resourceBubble != eResourceItem::Undefined) SetBubbleIcon();
}

void UnitEmoji::SetBubbleIcon() {
    // Callers have already checked _bubble. A resource without a configured icon leaves the
    // bubble's icon untouched.
    const std::string* icon = _resourcesAssetsConfig ? _resourcesAssetsConfig->GetResourceIcon(_resourceBubble) : nullptr;
    if (icon) _bubble->SetIcon(*icon);
}

void UnitEmoji::HideBubble() {
    if (_bubble) _bubble->Hide();
}

}  // namespace campfire
