#pragma once

#include "engine/render/gradient.hpp"

/// The gradient that lies the fraction `t` (kept within 0 to 1) of the way from `a` to `b`.
namespace kib::GradientHelpers {

/// Has keys at the times of all keys of both.
Gradient Lerp(const Gradient& a, const Gradient& b, float t);
/// Only at the times of their colour keys.
Gradient LerpNoAlpha(const Gradient& a, const Gradient& b, float t);
/// Only at the times of their alpha keys.
Gradient LerpNoColor(const Gradient& a, const Gradient& b, float t);

}  // namespace kib::GradientHelpers
