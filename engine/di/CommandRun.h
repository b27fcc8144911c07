#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::di {

class Command;
class CommandRunner;
class Injector;

// Makes one command of a list, with the dispatched payload already bound in.
struct CommandFactory {
    std::string name;
    std::function<std::unique_ptr<Command>(Injector&)> make;
};

// One dispatch of one command list: at once (all commands in order) or in sequence (the next
// command only after the previous one finished).
class CommandRun {
public:
    CommandRun(CommandRunner& runner, std::vector<CommandFactory> factories, bool sequence, Injector& injector,
               std::weak_ptr<void> injectorAlive);
    ~CommandRun();

    void Start();
    void OnCommandReleased(Command& command);
    bool Finished() const { return _finished; }

private:
    void RunNext();
    bool ExecuteOne(std::size_t index);
    void CheckFinished();

    CommandRunner& _runner;
    std::vector<CommandFactory> _factories;
    bool _sequence;
    Injector& _injector;
    std::weak_ptr<void> _injectorAlive;
    std::vector<std::unique_ptr<Command>> _commands;
    std::size_t _next = 0;
    int _pendingReleases = 0;
    bool _finished = false;
    bool _running = false;
};

// Owns the runs in progress, process-wide, so a run outlives the context that dispatched it;
// finished runs are freed at the end of the frame, never inside their own call stack.
class CommandRunner {
public:
    CommandRunner();
    ~CommandRunner();

    CommandRun& Add(std::unique_ptr<CommandRun> run);
    void Finish(CommandRun& run);
    void Collect();
    std::size_t ActiveRuns() const { return _runs.size(); }

private:
    std::vector<std::unique_ptr<CommandRun>> _runs;
    std::vector<std::unique_ptr<CommandRun>> _finished;
};

}  // namespace engine::di
