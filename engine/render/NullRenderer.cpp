#include "engine/render/NullRenderer.h"

#include <string>

#include "engine/log/Log.h"

namespace engine::render {

void NullRenderer::BeginFrame(Color clear) {
    _clear = clear;
    _current = {};
    _inFrame = true;
}

void NullRenderer::Submit(const DrawList& list) {
    if (!_inFrame) {
        log::Warning("RENDER :: Submit outside BeginFrame/EndFrame; ignored");
        return;
    }
    ++_current.drawLists;
    for (const DrawCommand& command : list.Commands()) {
        if (command.indexCount == 0) continue;
        ++_current.drawCalls;
        if (command.mode == DrawMode::Geometry && command.texture != kNoTexture && !HasTexture(command.texture))
            ++_unknownTextureDraws;
    }
    _current.vertices += list.Vertices().size();
    _current.indices += list.Indices().size();
}

void NullRenderer::EndFrame() {
    if (!_inFrame) return;
    _inFrame = false;
    _last = _current;
    ++_frames;
}

TextureId NullRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba8) {
    if (width <= 0 || height <= 0 || rgba8 == nullptr) {
        log::Error("RENDER :: texture of " + std::to_string(width) + "x" + std::to_string(height) + " not created");
        return kNoTexture;
    }
    const TextureId id = _nextId++;
    _textures[id] = {width, height};
    return id;
}

bool NullRenderer::UpdateTexture(TextureId id, int width, int height, const std::uint8_t* rgba8) {
    auto found = _textures.find(id);
    if (found == _textures.end() || width <= 0 || height <= 0 || rgba8 == nullptr) return false;
    found->second = {width, height};
    return true;
}

void NullRenderer::DestroyTexture(TextureId id) { _textures.erase(id); }

glm::ivec2 NullRenderer::TextureSize(TextureId id) const {
    auto found = _textures.find(id);
    return found == _textures.end() ? glm::ivec2{0, 0} : found->second;
}

bool NullRenderer::Screenshot(const std::filesystem::path& pngPath) {
    log::Info("RENDER :: the headless renderer draws no pixels; no screenshot at " + pngPath.string());
    return false;
}

}  // namespace engine::render
