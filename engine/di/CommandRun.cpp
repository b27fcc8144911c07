#include "engine/di/CommandRun.h"

#include <algorithm>
#include <exception>

#include "engine/di/Command.h"
#include "engine/log/Log.h"

namespace engine::di {

CommandRun::CommandRun(CommandRunner& runner, std::vector<CommandFactory> factories, bool sequence, Injector& injector,
                       std::weak_ptr<void> injectorAlive)
    : _runner(runner),
      _factories(std::move(factories)),
      _sequence(sequence),
      _injector(injector),
      _injectorAlive(std::move(injectorAlive)) {}

CommandRun::~CommandRun() {
    for (auto& c : _commands)
        if (c) c->_run = nullptr;
}

void CommandRun::Start() {
    _running = true;
    if (_sequence) {
        RunNext();
    } else {
        for (std::size_t i = 0; i < _factories.size(); ++i) ExecuteOne(i);
        _next = _factories.size();
    }
    _running = false;
    CheckFinished();
}

// Returns true when the command finished inside Execute (not retained).
bool CommandRun::ExecuteOne(std::size_t index) {
    const auto& factory = _factories[index];
    if (_injectorAlive.expired()) {
        log::Warning("COMMAND :: " + factory.name + " skipped: the context that bound it is gone");
        return true;
    }
    std::unique_ptr<Command> command;
    try {
        command = factory.make(_injector);
        command->_run = this;
        command->Execute();
    } catch (const std::exception& e) {
        log::Error("COMMAND :: " + factory.name + " failed: " + e.what());
        if (command) command->_finished = true;
        return true;
    } catch (...) {
        log::Error("COMMAND :: " + factory.name + " failed");
        if (command) command->_finished = true;
        return true;
    }
    const bool done = !command->_retained;
    if (done) command->_finished = true;
    if (!done) ++_pendingReleases;
    _commands.push_back(std::move(command));
    return done;
}

void CommandRun::RunNext() {
    while (_next < _factories.size()) {
        const std::size_t index = _next++;
        if (!ExecuteOne(index)) return;  // waits for its release
    }
}

void CommandRun::OnCommandReleased(Command& command) {
    (void)command;
    if (_pendingReleases > 0) --_pendingReleases;
    if (_sequence) {
        const bool wasRunning = _running;
        _running = true;
        RunNext();
        _running = wasRunning;
    }
    CheckFinished();
}

void CommandRun::CheckFinished() {
    if (_finished || _running) return;
    if (_pendingReleases > 0 || _next < _factories.size()) return;
    _finished = true;
    _runner.Finish(*this);
}

CommandRunner::CommandRunner() = default;
CommandRunner::~CommandRunner() = default;

CommandRun& CommandRunner::Add(std::unique_ptr<CommandRun> run) {
    _runs.push_back(std::move(run));
    return *_runs.back();
}

void CommandRunner::Finish(CommandRun& run) {
    auto it = std::find_if(_runs.begin(), _runs.end(), [&](const auto& r) { return r.get() == &run; });
    if (it == _runs.end()) return;
    _finished.push_back(std::move(*it));
    _runs.erase(it);
}

void CommandRunner::Collect() { _finished.clear(); }

}  // namespace engine::di
