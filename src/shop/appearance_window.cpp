/*
 * Runs the life of the shop window: start-up requests, per-frame input, tab switching and saving
 * what was seen. Start subscribes to the server's messages and then asks for the owned items; the
 * tabs stay locked while the loading node is active. Step drives the spinner, the Escape key and
 * the end of an effect preview. The static pointer o gives the static helpers their instance, so
 * they need a started window.
 */
#include "shop/appearance_window.hpp"

#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/courtains.hpp"
#include "services/extensions.hpp"
#include "services/sound_system.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "theme/tab_bar.hpp"

namespace kib {
namespace {

constexpr char kSeenItems[] = "SeenStoreItems";
constexpr float kMusicFade = 0.3f;
constexpr float kFirstKeepAlive = 1;
constexpr float kKeepAliveInterval = 1.5f;
constexpr float kSpinnerSpeed = 100;
constexpr float kLongerThanAnyPreview = 10;

}  // namespace

void AppearanceWindow::Start() {
  o = this;
  Connection::instance->OnMessage.Add(
      *this, [this](const Connection::MessageArgs& args) { Instance_OnMessage(args.Message); });
  SoundSystem::StopMusic(kMusicFade);
  Connection::MyLobby = nullptr;
  // Must be read before a tab is filled, because filling appends markers to this string and
  // OnDestroyed writes the whole of it back.
  SeenStoreItemsString = Settings().GetString(kSeenItems);
  RefreshCoinValue();
  Connection::Send("LoadShopItems");
  TextureDownloader::GetRemoteAudio(*this, "VokSounds/VokSoundsPack.mp3",
                                    [this](const ClipPtr& clip) { KibSoundPack = clip; });
  Every(kFirstKeepAlive, kKeepAliveInterval, AnnounceMyself);

  for (std::size_t tab = 0; tab < kShopTabs.size(); ++tab) {
    TabTexts.at(tab)->SetText(Translator::Get(kShopTabs[tab].captionKey));
  }
  TitleText->SetText(TabTexts.at(kCardsTab)->Text());
}

void AppearanceWindow::Step() {
  if (LoadingObject->IsActive()) LoadingObject->SetAngle(LoadingObject->Angle() - kSpinnerSpeed * Time::Delta());

  const bool escape = Input::WasPressed(Key::Escape);
  // Escape leaves the shop only when neither a message box nor an effect preview is there to take
  // the key.
  if (escape && !MessageBox::Exists() && !WinnerEffectPreviewingEffect) CloseClicked();
  EndEffectPreviewWhenDue();
  // Runs after the check above, so a preview ends in the next Step, not in this one. By then
  // Escape no longer counts as just pressed, and the same key press cannot also close the shop.
  // Ten seconds back is enough because a preview lasts five.
  if (escape) WinnerEffectPreviewStart = Time::Now() - kLongerThanAnyPreview;
}

void AppearanceWindow::OnDestroyed() {
  // Only the window that o still points to saves, so an older one destroyed late cannot overwrite
  // the newer one's markers.
  if (o == this) Settings().SetString(kSeenItems, SeenStoreItemsString);
}

void AppearanceWindow::AnnounceMyself() { Connection::Send("Hi"); }

void AppearanceWindow::CloseClicked() {
  Settings().SetInt(SettingKey::kForceLogin, 1);
  Courtains::ChangeScene(SceneIndex::kReset);
}

void AppearanceWindow::RefreshCoinValue() {
  const int coins = Connection::MyAccount->GetProperty("Coins", 0);
  CoinsText->SetText(std::to_string(coins));
  BottomInfoText->SetText(Translator::Get("APPR_YOUVEGOT", coins));
}

void AppearanceWindow::ChangeTab(int tab) {
  if (LoadingObject->IsActive()) return;
  for (int each = 0; each < std::ssize(kShopTabs); ++each) {
    TabContents.at(each)->SetActive(each == tab);
    Label& caption = *TabTexts.at(each);
    if (each == tab && !caption.Text().starts_with("<b>")) {
      TitleText->SetText(caption.Text());
      caption.SetText("<b>" + caption.Text() + "</b>");
    } else {
      caption.SetText(Replace(Replace(caption.Text(), "<b>", ""), "</b>", ""));
    }
  }
  TabMarks->Select(tab);
  FillTab(tab);
  WinnerEffectPreviews->SetActive(tab == kWinnerEffectsTab);
  SnapTo(CaptionScrollRect->Content->Child(tab));
}

void AppearanceWindow::SnapTo(const Node& target) {
  ScrollView& strip = *CaptionScrollRect;
  // Moves the content left by the caption's own offset: with the viewport at 10 and the caption at
  // 300, x becomes -310.
  const float x = -(strip.Viewport().LocalPosition().x + target.LocalPosition().x);
  strip.Content->SetLocalPosition({x, strip.Content->LocalPosition().y});
  // The last captions could pull the strip past its end, so the scroll position is brought back
  // into 0 to 1.
  strip.SetHorizontalPosition(Clamp01(strip.HorizontalPosition()));
}

bool AppearanceWindow::IsItemBought(std::string_view category, int index) {
  return std::ranges::count(o->BoughtItems, std::pair(std::string(category), index)) > 0;
}

bool AppearanceWindow::IsCardItemOnScreen(const Node& row) { return Extensions::CountCornersVisibleFrom(row) >= 2; }

}  // namespace kib
