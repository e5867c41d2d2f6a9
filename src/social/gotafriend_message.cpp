/*
 * Shows incoming friend requests one at a time in a single window. The waiting ones stand in a
 * static queue, and the one on show is in actualRequest, no longer in the queue. An answer sends
 * the reply and loads the next request, and with an empty queue the window closes. Closing fades
 * the window out and then destroys its node.
 */
#include "social/gotafriend_message.hpp"

#include <cmath>

#include "base/text.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/player_text.hpp"
#include "services/resource_cache.hpp"
#include "services/translator.hpp"
#include "social/player_details.hpp"
#include "theme/window.hpp"

namespace kib {
namespace {

constexpr float kLeastFillWidth = 47;
constexpr float kFadeRate = 5;
constexpr float kFadeTolerance = 0.05f;
/// Brings the menu's next poll for the friends to two seconds from now.
constexpr double kPollHeadStartSeconds = 8;

}  // namespace

void GotafriendMessage::FriendRequestReceived(const FriendRequestData& data) {
  // The insert fails for a player who is already in the set, so a repeated request is dropped.
  if (!ignoredPlayers.insert(data.PlayerID).second) return;
  // Queued before the window is made, since LoadNextOrClose would close a window that finds
  // nothing. An open window keeps its request and just updates the count.
  friendRequests.push_back(data);
  if (instance) return instance->RefreshIgnoreAll();
  instance = ResourceCache::Create<GotafriendMessage>("GotAFriendMessage", Stage::Get("Canvas"));
  instance->LoadNextOrClose();
}

void GotafriendMessage::Start() {
  // If the window was closed before its start, the fade to 0 is already running and must not get a
  // rival.
  if (!closing_) StartRoutine(AlphaAnim(1));
}

void GotafriendMessage::AddClicked() { Answer(true); }

void GotafriendMessage::NoClicked() { Answer(false); }

void GotafriendMessage::Answer(bool accept) {
  if (closing_) return;
  if (accept) VokGame::LastFriendTime = Moment::Now().AddSeconds(-kPollHeadStartSeconds);
  // Sent before the next request is loaded, which overwrites actualRequest.
  Connection::Send("AcceptFriendRequest", actualRequest.PlayerID, accept);
  LoadNextOrClose();
}

void GotafriendMessage::LoadNextOrClose() {
  if (friendRequests.empty()) return Close();
  actualRequest = std::move(friendRequests.front());
  friendRequests.pop_front();

  PaintAvatar(*AvatarSprite, actualRequest.Avatar);
  MessageText->SetText(Translator::Get("GOTADDED_MESSAGE", ToUpper(NameAsTyped(actualRequest.NickName))));
  RefreshIgnoreAll();
  LevelProgress(actualRequest.XP).Paint(*ProgressText, *ProgressFill, kLevelBarSize, kLeastFillWidth);

  // Stops the last player's download and hides their flag, so that it cannot appear beside the
  // next player.
  flagDownloader.Stop();
  FlagSprite->SetActive(false);
  const std::string& country = actualRequest.Country;
  if (!country.empty() && country != kUnknownCountry) flagDownloader = StartRoutine(DownloadFlag(country));
}

void GotafriendMessage::RefreshIgnoreAll() {
  // The request on show has left the queue, hence the one added: with two waiting the button says
  // 3.
  IgnoreAllText->SetText(fmt::format("{} ({})", Translator::Get("BTN_IGNOREALL"), friendRequests.size() + 1));
  IgnoreAllButton->SetActive(!friendRequests.empty());
}

void GotafriendMessage::Close() {
  // Lets the first call through and makes later ones, and clicks during the fade, do nothing.
  if (std::exchange(closing_, true)) return;
  // Ends the fade in and the flag's download before the fade out starts; two fades would pull the
  // alpha both ways.
  StopRoutines();
  friendRequests.clear();
  // Cleared at once and not after the fade, so that a request arriving meanwhile opens a new
  // window.
  instance = nullptr;
  kit::StopTakingInput(GetNode());
  StartRoutine(AlphaAnim(0));
}

Routine GotafriendMessage::DownloadFlag(std::string country) {
  return FetchFlag(std::move(country), [this](const Sprite& flag) {
    FlagSprite->SetSprite(flag);
    FlagSprite->SetActive(static_cast<bool>(flag));
  });
}

Routine GotafriendMessage::AlphaAnim(float target) {
  float& alpha = GetNode().Get<Fade>().Alpha;
  // Stops within 0.05 of the target and then sets it exactly, which the test for 0 below needs.
  while (std::abs(alpha - target) > kFadeTolerance) {
    alpha = Approach(alpha, target, kFadeRate);
    co_await EndOfFrame();
  }
  alpha = target;
  if (target == 0) GetNode().Destroy();
}

}  // namespace kib
