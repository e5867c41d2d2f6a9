/*
 * Appends debug lines to the text of one lasting instance.
 */
#include "services/steam_helper.hpp"

#include "base/log.hpp"
#include "platform/platform.hpp"

namespace kib {

void SteamHelper::AddLog(std::string_view text) {
  if (!instance) return;
  Log::Debug("{}", text);
  // The line break goes first, so the text opens with one.
  instance->DebugText.append("\r\n").append(text);
}

void SteamHelper::Start() {
  // On other platforms no instance stays, so `AddLog` drops its lines there.
  if (instance || !RunsOn(PlatformKind::Windows)) {
    Log::Debug("The desktop store's helper is not needed");
    return GetNode().Destroy();
  }
  instance = this;
  GetNode().KeepAcrossScenes();
  Log::Debug("Initializing Steam Helper.");
}

}  // namespace kib
