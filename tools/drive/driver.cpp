/*
 * Turns one line of text into input, frames or a picture for the running client, and the outcome
 * into one line of JSON. Answer finds the method for the first word and calls it on a Commands
 * made for that line, which holds the rest of the line and the reply. Input goes through Feed,
 * which gives the event to the stage and runs a frame, except in Point. An exception from a method
 * becomes the error reply, so methods simply throw on bad input.
 */
#include "tools/drive/driver.hpp"

#include <map>

#include <nlohmann/json.hpp>

#include "base/text.hpp"
#include "match/game_scene.hpp"
#include "net/connection.hpp"
#include "platform/bitmap.hpp"
#include "table/game_arrow_indicator.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/qx_card_pile.hpp"
#include "tools/drive/shown_on_display.hpp"
#include "tools/screen/screen.hpp"

namespace kib {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kLongestFrame = 0.1f;
/// In canvas units a frame.
constexpr float kLargestDrift = 2;

// The two clocks are read a moment apart, so the difference is a hair off the true offset, such as
// 119.9999 minutes; rounding makes it whole.
Duration LocalOffset() { return Duration::FromMinutes(std::round((Moment::Now() - Moment::UtcNow()).TotalMinutes())); }

}  // namespace

struct Driver::Commands {
  using Command = void (Commands::*)();

  void Look() {
    reply["scene"] = Stage::LoadedScene();
    reply["nodes"] = Json::array();
    for (const Sight& sight : LookAtScreen()) {
      // Canvas y grows upwards and window y downwards, so the largest y gives the top edge and the
      // size comes out positive.
      const Vec2 topLeft = ToWindow({sight.bounds.x, sight.bounds.Max().y});
      const Vec2 size = ToWindow({sight.bounds.Max().x, sight.bounds.y}) - topLeft;
      reply["nodes"].push_back(
          {{"path", sight.node->Path()}, {"text", sight.text}, {"rect", {topLeft.x, topLeft.y, size.x, size.y}}});
    }
  }

  void Move() {
    const std::vector<std::string> numbers = SplitNonEmpty(argument, ' ');
    if (numbers.size() != 2) throw std::invalid_argument("Expected X and Y");
    driver.Feed(PointerMoved{driver.window_.ToView({ParseFloat(numbers[0]), ParseFloat(numbers[1])})});
  }

  void Press() {
    Move();
    driver.Feed(ButtonChanged{PointerButton::Primary, true});
  }

  void Release() {
    Move();
    driver.Feed(ButtonChanged{PointerButton::Primary, false});
  }

  // Takes four frames: each half moves the pointer in one and changes the button in the next.
  void Click() {
    Press();
    Release();
  }

  /// Refuses a target that is still moving, since a press would miss it.
  void Point() {
    const Ref<Node> target = FindTarget(argument);
    if (!target) throw std::runtime_error("Nothing named \"" + argument + "\" is within reach");
    const Vec2 point = ReachablePoint(*target).value();
    driver.RunFrame();
    // The frame may have destroyed the target, which empties the Ref, so it is tested again before
    // use.
    const std::optional<Vec2> later = target ? ReachablePoint(*target) : std::nullopt;
    if (!later || Distance(*later, point) > kLargestDrift) throw std::runtime_error('"' + argument + "\" is moving");
    // Goes to the stage without a frame, so that in Tap the press lands on this point before the
    // target can move on.
    driver.client_.stage.Feed(PointerMoved{Stage::CanvasToScreen(*later)});
    reply["point"] = {ToWindow(*later).x, ToWindow(*later).y};
  }

  void Tap() {
    Point();
    driver.Feed(ButtonChanged{PointerButton::Primary, true});
    driver.Feed(ButtonChanged{PointerButton::Primary, false});
  }

  /// What a player sees at the table without reading: the size of the own hand, the cards that may open the turn, and
  /// what an arrow marks.
  void Hints() {
    reply["fitting"] = reply["marked"] = Json::array();
    reply["hand"] = 0;
    const Ref<GameScene> scene = GameScene::instance;
    if (!scene) return;
    if (const Ref<QXCardHolder> hand = GameScene::HolderAt(Connection::MySessionSlot)) {
      reply["hand"] = hand->GetCardList().size();
      for (const CardPtr& card : hand->GetCardList()) {
        const Ref<QXCard> view = scene->GetCard(card->UID);
        if (view && scene->TurnProgress.ValidateTurn(card)) AddPoint("fitting", view->GetNode());
      }
    }
    if (const auto& pile = scene->CardPileObject; pile && pile->Indicator->IsActiveInScene()) {
      AddPoint("marked", pile->GetNode());
    }
    for (const auto& arrow : scene->ArrowIndicators) {
      if (arrow && arrow->IndicatingObject) AddPoint("marked", *arrow->IndicatingObject);
    }
  }

  void Wheel() { driver.Feed(WheelTurned{ParseFloat(argument)}); }

  void Stroke() {
    std::vector<Key> keys;
    for (const std::string& name : Split(argument, '+')) {
      const std::optional<Key> key = Window::KeyNamed(name);
      if (!key) throw std::invalid_argument("No key is named \"" + name + '"');
      keys.push_back(*key);
    }
    // All keys go down in order and then up in the same order: "A+B" gives A down, B down, A up, B
    // up, each in a frame of its own. The names are looked up beforehand, so an unknown one
    // presses nothing.
    for (const bool down : {true, false}) {
      for (const Key key : keys) driver.Feed(KeyChanged{key, down});
    }
  }

  void Type() { driver.Feed(TextTyped{argument}); }

  // Counts the stage's own time, not the wall's, and stops early once the client is asked to quit.
  void Run() {
    const double end = driver.client_.stage.PlayTime() + ParseDouble(argument);
    while (driver.client_.stage.PlayTime() < end && !driver.IsFinished()) driver.RunFrame();
  }

  void Speed() { driver.speed_ = std::clamp(ParseDouble(argument), kSlowest, kFastest); }

  void Shot() { DrawWhole().SavePng(argument); }

  /// What the display shows of the window, and the same frame drawn whole, to be compared.
  void Shown() {
    const std::vector<std::string> files = SplitNonEmpty(argument, ' ');
    if (files.size() != 2) throw std::invalid_argument("Expected SHOWN and WHOLE");
    if (!driver.onScreen_) throw std::runtime_error("There is no window on a display");
    ShownOnDisplay(driver.window_.NativeWindow()).SavePng(files[0]);
    DrawWhole().SavePng(files[1]);
  }

  /// On screen, the frame that the window was last given, drawn whole, which leaves the frame that the window keeps as
  /// it is shown: the stage moves on at the end of a frame, after drawing. Off screen, where frames are not drawn, the
  /// stage as it is now.
  Bitmap DrawWhole() {
    if (driver.onScreen_) {
      driver.renderer_.DrawLastWhole();
    } else {
      driver.renderer_.DrawWholeNext();
      driver.renderer_.Draw(driver.client_.stage);
    }
    return driver.window_.Screenshot();
  }

  void Quit() { ThisDevice().Quit(); }

  // Leaves out a node with no reachable point, so a list may hold fewer points than there are
  // matches.
  void AddPoint(const char* list, const Node& node) {
    if (const std::optional<Vec2> point = ReachablePoint(node)) {
      reply[list].push_back({ToWindow(*point).x, ToWindow(*point).y});
    }
  }

  // The way back from what Move does, so points given in a reply can be sent as arguments.
  Vec2 ToWindow(Vec2 canvasPoint) const { return driver.window_.FromView(Stage::CanvasToScreen(canvasPoint)); }

  Driver& driver;
  std::string argument;
  Json reply = {{"ok", true}};
};

// The clock is overridden before the platform and the client are made, since members are built in
// the order of their declaration, and the stage has its size before the client starts.
Driver::Driver(const Configuration& configuration, double speed, bool onScreen)
    : speed_(speed),
      onScreen_(onScreen),
      clock_(Moment::UtcNow(), LocalOffset()),
      window_({.title = "KIB!",
               .width = configuration.windowWidth,
               .height = configuration.windowHeight,
               .offscreen = !onScreen}),
      platform_(MakeDesktopPlatform(configuration)) {
  client_.stage.SetScreenSize(window_.View().Size());
  client_.Start();
}

void Driver::RunFrame() {
  // The web host answers no sooner for a hurried client, whose time-outs would then run out.
  const double speed = platform_->web->IsBusy() ? std::min(speed_, 1.0) : speed_;
  // Real time waited, times the speed, is the client's time: 0.005 s at speed 4 gives 0.02 s,
  // while 0.01 s at speed 100 would give 1 s and is cut to 0.1 s.
  const float seconds = std::min<float>(pacer_.WaitForNext(kFramesPerSecond * speed) * speed, kLongestFrame);
  clock_.Advance(Duration::FromSeconds(seconds));
  if (onScreen_) {
    client_.RunFrameIn(window_, renderer_, seconds);
  } else {
    client_.RunFrame(seconds);
  }
}

void Driver::Feed(InputEvent event) {
  client_.stage.Feed(std::move(event));
  RunFrame();
}

std::string Driver::Answer(const std::string& line) {
  static const std::map<std::string, Commands::Command> kCommands = {
      {"look", &Commands::Look},   {"click", &Commands::Click},     {"press", &Commands::Press},
      {"move", &Commands::Move},   {"release", &Commands::Release}, {"wheel", &Commands::Wheel},
      {"key", &Commands::Stroke},  {"type", &Commands::Type},       {"run", &Commands::Run},
      {"shot", &Commands::Shot},   {"quit", &Commands::Quit},       {"point", &Commands::Point},
      {"tap", &Commands::Tap},     {"hints", &Commands::Hints},     {"speed", &Commands::Speed},
      {"shown", &Commands::Shown},
  };
  const std::string name = line.substr(0, line.find(' '));
  // "run 2" leaves "2". For "look" the start would be 5 in a line of 4, which substr refuses, so
  // it is held to 4 and gives an empty argument.
  Commands commands{*this, line.substr(std::min(name.size() + 1, line.size()))};
  try {
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::invalid_argument("No command is named \"" + name + '"');
    (commands.*command->second)();
  } catch (const std::exception& error) {
    commands.reply = {{"ok", false}, {"error", error.what()}};
  }
  // Stands outside the try, so text that is not valid UTF-8 is replaced instead of throwing;
  // without indentation the reply stays on one line.
  return commands.reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kib
