/*
 * Composes the rich-text strict mode message, with one playable card as an example when there is
 * one. StrictModeNotice translates the heading and the description; CardName supplies the example
 * by joining the words of KindName with a tinted colour name. Both tables are only read, and a
 * type or colour missing from them has a fallback.
 */
#include "match/strict_mode_notice.hpp"

#include "base/ordered_map.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

struct ColorWord {
  std::string_view key;
  std::string_view ink;
};

const OrderedMap<QXCardColor, ColorWord> kColorWords{
    {QXCardColor::Red, {"COLOR_RED", "#eb346b"}},
    {QXCardColor::Yellow, {"COLOR_YELLOW", "#ebae34"}},
    {QXCardColor::Blue, {"COLOR_BLUE", "#34b7eb"}},
    {QXCardColor::Green, {"COLOR_GREEN", "#34eba2"}},
};

// Five wild types share one key, so the example names them alike. A type left out here is still
// shown, by its untranslated name.
const OrderedMap<QXCardType, std::string_view> kTypeKeys{
    {QXCardType::Draw2, "CARDPILE_DRAW2S"},
    {QXCardType::Reverse, "CARDPILE_REVERSES"},
    {QXCardType::Skip, "CARDPILE_SKIPS"},
    {QXCardType::Wild, "CARDPILE_WILDS"},
    {QXCardType::WildDraw4, "CARDPILE_DRAW4S"},
    {QXCardType::WildDouble, "CARDPILE_SPECIALS"},
    {QXCardType::WildFind0, "CARDPILE_SPECIALS"},
    {QXCardType::WildSwitch, "CARDPILE_SPECIALS"},
    {QXCardType::WildNumberShuffle, "CARDPILE_SPECIALS"},
    {QXCardType::WildWatcher, "CARDPILE_SPECIALS"},
    {QXCardType::FlipDarkDraw5, "CARDPILE_DARKDRAW5"},
    {QXCardType::FlipDarkDrawColor, "CARDPILE_DARKDRAWCOLOR"},
    {QXCardType::FlipDarkFlipSide, "CARDPILE_DARKFLIPSIDE"},
    {QXCardType::FlipDarkReverse, "CARDPILE_DARKREVERSE"},
    {QXCardType::FlipDarkSkipAll, "CARDPILE_DARKSKIPALL"},
    {QXCardType::FlipLightDraw1, "CARDPILE_FLIPDRAW1"},
    {QXCardType::FlipLightDraw2, "CARDPILE_FLIPDRAW2"},
    {QXCardType::FlipLightFlipSide, "CARDPILE_LIGHTFLIPSIDE"},
};

std::string KindName(const QXCardData& face) {
  if (IsNumbered(face.Type)) return fmt::format("{} {}", Translator::Get("NUMBER"), face.Number);
  // Find gives a null pointer for a type without an entry, which selects the ToString text.
  const std::string_view* key = kTypeKeys.Find(face.Type);
  return key ? Translator::Get(*key) : ToString(face.Type);
}

std::string CardName(const QXCardData& face) {
  std::string name = KindName(face) + " ";
  // A red 7 becomes the translated word for number, then "7", then the translated colour in
  // brackets, tinted #eb346b. A card that is neither numbered nor of a listed colour gets no
  // brackets, and its name keeps the trailing space.
  if (const ColorWord* word = kColorWords.Find(face.Color)) {
    name += fmt::format("<color={}>({})</color>", word->ink, Translator::Get(word->key));
  } else if (IsNumbered(face.Type)) {
    // A number always names its colour, even one that is not chosen yet.
    name += fmt::format("({})", ToString(face.Color));
  }
  return name;
}

}  // namespace

std::string StrictModeNotice(const std::optional<QXCardData>& playable) {
  std::string text = fmt::format("<color=#eb346b>{}! </color>{}. ", Translator::Get("STRICT_MODE_ENABLED_TITLE"),
                                 Translator::Get("STRICT_MODE_DESCRIPTION"));
  // Without a playable card the notice ends after the description.
  if (playable) text += Translator::Get("FOR_EXAMPLE_PLAY_A_CARD", CardName(*playable));
  return text;
}

}  // namespace kib
