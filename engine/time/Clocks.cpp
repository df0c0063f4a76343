// The system clocks: the one place the game reads the wall clock and the steady clock.
#include "engine/time/Clocks.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemTimeSource::LocalNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto whole = floor<seconds>(now);
  const std::int64_t fraction = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(now - whole).count();
  const std::time_t secs = system_clock::to_time_t(whole);
  std::tm local{};
  if (localtime_r(&secs, &local) == nullptr) {
    // No time zone to be had: UTC is better than no date at all.
    return DateTime(1970, 1, 1).AddSeconds(static_cast<double>(secs)).AddTicks(fraction);
  }
  // A leap second (tm_sec 60) clamps to 59 in the constructor.
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec)
      .AddTicks(fraction);
}

double SystemTimeSource::MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
