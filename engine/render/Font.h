#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// A .ttf face whose glyphs are rendered on demand as signed-distance fields into one
// single-channel atlas. Every glyph is rendered once at kBaseSize and scaled to any text size
// by the text shader, so one atlas serves every size. The atlas is a CPU buffer; renderers
// upload it when AtlasVersion() differs from the version they uploaded last.
//
// Glyph caching mutates the atlas behind a const Font&: use a font from the render thread only.
// A font that failed to load measures as zero and draws nothing.
class Font {
public:
    static constexpr int kBaseSize = 40;  // em size, in atlas pixels, that glyphs are rendered at
    static constexpr int kSpread = 8;     // distance-field reach beyond the outline, atlas pixels
    static constexpr int kAtlasWidth = 2048;
    static constexpr int kMaxAtlasHeight = 2048;  // OpenGL ES 3.0 guarantees textures this big, no bigger

    // Metrics are in atlas pixels at kBaseSize; multiply by pixelSize / kBaseSize.
    struct Glyph {
        float advance = 0.f;
        float left = 0.f;  // bitmap's left edge from the pen position
        float top = 0.f;   // bitmap's top edge above the baseline
        int atlasX = 0, atlasY = 0, width = 0, height = 0;  // width 0: nothing to draw (space)
    };

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Draw lists keep pointers to fonts, so a font does not move; hold it by unique_ptr.
    Font(Font&&) = delete;
    Font& operator=(Font&&) = delete;

    // Replaces any face loaded before. Logs and returns false when the file cannot be used.
    bool Load(const std::filesystem::path& ttfPath);
    bool IsLoaded() const;
    const std::filesystem::path& Path() const { return _path; }

    // Where a font of this file name is: <contentDir>/Fonts/<name>, else the system's DejaVu
    // folder (fonts-dejavu-core). Empty path, with a logged error, when neither has it.
    static std::filesystem::path Locate(const std::filesystem::path& contentDir, std::string_view fileName);

    // Unique per Font object for the process's life; renderers key their atlas textures by it.
    std::uint32_t Id() const { return _id; }

    // Caches the glyph on first use. Characters the face lacks get its "missing" glyph.
    const Glyph& GetGlyph(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;

    float Ascender() const { return _ascender; }    // above the baseline, positive
    float Descender() const { return _descender; }  // below the baseline, positive
    float LineHeight() const { return _lineHeight; }

    int AtlasWidth() const { return kAtlasWidth; }
    int AtlasHeight() const { return _atlasHeight; }
    const std::vector<std::uint8_t>& AtlasPixels() const { return _atlas; }
    // Grows each time the atlas pixels or size change (the "dirty" mark).
    std::uint64_t AtlasVersion() const { return _atlasVersion; }

private:
    struct FaceHandle;
    bool Reserve(int width, int height, int& outX, int& outY) const;

    std::unique_ptr<FaceHandle> _face;
    std::filesystem::path _path;
    std::uint32_t _id;
    float _ascender = 0.f, _descender = 0.f, _lineHeight = 0.f;

    // Caches: filled lazily by const lookups.
    mutable std::vector<std::uint8_t> _atlas;
    mutable int _atlasHeight = 0;
    mutable std::uint64_t _atlasVersion = 0;
    mutable int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    mutable bool _atlasFullLogged = false;
};

}  // namespace engine::render
