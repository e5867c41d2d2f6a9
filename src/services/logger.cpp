/*
 * Keeps the log as one static text that Log can extend without a live component, while a component
 * copies the whole text into its label at each step.
 */
#include "services/logger.hpp"

#include "base/text.hpp"
#include "theme/kit.hpp"
#include "theme/layers.hpp"

namespace kib {
namespace {

constexpr int kLongestLog = 10'000;
constexpr float kMargin = 10;

}  // namespace

void Logger::Log(std::string_view text) {
  LoggerContent = fmt::format("{}\n{}", text, LoggerContent);
  // The entry just added goes too, so a single text beyond the limit is never shown.
  if (Length(LoggerContent) > kLongestLog) LoggerContent.clear();
}

void Logger::Start() {
  GetNode().KeepAcrossScenes();
  label_ = AddLogLabel(GetNode());
}

void Logger::Step() { label_->SetText(LoggerContent); }

Label& AddLogLabel(Node& node) {
  node.Stretch();
  return kit::Add(node, kit::Text()
                            .FontSize(TypeScale::Small)
                            .Verbatim()
                            .TopAligned()
                            .Fill({kMargin, kMargin, -kMargin, -kMargin})
                            .Attach<Canvas>(Layer::Device))
      .Get<Label>();
}

}  // namespace kib
