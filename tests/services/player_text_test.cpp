#include "services/player_text.hpp"

#include <chrono>
#include <string>

#include <gmock/gmock.h>

#include "base/text.hpp"
#include "catalogue/name_tags.hpp"
#include "engine/text/rich_text.hpp"

namespace kib {
namespace {

struct Shown {
  std::string plain;
  int styled = 0;
  int sprites = 0;
};

Shown Show(std::string_view text) {
  Shown shown;
  for (const StyledCharacter& character : ParseRichText(AsTyped(text), {})) {
    if (character.sprite) {
      ++shown.sprites;
    } else {
      AppendCharacter(shown.plain, character.code);
    }
    if (character.color || character.size != 30 || character.bold) ++shown.styled;
  }
  return shown;
}

TEST(PlayerText, ShowsTagsAsTypedAndKeepsOnlyWhatTheGameWrites) {
  const std::string bot = std::string("Bolt ") + NameTag::kBot;
  const struct {
    std::string typed;
    std::string plain;
    int styled;
    int sprites;
  } cases[] = {
      {"<size=90>big</size> <color=red>SYSTEM</color>", "<size=90>big</size> <color=red>SYSTEM</color>", 0, 0},
      {"<<> <<<< <", "<<> <<<< <", 0, 0},
      {"<color=black>Ann, </color>hi", "Ann, hi", 5, 0},
      {"<COLOR=BLACK><b>ANN</b>, </COLOR>HI", "<b>ANN</b>, HI", 12, 0},
      {"hi <color=black>Ann, </color>", "hi <color=black>Ann, </color>", 0, 0},
      {bot, "Bolt BOT", 3, 0},
      {ToUpper(NameTag::kKicked), "KICKED", 6, 0},
      {"<sprite=0><sprite=29><SPRITE=5>", "", 0, 3},
      {"<sprite=30><sprite=31><sprite=63><sprite=005><sprite=5",
       "<sprite=30><sprite=31><sprite=63><sprite=005><sprite=5", 0, 0},
  };
  for (const auto& [typed, plain, styled, sprites] : cases) {
    const Shown shown = Show(typed);
    EXPECT_EQ(shown.plain, plain) << typed;
    EXPECT_EQ(shown.styled, styled) << typed;
    EXPECT_EQ(shown.sprites, sprites) << typed;
  }
}

TEST(PlayerText, ALongRunOfUnclosedTagsCostsNoMoreThanItsLength) {
  std::string typed;
  while (typed.size() < 2'000'000) typed += "<sprite=";
  const auto start = std::chrono::steady_clock::now();
  const std::string shown = AsTyped(typed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(shown, EscapeTags(typed));
}

}  // namespace
}  // namespace kib
