#pragma once
// app/engine_setup/katago_tab.h: the Advanced KataGo configuration tab without drawing: which
// build the sections are judged against, the search over the options, a section's heading and
// reason, what a row's editor shows and what an edit stores, and the Other keys' Add.
//
//   const auto words = engine_setup::search_words(search);
//   if (engine_setup::option_matches(option, words, map_of_route)) ... draw the row
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "provision/katago_keys.h"
#include "provision/katago_options.h"
#include "settings/settings.h"

namespace tavro::app::engine_setup {

namespace ko = provision::katago_options;

// The build named by the back-end choice; none for automatic (any build).
std::optional<ko::EngineBuild> build_of(settings::BackendChoice choice);
// The reason a section cannot apply, in the interface language.
std::string unavailable_text(const ko::SectionUnavailable& why);
// What a refused value must be, in the interface language ("must be between 1 and 16384").
std::string must_be_text(const ko::MustBe& must);

// The map of the option's route: launch_options or query_options.
settings::StringMap& route_map(settings::EngineSection& engine, ko::OptionRoute route);
const settings::StringMap& route_map(const settings::EngineSection& engine, ko::OptionRoute route);

// Lower case for searching: ASCII, Latin, Greek, Cyrillic and full-width letters.
std::string search_lower(std::string_view text);
// The trimmed search split at white space, each word lower-cased; none for an empty search.
std::vector<std::string> search_words(std::string_view search);
// The words shown for an option while it is not set: its translated default words when it has
// them, else the catalogue's default text.
std::string default_words(const ko::KatagoOption& option);
// Whether every word occurs in the option's name, key, summary, section title and current value
// (the stored one, else the default words). No words: every option matches.
bool option_matches(const ko::KatagoOption& option, const std::vector<std::string>& words,
                    const settings::StringMap& map);
// The heading: the section's title, with "· 2 set" when some listed option is set.
std::string section_heading(ko::KatagoSection section, std::size_t set_count);

// What a row's editor shows for a stored (or starting) text.
std::int64_t integer_shown(std::string_view text, const ko::Integer& range);
double float_shown(std::string_view text, const ko::Float& range);
bool bool_shown(std::string_view text);
// An edit of the row: a text that stands for the default removes the key (the option is unset);
// any other is stored. True when the map changed.
bool store_edit(settings::StringMap& map, const ko::KatagoOption& option, std::string text);
// The row offers Set instead of an editor: the option is not set, is not a text, and its default
// is words rather than a value.
bool offers_set(const ko::KatagoOption& option, bool set);

// The other keys of a route: its map's keys the catalogue has no option of that route for.
std::vector<std::string> other_keys_of_route(const settings::StringMap& map, ko::OptionRoute route);
// Whether Add is enabled for the pending key and value.
bool can_add(ko::OptionRoute route, std::string_view key, std::string_view value);
// Add: the trimmed value under the trimmed key (replacing). False when refused.
bool add_key(settings::StringMap& map, ko::OptionRoute route, std::string_view key,
             std::string_view value);

}  // namespace tavro::app::engine_setup
