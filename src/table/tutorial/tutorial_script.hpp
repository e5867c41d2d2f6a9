#pragma once

/// What the parts of the tutorial's script agree on: its steps, seats and cards.
namespace kib::Tutorial {

/// In the order in which they are played.
enum Step : int {
  kBotTakesPenalty = -1,
  kWelcome,
  kPlayers,
  kDeal,
  kPile,
  kFirstCard,
  kTopCard,
  kWhatFits,
  kLayBlueOne,
  kSameNumber,
  kLaySecondOne,
  kLayThirdOne,
  kTurnEnds,
  kBotLaysOne,
  kLayRedFive,
  kBotLaysTwo,
  kDraw,
  kDrawn,
  kBotLaysFive,
  kWilds,
  kLayWild,
  kBotDrawsGreen,
  kLayGreen,
  kBotDrawsAgain,
  kTryOtherGreen,
  kCall,
  kLayOtherGreen,
  kBotLaysWild,
  kLayLastCard,
  kRoundWon,
  kPoints,
  kActionCards,
  kDealActionCards,
  kLaySkip,
  kLayReverse,
  kCallAgain,
  kLayDraw2,
  kLayDraw4,
  kFarewell,
  kEnd,
};

inline constexpr int kMySlot = 0;
inline constexpr int kBotSlot = 1;

// The player's cards are numbered in the order in which the script makes them.
inline constexpr char kBlueOne[] = "1";
inline constexpr char kRedOne[] = "2";
inline constexpr char kYellowOne[] = "3";
inline constexpr char kGreenFour[] = "4";
inline constexpr char kYellowSeven[] = "5";
inline constexpr char kRedFive[] = "6";
inline constexpr char kGreenThree[] = "7";
inline constexpr char kWild[] = "9";
inline constexpr char kSkip[] = "12";
inline constexpr char kReverse[] = "13";
inline constexpr char kDraw2[] = "14";
inline constexpr char kDraw4[] = "15";

inline constexpr char kBotRedOne[] = "Bot1231";
inline constexpr char kBotRedTwo[] = "Bot1232";
inline constexpr char kBotWild[] = "Bot1234";
inline constexpr char kBotRedFive[] = "Bot1235";

}  // namespace kib::Tutorial
