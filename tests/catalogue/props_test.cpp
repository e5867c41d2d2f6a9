/*
 * Checks the tables of shop items, chat styles and achievements, and the wording of elapsed times.
 * The tables are shared through Props, so the fixture loads them before each of its tests, and a
 * test that swaps the translator has to put it back.
 */
#include "catalogue/props.hpp"

#include <gmock/gmock.h>

namespace kib {
namespace {

using testing::FieldsAre;

struct Catalogue : testing::Test {
  Catalogue() { Props::Load(); }
};

TEST_F(Catalogue, KeepsTheIndexesThatServersStore) {
  // The second load, after the fixture's, must replace the items and not append to them.
  Props::Load();
  const struct {
    const char* category;
    int first;
    int last;
  } shelves[] = {{"Sounds", 0, 31},    {"Cards", 0, 51},    {"PlayerBar", 0, 48}, {"WinnerEffect", 0, 8},
                 {"CardColors", 0, 3}, {"Throwers", 0, 14}, {"Badges", -1, 38}};
  // Runs on across the shelves, so their order counts too: 32 + 52 + 49 + 9 + 4 + 15 + 40 = 201
  // items.
  std::size_t position = 0;
  for (const auto& [category, first, last] : shelves) {
    for (int index = first; index <= last; ++index) {
      ASSERT_EQ(Props::GetShopItem(category, index), &Props::ShopItems.at(position++)) << category << index;
    }
    EXPECT_EQ(Props::GetShopItem(category, last + 1), nullptr);
  }
  EXPECT_EQ(Props::ShopItems.size(), 201u);
  EXPECT_EQ(Props::ChatBarStyles.size(), 19u);
  EXPECT_EQ(Props::AvatarWaveData.size(), 54u);
  EXPECT_EQ(Props::GetShopItem("Chat", 0), nullptr);
}

TEST_F(Catalogue, GivesEachItemItsTerms) {
  EXPECT_THAT(*Props::GetShopItem("Cards", 5), FieldsAre(5, "Pink", 5, 0, "Cards", ""));
  EXPECT_THAT(*Props::GetShopItem("Cards", 35), FieldsAre(35, "Rainbow", 0, 0, "Cards", ""));
  EXPECT_THAT(*Props::GetShopItem("PlayerBar", 37),
              FieldsAre(37, "Paint 9", 0, 25, "PlayerBar", "26;#FFFFFF;#6F6F6F;"));
  EXPECT_THAT(*Props::GetShopItem("Badges", -1), FieldsAre(-1, "None", 0, 0, "Badges", "-1"));
  EXPECT_THAT(*Props::GetShopItem("Badges", 33), FieldsAre(33, "Little Tamrelo", -1, 0, "Badges", "68"));
}

TEST_F(Catalogue, FallsBackToTheFirstChatStyle) {
  EXPECT_EQ(Props::GetChatBarStyle(6).Name, "Pink");
  EXPECT_EQ(Props::GetChatBarStyle(5).Name, "Default");
}

TEST_F(Catalogue, RebuildsAchievementsInTheNewLanguage) {
  // No field expected below holds this 3: rebuilding starts the entries afresh.
  Props::Achievements.at(8).PlayersUnlocked = 3;
  Props::Translate = [](const std::string& key) { return "es:" + key; };
  Props::LoadAchievements();
  // Reset only after loading, which is when the texts are translated and stored.
  Props::Translate = nullptr;

  ASSERT_EQ(Props::Achievements.size(), 26u);
  EXPECT_THAT(Props::Achievements[8], FieldsAre(8, "es:ACH8_Title", "es:ACH8_Description", 5, 0, 1000, false, "", 0));
  for (int index = 0; index < kAchievementCount; ++index) EXPECT_EQ(Props::Achievements[index].Index, index);
}

TEST(TimeAgo, NamesOnlyThePartsAboveZero) {
  const std::pair<int, const char*> cases[] = {
      {86400 + 2 * 3600 + 5, "1D, 2H, 5S"}, {59, "59S"}, {60, "1M"}, {0, ""}, {-90, ""}, {7 * 86400, ""}};
  // Seven whole days, as many as the second argument, give an empty text, as do zero and negative
  // spans.
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(Props::GetFormattedTimeAgo(Duration::FromSeconds(seconds), 7), text);
}

}  // namespace
}  // namespace kib
