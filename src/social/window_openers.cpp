/*
 * Opens the social windows at the origin that the caller names, and passes avatar upload results
 * on to the profile window.
 */
#include "engine/scene/stage.hpp"
#include "net/connection.hpp"
#include "services/windows/window_origin.hpp"
#include "social/qx_friend_list.hpp"
#include "social/qx_player_profile.hpp"
#include "theme/popup.hpp"

namespace kib {

void Connection::ShowFriendList(const std::string& origin) {
  OpenWindowAt(origin, "QXFriendList").Get<QXFriendList>().Origin = origin;
}

void Connection::ShowFriendSearch(const std::string& origin) { OpenWindowAt(origin, "QXAddFriend"); }

void Connection::OpenMyMessagesCanvas(const std::string& origin) {
  OpenWindowAt(origin, "MyMessagesWindow").Get<Popup>().Show();
}

void Connection::UploadImageCallback(const std::string& result) {
  // With no profile in the scene the result is dropped: nothing is sent and the local account
  // stays unchanged.
  if (auto* profile = Stage::Find<QXPlayerProfile>()) profile->UploadImageCallback(result);
}

}  // namespace kib
