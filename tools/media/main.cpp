/*
 * Writes the one media set that the first argument names into the folder given by the second. The
 * exit status is 0 on success, 2 for wrong arguments and 1 for an exception.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "media/media_sets.hpp"

namespace {

using namespace kib::media;

struct MediaSet {
  std::string_view name;
  void (*write)(const std::string& folder);
};

// The usage text in main repeats these names and has to change with them.
constexpr MediaSet kSets[] = {
    {"built-in-backs", WriteBuiltInBacks},
    {"backs", WriteStoreBacks},
    {"bars", WriteBars},
    {"flags", WriteFlags},
    {"music", WriteMusic},
    {"calls", WriteCallPack},
};

}  // namespace

int main(int argc, char** argv) try {
  for (const MediaSet& set : kSets) {
    // With a wrong number of arguments each set is skipped before argv[1] is read, which leads to
    // the usage text.
    if (argc != 3 || set.name != argv[1]) continue;
    std::filesystem::create_directories(argv[2]);
    set.write(argv[2]);
    return 0;
  }
  std::fputs("Usage: kib-media built-in-backs|backs|bars|flags|music|calls FOLDER\n", stderr);
  return 2;
} catch (const std::exception& error) {
  std::fprintf(stderr, "kib-media: %s\n", error.what());
  return 1;
}
