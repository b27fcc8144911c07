/*
 * Hands out type ids and builds the rows of cast offsets that Cast reads. One mutex covers both,
 * while readers of a finished row take no lock.
 */
#include "engine/scene/ComponentTypes.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {

std::atomic<std::atomic<std::int32_t>*> ComponentTypes::_rows[ComponentTypes::kCapacity] = {};

namespace {
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
}  // namespace

int ComponentTypes::IdOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> ids;
    std::lock_guard lock(Lock());
    // The size is read before inserting: the first type gets 0, the next 1, and a known type keeps
    // its id.
    const auto [it, added] = ids.try_emplace(std::type_index(type), static_cast<int>(ids.size()));
    return it->second;
}

std::atomic<std::int32_t>* ComponentTypes::MakeRow(int dynamicId) {
    std::lock_guard lock(Lock());
    // Another thread may have built the row while this one waited.
    if (auto* row = _rows[dynamicId].load(std::memory_order_acquire)) return row;
    // Rows live as long as the process: readers hold no lock.
    auto* row = new std::atomic<std::int32_t>[kCapacity];
    for (int i = 0; i < kCapacity; ++i) row[i].store(kUnknown, std::memory_order_relaxed);
    // Release publishes the filled row, so an acquiring reader never sees unset slots.
    _rows[dynamicId].store(row, std::memory_order_release);
    return row;
}

}  // namespace engine
