// The dates the meta-game stores and the countdowns it shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace engine {
class DeviceClock;
}

// Stored dates are the device culture's general date-time text, as the saved records have always
// held them; reading one back tries that culture first and then the storage format, so a text
// written before a culture change may still read. A text that reads as neither is nothing.
namespace MetaTime {

std::string DateText(const engine::DeviceClock& clock, engine::DateTime date);
std::optional<engine::DateTime> ReadDate(const engine::DeviceClock& clock, std::string_view text);

// "MM:SS" below an hour, "H:MM:SS" from an hour on (so 1 h 5 min is never shown as 65 minutes);
// a span already over shows "00:00".
std::string CountdownText(engine::TimeSpan span);

}  // namespace MetaTime
