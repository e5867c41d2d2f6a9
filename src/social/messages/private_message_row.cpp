/*
 * Drives one row of the private messages list: its mark, its blinking, and the swap to a
 * placeholder while it is out of sight.
 */
#include "social/messages/private_message_row.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "net/connection.hpp"
#include "services/extensions.hpp"
#include "social/qx_player_profile.hpp"

namespace kib {
namespace {

constexpr float kRestAlpha = 0.05f;
constexpr float kBlinkRange = 0.1f;
// The alpha climbs from 0.05 to 0.15 in 0.1 / 0.05 = 2 seconds, and falls back in the next two.
constexpr float kBlinkSpeed = 0.05f;

}  // namespace

void PrivateMessageRow::SetMarkState(std::string_view state) {
  // Without this a row that stops blinking would keep the alpha of its last frame.
  RowImage->SetAlpha(kRestAlpha);
  Blink = state == "new";
  NewMark->SetActive(Blink);
  UnseenMark->SetActive(state == "unseen");
  SeenMark->SetActive(state == "seen");
}

void PrivateMessageRow::Step() {
  if (Blink) RowImage->SetAlpha(kRestAlpha + PingPong(Time::Now() * kBlinkSpeed, kBlinkRange));
}

void PrivateMessageRow::Cull() {
  // Start sets the node, so a call before it changes nothing.
  if (!MyTransform) return;
  const bool inSight = Extensions::CountCornersVisibleFrom(*MyTransform) > 1;
  MainContentTransform->SetActive(inSight);
  FakeContentTransform->SetActive(!inSight);
}

void PrivateMessageRow::AvatarClicked() {
  QXPlayerProfile::ProfileLoadOrigin = "PM";
  Connection::RequestSimpleProfile(PlayerID);
}

}  // namespace kib
