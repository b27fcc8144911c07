#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: a name and its root objects in order.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    std::size_t RootCount() const { return _roots.size(); }
    SceneObject& Root(std::size_t index) const { return *_roots[index]; }
    std::vector<SceneObject*> Roots() const;
    // Root object by name, or a path below it ("Root/Child"); nullptr when missing.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class TemplateLoader;
    friend class DocumentBuilder;

    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace engine
