/*
 * Checks the language tables against the source code and against each other. ReadTable turns a
 * folder of KEY=text files into one map, and KeysIn scans source text line by line for string
 * literals that IsKey takes for keys. The tests then require an English text for the keys found
 * under "src", the same keys and placeholders in Spanish, and a fixed form for the texts that code
 * takes apart or compares. The search goes by patterns and does not parse C++, so it has a test of
 * its own.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/text.hpp"
#include "platform/files.hpp"

namespace kib {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

const fs::path kRoot = KIB_SOURCE_DIR;

/// Literals that look like keys and are none. Those of "platform/" are not looked at.
const std::set<std::string> kOtherNames{"ERR_EXISTS",
                                        "ERR_FORMAT",
                                        "ERR_MOVING",
                                        "ERR_NOTIMAGE",
                                        "ERR_SIZE",
                                        "ERR_UPLOAD",
                                        "HALL_RANDOMBONUS_COUNTER",
                                        "KIB_PASS_PHRASE",
                                        "KIB_SOME_NAME",
                                        "RJM_PlayerJoined",
                                        "XDG_DATA_HOME",
                                        "X_X",
                                        "X__X"};

// Merges the files of a folder into one table. A key met twice, in one file or in two, fails the
// running test, and the later text replaces the earlier.
Table ReadTable(const fs::path& folder) {
  Table table;
  std::map<std::string, std::string> definedIn;
  for (const std::string& file : ListFiles(kRoot / folder)) {
    for (const std::string& line : SplitNonEmpty(ReadFile(kRoot / folder / file), '\n')) {
      // Only the first sign divides the line, so "A=x=y" gives the key "A" and the text "x=y".
      // Lines without a sign are skipped.
      const std::size_t sign = line.find('=');
      if (sign == line.npos) continue;
      const std::string key = line.substr(0, sign);
      const auto [first, isNew] = definedIn.emplace(key, file);
      if (!isNew) ADD_FAILURE() << key << " is defined in " << first->second << " and again in " << folder / file;
      table[key] = line.substr(sign + 1);
    }
  }
  return table;
}

Table English() { return ReadTable("assets/texts"); }

// Being a set, the result ignores order and repetition: "%2 of %1, %2" gives "%1" and "%2".
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (char digit = '1'; digit <= '9'; ++digit) {
    if (const std::string placeholder{'%', digit}; Contains(text, placeholder)) found.insert(placeholder);
  }
  return found;
}

/// A literal is a key when it is looked up directly, or, as in tables, has capitals before an inner underscore.
bool IsKey(std::string_view before, std::string_view literal, std::string_view after) {
  // The character is taken as unsigned because std::isupper and its kin are undefined for negative
  // values, which bytes outside ASCII can have.
  const auto isCapital = [](unsigned char c) { return std::isupper(c) || std::isdigit(c); };
  const auto isWordy = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  // Parts of a joined key must be ruled out before the lookup test below, or "ACH" in
  // Translator::Get("ACH" + number) would count as a key.
  const bool isPiece = before.ends_with("+ ") || after.starts_with(" +") || literal.ends_with('_');
  if (literal.empty() || isPiece || !std::ranges::all_of(literal, isWordy)) return false;
  if (before.ends_with("Tr(") || before.ends_with("Translator::Get(")) return true;
  const std::size_t underscore = literal.find('_');
  // "IN_A_Table" passes, since "IN" is all capitals, while "place_1" does not. The check for a
  // position above 0 matters because all_of is true for an empty range, which would let "_x"
  // through.
  return underscore != literal.npos && underscore > 0 && std::ranges::all_of(literal.substr(0, underscore), isCapital);
}

std::set<std::string> KeysIn(std::string_view source) {
  std::set<std::string> keys;
  for (const std::string_view line : SplitViews(source, '\n')) {
    if (TrimStart(line).starts_with("//")) continue;
    const std::vector<std::string_view> pieces = SplitViews(line, '"');
    // Starts at 1 and stops one short of the end, so that both neighbours exist. The code between
    // two literals is tried as well, but its spaces and punctuation make IsKey refuse it.
    for (std::size_t index = 1; index + 1 < pieces.size(); ++index) {
      if (IsKey(pieces[index - 1], pieces[index], pieces[index + 1])) keys.emplace(pieces[index]);
    }
  }
  return keys;
}

TEST(Texts, TheSearchTellsKeysFromOtherLiterals) {
  EXPECT_THAT(KeysIn(R"(Tr("ONE"); Translator::Get("TWO", 2); {"Word", "IN_A_Table"}; Send("XP", "place_1");
                        Translator::Get("ACH" + number + "_Title");
                        // Tr("IN_A_COMMENT"))"),
              testing::ElementsAre("IN_A_Table", "ONE", "TWO"));
}

TEST(Texts, EveryKeyInTheCodeHasAText) {
  const Table english = English();
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / "src")) {
    const fs::path& path = entry.path();
    const std::string name = path.lexically_relative(kRoot);
    if ((path.extension() != ".cpp" && path.extension() != ".hpp") || name.starts_with("src/platform/")) continue;
    // Keys are gathered for each file, so a missing one is reported once for every file that uses
    // it.
    for (const std::string& key : KeysIn(ReadFile(path))) {
      if (!english.contains(key) && !kOtherNames.contains(key)) ADD_FAILURE() << name << " uses " << key;
    }
  }
}

TEST(Texts, SpanishHasTheSameKeysAndPlaceholders) {
  const Table english = English();
  Table spanish = ReadTable("standin/languages/spanish");
  for (const auto& [key, text] : english) {
    // Taking each match out of the Spanish table leaves in it just the keys that English lacks,
    // which the last check expects to be none.
    if (const auto entry = spanish.extract(key)) {
      EXPECT_EQ(Placeholders(entry.mapped()), Placeholders(text)) << key;
    } else {
      ADD_FAILURE() << "Spanish lacks " << key;
    }
  }
  EXPECT_THAT(spanish, testing::IsEmpty()) << "English lacks these";
}

TEST(Texts, TextsThatTheCodeTakesApartOrComparesKeepTheirForm) {
  for (const Table& table : {English(), ReadTable("standin/languages/spanish")}) {
    for (const char* key : {"TURN_TIME_DESC_SECONDS", "CARDPILE_NUM_CARDS", "POINTS_COUNTER"}) {
      EXPECT_THAT(table.at(key), testing::StartsWith("%1 ")) << key;
    }
    EXPECT_THAT(table.at("COUNTER_ONEMESSAGE"), testing::HasSubstr("1 "));

    // A new set for each language: titles must differ within one language, even when letter case
    // is ignored, but two languages may share a title.
    std::set<std::string> titles;
    for (const char* key :
         {"TITLE_QUICKGAME", "TITLE_PLAY_ORRIMEL", "TITLE_OPTIONS", "TITLE_SHOP", "TITLE_ACHIEVEMENTS",
          "TITLE_USERBARS", "TITLE_INVITE_FRIENDS", "TITLE_JOIN_FRIENDS", "TITLE_FRIEND_LIST", "BTN_BACK"}) {
      EXPECT_TRUE(titles.insert(ToUpper(table.at(key))).second) << key;
    }
  }
}

}  // namespace
}  // namespace kib
