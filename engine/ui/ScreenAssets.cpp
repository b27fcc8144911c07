#include "engine/ui/ScreenAssets.h"

#include <chrono>
#include <exception>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The characters the first frames' labels most likely show (counters and percentages first), in
// the order they are rendered ahead.
constexpr std::u32string_view kCommonCharacters =
    U" 0123456789%.,:+-/xKMBTv()!?abcdefghijklmnopqrstuvwxyzABCDEFGHIJLNOPQRSUVWXYZ'\"#&*;<=>@[]_|~$^`{}\\";
}  // namespace

ScreenAssets::ScreenAssets(const std::filesystem::path& contentRoot)
    : _made(std::async(std::launch::async, [this, contentRoot] {
          sprites.LoadFolder(contentRoot / "Sprites");
          _spritesMade.store(true, std::memory_order_release);
      })),
      _fonts(std::async(std::launch::async, [this, contentRoot] {
          font.Load(render::Font::Locate(contentRoot, "DejaVuSans.ttf"));
          boldFont.Load(render::Font::Locate(contentRoot, "DejaVuSans-Bold.ttf"));
          // Each glyph is a distance field to render, milliseconds each: the labels of the first
          // frame would render theirs on the main thread. While the sprites are still being
          // painted this thread renders the common ones instead, never making the screen wait.
          for (const char32_t c : kCommonCharacters) {
              if (_spritesMade.load(std::memory_order_acquire)) break;
              font.GetGlyph(c);
          }
      })) {}

ScreenAssets::~ScreenAssets() {
    if (_made.valid()) _made.wait();
    if (_fonts.valid()) _fonts.wait();
}

bool ScreenAssets::Ready(render::Renderer& renderer) {
    if (!_ready && _made.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
        _fonts.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Finish(renderer);
    return _ready;
}

void ScreenAssets::WaitReady(render::Renderer& renderer) {
    if (!_ready) Finish(renderer);
}

void ScreenAssets::Finish(render::Renderer& renderer) {
    for (auto* made : {&_made, &_fonts}) {
        try {
            made->get();
        } catch (const std::exception& e) {
            log::Error(std::string("SPRITES :: the screen's fonts and sprites could not all be made: ") + e.what());
        }
    }
    sprites.Upload(renderer);
    _ready = true;
}

}  // namespace engine
