/*
 * Lets labels follow the language. `SetCaption` writes plain text directly but gives a label with
 * a key a `TranslatedCaption`, which stores the key and the last text it wrote. Both the first
 * table's arrival and `Retranslate` lead to `Refresh`, which looks the key up again.
 */
#include "theme/caption.hpp"

#include "engine/ui/label.hpp"

namespace kib {
namespace {

// A static inside a function exists from its first use, whatever the order in which other statics
// are set up.
std::function<std::string(const std::string&)>& Translate() {
  static std::function<std::string(const std::string&)> translate;
  return translate;
}

/// Remembers which key the label on its node shows.
class TranslatedCaption final : public Component {
 public:
  TranslatedCaption() {
    kit::FirstTableArrived().Add(*this, [this] { Refresh(); });
  }

  void SetKey(std::string key) {
    key_ = std::move(key);
    Write();
  }

  /// Code that has given the label another text keeps it.
  void Refresh() {
    if (GetNode().Get<Label>().Text() == written_) Write();
  }

 private:
  void Write() {
    // With no translator the key itself counts as written, so a later `Refresh` recognises and
    // replaces it.
    written_ = Translate() ? Translate()(key_) : key_;
    GetNode().Get<Label>().SetText(written_);
  }

  std::string key_;
  std::string written_;
};

}  // namespace

Caption Tr(std::string key) {
  Caption caption(std::move(key));
  caption.isKey = true;
  return caption;
}

void kit::SetCaption(Label& label, const Caption& caption) {
  if (caption.isKey) {
    label.GetNode().GetOrAdd<TranslatedCaption>().SetKey(caption.text);
  } else {
    label.SetText(caption.text);
  }
}

void kit::InstallTranslator(std::function<std::string(const std::string&)> translate) {
  Translate() = std::move(translate);
}

Event<>& kit::FirstTableArrived() {
  static Event<> event;
  return event;
}

void kit::Retranslate(Node& screen) {
  if (auto* caption = screen.TryGet<TranslatedCaption>()) caption->Refresh();
  for (Node* child : screen.Children()) Retranslate(*child);
}

}  // namespace kib
