#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

/// Receives the links that the game is opened with, for the whole run. A second one destroys itself.
class ProcessDeepLinkMngr final : public Component {
 public:
  /// Until the menu has made its first check for an invitation, the link only waits for that.
  void onDeepLinkActivated(const std::string& url);

  static inline Ref<ProcessDeepLinkMngr> Instance;
  /// The last link; "[none]" when the game was started without one.
  static inline std::string deeplinkURL;

 private:
  void Start() override;
};

}  // namespace kib
