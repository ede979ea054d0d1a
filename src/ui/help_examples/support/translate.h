#pragma once
// ui/help_examples/support/translate.h: the copy of the Help Translate window over six of the
// program's own messages, read from the embedded resources of English and of the language the
// copy translates into: Show and Search filter the list, a click picks a message, Save checks the
// edit as the window does and keeps it in the copy, Revert drops it. No overlay file is written,
// the interface's messages do not change and nothing is submitted.
//
//   auto [demo, state] = examples::state_for<support::TranslateFigureState>(states, key);
//   support::translate_figure(region, state);
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/fluent.h"
#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::support {

inline constexpr std::array<std::string_view, 6> TRANSLATE_SAMPLE_IDS{
    "areas-menu-help",        "board-menu-go-to-move", "board-position-column-visits",
    "board-tooltip-shortcut", "menu-shortcuts-title",  "files-feedback-send"};

struct SampleEntry {
  std::string file;
  std::string note;
  i18n::fluent::Message message;
};
struct SampleCatalogue {
  std::map<std::string, SampleEntry> messages;  // by id
  std::map<std::string, std::string> scenes;    // by file
};
// The sample messages of a language's embedded resources (none for a tag the program lacks).
SampleCatalogue sample_catalogue(std::string_view tag);
// How many catalogues were built in this run (each one parses a language's resources).
std::size_t sample_catalogue_builds();

struct SampleRow {
  std::string id;
  std::string file;
  std::string note;
  i18n::fluent::Message english;
  std::string english_text;
  std::optional<std::string> builtin;
  std::optional<std::string> edit;
  // The edit, else the built-in translation, else nothing.
  [[nodiscard]] const std::string& text() const;
  [[nodiscard]] bool missing() const { return !edit && !builtin; }
};
std::vector<SampleRow> sample_rows(const SampleCatalogue& english, const SampleCatalogue& other);

// The rows a Show filter (0 All, 1 Missing, 2 Edited, 3 Not yet submitted, 4 Changed since; 255
// as All) and a search keep, ascending.
bool row_matches_search(const SampleRow& row, std::string_view search);
std::vector<std::size_t> shown_rows(const std::vector<SampleRow>& rows, std::uint8_t show,
                                    std::string_view search);

// The language the copy translates into for the interface language: itself for the six
// translations, Korean for English and any other.
std::string translate_figure_language(std::string_view interface_tag);
// The Language box's name of a tag ("Deutsch"); the tag itself for one the list lacks.
std::string translate_language_name(std::string_view tag);

struct TranslateFigureState {
  std::string language;
  std::vector<SampleRow> rows;
  std::string buffer;
  std::string search;
  std::string name;
  std::string contact;
  std::optional<std::string> error;
  std::map<std::string, std::string> scenes;
  std::size_t selected = 0;
  std::uint8_t show = 255;
  // The height the copy's contents took in the last frame, when more than its 452 points leave
  // room for (a narrow page wraps the note and puts the foot's fields under one another).
  std::optional<float> content_height;
};
// The copy's panel height: 452 points, or what its contents took when that is more.
float translate_panel_height(const TranslateFigureState& state);
// Builds the rows when the language changed or there are none.
void refresh_translate_rows(TranslateFigureState& state, std::string_view interface_tag);

// Save: checks the buffer against the selected row's English; the edit on success, the check's
// text in the error slot on failure. True when it saved.
bool translate_save(TranslateFigureState& state);
// Revert: drops the selected row's edit, the box back to its built-in translation.
void translate_revert(TranslateFigureState& state);
// A row picked in the list: the box takes its text, the error goes.
void translate_select(TranslateFigureState& state, std::size_t index);

void translate_figure(Region& region, TranslateFigureState& state);

}  // namespace tavro::ui::help_examples::support
