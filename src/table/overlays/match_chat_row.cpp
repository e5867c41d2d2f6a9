/*
 * Builds and paints the row shared by the chat log and the console: a text over a band that fades
 * from left to right.
 */
#include "table/overlays/match_chat_row.hpp"

#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kSidePadding = 20;
constexpr float kLeastHeight = 48;
constexpr float kTwoLines = 80;
constexpr float kBandAlpha = 0.75f;

void BuildRow(Node& root) {
  auto& row = root.Add<MatchChatRow>();
  // The empty box keeps a short message's row at least 48 high, while a longer text can stretch
  // it.
  kit::Apply(root, kit::Overlay({
                                    kit::Box().Size(0, kLeastHeight),
                                    kit::Shape(Palette::White, Metrics::SmallRadius).Fill().Into(row.Band),
                                    kit::Text().FontSize(TypeScale::Hint).Tint(Palette::Text).Into(row.Message),
                                })
                       .Background(Palette::Panel, Metrics::SmallRadius)
                       .Pad(kSidePadding, 2));
}

}  // namespace

Template MatchChatRow::MakeTemplate() { return {"ChatRow", BuildRow}; }

void MatchChatRow::Paint(const std::string& text, Color color) {
  Message->SetText(text);
  Band->SetGradient(Gradient::Of({color.WithAlpha(kBandAlpha), color.WithAlpha(0)}), GradientShape::Horizontal);
}

// Call it after Paint, as it measures the current text. A row 640 wide leaves 600 between the
// paddings; a text up to 80 high there is left untouched.
void MatchChatRow::LimitHeight(float width) {
  if (Message->MeasureHeight(width - 2 * kSidePadding) <= kTwoLines) return;
  Message->EditStyle().ellipsis = true;
  FixHeight(Message->GetNode(), kTwoLines);
}

}  // namespace kib
