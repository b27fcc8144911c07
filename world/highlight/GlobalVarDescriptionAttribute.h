#pragma once

namespace campfire {

// What a ShaderVarsEx flag sets, for the editor: the global's name (or names) and a
// line on its values. The game itself never reads it.
class GlobalVarDescriptionAttribute {
public:
    constexpr GlobalVarDescriptionAttribute(const char* name, const char* text) : nameID(name), description(text) {}

    const char* nameID;
    const char* description;
};

}  // namespace campfire
