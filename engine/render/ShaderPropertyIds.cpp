#include "engine/render/ShaderPropertyIds.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace engine::render {

namespace {

// Function-local so handles can be made during static initialisation (the game's constants).
struct Interned {
    std::mutex lock;
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;  // index id - 1; a deque keeps the returned names in place
};

Interned& Table() {
    static Interned table;
    return table;
}

}  // namespace

int ShaderPropertyIds::ToId(std::string_view name) {
    auto& t = Table();
    std::lock_guard guard(t.lock);
    const auto [it, added] = t.ids.try_emplace(std::string(name), static_cast<int>(t.names.size()) + 1);
    if (added) t.names.emplace_back(name);
    return it->second;
}

const std::string* ShaderPropertyIds::NameOf(int id) {
    auto& t = Table();
    std::lock_guard guard(t.lock);
    if (id < 1 || static_cast<std::size_t>(id) > t.names.size()) return nullptr;
    return &t.names[static_cast<std::size_t>(id) - 1];
}

}  // namespace engine::render
