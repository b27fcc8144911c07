#pragma once

#include <memory>

#include "engine/di/TypeKey.h"

namespace campfire {

// One parsed configuration document, type-erased so that the cache can hold lists of any record
// class: `type` is KeyOf<T>() of the object that `data` points to.
struct ParsedConfig {
    engine::di::TypeKey type = nullptr;
    std::shared_ptr<const void> data;

    explicit operator bool() const { return type != nullptr && data != nullptr; }

    template <class T>
    static ParsedConfig Of(std::shared_ptr<const T> object) {
        return ParsedConfig{engine::di::KeyOf<T>(), std::move(object)};
    }
    template <class T>
    bool Is() const {
        return type == engine::di::KeyOf<T>();
    }
    // The object when it is a T, else null.
    template <class T>
    std::shared_ptr<const T> As() const {
        return Is<T>() ? std::static_pointer_cast<const T>(data) : nullptr;
    }
};

}  // namespace campfire
