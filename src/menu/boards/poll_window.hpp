#pragma once

#include <array>
#include <string>

#include "base/color.hpp"
#include "base/ticks.hpp"
#include "engine/scene/template.hpp"
#include "theme/popup.hpp"

namespace kib {

class Label;

/// The community poll: it fetches the question from the web host, shows the shares of the answers, and takes a vote.
/// Its template is "PollWindow".
class PollWindow final : public Popup {
 public:
  PollWindow() : Popup(1.3f) {}

  /// Closes the window when the text holds no open poll.
  void LoadData(const std::string& textData);
  void AddPoll(const std::string& id, const std::string& text, const std::string& count, float percentage, Color color);
  void Vote(const std::string& id) { StartRoutine(SendVote(id)); }
  /// The answers start at the top by themselves.
  void ScrollTop() {}

  Template PollRowTemplate;
  /// The parent of the rows.
  Ref<Node> Answers;
  Ref<Label> QuestionText;
  Ref<Label> VotersInTotal;
  Ref<Label> ExpireTimeText;
  Ref<Node> LoadingObject;
  /// For each quarter of the votes that an answer can reach.
  std::array<Color, 4> ProgressColors;
  Moment ExpireTime = Moment::Now();

 private:
  void Start() override;
  Routine Download();
  Routine SendVote(std::string id);
};

}  // namespace kib
