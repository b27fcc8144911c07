/*
 * Keeps named commands in a sorted map and runs them from text lines. Run splits a line into
 * words, looks up the first and passes the others to its handler, whose answer is logged and kept.
 * Register accepts only names that Split would return unchanged, so each registered name can be
 * typed.
 */
#include "core/debug/DebugConsole.h"

#include "core/debug/DebugConsoleCheats.h"
#include "engine/log/Log.h"

namespace campfire {

DebugConsole::DebugConsole(engine::di::Injector& /*injector*/) {}
DebugConsole::DebugConsole() = default;
DebugConsole::~DebugConsole() = default;

// Runs of blanks count as one separator: " add  wood 5 " gives "add", "wood", "5".
std::vector<std::string> DebugConsole::Split(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    // The last word has no blank after it to close it.
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

void DebugConsole::Setup() {
    // Without this, a second call would draw the "exists already" warning for help.
    if (_setUp) return;
    _setUp = true;
    Register("help", "lists the commands", [this](const std::vector<std::string>&) {
        std::string out;
        // Reads the map at run time, so commands registered after Setup are listed too, in name
        // order.
        for (const auto& [name, command] : _commands) {
            if (!out.empty()) out += "\n";
            out += name + " - " + command.help;
        }
        return out;
    });
}

bool DebugConsole::Register(const std::string& name, const std::string& help, Handler handler) {
    // The size test refuses "a b"; the comparison refuses " a", which splits into one word but
    // loses its blank.
    if (name.empty() || Split(name).size() != 1 || Split(name)[0] != name || !handler) {
        engine::log::Warning("DEBUG :: a console command needs a one-word name and a handler ('" + name + "')");
        return false;
    }
    if (_commands.count(name)) {
        engine::log::Warning("DEBUG :: the console command '" + name + "' exists already");
        return false;
    }
    _commands[name] = Command{help, std::move(handler)};
    return true;
}

std::vector<std::string> DebugConsole::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : _commands) names.push_back(entry.first);
    return names;
}

bool DebugConsole::Run(const std::string& line) {
    // The limit itself is allowed: 512 characters run, 513 do not.
    if (line.size() > kMaxLineLength) {
        engine::log::Warning("DEBUG :: a console line of " + std::to_string(line.size()) + " characters is too long; ignored");
        return false;
    }
    auto words = Split(line);
    if (words.empty()) return false;
    const auto it = _commands.find(words.front());
    if (it == _commands.end()) {
        engine::log::Warning("DEBUG :: unknown console command '" + words.front() + "' (try 'help')");
        return false;
    }
    engine::log::Info("DEBUG :: > " + line);
    // Leaves out the command's name: "give wood 5" passes "wood" and "5".
    const std::vector<std::string> args(words.begin() + 1, words.end());
    // An empty answer still replaces the previous one, while a refused line leaves it as it was.
    _lastAnswer = it->second.handler(args);
    if (!_lastAnswer.empty()) engine::log::Info("DEBUG :: " + _lastAnswer);
    return true;
}

void DebugConsole::SetCheats(std::shared_ptr<DebugConsoleCheats> cheats) { _cheats = std::move(cheats); }

}  // namespace campfire
