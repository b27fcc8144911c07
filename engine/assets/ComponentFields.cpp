/*
 * Turns the JSON fields of one component into typed C++ values. Each Read overload looks its key
 * up through Value and writes to the caller's variable when the value has a usable kind; otherwise
 * the variable keeps what it held. References to other objects cannot be settled while the tree is
 * still being built, so ReadObject goes through ReadRef, which puts a fixup on a list shared with
 * the document's builder, to be run once the objects exist.
 */
#include "engine/assets/ComponentFields.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine {

using nlohmann::json;

// Keeps `fields` and `fixups` by reference, so both must outlive this object. The fixups
// themselves hold copies of the context and path and may run after it is gone.
ComponentFields::ComponentFields(const json& fields, std::string context, std::vector<Fixup>& fixups)
    : _fields(fields), _context(std::move(context)), _fixups(fixups) {}

// A missing key and fields that are not an object both give null, so the Read overloads treat them
// alike: no write and no warning. The pointer leads into the document and is not owned.
const json* ComponentFields::Value(std::string_view key) const {
    if (!_fields.is_object()) return nullptr;
    auto it = _fields.find(key);
    return it == _fields.end() ? nullptr : &*it;
}

bool ComponentFields::Has(std::string_view key) const { return Value(key) != nullptr; }

void ComponentFields::WrongType(std::string_view key, const char* expected) const {
    log::Warning("ASSETS :: " + _context + "." + std::string(key) + " should be " + expected + "; the default is kept");
}

// Static because fixups call it after the ComponentFields that made them has gone.
void ComponentFields::ReportMissing(const std::string& where, const std::string& path) {
    log::Warning("ASSETS :: " + where + " refers to \"" + path + "\", which has no such object or component");
}

void ComponentFields::Read(std::string_view key, bool& out) const {
    if (const json* v = Value(key)) {
        if (v->is_boolean())
            out = v->get<bool>();
        else
            WrongType(key, "a boolean");
    }
}

// A fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
void ComponentFields::Read(std::string_view key, int& out) const {
    if (const json* v = Value(key)) {
        if (v->is_number_integer())
            out = v->get<int>();
        else if (v->is_number_float())
            out = static_cast<int>(v->get<double>());
        else
            WrongType(key, "a number");
    }
}

void ComponentFields::Read(std::string_view key, std::int64_t& out) const {
    if (const json* v = Value(key)) {
        if (v->is_number())
            out = v->get<std::int64_t>();
        else
            WrongType(key, "a number");
    }
}

void ComponentFields::Read(std::string_view key, float& out) const {
    if (const json* v = Value(key)) {
        if (v->is_number())
            out = v->get<float>();
        else
            WrongType(key, "a number");
    }
}

void ComponentFields::Read(std::string_view key, double& out) const {
    if (const json* v = Value(key)) {
        if (v->is_number())
            out = v->get<double>();
        else
            WrongType(key, "a number");
    }
}

void ComponentFields::Read(std::string_view key, std::string& out) const {
    if (const json* v = Value(key)) {
        // Null is passed over without a warning, so a reference written as null leaves ReadRef's
        // path empty and no fixup is made.
        if (v->is_string())
            out = v->get<std::string>();
        else if (!v->is_null())
            WrongType(key, "a text");
    }
}

namespace {
// May have written some elements before it meets one that is not a number, so callers pass a
// scratch array and copy from it only on true. Elements past `n` are ignored.
bool Floats(const json& v, float* out, std::size_t n) {
    if (!v.is_array() || v.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}
}  // namespace

void ComponentFields::Read(std::string_view key, glm::vec2& out) const {
    if (const json* v = Value(key)) {
        float f[2];
        if (Floats(*v, f, 2))
            out = {f[0], f[1]};
        else
            WrongType(key, "[x, y]");
    }
}

void ComponentFields::Read(std::string_view key, glm::vec3& out) const {
    if (const json* v = Value(key)) {
        float f[3];
        if (Floats(*v, f, 3))
            out = {f[0], f[1], f[2]};
        else
            WrongType(key, "[x, y, z]");
    }
}

void ComponentFields::Read(std::string_view key, Color& out) const {
    const json* v = Value(key);
    if (!v) return;
    if (v->is_array()) {
        float f[4] = {0, 0, 0, 1};
        if (Floats(*v, f, 3)) {
            // Alpha is optional: [1, 0, 0] keeps the 1 set above, and so does a fourth element
            // that is not a number.
            if (v->size() >= 4 && (*v)[3].is_number()) f[3] = (*v)[3].get<float>();
            out = {f[0], f[1], f[2], f[3]};
            return;
        }
    } else if (v->is_string()) {
        const std::string s = v->get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // Seven characters fill three values and leave `a` at 255; nine have room for alpha too.
        // "#FF8000" reads as 255, 128, 0 with alpha 255, giving about (1, 0.5, 0, 1).
        const int n = s.size() == 7 || s.size() == 9 ? std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) : 0;
        if (n >= 3) {
            out = {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
            return;
        }
    }
    WrongType(key, "a colour ([r, g, b, a] or \"#RRGGBB\")");
}

void ComponentFields::Read(std::string_view key, std::vector<std::string>& out) const {
    if (const json* v = Value(key)) {
        if (!v->is_array()) return WrongType(key, "a list of texts");
        out.clear();
        // A wrong element becomes an empty text instead of being dropped, so the ones after it
        // keep their index.
        for (const auto& e : *v) out.push_back(e.is_string() ? e.get<std::string>() : std::string());
    }
}

void ComponentFields::Read(std::string_view key, std::vector<float>& out) const {
    if (const json* v = Value(key)) {
        if (!v->is_array()) return WrongType(key, "a list of numbers");
        out.clear();
        for (const auto& e : *v) out.push_back(e.is_number() ? e.get<float>() : 0.f);
    }
}

void ComponentFields::Read(std::string_view key, std::vector<int>& out) const {
    if (const json* v = Value(key)) {
        if (!v->is_array()) return WrongType(key, "a list of numbers");
        out.clear();
        // A wrong element holds its place as 0, and a fraction is cut toward zero.
        for (const auto& e : *v) out.push_back(e.is_number() ? e.get<int>() : 0);
    }
}

void ComponentFields::ReadObject(std::string_view key, SceneObject*& out) const { ReadRef<SceneObject>(key, out); }

}  // namespace engine
