/*
 * Checks how text typed by players is made ready for the rich text parser, separately for chat
 * lines and for nicknames. Each case passes typed text through AsTyped or NameAsTyped, parses the
 * result and compares the visible characters, the number of styled ones and the number of sprites.
 */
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

Shown Show(const std::string& ready) {
  Shown shown;
  for (const StyledCharacter& character : ParseRichText(ready, {})) {
    if (character.sprite) {
      ++shown.sprites;
    } else {
      AppendCharacter(shown.plain, character.code);
    }
    // Runs for sprites as well, so a sprite that carries a style counts in both totals. 30 is the
    // size that text without tags gets here.
    if (character.color || character.size != 30 || character.bold) ++shown.styled;
  }
  return shown;
}

TEST(PlayerText, ShowsTagsAsTypedAndKeepsOnlyWhatTheGameWritesIntoThatKindOfText) {
  const std::string bot = std::string("Bolt ") + NameTag::kBot;
  // The name with its comma and blank is five characters, hence the 5 styled ones below. In the
  // upper-case variant the b tags typed inside the mention are characters too: 3 + 3 + 4 + 2 = 12.
  const std::string mention = "<color=black>Ann, </color>hi";
  const struct {
    std::string (*ready)(std::string_view);
    std::string typed;
    std::string plain;
    int styled;
    int sprites;
  } cases[] = {
      {AsTyped, "<size=90>big</size> <color=red>SYSTEM</color>", "<size=90>big</size> <color=red>SYSTEM</color>", 0, 0},
      {AsTyped, "<<> <<<< <", "<<> <<<< <", 0, 0},
      {AsTyped, mention, "Ann, hi", 5, 0},
      {AsTyped, "<COLOR=BLACK><b>ANN</b>, </COLOR>HI", "<b>ANN</b>, HI", 12, 0},
      {AsTyped, "hi <color=black>Ann, </color>", "hi <color=black>Ann, </color>", 0, 0},
      {AsTyped, "<sprite=0><sprite=29><SPRITE=5>", "", 0, 3},
      {AsTyped, "<sprite=30><sprite=31><sprite=63><sprite=005><sprite=5",
       "<sprite=30><sprite=31><sprite=63><sprite=005><sprite=5", 0, 0},
      // Seat tags belong to nicknames: typed into a line, or into the name that a mention carries, they are text.
      {AsTyped, "gg " + bot, "gg " + bot, 0, 0},
      {AsTyped, ToUpper(NameTag::kKicked), ToUpper(NameTag::kKicked), 0, 0},
      {AsTyped, std::string("<color=black>Bolt ") + NameTag::kBot + ", </color>hi",
       std::string("Bolt ") + NameTag::kBot + ", hi", 49, 0},
      {NameAsTyped, bot, "Bolt BOT", 3, 0},
      {NameAsTyped, ToUpper(NameTag::kKicked), "KICKED", 6, 0},
      {NameAsTyped, "<size=90>Bo</size>", "<size=90>Bo</size>", 0, 0},
      // A mention and emoticons belong to lines.
      {NameAsTyped, mention, mention, 0, 0},
      {NameAsTyped, "Bo<sprite=0>", "Bo<sprite=0>", 0, 0},
  };
  for (const auto& [ready, typed, plain, styled, sprites] : cases) {
    const Shown shown = Show(ready(typed));
    EXPECT_EQ(shown.plain, plain) << typed;
    EXPECT_EQ(shown.styled, styled) << typed;
    EXPECT_EQ(shown.sprites, sprites) << typed;
  }
}

TEST(PlayerText, ALongRunOfUnclosedTagsCostsNoMoreThanItsLength) {
  // Eight characters at a time give 250,000 openings without a closing bracket. Searching from
  // each one to the end of the text would take quadratic time and overrun the second.
  std::string typed;
  while (typed.size() < 2'000'000) typed += "<sprite=";
  const auto start = std::chrono::steady_clock::now();
  const std::string shown = AsTyped(typed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // No tag is complete, so the whole text comes out escaped.
  EXPECT_EQ(shown, EscapeTags(typed));
}

}  // namespace
}  // namespace kib
