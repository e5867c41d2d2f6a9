/*
 * Keeps short text lines in a stack: a new row gets `starty` as its target, the older ones are
 * sent further along, and `UpdateList` glides the rows there, fades them after seven seconds and
 * drops them.
 */
#include "menu/boards/activity_feed.hpp"

#include "base/text.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"

namespace kib {
namespace {

constexpr float kGlideRate = 6;
constexpr float kLifeSeconds = 7;
constexpr float kGoneAlpha = 0.1f;

}  // namespace

void ActivityFeed::Add_(const std::string& text) {
  // Subtracts, so a negative `appendy` moves rows up: with -32, a target of 16 becomes 48.
  for (ActivityFeedRow& older : FeedList) older.position -= appendy;
  Node& row = RowTemplate.Instantiate(GetNode());
  row.Get<Label>().SetText(ToUpper(text));
  FeedList.push_back({row.Get<Fade>(), Time::Now(), starty});
}

void ActivityFeed::UpdateList() {
  for (const ActivityFeedRow& row : FeedList) {
    Node& node = row.rowobject->GetNode();
    const Vec2 place = node.LocalPosition();
    node.SetLocalPosition({place.x, Approach(place.y, row.position, kGlideRate)});
    if (Time::Now() - row.creationtime <= kLifeSeconds) continue;
    row.rowobject->Alpha -= Time::Delta();
    if (row.rowobject->Alpha <= kGoneAlpha) node.Destroy();
  }
  // Done after the loop, as erasing inside it would break the iteration.
  std::erase_if(FeedList, [](const ActivityFeedRow& row) { return row.rowobject->GetNode().IsDoomed(); });
}

}  // namespace kib
