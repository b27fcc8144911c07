#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Small integers for component types, so a lookup by type is a table read instead of a
// dynamic_cast. Every type gets its id once (a hashed type_info lookup); whether a component of
// one dynamic type is a T, and where the T sits in it, is found by one dynamic_cast the first
// time the pair is asked for and kept. Reads are lock-free, so worker threads may look up too.
class ComponentTypes {
public:
    static constexpr std::int32_t kUnknown = INT32_MIN;
    static constexpr std::int32_t kNone = INT32_MIN + 1;
    static constexpr int kCapacity = 2048;  // beyond it lookups fall back to dynamic_cast

    static int IdOf(const std::type_info& type);
    template <class T>
    static int Id() {
        static const int id = IdOf(typeid(std::remove_cv_t<T>));
        return id;
    }

    // The T inside `object` (whose dynamic type has id `dynamicId`), or nullptr.
    template <class T, class Base>
    static T* Cast(Base* object, int dynamicId) {
        const int query = Id<T>();
        if (dynamicId < 0 || dynamicId >= kCapacity || query >= kCapacity) return dynamic_cast<T*>(object);
        std::atomic<std::int32_t>& slot = Slot(dynamicId, query);
        std::int32_t offset = slot.load(std::memory_order_relaxed);
        if (offset == kUnknown) {
            T* found = dynamic_cast<T*>(object);
            offset = found ? static_cast<std::int32_t>(reinterpret_cast<const char*>(found) -
                                                       reinterpret_cast<const char*>(object))
                           : kNone;
            slot.store(offset, std::memory_order_relaxed);
            return found;
        }
        if (offset == kNone) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(const_cast<std::remove_cv_t<Base>*>(object)) + offset);
    }

private:
    static std::atomic<std::int32_t>& Slot(int dynamicId, int query) {
        std::atomic<std::int32_t>* row = _rows[dynamicId].load(std::memory_order_acquire);
        if (!row) row = MakeRow(dynamicId);
        return row[query];
    }
    static std::atomic<std::int32_t>* MakeRow(int dynamicId);

    static std::atomic<std::atomic<std::int32_t>*> _rows[kCapacity];
};

}  // namespace engine
