#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"

namespace kib {

/// The desktop store's object, which keeps a debug text. Only the first one of a Windows build stays.
class SteamHelper final : public Component {
 public:
  /// Does nothing without an instance.
  static void AddLog(std::string_view text);

  static inline Ref<SteamHelper> instance;
  std::string DebugText;

 private:
  void Start() override;
};

}  // namespace kib
