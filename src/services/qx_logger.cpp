/*
 * Puts a new line above the text already in the panel, after swapping the named colours in its
 * tags for the panel's own, and cuts the oldest text off the end.
 */
#include "services/qx_logger.hpp"

#include "base/text.hpp"
#include "engine/ui/label.hpp"

namespace kib {
namespace {

constexpr std::size_t kMostBytes = 64 << 10;

constexpr std::pair<const char*, const char*> kColors[] = {
    {"color=green", "color=#00FFBC"},
    {"color=red", "color=#FF0061"},
    {"color=blue", "color=#00FAFF"},
    {"color=orange", "color=#FF7B00"},
};

}  // namespace

void QXLogger::Add(std::string text) {
  if (!instance) return;
  for (const auto& [name, value] : kColors) text = Replace(text, name, value);
  text += '\n' + instance->LogText->Text();
  if (text.size() > kMostBytes) text.resize(kMostBytes);
  instance->LogText->SetText(std::move(text));
}

void QXLogger::Start() {
  // A second panel destroys its own node, so the first keeps its text across scenes.
  if (instance) return GetNode().Destroy();
  instance = this;
  GetNode().KeepAcrossScenes();
}

}  // namespace kib
