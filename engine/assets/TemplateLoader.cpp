/*
 * Turns JSON object trees into live scene objects in two phases. DocumentBuilder first creates the
 * objects, their components and children, collecting reference fixups on the way; then Resolve
 * runs those fixups against the finished tree, and only afterwards does the scene manager activate
 * the result. A node that names another template gets a builder of its own, so references inside
 * that template resolve from its own root. Instantiate does this for one template, BuildScene for
 * all the objects of a scene document.
 */
#include "engine/assets/TemplateLoader.h"

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using nlohmann::json;

namespace {
// Stops templates that name each other in a circle. The outermost builder has depth 0 and each
// nested one adds 1, so a builder at depth 16 still builds its own objects but refuses a further
// template.
constexpr int kMaxNesting = 16;

// All three elements are checked before `out` is written, so false leaves it unchanged. Further
// elements are ignored.
bool Vec3(const json& node, const char* key, glm::vec3& out) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() < 3) return false;
    for (int i = 0; i < 3; ++i)
        if (!(*it)[static_cast<std::size_t>(i)].is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    return true;
}

// Looks at the JSON rather than the object, because the layer is chosen before any component has
// been made.
bool IsCanvasElement(const json& node) {
    const auto cs = node.find("components");
    if (cs == node.end() || !cs->is_array()) return false;
    for (const auto& c : *cs)
        if (c.is_object() && c.value("type", std::string()) == "RectTransform") return true;
    return false;
}
}  // namespace

// Builds one document (a template or a scene) whose references resolve within it.
class DocumentBuilder {
public:
    DocumentBuilder(Runtime& runtime, int depth) : _runtime(runtime), _depth(depth) {}

    // `scene` must not be null when `parent` is, since the object then becomes one of the scene's
    // roots. `overrides` is the node that named this template, or null when there is none.
    SceneObject* Build(const json& node, SceneObject* parent, Scene* scene, const json* overrides) {
        if (!node.is_object()) {
            log::Warning("ASSETS :: an object entry is not a JSON object; skipped");
            return nullptr;
        }
        // Such a node's own components and children are not built: the node goes along only as
        // overrides, from which name, active and position are read.
        if (auto t = node.find("template"); t != node.end() && t->is_string()) return BuildNested(node, t->get<std::string>(), parent, scene);

        std::string name = "Object";
        if (auto n = node.find("name"); n != node.end() && n->is_string()) name = n->get<std::string>();
        if (overrides)
            if (auto n = overrides->find("name"); n != overrides->end() && n->is_string()) name = n->get<std::string>();

        auto owned = std::make_unique<SceneObject>(_runtime, name);
        // Refers to the object itself, not to `owned`, so it stays valid when ownership moves into
        // the parent's or scene's list below.
        SceneObject& o = *owned;
        // Stays false until the whole tree is built and its references are set, so activation is
        // left to the callers.
        o._live = false;
        o._scene = scene;
        o._parent = parent;
        if (parent)
            parent->_children.push_back(std::move(owned));
        else
            scene->_roots.push_back(std::move(owned));

        bool active = true;
        if (auto a = node.find("active"); a != node.end() && a->is_boolean()) active = a->get<bool>();
        if (overrides)
            if (auto a = overrides->find("active"); a != overrides->end() && a->is_boolean()) active = a->get<bool>();
        o._activeSelf = active;
        if (auto l = node.find("layer"); l != node.end() && l->is_number_integer()) o._layer = l->get<int>();
        else if (parent && IsCanvasElement(node)) o._layer = parent->_layer;  // on its canvas's layer unless it says otherwise

        glm::vec3 v;
        if (Vec3(node, "position", v)) o.GetTransform().SetLocalPosition(v);
        // The document gives Euler angles in degrees: [0, 90, 0] becomes about (0, 1.571, 0)
        // radians before the quaternion is made.
        if (Vec3(node, "rotation", v)) o.GetTransform().SetLocalRotation(glm::quat(glm::radians(v)));
        if (Vec3(node, "scale", v)) o.GetTransform().SetLocalScale(v);
        // Comes after the template's own position so that the naming node's wins.
        if (overrides && Vec3(*overrides, "position", v)) o.GetTransform().SetLocalPosition(v);

        if (auto cs = node.find("components"); cs != node.end() && cs->is_array()) {
            for (const auto& c : *cs) AddComponent(o, c);
        }
        if (auto ch = node.find("children"); ch != node.end() && ch->is_array()) {
            // Children get no overrides, as those concern only the document's root. They share
            // this builder and so its fixup list.
            for (const auto& child : *ch) Build(child, &o, scene, nullptr);
        }
        return &o;
    }

    // Call once every object of the document exists. The list is cleared because its entries hold
    // raw pointers to component fields.
    void Resolve(const ComponentFields::Resolver& resolver) {
        for (auto& f : _fixups) f(resolver);
        _fixups.clear();
    }

private:
    void AddComponent(SceneObject& o, const json& c) {
        if (!c.is_object()) return;
        auto t = c.find("type");
        if (t == c.end() || !t->is_string()) {
            log::Warning("ASSETS :: a component on " + o.Path() + " has no type; skipped");
            return;
        }
        const std::string type = t->get<std::string>();
        // The context names the object and type, so a warning about a field can say where it
        // stands.
        ComponentFields fields(c, o.Path() + "." + type, _fixups);
        auto component = _runtime.Components().Create(type, fields);
        if (!component) {
            log::Warning("ASSETS :: unknown component type \"" + type + "\" on " + o.Path() + "; skipped");
            return;
        }
        // Set before Attach, so the object receives the component already in its starting state.
        if (auto e = c.find("enabled"); e != c.end() && e->is_boolean()) component->SetEnabled(e->get<bool>());
        o.Attach(std::move(component));
    }

    SceneObject* BuildNested(const json& node, const std::string& ref, SceneObject* parent, Scene* scene) {
        if (_depth >= kMaxNesting) {
            log::Error("ASSETS :: templates nest too deep at \"" + ref + "\"; skipped");
            return nullptr;
        }
        // The first slash splits the reference: "SystemPrefabs/Audio" gives folder "SystemPrefabs"
        // and name "Audio".
        const auto slash = ref.find('/');
        if (slash == std::string::npos) {
            log::Error("ASSETS :: template reference \"" + ref + "\" must be <Folder>/<Name>");
            return nullptr;
        }
        auto tmpl = _runtime.GetAssets().LoadTemplate(ref.substr(0, slash), ref.substr(slash + 1));
        // No message here, since LoadTemplate has logged the reason.
        if (!tmpl) return nullptr;
        DocumentBuilder inner(_runtime, _depth + 1);
        SceneObject* root = inner.Build(tmpl->Document(), parent, scene, &node);
        // Runs before the outer document goes on, so the nested template's references are set by
        // the time the outer fixups run.
        if (root) inner.Resolve([root](std::string_view path) { return root->Find(path); });
        return root;
    }

    Runtime& _runtime;
    int _depth;
    std::vector<ComponentFields::Fixup> _fixups;
};

SceneObject* TemplateLoader::Instantiate(Runtime& runtime, const Template& tmpl, SceneObject* parent, Scene* scene) {
    // With neither parent nor scene given, the active scene takes the object, or the persistent
    // one when none is active.
    if (!parent && !scene) scene = runtime.Scenes().ActiveScene() ? runtime.Scenes().ActiveScene() : &runtime.Scenes().PersistentScene();
    // A parent's scene replaces whatever scene the caller passed, so a child never lands in a
    // different scene from its parent.
    if (parent) scene = parent->GetScene();
    DocumentBuilder builder(runtime, 0);
    SceneObject* root = builder.Build(tmpl.Document(), parent, scene, nullptr);
    if (!root) return nullptr;
    builder.Resolve([root](std::string_view path) { return root->Find(path); });
    // Under a parent that is not live yet, the new object is left inactive here.
    if (!parent || parent->_live) runtime.Scenes().Activate(*root);
    return root;
}

void TemplateLoader::BuildScene(Runtime& runtime, const json& document, Scene& scene) {
    auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array()) {
        log::Warning("SCENE :: scene \"" + scene.Name() + "\" has no \"objects\" list");
        return;
    }
    // One builder serves all the roots, so a reference may lead from one root to another; that is
    // why lookup starts at the scene.
    DocumentBuilder builder(runtime, 0);
    std::vector<SceneObject*> roots;
    for (const auto& node : *objects)
        if (SceneObject* r = builder.Build(node, nullptr, &scene, nullptr)) roots.push_back(r);
    Scene* s = &scene;
    builder.Resolve([s](std::string_view path) { return s->Find(path); });
    // One pass over every root, first object first: the scene's installer wakes before its views.
    for (SceneObject* r : roots) r->_live = true;
    // Every root is marked live before the first one activates. The destroy flag is read at each
    // root's turn, because the lifecycle of an earlier root may have set it.
    for (SceneObject* r : roots)
        if (!r->_destroyRequested) runtime.Scenes().Activate(*r);
}

}  // namespace engine
