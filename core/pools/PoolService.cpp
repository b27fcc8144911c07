/*
 * Hands out scene objects from per-name queues, taking from the front and storing at the back. An
 * object in use is not tracked, so it returns only when its user calls Store. Recycled objects
 * keep the state they were stored with, and the user resets what matters.
 */
#include "core/pools/PoolService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace campfire {

void PoolService::Awake() {
    View::Awake();
    GetRuntime().Scenes().DontDestroyOnLoad(Object());
}

engine::SceneObject& PoolService::GetOrCreateObject(const std::shared_ptr<const engine::Template>& tmpl,
                                                    bool activateOnStart) {
    if (!tmpl) throw std::invalid_argument("Object tamplete is null");
    const std::string& key = tmpl->Name();
    if (auto it = pool.find(key); it != pool.end() && !it->second.empty()) {
        engine::SceneObject* item = it->second.front();
        it->second.pop_front();
        // Without the flag a recycled object stays inactive, as Store left it, while a new one
        // keeps the state its instantiation gave it.
        if (activateOnStart) item->SetActive(true);
        return *item;
    }
    engine::SceneObject* created = engine::TemplateLoader::Instantiate(GetRuntime(), *tmpl, &Object(), nullptr);
    if (!created) throw std::runtime_error("template \"" + key + "\" could not be instantiated");
    // Store files by the current name, so renaming an object in use would put it in another queue.
    created->SetName(key);
    if (activateOnStart) created->SetActive(true);
    return *created;
}

void PoolService::Store(engine::SceneObject* item) {
    if (!item) return;
    auto& queue = pool[item->Name()];
    item->SetParent(&Object());
    item->SetActive(false);
    // Storing the same object twice leaves one entry; two would hand it to two users at once.
    if (std::find(queue.begin(), queue.end(), item) == queue.end()) queue.push_back(item);
}

std::size_t PoolService::IdleCount(const std::string& name) const {
    auto it = pool.find(name);
    return it == pool.end() ? 0 : it->second.size();
}

}  // namespace campfire
