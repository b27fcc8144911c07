#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::di {
class Injector;
}

namespace campfire {

class DebugConsoleCheats;

// The in-game debug console: commands registered by name, run from one text line ("name arg
// arg"), each run and its answer logged. A line only ever reaches a registered command; nothing
// in it is handed to the system.
class DebugConsole {
public:
    using Handler = std::function<std::string(const std::vector<std::string>& args)>;

    static constexpr std::size_t kMaxLineLength = 512;

    explicit DebugConsole(engine::di::Injector& injector);
    DebugConsole();
    ~DebugConsole();

    // The console's own commands ("help"); more than once adds nothing.
    void Setup();
    bool IsSetUp() const { return _setUp; }

    // False (logged) when the name is taken, empty or holds a space.
    bool Register(const std::string& name, const std::string& help, Handler handler);
    bool Has(const std::string& name) const { return _commands.count(name) > 0; }
    std::vector<std::string> Names() const;

    // Runs one line. False for an empty, overlong or unknown line (logged); the answer of a
    // command that ran is logged and kept in LastAnswer.
    bool Run(const std::string& line);
    const std::string& LastAnswer() const { return _lastAnswer; }

    // The options container the game hands over once its services exist.
    void SetCheats(std::shared_ptr<DebugConsoleCheats> cheats);
    const DebugConsoleCheats* Cheats() const { return _cheats.get(); }

    static std::vector<std::string> Split(const std::string& line);

private:
    struct Command {
        std::string help;
        Handler handler;
    };
    std::map<std::string, Command> _commands;
    std::shared_ptr<DebugConsoleCheats> _cheats;
    std::string _lastAnswer;
    bool _setUp = false;
};

}  // namespace campfire
