/*
 * Demangles a type's runtime name and cuts off its leading namespaces.
 */
#include "ui/components/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace campfire {

std::string TypeName::Of(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces (outside any template arguments).
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        // "campfire::Pool<engine::Image>" gives cut 10 and so "Pool<engine::Image>"; the inner
        // "::" is at depth 1 and is skipped.
        if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

}  // namespace campfire
