/*
 * Loads one scalable face through FreeType and renders its glyphs into a shared atlas the first
 * time they are asked for. Load resets all the state and publishes the new face only when every
 * step has succeeded. After that GetGlyph looks in two caches, renders on a miss, gets a place
 * from Reserve, copies the pixels in and raises the atlas version. Glyph references point into the
 * face's cache, so they last until the next Load or the font's end.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <unordered_map>

#include "engine/log/Log.h"

namespace engine::render {
namespace {

constexpr int kAtlasStartHeight = 256;
constexpr int kGlyphPadding = 1;  // keeps linear filtering from bleeding between neighbours

std::atomic<std::uint32_t> g_nextFontId{1};

// FreeType's 26.6 fixed point counts 64ths of a pixel: 96 is 1.5.
float FromFixed26_6(FT_Pos value) { return static_cast<float>(value) / 64.f; }

}  // namespace

// Owns the FreeType objects and the glyph caches together, so dropping the handle drops all of
// them. byCodepoint points into byIndex, which lets several characters share one rendered glyph.
struct Font::FaceHandle {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<FT_UInt, Glyph> byIndex;  // characters the face lacks share glyph 0
    std::unordered_map<char32_t, const Glyph*> byCodepoint;

    ~FaceHandle() {
        // The face belongs to the library, so it has to be released first.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Ids start at 1, which leaves 0 free to mean "no font", as LaidOutText uses it for a missing bold
// face.
Font::Font() : _id(g_nextFontId.fetch_add(1)) {}
// Defined here because unique_ptr needs the complete FaceHandle to destroy it.
Font::~Font() = default;

bool Font::IsLoaded() const { return _face != nullptr; }

std::filesystem::path Font::Locate(const std::filesystem::path& contentDir, std::string_view fileName) {
    const std::filesystem::path candidates[] = {
        contentDir / "Fonts" / std::filesystem::path(fileName),
        std::filesystem::path("/usr/share/fonts/truetype/dejavu") / std::filesystem::path(fileName),
    };
    for (const auto& candidate : candidates) {
        // With the error_code overload, a path that cannot be examined counts as not found instead
        // of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    log::Error("FONT :: '" + std::string(fileName) + "' is neither in " + (contentDir / "Fonts").string() +
               " nor in the system's DejaVu folder (package fonts-dejavu-core)");
    return {};
}

bool Font::Load(const std::filesystem::path& ttfPath) {
    _face.reset();
    _path = ttfPath;
    _ascender = _descender = _lineHeight = 0.f;
    _atlas.clear();
    _atlasHeight = 0;
    _shelfX = _shelfY = _shelfHeight = 0;
    _atlasFullLogged = false;
    // Raised even if loading then fails, so that renderers notice the old atlas is gone.
    ++_atlasVersion;

    // Stays local until the end: an early return frees whatever was opened and leaves _face null,
    // which is what IsLoaded tests.
    auto handle = std::make_unique<FaceHandle>();
    if (FT_Init_FreeType(&handle->library) != 0) {
        log::Error("FONT :: FreeType could not start");
        return false;
    }
    // Set before any glyph is rendered, so that all of the atlas has the same distance range.
    FT_Int spread = kSpread;
    FT_Property_Set(handle->library, "sdf", "spread", &spread);

    if (ttfPath.empty() || FT_New_Face(handle->library, ttfPath.c_str(), 0, &handle->face) != 0) {
        handle->face = nullptr;
        log::Error("FONT :: cannot load '" + ttfPath.string() + "'; its text will not be drawn");
        return false;
    }
    if (!FT_IS_SCALABLE(handle->face) || FT_Set_Pixel_Sizes(handle->face, 0, kBaseSize) != 0) {
        log::Error("FONT :: '" + ttfPath.string() + "' is not a scalable outline font");
        return false;
    }
    const auto& metrics = handle->face->size->metrics;
    _ascender = FromFixed26_6(metrics.ascender);
    // FreeType gives the descender as negative below the baseline; the sign is turned to keep
    // Descender() positive.
    _descender = -FromFixed26_6(metrics.descender);
    _lineHeight = FromFixed26_6(metrics.height);

    _atlasHeight = kAtlasStartHeight;
    _atlas.assign(static_cast<size_t>(kAtlasWidth) * _atlasHeight, 0);
    _face = std::move(handle);
    log::Info("FONT :: loaded " + ttfPath.string());
    return true;
}

// Packs glyphs left to right on shelves as tall as their tallest glyph. A 30x40 glyph takes 31x41
// with padding; at _shelfX 2030 it would end at 2061, past 2048, so a new shelf starts below. The
// height doubles from 256 up to kMaxAtlasHeight, and false means there is no room.
bool Font::Reserve(int width, int height, int& outX, int& outY) const {
    const int w = width + kGlyphPadding;
    const int h = height + kGlyphPadding;
    if (w > kAtlasWidth) return false;
    if (_shelfX + w > kAtlasWidth) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    // Only the height grows, so rows already packed keep their place in the buffer.
    while (_shelfY + h > _atlasHeight) {
        if (_atlasHeight >= kMaxAtlasHeight) return false;
        _atlasHeight = std::min(_atlasHeight * 2, kMaxAtlasHeight);
        _atlas.resize(static_cast<size_t>(kAtlasWidth) * _atlasHeight, 0);
    }
    outX = _shelfX;
    outY = _shelfY;
    _shelfX += w;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

namespace {
std::string Hex(char32_t codepoint) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(codepoint));
    return buffer;
}
}  // namespace

const Font::Glyph& Font::GetGlyph(char32_t codepoint) const {
    static const Glyph kEmpty{};
    if (!_face) return kEmpty;
    if (auto found = _face->byCodepoint.find(codepoint); found != _face->byCodepoint.end()) return *found->second;

    FT_Face face = _face->face;
    const FT_UInt index = FT_Get_Char_Index(face, codepoint);
    // Each missing character is reported once, because the caches answer for it from then on.
    // Newline and U+FFFD are left out of the warning.
    if (index == 0 && codepoint != U'\n' && codepoint != 0xFFFD)
        log::Warning("FONT :: " + _path.filename().string() + " has no glyph for U+" + Hex(codepoint) +
                     "; its missing-glyph box is drawn");
    auto [slot, fresh] = _face->byIndex.try_emplace(index);
    _face->byCodepoint.emplace(codepoint, &slot->second);  // map nodes never move
    Glyph& glyph = slot->second;
    // Another character already brought this glyph in. An earlier failure is kept too, as a blank
    // glyph, and is not tried again.
    if (!fresh) return glyph;
    // Unhinted outlines: the distance field is scaled afterwards, so hinting for one size would
    // only distort other sizes.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) != 0) return glyph;
    // Set before the outline check, so a space still moves the pen although its width stays 0.
    glyph.advance = FromFixed26_6(face->glyph->advance.x);
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0) return glyph;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) return glyph;

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;

    int x = 0, y = 0;
    // When the atlas is full the glyph keeps its advance but has width 0: text keeps its spacing
    // and shows a gap.
    if (!Reserve(width, height, x, y)) {
        if (!_atlasFullLogged) {
            log::Error("FONT :: glyph atlas of " + _path.filename().string() + " is full; further characters draw blank");
            _atlasFullLogged = true;
        }
        return glyph;
    }
    for (int row = 0; row < height; ++row) {
        // A negative pitch is read as bottom row first: with height 10, atlas row 0 takes buffer
        // row 9.
        const int pitchRow = bitmap.pitch >= 0 ? row : height - 1 - row;
        std::memcpy(&_atlas[static_cast<size_t>(y + row) * kAtlasWidth + x],
                    bitmap.buffer + static_cast<std::ptrdiff_t>(pitchRow) * std::abs(bitmap.pitch), width);
    }
    // The bitmap carries the spread on every side; left/top already account for it.
    glyph.left = static_cast<float>(face->glyph->bitmap_left);
    glyph.top = static_cast<float>(face->glyph->bitmap_top);
    glyph.atlasX = x;
    glyph.atlasY = y;
    glyph.width = width;
    glyph.height = height;
    // Raised only once the pixels are in place; this also covers any growth of the atlas made by
    // Reserve.
    ++_atlasVersion;
    return glyph;
}

// Returns atlas pixels at kBaseSize, like the glyph metrics, so callers scale it the same way.
// Unfitted kerning is not rounded to the pixel grid, which suits the unhinted outlines. A pair
// with a character the face lacks gets 0.
float Font::Kerning(char32_t left, char32_t right) const {
    if (!_face || !FT_HAS_KERNING(_face->face)) return 0.f;
    FT_Vector delta{};
    const FT_UInt l = FT_Get_Char_Index(_face->face, left);
    const FT_UInt r = FT_Get_Char_Index(_face->face, right);
    if (l == 0 || r == 0) return 0.f;
    if (FT_Get_Kerning(_face->face, l, r, FT_KERNING_UNFITTED, &delta) != 0) return 0.f;
    return FromFixed26_6(delta.x);
}

}  // namespace engine::render
