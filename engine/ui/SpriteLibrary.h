#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

namespace render {
class Renderer;
class SpriteAtlas;
}  // namespace render

// The game's sprites by name, painted from shape lists when loaded (procedural art: panels,
// buttons, icons from rounded rectangles, circles, lines and outlines). A name that is not
// there is logged once and the image draws as a flat rectangle in its colour.
//
// A sprite document (content/Sprites/*.json):
//   { "scale": 2, "sprites": [ { "name": "Panel", "size": [96, 96], "border": [36, 36, 36, 36],
//       "shapes": [ { "shape": "roundRect", "rect": [0, 0, 96, 96], "radius": 30, "color": "#FFFFFF" } ] } ] }
// Sizes and borders (left, bottom, right, top) are sprite pixels; "scale" sprite pixels make a
// canvas pixel. Shapes: roundRect (rect, radius), roundRectOutline (rect, radius, width), circle
// (center, radius), ring (center, radius, width), line (from, to, width), polygon (points: x, y,
// x, y, ...); each with "color" (white by default) and "erase": true to cut a hole.
class SpriteLibrary {
public:
    SpriteLibrary();
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // Every .json in the folder; false when there is none. Bad documents and shapes are logged
    // and skipped.
    bool LoadFolder(const std::filesystem::path& folder);
    bool LoadDocument(std::string_view json, const std::string& origin);

    const render::Sprite* Find(std::string_view name) const;  // logs a missing name once
    bool Contains(std::string_view name) const;
    std::size_t Count() const { return _byName.size(); }

    // Hands the atlases to the renderer (again after painting more).
    void Upload(render::Renderer& renderer);

private:
    render::SpriteAtlas& AtlasWithRoom(int width, int height);

    std::vector<std::unique_ptr<render::SpriteAtlas>> _atlases;
    std::map<std::string, const render::Sprite*, std::less<>> _byName;
    mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace engine
