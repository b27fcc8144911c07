/*
 * Builds a demonstration screen as one tree of scene objects under a single root canvas and
 * returns that root. A small builder creates positioned boxes, images and labels, and the build
 * function calls it section by section down the screen with fixed coordinates. Widgets that need
 * more than an image or a label are added as components to those boxes. One badge is painted at
 * run time, and its texture is owned by a component on the badge's own object.
 */
#include "ui/widgets/WidgetGallery.h"

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Typewriter.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiParticleSystem.h"
#include "ui/components/GlowImage.h"
#include "base/meshes/TextureMaker.h"
#include "ui/widgets/CustomFrameImage.h"
#include "ui/widgets/UIProgressBar.h"

namespace campfire {
namespace {

using engine::Color;
using engine::SceneObject;

// Shorthand for creating child objects. The returned references point to components owned by the
// scene, so callers can go on configuring them.
struct Builder {
    engine::Runtime& rt;

    // Anchors and pivot are all zero, so x and y offset the box's corner from the same corner of
    // its parent and sizeDelta is the plain width and height. Nested elements therefore use
    // coordinates local to their parent.
    SceneObject& Box(const std::string& name, SceneObject& parent, float x, float y, float w, float h) {
        auto& o = rt.Scenes().CreateObject(name, &parent);
        auto& t = o.AddComponent<engine::RectTransform>();
        t.anchorMin = t.anchorMax = t.pivot = {0.f, 0.f};
        t.anchoredPosition = {x, y};
        t.sizeDelta = {w, h};
        return o;
    }
    engine::Image& Img(SceneObject& parent, float x, float y, float w, float h, const char* sprite, Color color,
                       engine::Image::Type type = engine::Image::Type::Simple) {
        auto& img = Box(sprite, parent, x, y, w, h).AddComponent<engine::Image>();
        // The sprite name serves as the object's name too.
        img.sprite = sprite;
        img.color = color;
        img.type = type;
        return img;
    }
    engine::Label& Text(SceneObject& parent, float x, float y, float w, float h, const std::string& text, float size,
                        engine::Label::Align align = engine::Label::Align::Left) {
        auto& l = Box("Text", parent, x, y, w, h).AddComponent<engine::Label>();
        l.text = text;
        l.fontSize = size;
        l.align = align;
        l.color = Color{1.f, 0.96f, 0.86f, 1.f};
        return l;
    }
};

}  // namespace

namespace {

// Keeps the painted picture as long as the gallery shows it.
class PaintedPicture : public engine::Component {
public:
    // The image keeps only a pointer to the sprite inside this texture, so the owner sits on the
    // same object as the image.
    std::unique_ptr<TextureMaker::Texture> texture;
};

// A badge painted from three sprites into a picture of its own.
void PaintBadge(engine::Runtime& rt, const engine::SpriteLibrary& sprites, engine::Image& image) {
    const auto* circle = sprites.Find("Circle");
    const auto* ring = sprites.Find("Ring");
    const auto* flame = sprites.Find("IconFlame");
    // Leaves before anything is attached, so the image keeps the sprite it was built with.
    if (!rt.GetRenderer() || !circle || !ring || !flame) return;
    TextureMaker maker(rt.GetRenderer());
    // Passed by address, so it has to stay alive until the drawing has ended.
    TextureMaker::Material pencil{.name = "pencil"};
    maker.Setup(192, 192, Color{0.f, 0.f, 0.f, 0.f}, 1, 1).SetMaterial(&pencil).Begin(nullptr, true);
    // Order matters: the disc goes down first, then the ring and the flame over it.
    maker.DrawSprite(*circle, {0.f, 0.f}, {1.f, 1.f}, Color{0.55f, 0.18f, 0.12f, 1.f})
        .DrawSprite(*ring, {0.f, 0.f}, {1.f, 1.f}, Color{1.f, 0.8f, 0.2f, 1.f})
        .DrawSprite(*flame, {0.2f, 0.18f}, {0.6f, 0.6f}, Color{1.f, 0.62f, 0.15f, 1.f})
        .End();
    auto& holder = image.Object().AddComponent<PaintedPicture>();
    // Ownership moves to the holder before the image is pointed at the sprite; otherwise the
    // texture would die with the local maker or its result.
    holder.texture = maker.TakeResult();
    if (holder.texture && holder.texture->sprite) image.overrideSprite = holder.texture->sprite;
}

}  // namespace

SceneObject& WidgetGallery::Build(engine::Runtime& rt, const engine::SpriteLibrary* sprites) {
    Builder b{rt};
    const Color panel{0.12f, 0.17f, 0.27f, 1.f}, orange{0.96f, 0.65f, 0.14f, 1.f}, green{0.37f, 0.69f, 0.35f, 1.f};
    const Color cream{1.f, 0.96f, 0.86f, 1.f};
    auto& root = rt.Scenes().CreateObject("WidgetGallery");
    // Keeps the gallery alive when another scene is loaded.
    rt.Scenes().DontDestroyOnLoad(root);
    // The high order puts this canvas above those with a lower one.
    root.AddComponent<engine::Canvas>().sortOrder = 5000;
    auto& rootRect = root.AddComponent<engine::RectTransform>();
    // Anchors spanning 0 to 1 with no extra size make the root exactly as large as its parent
    // area, so it follows the window.
    rootRect.anchorMin = {0.f, 0.f};
    rootRect.anchorMax = {1.f, 1.f};
    rootRect.sizeDelta = {0.f, 0.f};
    root.AddComponent<engine::Image>().color = Color{0.04f, 0.07f, 0.13f, 1.f};

    b.Text(root, 20, 14, 500, 40, "Widgets <size=18><color=#8FA3C7>at any size</color></size>", 32);

    // Panels and buttons, nine-sliced.
    b.Img(root, 20, 64, 240, 120, "Panel", panel, engine::Image::Type::Sliced);
    b.Text(root, 36, 72, 210, 40, "Sliced panel", 22);
    b.Text(root, 36, 104, 210, 70, "Borders stay crisp, the middle stretches.", 16).wrap = true;
    auto& button = b.Img(root, 280, 64, 240, 72, "Button", green, engine::Image::Type::Sliced);
    // Parented to the button, so 0, 0 is the button's corner, whereas the panel captions above are
    // children of the root and use screen positions.
    b.Text(button.Object(), 0, 0, 240, 64, "Collect", 28, engine::Label::Align::Center);
    auto& button2 = b.Img(root, 280, 144, 112, 40, "Pill", orange, engine::Image::Type::Sliced);
    b.Text(button2.Object(), 0, 0, 112, 40, "x2", 22, engine::Label::Align::Center);
    auto& close = b.Img(root, 408, 140, 48, 48, "Circle", Color{0.85f, 0.3f, 0.25f, 1.f});
    b.Img(close.Object(), 10, 10, 28, 28, "IconClose", cream);

    // Icons.
    const char* icons[] = {"IconGear", "IconMusic", "IconSound", "IconMuted", "IconCoin", "IconLock",
                           "IconHeart", "IconStar", "IconFlame", "IconCheck", "IconPlus", "IconBack"};
    // The count must match the icons array. A step of 42 leaves gaps of 6 between icons 36 wide,
    // and the last one ends at 20 + 11 * 42 + 36 = 518.
    for (int i = 0; i < 12; ++i) {
        // Colours go by position in the array: 4 and 7 (coin and star) are gold and 8 (flame) is
        // orange. Reordering the names means changing these indices.
        const Color c = i == 4 || i == 7 ? Color{1.f, 0.8f, 0.2f, 1.f} : i == 8 ? orange : cream;
        b.Img(root, 20.f + static_cast<float>(i) * 42.f, 200, 36, 36, icons[i], c);
    }

    // Filled images: radial sweeps and a horizontal share.
    const float amounts[] = {0.15f, 0.4f, 0.65f, 0.9f};
    for (int i = 0; i < 4; ++i) {
        auto& back = b.Img(root, 20.f + static_cast<float>(i) * 70.f, 252, 56, 56, "Circle", panel);
        // The fill has the size and shape of its backing circle, so the share not filled shows in
        // the panel colour.
        auto& fill = b.Img(back.Object(), 0, 0, 56, 56, "Circle", orange, engine::Image::Type::Filled);
        fill.fillMethod = engine::Image::FillMethod::Radial360;
        fill.fillOrigin = 2;
        fill.fillAmount = amounts[i];
    }
    auto& half = b.Img(root, 300, 252, 100, 56, "Panel", green, engine::Image::Type::Filled);
    half.fillMethod = engine::Image::FillMethod::Horizontal;
    half.fillAmount = 0.6f;
    auto& quarter = b.Img(root, 420, 252, 56, 56, "Panel", orange, engine::Image::Type::Filled);
    quarter.fillMethod = engine::Image::FillMethod::Radial90;
    quarter.fillAmount = 0.5f;

    // The progress bar's three meshes at the same progress.
    const char* modes[] = {"caps kept", "clipping", "plain"};
    for (int i = 0; i < 3; ++i) {
        const float y = 324.f + static_cast<float>(i) * 40.f;
        b.Img(root, 20, y, 360, 28, "BarBack", panel, engine::Image::Type::Sliced);
        // The bar is inset by 4 on each side of its 360 by 28 backing, which leaves 352 by 20.
        auto& bar = b.Box("Bar", root, 24, y + 4, 352, 20).AddComponent<UIProgressBar>();
        bar._image = "BarFill";
        bar.color = orange;
        // Row 0 is sliced with whole caps, row 1 is sliced and clipped, row 2 is the plain quad,
        // in the order of the modes captions.
        bar._sliced = i < 2;
        bar._saveCorners = i == 0;
        // The three rows show 0.07, 0.37 and 0.67.
        bar.SetProgress(0.07f + 0.3f * static_cast<float>(i));
        b.Text(root, 392, y, 140, 28, modes[i], 18);
    }

    // Rich text, a wrapped paragraph and a typewriter.
    b.Text(root, 20, 448, 500, 40,
           "<color=#F5A623>Wood</color> 1.25K  <color=#5FAF5A>+12/s</color>  <size=16>small</size> <size=36>Big</size>", 26);
    auto& para = b.Text(root, 20, 492, 500, 90,
                        "Gather wood and stone around the campfire, store them, sell them and craft better tools before "
                        "the night grows cold.",
                        20);
    para.wrap = true;
    para.verticalAlign = engine::Label::VerticalAlign::Top;
    auto& typed = b.Text(root, 20, 584, 500, 32, "A slime approaches... <color=#FF6B5A>fight!</color>", 22);
    typed.Object().AddComponent<engine::Typewriter>().charactersPerSecond = 12.f;

    // A slider: track, fill, handle.
    auto& track = b.Img(root, 20, 636, 300, 24, "BarBack", panel, engine::Image::Type::Sliced);
    // The slider sits on the track, and its fill and handle are children of the track, so their
    // anchors are fractions of the track.
    auto& slider = track.Object().AddComponent<engine::Slider>();
    auto& fillArea = b.Img(track.Object(), 0, 0, 300, 24, "BarBack", orange, engine::Image::Type::Sliced);
    auto& fillRect = *fillArea.Object().GetComponent<engine::RectTransform>();
    // Replaces the fixed box made by Img with a stretched one. With sizeDelta zero the anchors
    // alone set the size: 0 to 0.5 of a track 300 wide is 150.
    fillRect.anchorMin = {0.f, 0.f};
    fillRect.anchorMax = {0.5f, 1.f};
    fillRect.sizeDelta = {0.f, 0.f};
    fillRect.anchoredPosition = {0.f, 0.f};
    auto& handle = b.Img(track.Object(), 0, 0, 36, 36, "Circle", cream);
    auto& handleRect = *handle.Object().GetComponent<engine::RectTransform>();
    // A centred pivot places the handle by its middle; with the builder's corner pivot it would
    // sit 18 units off.
    handleRect.pivot = {0.5f, 0.5f};
    handleRect.anchoredPosition = {0.f, 0.f};
    slider.fillRect = &fillRect;
    slider.handleRect = &handleRect;
    // Set after both rectangles are assigned. No notification is sent, so the label beside it is
    // given its matching 65% by hand.
    slider.SetValueWithoutNotify(0.65f);
    auto& value = b.Text(root, 336, 630, 180, 36, "65%", 24);
    // The label and the slider live and die together with the gallery.
    slider.valueChanged.Subscribe([&value](float v) { value.text = std::to_string(static_cast<int>(v * 100.f + 0.5f)) + "%"; }).Release();

    // A scroll list behind a mask, laid out by a vertical group sized to its rows.
    auto& view = b.Img(root, 20, 684, 500, 140, "Panel", panel, engine::Image::Type::Sliced);
    view.Object().AddComponent<engine::RectMask>();
    auto& scroll = view.Object().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    // Height starts at 0 because the size fitter below sets it from the rows.
    auto& content = b.Box("Content", view.Object(), 0, 0, 500, 0);
    auto& list = content.AddComponent<engine::VerticalLayoutGroup>();
    // Twelve rows of 52, eleven gaps of 8 and padding of 10 at both ends come to 732, far more
    // than the view's 140, so there is something to scroll.
    list.padding = {10, 10, 10, 10};
    list.spacing = 8;
    list.childControlWidth = true;
    list.childForceExpandWidth = true;
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = content.GetComponent<engine::RectTransform>();
    for (int i = 0; i < 12; ++i) {
        // The zero position is a placeholder, since the vertical group places the rows. The width
        // of 480 equals the content's 500 less the padding.
        auto& row = b.Img(content, 0, 0, 480, 52, "Panel", Color{0.2f, 0.27f, 0.4f, 1.f}, engine::Image::Type::Sliced);
        row.pixelsPerUnitMultiplier = 2.f;
        b.Img(row.Object(), 10, 8, 36, 36, i % 2 ? "IconCoin" : "IconStar", Color{1.f, 0.8f, 0.2f, 1.f});
        // The first row reads x5 and the twelfth x60.
        b.Text(row.Object(), 56, 0, 300, 52, "Reward " + std::to_string(i + 1) + "  <color=#8FA3C7>x" + std::to_string((i + 1) * 5) + "</color>", 22);
    }

    // A button with a glow band half across it, a frame shaded as one piece, embers rising from
    // a canvas particle system, and the painted badge.
    auto& glowButton = b.Box("Glow", root, 20, 840, 150, 64);
    auto& glow = glowButton.AddComponent<GlowImage>();
    glow.sprite = "Button";
    glow.type = engine::Image::Type::Sliced;
    glow.color = green;
    glow._manualAnimation = true;
    glow._manualAnimProgress = 0.5f;
    b.Text(glowButton, 0, 0, 150, 60, "Glow", 26, engine::Label::Align::Center);
    auto& frame = b.Box("Frame", root, 186, 836, 150, 72).AddComponent<CustomFrameImage>();
    frame.spriteName = "PanelFramed";
    frame.SetType(CustomFrameImage::Type::Sliced);
    frame.color = Color{0.35f, 0.55f, 0.85f, 1.f};
    frame.frameShading = 0.8f;
    b.Text(frame.Object(), 0, 0, 150, 72, "Shaded", 22, engine::Label::Align::Center);
    auto& embers = b.Box("Embers", root, 352, 900, 20, 20).AddComponent<engine::UiParticleSystem>();
    embers.sprite = "Circle";
    // A reference, so the assignments below change the particle system's own settings; they are
    // all made before Play.
    auto& e = embers.settings;
    e.lifetime = 1.4f;
    e.velocity = {0.f, 70.f, 0.f};
    e.velocityJitter = {30.f, 25.f, 0.f};
    e.startSize = 12.f;
    e.endSize = 2.f;
    e.startColor = Color{1.f, 0.85f, 0.35f, 1.f};
    // Alpha ends at 0, so a particle fades out by the end of its life instead of vanishing
    // abruptly.
    e.endColor = Color{1.f, 0.35f, 0.1f, 0.f};
    // At 18 per second and a life of 1.4 seconds, about 25 particles are alive at once.
    e.emissionRate = 18.f;
    embers.Play();
    auto& badge = b.Img(root, 424, 832, 96, 96, "White", Color::White());
    // Only this step needs the sprite library passed in. Without it the badge stays a plain white
    // image and the rest of the gallery is built as usual.
    if (sprites) PaintBadge(rt, *sprites, badge);
    b.Text(root, 20, 916, 500, 30, "glow band · frame shading · embers · painted", 16);
    return root;
}

}  // namespace campfire
