#pragma once

#include <unordered_map>

#include "engine/di/Injector.h"
#include "engine/di/TypeKey.h"

namespace testsupport {

// An injector that hands out the values a test added, and nothing else.
class ValuesInjector : public engine::di::Injector {
public:
    template <class T>
    void Add(T& value) {
        _values[engine::di::KeyOf<T>()] = &value;
    }
    void* Resolve(engine::di::TypeKey key) override {
        const auto it = _values.find(key);
        return it == _values.end() ? nullptr : it->second;
    }
    bool HasBinding(engine::di::TypeKey key) const override { return _values.count(key) != 0; }

private:
    std::unordered_map<engine::di::TypeKey, void*> _values;
};

}  // namespace testsupport
