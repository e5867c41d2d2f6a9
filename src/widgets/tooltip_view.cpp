/*
 * Supplies views with both ends of the explanations: a wrapper that gives an element a
 * `TooltipShower` with its texts, and the panel whose `TooltipItem` displays them.
 */
#include "theme/kit.hpp"
#include "widgets/tooltip_item.hpp"
#include "widgets/tooltip_shower.hpp"
#include "widgets/widget_kit.hpp"

namespace kib::kit {
namespace {

constexpr float kTooltipWidth = 330;

}  // namespace

Element Explained(const Element& element, const std::string& caption, const std::string& description) {
  return element.Solid().With([caption, description](Node& node) {
    auto& shower = node.Add<TooltipShower>();
    shower.Caption = caption;
    shower.Description = description;
  });
}

Element Tooltip() {
  return Column()
      .Named("Tooltip")
      .Width(kTooltipWidth)
      .Gap(0)
      .Pad(Metrics::WideGap, Metrics::Gap)
      .Background(Palette::Quiet, Metrics::SmallRadius)
      .Shadowed()
      .Faded(0)
      .At(Anchor::Center)
      .With([](Node& node) {
        auto& tooltip = node.Add<TooltipItem>();
        // If the panel took hits, it could come between the pointer and the explained node, whose
        // exit event hides the tooltip.
        node.Get<Fade>().TakesHits = false;
        // `TooltipItem::Show` writes to both labels without a check, so they are joined here as
        // the node is built.
        AddAll(node, {Heading().Into(tooltip.Caption), Hint().TextColor(Palette::SoftText).Into(tooltip.Message)});
      });
}

}  // namespace kib::kit
