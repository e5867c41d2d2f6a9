/*
 * Finds installed fonts through fontconfig and opens each font file once. Text, Emoji and Icons
 * ask for a fixed family and remember the answer, while Fallback searches a sorted list of the
 * system's fonts for a character. All of them share one Library, made on first use, which owns the
 * FreeType handle and the opened fonts.
 */
#include "engine/text/fonts.hpp"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

namespace kib::Fonts {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Text indexes the rows by the number of the FontWeight and the columns by `italic`, so the order
// matters.
constexpr const char* kTextStyles[][2] = {{"Regular", "Italic"}, {"Bold", "Bold Italic"}, {"Black", "Black Italic"}};

std::string Property(const FcPattern* pattern, const char* name) {
  FcChar8* value = nullptr;
  return FcPatternGetString(pattern, name, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

class Library {
 public:
  Library() {
    if (!FcInit() || FT_Init_FreeType(&freeType_)) throw std::runtime_error("Cannot load the system's fonts.");
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    // Members would be destroyed only after this body, but the fonts must give back their faces
    // while FreeType is still running.
    opened_.clear();
    FT_Done_FreeType(freeType_);
    if (fallbacks_) FcFontSetDestroy(fallbacks_);
    FcFini();
  }

  const Font& Find(std::string_view family, std::string_view style) {
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, Query(fmt::format("{}:style={}", family, style)).get(), &result),
                        FcPatternDestroy);
    // Fontconfig answers with the nearest font rather than with none, so the family is compared: a
    // request for "Lato" answered with "DejaVu Sans" throws. The style is not compared.
    if (!match || !Property(match.get(), FC_FAMILY).starts_with(family)) {
      throw std::runtime_error(fmt::format("The font \"{}\" is not installed.", family));
    }
    return Open(match.get());
  }

  const Font* Covering(char32_t character) {
    FcResult result{};
    // Sorting all fonts is slow, so it happens at the first character that needs it and the list
    // is kept. FcTrue drops fonts that add no characters to those before them.
    if (!fallbacks_) fallbacks_ = FcFontSort(nullptr, Query("sans:bold").get(), FcTrue, nullptr, &result);
    for (int i = 0; fallbacks_ && i < fallbacks_->nfont; ++i) {
      const FcPattern* font = fallbacks_->fonts[i];
      FcCharSet* characters = nullptr;
      FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
      if (characters && FcCharSetHasChar(characters, character)) return &Open(font);
    }
    return nullptr;
  }

 private:
  static Pattern Query(const std::string& name) {
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    // Fontconfig expects both substitutions before matching or sorting: the first applies the
    // user's configuration, the second fills in what is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
  }

  const Font& Open(const FcPattern* pattern) {
    const std::string path = Property(pattern, FC_FILE);
    int index = 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    // Builds a Font only for a new pair of path and index, as one file can hold several faces. Map
    // entries do not move, so the references handed out stay valid as more fonts open.
    return opened_.try_emplace({path, index}, freeType_, path, index).first->second;
  }

  FT_Library freeType_ = nullptr;
  FcFontSet* fallbacks_ = nullptr;
  std::map<std::pair<std::string, int>, Font> opened_;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

}  // namespace

// The first caller builds the static library; another thread that asks meanwhile waits until it is
// ready. If building throws, the next call tries again.
void Prepare() { TheLibrary(); }

const Font& Text(FontWeight weight, bool italic) {
  static const Font* fonts[std::size(kTextStyles)][2] = {};
  const auto row = static_cast<int>(weight);
  // A failed Find leaves the slot null, so the next call looks again and throws again if the font
  // is still not there.
  if (!fonts[row][italic]) fonts[row][italic] = &TheLibrary().Find("Lato", kTextStyles[row][italic]);
  return *fonts[row][italic];
}

const Font& Emoji() {
  static const Font& font = TheLibrary().Find("Noto Color Emoji", "Regular");
  return font;
}

const Font& Icons() {
  static const Font& font = TheLibrary().Find("Material Icons", "Regular");
  return font;
}

const Font* Fallback(char32_t character) { return TheLibrary().Covering(character); }

}  // namespace kib::Fonts
