#pragma once

namespace engine::anim {

// The curves a tween can follow. `Unset` means "the manager's default" (OutQuad), so a caller
// can pass it through without knowing the default.
enum class EaseCurve {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr EaseCurve kDefaultEase = EaseCurve::OutQuad;

// Evaluates a curve at `t` in [0, 1] (clamped; NaN counts as 0). The curves are tweeny's
// Penner easings; a value outside the enumeration is linear.
class Easing {
public:
    Easing() = delete;
    static float Evaluate(EaseCurve curve, float t);
};

}  // namespace engine::anim
