#pragma once
// app/settings_form/help_texts.h: the Settings window's own words for the manual: the path to
// an option (Settings › Theme › Board), the choices of the Display tab's lists, numbers with the
// units the window shows, and the mistake scale's built-in thresholds. The class names are the
// floor combo's own (pages.h: class_labels_upto).
//
//   help_texts::settings_location(i18n::tr("settings-tab-theme"),
//   i18n::tr("settings-theme-board"));
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "settings/settings.h"

namespace tavro::app::settings_form::help_texts {

// "Settings › tab › option" between the help text's command markers (U+E002 … U+E003).
std::string settings_location(std::string tab, std::string option);
std::vector<std::string> label_sequence_labels(std::span<const settings::LabelSequence> values);
// The first text when given, then the label of each coordinates value ("gtp", "from-top",
// "kanji"; any other text is Language default).
std::vector<std::string> coordinate_style_labels(std::optional<std::string> first,
                                                 std::span<const std::string> styles);

// A number text with the unit the window shows beside it.
std::string percent(std::string number);
std::string points(std::string number);
std::string seconds(std::string number);
std::string visits(std::string number);

// The thresholds in points, best class first.
std::vector<std::string> threshold_texts(std::span<const double> thresholds);

}  // namespace tavro::app::settings_form::help_texts
