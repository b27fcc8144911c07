#pragma once

#include <atomic>
#include <filesystem>
#include <future>

#include "engine/render/Font.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

namespace render {
class Renderer;
}

// The fonts and painted sprites a window draws with. Loading and painting them is CPU work with
// no GL in it, so it runs on two threads of its own (sprites; fonts, with their common glyphs
// rendered while the sprites are painted) from construction: the window's GL set-up and the
// game's first frames run beside it. Main thread: poll Ready() (or WaitReady()); the first
// time it holds, the sprites go to the renderer, and from then on the fields may be used.
class ScreenAssets {
public:
    explicit ScreenAssets(const std::filesystem::path& contentRoot);
    // Waits for the thread: nothing it writes outlives it unfinished.
    ~ScreenAssets();
    ScreenAssets(const ScreenAssets&) = delete;
    ScreenAssets& operator=(const ScreenAssets&) = delete;

    bool Ready(render::Renderer& renderer);
    void WaitReady(render::Renderer& renderer);
    bool IsReady() const { return _ready; }

    render::Font font;
    render::Font boldFont;  // the "Headline-Bold" face of the dialogs' highlighted words
    SpriteLibrary sprites;

private:
    void Finish(render::Renderer& renderer);

    std::atomic<bool> _spritesMade{false};
    std::future<void> _made;  // the sprites
    std::future<void> _fonts;
    bool _ready = false;
};

}  // namespace engine
