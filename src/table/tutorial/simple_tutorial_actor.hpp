#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/game_actor.hpp"
#include "model/player_session.hpp"
#include "table/tutorial/tutorial_script.hpp"

namespace kib {

class HowToPlayCanvas;

/// The tutorial: a scripted round against one bot, played on the match table without a server. The step alone decides
/// which input counts.
class SimpleTutorialActor final : public IGameActor {
 public:
  // The table: simple_tutorial_actor.cpp

  void OnStart() override;
  void RoundPrepared() override;
  /// The script knows its cards by the numbers given out here, so nothing else may call it.
  CardPtr CreateUniqueCardData(QXCardType type, QXCardColor color, int number);

  // The player's input: simple_tutorial_actor_input.cpp

  void OnCardHover(QXCard& card) override;
  void OnCardLeave(QXCard& card) override;
  void OnCardClick(QXCard& card) override;
  void OnDrawPileHover() override {}
  void OnDrawPileLeave() override {}
  void OnDrawPileClick() override;
  void ColorChosen(const std::string& color) override;
  void KibClicked() override;

  // The steps: simple_tutorial_actor_steps.cpp

  /// Enters the next step, once the table is ready.
  void ContinueClicked() override;

  static constexpr int totalsteps = Tutorial::kEnd;
  int step = Tutorial::kWelcome;
  Ref<HowToPlayCanvas> HowToCanvas;

 private:
  SeatPtr MakeOwnSeat();
  /// Throws when the card is not on the table or in a hand.
  static QXCard& Card(std::string_view uid);
  QXCard& Draw(int slot, QXCardType type, QXCardColor color, int number = 0);

  bool IsCardToLay(const QXCard& card) const;

  void Say(const std::string& title, std::string_view messageKey, bool continueEnabled);
  void ShowLesson();
  void EnterStep();
  void Step3();
  void Step4();
  void Step7();

  // Dealing and the bot's moves: simple_tutorial_actor_moves.cpp
  Routine Step1();
  Routine Step2();
  Routine Step12();
  Routine Step14() { return BotAnswers(Tutorial::kBotRedTwo); }
  Routine Step17() { return BotAnswers(Tutorial::kBotRedFive); }
  Routine Step20();
  Routine Step22();
  Routine Step26();
  Routine Step31();
  Routine BotDraw2();
  Routine Step37();
  Routine BotAnswers(std::string uid);
  Routine EndBotTurn();

  int uniqueId = 0;
  std::vector<std::string> numberOnePlaced;
  Ref<QXCard> theFirstCard;
  /// The green card that is left for the lesson on the call.
  Ref<QXCard> afterKibCard;
  bool tableReady_ = false;
};

}  // namespace kib
