/*
 * Paints sprites from JSON documents into atlases on the CPU and finds them by name. LoadFolder
 * hands each file to LoadDocument, which reserves atlas room for an entry, paints its shapes there
 * and enters it in _byName. An entry or shape that cannot be read is logged and passed over, so
 * the rest still loads. Upload hands the renderer the atlases that exist at that moment, so it
 * belongs after loading.
 */
#include "engine/ui/SpriteLibrary.h"

#include <algorithm>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

using nlohmann::json;

// A count of 0 accepts any length. On failure out may hold the numbers read so far, so it is only
// meaningful when this returns true.
bool Numbers(const json& j, std::size_t count, std::vector<float>& out) {
    out.clear();
    if (!j.is_array() || (count > 0 && j.size() != count)) return false;
    for (const json& v : j) {
        if (!v.is_number()) return false;
        out.push_back(v.get<float>());
    }
    return true;
}

// A missing key and a value that is not a number both give the fallback.
float Number(const json& shape, const char* key, float fallback) {
    const auto found = shape.find(key);
    return found != shape.end() && found->is_number() ? found->get<float>() : fallback;
}

bool PaintShape(render::ShapePainter& painter, const json& shape, const std::string& where) {
    // The checks come first because operator[] on a const json needs the key to exist, and get
    // throws on a wrong type.
    if (!shape.is_object() || !shape.contains("shape") || !shape["shape"].is_string()) return false;
    const std::string kind = shape["shape"].get<std::string>();
    Color color = Color::White();
    if (shape.contains("color") && shape["color"].is_string()) {
        if (auto c = RichText::ParseColor(shape["color"].get<std::string>())) color = *c;
        else log::Warning("SPRITES :: " + where + ": colour " + shape["color"].dump() + " is not #RRGGBB[AA]; white");
    }
    // One painter serves all shapes of a sprite, so erasing is switched off again on both ways
    // out; otherwise it would carry over to the next shape.
    painter.SetErase(shape.value("erase", false));
    std::vector<float> a, b;
    const float width = Number(shape, "width", 2.f);
    const float radius = Number(shape, "radius", 0.f);
    // A known kind with missing or malformed geometry fails its branch and ends in the last else,
    // just like an unknown kind.
    if ((kind == "roundRect" || kind == "roundRectOutline") && shape.contains("rect") && Numbers(shape["rect"], 4, a)) {
        const render::Rect r{a[0], a[1], a[2], a[3]};
        if (kind == "roundRect") painter.RoundRect(r, radius, color);
        else painter.RoundRectOutline(r, radius, width, color);
    } else if ((kind == "circle" || kind == "ring") && shape.contains("center") && Numbers(shape["center"], 2, a)) {
        if (kind == "circle") painter.Circle({a[0], a[1]}, radius, color);
        else painter.Ring({a[0], a[1]}, radius, width, color);
    } else if (kind == "line" && shape.contains("from") && shape.contains("to") && Numbers(shape["from"], 2, a) &&
               Numbers(shape["to"], 2, b)) {
        painter.Line({a[0], a[1]}, {b[0], b[1]}, width, color);
    } else if (kind == "polygon" && shape.contains("points") && Numbers(shape["points"], 0, a) && a.size() >= 6 &&
               a.size() % 2 == 0) {
        // The points are a flat list of x and y, hence the even count and the minimum of six:
        // [0,0, 10,0, 5,8] is a triangle.
        std::vector<glm::vec2> points;
        for (std::size_t i = 0; i < a.size(); i += 2) points.push_back({a[i], a[i + 1]});
        painter.Polygon(points, color);
    } else {
        painter.SetErase(false);
        return false;
    }
    painter.SetErase(false);
    return true;
}

}  // namespace

SpriteLibrary::SpriteLibrary() = default;
// Defined here, where render::SpriteAtlas is a complete type, which destroying the unique_ptrs in
// _atlases requires.
SpriteLibrary::~SpriteLibrary() = default;

// A full atlas is no fault of the content: the next sprite opens another.
render::SpriteAtlas& SpriteLibrary::AtlasWithRoom(int width, int height) {
    // (One too big for any atlas is refused by an empty one, with its line.)
    if (_atlases.empty() || (!_atlases.back()->HasRoom(width, height) && !_atlases.back()->Empty()))
        _atlases.push_back(std::make_unique<render::SpriteAtlas>());
    // Only the newest atlas is tried, so sprites never go back to fill earlier ones. Growing the
    // vector moves the pointers, not the atlases, so the reference holds.
    return *_atlases.back();
}

bool SpriteLibrary::LoadFolder(const std::filesystem::path& folder) {
    // With an error code, a folder that cannot be opened ends in the warning below instead of an
    // exception.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec || files.empty()) {
        log::Warning("SPRITES :: no sprite documents in " + folder.string() + "; images draw flat");
        return false;
    }
    // Directory order is unspecified, and the first definition of a name wins; sorting makes that
    // the same one on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto text = platform::FileSystem::ReadWholeFile(file);
        if (!text) {
            log::Error("SPRITES :: " + file.string() + " cannot be read");
            continue;
        }
        LoadDocument(*text, file.filename().string());
    }
    log::Info("SPRITES :: " + std::to_string(_byName.size()) + " sprites painted");
    // True means that documents were found, not that each of them could be loaded.
    return true;
}

bool SpriteLibrary::LoadDocument(std::string_view text, const std::string& origin) {
    json doc;
    std::string error;
    if (!BoundedJsonParser::Parse(text, doc, error) || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        log::Error("SPRITES :: " + origin + " is not a sprite document; skipped");
        return false;
    }
    // The scale reaches only pixelsPerUnit; sizes and shape coordinates are used as written.
    const float scale = std::clamp(Number(doc, "scale", 1.f), 0.25f, 8.f);
    for (const json& entry : doc["sprites"]) {
        std::vector<float> size, border;
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("size") ||
            !Numbers(entry["size"], 2, size)) {
            log::Warning("SPRITES :: " + origin + ": a sprite without a name or size; skipped");
            continue;
        }
        const std::string name = entry["name"].get<std::string>();
        // Tested before any atlas room is taken, so a duplicate costs no space.
        if (_byName.count(name)) {
            log::Warning("SPRITES :: " + origin + ": sprite \"" + name + "\" is defined twice; the first is kept");
            continue;
        }
        // Fractions are cut off: a size of 63.9 becomes 63.
        const int w = static_cast<int>(size[0]), h = static_cast<int>(size[1]);
        render::Sprite* sprite = AtlasWithRoom(w, h).Add(name, w, h);
        // A sprite that got no room is not entered in _byName, so Find reports it as missing.
        if (!sprite) continue;
        // Scale 1 gives 100 pixels per unit, scale 2 gives 200.
        sprite->pixelsPerUnit = 100.f * scale;
        // The border is optional; negative sides are raised to 0.
        if (entry.contains("border") && Numbers(entry["border"], 4, border))
            sprite->border = glm::max(glm::vec4{border[0], border[1], border[2], border[3]}, glm::vec4(0.f));
        // back() is the atlas that just took the sprite, since AtlasWithRoom returns the last one.
        render::ShapePainter painter(*_atlases.back(), *sprite);
        if (entry.contains("shapes") && entry["shapes"].is_array())
            for (const json& shape : entry["shapes"])
                if (!PaintShape(painter, shape, origin + " " + name))
                    log::Warning("SPRITES :: " + origin + ": a shape of \"" + name + "\" cannot be read: " + shape.dump());
        // Entered even when some of its shapes failed, so the sprite appears with those that
        // worked.
        _byName.emplace(name, sprite);
    }
    return true;
}

bool SpriteLibrary::Contains(std::string_view name) const { return _byName.find(name) != _byName.end(); }

const render::Sprite* SpriteLibrary::Find(std::string_view name) const {
    // An empty name stands for having no sprite and is not logged.
    if (name.empty()) return nullptr;
    if (auto found = _byName.find(name); found != _byName.end()) return found->second;
    // emplace succeeds only the first time, so a missing name asked for every frame is logged
    // once. This const lookup therefore writes to _reported.
    if (_reported.emplace(name).second)
        log::Warning("SPRITES :: no sprite \"" + std::string(name) + "\"; drawn as a flat rectangle");
    return nullptr;
}

void SpriteLibrary::Upload(render::Renderer& renderer) {
    for (auto& atlas : _atlases) atlas->Upload(renderer);
}

}  // namespace engine
