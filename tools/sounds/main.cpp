/*
 * Renders each effect at its own peak into a WAV file named after it, such as "click.wav". Quiet
 * ends are trimmed unless the effect needs its exact length.
 */
#include <cstdio>
#include <exception>
#include <filesystem>

#include "sounds/effects.hpp"

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::fputs("Usage: kib-sounds FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto& effect : kib::synth::Effects()) {
    const auto sound = effect.recipe().WithPeak(effect.peak);
    (effect.exactLength ? sound : sound.Trimmed()).Save((folder / effect.name).string() + ".wav");
  }
} catch (const std::exception& error) {
  std::fprintf(stderr, "kib-sounds: %s\n", error.what());
  return 1;
}
