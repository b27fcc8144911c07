/*
 * Draws a frame's 3D views with OpenGL ES 3.0 and leaves the picture in the framebuffer that was
 * bound when Draw was called. Init links the programs and records their uniforms, and Draw does
 * nothing until that has succeeded. Draw then takes the views in order: one with a target name is
 * filmed into a texture, the others go into a private colour and depth-stencil framebuffer, with
 * opaque draws, blended draws and extra passes interleaved. DrawList turns materials into GL state
 * and gets its geometry from Upload (kept on the GPU) or Stream (rewritten when drawn). Textures
 * rendered by one view or pass reach later shaders by name, through the shared tables of targets
 * and globals. Those globals persist from pass to pass and frame to frame until Release.
 */
#include "engine/backend/sdl/GlesWorld.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/GlStencil.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/WorldFrame.h"

namespace engine::sdl {
namespace {

using render::MeshVertex;

// The colour arrives as the bytes of a little-endian 0xRRGGBBAA, i.e. A, B, G, R.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in mat4 a_instance;
uniform mat4 u_model;
uniform int u_instanced;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform float u_time;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_local;
// @GAME_SOURCE@
void main() {
    v_local = a_position;
#ifdef BLIT
    v_uv = a_position.xy;
    v_world = vec3(0.0);
    v_normal = vec3(0.0, 1.0, 0.0);
    v_color = vec4(1.0);
    gl_Position = vec4(a_position.xy * 2.0 - 1.0, 0.0, 1.0);
#else
    mat4 model = u_instanced != 0 ? a_instance : u_model;
    vec4 world = model * vec4(a_position, 1.0);
#ifdef HAS_DISPLACE
    world = Displace(world, a_position);
#endif
    v_world = world.xyz;
    v_normal = u_instanced != 0 ? mat3(a_instance) * a_normal : u_normalMatrix * a_normal;
    v_color = a_color.abgr;
    gl_Position = u_viewProjection * world;
    v_uv = vec2(0.0);
#endif
}
)";

// The defines that Link puts in front choose one branch of main, so this text carries no version
// line of its own. Programs with none of the special defines, which includes a game's, get the lit
// branch and read the light map. The marker follows the uniforms, so game code can use them, and
// defining HAS_SURFACE_LIGHT there switches on the call to SurfaceLight. The blur weights add up
// to one (0.375 + 2 * 0.25 + 2 * 0.0625), so blurring keeps the brightness.
constexpr const char* kLit = R"(
precision highp float;
uniform vec4 u_color;
uniform vec3 u_ambient;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec4 u_pointPosition[8];
uniform vec4 u_pointColor[8];
uniform int u_pointCount;
uniform vec3 u_cameraPosition;
uniform vec4 _Emission;
#ifdef UNIT
uniform int u_keywords;  // 1: _TEXTURE_RECOLOR, 2: _TEXTURE_COLOR_MOD
uniform float _MainTexProgress;
uniform vec4 _MainTexMod;
uniform float _AlphaModifier;
uniform float _MatcapPower;
#endif
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
out vec4 o_color;
in vec2 v_uv;
in vec3 v_local;
#ifdef BLIT
uniform sampler2D _MainTex;
uniform vec4 _BlurStep;
#endif
#if defined(LIGHTDISC) || defined(LIGHTWAVE)
uniform vec4 _LightColor;
uniform vec4 _EdgeSize;
uniform vec4 _EdgeContrast;
uniform float _EdgePower;
uniform vec4 _LightMapWaveColor;
float Shaped(float t, float a, float b) { return b > a + 1e-3 ? smoothstep(a, b, t) : t; }
#endif
#if !defined(BLIT) && !defined(UNLIT) && !defined(LIGHTDISC) && !defined(LIGHTWAVE)
#define READS_LIGHT_MAP
// The light map from above: rgb the light of the discs and rings, alpha how clear of fog.
uniform sampler2D _LightsMap;
uniform float _LightsMap_Pixel;
uniform float _LightsMap_Aspect;
uniform float _MapSize;
uniform vec4 _MapCenter;
uniform mat4 _MapRotation;
uniform vec4 _UtilsFogColor;
vec4 LightMapAt(vec3 world) {
    vec3 p = (_MapRotation * vec4(world - _MapCenter.xyz, 0.0)).xyz;
    vec2 uv = vec2(p.x / (_MapSize * max(_LightsMap_Aspect, 1e-3)), p.z / _MapSize) + 0.5;
    return texture(_LightsMap, uv);
}
#endif
// @GAME_SOURCE@
void main() {
    vec4 base = v_color * u_color;
#ifdef UNIT
    // The hit flash: with both switches on, the colour blends toward _MainTexMod.
    if (u_keywords == 3) base.rgb = mix(base.rgb, _MainTexMod.rgb, _MainTexProgress);
    base.a *= _AlphaModifier;
#endif
#ifdef BLIT
#ifdef BLUR
    // Five taps along the step (in texels of the source).
    vec2 texel = _BlurStep.xy / vec2(textureSize(_MainTex, 0));
    vec4 sum = texture(_MainTex, v_uv) * 0.375;
    sum += (texture(_MainTex, v_uv + texel) + texture(_MainTex, v_uv - texel)) * 0.25;
    sum += (texture(_MainTex, v_uv + texel * 2.0) + texture(_MainTex, v_uv - texel * 2.0)) * 0.0625;
    o_color = sum * u_color;
#else
    o_color = texture(_MainTex, v_uv) * u_color;
#endif
#elif defined(LIGHTDISC)
    // A flat disc of unit diameter: full inside, fading over the edge to its rim.
    float r = length(v_local.xz) * 2.0;
    float t = clamp((1.0 - r) / max(_EdgeSize.x * 2.0, 1e-4), 0.0, 1.0);
    float a = Shaped(t, _EdgeContrast.x, _EdgeContrast.y) * _LightColor.a * base.a;
    o_color = vec4(_LightColor.rgb * base.rgb, a);
#elif defined(LIGHTWAVE)
    // A ring at the rim of a unit-diameter disc: rising over the outer edge, fading over the inner.
    float r = length(v_local.xz) * 2.0;
    float outer = max(_EdgeSize.x, 1e-4), inner = max(_EdgeSize.y, 1e-4);
    float peak = 1.0 - outer;
    float a = r > peak ? Shaped(clamp((1.0 - r) / outer, 0.0, 1.0), _EdgeContrast.x, _EdgeContrast.y)
                       : Shaped(clamp((r - (peak - inner)) / inner, 0.0, 1.0), _EdgeContrast.z, _EdgeContrast.w);
    o_color = vec4(_LightMapWaveColor.rgb * base.rgb, a * _EdgePower * base.a);
#elif defined(UNLIT)
    o_color = vec4(base.rgb + _Emission.rgb, base.a);
#else
    vec3 n = normalize(v_normal);
    vec3 light = u_ambient + u_lightColor * max(dot(n, -u_lightDirection), 0.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= u_pointCount) break;
        vec3 d = u_pointPosition[i].xyz - v_world;
        float dist = max(length(d), 1e-4);
        float fall = clamp(1.0 - dist / u_pointPosition[i].w, 0.0, 1.0);
        // Wrapped diffuse: faces turned a little away still catch some firelight.
        float facing = clamp(dot(n, d / dist) * 0.7 + 0.3, 0.0, 1.0);
        light += u_pointColor[i].rgb * fall * fall * facing;
    }
#ifdef READS_LIGHT_MAP
    vec4 lightMap = _LightsMap_Pixel > 0.0 ? LightMapAt(v_world) : vec4(0.0, 0.0, 0.0, 1.0);
    light += lightMap.rgb * 1.4;
#endif
    vec3 colour = base.rgb * light;
#ifdef UNIT
    // A matcap-like sheen: edges turned from the eye catch light, scaled by _MatcapPower.
    float rim = 1.0 - max(dot(n, normalize(u_cameraPosition - v_world)), 0.0);
    colour += base.rgb * rim * rim * _MatcapPower;
#endif
#ifdef HAS_SURFACE_LIGHT
    colour += SurfaceLight(n, v_world);
#endif
    // Soft roll-off: firelight near the flame brightens without burning out to flat yellow.
    colour = vec3(1.0) - exp(-colour * 1.25);
    float dark = 1.0;
#ifdef READS_LIGHT_MAP
    // Beyond the fog mask the night mist closes in.
    dark = 1.0 - clamp(lightMap.a, 0.0, 1.0);
    colour = mix(colour, _UtilsFogColor.rgb, _UtilsFogColor.a * dark);
#endif
    // A body that glows of itself shows through the mist that hides the rest; in the firelight
    // its own colours do.
    colour = min(colour + _Emission.rgb * dark, vec3(1.0));
    o_color = vec4(colour, base.a);
#endif
}
)";

// A game's source goes in where the stage marks it, with the stage's name defined.
std::string WithGameSource(std::string stage, const char* define, const std::string& source) {
    // The marker is itself a GLSL comment, so a stage that gets no game source compiles with it
    // still in place.
    const std::string marker = "// @GAME_SOURCE@\n";
    const auto at = stage.find(marker);
    if (at == std::string::npos || source.empty()) return stage;
    // Both stages receive the same source. The define ahead of it (VERTEX_STAGE or FRAGMENT_STAGE)
    // lets that source keep code for one stage out of the other.
    stage.replace(at, marker.size(), std::string("#define ") + define + "\n" + source + "\n");
    return stage;
}

// GLSL wants the version directive before anything else, so the defines have to go right after it.
// The vertex text already begins with that directive and has it swapped for the combined head,
// while the fragment text has none and gets the head in front.
unsigned Link(const std::string& defines, const std::string& source = {}) {
    const std::string head = "#version 300 es\n" + defines;
    std::string vertex = kVertex;
    vertex.replace(0, std::string("#version 300 es\n").size(), head);
    return GlProgram::Link(WithGameSource(vertex, "VERTEX_STAGE", source), WithGameSource(head + kLit, "FRAGMENT_STAGE", source),
                           "world shader", "world program");
}

// Uploads the leading parts of `v` as the uniform's declared type.
void SetVector(const glm::vec4& v, unsigned type, int location) {
    // The type is the one GL reported for the uniform, since a glUniform call of the wrong type is
    // an error and sets nothing. An int drops the fraction, so 2.9 arrives as 2. Types without a
    // case are left alone: a matrix such as _MapRotation also passes through here as a parameter,
    // but gets its value from the globals' matrices in DrawList.
    switch (type) {
        case GL_FLOAT: glUniform1f(location, v.x); break;
        case GL_FLOAT_VEC2: glUniform2f(location, v.x, v.y); break;
        case GL_FLOAT_VEC3: glUniform3f(location, v.x, v.y, v.z); break;
        case GL_FLOAT_VEC4: glUniform4f(location, v.x, v.y, v.z, v.w); break;
        case GL_INT: glUniform1i(location, static_cast<GLint>(v.x)); break;
        default: break;
    }
}

}  // namespace

GlesWorld::~GlesWorld() = default;

// Needs a current GL context. After a success further calls return at once, so a new set of
// shaders takes effect only after Release.
bool GlesWorld::Init(const std::vector<render::ShaderSource>& shaders) {
    if (_ready) return true;
    struct Entry {
        std::string name, defines, source;
    };
    // The engine's programs come first so that the name check below finds them before a game's
    // shader can take one of their names.
    std::vector<Entry> programs = {
        {"lit", "", ""}, {"unlit", "#define UNLIT\n", ""}, {"blit", "#define BLIT\n", ""}, {"blur", "#define BLIT\n#define BLUR\n", ""},
        {"lightdisc", "#define LIGHTDISC\n", ""}, {"lightwave", "#define LIGHTWAVE\n", ""}, {"unit", "#define UNIT\n", ""}};
    for (const render::ShaderSource& shader : shaders) {
        // The search also covers the game shaders added so far, so of two with the same name the
        // first is kept. Names have to be unique here because each program is stored under its
        // name further down.
        if (std::any_of(programs.begin(), programs.end(), [&](const Entry& e) { return e.name == shader.name; })) {
            log::Warning("RENDER :: shader \"" + shader.name + "\" is the engine's own; the game's source is skipped");
            continue;
        }
        programs.push_back({shader.name, "", shader.code});
    }
    for (const auto& [name, defines, source] : programs) {
        Program p;
        p.handle = Link(defines, source);
        if (!p.handle) {
            // An engine program that fails ends the setup, since "lit" is what ProgramFor falls
            // back to. A game's program that fails is just left out, and its materials then take
            // that fallback.
            if (!source.empty()) {  // a game's shader that does not build draws lit, as an unknown one does
                log::Error("RENDER :: shader \"" + name + "\" does not build; it draws lit");
                continue;
            }
            Release();
            return false;
        }
        // The uniforms are read back from the linked program instead of being listed by hand, so a
        // game's own are found too. Uniforms a program does not use are not reported, which is why
        // later lookups have to cope with null.
        GLint count = 0;
        glGetProgramiv(p.handle, GL_ACTIVE_UNIFORMS, &count);
        for (GLint i = 0; i < count; ++i) {
            char buffer[128] = {};
            GLsizei length = 0;
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(p.handle, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
            std::string uniform(buffer, static_cast<std::size_t>(length));
            // GL reports an array by its first element, such as "u_pointPosition[0]". Cutting at
            // the bracket lets the code look it up as "u_pointPosition", a name
            // glGetUniformLocation accepts as well.
            if (auto bracket = uniform.find('['); bracket != std::string::npos) uniform.resize(bracket);
            Uniform u{glGetUniformLocation(p.handle, uniform.c_str()), type, size};
            if (type == GL_SAMPLER_2D) {
                // Units are numbered from 1 in the order the samplers are found; unit 0 stays free
                // for the texture binds made while creating targets and mipmaps.
                const int unit = static_cast<int>(p.samplers.size()) + 1;
                p.samplers.emplace_back(uniform, unit);
                // glUniform1i acts on the program in use. The unit number is stored in the
                // program, so setting it once is enough and BindSamplers only has to bind
                // textures.
                glUseProgram(p.handle);
                glUniform1i(u.location, unit);
            } else if (!uniform.empty() && uniform[0] == '_') {
                // A leading underscore marks a parameter that materials, renderers or globals may
                // set by name; names without one are filled in by the engine's own code or from
                // the globals. Samplers took the branch above and are not listed here.
                p.parameters.push_back(uniform);
            }
            p.uniforms.emplace(uniform, u);
        }
        // The pointers taken below lead into this program's own uniform table, so they are looked
        // up in the stored program and not in the local one, which has been moved from.
        Program& kept = _programs.emplace(name, std::move(p)).first->second;
        auto find = [&kept](std::string_view uniform) -> const Uniform* {
            auto it = kept.uniforms.find(uniform);
            return it == kept.uniforms.end() ? nullptr : &it->second;
        };
        kept.color = find("u_color");
        kept.model = find("u_model");
        kept.normalMatrix = find("u_normalMatrix");
        kept.keywords = find("u_keywords");
        kept.instanced = find("u_instanced");
        // The three parameter lists run in parallel: index i is the same parameter in each of
        // them, and DrawList relies on that.
        for (const std::string& parameter : kept.parameters) {
            kept.parameterUniforms.push_back(find(parameter));
            // A unit nobody faded is fully there.
            kept.parameterFallbacks.push_back(parameter == "_AlphaModifier" ? glm::vec4(1.f) : glm::vec4(0.f));
        }
    }
    // Stands in for a sampler whose target does not exist or has not been drawn yet, so the shader
    // reads zeros.
    const std::uint8_t black[4] = {0, 0, 0, 0};
    glGenTextures(1, &_black);
    glBindTexture(GL_TEXTURE_2D, _black);
    // The default minifying filter expects mipmaps. With the single level made here the texture
    // would count as incomplete, so a filter without mipmaps is needed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, black);
    _quad = std::make_shared<render::Mesh>();
    // The corners run from 0 to 1 and serve as texture coordinates directly. The blit branch of
    // the vertex shader maps them with xy * 2 - 1, so 0 becomes -1 and 1 becomes 1, and the quad
    // fills the viewport.
    _quad->AddQuad({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, {0.f, 1.f, 0.f}, 0xFFFFFFFFu);
    // GL holds on to an error until it is asked for, so this one check covers the calls above it.
    _ready = glGetError() == GL_NO_ERROR;
    if (!_ready) {
        log::Error("RENDER :: world renderer setup failed");
        Release();
    }
    return _ready;
}

// Needs the context that made the objects. It also cleans up after an Init that stopped halfway,
// so handles may still be zero here, and it puts the fields back so that Init can run again.
void GlesWorld::Release() {
    for (auto& [name, p] : _programs) glDeleteProgram(p.handle);
    _programs.clear();
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vertexArray);
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
    }
    _meshes.clear();
    for (auto& [name, t] : _targets) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.texture);
        glDeleteRenderbuffers(1, &t.depth);
    }
    _targets.clear();
    if (_black) glDeleteTextures(1, &_black);
    _black = 0;
    _quad.reset();
    if (_color) glDeleteRenderbuffers(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
    _color = _depth = _framebuffer = _instanceBuffer = 0;
    _instanceStream.Release();
    _streamVertices.Release();
    _streamIndices.Release();
    if (_stream.vertexArray) {
        glDeleteVertexArrays(1, &_stream.vertexArray);
        glDeleteBuffers(1, &_stream.vertexBuffer);
        glDeleteBuffers(1, &_stream.indexBuffer);
    }
    _stream = {};
    _globals = {};
    _targetSize = {0, 0};
    _ready = false;
}

// Makes the framebuffer for the views that go to the screen, or gives the existing one new storage
// when the size changes. The framebuffer is left bound after a rebuild but not on the early
// return, so Draw binds it itself.
bool GlesWorld::EnsureTarget(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return false;
    if (_framebuffer && size == _targetSize) return true;
    if (!_framebuffer) glGenFramebuffers(1, &_framebuffer);
    // Renderbuffers are enough because this picture is copied out with blits and not sampled by a
    // shader.
    if (!_color) glGenRenderbuffers(1, &_color);
    if (!_depth) glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::Error("RENDER :: world target of " + std::to_string(size.x) + "x" + std::to_string(size.y) + " is incomplete");
        // A zero size cannot match a later valid request, so the next frame tries again instead of
        // taking the incomplete framebuffer for a ready one.
        _targetSize = {0, 0};
        return false;
    }
    _targetSize = size;
    return true;
}

// Geometry is sent once per mesh id and found by that id afterwards, so a change to the vertices
// under the same id would not be noticed; draws marked dynamic go through Stream instead.
GlesWorld::GpuMesh* GlesWorld::Upload(const render::Mesh& mesh) {
    auto found = _meshes.find(mesh.Id());
    if (found != _meshes.end()) {
        // This stamp keeps the mesh alive: the sweep at the end of Draw drops those whose stamp
        // has grown old.
        found->second.lastFrame = _frame;
        return &found->second;
    }
    GpuMesh m;
    m.indexCount = static_cast<int>(mesh.Indices().size());
    m.lastFrame = _frame;
    glGenVertexArrays(1, &m.vertexArray);
    glGenBuffers(1, &m.vertexBuffer);
    glGenBuffers(1, &m.indexBuffer);
    glBindVertexArray(m.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)), mesh.Vertices().data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it has to be made while that
    // array is bound. DrawList later binds only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalised, so byte 255 reaches the shader as 1.0. The bytes come in the order A, B, G, R
    // and the vertex shader turns them round with .abgr.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    // Unbound so that a later index buffer bind does not overwrite the one recorded in this mesh's
    // array.
    glBindVertexArray(0);
    return &_meshes.emplace(mesh.Id(), m).first->second;
}

// Returns null only if "lit" itself is missing, as before a successful Init. An unknown name is
// logged the first time it is met, not on every draw.
GlesWorld::Program* GlesWorld::ProgramFor(const std::string& shader) {
    auto it = _programs.find(shader);
    if (it != _programs.end()) return &it->second;
    if (_reportedShaders.insert(shader).second) log::Warning("RENDER :: no shader \"" + shader + "\"; drawn lit");
    it = _programs.find("lit");
    return it == _programs.end() ? nullptr : &it->second;
}

// Finds or creates the texture target of this name. Creating or resizing leaves the target's
// framebuffer bound while reuse does not, so the callers bind what they need afterwards.
GlesWorld::Target* GlesWorld::NamedTarget(const std::string& name, glm::ivec2 size, render::RenderPassSettings::Filter filter, bool repeat) {
    Target& t = _targets[name];
    using Filter = render::RenderPassSettings::Filter;
    const bool mipmaps = filter == Filter::Trilinear;
    const GLint minFilter = filter == Filter::Point ? GL_NEAREST : mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    // Mipmaps matter only when a texture is shrunk; GL has no mipmapped filter for enlarging, so
    // Trilinear falls back to plain linear here.
    const GLint magFilter = filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    auto sampling = [&] {
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        t.filter = filter;
        t.repeat = repeat;
        t.mipmaps = mipmaps;
    };
    // With the size unchanged the storage and the picture in it are kept, and at most the filter
    // and wrap settings are renewed.
    if (t.framebuffer && t.size == size) {
        if (t.filter != filter || t.repeat != repeat) {
            sampling();
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        return &t;
    }
    if (!t.framebuffer) {
        glGenFramebuffers(1, &t.framebuffer);
        glGenTextures(1, &t.texture);
        glGenRenderbuffers(1, &t.depth);
    }
    // This also binds the texture, and the allocation on the next line depends on that bind.
    sampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    t.size = size;
    // New storage has no defined content. Until Finish marks the target as drawn, BindSamplers
    // uses the black texture and TargetTexture returns 0.
    t.drawn = false;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::Error("RENDER :: render target \"" + name + "\" is incomplete; its passes are skipped");
        // Forgetting the size makes the next request build the storage again instead of returning
        // the incomplete target.
        t.size = {0, 0};
        return nullptr;
    }
    return &t;
}

// Binds a texture for each sampler of the program, on the unit Init gave it.
void GlesWorld::BindSamplers(const Program& program, const std::string* mainTexture) {
    for (const auto& [name, unit] : program.samplers) {
        GLuint texture = _black;
        const std::string* named = _globals.FindTexture(name);
        // A blit's source wins for _MainTex, then a texture name set in the globals, then the
        // sampler's own name. So _LightsMap, with no global entry, shows the target called
        // "_LightsMap".
        const std::string& source = (mainTexture && name == "_MainTex") ? *mainTexture : named ? *named : name;
        if (auto it = _targets.find(source); it != _targets.end() && it->second.drawn) texture = it->second.texture;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    // Code elsewhere that binds a texture without choosing a unit expects unit 0 to be active.
    glActiveTexture(GL_TEXTURE0);
}

// which: 0 opaque only, 1 blended only, 2 all.
void GlesWorld::DrawList(const render::WorldFrame& frame, const render::WorldView& view, const std::vector<render::WorldDraw>& draws,
                         const glm::mat4& viewProjection, int which, const render::StencilState* stencilOverride, bool depthOff) {
    const render::ShaderGlobals* globals = &_globals;
    // Starts empty on each call, so the first draw sets the camera, light and global uniforms
    // again even if its program is already in use with another view's values.
    const Program* bound = nullptr;
    // Draws of one material follow each other: its program and switches are looked up once a run.
    const render::Material* lastMaterial = nullptr;
    Program* program = nullptr;
    int keywordBits = 0;
    // The globals' values of the bound program's parameters: the globals hold still through a list.
    std::vector<const glm::vec4*> globalValues;
    for (const render::WorldDraw& d : draws) {
        // Draws go out in the order given. Blended ones depend on it, so any sorting has to be
        // done before the list gets here.
        if (!d.mesh || !d.material || d.mesh->Indices().empty()) continue;
        const render::Material& m = *d.material;
        if ((which == 0 && m.Transparent()) || (which == 1 && !m.Transparent())) continue;
        if (&m != lastMaterial) {
            lastMaterial = &m;
            program = ProgramFor(m.shader);
            keywordBits = (m.IsKeywordEnabled("_TEXTURE_RECOLOR") ? 1 : 0) | (m.IsKeywordEnabled("_TEXTURE_COLOR_MOD") ? 2 : 0);
        }
        if (!program) continue;
        auto uniform = [&](std::string_view name) -> const Uniform* {
            auto it = program->uniforms.find(name);
            return it == program->uniforms.end() ? nullptr : &it->second;
        };
        // What follows up to the colour is the same for the whole list, so it is sent once per
        // switch of program and not per draw.
        if (bound != program) {
            glUseProgram(program->handle);
            bound = program;
            BindSamplers(*program, nullptr);
            if (auto* u = uniform("u_viewProjection")) glUniformMatrix4fv(u->location, 1, GL_FALSE, glm::value_ptr(viewProjection));
            if (auto* u = uniform("u_cameraPosition")) glUniform3fv(u->location, 1, glm::value_ptr(view.cameraPosition));
            if (auto* u = uniform("u_ambient")) glUniform3f(u->location, frame.ambient.r, frame.ambient.g, frame.ambient.b);
            if (auto* u = uniform("u_lightDirection")) glUniform3fv(u->location, 1, glm::value_ptr(frame.lightDirection));
            if (auto* u = uniform("u_lightColor")) glUniform3f(u->location, frame.lightColor.r, frame.lightColor.g, frame.lightColor.b);
            if (auto* u = uniform("u_time")) glUniform1f(u->location, frame.time);
            glm::vec4 positions[render::WorldFrame::kMaxPointLights], colours[render::WorldFrame::kMaxPointLights];
            int count = 0;
            for (const auto& l : view.pointLights) {
                // Lights past the limit are left out in the view's order, so the ones that matter
                // must come first.
                if (count >= render::WorldFrame::kMaxPointLights) break;
                // The range travels in w, where the shader works out the falloff: at distance 5
                // from a light of range 10 it gets 1 - 5 / 10 = 0.5, squared to 0.25.
                positions[count] = glm::vec4(l.position, l.range);
                colours[count] = glm::vec4(l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity, 1.f);
                ++count;
            }
            if (auto* u = uniform("u_pointCount")) glUniform1i(u->location, count);
            // Without lights the arrays hold nothing worth sending, and a count of 0 makes the
            // shader's loop stop before reading them.
            if (count > 0) {
                if (auto* u = uniform("u_pointPosition")) glUniform4fv(u->location, count, glm::value_ptr(positions[0]));
                if (auto* u = uniform("u_pointColor")) glUniform4fv(u->location, count, glm::value_ptr(colours[0]));
            }
            globalValues.clear();
            // Fetched once per program switch, in the order of its parameters. The pointers lead
            // into the globals, which must therefore not be merged into while a list is being
            // drawn.
            for (const std::string& name : program->parameters) globalValues.push_back(globals ? globals->FindVector(name) : nullptr);
            if (globals) {
                // Vectors whose names start with an underscore are skipped because they count as
                // parameters, which each draw sets below with its own values taking precedence.
                for (const auto& [name, value] : globals->Vectors())
                    if (auto* u = uniform(name); u && name[0] != '_') SetVector(value, u->type, u->location);
                for (const auto& [name, value] : globals->Matrices())
                    if (auto* u = uniform(name); u && u->type == GL_FLOAT_MAT4)
                        glUniformMatrix4fv(u->location, 1, GL_FALSE, glm::value_ptr(value));
            }
        }
        // Colour: the material's, tinted by the renderer's "_Color".
        glm::vec4 colour{m.color.r, m.color.g, m.color.b, m.color.a};
        // A tint on the slot replaces the renderer's; the two are not combined. The one found
        // multiplies the material: (1, 0, 0, 1) tinted by (0.5, 0.5, 0.5, 1) gives (0.5, 0, 0, 1).
        const glm::vec4* tint = d.slotProperties ? d.slotProperties->Find("_Color") : nullptr;
        if (!tint && d.properties) tint = d.properties->Find("_Color");
        if (tint) colour *= *tint;
        if (auto* u = program->color) glUniform4fv(u->location, 1, glm::value_ptr(colour));
        if (auto* u = program->model) glUniformMatrix4fv(u->location, 1, GL_FALSE, glm::value_ptr(d.model));
        if (auto* u = program->normalMatrix) {
            // Under uneven scaling normals need the inverse transpose to stay at right angles to
            // the surface. A model stretched by 2 along x has its normals scaled by 0.5 there. The
            // shader normalises the length afterwards.
            const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.model)));
            glUniformMatrix3fv(u->location, 1, GL_FALSE, glm::value_ptr(normal));
        }
        // Uniforms keep their value from draw to draw, so each parameter is written even when
        // nobody sets it; otherwise the previous object's value would show up on this one. The
        // draw's value comes first, then the global, then the fallback.
        for (std::size_t i = 0; i < program->parameters.size(); ++i) {
            const std::string& name = program->parameters[i];
            const glm::vec4* value = render::DrawValue(d, name);
            if (!value) value = globalValues[i];
            const Uniform& u = *program->parameterUniforms[i];
            SetVector(value ? *value : program->parameterFallbacks[i], u.type, u.location);
        }
        if (auto* u = program->keywords) glUniform1i(u->location, keywordBits);

        switch (m.blend) {
            case render::BlendMode::Opaque: glDisable(GL_BLEND); break;
            case render::BlendMode::Alpha:
                glEnable(GL_BLEND);
                // Alpha gets factors of its own so that drawing over an opaque picture leaves it
                // opaque. Half-transparent over alpha 1 gives 0.5 + 1 * 0.5 = 1, where the colour
                // factors would give 0.5 * 0.5 + 1 * 0.5 = 0.75.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case render::BlendMode::Additive:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                break;
        }
        if (m.cull == render::CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(m.cull == render::CullMode::Back ? GL_BACK : GL_FRONT);
        }
        // GL also stops writing depth while the depth test is off, whatever the depth mask says.
        if (m.depthTest && !depthOff) glEnable(GL_DEPTH_TEST); else glDisable(GL_DEPTH_TEST);
        glDepthMask(m.depthWrite && !depthOff ? GL_TRUE : GL_FALSE);
        // A pass's stencil state replaces the material's as a whole; nothing of the two is mixed.
        const render::StencilState& stencil = stencilOverride ? *stencilOverride : m.stencil;
        GlStencil::Apply(stencil);

        // A streamed mesh comes back in one shared record that the next Stream call overwrites, so
        // it has to be drawn before the loop moves on.
        GpuMesh* gpu = d.dynamic ? Stream(*d.mesh) : Upload(*d.mesh);
        // A sub-mesh draws its run of the indices only.
        const int first = std::clamp(d.firstIndex, 0, gpu->indexCount);
        // A negative count means up to the end. In a mesh of 36 indices, starting at 30, both -1
        // and 12 give 6, so a run cannot read past the mesh's own indices.
        const int count = d.indexCount < 0 ? gpu->indexCount - first : std::min(d.indexCount, gpu->indexCount - first);
        if (count <= 0) continue;
        // With an index buffer bound, GL takes this pointer as a byte offset into it. Starting at
        // index 30 adds 120 bytes to where the mesh's indices begin.
        const void* offset = reinterpret_cast<const void*>(gpu->firstIndexByte + static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t));
        glBindVertexArray(gpu->vertexArray);
        if (d.instances) {
            if (d.instanceCount <= 0) continue;
            // The matrices go in as a per-instance attribute of four columns.
            if (auto* u = program->instanced) glUniform1i(u->location, 1);
            if (!_instanceBuffer) glGenBuffers(1, &_instanceBuffer);
            // The attribute pointers set below remember the buffer bound at this moment, so the
            // bind has to come before them.
            glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
            const std::size_t base = _instanceStream.Write(GL_ARRAY_BUFFER, d.instances,
                                                           sizeof(glm::mat4) * static_cast<std::size_t>(d.instanceCount), sizeof(glm::mat4));
            for (GLuint c = 0; c < 4; ++c) {
                glEnableVertexAttribArray(3 + c);
                // A mat4 attribute takes four locations, here 3 to 6. The columns lie 16 bytes
                // apart and the next instance's matrix 64 bytes on.
                glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4), reinterpret_cast<void*>(base + sizeof(glm::vec4) * c));
                // A divisor of 1 moves on to the next matrix per instance instead of per vertex.
                glVertexAttribDivisor(3 + c, 1);
            }
            glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, d.instanceCount);
            // These settings are stored in the mesh's vertex array, which later draws without
            // instances share, so they are taken back.
            for (GLuint c = 0; c < 4; ++c) {
                glVertexAttribDivisor(3 + c, 0);
                glDisableVertexAttribArray(3 + c);
            }
            // Back to 0, or the next plain draw with this program would ignore u_model.
            if (auto* u = program->instanced) glUniform1i(u->location, 0);
            _stats.triangles += static_cast<std::size_t>(count / 3) * static_cast<std::size_t>(d.instanceCount);
        } else {
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
            _stats.triangles += static_cast<std::size_t>(count / 3);
        }
        ++_stats.drawCalls;
    }
}

// Covers the current viewport with a quad showing the pass's source texture. The caller has
// already bound the framebuffer and set the viewport.
void GlesWorld::Blit(const render::WorldPass& pass) {
    if (!pass.blitMaterial) return;
    // Only "blur" has a program of its own here; a material with another shader name is copied
    // with the plain blit.
    Program* program = ProgramFor(pass.blitMaterial->shader == "blur" ? "blur" : "blit");
    if (!program) return;
    glUseProgram(program->handle);
    BindSamplers(*program, &pass.blitSource);
    const render::Material& m = *pass.blitMaterial;
    if (auto it = program->uniforms.find("u_color"); it != program->uniforms.end())
        glUniform4f(it->second.location, m.color.r, m.color.g, m.color.b, m.color.a);
    for (const std::string& name : program->parameters) {
        // The material's value comes first, then the global, then zero. A zero _BlurStep puts the
        // five taps on the same texel, which makes the blur a plain copy.
        const glm::vec4* value = m.properties.Find(name);
        if (!value) value = _globals.FindVector(name);
        const Uniform& u = program->uniforms.at(name);
        SetVector(value ? *value : glm::vec4(0.f), u.type, u.location);
    }
    // Whatever was drawn before may have left depth, culling or blending on, so the blit sets what
    // it needs and does not restore it. DrawList sets the same states again per draw.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (m.blend == render::BlendMode::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        if (m.blend == render::BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    const render::StencilState& stencil = pass.stencil ? *pass.stencil : m.stencil;
    GlStencil::Apply(stencil);
    // The quad is handled like any other mesh: if it goes unused long enough to be dropped, this
    // uploads it again.
    GpuMesh* gpu = Upload(*_quad);
    glBindVertexArray(gpu->vertexArray);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    ++_stats.drawCalls;
    _stats.triangles += 2;
}

// Runs the view's passes that belong to one event, in their order. It expects the world's
// framebuffer and the view's viewport to be set, and puts both back after a pass that draws into a
// target.
void GlesWorld::DrawPasses(const render::WorldFrame& frame, const render::WorldView& view, int event, glm::ivec4 viewport) {
    for (const render::WorldPass& pass : view.passes) {
        if (static_cast<int>(pass.event) != event) continue;
        // Globals meant for the pass's own drawing go in before it. Those marked globalsAfter wait
        // until it is done, so its own draws still see the old values.
        if (pass.globals && !pass.globalsAfter) _globals.Merge(*pass.globals);
        // A pass without drawing serves just to set globals.
        if (!pass.Draws()) {
            if (pass.globals && pass.globalsAfter) _globals.Merge(*pass.globals);
            continue;
        }
        Target* target = nullptr;
        if (!pass.target.empty()) {
            target = NamedTarget(pass.target, pass.targetSize, pass.filter, pass.repeat);
            if (!target) continue;
        }
        ++_stats.passes;
        if (pass.blitSource == render::RenderPassSettings::kPicture) {
            // A copy of the picture as drawn so far.
            if (target) {
                glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target->framebuffer);
                // Copies the view's part of the picture to the whole target. The sizes may differ,
                // hence the linear filter; a half-size target gets a scaled-down copy. Depth is
                // not copied.
                glBlitFramebuffer(viewport.x, viewport.y, viewport.x + viewport.z, viewport.y + viewport.w, 0, 0, target->size.x, target->size.y,
                                  GL_COLOR_BUFFER_BIT, GL_LINEAR);
                // The copy split the read and draw bindings; this joins them again on the world's
                // framebuffer.
                glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
                Finish(*target);
            }
            if (pass.globals && pass.globalsAfter) _globals.Merge(*pass.globals);
            continue;
        }
        if (target) {
            glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
            glViewport(0, 0, target->size.x, target->size.y);
            glDisable(GL_SCISSOR_TEST);
        }
        if (pass.clear) {
            // glClear ignores the viewport, so when a pass draws straight into the picture the
            // scissor keeps its clear within this view.
            if (!target) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
            }
            // Clearing obeys the write masks, and an earlier draw may have turned depth or stencil
            // writes off.
            glDepthMask(GL_TRUE);
            glStencilMask(0xFF);
            glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        }
        if (!pass.blitSource.empty()) {
            Blit(pass);
        } else {
            // Opaque and blended draws go out together in list order, seen through the pass's own
            // camera but lit by the view's lights.
            DrawList(frame, view, pass.draws, pass.projection * pass.view, 2, pass.stencil ? &*pass.stencil : nullptr, pass.depthOff);
        }
        if (target) {
            // Has to follow the drawing, since it makes the mipmaps from the finished picture and
            // lets later shaders read it.
            Finish(*target);
            glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
            glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
        }
        if (pass.globals && pass.globalsAfter) _globals.Merge(*pass.globals);
    }
}

// Films one view into its named texture: its opaque draws, then its blended ones, without running
// passes.
void GlesWorld::DrawIntoTexture(const render::WorldFrame& frame, const render::WorldView& view) {
    Target* target = NamedTarget(view.target, view.targetSize, render::RenderPassSettings::Filter::Bilinear, false);
    if (!target) return;
    const glm::ivec2 size = target->size;
    const int x = static_cast<int>(view.viewport.x * static_cast<float>(size.x));
    // Unlike in Draw, y is not turned over: the picture is drawn upside down here, so a viewport
    // measured from the top already matches the texture's rows.
    const int y = static_cast<int>(view.viewport.y * static_cast<float>(size.y));
    const int w = static_cast<int>(view.viewport.z * static_cast<float>(size.x));
    const int h = static_cast<int>(view.viewport.w * static_cast<float>(size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glViewport(x, y, w, h);
    if (view.clear) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        // The background's alpha is kept here, so a texture can have a see-through background,
        // while views on the screen are cleared to alpha 1.
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    // Drawn upside down, so the texture's first row is the picture's top as the canvas reads
    // textures; the flip turns the winding back.
    const glm::mat4 flip = glm::scale(glm::mat4(1.f), glm::vec3(1.f, -1.f, 1.f));
    const glm::mat4 viewProjection = flip * view.projection * view.view;
    glFrontFace(GL_CCW);
    DrawList(frame, view, view.draws, viewProjection, 0, nullptr);
    DrawList(frame, view, view.draws, viewProjection, 1, nullptr);
    // Back to the winding that the rest of the frame expects, for the views that follow.
    glFrontFace(GL_CW);
    Finish(*target);
    // In a frame that only films into textures this framebuffer may not have been created yet, and
    // binding 0 would select the context's default one.
    if (_framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

// Gives 0 for an unknown target and for one not drawn since it was made or resized.
unsigned GlesWorld::TargetTexture(std::string_view name) const {
    auto it = _targets.find(name);
    return it != _targets.end() && it->second.drawn ? it->second.texture : 0u;
}

std::size_t GlesWorld::TargetBytes(std::string_view name) const {
    auto it = _targets.find(name);
    if (it == _targets.end()) return 0;
    // RGBA8 colour and a packed 24-bit depth with 8-bit stencil.
    const auto pixels = static_cast<std::size_t>(it->second.size.x) * static_cast<std::size_t>(it->second.size.y);
    // Four bytes per pixel for each of the two: a 256x256 target counts 65536 * 8 = 524288 bytes.
    // The mipmaps' smaller levels are not included.
    return pixels * 4u + pixels * 4u;
}

void GlesWorld::Finish(Target& target) {
    target.drawn = true;
    // The smaller levels do not follow the base level by themselves; without this step a trilinear
    // target would show outdated or undefined content when shrunk.
    if (target.mipmaps) {
        glBindTexture(GL_TEXTURE_2D, target.texture);
        glGenerateMipmap(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

// Appends a changing mesh to buffers shared by the dynamic meshes and describes it in a single
// record that is reused. The result holds until the next call.
GlesWorld::GpuMesh* GlesWorld::Stream(const render::Mesh& mesh) {
    if (!_stream.vertexArray) {
        glGenVertexArrays(1, &_stream.vertexArray);
        glGenBuffers(1, &_stream.vertexBuffer);
        glGenBuffers(1, &_stream.indexBuffer);
        glBindVertexArray(_stream.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _stream.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _stream.indexBuffer);
        for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    }
    // The vertex array must be bound before the indices are written, because it decides which
    // index buffer GL_ELEMENT_ARRAY_BUFFER refers to.
    glBindVertexArray(_stream.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _stream.vertexBuffer);
    // After the frame's other streamed meshes, in storage kept from frame to frame.
    const std::size_t base =
        _streamVertices.Write(GL_ARRAY_BUFFER, mesh.Vertices().data(), mesh.Vertices().size() * sizeof(MeshVertex), sizeof(MeshVertex));
    const auto at = [base](std::size_t field) { return reinterpret_cast<void*>(base + field); };
    // The pointers are set again for each mesh to start at its first vertex, so its indices can go
    // on counting from 0 wherever it lies in the buffer.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), at(offsetof(MeshVertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), at(offsetof(MeshVertex, normal)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), at(offsetof(MeshVertex, color)));
    _stream.firstIndexByte = _streamIndices.Write(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices().data(),
                                                  mesh.Indices().size() * sizeof(std::uint32_t), sizeof(std::uint32_t));
    _stream.indexCount = static_cast<int>(mesh.Indices().size());
    return &_stream;
}

void GlesWorld::Draw(const render::WorldFrame& frame, glm::ivec2 size) {
    // Reset ahead of the early returns, so a frame that draws nothing reports zeros and not the
    // previous frame's numbers.
    _stats = {};
    if (!_ready || frame.views.empty()) return;  // no camera: the canvas keeps its own clear
    // Counts the frames that get this far. Mesh ages are measured in these, so a pause without
    // cameras does not age them.
    ++_frame;
    // The streams start their new frame before anything is written to them.
    _instanceStream.NewFrame();
    _streamVertices.NewFrame();
    _streamIndices.NewFrame();
    GLint previous = 0;
    // The caller's framebuffer is remembered because the targets below replace the binding; the
    // picture is copied into it at the end.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    // Only cameras filming into textures: the screen's picture is left to the canvas's clear,
    // as with no camera at all, and costs no full-screen clear and copy.
    const bool toScreen = std::any_of(frame.views.begin(), frame.views.end(), [](const render::WorldView& v) { return v.target.empty(); });
    if (toScreen && !EnsureTarget(size)) return;

    glDisable(GL_SCISSOR_TEST);
    if (toScreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glViewport(0, 0, size.x, size.y);
        // Opaque black for the parts of the screen that no view covers or clears.
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes too, so geometry drawn again at the same place is not rejected by its own
    // earlier depth.
    glDepthFunc(GL_LEQUAL);
    // Views flip z, so faces counter-clockwise in the world turn clockwise on the screen.
    glFrontFace(GL_CW);

    // Merged before the first view, so that views filming into textures see the frame's values as
    // well.
    if (frame.globals) _globals.Merge(*frame.globals);
    using Event = render::RenderPassSettings::Event;
    for (const render::WorldView& view : frame.views) {
        ++_stats.views;
        if (!view.target.empty()) {
            DrawIntoTexture(frame, view);
            continue;
        }
        const int x = static_cast<int>(view.viewport.x * static_cast<float>(size.x));
        const int w = static_cast<int>(view.viewport.z * static_cast<float>(size.x));
        const int h = static_cast<int>(view.viewport.w * static_cast<float>(size.y));
        // The view measures y from the top, GL from the bottom. On a height of 1080, a view with y
        // 0 and height 0.5 gets h = 540 and y = 1080 - 0 - 540 = 540, the upper half.
        const int y = size.y - static_cast<int>(view.viewport.y * static_cast<float>(size.y)) - h;
        const glm::ivec4 viewport{x, y, w, h};
        glViewport(x, y, w, h);
        // Passes before the camera come before its clear (they may draw into the picture to
        // copy it away, as a depth texture does).
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        DrawPasses(frame, view, static_cast<int>(Event::BeforeCamera), viewport);
        // The passes may have changed the viewport, so it is set again before the view's own clear
        // and draws.
        glViewport(x, y, w, h);
        // A view that does not clear draws over what the earlier views left, their depth included.
        if (view.clear) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, w, h);
            glDepthMask(GL_TRUE);
            glStencilMask(0xFF);
            glClearColor(view.background.r, view.background.g, view.background.b, 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        }
        const glm::mat4 viewProjection = view.projection * view.view;
        // Opaque first, so its depth is complete when the blended draws are tested against it and
        // they mix with the finished background. Passes at AfterOpaque see the picture in between.
        DrawList(frame, view, view.draws, viewProjection, 0, nullptr);
        DrawPasses(frame, view, static_cast<int>(Event::AfterOpaque), viewport);
        DrawList(frame, view, view.draws, viewProjection, 1, nullptr);
        DrawPasses(frame, view, static_cast<int>(Event::AfterTransparent), viewport);
    }
    // From here on the GL state is put back to what the canvas drawing expects; leftover culling,
    // depth or stencil tests could swallow its geometry.
    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glFrontFace(GL_CCW);
    // Takes the textures bound by BindSamplers off their units, so no target stays bound for
    // reading when a later frame draws into it.
    for (int unit = 1; unit <= 8; ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);

    // Into the frame's framebuffer; the canvas draws over it next.
    if (toScreen) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previous));
        // Both sides have the same size, so nearest copies pixel for pixel. Only colour goes over;
        // the world's depth and stencil stay behind.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_BLEND);
    // The canvas blends premultiplied colours, unlike the world's materials, so its factors are
    // set again here.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Meshes no frame has drawn for a while (rebuilt merges, unloaded scenes) are dropped.
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        // A mesh last drawn in frame 100 goes at the end of frame 341, the first where the
        // difference exceeds 240. If it is drawn again later, Upload sends it anew.
        if (_frame - it->second.lastFrame > 240) {
            glDeleteVertexArrays(1, &it->second.vertexArray);
            glDeleteBuffers(1, &it->second.vertexBuffer);
            glDeleteBuffers(1, &it->second.indexBuffer);
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
