#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/routine.hpp"

namespace kib {

/// Gets the body, or nothing when every try failed.
using TextCallback = std::function<void(const std::optional<std::string>& text)>;
/// Gets no sprite when every try failed.
using SpriteCallback = std::function<void(const Sprite& sprite)>;

namespace RoutineHelpers {

/// Eases the node's scale to `scale`.
Routine ScaleTo(Ref<Node> node, float scale, float speed);

/// These try five times, and call `onFinish` once.
Routine GetRequestRoutine(std::string requestUrl, TextCallback onFinish);
Routine DownloadSpriteRoutine(std::string requestUrl, SpriteCallback onFinish);

}  // namespace RoutineHelpers
}  // namespace kib
