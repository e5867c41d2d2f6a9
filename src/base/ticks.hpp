#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kib {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A length of time in ticks of 100 nanoseconds; may be negative.
struct Duration {
  std::int64_t Ticks = 0;

  /// These throw when the length cannot be held.
  static Duration FromMilliseconds(double count);
  static Duration FromSeconds(double count);
  static Duration FromMinutes(double count);
  static Duration FromHours(double count);
  static Duration FromDays(double count);

  double TotalMilliseconds() const { return static_cast<double>(Ticks) / kTicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(Ticks) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(Ticks) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(Ticks) / kTicksPerDay; }

  /// The parts of "2 days, 3 hours, 4 minutes and 5 seconds".
  int Days() const { return static_cast<int>(Ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(Ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(Ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }

  auto operator<=>(const Duration&) const = default;
};

/// Month, day, year and a twelve-hour clock, as for the end of a ban.
constexpr std::string_view kDateAnd12HourTime = "MM/dd/yyyy h:mm tt";
constexpr std::string_view kDateAnd24HourTime = "MM/dd/yyyy HH:mm";
constexpr std::string_view kShortDate = "MM/dd/yyyy";
/// The form of the server's clock; `Moment::ParseStamp` reads it.
constexpr std::string_view kTimeStamp = "yyyyMMddHHmmss";

/// A date and time of the years 1 to 9999, as ticks since 0001-01-01 00:00. It carries no time zone.
/// Whatever would leave that range throws; the `Try` forms give nothing instead.
class Moment {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  Moment() = default;

  /// The wall clock in the device's time zone.
  static Moment Now();
  static Moment UtcNow();

  static Moment FromTicks(std::int64_t ticks);
  static std::optional<Moment> TryFromTicks(std::int64_t ticks);
  static Moment FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// From a tick count in decimal.
  static Moment ParseTicks(std::string_view text);
  static std::optional<Moment> TryParseTicks(std::string_view text);
  static Moment ParseStamp(std::string_view text);

  std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return Duration{ticks_}.Hours(); }
  int Minute() const { return Duration{ticks_}.Minutes(); }
  int Second() const { return Duration{ticks_}.Seconds(); }
  /// The midnight that began this day.
  Moment Date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }

  Moment AddMilliseconds(double count) const { return *this + Duration::FromMilliseconds(count); }
  Moment AddSeconds(double count) const { return *this + Duration::FromSeconds(count); }
  Moment AddMinutes(double count) const { return *this + Duration::FromMinutes(count); }
  Moment AddHours(double count) const { return *this + Duration::FromHours(count); }
  Moment AddDays(double count) const { return *this + Duration::FromDays(count); }
  /// 29 February becomes the 28th in a year without one.
  Moment AddYears(int count) const;

  /// Fills in yyyy, MM, dd, HH, hh, h, mm, ss and tt ("AM" or "PM"); other characters stay.
  std::string Format(std::string_view pattern) const;

  Moment operator+(Duration length) const;
  Moment operator-(Duration length) const;
  Duration operator-(Moment earlier) const { return {ticks_ - earlier.ticks_}; }
  auto operator<=>(const Moment&) const = default;

 private:
  explicit Moment(std::int64_t ticks) : ticks_(ticks) {}

  std::int64_t ticks_ = 0;
};

/// While one exists, `Moment::UtcNow` and `Moment::Now` read it in place of the system's clock. They nest.
/// Make and destroy it while no other thread asks for the time.
class WallClockOverride {
 public:
  /// A clock that moves only through `Advance`.
  explicit WallClockOverride(Moment utc, Duration localOffset = {});
  explicit WallClockOverride(std::function<Moment()> utcNow, Duration localOffset = {});
  WallClockOverride(const WallClockOverride&) = delete;
  WallClockOverride& operator=(const WallClockOverride&) = delete;
  ~WallClockOverride();

  void Advance(Duration length) { advanced_.Ticks += length.Ticks; }

 private:
  friend class Moment;

  std::function<Moment()> utcNow_;
  Duration localOffset_;
  Duration advanced_;
  WallClockOverride* outer_;
};

}  // namespace kib
