#include "menu/start/profile_maker.hpp"

#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/text_input.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/avatars.hpp"
#include "services/background.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"

namespace kib {
namespace {

constexpr int kAvatarsOnOffer = 54;
constexpr int kShortestName = 3;
constexpr char kReservedWord[] = "pavik";
constexpr int kCreatingTimeoutSeconds = 7;

}  // namespace

void ProfileMaker::Start() {
  for (int avatar = 0; avatar < kAvatarsOnOffer; ++avatar) CreateAvatarItem(avatar);
  Prepare();
}

void ProfileMaker::Step() {
  if (Input::WasPressed(Key::Escape) && Step2->IsActive()) BackToNickName();
}

void ProfileMaker::Prepare() {
  nickNameField->SetText(Settings().GetString("MyName"));
  ShowStep(false);
  Background::instance->ShowEndBackground();
}

void ProfileMaker::ShowStep(bool avatars) {
  WindowTitle->SetText(Translator::Get(avatars ? "PMAKER_CHOOSEAVATAR" : "PMAKER_CHOOSENAME"));
  Step1->SetActive(!avatars);
  Step2->SetActive(avatars);
  if (!avatars) nickNameField->Focus();
}

void ProfileMaker::NickNameConfirmed() {
  chosenName = nickNameField->Text();
  if (Length(chosenName) >= kShortestName && !Contains(ToLower(chosenName), kReservedWord)) return ShowStep(true);

  MessageBox::Show(Translator::Get("PMAKER_SHORT_NAME_TITLE"), Translator::Get("PMAKER_SHORT_NAME", chosenName),
                   Translator::Get("TITLE_OKAY"));
  chosenName.clear();
  nickNameField->SetText({});
}

void ProfileMaker::CreateAvatarItem(int avatar) {
  Node& item = AvatarListTemplate.Instantiate(*AvatarsContent);
  item.SetName(fmt::format("Avatar {}", avatar));
  PaintAvatar(*item.FindBelow<Picture>(), avatar);
  item.Get<Button>().OnClick.Add(Bind(*this, &ProfileMaker::AvatarItemClicked, avatar));
}

void ProfileMaker::AvatarItemClicked(int avatar) {
  chosenAvatar = avatar;
  RegisterProfile();
}

void ProfileMaker::RegisterProfile() {
  using Kind = PendingProfile::Kind;
  Connection::ShowLoading(Translator::Get("PMAKER_CREATING"), true, kCreatingTimeoutSeconds);
  Connection::registerDatas = PendingProfile{.kind = Connection::instance->NeedChange ? Kind::Edit : Kind::Register,
                                             .name = chosenName,
                                             .avatar = chosenAvatar};
  Clear();
  VokGame::instance->ProfileCreated();
  Background::instance->ShowMenuBackground();
}

void ProfileMaker::Clear() {
  AvatarsContent->DestroyChildren();
  TextureDownloader::ClearAll();
}

}  // namespace kib
