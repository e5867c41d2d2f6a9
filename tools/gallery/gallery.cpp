/*
 * Keeps a registry of sample screens, sorted by name, and runs a chosen one in a harness to
 * collect its faults. Constructing an entry registers it, and a second one of the same name
 * throws.
 */
#include "tools/gallery/gallery.hpp"

#include "base/text.hpp"
#include "engine/ui/label.hpp"
#include "tools/screen/screen.hpp"

namespace kib {
namespace {

// Created on first use, so that entries at namespace scope in other source files can register in
// whatever order those files are initialized.
std::map<std::string, GalleryEntry>& Entries() {
  static std::map<std::string, GalleryEntry> entries;
  return entries;
}

}  // namespace

GalleryEntry::GalleryEntry(const std::string& name, GallerySetUp setUp, double delay)
    : setUp(std::move(setUp)), delay(delay) {
  if (!Entries().emplace(name, *this).second) throw std::logic_error("Two gallery entries are named " + name);
}

const std::map<std::string, GalleryEntry>& GalleryEntry::All() { return Entries(); }

std::vector<std::string> GalleryEntry::Show(Harness& game) const {
  Guard([&] {
    setUp(game);
    game.Run(delay);
  });
  std::vector<std::string> faults = game.TakeErrors();
  for (const Sight& sight : LookAtScreen()) {
    if (Contains(sight.text, "???")) faults.push_back("A text is missing in " + sight.node->Path());
    if (sight.label && sight.label->Overflows()) {
      faults.push_back(fmt::format("\"{}\" overflows {}", sight.text, sight.node->Path()));
    }
  }
  return faults;
}

}  // namespace kib
