/*
 * Checks dates held as tick counts: conversion, calendar arithmetic, refusal of impossible values
 * and a clock that tests can replace.
 */
#include "base/ticks.hpp"

#include <ctime>

#include <gmock/gmock.h>

namespace kib {
namespace {

// 719,162 days of 86,400 seconds, at ten million ticks a second.
constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;

TEST(Moment, CountsTicksFromTheYearOne) {
  EXPECT_EQ(Moment::FromDate(1970, 1, 1).Ticks(), kTicksAt1970);
  EXPECT_EQ(Moment().Format(kDateAnd12HourTime), "01/01/0001 12:00 AM");
  EXPECT_EQ(Moment::FromTicks(Moment::kMaxTicks).Format(kTimeStamp), "99991231235959");
  EXPECT_NEAR((Moment::UtcNow() - Moment::FromTicks(kTicksAt1970)).TotalSeconds(), std::time(nullptr), 60);
}

TEST(Moment, ReadsAndShowsTheCalendar) {
  const Moment leapDay = Moment::ParseStamp("20240229130509");
  EXPECT_EQ(leapDay.Format(kDateAnd12HourTime), "02/29/2024 1:05 PM");
  // 2023 has no 29 February, so the day falls back to the 28th.
  EXPECT_EQ(leapDay.AddYears(-1).Format(kDateAnd24HourTime), "02/28/2023 13:05");
  const Duration length = leapDay.AddDays(2.5).AddSeconds(61) - leapDay;
  EXPECT_THAT((std::array{length.Days(), length.Hours(), length.Minutes(), length.Seconds()}),
              testing::ElementsAre(2, 12, 1, 1));
}

TEST(Moment, RefusesWhatIsNoDate) {
  // The last number is one tick past the end of the year 9999.
  for (const char* text : {"", "x", "-1", "3155378976000000000"}) EXPECT_FALSE(Moment::TryParseTicks(text)) << text;
  // In turn: no leap year, month 13, hour 24, a digit too few, and a sign among the digits.
  for (const char* stamp : {"20230229000000", "20231301000000", "20230101240000", "2023010100000", "2023+101000000"}) {
    EXPECT_THROW(Moment::ParseStamp(stamp), std::invalid_argument) << stamp;
  }
  EXPECT_THROW(Moment().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(Moment().AddDays(1e300), std::out_of_range);
  EXPECT_THROW(Moment::UtcNow() + Duration{INT64_MAX}, std::out_of_range);
}

TEST(Moment, FollowsTheInnermostOverriddenClock) {
  WallClockOverride clock(Moment::FromDate(2025, 12, 31, 23), Duration::FromHours(2));
  {
    const WallClockOverride inner(Moment::FromDate(2000, 1, 1));
    EXPECT_EQ(Moment::Now().Year(), 2000);
  }
  clock.Advance(Duration::FromMinutes(5));
  EXPECT_EQ(Moment::UtcNow(), Moment::FromDate(2025, 12, 31, 23, 5));
  // 23:05 and the offset of two hours pass midnight, and with it the year.
  EXPECT_EQ(Moment::Now(), Moment::FromDate(2026, 1, 1, 1, 5));
}

}  // namespace
}  // namespace kib
