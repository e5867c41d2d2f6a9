/*
 * Does calendar and clock arithmetic on a count of 100-nanosecond ticks from the first day of year
 * 1. Public ways to make a Moment check the range, so the rest can rely on ticks from 0 to
 * kMaxTicks. UtcNow reads the system's clock or the innermost WallClockOverride, found through one
 * unguarded global pointer, and Now adds the local offset to it.
 */
#include "base/ticks.hpp"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/text.hpp"

namespace kib {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;
// The ticks from year 1 to 1970. kFirstDay counts as -719162 days from 1970, hence the minus.
constexpr std::int64_t kSystemEpochTicks = -kFirstDay.time_since_epoch().count() * kTicksPerDay;

WallClockOverride* currentOverride = nullptr;

[[noreturn]] void ThrowOutOfRange() { throw std::out_of_range("The time lies outside the years 1 to 9999"); }

Duration Scaled(double count, std::int64_t ticksPerUnit) {
  const double ticks = count * static_cast<double>(ticksPerUnit);
  // Written as a negated comparison so that NaN, which fails every comparison, throws too. llround
  // has no defined result for values that do not fit, so the check must come before it.
  if (!(std::abs(ticks) <= static_cast<double>(Moment::kMaxTicks))) ThrowOutOfRange();
  return {std::llround(ticks)};
}

// The division rounds toward zero, which finds the right day only because ticks are never
// negative.
chrono::year_month_day CalendarDay(std::int64_t ticks) { return kFirstDay + chrono::days(ticks / kTicksPerDay); }

bool IsWithin(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

Duration Duration::FromMilliseconds(double count) { return Scaled(count, kTicksPerMillisecond); }
Duration Duration::FromSeconds(double count) { return Scaled(count, kTicksPerSecond); }
Duration Duration::FromMinutes(double count) { return Scaled(count, kTicksPerMinute); }
Duration Duration::FromHours(double count) { return Scaled(count, kTicksPerHour); }
Duration Duration::FromDays(double count) { return Scaled(count, kTicksPerDay); }

Moment Moment::UtcNow() {
  // Each override adds only its own advance; that of an outer one does not count while it is
  // covered.
  if (currentOverride) return currentOverride->utcNow_() + currentOverride->advanced_;
  using TickCount = chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = chrono::duration_cast<TickCount>(chrono::system_clock::now().time_since_epoch());
  return FromTicks(kSystemEpochTicks + sinceEpoch.count());
}

Moment Moment::Now() {
  const Moment utc = UtcNow();
  if (currentOverride) return utc + currentOverride->localOffset_;
  // The zone's offset can change with daylight saving, so it is looked up for this very instant.
  // localtime_r expects seconds from 1970, so the ticks before that are taken off.
  const std::time_t seconds = (utc.ticks_ - kSystemEpochTicks) / kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return utc + Duration{local.tm_gmtoff * kTicksPerSecond};
}

std::optional<Moment> Moment::TryFromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return Moment(ticks);
}

Moment Moment::FromTicks(std::int64_t ticks) {
  const auto moment = TryFromTicks(ticks);
  if (!moment) ThrowOutOfRange();
  return *moment;
}

Moment Moment::FromDate(int year, int month, int day, int hour, int minute, int second) {
  const auto date = chrono::year(year) / month / day;
  // The plain ints are checked as well as the date, because chrono keeps years, months and days in
  // narrower types where a large value need not survive. ok() then rejects days that the month
  // lacks, such as 30 February.
  if (!IsWithin(year, 1, kLastYear) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31) || !date.ok() ||
      !IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) {
    throw std::invalid_argument(
        fmt::format("{}-{}-{} {}:{}:{} is not a date and time", year, month, day, hour, minute, second));
  }
  return Moment((chrono::sys_days(date) - kFirstDay).count() * kTicksPerDay + hour * kTicksPerHour +
                minute * kTicksPerMinute + second * kTicksPerSecond);
}

Moment Moment::ParseTicks(std::string_view text) { return FromTicks(ParseLong(text)); }

std::optional<Moment> Moment::TryParseTicks(std::string_view text) {
  const auto ticks = TryParseLong(text);
  // Gives nothing both for text that is not a number and for a number outside the range.
  return ticks ? TryFromTicks(*ticks) : std::nullopt;
}

Moment Moment::ParseStamp(std::string_view text) {
  // The digit check is needed because ParseInt alone would accept a sign or spaces inside a field,
  // such as "+8" for a month.
  if (text.size() != kTimeStamp.size() || text.find_first_not_of("0123456789") != text.npos) {
    throw std::invalid_argument(fmt::format("The time is not in the form {}", kTimeStamp));
  }
  const auto field = [text](std::string_view name) {
    // The pattern itself supplies the offsets: "MM" is found at 4 and "mm" at 10, so
    // 20240229123000 reads as 29 February 2024, 12:30:00.
    return ParseInt(text.substr(kTimeStamp.find(name), name.size()));
  };
  return FromDate(field("yyyy"), field("MM"), field("dd"), field("HH"), field("mm"), field("ss"));
}

int Moment::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int Moment::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month())); }
int Moment::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day())); }

Moment Moment::AddYears(int count) const {
  // Checking the count before adding it keeps the sum from overflowing an int.
  if (!IsWithin(count, 1 - Year(), kLastYear - Year())) ThrowOutOfRange();
  const int year = Year() + count;
  const bool losesLeapDay = Month() == 2 && Day() == 29 && !chrono::year(year).is_leap();
  // FromDate gives midnight, so the time of day is added back: 29 February 2024 13:00 plus one
  // year is 28 February 2025 13:00.
  return FromDate(year, Month(), losesLeapDay ? 28 : Day()) + (*this - Date());
}

std::string Moment::Format(std::string_view pattern) const {
  // Hours 0 and 12 both give 12, and 13 gives 1.
  const int hourOfTwelve = (Hour() + 11) % 12 + 1;
  // "hh" must come before "h", which would otherwise fill in each of its letters separately. The
  // length of a name is also the width its number is padded to: year 5 becomes 0005.
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},      {"dd", Day()},
                                                     {"HH", Hour()},   {"hh", hourOfTwelve}, {"h", hourOfTwelve},
                                                     {"mm", Minute()}, {"ss", Second()}};
  std::string text(pattern);
  for (const auto& [name, value] : fields) text = Replace(text, name, fmt::format("{:0{}}", value, name.size()));
  // Comes last because "AM" and "PM" bring in letters, and an M next to another one in the pattern
  // would then be taken for the month.
  return Replace(text, "tt", Hour() < 12 ? "AM" : "PM");
}

Moment Moment::operator+(Duration length) const {
  // Two values up to kMaxTicks still fit in 64 bits together, so this rules out overflow before
  // FromTicks checks the sum. A very negative length cannot overflow, as ticks_ is at least 0.
  if (length.Ticks > kMaxTicks) ThrowOutOfRange();
  return FromTicks(ticks_ + length.Ticks);
}

Moment Moment::operator-(Duration length) const {
  // Subtracting a very negative length is an addition, so here the lower side needs the check.
  if (length.Ticks < -kMaxTicks) ThrowOutOfRange();
  return FromTicks(ticks_ - length.Ticks);
}

WallClockOverride::WallClockOverride(Moment utc, Duration localOffset)
    : WallClockOverride([utc] { return utc; }, localOffset) {}

// Becomes the current clock and remembers the one before. `utcNow` must not call Moment::UtcNow or
// Moment::Now, which would lead straight back to it.
WallClockOverride::WallClockOverride(std::function<Moment()> utcNow, Duration localOffset)
    : utcNow_(std::move(utcNow)), localOffset_(localOffset), outer_(std::exchange(currentOverride, this)) {}

// Puts back the clock that was current at construction, so overrides must end in the reverse order
// of their making.
WallClockOverride::~WallClockOverride() { currentOverride = outer_; }

}  // namespace kib
