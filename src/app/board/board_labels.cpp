#include "app/board/board_labels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <unordered_set>

#include "base/utf8.h"

namespace tavro::app::board::label {
namespace {

constexpr std::array<std::string_view, 3> SEQUENCES{
    "イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセ"
    "ス",
    "いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめみしゑひもせ"
    "す",
    "가나다라마바사아자차카타파하",
};

// The next character of a sequence when `text` is exactly one of its characters.
std::optional<std::string> next_in_sequence(std::string_view text) {
  // The byte length a first byte announces; 0 for a byte that cannot start one.
  using tavro::base::text::announced_length;
  if (text.empty() || announced_length(text[0]) != text.size()) return std::nullopt;
  for (std::string_view seq : SEQUENCES) {
    for (std::size_t i = 0; i < seq.size();) {
      const std::size_t n = announced_length(seq[i]);
      if (seq.substr(i, n) == text) {
        if (i + n >= seq.size()) return std::string(text);  // the last one stays
        const std::size_t m = announced_length(seq[i + n]);
        return std::string(seq.substr(i + n, m));
      }
      i += n;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string next(std::string_view text) {
  if (text.empty()) return {};
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value == UINT32_MAX)
      return std::string(text);
    return std::to_string(value + 1);
  }
  if (text.size() == 1) {
    const char c = text[0];
    if (c >= 'A' && c <= 'Z') return std::string(1, c == 'Z' ? 'A' : static_cast<char>(c + 1));
    if (c >= 'a' && c <= 'z') return std::string(1, c == 'z' ? 'a' : static_cast<char>(c + 1));
    return std::string(text);
  }
  if (auto kana = next_in_sequence(text)) return *kana;
  return std::string(text);
}

std::string next_free(std::string_view text, std::span<const std::string> used) {
  const std::unordered_set<std::string_view> taken(used.begin(), used.end());
  if (!taken.contains(text)) return std::string(text);
  std::string at(text);
  // Every sequence is finite (at most 4294967296 numbers, fewer labels in use), so this ends.
  for (std::size_t tries = 0; tries <= used.size(); ++tries) {
    std::string following = next(at);
    if (following == at || following == text) return std::string(text);
    if (!taken.contains(following)) return following;
    at = std::move(following);
  }
  return std::string(text);
}

}  // namespace tavro::app::board::label
