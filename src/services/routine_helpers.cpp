/*
 * Runs routines that ease a node's scale or fetch an address with repeated tries. Both downloads
 * give `TryRequests` a check that stores the result in the waiting routine's own variables and
 * tells whether to stop, and they report once the tries are over, with or without a result.
 */
#include "services/routine_helpers.hpp"

#include <array>

#include "base/log.hpp"
#include "engine/scene/time.hpp"
#include "net/custom_cert_handler.hpp"
#include "platform/platform.hpp"

namespace kib::RoutineHelpers {
namespace {

// Each entry is one try, in this order, and the next starts without a pause.
constexpr std::array kTimeoutOfTry{10.0, 3.0, 6.0, 9.0, 12.0};

/// Ends when `accept` takes a finished request, or the tries have run out.
Routine TryRequests(std::string url, std::function<bool(const WebRequest&)> accept) {
  for (const double timeout : kTimeoutOfTry) {
    const WebRequest request =
        Web().Get(url, {.timeout = timeout, .certificateHandler = std::make_shared<CustomCertHandler>()});
    co_await Until([&] { return request.IsDone(); });
    if (accept(request)) co_return;
  }
}

}  // namespace

Routine ScaleTo(Ref<Node> node, float scale, float speed) {
  constexpr float kCloseEnough = 0.02f;
  // The node may go away between frames, so it is checked on each round.
  while (node && std::abs(node->Scale().x - scale) > kCloseEnough) {
    node->SetScale(Approach(node->Scale(), Vec2{scale, scale}, speed));
    co_await EndOfFrame();
  }
  // The loop stops within 0.02 of the target, so this sets it exactly.
  if (node) node->SetScale(scale);
}

Routine GetRequestRoutine(std::string requestUrl, TextCallback onFinish) {
  std::optional<std::string> text;
  co_await TryRequests(requestUrl, [&](const WebRequest& request) {
    if (request.Succeeded()) text = request.Body();
    return text.has_value();
  });
  if (onFinish) onFinish(text);
}

Routine DownloadSpriteRoutine(std::string requestUrl, SpriteCallback onFinish) {
  Sprite sprite;
  co_await TryRequests(requestUrl, [&](const WebRequest& request) {
    if (request.Succeeded()) {
      sprite = Sprite::FromBytes(request.Body());
    } else {
      Log::Debug("Download error. {}", request.Error());
    }
    // A finished download that gives no sprite counts as a failed try.
    return static_cast<bool>(sprite);
  });
  if (onFinish) onFinish(sprite);
}

}  // namespace kib::RoutineHelpers
