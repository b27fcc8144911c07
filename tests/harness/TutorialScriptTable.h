#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "progression/tutorial/ATutorial.h"
#include "progression/tutorial/ATutorialHelper.h"
#include "progression/tutorial/ATutorialStep.h"
#include "progression/tutorial/ITutorialScripts.h"

namespace campfire::testing {

// A test's own tutorial scripts and start conditions, by id (TestGame::Options::tutorialScripts).
class TutorialScriptTable : public ITutorialScripts {
public:
    using StepList = std::vector<std::unique_ptr<ATutorialStep>>;
    using Steps = std::function<StepList()>;

    // A tutorial of that id whose steps the function builds at every start.
    TutorialScriptTable& Script(eTutorials id, Steps steps) {
        _scripts[id] = std::move(steps);
        return *this;
    }
    TutorialScriptTable& Helper(eTutorials id, std::function<std::unique_ptr<ATutorialHelper>()> make) {
        _helpers[id] = std::move(make);
        return *this;
    }
    int Started(eTutorials id) const {
        auto it = _starts.find(id);
        return it == _starts.end() ? 0 : it->second;
    }

    std::unique_ptr<ATutorial> CreateTutorial(eTutorials id) override;
    std::unique_ptr<ATutorialHelper> CreateHelper(eTutorials id) override {
        auto it = _helpers.find(id);
        return it == _helpers.end() ? nullptr : it->second();
    }

private:
    std::map<eTutorials, Steps> _scripts;
    std::map<eTutorials, std::function<std::unique_ptr<ATutorialHelper>()>> _helpers;
    std::map<eTutorials, int> _starts;
};

// A tutorial whose steps come from a test.
class ScriptedTutorial : public ATutorial {
public:
    ScriptedTutorial(eTutorials id, TutorialScriptTable::Steps steps) : _id(id), _steps(std::move(steps)) {}
    eTutorials TutorialType() const override { return _id; }
    eTutorials TutorialId() const override { return _id; }
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override { return _steps(); }

private:
    eTutorials _id;
    TutorialScriptTable::Steps _steps;
};

inline std::unique_ptr<ATutorial> TutorialScriptTable::CreateTutorial(eTutorials id) {
    auto it = _scripts.find(id);
    if (it == _scripts.end()) return nullptr;
    ++_starts[id];
    return std::make_unique<ScriptedTutorial>(id, it->second);
}

// A step that is done when the test opens its gate; it says when it starts.
class GateStep : public ATutorialStep {
public:
    struct Gate {
        int started = 0;
        std::function<void()> open;
        void Open() {
            if (auto o = std::exchange(open, nullptr)) o();
        }
        bool Waiting() const { return static_cast<bool>(open); }
    };
    explicit GateStep(std::shared_ptr<Gate> gate) : _gate(std::move(gate)) {}
    void Start() override {
        ++_gate->started;
        _gate->open = [this] { FinishStep(); };
    }
    void Dispose() override { _gate->open = nullptr; }

private:
    std::shared_ptr<Gate> _gate;
};

// A step that runs a test's function and is done at once.
class CallStep : public ATutorialStep {
public:
    explicit CallStep(std::function<void()> call) : _call(std::move(call)) {}
    void Start() override {
        _call();
        FinishStep();
    }

private:
    std::function<void()> _call;
};

// A start condition whose answer the test sets.
class FixedHelper : public ATutorialHelper {
public:
    explicit FixedHelper(std::shared_ptr<bool> canStart) : _canStart(std::move(canStart)) {}
    void Init() override {}
    void Dispose() override {}
    bool CanStartTutorial() const override { return *_canStart && ATutorialHelper::CanStartTutorial(); }

private:
    std::shared_ptr<bool> _canStart;
};

template <class... S>
TutorialScriptTable::StepList StepsOf(std::unique_ptr<S>... steps) {
    TutorialScriptTable::StepList list;
    (list.push_back(std::move(steps)), ...);
    return list;
}

// The given tutorials run and never end by themselves: what a test of a view that tags its
// elements while a tutorial runs needs.
inline std::shared_ptr<TutorialScriptTable> HeldTutorials(std::initializer_list<eTutorials> ids) {
    auto table = std::make_shared<TutorialScriptTable>();
    for (eTutorials id : ids)
        table->Script(id, [] { return StepsOf(std::make_unique<GateStep>(std::make_shared<GateStep::Gate>())); });
    return table;
}

}  // namespace campfire::testing
