#include "units/presentation/UnitEmoji.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "units/icons/UIUnitBubble.h"

namespace campfire {

void UnitEmoji::ReadFields(UnitEmoji& c, const engine::ComponentFields& f) {
    f.ReadRef("_bubble", c._bubble);
    auto it = f.Raw().find("_emoji");
    if (it == f.Raw().end() || !it->is_array()) return;
    c._emoji.clear();
    auto& paths = c._vfxPaths;
    paths.clear();
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        EmojySet set;
        if (auto t = entry.find("Type"); t != entry.end()) {
            if (t->is_number_integer()) set.Type = static_cast<eEmojyType>(t->get<int>());
            else if (t->is_string()) set.Type = EnumInfo<eEmojyType>::FromName(t->get<std::string>()).value_or(eEmojyType::Happy);
        }
        auto v = entry.find("Vfx");
        paths.push_back(v != entry.end() && v->is_string() ? v->get<std::string>() : std::string());
        c._emoji.push_back(set);
    }
}

void UnitEmoji::Init(Unit* unit) {
    AUnitModule::Init(unit);
    for (std::size_t i = 0; i < _emoji.size() && i < _vfxPaths.size(); ++i) {
        if (_emoji[i].Vfx || _vfxPaths[i].empty()) continue;
        engine::SceneObject* o = _vfxPaths[i] == "." ? &Object() : Object().Find(_vfxPaths[i]);
        if (o) _emoji[i].Vfx = o->GetComponent<engine::particles::ParticleSystem>();
        if (!_emoji[i].Vfx) engine::log::Warning("UNITS :: " + Object().Path() + " has no particle system at '" + _vfxPaths[i] + "' for its emotes");
    }
    _vfxPaths.clear();
}

void UnitEmoji::PlayEmoji(eEmojyType type) {
    for (auto& set : _emoji)
        if (set.Type == type && set.Vfx) set.Vfx->Play();
}

void UnitEmoji::StopEmoji(eEmojyType type) {
    for (auto& set : _emoji)
        if (set.Type == type && set.Vfx) set.Vfx->Stop();
}

void UnitEmoji::ShowBubble(eBubbleType type) {
    if (!_bubble) return;
    if (type == eBubbleType::Sleeping)
        _bubble->ShowSleepBubble();
    else
        _bubble->ShowNoResourceBubble();
    _bubble->Show();
}

void UnitEmoji::HideBubble() {
    if (_bubble) _bubble->Hide();
}

}  // namespace campfire
