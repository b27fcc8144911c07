/*
 * Keeps shader values by name and gives vectors a quicker path through integer ids. PropertyToID
 * hands out one id per name from a table shared by the whole process. The first SetVector with an
 * id finds or makes the map entry and remembers its address; later calls write through that
 * address. The id table is locked, the values of an object are not.
 */
#include "engine/render/ShaderGlobals.h"

#include <deque>
#include <mutex>

namespace engine::render {

namespace {

struct PropertyIds {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::deque<std::string> names;  // by id; a deque keeps the names where they are
};

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}

}  // namespace

ShaderGlobals::ShaderGlobals(const ShaderGlobals& other)
    : _vectors(other._vectors), _matrices(other._matrices), _textures(other._textures) {}

// The remembered addresses are dropped because they follow the entries of the old map; the next
// SetVector by id looks its entry up again.
ShaderGlobals& ShaderGlobals::operator=(const ShaderGlobals& other) {
    if (this == &other) return *this;
    _vectors = other._vectors;
    _matrices = other._matrices;
    _textures = other._textures;
    _vectorById.clear();
    return *this;
}

// Moving a map hands its nodes over, so the addresses `other` remembers would now lead into this
// object's values. They are cleared to keep a reused `other` from writing here.
ShaderGlobals::ShaderGlobals(ShaderGlobals&& other) noexcept
    : _vectors(std::move(other._vectors)), _matrices(std::move(other._matrices)), _textures(std::move(other._textures)) {
    other._vectorById.clear();
}

ShaderGlobals& ShaderGlobals::operator=(ShaderGlobals&& other) noexcept {
    if (this == &other) return *this;
    _vectors = std::move(other._vectors);
    _matrices = std::move(other._matrices);
    _textures = std::move(other._textures);
    _vectorById.clear();
    other._vectorById.clear();
    return *this;
}

int ShaderGlobals::PropertyToID(std::string_view name) {
    auto& table = Ids();
    std::lock_guard lock(table.mutex);
    if (auto it = table.ids.find(name); it != table.ids.end()) return it->second;
    // The id is the name's index in `names`, taken before the append: the first name gets 0, the
    // next 1. Both containers must grow together under the lock.
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

// The reference stays good after the lock is released, since names are never removed and appending
// to a deque moves no element. An id out of range gives the empty string.
const std::string& ShaderGlobals::PropertyName(int id) {
    static const std::string kNone;
    auto& table = Ids();
    std::lock_guard lock(table.mutex);
    return id >= 0 && static_cast<std::size_t>(id) < table.names.size() ? table.names[static_cast<std::size_t>(id)] : kNone;
}

void ShaderGlobals::SetVector(int id, const glm::vec4& value) {
    if (id < 0) return;
    const auto slot = static_cast<std::size_t>(id);
    if (slot < _vectorById.size() && _vectorById[slot]) {
        *_vectorById[slot] = value;
        return;
    }
    const std::string& name = PropertyName(id);
    if (name.empty()) return;
    auto it = _vectors.find(name);
    if (it == _vectors.end()) it = _vectors.emplace(name, value).first;
    else it->second = value;
    // Ids are shared by all objects, so the first one used here may be high: id 5 on an empty list
    // makes six slots, with 0 to 4 null until they are set.
    if (_vectorById.size() <= slot) _vectorById.resize(slot + 1, nullptr);
    _vectorById[slot] = &it->second;
}

void ShaderGlobals::SetVector(std::string_view name, const glm::vec4& value) {
    auto it = _vectors.find(name);
    if (it != _vectors.end()) {
        it->second = value;
    } else {
        _vectors.emplace(std::string(name), value);
    }
}

void ShaderGlobals::SetMatrix(std::string_view name, const glm::mat4& value) {
    auto it = _matrices.find(name);
    if (it != _matrices.end()) {
        it->second = value;
    } else {
        _matrices.emplace(std::string(name), value);
    }
}

void ShaderGlobals::SetTexture(std::string_view name, std::string_view target) {
    auto it = _textures.find(name);
    if (it != _textures.end()) {
        it->second = std::string(target);
    } else {
        _textures.emplace(std::string(name), std::string(target));
    }
}

const std::string* ShaderGlobals::FindTexture(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : &it->second;
}

void ShaderGlobals::Merge(const ShaderGlobals& other) {
    for (const auto& [name, value] : other._vectors) SetVector(name, value);
    for (const auto& [name, value] : other._matrices) SetMatrix(name, value);
    for (const auto& [name, value] : other._textures) SetTexture(name, value);
}

const glm::vec4* ShaderGlobals::FindVector(std::string_view name) const {
    auto it = _vectors.find(name);
    return it == _vectors.end() ? nullptr : &it->second;
}

const glm::mat4* ShaderGlobals::FindMatrix(std::string_view name) const {
    auto it = _matrices.find(name);
    return it == _matrices.end() ? nullptr : &it->second;
}

}  // namespace engine::render
