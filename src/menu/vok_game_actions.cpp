/*
 * Carries out the menu's small actions: opening windows, fetching the poll, offering the tutorial,
 * counting unseen store items, sliding the extra menu and running the confetti. Most are plain
 * click handlers. Those that take time start a routine, which gives control back to the frame loop
 * while it waits, so the menu may have changed when it goes on. The routines therefore look at the
 * current screen or confetti state after waiting.
 */
#include <algorithm>

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/animation/particle_emitter.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "menu/boards/poll_data.hpp"
#include "menu/feedback/suggestion_window.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_layout.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/custom_cert_handler.hpp"
#include "net/exception_reporter.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "services/courtains.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "social/chat/menu_chat.hpp"

namespace kib {
namespace {

constexpr double kPollTimeout = 2;
constexpr int kWaysToEarnCoins = 4;
constexpr float kConfettiRate = 15;
constexpr double kConfettiFallSeconds = 5;

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideRate = 10;
constexpr float kOpenArrowAngle = 90;
/// The extra menu's arrow and surface come before its items.
constexpr int kFirstExtraItem = 2;

}  // namespace

Node& VokGame::OpenWindow(std::string_view path) {
  Node& window = ResourceCache::Create(path, Stage::Get("Canvas"));
  window.Stretch();
  return window;
}

void VokGame::LoadCurrentPoll() {
  ExceptionReporter::Info("LoadCurrentPoll()");
  StartRoutine(DownloadCurrentPollData());
}

Routine VokGame::DownloadCurrentPollData() {
  ExceptionReporter::Info("DownloadCurrentPollData()");
  const WebRequest request =
      Web().Get(Config().webHost + kPollPath,
                {.timeout = kPollTimeout, .certificateHandler = std::make_shared<CustomCertHandler>()});
  // The request is a local of the coroutine, so it lives in the coroutine's frame and the captured
  // reference stays valid while the routine is suspended.
  co_await Until([&request] { return request.IsDone(); });
  // A failed request ends the routine without a message; the poll button is simply not switched
  // on.
  if (!request.Succeeded()) co_return;

  const PropertyMap poll = ReadPollData(request.Body());
  const std::string* id = poll.Find("ID");
  // An answer without an ID, or with the ID "-1", stands for no poll.
  if (!id || *id == "-1") co_return;
  chatMenu->PollButton->SetActive(true);
  // The screen is looked at only now, since the player may have moved on during the download. The
  // argument is true on every screen but the main one and the achievements.
  mainMenu->MovePhoneButtonsAway(mainMenu->content != MainMenu::kMainScreen &&
                                 mainMenu->content != MainMenu::kAchievements);
  if (const std::string* count = poll.Find("Count")) {
    chatMenu->PollCountText->SetText(*count);
    mainMenu->PollCounter->SetActive(true);
    mainMenu->PollCounter->FindBelow<Label>()->SetText(*count);
  }
}

void VokGame::PollButtonClicked() {
  ExceptionReporter::Info("PollButtonClicked()");
  OpenWindow("PollWindow");
}

void VokGame::AdminClicked() {
  ExceptionReporter::Info("AdminClicked()");
  OpenWindow("ManageAllWindow");
}

void VokGame::WriteSuggestionClicked() {
  ExceptionReporter::Info("WriteSuggestionClicked()");
  SuggestionsWindow->SetActive(true);
  SuggestionsWindow->Show();
}

void VokGame::MyMessagesClicked() { Connection::OpenMyMessagesCanvas(); }

void VokGame::OptionsClicked() { Connection::ShowOptionsMenu(); }

void VokGame::FriendListClicked() { Connection::ShowFriendList(); }

void VokGame::OpenTutorial() {
  ExceptionReporter::Info("OpenTutorial()");
  // Written before the scene changes, so that the match scene can find it when it starts.
  Settings().SetString("ActorPrefab", "SimpleTutorialActor");
  Courtains::ChangeScene(SceneIndex::kMatch);
}

void VokGame::DoAfterTutorial(const Action& noClicked) {
  ExceptionReporter::Info("DoAfterTutorial()");
  // Without an account, or without the property, the tutorial counts as not yet done and the
  // question is asked.
  if (Connection::MyAccount && Connection::MyAccount->GetProperty("Tut", "0") == "1") {
    if (noClicked) noClicked();
    return;
  }
  // `noClicked` is captured by copy, because the answer comes after this call has returned and the
  // caller's object may be gone by then.
  const auto answer = [this, noClicked](bool yes) {
    if (yes) return OpenTutorial();
    Settings().DeleteKey("TutFinished");
    Connection::Send("FinishedTut");
    // Marks the local account too, so the next call goes straight to `noClicked` without asking
    // again.
    if (Connection::MyAccount) Connection::MyAccount->SetProperty("Tut", "1");
    if (noClicked) noClicked();
  };
  MessageBox::ShowSimpleQuestion(Translator::Get("TUT_Q_TITLE"), Translator::Get("TUT_Q_MSG"),
                                 Translator::Get("BTN_YES"), Translator::Get("BTN_NO"), WhileAlive(answer));
}

void VokGame::CalculateUnseenItems() {
  ExceptionReporter::Info("CalculateUnseenItems()");
  const std::string seen = Settings().GetString("SeenStoreItems");
  const auto isUnseen = [&seen](std::string_view category, int index) {
    // The slashes on both sides keep indexes apart: "/x_1/" is not found in "/x_12/", while a bare
    // "x_1" would be.
    return !Contains(seen, fmt::format("/{}_{}/", category, index));
  };
  // Card colours are left out of the count. The chat bar styles have a list of their own and are
  // looked up under the chat category.
  const auto items = std::ranges::count_if(Props::ShopItems, [&](const ShopItem& item) {
    return item.Category != ShopCategory::kCardColors && isUnseen(item.Category, item.Index);
  });
  const auto styles = std::ranges::count_if(
      Props::ChatBarStyles, [&](const ChatBarStyle& style) { return isUnseen(ShopCategory::kChat, style.Index); });
  mainMenu->ToggleCustomizeAlert(static_cast<int>(items + styles));
}

void VokGame::ShowHowToEarnCoins() {
  ExceptionReporter::Info("ShowHowToEarnCoins()");
  std::string ways;
  // The text keys count from 1: way 1 takes its heading from "EARNCOINS_1_1" and its explanation
  // from "EARNCOINS_1_2".
  for (int way = 1; way <= kWaysToEarnCoins; ++way) {
    ways += fmt::format("<size=60><color=#FFFFFF><b>{}</b></color>:</size>\n{}\n",
                        Translator::Get(fmt::format("EARNCOINS_{}_1", way)),
                        Translator::Get(fmt::format("EARNCOINS_{}_2", way)));
  }
  HowToEarnCoinsText->SetText(ways);
  HowToEarnCoinsObject->SetActive(true);
}

void VokGame::ToggleExtraMenu() {
  ExceptionReporter::Info("ToggleExtraMenu()");
  PlayClickSound(1);
  StartRoutine(ToggleExtraMenu_());
}

Routine VokGame::ToggleExtraMenu_() {
  ExceptionReporter::Info("ToggleExtraMenu_()");
  const Vec2 start = extraMenu->AnchoredPosition();
  // The position itself is the state: a menu exactly at the folded height opens, and one at any
  // other height folds.
  const bool opening = start.y == MenuLayout::kExtraMenuFoldedY;
  const Vec2 target{start.x, opening ? MenuLayout::kExtraMenuOpenY : MenuLayout::kExtraMenuFoldedY};
  const float targetAngle = opening ? kOpenArrowAngle : -kOpenArrowAngle;
  for (int item = kFirstExtraItem; item < extraMenu->ChildCount(); ++item) extraMenu->Child(item).SetActive(opening);

  const Ref<Node> arrow = extraMenu->Child(0);
  // The slide is limited by time, not by arrival. `Approach` moves by a share of what is left, so
  // it may still be short of the target after 0.3 seconds.
  for (float elapsed = 0; elapsed <= kSlideSeconds; elapsed += Time::Delta()) {
    extraMenu->SetAnchoredPosition(Approach(extraMenu->AnchoredPosition(), target, kSlideRate));
    // Approaches the signed difference rather than the angle itself, so that wrapping does no
    // harm: an arrow that reads 270 is already at -90 and does not turn.
    arrow->SetAngle(arrow->Angle() + Approach(0.0f, DeltaAngle(arrow->Angle(), targetAngle), kSlideRate));
    co_await EndOfFrame();
  }
  // Closes the remaining gap. The exact value matters, because the next toggle compares the height
  // with `==`.
  extraMenu->SetAnchoredPosition(target);
  arrow->SetAngle(targetAngle);
}

void VokGame::StartConfetti() {
  ExceptionReporter::Info("StartConfetti()");
  confetti->SetActive(true);
  // Has to be set at each start, since `StopConfetti` leaves the rate at 0.
  confetti->Style.rate = kConfettiRate;
  confetti->Play();
}

void VokGame::StopConfetti() {
  ExceptionReporter::Info("StopConfetti()");
  // Stops new pieces only; the node stays active so that those in the air can finish falling.
  confetti->Style.rate = 0;
  StartRoutine(StopConfetti_());
}

Routine VokGame::StopConfetti_() {
  ExceptionReporter::Info("StopConfetti_()");
  co_await Seconds(kConfettiFallSeconds);
  // If the confetti was started again during the five seconds, the rate is back at 15 and the node
  // must stay active.
  if (confetti->Style.rate == 0) confetti->SetActive(false);
}

void VokGame::PlayClickSound(float pitch) { SoundSystem::PlayClickSound(pitch); }

}  // namespace kib
