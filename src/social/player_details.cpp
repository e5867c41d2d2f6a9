/*
 * Turns experience points into a level and a bar fill, reads an account's registration time, and
 * fetches a country's flag from the web host.
 */
#include "social/player_details.hpp"

#include "base/text.hpp"
#include "engine/ui/label.hpp"
#include "model/experience.hpp"
#include "model/vok_account.hpp"
#include "platform/platform.hpp"
#include "services/translator.hpp"

namespace kib {

// The whole division gives the level and the remainder the fraction, so for points from zero up
// the fraction stays below 1 and drops back to 0 at each new level.
LevelProgress::LevelProgress(int points)
    : level(points / kXpPerLevel), fraction(static_cast<float>(points % kXpPerLevel) / kXpPerLevel) {}

void LevelProgress::Paint(Label& text, Node& fill, Vec2 barSize, float leastWidth) const {
  text.SetText(Translator::Get("COUNTER_LEVEL", fmt::format("<b>{}</b>", level)));
  // With a bar 500 wide and a least width of 100, a fraction of 0.1 would give 50 and is raised to
  // 100; from 0.2 on the fill grows with the points.
  fill.SetSize({std::max(fraction * barSize.x, leastWidth), barSize.y});
}

std::optional<Moment> RegistrationTime(const VokAccount& account) {
  return Moment::TryParseTicks(account.GetProperty("Registered", ""));
}

// The country is taken by value because the routine goes on after the caller's own string may be
// gone.
Routine FetchFlag(std::string country, SpriteCallback onFinish) {
  const WebRequest request = Web().Get(Config().webHost + "/Helpers/flag.php?ID=" + PercentEncode(country));
  co_await Until([&] { return request.IsDone(); });
  onFinish(request.Succeeded() ? Sprite::FromBytes(request.Body()) : Sprite());
}

}  // namespace kib
