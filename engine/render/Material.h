#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/PropertyBlock.h"

namespace engine::render {

// Draw order buckets: lower queues draw first. Queues below kQueueTransparent are opaque
// (sorted by material, front to back); from it on they blend (sorted back to front).
inline constexpr int kQueueBackground = 1000;
inline constexpr int kQueueGeometry = 2000;
inline constexpr int kQueueAlphaTest = 2450;
inline constexpr int kQueueTransparent = 3000;
inline constexpr int kQueueOverlay = 4000;

enum class BlendMode : std::uint8_t { Opaque, Alpha, Additive };
enum class CullMode : std::uint8_t { Back, Front, Off };

// How a draw treats the stencil buffer (off by default). Comparison and operation follow GL.
struct StencilState {
    enum class Compare : std::uint8_t { Always, Never, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
    enum class Op : std::uint8_t { Keep, Zero, Replace, Increment, Decrement, Invert };
    bool enabled = false;
    int reference = 0;
    std::uint8_t readMask = 0xFF;
    std::uint8_t writeMask = 0xFF;
    Compare compare = Compare::Always;
    Op pass = Op::Keep;
    friend bool operator==(const StencilState&, const StencilState&) = default;
};

// A shader ("lit": vertex colours under the scene's lights; "unlit": vertex colours as they
// are; "water": lit, blended, gently moving; "unit": lit, with the units' recolour flash,
// fade and sheen), a colour multiplying the vertex colours, the fixed-function state, the
// shader switches that are on and default values for the shader's own parameters.
// A renderer may show a copy of its own (a unit's, so that its flash touches no other unit).
struct Material {
    std::string name;
    std::string shader = "lit";
    int renderQueue = kQueueGeometry;
    Color color = Color::White();
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;
    StencilState stencil;
    PropertyBlock properties;
    std::vector<std::string> keywords;  // switches that are on, e.g. "_TEXTURE_RECOLOR"

    bool Transparent() const { return renderQueue >= kQueueTransparent; }
    bool IsKeywordEnabled(std::string_view k) const { return std::find(keywords.begin(), keywords.end(), k) != keywords.end(); }
    void EnableKeyword(std::string_view k) {
        if (!IsKeywordEnabled(k)) keywords.emplace_back(k);
    }
    void DisableKeyword(std::string_view k) { std::erase(keywords, k); }
};

}  // namespace engine::render
