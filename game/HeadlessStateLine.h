#pragma once

#include <string>

namespace campfire {

class Game;

// The line a headless run prints each game minute: the wallet, the stock of each raw resource,
// the survivors at work, the campfire and what the island is fighting. It reads the models (no
// walk over the scenes); until the start sequence is done it gives the loading bar.
class HeadlessStateLine {
public:
    explicit HeadlessStateLine(Game& game) : _game(game) {}

    std::string Read();

private:
    Game& _game;
    bool _islandUp = false;
};

}  // namespace campfire
