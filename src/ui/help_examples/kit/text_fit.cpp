#include "ui/help_examples/kit/text_fit.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <memory>

#include "base/utf8.h"

namespace tavro::ui::help_examples::kit {

bool text_fits(const TextWidth& width, std::string_view text, float size, float max_width) {
  return width(text, size) <= max_width;
}

std::vector<std::size_t> grapheme_cuts(std::string_view text) {
  std::vector<std::size_t> cuts{0};
  if (text.empty()) return cuts;
  UErrorCode status = U_ZERO_ERROR;
  UText* ut = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
  std::unique_ptr<icu::BreakIterator> it(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !it) {
    if (ut != nullptr) utext_close(ut);
    // Without the break rules, cut between code points.
    for (std::size_t i = tavro::base::text::code_point_ceil(text, 1); i < text.size();
         i = tavro::base::text::code_point_ceil(text, i + 1))
      cuts.push_back(i);
    cuts.push_back(text.size());
    return cuts;
  }
  it->setText(ut, status);
  for (int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next())
    cuts.push_back(static_cast<std::size_t>(b));
  utext_close(ut);
  if (cuts.back() != text.size()) cuts.push_back(text.size());
  return cuts;
}

std::string fit_text(const TextWidth& width, std::string_view text, float size, float max_width) {
  if (text_fits(width, text, size, max_width)) return std::string(text);
  const std::vector<std::size_t> cuts = grapheme_cuts(text);
  // The longest start but the whole text that fits with the ellipsis, found by halving: a longer
  // start is never narrower, and a long text (a pasted page) costs a few dozen layouts, not one
  // per character.
  const auto fits = [&](std::size_t k) {
    std::string candidate(text.substr(0, cuts[k]));
    candidate += ELLIPSIS;
    return text_fits(width, candidate, size, max_width);
  };
  if (cuts.size() < 2 || !fits(0)) return {};
  std::size_t lo = 0, hi = cuts.size() - 2;  // fits(lo) holds; the answer lies in [lo, hi]
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo + 1) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  std::string out(text.substr(0, cuts[lo]));
  out += ELLIPSIS;
  return out;
}

std::vector<float> column_lefts(std::span<const float> fractions, float table_width, float start) {
  std::vector<float> out;
  out.reserve(fractions.size());
  float x = start;
  for (float f : fractions) {
    out.push_back(x);
    x += f * table_width;
  }
  return out;
}

}  // namespace tavro::ui::help_examples::kit
