#pragma once

#include "engine/scene/template.hpp"
#include "theme/popup.hpp"

namespace kib {

class Label;
class RJMMessage;
class ScrollView;
class TextInput;
class VokAccount;

/// The administrators' list of players: first those who are online, then the results of a search.
class AdminPlayersWindow final : public Popup {
 public:
  void SearchClicked();
  void ScrollTop();
  void Instance_OnMessage(const RJMMessage& raised);

  Ref<Label> CaptionText;
  Ref<TextInput> SearchField;
  Ref<ScrollView> Scroll;
  /// A row's children are its name, its date of registration and its avatar.
  Template PlayerItemTemplate;

 private:
  void Start() override;

  void AddRow(const VokAccount& account);
};

}  // namespace kib
