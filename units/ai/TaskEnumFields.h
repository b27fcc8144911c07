/*
 * Turns authored enum names into values while a tree's fields are read, and records problems on
 * the field reader instead of throwing or returning them.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enums/EnumInfo.h"
#include "engine/bt/TaskFields.h"

namespace campfire {

// Enum fields of tree nodes are authored by member name ("Walk"); an unknown name refuses the tree.
template <class E>
void ReadEnumField(engine::bt::TaskFields& f, std::string_view key, E& out, bool required) {
    std::string name;
    if (!f.Has(key)) {
        if (required) f.Required(key, name);  // reports it missing
        return;
    }
    // Earlier fields may have left errors already, so only a change in the count shows that this
    // read failed: 2 before and 3 after means stop, with the default kept.
    const std::size_t errors = f.Errors().size();
    f.Required(key, name);
    if (f.Errors().size() != errors) return;
    if (auto value = EnumInfo<E>::FromName(name))
        out = *value;
    else
        f.Fail("'" + std::string(key) + "': no " + std::string(EnumInfo<E>::TypeName()) + " '" + name + "'");
}

template <class E>
void ReadEnumListField(engine::bt::TaskFields& f, std::string_view key, std::vector<E>& out) {
    std::vector<std::string> names;
    const std::size_t errors = f.Errors().size();
    f.Required(key, names);
    if (f.Errors().size() != errors) return;
    out.clear();
    // A bad name does not end the loop, so one pass reports every unknown name in the list.
    for (const std::string& name : names) {
        if (auto value = EnumInfo<E>::FromName(name))
            out.push_back(*value);
        else
            f.Fail("'" + std::string(key) + "': no " + std::string(EnumInfo<E>::TypeName()) + " '" + name + "'");
    }
    if (names.empty()) f.Fail("'" + std::string(key) + "' is empty");
}

}  // namespace campfire
