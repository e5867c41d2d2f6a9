#pragma once

/// The orders of the canvases that stand apart from a scene's own, which has order 0. Higher is in front.
namespace kib::Layer {

inline constexpr int Backdrop = -100;
/// Toasts and other notices that show in any scene.
inline constexpr int Notice = 900;
inline constexpr int MessageBox = 999;
inline constexpr int NetworkIssues = 1500;
inline constexpr int Curtain = 2000;
/// What the device would draw itself: the on-screen keyboard, adverts.
inline constexpr int Device = 3000;

}  // namespace kib::Layer
