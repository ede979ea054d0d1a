/*
 * Builds translated texts from messages and the caller's words: an option's path, list labels,
 * numbers with units and thresholds. The functions keep no state of their own.
 */
#include "app/settings_form/help_texts.h"

#include "app/settings_form/pages.h"
#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::app::settings_form::help_texts {

std::string settings_location(std::string tab, std::string option) {
  // Tab and option arrive already translated and are inserted as they are. The opening and closing
  // markers must enclose the whole path.
  std::string out = "\uE002";
  out += i18n::tr("settings-title");
  out += " \u203A ";
  out += std::move(tab);
  out += " \u203A ";
  out += std::move(option);
  out += "\uE003";
  return out;
}

std::vector<std::string> label_sequence_labels(std::span<const settings::LabelSequence> values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (const auto v : values) out.push_back(i18n::tr(label_sequence_message(v)));
  return out;
}

std::vector<std::string> coordinate_style_labels(std::optional<std::string> first,
                                                 std::span<const std::string> styles) {
  std::vector<std::string> out;
  // The extra text is not translated here, and it shifts the rest by one: the label of styles[0]
  // then stands at index 1.
  if (first) out.push_back(std::move(*first));
  for (const auto& s : styles) out.push_back(i18n::tr(coordinates_message(s)));
  return out;
}

// Number and unit are joined without a space in all four functions, so any gap between them has to
// come from the message.
std::string percent(std::string number) { return number + i18n::tr("settings-unit-percent"); }
std::string points(std::string number) { return number + i18n::tr("settings-unit-pts"); }
std::string seconds(std::string number) { return number + i18n::tr("settings-unit-seconds"); }
std::string visits(std::string number) { return number + i18n::tr("settings-unit-visits"); }

std::vector<std::string> threshold_texts(std::span<const double> thresholds) {
  std::vector<std::string> out;
  out.reserve(thresholds.size());
  // Walks backwards, since the input runs from the worst class to the best: 12, 6, 3 comes out as
  // the texts for 3, 6, 12.
  for (auto it = thresholds.rbegin(); it != thresholds.rend(); ++it)
    out.push_back(i18n::units::points(*it));
  return out;
}

}  // namespace tavro::app::settings_form::help_texts
