#pragma once

#include <memory>

namespace campfire {

// One lazily made instance of a plain type for the whole run.
template <class T>
class ASingleton {
public:
    static T& Get() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }
    static T& Self() { return Get(); }

protected:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace campfire
