#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "app/client.hpp"
#include "app/frame_pacer.hpp"
#include "app/options.hpp"
#include "base/text.hpp"
#include "bench/figures.hpp"
#include "bench/measures.hpp"
#include "bench/window_screens.hpp"
#include "engine/render/renderer.hpp"
#include "match/bot_choices.hpp"
#include "match/game_scene.hpp"
#include "match/turn_buttons.hpp"
#include "model/lobby_game_stamp.hpp"
#include "model/player_session.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"
#include "table/drag_drop_card_indicator.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "tools/screen/screen.hpp"
#include "widgets/qx_button.hpp"

namespace kib::bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// As the game's own loop has it: after a stall, animations move on by no more than this.
constexpr float kLongestStep = 1.0f / 3;
/// How long a step of the way to a screen may take before the run is given up.
constexpr double kPatience = 90;
/// The results stay for 9 s from the round's end, of which the curtain takes the first.
constexpr double kResultsWarmUp = 1.5;
constexpr double kResultsCounted = 3;
/// How long the scripted player waits for the host's answer to a move.
constexpr double kAnswerTime = 0.3;
constexpr std::size_t kCallAtCards = 2;
/// How many frames a card may move before the next one is tried, or the drawn cards may take to come.
constexpr int kAttemptsForACard = 30;
/// What a press is left to start before the next step.
constexpr double kSettle = 0.6;
/// In canvas units a frame; a target that moves more is still on its way.
constexpr float kLargestDrift = 2;
/// How many frames a card takes to be dragged from the hand to the pile.
constexpr int kDragFrames = 8;
/// A card of the hand, at 1280 × 720.
constexpr Vec2 kCardPixels{120, 180};

double Since(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

Configuration Configure(const std::string& dataDir, Vec2 size) {
  const std::string window = fmt::format("{}x{}", size.x, size.y);
  const char* const arguments[] = {"kib", "--data-dir", dataDir.c_str(), "--window", window.c_str()};
  ParsedOptions options = ParseOptions(static_cast<int>(std::size(arguments)), arguments);
  if (!options.configuration) throw std::runtime_error("The game's options are refused: " + options.message);
  return *options.configuration;
}

double SteadySeconds() { return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count(); }

/// Counts the processor time of the whole process, every thread, the driver's too, in the user's and the system's
/// time, and the wall's time between frames as the player sees them.
class FrameCount {
 public:
  void Frame(double gapSeconds) {
    ++frames_;
    longest_ = std::max(longest_, gapSeconds);
  }
  ScreenFigures Result() const {
    if (frames_ == 0) throw std::runtime_error("No frame was counted");
    return {.milliseconds = (ProcessMilliseconds() - processor_) / frames_,
            .framesPerSecond = frames_ / Since(wall_),
            .longest = longest_ * 1e3,
            .peakMebibytes = PeakResidentMemory(),
            .seconds = Since(wall_)};
  }

 private:
  double processor_ = ProcessMilliseconds();
  SteadyClock::time_point wall_ = SteadyClock::now();
  int frames_ = 0;
  double longest_ = 0;
};

/// The real game, run as its own program runs it, and the eyes and hands of a player who takes it to a screen.
class Player {
 public:
  Player(Vec2 size, const std::string& dataDir)
      : configuration_(Configure(dataDir, size)),
        window_({.title = "KIB!", .width = configuration_.windowWidth, .height = configuration_.windowHeight}),
        platform_(MakeDesktopPlatform(configuration_)),
        renderer_(window_) {
    client_.Start();
  }

  void Frame() {
    const int asked = ThisDevice().targetFrameRate;
    const float gap = pacer_.WaitForNext(asked > 0 ? asked : kFramesPerSecond);
    for (FrameCount& count : counts_) count.Frame(gap);
    window_.SetMultiTouch(ThisDevice().multiTouchEnabled);
    for (InputEvent& event : window_.PollEvents()) client_.stage.Feed(std::move(event));
    client_.stage.SetScreenSize(window_.View().Size());
    client_.RunFrame(std::min(gap, kLongestStep), [&] {
      if (window_.IsMinimized()) return;
      renderer_.Draw(client_.stage);
      window_.Present(renderer_.Changed());
      if (!firstFrame_) firstFrame_ = SteadySeconds();
    });
    if (ThisDevice().IsQuitRequested() || window_.CloseRequested()) throw std::runtime_error("The game has ended");
  }

  void Run(double seconds) {
    for (const auto start = SteadyClock::now(); Since(start) < seconds;) Frame();
  }

  /// Runs frames while `work` is done between them, and counts them, until the time is up or `over` holds. The work
  /// may count a part of those frames again on its own.
  ScreenFigures Count(
      double seconds, FunctionRef<void()> work = [] {}, FunctionRef<bool()> over = [] { return false; }) {
    counts_.emplace_back();
    for (const auto start = SteadyClock::now(); Since(start) < seconds && !over();) {
      Frame();
      work();
    }
    const ScreenFigures counted = counts_.back().Result();
    counts_.pop_back();
    return counted;
  }

  bool Shows(std::string_view text) {
    const std::string wanted = ToLower(text);
    return std::ranges::any_of(LookAtScreen(),
                               [&](const Sight& sight) { return Contains(ToLower(sight.text), wanted); });
  }

  /// Presses a target that is still, as a player would.
  bool TryPress(std::string_view target) {
    Node* found = FindTarget(target);
    return found && TryPress(*found);
  }

  bool TryPress(Node& target) {
    const std::optional<Vec2> point = StillPoint(target);
    if (!point) return false;
    client_.stage.Feed(PointerMoved{Stage::CanvasToScreen(*point)});
    client_.stage.Feed(ButtonChanged{PointerButton::Primary, true});
    Frame();
    client_.stage.Feed(ButtonChanged{PointerButton::Primary, false});
    Frame();
    return true;
  }

  /// Drags a target that is still to where `end` says, as a player plays a card.
  bool TryDrag(Node& target, FunctionRef<Vec2()> end) {
    const std::optional<Vec2> point = StillPoint(target);
    if (!point) return false;
    client_.stage.Feed(PointerMoved{Stage::CanvasToScreen(*point)});
    client_.stage.Feed(ButtonChanged{PointerButton::Primary, true});
    Frame();
    for (int step = 1; step <= kDragFrames; ++step) {
      const float along = static_cast<float>(step) / kDragFrames;
      client_.stage.Feed(PointerMoved{Stage::CanvasToScreen(*point + (end() - *point) * along)});
      Frame();
    }
    client_.stage.Feed(ButtonChanged{PointerButton::Primary, false});
    Frame();
    return true;
  }

  bool CanPress(std::string_view target) {
    const Node* node = FindTarget(target);
    return node && ReachablePoint(*node);
  }

  void WaitUntil(std::string_view what, FunctionRef<bool()> condition) {
    for (const auto start = SteadyClock::now(); !condition(); Frame()) {
      if (Since(start) < kPatience) continue;
      std::vector<std::string> texts;
      for (const Sight& sight : LookAtScreen()) {
        if (!sight.text.empty()) texts.push_back(sight.text);
      }
      throw std::runtime_error(
          fmt::format("Waited in vain for {}, and sees: {}{}", what, Join(texts, " | "), FirstLoggedError()));
    }
  }

  void Press(std::string_view target) {
    WaitUntil(fmt::format("{:?} to press", target), [&] { return TryPress(target); });
    Run(kSettle);
  }

  void Type(const std::string& text) {
    client_.stage.Feed(TextTyped{text});
    Frame();
  }

  /// Presses what a player would to be rid of a question that is in the way.
  bool DismissAny(std::initializer_list<std::string_view> targets) {
    return std::ranges::any_of(targets, [&](std::string_view target) { return TryPress(target); });
  }

  int Scene() const { return Stage::LoadedScene(); }
  double FirstFrame() const { return firstFrame_; }

 private:
  /// The game's first error in its log, which often tells why a screen did not come.
  std::string FirstLoggedError() const {
    std::ifstream log(configuration_.dataDir + "/kib.log");
    for (std::string line; std::getline(log, line);) {
      if (Contains(line, " error: ")) return "; the game's first error: " + line;
    }
    return "";
  }

  /// A point on the target where a press reaches it, if it moved no more than a still target does in a frame.
  std::optional<Vec2> StillPoint(Node& target) {
    const Ref<Node> node(target);
    const std::optional<Vec2> point = ReachablePoint(*node);
    if (!point) return std::nullopt;
    Frame();
    const std::optional<Vec2> later = node ? ReachablePoint(*node) : std::nullopt;
    if (!later || Distance(*later, *point) > kLargestDrift) return std::nullopt;
    return later;
  }

  Configuration configuration_;
  Window window_;
  std::unique_ptr<Platform> platform_;
  Renderer renderer_;
  Client client_;
  FramePacer pacer_;
  std::vector<FrameCount> counts_;
  double firstFrame_ = 0;
};

/// Clears, draws one card-sized rectangle and presents, as the least that a game can do.
ScreenFigures CountBareWindow(Vec2 size, const Timing& timing) {
  Window window({.title = "kib-bench", .width = static_cast<int>(size.x), .height = static_cast<int>(size.y)});
  SDL_Renderer* renderer = window.NativeRenderer();
  const Vec2 card = kCardPixels * (window.PixelSize().y / 720);
  const SDL_FRect rect{card.x, card.y, card.x, card.y};
  FramePacer pacer;
  std::optional<FrameCount> count;
  double firstFrame = 0;
  for (const auto start = SteadyClock::now(); Since(start) < timing.warmUp + timing.counted;) {
    if (!count && Since(start) >= timing.warmUp) count.emplace();
    const float gap = pacer.WaitForNext(kFramesPerSecond);
    if (count) count->Frame(gap);
    window.PollEvents();
    SDL_SetRenderDrawColor(renderer, 24, 26, 60, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 230, 60, 80, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRectF(renderer, &rect);
    SDL_RenderPresent(renderer);
    if (!firstFrame) firstFrame = SteadySeconds();
  }
  ScreenFigures counted = count->Result();
  counted.firstFrame = firstFrame;
  return counted;
}

void MakeProfile(Player& player) {
  player.Press("NickName");
  player.Type("Bench");
  player.Press("Continue");
  player.Press("Avatar 7");
  player.WaitUntil("the profile", [&] { return player.Shows("Your profile is ready"); });
  player.Press("OK");
}

void AwaitMenu(Player& player) {
  player.WaitUntil("the menu", [&] {
    // A player is asked now and then to rate the game.
    return !player.DismissAny({"Later", "Not now"}) && player.CanPress("PhoneMainButtons/Options");
  });
}

/// Each screen has a new player, whom no lobby or match of an earlier run holds.
void ReachMenu(Player& player) {
  MakeProfile(player);
  AwaitMenu(player);
}

void ReachLobby(Player& player) {
  ReachMenu(player);
  player.Press("Create");
  player.WaitUntil("the own lobby", [&] { return !player.DismissAny({"Understood"}) && player.CanPress("Start"); });
}

void ReachShop(Player& player) {
  ReachMenu(player);
  player.WaitUntil("the shop", [&] {
    if (player.Scene() == SceneIndex::kShop && player.Shows("Card backs")) return true;
    player.TryPress("Row/Shop");
    return false;
  });
}

bool IsOwnTurn(Player& player) { return player.Scene() == SceneIndex::kMatch && player.CanPress("VokButton"); }

void AwaitOwnTurn(Player& player) {
  player.WaitUntil("the own turn", [&] { return !player.DismissAny({"No", "Understood"}) && IsOwnTurn(player); });
}

void ReachTable(Player& player) {
  ReachMenu(player);
  player.Press("Quick game");
  AwaitOwnTurn(player);
}

/// The own lobby filled with bots to every seat, and its match started.
void ReachFullTable(Player& player) {
  ReachLobby(player);
  player.WaitUntil("a full lobby", [&] {
    if (Connection::MyLobby && std::ssize(Connection::MyLobby->Players) >= kMaxSeats) return true;
    player.DismissAny({"Understood"});
    player.TryPress("Add a bot");
    return false;
  });
  player.Press("Start");
  AwaitOwnTurn(player);
}

/// Plays the own turn at once, as a quick player does. At the turn's start it takes the cards that the game's own bots
/// would lay from what the table shows (the pile's top, the colour asked, the penalty waiting and the table's rules),
/// lays them one by one, calls before it lays the second last where the table has the call, and passes; it draws only
/// when nothing fits, lays the drawn card if that fits, and passes. It chooses the colour that its hand holds most of
/// when asked. The game tells a turn anew by restricting the pass until the player has moved.
class ScriptedTurns {
 public:
  explicit ScriptedTurns(Player& player) : player_(player) {}

  void Take() {
    if (player_.DismissAny({"Random", "Understood", "Frame"})) return;
    GameScene* scene = player_.Scene() == SceneIndex::kMatch ? GameScene::instance.Get() : nullptr;
    if (scene && scene->TurnButtons->colorsVisible) return ChooseColor(*scene);
    if (!scene || !IsOwnTurn(player_)) {
      turn_.reset();
      return;
    }
    const bool moved = scene->SkipTurnButton->IsEnabled();
    if (!turn_ || (turn_->moved && !moved)) turn_ = Plan(*scene);
    turn_->moved = moved;
    if (!turn_->toLay.empty()) return LayNext();
    if (!turn_->laid && !turn_->drew) return Draw();
    if (turn_->drew && !turn_->drawnPlanned) return PlanDrawn();
    // The pass is offered once the host has taken the move.
    if (moved && !turn_->passed && player_.TryPress("SkipTurnButton")) {
      turn_->passed = true;
      player_.Run(kAnswerTime);
    }
  }

 private:
  struct Turn {
    /// As the turn began: the game refreshes it only when the next turn comes.
    QXTurnProgress progress;
    std::vector<std::string> handAtStart;
    std::vector<std::string> toLay;
    int attempts = 0;
    bool laid = false;
    bool drew = false;
    bool drawnPlanned = false;
    bool called = false;
    bool passed = false;
    bool moved = false;
  };

  /// The middle of the place where a dragged card is played, which shows once a drag begins, over the pile.
  static Vec2 DropPoint() {
    const Ref<Node>& zone = DragDropCardIndicator::Rect;
    if (!zone || !zone->IsActiveInScene()) return Stage::Root().LocalRect().Center();
    return zone->ToCanvas().Apply(zone->LocalRect().Center());
  }

  static std::vector<QXCard*> CardsInHand() {
    std::vector<QXCard*> cards;
    if (const Ref<QXCardHolder> hand = GameScene::HolderAt(Connection::MySessionSlot)) {
      for (const Ref<QXCard>& card : hand->Cards) {
        if (card && card->IsInHand()) cards.push_back(card.Get());
      }
    }
    return cards;
  }

  static QXCard* CardInHand(std::string_view uid) {
    const std::vector<QXCard*> cards = CardsInHand();
    const auto found = std::ranges::find(cards, uid, &QXCard::UID);
    return found == cards.end() ? nullptr : *found;
  }

  static std::vector<CardPtr> DataOf(const std::vector<QXCard*>& cards) {
    std::vector<CardPtr> data;
    for (const QXCard* card : cards) data.push_back(card->CardData);
    return data;
  }

  /// The cards that the game's bots would lay from these, in their order.
  static std::vector<std::string> Choose(const std::vector<CardPtr>& cards, const QXTurnProgress& progress) {
    std::vector<std::string> uids;
    if (const std::optional<BotTurnResult> choice = BotChoices::ChooseTurn(cards, progress)) {
      for (const CardPtr& card : choice->Cards) uids.push_back(card->UID);
    }
    return uids;
  }

  static Turn Plan(const GameScene& scene) {
    const std::vector<QXCard*> cards = CardsInHand();
    Turn turn{.progress = scene.TurnProgress.Clone()};
    for (const QXCard* card : cards) turn.handAtStart.push_back(card->UID);
    turn.toLay = Choose(DataOf(cards), turn.progress);
    return turn;
  }

  void ChooseColor(const GameScene& scene) {
    QXCardColor color = BotChoices::ChooseColor(DataOf(CardsInHand()), scene.TurnProgress.FlipSide);
    if (color == QXCardColor::Undefined) color = QXCardColor::Red;
    if (player_.TryPress(fmt::format("Colors/{}", ToString(color)))) player_.Run(kAnswerTime);
  }

  /// A card that moves is tried again in the next frame, for a while.
  void LayNext() {
    QXCard* card = CardInHand(turn_->toLay.front());
    const bool mustCall = GameScene::IsRuleOn("Vok") && CardsInHand().size() == kCallAtCards && !turn_->called;
    if (card && mustCall) {
      if (player_.TryPress("VokButton")) {
        turn_->called = true;
        player_.Run(kAnswerTime);
      }
      return;
    }
    const bool dragged = card && player_.TryDrag(card->GetNode(), [] { return DropPoint(); });
    if (dragged || !card || ++turn_->attempts > kAttemptsForACard) {
      turn_->toLay.erase(turn_->toLay.begin());
      turn_->attempts = 0;
      turn_->laid = turn_->laid || dragged;
      if (dragged) player_.Run(kAnswerTime);
    }
  }

  void Draw() {
    if (!player_.TryPress("CardPile")) return;
    turn_->drew = true;
    player_.Run(kAnswerTime);
  }

  /// Of the drawn cards, those that fit as the turn began.
  void PlanDrawn() {
    std::vector<QXCard*> drawn = CardsInHand();
    std::erase_if(drawn, [&](const QXCard* card) { return std::ranges::count(turn_->handAtStart, card->UID) > 0; });
    if (drawn.empty() && turn_->attempts++ < kAttemptsForACard) return;
    turn_->attempts = 0;
    turn_->drawnPlanned = true;
    turn_->toLay = Choose(DataOf(drawn), turn_->progress);
  }

  Player& player_;
  std::optional<Turn> turn_;
};

/// A whole quick game, from its first own turn until it is back in the menu or the time is up, and the results of its
/// first round within it if it ends in that time: they stay only for some seconds and have a countdown of their own.
std::vector<ScreenFigures> PlayWholeGame(Player& player, const Timing& timing) {
  ReachTable(player);
  ScriptedTurns turns(player);
  std::optional<ScreenFigures> results;
  const auto begun = SteadyClock::now();
  ScreenFigures game = player.Count(
      timing.counted,
      [&] {
        if (results || player.Scene() != SceneIndex::kResults || !player.CanPress("LeaveButton")) {
          return turns.Take();
        }
        const double after = Since(begun);
        player.Run(kResultsWarmUp);
        results = player.Count(kResultsCounted, [] {}, [&] { return player.Scene() != SceneIndex::kResults; });
        results->after = after;
      },
      [&] { return player.Scene() == SceneIndex::kMenu; });
  game.ended = player.Scene() == SceneIndex::kMenu;
  // A first round that lasts beyond the time leaves the results uncounted.
  if (!results) return {game};
  if (results->seconds < kResultsCounted / 2) throw std::runtime_error("The results went before they were counted");
  return {game, *results};
}

/// Takes the player where the screen is, and gives what its counted frames cost.
std::vector<ScreenFigures> PlayScreen(Player& player, const ScreenRun& run) {
  const Timing& timing = run.timing;
  const auto settleAndCount = [&] {
    player.Run(timing.warmUp);
    return std::vector{player.Count(timing.counted)};
  };
  switch (run.screen) {
    case WindowScreen::Profile:
      ReachMenu(player);
      player.Run(1);
      return {ScreenFigures{}};
    case WindowScreen::First:
      return settleAndCount();
    case WindowScreen::Menu:
      ReachMenu(player);
      return settleAndCount();
    case WindowScreen::Lobby:
      ReachLobby(player);
      return settleAndCount();
    case WindowScreen::Shop:
      ReachShop(player);
      return settleAndCount();
    case WindowScreen::TableWaiting:
      ReachTable(player);
      return settleAndCount();
    case WindowScreen::FullTable:
      ReachFullTable(player);
      return settleAndCount();
    case WindowScreen::TablePlaying: {
      ReachTable(player);
      ScriptedTurns turns(player);
      player.Run(timing.warmUp);
      return {player.Count(timing.counted, [&] { turns.Take(); })};
    }
    case WindowScreen::WholeGame:
      return PlayWholeGame(player, timing);
    case WindowScreen::IntoMenu: {
      player.Run(timing.warmUp);
      player.Press("Play");
      const ScreenFigures counted = player.Count(timing.counted);
      AwaitMenu(player);
      return {counted};
    }
    case WindowScreen::Results:
    case WindowScreen::Bare:
      break;
  }
  throw std::logic_error("The screen has no process of its own");
}

}  // namespace

void ExitAfterScreen(const ScreenRun& run) {
  try {
    std::vector<ScreenFigures> counted;
    if (run.screen == WindowScreen::Bare) {
      counted = {CountBareWindow(run.size, run.timing)};
    } else {
      Player player(run.size, run.dataDir);
      counted = PlayScreen(player, run);
      for (ScreenFigures& figures : counted) figures.firstFrame = player.FirstFrame();
    }
    ScreenFigures::Write(run.resultFile, counted);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kib-bench: {}\n", error.what());
    std::_Exit(EXIT_FAILURE);
  }
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace kib::bench
