#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Color.h"
#include "base/utils/TextForm.h"

namespace campfire {

// Information lines with colour markup for the console ("<color=#FF0000>text</color>").
class Dbg {
public:
    Dbg() = delete;

    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::Color& col);
    // Each "{...}" span is coloured with the next colour of `col` (white once they run out).
    static void Log(std::string_view message, std::span<const engine::Color> col);

    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void Log(const T& message) {
        Log(std::string_view(TextForm::Of(message)));
    }

    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void Log(const T& message, const engine::Color& col) {
        Log(std::string_view(TextForm::Of(message)), col);
    }

    // Six upper-case hex digits of red, green and blue; alpha is dropped.
    static std::string ToHtmlRGB(const engine::Color& col);
};

}  // namespace campfire
