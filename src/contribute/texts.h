#pragma once
// contribute/texts.h: the two texts of contributing that other places show: the one-line
// status (the Training tab, the game feed, the screensaver) and the text of a failed start or run.
// Both are messages of the interface language.
#include <cstdint>
#include <optional>
#include <string>

#include "contribute/training.h"

namespace tavro::contribute {

struct StatusView {
  const RunStatus& status;
  std::uint64_t games_playing = 0;  // live games neither finished nor ended
  std::optional<double> rate;
  std::uint32_t uploaded = 0;
  bool paused = false;            // frozen because the computer is in use
  bool waiting_for_idle = false;  // contributing waits for the computer to be idle
};

std::string status_text(const StatusView& view);
std::optional<std::string> failure_text(const RunStatus& status,
                                        const std::optional<StartError>& start_error,
                                        bool retry_pending);

// received × 100 / total rounded down, the product saturating; 0 for a total of 0.
std::uint64_t download_percent(std::uint64_t received, std::uint64_t total);
// The nearest whole number (halves away from zero); negative gives 0, beyond the range the maximum.
std::uint64_t rounded_rate(double rate);

}  // namespace tavro::contribute
