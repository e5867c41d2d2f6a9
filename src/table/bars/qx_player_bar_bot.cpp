/*
 * Gives a realistic bot its small talk, tomato throws and answers to what the others do. Timers
 * polled from Step start some of them; the handlers for events start others through RunDelayed, so
 * that the bot seems to take time to type. Both ways end in TriggerBotChatInteraction or
 * TriggerBotThrowInteraction, which decide only at that moment, by dice and by the time since the
 * last one, whether anything is sent. Rude words and tomatoes add to a score for each player,
 * which steers the choice of whom to throw at.
 */
#include <algorithm>

#include "base/log.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "match/game_scene.hpp"
#include "table/bars/bot_phrases.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/qx_card_holder.hpp"

namespace kib {
namespace {

constexpr std::string_view kSmallTalk[]{"HAVE FUN!", "THANK YOU!", "I'M SORRY!", "BYE!",
                                        "I'LL WIN!", "GROW UP!",   "EASY WIN!",  "EAT IT!"};
constexpr std::string_view kGreetings[]{"HI!", "WELCOME!", "HAVE FUN!", "OI!"};
constexpr std::string_view kVictoryTaunts[]{"EASY!", "EAT IT!", "GROW UP!", "LOL", ":)", "YAY!", "WOW"};
constexpr std::string_view kAfterDrawing[]{"OMG", "WTH?!", "NO.", "LOL", "THANK YOU!"};
constexpr std::string_view kAfterMakingDraw[]{"EAT IT!",  "I'LL WIN!",  "LOL",      "YES.",
                                              "WELCOME!", "I'M SORRY!", "HAVE FUN!"};
constexpr std::string_view kToTaunt[]{"THANK YOU!", "I'M SORRY!", "BYE!", "GROW UP!", "NO."};
constexpr std::string_view kToBoast[]{"NO!"};
constexpr std::string_view kToImpatience[]{"YES.", "NO."};

// Compared with a lower-case copy of the message, so these have to be lower case, as do the
// `heard` texts below.
constexpr std::string_view kRudeWords[]{"grow up", "omg", "wth"};

struct Retort {
  std::string_view heard;
  std::span<const std::string_view> lines;
};
// The first match wins: a message with both "i'll win" and "eat it" gets the answer to the boast.
constexpr Retort kRetorts[]{{"i'll win", kToBoast}, {"can i play", kToImpatience}, {"eat it", kToTaunt}};

constexpr double kChatSpacingSeconds = 5;
constexpr double kThrowSpacingSeconds = 3;
constexpr double kPatienceSecondsPerSlot = 20;
constexpr float kTurnCheckSeconds = 0.3f;
constexpr int kTomatoRudeness = 5;
constexpr int kLargestQuietDraw = 3;
constexpr std::size_t kRememberedLines = 3;

Random& Dice() { return Random::Shared(); }
float NextWhim() { return Time::Now() + Dice().Float(30, 120); }
float TypingDelay() { return Dice().Float(3.5f, 6); }
double SecondsSince(Moment then) { return (Moment::Now() - then).TotalSeconds(); }

// A failed request is logged and dropped. Code after the send is then skipped too, so a failure
// does not count as the last chat or throw. Exceptions not derived from std::exception pass
// through.
void Request(std::string_view name, FunctionRef<void()> request) {
  try {
    request();
  } catch (const std::exception& error) {
    Log::Debug("{}: {}", name, error.what());
  }
}

}  // namespace

bool QXPlayerBar::IsRealisticBot() const { return mySession && mySession->RealisticBot && !mySession->Disconnected; }

// The upper bound of Int is exclusive, as the indexing in SayLater relies on, so this is true one
// time in four.
bool QXPlayerBar::ShallInteract() { return Dice().Int(0, 4) == 2; }

void QXPlayerBar::ArmBotTimers() {
  // Left at 0, the timers would all be due at the bar's first steps.
  NextChatTime = NextWhim();
  NextThrowTime = NextWhim();
  NextBoredTime = Time::Now() + Dice().Float(10, 20);
}

void QXPlayerBar::HandleBotInteractions() {
  if (!IsRealisticBot()) return;
  if (Time::Now() > NextChatTime) {
    // Set before the attempt, so a try that the dice turn down still costs the full wait.
    NextChatTime = NextWhim();
    TriggerBotChatInteraction(std::nullopt, false);
  }
  if (Time::Now() > NextThrowTime) {
    NextThrowTime = NextWhim();
    TriggerBotThrowInteraction(std::nullopt);
  }
  if (Time::Now() > NextBoredTime) {
    NextBoredTime = Time::Now() + static_cast<float>(Dice().Int(10, 30));
    TriggerBoredBot();
  }
}

void QXPlayerBar::TriggerBotChatInteraction(std::optional<std::string_view> forceContent, bool forceInteract) {
  // `forceInteract` skips the dice but not the five seconds between lines. LastChatTime starts at
  // the bar's creation, so a new bot is silent for that long.
  if (!mySession || (!forceInteract && !ShallInteract()) || SecondsSince(LastChatTime) < kChatSpacingSeconds) return;
  Request("TriggerBotChatInteraction", [&] {
    const std::string line(forceContent ? *forceContent : PickFreshLine());
    Connection::Send("BotInteraction", mySession->PlayerID, "Chat", line);
    LastChatTime = Moment::Now();
  });
}

std::string_view QXPlayerBar::PickFreshLine() {
  // At most two lines are remembered when the search starts, and kSmallTalk has eight different
  // ones, so the loop always ends.
  if (ChatHistory.size() >= kRememberedLines) ChatHistory.clear();
  for (int index = Dice().Int(0, 11);; ++index) {
    // A start of 9 wraps to 1, "THANK YOU!"; if that was said lately, the next one, "I'M SORRY!",
    // is tried.
    const std::string_view line = kSmallTalk[index % std::ssize(kSmallTalk)];
    if (std::ranges::count(ChatHistory, line) == 0) return ChatHistory.emplace_back(line);
  }
}

void QXPlayerBar::TriggerBotThrowInteraction(const std::optional<std::string>& forceId) {
  // Even a throw at a given player has to pass the dice, so the bot answers only some of the
  // tomatoes.
  if (!mySession || !ShallInteract() || SecondsSince(LastTomatoTime) < kThrowSpacingSeconds) return;
  Request("TriggerBotThrowInteraction", [&] {
    const std::optional<std::string> target = forceId ? forceId : PickThrowTarget();
    if (!target) return;
    Connection::Send("BotInteraction", mySession->PlayerID, "Throw", *target);
    LastTomatoTime = Moment::Now();
  });
}

std::optional<std::string> QXPlayerBar::PickThrowTarget() const {
  // Half of the time. The bot's own scores come first, and the scene's rudest player counts only
  // if it has none. When the result is the bot itself, the choice falls through to a random other
  // seat.
  const bool seeksRevenge = Dice().Int(0, 2) == 0;
  if (seeksRevenge) {
    std::optional<std::string> rudest = GetRudestPlayer();
    if (const SeatPtr seat = GameScene::GetRudestPlayer(); !rudest && seat) rudest = seat->PlayerID;
    if (rudest && !rudest->empty() && rudest != mySession->PlayerID) return rudest;
  }
  std::vector<std::string> others;
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    if (seat->PlayerID != mySession->PlayerID) others.push_back(seat->PlayerID);
  }
  if (others.empty()) return std::nullopt;
  return Dice().Pick(others);
}

void QXPlayerBar::TriggerBoredBot() {
  if (ShallInteract() && IsRealisticBot() &&
      SecondsSince(HisLastTurnTime) > mySession->Slot * kPatienceSecondsPerSlot) {
    TriggerBotChatInteraction(BotPhrases::kImpatience, false);
  }
}

void QXPlayerBar::AddRudeScore(const std::string& playerId, int score) { rudePlayerScores.GetOrAdd(playerId) += score; }

std::optional<std::string> QXPlayerBar::GetRudestPlayer() const {
  if (rudePlayerScores.empty()) return std::nullopt;
  // Among equal scores the first entry in the map's order wins. The check for an empty map is
  // needed because the result is dereferenced.
  return std::ranges::max_element(rudePlayerScores, {}, [](const auto& entry) { return entry.second; })->first;
}

void QXPlayerBar::OnThrowerSplashFromPlayer(const std::string& playerId) {
  // The score is kept for every seat; only a realistic bot throws back. One tomato weighs as much
  // as five rude messages.
  AddRudeScore(playerId, kTomatoRudeness);
  if (IsRealisticBot()) ThrowLater(Dice().Float(2, 6), playerId);
}

void QXPlayerBar::OnDrewCardsFromPlayer(const std::string& fromPlayer, int cards) {
  AnswerBigDraw(fromPlayer, cards, kAfterDrawing);
}

void QXPlayerBar::OnCardsSentToDraw(const std::string& fromPlayer, int cards) {
  AnswerBigDraw(fromPlayer, cards, kAfterMakingDraw);
}

void QXPlayerBar::AnswerBigDraw(const std::string& player, int cards, Lines lines) {
  if (!IsRealisticBot() || cards <= kLargestQuietDraw) return;
  // The throw follows the line: a delay of 4 puts the line at 4 seconds and the throw between 5
  // and 7.5.
  const float delay = TypingDelay();
  SayLater(delay, lines);
  ThrowLater(delay + Dice().Float(1, 3.5f), player);
}

void QXPlayerBar::BotAfterIWon() {
  if (ShallInteract()) SayLater(TypingDelay(), kVictoryTaunts);
  if (ShallInteract()) ThrowLater(TypingDelay(), std::nullopt);
}

void QXPlayerBar::OnMessageFromPlayer(const SeatPtr& session, const std::string& chatMessage) {
  if (!IsRealisticBot() || !session) return;
  const std::string text = ToLower(chatMessage);
  const auto isSaid = [&](std::string_view words) { return Contains(text, words); };
  // Rudeness is tested first and ends the matter: "omg eat it" adds one point and gets no reply. A
  // greeting has to be the whole message, while the retorts match anywhere in it.
  if (std::ranges::any_of(kRudeWords, isSaid)) {
    AddRudeScore(session->PlayerID, 1);
  } else if (EqualsIgnoringCase(text, BotPhrases::kGreeting)) {
    const bool isNewcomer = session->Wins == 0 && session->Losses == 0;
    BotSayHiBack(isNewcomer);
  } else if (const auto retort = std::ranges::find_if(kRetorts, isSaid, &Retort::heard); retort != std::end(kRetorts)) {
    SayLater(TypingDelay(), retort->lines);
  }
}

void QXPlayerBar::BotSayHiBack(bool forced) {
  // The flag is set when the greeting is planned, so the bot tries only once, even if the dice
  // then keep it quiet. A newcomer's greeting skips the dice.
  if (!std::exchange(RealBot_SaidHiBack, true)) SayLater(TypingDelay(), kGreetings, forced);
}

void QXPlayerBar::SayLater(float waitTime, Lines lines, bool forceInteract) {
  // The line is picked now but spoken later as a view, so `lines` must not be empty and its texts
  // have to outlive the wait, as the constants above do.
  const std::string_view line = lines[Dice().Int(0, static_cast<int>(lines.size()))];
  StartRoutine(RunDelayed(waitTime, Bind(*this, &QXPlayerBar::TriggerBotChatInteraction, line, forceInteract)));
}

void QXPlayerBar::ThrowLater(float waitTime, std::optional<std::string> target) {
  StartRoutine(RunDelayed(waitTime, Bind(*this, &QXPlayerBar::TriggerBotThrowInteraction, std::move(target))));
}

// A wait of 6 seconds is 4 of silence and 2 of typing, during which the card holder's
// AutoHoverSleep is set. The seat is looked up after the first part, and without a holder the task
// is dropped. While the bot is inside its turn the task is held back, so it can come later than
// `waitTime`.
Routine QXPlayerBar::RunDelayed(float waitTime, Action delayedTask) {
  const float typingTime = waitTime / 3;
  co_await Seconds(waitTime - typingTime);
  if (!mySession || !mySession->Holder) co_return;
  mySession->Holder->AutoHoverSleep = typingTime;
  co_await Seconds(typingTime);
  while (mySession->InsideBotTurn) co_await Seconds(kTurnCheckSeconds);
  delayedTask();
}

}  // namespace kib
