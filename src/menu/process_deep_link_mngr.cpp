/*
 * Keeps the newest link in a static string and prompts the menu to check it once its first
 * invitation check is over.
 */
#include "menu/process_deep_link_mngr.hpp"

#include "menu/vok_game.hpp"
#include "platform/platform.hpp"

namespace kib {

void ProcessDeepLinkMngr::Start() {
  // A second one leaves before it subscribes, so a link is not handled twice.
  if (Instance) return GetNode().Destroy();
  Instance = this;
  GetNode().KeepAcrossScenes();
  ThisDevice().DeepLinkActivated.Add(Bind(*this, &ProcessDeepLinkMngr::onDeepLinkActivated));
  if (Config().startLink.empty()) {
    deeplinkURL = "[none]";
  } else {
    onDeepLinkActivated(Config().startLink);
  }
}

void ProcessDeepLinkMngr::onDeepLinkActivated(const std::string& url) {
  deeplinkURL = url;
  if (VokGame::AutojoinExpired && VokGame::instance) VokGame::instance->AutojoinCheck();
}

}  // namespace kib
