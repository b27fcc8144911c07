/*
 * Steps layered state machines and writes the resulting pose into transforms. Update picks the
 * delta time and calls Step, which moves a layer's time on, fires its events, asks Transitions and
 * then updates the behaviours; once the layers have moved, Pose blends them from the lowest up.
 * Play and Transitions both change state by calling Exit and then Enter. Parameters are kept as
 * floats in _values and changed through Write, which marks the slot in every layer so that a
 * settled layer asks its transitions again. SetController rebuilds all state that depends on the
 * controller, so indices and parameter pointers from before it must not be kept.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"

namespace engine::anim {

namespace {
// An object with static lifetime, because CurrentStateName returns a reference and needs something
// to refer to when there is no state.
const std::string kNoState;
constexpr int kMaxEventLoopsPerStep = 16;  // a tiny looping state must not flood one frame
}  // namespace

// Swaps the controller without calling Exit, so behaviours of the old states hear no OnStateExit.
// The new layers start with no current state; the next Step enters their defaults unless Play
// comes first.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    for (auto& rest : _parts)  // the next controller finds the parts as they were
        if (rest.transform) {
            rest.transform->SetLocalPosition(rest.position);
            rest.transform->SetLocalRotation(rest.rotation);
            rest.transform->SetLocalScale(rest.scale);
        }
    // The controller is shared and const, so Resolve cannot run on it in place.
    if (controller && !controller->resolved) {  // built by hand: a resolved copy of its own
        auto copy = std::make_shared<AnimatorController>(*controller);
        copy->Resolve();
        controller = std::move(copy);
    }
    _controller = std::move(controller);
    _firstLayers = {};
    _moreLayers.clear();
    _layerCount = 0;
    _layerParts.clear();
    _values.clear();
    _parts.clear();
    _partIndex.clear();
    // With no controller the layer count stays 0, so ValidLayer refuses every layer and Step
    // returns at once.
    if (!_controller) return;
    for (const auto& l : _controller->layers) {
        LayerRun run;
        run.weight = l.weight;
        if (_layerCount < kInlineLayers)
            _firstLayers[static_cast<std::size_t>(_layerCount)] = run;
        else
            _moreLayers.push_back(run);
        ++_layerCount;
        LayerParts parts;
        parts.stateParts.resize(l.states.size());
        parts.behaviours.resize(l.states.size());
        _layerParts.push_back(std::move(parts));
    }
    // Pushed in slot order, so a slot number from the controller is also the index into _values.
    for (const auto& slot : _controller->slots) _values.push_back(slot.defaultValue);
    for (std::size_t l = 0; l < _controller->layers.size(); ++l) {
        const auto& states = _controller->layers[l].states;
        for (std::size_t s = 0; s < states.size(); ++s)
            for (const auto& make : states[s].behaviours)
                if (auto b = make ? make() : nullptr) _layerParts[l].behaviours[s].push_back(std::move(b));
    }
}

namespace {
// Searches depth first and returns the first match; the root itself is not compared.
SceneObject* FindByName(SceneObject& root, std::string_view name) {
    for (SceneObject* c : root.Children()) {
        if (c->Name() == name) return c;
        if (SceneObject* found = FindByName(*c, name)) return found;
    }
    return nullptr;
}
}  // namespace

// Turns a track's part name into an index into _parts. A name that is not found gets an entry too,
// with a null transform, so it is searched for and logged only once per controller.
int Animator::Part(const std::string& name) {
    auto it = _partIndex.find(name);
    if (it != _partIndex.end()) return it->second;
    SceneObject* o = Object().Find(name);
    // Only a plain name falls back to the search through all descendants; one with a slash must be
    // found by Find.
    if (!o && name.find('/') == std::string::npos) o = FindByName(Object(), name);
    if (!o) log::Warning("ANIMATOR :: '" + Object().Name() + "' has no part '" + name + "' to animate");
    PartRest rest;
    if (o) {
        rest.transform = &o->GetTransform();
        rest.position = rest.transform->LocalPosition();
        rest.rotation = rest.transform->LocalRotation();
        rest.scale = rest.transform->LocalScale();
    }
    const int index = static_cast<int>(_parts.size());
    _parts.push_back(rest);
    _partIndex.emplace(name, index);
    return index;
}

bool Animator::ShouldPose() const {
    // Step can be called directly before the first Update, when _runtime is still null.
    Runtime& rt = _runtime ? *_runtime : GetRuntime();
    if (!rt.SkipsUndrawn()) return true;
    // Drawn in the frame before this one (or in this one, drawn before the update).
    return Object().DrawnFrame() + 1 >= rt.Time().FrameCount();
}

// Samples the current state's clip and blends it into the transforms. It works on whatever the
// transforms hold at that moment, so Step must first restore the rest pose and then call it from
// layer 0 upward.
void Animator::Pose(int layer) {
    LayerRun& run = Run(layer);
    // Written as a negated comparison so that a NaN weight from the controller skips an upper
    // layer too.
    if (run.current < 0 || (layer > 0 && !(run.weight > 0.f))) return;
    const auto& s = _controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run.current)];
    if (!s.motion) return;
    const AnimationClip& clip = *s.motion;
    const double loops = run.normalizedTime;
    // A looping state at 2.25 samples at 0.25 of the clip, while one that does not loop stays on
    // the last frame at 1. A negative time of -0.25 gives 0.75 and 0.
    const double fraction = s.loop ? loops - std::floor(loops) : std::clamp(loops, 0.0, 1.0);
    const float at = static_cast<float>(fraction) * clip.length;
    // Layer 0 sets the pose whatever its weight; the layers above blend over it.
    const float w = layer == 0 ? 1.f : std::min(run.weight, 1.f);
    // Looked up once per state and then matched to the tracks by position. The cached indices stay
    // valid because SetController clears _layerParts and _parts together.
    StateParts& found = _layerParts[static_cast<std::size_t>(layer)].stateParts[static_cast<std::size_t>(run.current)];
    if (!found.found) {
        found.found = true;
        found.parts.clear();
        for (const auto& track : clip.tracks) found.parts.push_back(Part(track.part));
    }
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const auto& track = clip.tracks[i];
        Transform* t = _parts[static_cast<std::size_t>(found.parts[i])].transform;
        if (!t) continue;
        const AnimationClip::Key k = AnimationClip::Sample(track, at);
        // With weight 0.25, a lower pose at 0 and a key at 4 give 1. What the track does not move
        // keeps the value left by the layers below.
        if (track.position) t->SetLocalPosition(w >= 1.f ? k.position : glm::mix(t->LocalPosition(), k.position, w));
        if (track.rotation) t->SetLocalRotation(w >= 1.f ? k.rotation : glm::slerp(t->LocalRotation(), k.rotation, w));
        if (track.scale) t->SetLocalScale(w >= 1.f ? k.scale : glm::mix(t->LocalScale(), k.scale, w));
    }
}

int Animator::FindState(int layer, std::string_view name) const {
    if (!_controller || !ValidLayer(layer)) return -1;
    const auto& states = _controller->layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Attaching to the state the layer is already in does not call OnStateEnter; the behaviour first
// hears an update or the exit.
bool Animator::AddBehaviour(int layer, std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour) {
    const int index = FindState(layer, state);
    if (index < 0 || !behaviour) {
        log::Warning("ANIMATOR :: No state '" + std::string(state) + "' on layer " + std::to_string(layer) +
                     " for a behaviour");
        return false;
    }
    _layerParts[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(index)].push_back(std::move(behaviour));
    LayerRun& run = Run(layer);
    // UpdateBehaviours returns early on this flag, so without this a behaviour added to the
    // current state would hear no updates until the state was entered again.
    if (run.current == index) run.currentHasBehaviours = true;
    return true;
}

// Returns a pointer into _values, which is good only until SetController refills that vector.
// `what` is just the verb for the log line.
float* Animator::Parameter(std::string_view name, const char* what) {
    const int slot = _controller ? _controller->SlotOf(name) : -1;
    if (slot < 0) {
        log::Warning(std::string("ANIMATOR :: No parameter '") + std::string(name) + "' to " + what);
        return nullptr;
    }
    return &_values[static_cast<std::size_t>(slot)];
}

const float* Animator::Parameter(std::string_view name) const {
    const int slot = _controller ? _controller->SlotOf(name) : -1;
    return slot < 0 ? nullptr : &_values[static_cast<std::size_t>(slot)];
}

// `slot` must point into _values, as its index is worked out from the pointer. Writing the value
// already held marks nothing, so a layer at rest stays on its short way when the game sets the
// same value each frame.
void Animator::Write(float* slot, float value) {
    if (*slot == value) return;
    *slot = value;
    const std::uint64_t bit = AnimatorController::SlotBit(static_cast<int>(slot - _values.data()));
    // Layers share the values but check them at different times, so each has its own mask and
    // clears it by itself.
    for (int layer = 0; layer < _layerCount; ++layer) Run(layer).written |= bit;
}

void Animator::SetTrigger(std::string_view name) {
    if (float* v = Parameter(name, "set")) Write(v, 1.f);
}
void Animator::ResetTrigger(std::string_view name) {
    if (float* v = Parameter(name, "reset")) Write(v, 0.f);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (float* v = Parameter(name, "set")) Write(v, value ? 1.f : 0.f);
}
bool Animator::GetBool(std::string_view name) const {
    const float* v = Parameter(name);
    return v && *v != 0.f;
}
void Animator::SetFloat(std::string_view name, float value) {
    // Infinities and NaN become 0. A NaN would also differ from itself in Write and mark the slot
    // on every call.
    if (float* v = Parameter(name, "set")) Write(v, std::isfinite(value) ? value : 0.f);
}
float Animator::GetFloat(std::string_view name) const {
    const float* v = Parameter(name);
    return v ? *v : 0.f;
}
void Animator::SetInteger(std::string_view name, int value) {
    // Whole numbers are exact as floats only up to 16777216; 16777217 reads back as 16777216.
    if (float* v = Parameter(name, "set")) Write(v, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    const float* v = Parameter(name);
    if (!v) return 0;
    // A float parameter read as an int: limited to the int range instead of overflowing.
    if (*v >= 2147483520.f) return std::numeric_limits<int>::max();
    if (*v <= -2147483648.f) return std::numeric_limits<int>::min();
    // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(*v);
}
bool Animator::HasParameter(std::string_view name) const { return Parameter(name) != nullptr; }

// An unknown layer, or one that has not entered a state yet, gives the default AnimatorStateInfo.
AnimatorStateInfo Animator::InfoOf(int layer) const {
    AnimatorStateInfo info;
    if (!_controller || !ValidLayer(layer)) return info;
    const LayerRun& run = Run(layer);
    if (run.current < 0) return info;
    // The state's own values, as Enter copied them.
    info.shortNameHash = run.hash;
    info.normalizedTime = static_cast<float>(run.normalizedTime);
    info.length = run.length;
    info.speed = run.stateSpeed;
    info.loop = run.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const { return InfoOf(layer); }

bool Animator::IsInState(std::string_view state, int layer) const { return CurrentStateName(layer) == state; }

// The reference points into the controller's own data, so it must not outlive that controller.
const std::string& Animator::CurrentStateName(int layer) const {
    if (!_controller || !ValidLayer(layer)) return kNoState;
    const int current = Run(layer).current;
    if (current < 0) return kNoState;
    return _controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(current)].name;
}

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer) ? Run(layer).weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!ValidLayer(layer)) return;
    // Values below 0 or above 1 are stored and returned as given; Pose does the limiting.
    Run(layer).weight = std::isfinite(weight) ? weight : 0.f;
}

// Tells the behaviours only. run.current is left alone, so during OnStateExit the animator still
// reports the old state; Enter then replaces it.
void Animator::Exit(int layer) {
    LayerRun& run = Run(layer);
    const int state = run.current;
    if (state < 0) return;
    const AnimatorStateInfo info = InfoOf(layer);
    const auto& attached = _layerParts[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(state)];
    if (attached.empty()) return;
    const auto behaviours = attached;  // a behaviour may add behaviours
    for (const auto& b : behaviours) b->OnStateExit(*this, info, layer);
}

// Fills in the whole run before calling a behaviour or listener, so one that asks the animator
// about the layer already sees the new state. `state` must be a valid index.
void Animator::Enter(int layer, int state, double normalizedTime) {
    LayerRun& run = Run(layer);
    const auto& attached = _layerParts[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(state)];
    run.current = state;
    run.currentHasBehaviours = !attached.empty();
    run.normalizedTime = normalizedTime;
    {
        const auto& st = _controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
        run.length = st.length;
        run.stateSpeed = st.speed;
        run.events = !st.events.empty();
        run.loop = st.loop;
        run.hash = st.hash;
        // When a state is entered again, checkedState may already equal it. Resetting this bound
        // makes the next step ask the timed transitions against the restarted time.
        run.quietUntil = -std::numeric_limits<double>::infinity();
    }
    const AnimatorStateInfo info = InfoOf(layer);
    if (!attached.empty()) {
        // Copied because a behaviour may call AddBehaviour on this very list, which could move it
        // during the loop.
        const auto behaviours = attached;
        for (const auto& b : behaviours) b->OnStateEnter(*this, info, layer);
    }
    // Events placed at the very start fire on entry.
    const auto& s = _controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    // Entering part way, as Play at 0.5 does, skips the events at the start.
    if (onStateEvent && normalizedTime <= 0.0)
        for (const auto& e : s.events)
            if (e.normalizedTime <= 0.f) onStateEvent(e.name, layer);
}

// An unknown state leaves the layer as it is. Playing the current state restarts it, with both the
// exit and the enter calls. Before the first Step there is nothing to exit, and the played state
// takes the place of the default.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const int index = FindState(layer, state);
    if (index < 0) {
        log::Warning("ANIMATOR :: No state '" + std::string(state) + "' to play on layer " + std::to_string(layer));
        return;
    }
    Exit(layer);
    Enter(layer, index, std::isfinite(normalizedTime) ? normalizedTime : 0.0);
}

// Raises the events in the span after `from` up to and including `to`. As the next step starts at
// this `to`, an event exactly on the border is raised once. Time that stands still or runs
// backward raises none.
void Animator::FireEvents(int layer, double from, double to) {
    if (!onStateEvent || to <= from) return;
    const LayerRun& run = Run(layer);
    const int state = run.current;
    const auto& s = _controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    for (const auto& e : s.events) {
        if (e.normalizedTime <= 0.f && !s.loop) continue;  // fired on entry
        const double at = e.normalizedTime;
        if (!s.loop) {
            if (from < at && at <= to) onStateEvent(e.name, layer);
            continue;
        }
        // Each loop k passes k + at.
        double first = std::floor(from - at) + 1.0;
        // With at 0.25, from 0.9 and to 2.3, first is 1, and the event is raised for 1.25 and
        // 2.25. This line catches rounding in from - at. For an event at 0 in a loop entered at 0,
        // first is also 1, so the one raised on entry is not repeated.
        if (first + at <= from) first += 1.0;
        int fired = 0;
        // Loops beyond the limit are dropped, not carried over: a step across 40 loops raises the
        // event 16 times.
        for (double k = first; k + at <= to && fired < kMaxEventLoopsPerStep; k += 1.0, ++fired) {
            // Time can start below zero through Play; loops before the first raise nothing.
            if (k < 0.0) continue;
            onStateEvent(e.name, layer);
            if (Run(layer).current != state) return;  // a listener changed state
        }
    }
}

// Needs a layer that has a current state. It only reads, so asking a transition does not use up
// its triggers.
bool Animator::Holds(const AnimatorController::Transition& t, int layer) const {
    using M = AnimatorController::ConditionMode;
    const LayerRun& run = Run(layer);
    // Compared as the states' names: the name ids are those of the first state of each name.
    const int current = _controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run.current)].nameId;
    // A transition from any state is refused while its target is current; otherwise it would keep
    // restarting that state.
    if (t.fromState == AnimatorController::kAnyState ? t.toState == current : t.fromState != current) return false;
    // Time keeps counting across loops, so an exit time of 0.75 is met from 0.75 on and still at
    // 1.2, not only late in each loop.
    if (t.hasExitTime && run.normalizedTime < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        // A condition on an unknown parameter makes the whole transition fail.
        if (c.slot < 0) return false;
        const float* v = &_values[static_cast<std::size_t>(c.slot)];
        switch (c.mode) {
            case M::If: if (*v == 0.f) return false; break;
            case M::IfNot: if (*v != 0.f) return false; break;
            case M::Greater: if (!(*v > c.threshold)) return false; break;
            case M::Less: if (!(*v < c.threshold)) return false; break;
            case M::Equals: if (*v != c.threshold) return false; break;
            case M::NotEqual: if (*v == c.threshold) return false; break;
        }
    }
    return true;
}

// Resets only trigger slots; bools and numbers keep their values. Since layers share the values
// and step in order, a trigger used by a lower layer is already off when a higher one asks.
void Animator::UseTriggers(const AnimatorController::Transition& t) {
    if (!_controller) return;
    for (const auto& c : t.conditions)
        if (c.slot >= 0 && _controller->slots[static_cast<std::size_t>(c.slot)].trigger) Write(&_values[static_cast<std::size_t>(c.slot)], 0.f);
}

bool Animator::Transitions(int layer) {
    const auto& def = _controller->layers[static_cast<std::size_t>(layer)];
    LayerRun& run = Run(layer);
    const int state = run.current;
    const AnimatorController::Transition* fire = nullptr;
    // A transition without exit time holds on the state and the values it reads alone: one
    // found not to hold cannot until the state changes or one of those values is written, so
    // asking only the others finds the same first one.
    const bool sameState = run.checkedState == state;
    const auto pick = [&](int k) {
        if (static_cast<std::size_t>(k) >= def.transitions.size()) return false;
        const auto& t = def.transitions[static_cast<std::size_t>(k)];
        if (!Holds(t, layer)) return false;
        fire = &t;
        return true;
    };
    // Without a list for this state, all the layer's transitions are asked in order, and Holds
    // checks the source state.
    const bool hasWays = static_cast<std::size_t>(state) < def.ways.size();
    if (!hasWays) {
        for (std::size_t k = 0; k < def.transitions.size(); ++k)
            if (pick(static_cast<int>(k))) break;
    } else if (sameState && run.written == 0) {
        for (const int k : def.timedFrom[static_cast<std::size_t>(state)])
            if (pick(k)) break;
    } else {
        for (const auto& way : def.ways[static_cast<std::size_t>(state)]) {
            // Slots from 63 on share a bit, so writing slot 70 also asks again the transitions
            // that read slot 64. That costs an extra check but misses none.
            if (sameState && !way.timed && !(way.reads & run.written)) continue;
            if (pick(way.transition)) break;
        }
    }
    if (!fire) {
        run.checkedState = state;
        // Cleared only after a check in which nothing fired. A layer that leaves checkedState and
        // returns before another such check therefore still knows what was written meanwhile.
        run.written = 0;
        // Every timed way was asked and failed: those whose exit time is passed failed on their
        // values, the others cannot hold before their exit time.
        double until = std::numeric_limits<double>::infinity();
        if (hasWays && static_cast<std::size_t>(state) < def.timedFrom.size()) {
            for (const int k : def.timedFrom[static_cast<std::size_t>(state)]) {
                const auto& t = def.transitions[static_cast<std::size_t>(k)];
                const double exit = t.exitTime;
                // With exit times 0.5, 0.8 and 1.5 at time 0.6, the bound becomes 0.8. With none
                // ahead it stays infinite, and only a write or a state change wakes the layer.
                if (run.normalizedTime < exit && exit < until) until = exit;
            }
        } else {
            until = -std::numeric_limits<double>::infinity();
        }
        run.quietUntil = until;
        return false;
    }
    run.quietUntil = -std::numeric_limits<double>::infinity();
    const int to = fire->toState;
    if (to < 0) return false;
    // Done before the behaviours are called, so a trigger that one of them sets during the exit or
    // enter is kept for a later transition.
    UseTriggers(*fire);
    Exit(layer);
    Enter(layer, to, 0.0);
    return true;
}

void Animator::UpdateBehaviours(int layer) {
    if (!Run(layer).currentHasBehaviours) return;
    const int state = Run(layer).current;
    const auto& attached = _layerParts[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(state)];
    // Taken once, so all the behaviours get the same info even if one of them changes the state.
    const AnimatorStateInfo info = InfoOf(layer);
    // A behaviour may add behaviours or set another controller: those attached when the
    // frame began hear it, kept alive here (one held without copying the list).
    if (attached.size() == 1) {
        const std::shared_ptr<StateMachineBehaviour> b = attached.front();
        b->OnStateUpdate(*this, info, layer);
    } else {
        const auto behaviours = attached;
        for (const auto& b : behaviours) b->OnStateUpdate(*this, info, layer);
    }
}

void Animator::Step(float seconds) {
    if (!_controller) return;
    // A negative or non-finite time counts as 0. Such a step still enters default states, asks
    // transitions and poses.
    const double dt = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.0;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        LayerRun& run = Run(layer);
        // A quiet layer: its state was checked and nothing fired, nothing was written since and no
        // event can be heard. Below its next exit time its step is the time alone, without
        // reading the controller.
        const bool quiet = run.current >= 0 && run.checkedState == run.current && run.written == 0 &&
                           (!run.events || !onStateEvent);
        if (!quiet) {
            const auto& def = _controller->layers[static_cast<std::size_t>(layer)];
            if (def.states.empty()) continue;
            if (run.current < 0) {
                // Entering the default state is this layer's whole step; its time starts to run
                // with the next one.
                Enter(layer, def.defaultIndex, 0.0);
                continue;
            }
        }
        // At speed 1, a state speed of 0.5, length 2 and dt 0.1 add 0.1 * 0.5 / 2 = 0.025. A
        // negative product runs the time backward.
        const double rate = static_cast<double>(speed) * run.stateSpeed;
        const double before = run.normalizedTime;
        // A state without length plays out in one step.
        run.normalizedTime += run.length > 0.f ? dt * rate / run.length : (dt > 0.0 ? 1.0 : 0.0);
        // Strictly below: on reaching the exit time exactly, the transition may hold and has to be
        // asked.
        if (quiet && run.normalizedTime < run.quietUntil) {
            UpdateBehaviours(layer);
            continue;
        }
        if (!quiet && run.events) {
            const int state = run.current;
            // Events come before transitions, so one passed in this step is heard even if the
            // state is left in the same step.
            FireEvents(layer, before, Run(layer).normalizedTime);
            if (Run(layer).current != state) continue;
        }
        // At most one transition fires per layer and step. The state just entered has heard
        // OnStateEnter and gets its first update in the next step.
        if (!Transitions(layer)) UpdateBehaviours(layer);
    }
    if (!ShouldPose()) return;
    // Upper layers blend over what the transform holds, so without this reset a blend would creep:
    // half weight toward 4 from 0 would give 2, then 3, then 3.5 instead of staying at 2.
    for (auto& rest : _parts)
        if (rest.transform) {
            rest.transform->SetLocalPosition(rest.position);
            rest.transform->SetLocalRotation(rest.rotation);
            rest.transform->SetLocalScale(rest.scale);
        }
    // Lower layers first, so that each blends over the pose of those below.
    for (int layer = 0; layer < LayerCount(); ++layer) Pose(layer);
}

void Animator::Update() {
    if (!_clock) {  // the runtime outlives its components
        _runtime = &GetRuntime();
        _clock = &_runtime->Time();
    }
    Step(unscaledTime ? _clock->UnscaledDeltaTime() : _clock->DeltaTime());
}

}  // namespace engine::anim
