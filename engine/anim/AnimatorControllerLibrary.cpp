/*
 * Turns JSON documents into AnimatorController objects and keeps the loaded ones by name. Load
 * fetches the text through Assets and hands it to Parse, which fills parameters, then clips, then
 * each layer's states and transitions, since states look up clips and transitions look up states.
 * The small readers throw a Refusal on bad input, and Parse turns that into a logged error and a
 * null result. Behaviour types must be registered before a document naming them is parsed, because
 * Parse looks them up on the spot.
 */
#include "engine/anim/AnimatorControllerLibrary.h"

#include <cmath>
#include <map>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"

namespace engine::anim {

namespace {

using json = nlohmann::json;
using C = AnimatorController;

struct Refusal {
    std::string message;
};

float Number(const json& j, const char* key, float fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number() || !std::isfinite(it->get<double>()))
        throw Refusal{where + ": '" + key + "' should be a number"};
    return it->get<float>();
}

// On a JSON value that is not an object, find gives end(), so a stray 5 in a list of objects is
// refused as missing its required key. A present but empty text passes even when required.
std::string Text(const json& j, const char* key, const std::string& where, bool required) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) throw Refusal{where + ": missing '" + key + "'"};
        return {};
    }
    if (!it->is_string()) throw Refusal{where + ": '" + key + "' should be a text"};
    return it->get<std::string>();
}

// Returns a reference into j, so the result lives only as long as the document. The static empty
// array gives an absent key something to refer to, and callers loop over it zero times.
const json& List(const json& j, const char* key, const std::string& where) {
    static const json empty = json::array();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_array()) throw Refusal{where + ": '" + key + "' should be a list"};
    return *it;
}

// Returns whether the key was there and leaves out untouched if not. ReadClip relies on both: the
// first marks the channel as animated, the second keeps the value carried over from the previous
// key.
bool Vec3(const json& j, const char* key, glm::vec3& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number())
        throw Refusal{where + ": '" + key + "' should be three numbers"};
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    return true;
}

std::shared_ptr<AnimationClip> ReadClip(const json& j, const std::string& where) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = Text(j, "name", where, true);
    const std::string at = where + " '" + clip->name + "'";
    clip->length = Number(j, "length", 1.f, at);
    if (!(clip->length > 0.f)) throw Refusal{at + ": 'length' should be above 0"};
    for (const auto& t : List(j, "tracks", at)) {
        AnimationClip::Track track;
        track.part = Text(t, "part", at + " track", true);
        const std::string tw = at + " track '" + track.part + "'";
        // Carries each key's values into the next. With a position of (1, 0, 0) at time 0 and only
        // a rotation at time 1, the second key still has position (1, 0, 0). The first key starts
        // from the Key defaults.
        AnimationClip::Key previous;
        for (const auto& k : List(t, "keys", tw)) {
            AnimationClip::Key key = previous;  // a channel a key leaves out holds its last value
            key.time = Number(k, "time", 0.f, tw);
            // Equal times are allowed; only a step back is refused. A key without a time counts as
            // 0, so it is refused after a key at 0.5.
            if (!track.keys.empty() && key.time < track.keys.back().time)
                throw Refusal{tw + ": keys should be in time order"};
            glm::vec3 euler;
            // The |= must not become a short-circuiting ||: that would skip Vec3 once the flag is
            // set, and the positions of later keys would never be read.
            track.position |= Vec3(k, "position", key.position, tw);
            // euler is filled only when Vec3 returns true, so it is used only inside this branch.
            // The document holds degrees and glm::quat takes radians.
            if (Vec3(k, "rotation", euler, tw)) {
                key.rotation = glm::quat(glm::radians(euler));
                track.rotation = true;
            }
            track.scale |= Vec3(k, "scale", key.scale, tw);
            track.keys.push_back(key);
            previous = key;
        }
        if (track.keys.empty()) throw Refusal{tw + ": has no keys"};
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

C::ConditionMode ModeOf(const std::string& m, const std::string& where) {
    static const std::map<std::string, C::ConditionMode> modes = {
        {"If", C::ConditionMode::If},           {"IfNot", C::ConditionMode::IfNot},
        {"Greater", C::ConditionMode::Greater}, {"Less", C::ConditionMode::Less},
        {"Equals", C::ConditionMode::Equals},   {"NotEqual", C::ConditionMode::NotEqual}};
    auto it = modes.find(m);
    if (it == modes.end()) throw Refusal{where + ": unknown condition mode '" + m + "'"};
    return it->second;
}

}  // namespace

bool AnimatorControllerLibrary::RegisterBehaviour(std::string type, BehaviourReader reader) {
    if (type.empty() || !reader || _behaviours.count(type)) {
        log::Error("ANIMATOR :: Behaviour type '" + type + "' is registered already; ignored");
        return false;
    }
    _behaviours.emplace(std::move(type), std::move(reader));
    return true;
}

// The controller is built in a local and returned only if nothing threw, so a refused document
// never yields a half-filled one. The cache is not touched here.
std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Parse(std::string_view text,
                                                                           std::string_view name) const {
    auto c = std::make_shared<C>();
    std::string title(name);
    try {
        json doc;
        if (std::string error; !BoundedJsonParser::Parse(text, doc, error)) throw Refusal{"unreadable document (" + error + ")"};
        if (!doc.is_object()) throw Refusal{"the document is not an object"};
        // The document's own name replaces the given one in messages and behaviour contexts. A
        // name that is not a text is passed over, not refused.
        if (auto n = doc.find("name"); n != doc.end() && n->is_string()) title = n->get<std::string>();

        for (const auto& p : List(doc, "parameters", "parameters")) {
            C::Parameter param;
            param.name = Text(p, "name", "a parameter", true);
            const std::string type = Text(p, "type", "parameter '" + param.name + "'", true);
            if (type == "Int") param.type = C::ParameterType::Int;
            else if (type == "Float") param.type = C::ParameterType::Float;
            else if (type == "Bool") param.type = C::ParameterType::Bool;
            else if (type == "Trigger") param.type = C::ParameterType::Trigger;
            else throw Refusal{"parameter '" + param.name + "': unknown type '" + type + "'"};
            // The default is read as a float whatever the declared type: true becomes 1, false
            // becomes 0, and a text is refused by Number.
            if (auto v = p.find("value"); v != p.end())
                param.defaultValue = v->is_boolean() ? (v->get<bool>() ? 1.f : 0.f) : Number(p, "value", 0.f, "parameter '" + param.name + "'");
            c->parameters.push_back(std::move(param));
        }

        std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
        for (const auto& j : List(doc, "clips", "clips")) {
            auto clip = ReadClip(j, "clip");
            // A later clip with the same name replaces the earlier one.
            clips[clip->name] = std::move(clip);
        }

        for (const auto& l : List(doc, "layers", "layers")) {
            C::Layer layer;
            layer.name = Text(l, "name", "a layer", true);
            const std::string lw = "layer '" + layer.name + "'";
            layer.weight = Number(l, "weight", 1.f, lw);
            layer.defaultState = Text(l, "default", lw, false);
            for (const auto& s : List(l, "states", lw)) {
                C::State state;
                state.name = Text(s, "name", lw + " state", true);
                const std::string sw = lw + " state '" + state.name + "'";
                state.clip = Text(s, "clip", sw, false);
                if (state.clip.empty()) {
                    log::Warning("ANIMATOR :: Controller '" + title + "' " + sw + " has no clip; it holds still");
                } else if (auto found = clips.find(state.clip); found != clips.end()) {
                    state.motion = found->second;
                } else {
                    log::Warning("ANIMATOR :: Controller '" + title + "' " + sw + " names a missing clip '" + state.clip +
                                 "'; it holds still");
                }
                // An explicit length wins, then the clip's, then 1: a state with a clip of length
                // 2.5 and no 'length' of its own gets 2.5.
                state.length = Number(s, "length", state.motion ? state.motion->length : 1.f, sw);
                state.speed = Number(s, "speed", 1.f, sw);
                if (auto lp = s.find("loop"); lp != s.end()) {
                    if (!lp->is_boolean()) throw Refusal{sw + ": 'loop' should be true or false"};
                    state.loop = lp->get<bool>();
                }
                for (const auto& e : List(s, "events", sw))
                    state.events.push_back({Number(e, "time", 0.f, sw), Text(e, "name", sw + " event", true)});
                for (const auto& b : List(s, "behaviours", sw)) {
                    const std::string type = Text(b, "type", sw + " behaviour", true);
                    auto reader = _behaviours.find(type);
                    if (reader == _behaviours.end()) {
                        log::Warning("ANIMATOR :: Controller '" + title + "' " + sw + ": unknown behaviour '" + type +
                                     "'; left out");
                        continue;
                    }
                    const std::string context = title + "." + state.name + "." + type;
                    // Stores a factory, not a behaviour: each call runs the reader on the fields
                    // again. It holds copies of the fields and the reader because doc is gone once
                    // the try block ends, and a reference to b would then dangle.
                    state.behaviours.push_back([fields = b, context, read = reader->second] {
                        std::vector<ComponentFields::Fixup> fixups;
                        return read(ComponentFields(fields, context, fixups));
                    });
                }
                layer.states.push_back(std::move(state));
            }
            for (const auto& t : List(l, "transitions", lw)) {
                C::Transition tr;
                tr.from = Text(t, "from", lw + " transition", false);
                tr.to = Text(t, "to", lw + " transition", true);
                const std::string tw = lw + " transition to '" + tr.to + "'";
                bool known = false;
                // Only this layer's states are searched, so all of them must be read before its
                // transitions.
                for (const auto& s : layer.states) known = known || s.name == tr.to;
                if (!known) throw Refusal{tw + ": no such state"};
                // The key's presence switches the exit time on, so an 'exitTime' of 0 still
                // counts.
                if (t.contains("exitTime")) {
                    tr.hasExitTime = true;
                    tr.exitTime = Number(t, "exitTime", 1.f, tw);
                }
                // A condition with an absent or empty mode is read as 'If', and an absent
                // threshold as 0.
                for (const auto& cond : List(t, "conditions", tw))
                    tr.conditions.push_back({Text(cond, "parameter", tw, true),
                                             ModeOf(Text(cond, "mode", tw, false).empty() ? "If" : Text(cond, "mode", tw, false), tw),
                                             Number(cond, "threshold", 0.f, tw)});
                layer.transitions.push_back(std::move(tr));
            }
            c->layers.push_back(std::move(layer));
        }
    } catch (const Refusal& r) {
        log::Error("ANIMATOR :: Controller '" + title + "' refused: " + r.message);
        return nullptr;
    } catch (const json::exception& e) {
        log::Error("ANIMATOR :: Controller '" + title + "' refused: unreadable document (" + e.what() + ")");
        return nullptr;
    }
    // Runs once all layers are in place and while the controller is still mutable; callers get it
    // as const.
    c->Resolve();
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Load(std::string_view name) {
    const std::string key(name);
    if (auto it = _cache.find(key); it != _cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> c;
    const auto text = _assets ? _assets->ReadText("Animators/" + key + ".json") : std::nullopt;
    if (!text)
        log::Error("ANIMATOR :: Controller '" + key + "' refused: no document Animators/" + key + ".json");
    else
        c = Parse(*text, name);
    // The key is the requested name, not the one inside the document. A failed load is cached as
    // null too, so it is logged once and not tried again, and a behaviour registered later does
    // not reach a controller cached here.
    _cache.emplace(key, c);
    return c;
}

}  // namespace engine::anim
