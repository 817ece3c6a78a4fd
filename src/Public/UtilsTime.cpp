/*
 * Formats durations and countdowns, splits moments into their parts and keeps the offset to the
 * server's clock. Durations pass through onClock, which drops fractions of a second and raises
 * negative values to zero, so no text shows a minus sign. Hours run past 24 except where
 * changeTimeToSecMinHourDay splits off the days.
 */
#include "src/Public/Utils.h"

#include <fmt/chrono.h>

namespace brenvale {

namespace {

std::chrono::hh_mm_ss<std::chrono::seconds> onClock(Utils::Seconds t) {
    return std::chrono::hh_mm_ss(std::max(std::chrono::floor<std::chrono::seconds>(t), 0s));
}

std::tm local(std::chrono::sys_seconds moment) {
    return fmt::localtime(static_cast<std::time_t>(moment.time_since_epoch().count()));
}

} // namespace

void Utils::setServerTime(ServerMoment time) {
    // The offset is positive when the device is ahead: a wall clock at 105 s and a server at 100 s
    // give 5 s.
    _clockOffset = wallClock() - std::chrono::floor<std::chrono::seconds>(time);
}

int Utils::getWeek() const {
    // Counts from 0 for Sunday to 6 for Saturday, in the device's time zone.
    return local(getServerTime()).tm_wday;
}

Utils::TimeDetails Utils::getTimeDetails(ServerMoment serverTime) {
    const auto moment = local(std::chrono::floor<std::chrono::seconds>(serverTime));
    // The format arrives as a parameter, which the compile-time check cannot take, hence
    // fmt::runtime.
    const auto part = [&](std::string_view format) { return fmt::format(fmt::runtime(format), moment); };
    return {part("{:%Y}"), part("{:%m}"), part("{:%d}"), part("{:%H}"), part("{:%M}"), part("{:%S}")};
}

std::string Utils::frmtTimeHHMMSS(Seconds t) {
    return fmt::format("{}:{:02}", frmtTimeHHMM(t), onClock(t).seconds().count());
}

std::string Utils::frmtTimeMMSS(Seconds t) {
    const auto clock = onClock(t);
    // The sum of hours and minutes is counted in minutes, so 1 h 5 min 9 s gives "65:09".
    return fmt::format("{:02}:{:02}", (clock.hours() + clock.minutes()).count(), clock.seconds().count());
}

std::string Utils::frmtTimeHHMM(Seconds t) {
    const auto clock = onClock(t);
    return fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count());
}

std::string Utils::frmtTimeHHMMChinese(Seconds t) const {
    const auto clock = onClock(t);
    return getLanguageByTipIdFormat(10881, clock.hours().count(), clock.minutes().count());
}

Utils::MinHourDay Utils::changeTimeToMinHourDay(Seconds t) {
    const auto parts = changeTimeToSecMinHourDay(t);
    return {parts.minutes, parts.hours, parts.days};
}

Utils::SecMinHourDay Utils::changeTimeToSecMinHourDay(Seconds t) {
    const auto clock = onClock(t);
    // 93784 s are 26 h 3 min 4 s on the clock, and become 1 day, 2 hours, 3 minutes and 4 seconds.
    return {clock.seconds().count(), clock.minutes().count(), clock.hours().count() % 24, clock.hours().count() / 24};
}

std::string Utils::frmtTimeCountdown(Seconds t) const {
    // These names bind by position and must keep the order of the fields.
    const auto [seconds, minutes, hours, days] = changeTimeToSecMinHourDay(t);
    return days > 0 ? getLanguageByTipIdFormat(10130, days, hours, minutes)
                    : getLanguageByTipIdFormat(10131, hours, minutes, seconds);
}

std::string Utils::frmtTimeCountdown1(Seconds t) const {
    if (t >= 1h)
        return frmtTimeCountdown(t);
    const auto parts = changeTimeToSecMinHourDay(t);
    return parts.minutes > 0 ? getLanguageByTipIdFormat(10485, parts.minutes, parts.seconds)
                             : getLanguageByTipIdFormat(10486, parts.seconds);
}

} // namespace brenvale
