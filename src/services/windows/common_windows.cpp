#include "engine/scene/stage.hpp"
#include "lobby/tournament/tournament_layout.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/resource_cache.hpp"
#include "services/translator.hpp"
#include "services/windows/esc_menu.hpp"
#include "services/windows/message_box.hpp"
#include "social/qx_friend_list.hpp"
#include "social/qx_player_profile.hpp"
#include "theme/popup.hpp"

namespace kib {
namespace {

Node& ParentFor(const std::string& origin) {
  if (origin == "Canvas") return Stage::Get("Canvas");
  if (origin == "Tour" && TournamentLayout::last) return TournamentLayout::last->GetNode();
  return Stage::Root();
}

Node& Open(std::string_view path, const std::string& origin) {
  Node& window = ResourceCache::Create(path, ParentFor(origin));
  Connection::FixFullscreenWindowForCanvas(window, origin);
  return window;
}

}  // namespace

void Connection::FixFullscreenWindowForCanvas(Node& window, const std::string& origin) {
  window.SetParent(ParentFor(origin));
  window.SetScale(1);
  window.Stretch();
}

void Connection::ShowEscapeMenu(const std::string& origin) {
  auto& menu = Open("ESCMenu", origin).Get<ESCMenu>();
  menu.Origin = origin;
  menu.Show();
}

void Connection::ShowFriendList(const std::string& origin) {
  Open("QXFriendList", origin).Get<QXFriendList>().Origin = origin;
}

void Connection::ShowFriendSearch(const std::string& origin) { Open("QXAddFriend", origin); }

void Connection::ShowOptionsMenu(const std::string& origin) { Open("SoundSettingsWindow", origin); }

void Connection::OpenMyMessagesCanvas(const std::string& origin) {
  Open("MyMessagesWindow", origin).Get<Popup>().Show();
}

void Connection::DidYouKnowMessage(const std::string& reminder, const std::string& caption,
                                   const std::string& message) {
  const std::string key = "DidYouKnow_" + reminder;
  if (Settings().GetInt(key) == 1) return;
  MessageBox& box = MessageBox::Create();
  box.AppendButton(Translator::Get("BTN_REMINDLATER"), "#7d7d7d");
  box.AppendButton(Translator::Get("BTN_UNSERSTOOD"), "#de9f64").OnClick.Add([key] { Settings().SetInt(key, 1); });
  box.AnyButtonClicked.Add(Bind(box, &MessageBox::Destroy));
  box.ShowMessage(caption, message, std::nullopt, std::nullopt);
}

void Connection::UploadImageCallback(const std::string& result) {
  if (auto* profile = Stage::Find<QXPlayerProfile>()) profile->UploadImageCallback(result);
}

}  // namespace kib
