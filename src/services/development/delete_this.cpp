/*
 * Polls the keys at each step, swaps the avatar picture by number, and writes the hat's placement
 * to the clipboard and the log.
 */
#include "services/development/delete_this.hpp"

#include "base/log.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/picture.hpp"
#include "platform/platform.hpp"
#include "services/remote_avatar_helper.hpp"

namespace kib {

void DeleteThis::Step() {
  // The difference is 1 for S, -1 for A, and 0 for both or neither, which skips the refresh.
  if (const int turn = Input::WasPressed(Key{'S'}) - Input::WasPressed(Key{'A'})) {
    number_ += turn;
    RefreshAvatar();
  }
  if (Input::WasPressed(Key::Space)) CopyPlacement();
}

void DeleteThis::RefreshAvatar() { Avatar->SetSprite(RemoteAvatarHelper::GetMiniAvatar(number_)); }

void DeleteThis::CopyPlacement() const {
  const Vec2 place = Hat->LocalPosition();
  const Vec2 size = Hat->Size();
  const std::string text = fmt::format("{};{};{};{};{};{}", number_, place.x, place.y, size.x, size.y, Hat->Angle());
  ThisDevice().SetClipboard(text);
  Log::Debug("{}", text);
}

}  // namespace kib
