#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "core/pools/IPoolService.h"
#include "engine/di/View.h"

namespace campfire {

// Objects are pooled under their name; everything the pool makes is named after its template,
// so the instances of one template share one queue. The pool never destroys anything.
class PoolService : public engine::di::View, public IPoolService {
public:
    engine::Transform& DefaultPoolHodlerTransform() override { return GetTransform(); }
    engine::SceneObject& GetOrCreateObject(const std::shared_ptr<const engine::Template>& tmpl,
                                           bool activateOnStart) override;
    void Store(engine::SceneObject* item) override;
    using IPoolService::Store;

    std::size_t IdleCount(const std::string& name) const;

protected:
    void Awake() override;

private:
    std::unordered_map<std::string, std::deque<engine::SceneObject*>> pool;
};

}  // namespace campfire
