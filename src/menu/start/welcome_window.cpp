#include "menu/start/welcome_window.hpp"

#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/seasonal/bunbun_peeker.hpp"
#include "menu/adverts/ad_blocked_canvas.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/avatars.hpp"
#include "services/background.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"

namespace kib {
namespace {

constexpr float kPanelScale = 1.4f;
constexpr float kKeyWindowScale = 1.2f;
constexpr Vec2 kKeyWindowPosition{0, -100};
constexpr std::size_t kBlanksAfterKey = 11;
constexpr float kBunnyScale = 0.4f;

void InviteBunnies(Node& frame) {
  BunbunPeeker::RegisterPeekData({frame, 0, {75.4f, 57.8f}, {75.4f, 142.5f}, 0, kBunnyScale});
  BunbunPeeker::RegisterPeekData({frame, 0, {-51, -8}, {-139, -8}, 90, kBunnyScale});
  BunbunPeeker::RegisterPeekData({frame, 0, {49, -8}, {138, -8}, -90, kBunnyScale});
  BunbunPeeker::CreateRandomPeeker();
}

}  // namespace

void WelcomeWindow::Show() {
  SetActive(true);
  Panel->SetScale(kPanelScale);
  FillInfo();
}

void WelcomeWindow::Start() {
  if (Settings().GetInt(SettingKey::kForceLogin) == 1 || Connection::OngoingRegister()) {
    Settings().SetInt(SettingKey::kForceLogin, 0);
    return Play();
  }
  ShowKey(false);
  InviteBunnies(Avatar->GetNode().Parent());
}

void WelcomeWindow::Step() {
  if (Input::WasPressed(Key::Escape) && !MessageBox::Exists() && !AdBlockedCanvas::Exists()) {
    VokGame::instance->QuitClicked();
  }
}

void WelcomeWindow::FillInfo() {
  NickText->SetText(fmt::format("<size=25>{}</size>\n<b>{}</b>", Translator::Get("WW_PLAY_AS"),
                                ToUpper(Settings().GetString("MyName"))));
  PaintAvatar(*Avatar, Settings().GetInt("MyAvatar"));
}

void WelcomeWindow::Play() {
  VokGame& game = *VokGame::instance;
  game.LoginLoadingIcon->SetActive(true);
  game.ProfileCreated();
  assignWindow->Destroy();
  SetActive(false);
  GetNode().Destroy();
  Background::instance->ShowMenuBackground();
}

void WelcomeWindow::Change() {
  Connection::instance->NeedChange = true;
  VokGame::instance->ShowProfileEditor();
  GetNode().Destroy();
}

void WelcomeWindow::LostAccountClicked() {
  MessageBox& box = MessageBox::Show(Translator::Get("WW_LOST_ACCOUNT_TITLE"),
                                     Translator::Get("WW_LOST_ACCOUNT_MESSAGE"), Translator::Get("BTN_WHATEVER"));
  box.AppendButton("DISCORD.", "#6b34eb").OnClick.Add([] { Connection::OpenPopUp(Config().CommunityChatInviteLink); });
}

void WelcomeWindow::AssignClicked() {
  const std::optional<Moment> banEnd = Moment::TryParseTicks(Settings().GetString("Banned"));
  if (banEnd && *banEnd > Moment::Now()) {
    MessageBox::Show(Translator::Get("WW_BANNED_TITLE"),
                     Translator::Get("WW_BANNED_MESSAGE", banEnd->Format(kDateAnd12HourTime)),
                     Translator::Get("BTN_WHATEVER"));
    return;
  }
  assignWindow->SetActive(true);
  assignWindow->SetScale(kKeyWindowScale);
  assignWindow->SetAnchoredPosition(kKeyWindowPosition);
  GetNode().SetScale(0);
}

void WelcomeWindow::Assign_BackClicked() {
  assignWindow->SetActive(false);
  Panel->SetScale(kPanelScale);
  GetNode().SetScale(1);
}

void WelcomeWindow::Assign_Success() {
  FillInfo();
  Assign_BackClicked();
}

void WelcomeWindow::ShowKey(bool inTheClear) {
  const std::string key = Connection::GetToken();
  if (key.empty()) return PlayerKeyText->SetText({});
  PlayerKeyText->SetText("<b>" + (inTheClear ? key : kMaskedKey) + "</b>" + std::string(kBlanksAfterKey, ' '));
}

void WelcomeWindow::CopyKeyClick() { VokGame::CopyToClipboard(Connection::GetToken()); }

void WelcomeWindow::CopyKeyEnter() { VokGame::CanCopyContent(Connection::GetToken()); }

void WelcomeWindow::CopyKeyLeave() { VokGame::CanCopyContent({}); }

}  // namespace kib
