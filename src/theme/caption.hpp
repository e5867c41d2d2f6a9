#pragma once

#include <functional>
#include <string>

#include "base/event.hpp"

namespace kib {

class Label;

/// What a label of the kit says at first: a text as it stands, or a translation key from `Tr`.
struct Caption {
  Caption() = default;
  Caption(const char* literal) : text(literal) {}
  Caption(std::string literal) : text(std::move(literal)) {}

  std::string text;
  bool isKey = false;
};

/// The translation of `key`. A label made with it follows the language, until code gives it another text.
Caption Tr(std::string key);

namespace kit {

void SetCaption(Label& label, const Caption& caption);

/// Until one is installed, a key stands for itself.
void InstallTranslator(std::function<std::string(const std::string& key)> translate);
/// Raise it when the translations have changed.
Event<>& LanguageChanged();

}  // namespace kit
}  // namespace kib
