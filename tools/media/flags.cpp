/*
 * Tries all 676 codes from "aa" to "zz" and saves a picture such as "de.png" for those that have a
 * flag.
 */
#include "media/glyphs.hpp"
#include "media/media_sets.hpp"

namespace kib::media {

void WriteFlags(const std::string& folder) {
  for (char first = 'a'; first <= 'z'; ++first) {
    for (char second = 'a'; second <= 'z'; ++second) {
      const std::string code{first, second};
      if (const auto flag = Flag(code)) flag->SavePng(folder + "/" + code + ".png");
    }
  }
}

}  // namespace kib::media
