#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/ReferenceSpace.h"
#include "engine/render/TextureId.h"

namespace engine::render {

// What the last finished frame cost.
struct RenderStats {
    int drawLists = 0;
    int drawCalls = 0;
    std::size_t vertices = 0;
    std::size_t indices = 0;
};

// Draws frames. A frame is BeginFrame, any number of Submit calls (drawn in order, later on
// top), EndFrame (which presents). Draw lists are in canvas pixels (ReferenceSpace); the
// renderer scales them to the framebuffer. 3D passes will arrive as further submissions.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void BeginFrame(Color clear) = 0;
    virtual void Submit(const DrawList& list) = 0;
    virtual void EndFrame() = 0;

    // Straight-alpha RGBA8 rows, top row first, tightly packed. Returns kNoTexture (and logs)
    // when the texture cannot be made.
    virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba8) = 0;
    // Replaces the pixels; the size may change. False for an unknown id or bad size.
    virtual bool UpdateTexture(TextureId id, int width, int height, const std::uint8_t* rgba8) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    // The id under which draw lists show the named texture a camera draws into (the same id
    // for the same name). It allocates nothing: a command of that id draws nothing until the
    // world has drawn the texture. kNoTexture from a renderer that draws no world (headless).
    virtual TextureId RenderTexture(std::string_view name) {
        (void)name;
        return kNoTexture;
    }

    // Draws `list` into an off-screen width x height target cleared to `clear` and reads it
    // back: straight-alpha RGBA8 rows, top row first, tightly packed. The list's pixels are the
    // target's own (y down). False (and a log line) when this renderer cannot.
    virtual bool RenderToPixels(const DrawList& list, glm::ivec2 size, Color clear, std::vector<std::uint8_t>& rgba8);

    // Writes the last finished frame as a PNG. False (and a log line) when there is none or
    // the file cannot be written.
    virtual bool Screenshot(const std::filesystem::path& pngPath) = 0;

    // Framebuffer size in real pixels.
    virtual glm::ivec2 ViewportSize() const = 0;
    virtual RenderStats LastFrameStats() const = 0;

    // The canvas the UI lays out in, for the current framebuffer.
    ReferenceSpace Space() const {
        const glm::ivec2 size = ViewportSize();
        return ReferenceSpace::ForFramebuffer(size.x, size.y);
    }
};

}  // namespace engine::render
