#pragma once

namespace kib {

/// `In` starts slowly, `Out` ends slowly, `Smooth` does both. `Back` overshoots and returns, `Bounce` lands like a
/// ball, and `Jump` stays where it was until the end.
enum class Ease { Linear, In, Out, Smooth, Back, Bounce, Jump };

/// How much of the way is covered after `fraction` (kept within 0 to 1) of the time.
float Eased(Ease ease, float fraction);

}  // namespace kib
