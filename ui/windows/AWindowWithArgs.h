#pragma once

#include <memory>
#include <typeindex>

#include "ui/windows/AWindowArgsType.h"

namespace campfire {

// The base of every concrete window: T is its own request class.
template <class T>
class AWindowWithArgs : public AWindowArgsType {
public:
    std::shared_ptr<T> WindowArgs;

    std::type_index ArgType() const override { return typeid(T); }
    std::shared_ptr<AWindowRequest> NewRequest() const override { return std::make_shared<T>(); }
    void SetArgs(std::shared_ptr<AWindowRequest> args) override {
        WindowArgs = std::dynamic_pointer_cast<T>(args);
        RequestArgs = std::move(args);
    }
    void SetOpened(bool refresh) override {
        AWindowArgsType::SetOpened(refresh);
        OnOpened();
    }
};

}  // namespace campfire
