/*
 * Edits the custom key texts that overlay a preset, and decides which shortcut rows a search
 * shows. An edit reads the command's chords from the resolved Keymap, changes that list as stored
 * texts and hands the whole list to set_custom. Only the CustomMap changes, so the keymap has to
 * be resolved again before the next edit of the same command, or that edit overwrites this one. A
 * search splits the query into terms and keeps the rows that match all of them.
 */
#include "keymap/editing.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace tavro::keymap {
namespace {

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_ascii_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::ranges::equal(a, b, [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

constexpr std::string_view SOURCE_PREFIX = "@source:";

// The prefix test comes first, so a term starting with @source: is never looked up as plain text.
// A quoted term needs at least one character inside; a bare pair of quotes is searched for as
// text.
bool term_matches(std::string_view term, const ShortcutRow& row, const std::string& haystack,
                  const std::string& keys_text, KeymapPreset preset) {
  if (term.size() >= SOURCE_PREFIX.size() &&
      equals_ascii_ignoring_case(term.substr(0, SOURCE_PREFIX.size()), SOURCE_PREFIX)) {
    const std::string_view wanted = term.substr(SOURCE_PREFIX.size());
    // A row without a chord has no source, so among the @source: terms it matches just the bare
    // one, which in turn matches no row with a chord.
    if (!row.chord) return wanted.empty();
    const auto list = preset_list(preset);
    // The chord has to belong to this same command in the preset: a preset key moved to another
    // command counts as user.
    const bool from_preset = std::ranges::any_of(list, [&](const KeyBinding& b) {
      return b.action == row.action && b.chord && *b.chord == *row.chord;
    });
    return equals_ascii_ignoring_case(wanted, from_preset ? "preset" : "user");
  }
  if (term.size() >= 3 && term.front() == '"' && term.back() == '"') {
    return equals_ascii_ignoring_case(term.substr(1, term.size() - 2), keys_text);
  }
  return haystack.find(search_lower(term)) != std::string::npos;
}

}  // namespace

std::string search_lower(std::string_view text) {
  std::string out;
  icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

std::vector<std::string> preset_labels(std::span<const KeyBinding> list, Action action) {
  std::vector<std::string> texts;
  for (const KeyBinding& b : list) {
    if (b.action == action && b.chord) texts.push_back(chord_label(*b.chord));
  }
  return texts;
}

void set_custom(CustomMap& custom, KeymapPreset preset, Action action,
                std::vector<std::string> texts) {
  const std::string id(name(action));
  // Order counts, so the preset's keys rearranged are stored as a change. An empty list is stored
  // too, unless the preset has no key for the command, and Keymap::resolve then leaves the command
  // without keys.
  if (texts == preset_labels(preset_list(preset), action)) {
    custom.erase(id);
  } else {
    custom[id] = std::move(texts);
  }
}

std::vector<std::string> current_labels(const Keymap& keymap, Action action) {
  return preset_labels(keymap.bindings, action);
}

void add_chord(CustomMap& custom, const Keymap& keymap, Action action, const KeyChord& chord) {
  std::vector<std::string> texts = current_labels(keymap, action);
  std::string text = chord_label(chord);
  if (std::ranges::find(texts, text) == texts.end()) texts.push_back(std::move(text));
  set_custom(custom, keymap.preset, action, std::move(texts));
}

void replace_chord(CustomMap& custom, const Keymap& keymap, Action action,
                   const KeyChord& old_chord, const KeyChord& new_chord) {
  std::vector<std::string> texts = current_labels(keymap, action);
  const std::string old_text = chord_label(old_chord);
  std::string new_text = chord_label(new_chord);
  if (auto it = std::ranges::find(texts, old_text); it != texts.end()) {
    *it = std::move(new_text);
  } else {
    texts.push_back(std::move(new_text));
  }
  // The new key may already be in the list: replacing F9 by F10 in F9, F10 gives F10 twice, and
  // the first is kept.
  std::vector<std::string> unique;
  for (std::string& t : texts) {
    if (std::ranges::find(unique, t) == unique.end()) unique.push_back(std::move(t));
  }
  set_custom(custom, keymap.preset, action, std::move(unique));
}

bool unbind_chord(CustomMap& custom, const Keymap& keymap, Action action, const KeyChord& chord) {
  std::vector<std::string> kept;
  bool removed = false;
  for (const KeyChord& c : keymap.chords_of(action)) {
    // This is looser than comparing texts: taking off Ctrl+S also takes off a binding stored as
    // Cmd+S.
    if (same_chord(c, chord)) {
      removed = true;
      continue;
    }
    kept.push_back(chord_label(c));
  }
  if (removed) set_custom(custom, keymap.preset, action, std::move(kept));
  return removed;
}

bool row_matches_query(const ShortcutRow& row, std::string_view query, KeymapPreset preset,
                       bool apple) {
  const std::string keys_text = row.chord ? binding_text(*row.chord, apple) : std::string();
  const Label texts = label(row.action);
  std::string haystack = texts.name;
  for (std::string_view part : {std::string_view(texts.description), name(row.action),
                                std::string_view(row.menu), std::string_view(keys_text)}) {
    // Terms hold no white space, so the joining space stops a match from running across two
    // fields.
    haystack += ' ';
    haystack += part;
  }
  haystack = search_lower(haystack);

  std::size_t i = 0;
  while (i < query.size()) {
    while (i < query.size() && is_space(query[i])) ++i;
    std::size_t end = i;
    while (end < query.size() && !is_space(query[end])) ++end;
    // Trailing white space leaves end equal to i, which is no term, so a blank query shows every
    // row.
    if (end > i && !term_matches(query.substr(i, end - i), row, haystack, keys_text, preset))
      return false;
    i = end;
  }
  return true;
}

std::vector<ShortcutRow> filter_rows(std::span<const ShortcutRow> rows, std::string_view query,
                                     KeymapPreset preset, bool apple) {
  std::vector<ShortcutRow> out;
  for (const ShortcutRow& row : rows) {
    if (row_matches_query(row, query, preset, apple)) out.push_back(row);
  }
  return out;
}

}  // namespace tavro::keymap
