#include "engine/ui/ScreenAssets.h"

#include <chrono>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

ScreenAssets::ScreenAssets(const std::filesystem::path& contentRoot)
    : _made(std::async(std::launch::async, [this, contentRoot] {
          font.Load(render::Font::Locate(contentRoot, "DejaVuSans.ttf"));
          boldFont.Load(render::Font::Locate(contentRoot, "DejaVuSans-Bold.ttf"));
          sprites.LoadFolder(contentRoot / "Sprites");
      })) {}

ScreenAssets::~ScreenAssets() {
    if (_made.valid()) _made.wait();
}

bool ScreenAssets::Ready(render::Renderer& renderer) {
    if (!_ready && _made.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Finish(renderer);
    return _ready;
}

void ScreenAssets::WaitReady(render::Renderer& renderer) {
    if (!_ready) Finish(renderer);
}

void ScreenAssets::Finish(render::Renderer& renderer) {
    try {
        _made.get();
    } catch (const std::exception& e) {
        log::Error(std::string("SPRITES :: the screen's fonts and sprites could not all be made: ") + e.what());
    }
    sprites.Upload(renderer);
    _ready = true;
}

}  // namespace engine
