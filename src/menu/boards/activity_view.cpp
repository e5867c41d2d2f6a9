/*
 * Builds the ticker line and the feed of short messages, and gives the feed the template and
 * distances it works with. `Into` ties the ticker's widgets to `PhoneActivity`, whose group starts
 * invisible at alpha 0.
 */
#include "menu/boards/activity_feed.hpp"
#include "menu/boards/phone_activity.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr Vec2 kFeedRow{480, 32};
/// Clears the round buttons and the invitation in the corner.
constexpr float kFeedBottom = 104;

void BuildFeedRow(Node& root) {
  // `Faded` supplies the `Fade` that `ActivityFeed` takes from a new row and dims.
  kit::Apply(root, kit::Hint().RightAligned().OneLine().Size(kFeedRow.x, kFeedRow.y).Faded());
}

}  // namespace

void BuildPhoneActivity(Node& root) {
  auto& ticker = root.Add<PhoneActivity>();
  kit::Add(root, kit::Row({
                              kit::Circle(Palette::White, 16).Hidden().Into(ticker.BulletIndicator),
                              kit::Hint().Tint(Palette::SoftText).OneLine().Hidden().Into(ticker.MessageText),
                          })
                     .AlignX(Align::Center)
                     .Fill(Insets::Sides(Metrics::ScreenMargin))
                     .Faded(0)
                     .Into(ticker.Group));
}

void AddActivityFeed(Node& strip) {
  const kit::Element anchor = kit::Box().Named("ActivityFeed").Size(kFeedRow.x, kFeedRow.y);
  auto& feed = kit::Add(strip, anchor.At(Anchor::TopRight, {-Metrics::ScreenMargin, kFeedBottom})).Add<ActivityFeed>();
  feed.RowTemplate = Template("FeedRow", BuildFeedRow);
  feed.starty = kFeedRow.y / 2;
  // Negative because the feed subtracts it, which lifts the older rows by one row height.
  feed.appendy = -kFeedRow.y;
}

}  // namespace kib
