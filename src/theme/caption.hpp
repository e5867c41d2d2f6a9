#pragma once

#include <functional>
#include <string>

#include "base/event.hpp"

namespace kib {

class Label;
class Node;

/// What a label of the kit says at first: a text as it stands, or a translation key from `Tr`.
struct Caption {
  Caption() = default;
  Caption(const char* literal) : text(literal) {}
  Caption(std::string literal) : text(std::move(literal)) {}

  std::string text;
  bool isKey = false;
};

/// The translation of `key`. A label made before the first table has arrived shows it once the table is there.
Caption Tr(std::string key);

namespace kit {

void SetCaption(Label& label, const Caption& caption);

/// Until one is installed, a key stands for itself.
void InstallTranslator(std::function<std::string(const std::string& key)> translate);
/// Raise it when the first table of the run has arrived.
Event<>& FirstTableArrived();
/// Writes anew, in the current language, the labels below `screen` that were made with `Tr` and still say what
/// was written there.
void Retranslate(Node& screen);

}  // namespace kit
}  // namespace kib
