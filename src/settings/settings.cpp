/*
 * Keeps the settings record's most-recent-first lists, compares records and paths, and turns
 * colour text into colours and back. Recent files and folders go through one helper that relies on
 * same_path, so two spellings of a path that differ only in separators share one entry. Colours
 * stay text in the record: parse_hex_color reads them wherever they are compared or drawn, and
 * text it cannot read is passed over. Nothing here locks or writes the file; callers change the
 * record in place.
 */
#include "settings/settings.h"

#include <algorithm>
#include <cstdint>

#include "base/text.h"

namespace tavro::settings {

namespace {

// Removes every entry equal to `path`, inserts it at the front, keeps at most `limit` entries.
void push_front_unique(std::vector<Path>& list, const Path& path, std::size_t limit) {
  std::erase_if(list, [&](const Path& p) { return same_path(p, path); });
  list.insert(list.begin(), path);
  if (list.size() > limit) {
    list.resize(limit);
  }
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// Computes c * a / 255, rounded, without a division. For c = 200 and a = 128, t is 25600; 25728 >>
// 8 gives 100, and (25728 + 100) >> 8 gives 100. An alpha of 255 leaves c unchanged.
std::uint8_t premultiply(std::uint8_t c, std::uint8_t a) {
  const unsigned t = static_cast<unsigned>(c) * a;
  return static_cast<std::uint8_t>((t + 128U + ((t + 128U) >> 8U)) >> 8U);
}

}  // namespace

std::string_view first_label(LabelSequence sequence) {
  switch (sequence) {
    case LabelSequence::Upper:
      return "A";
    case LabelSequence::Lower:
      return "a";
    case LabelSequence::Iroha:
      return "\u30a4";
    case LabelSequence::Hangul:
      return "\uac00";
    case LabelSequence::Numbers:
      break;
  }
  return "1";
}

bool same_path(const Path& a, const Path& b) {
  auto ia = a.begin();
  auto ib = b.begin();
  // Iterating a path yields an empty component for a trailing separator, so "a/b/" would otherwise
  // differ from "a/b". The comparison is purely lexical: the disk is not consulted, and "a/./b" is
  // not equal to "a/b".
  auto skip_empty = [](Path::iterator& it, const Path::iterator& end) {
    while (it != end && it->empty()) {
      ++it;
    }
  };
  while (true) {
    skip_empty(ia, a.end());
    skip_empty(ib, b.end());
    if (ia == a.end() || ib == b.end()) {
      return ia == a.end() && ib == b.end();
    }
    if (ia->native() != ib->native()) {
      return false;
    }
    ++ia;
    ++ib;
  }
}

std::vector<Path>& RecentFolders::list(BrowsePurpose purpose) {
  switch (purpose) {
    case BrowsePurpose::Executable:
      return executable;
    case BrowsePurpose::Model:
      return model;
    case BrowsePurpose::Record:
      break;
  }
  return record;
}

void RecentFolders::remember(BrowsePurpose purpose, const Path& folder) {
  push_front_unique(list(purpose), folder, LIMIT);
}

void recent_files::remember(std::vector<Path>& list, const Path& record) {
  push_front_unique(list, record, LIMIT);
}

void remember_opened_record(UiSection& ui, const Path& record) {
  recent_files::remember(ui.recent_files, record);
  if (record.has_parent_path()) {
    ui.recent_folders.remember(BrowsePurpose::Record, record.parent_path());
  }
}

bool only_ui_changed(const Settings& a, const Settings& b) {
  if (a.ui == b.ui) {
    return false;
  }
  // Levelling the `ui` sections lets the whole-record comparison cover the other sections,
  // including one added later.
  Settings a_without_ui = a;
  a_without_ui.ui = b.ui;
  return a_without_ui == b;
}

std::optional<Color> parse_hex_color(std::string_view text) {
  std::string_view s = tavro::base::text::trim_unicode(text);
  while (!s.empty() && s.front() == '#') {
    s.remove_prefix(1);
  }
  // Both lengths are even, so reading s[i + 1] below stays in range.
  if (s.size() != 6 && s.size() != 8) {
    return std::nullopt;
  }
  // Alpha starts at 255, so six digits give an opaque colour.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < s.size(); i += 2) {
    const int hi = hex_value(s[i]);
    const int lo = hex_value(s[i + 1]);
    if (hi < 0 || lo < 0) {
      return std::nullopt;
    }
    bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  Color c{bytes[0], bytes[1], bytes[2], bytes[3]};
  if (s.size() == 8) {
    c.r = premultiply(c.r, c.a);
    c.g = premultiply(c.g, c.a);
    c.b = premultiply(c.b, c.a);
  }
  return c;
}

std::vector<Color> drawing_palette(const DisplaySection& display) {
  std::vector<Color> palette;
  for (const auto& text : display.drawing_colors) {
    if (auto c = parse_hex_color(text)) {
      palette.push_back(*c);
    }
  }
  if (palette.empty()) {
    for (const auto text : DEFAULT_DRAWING_COLORS) {
      // Dereferenced unchecked: every default must be readable by parse_hex_color.
      palette.push_back(*parse_hex_color(text));
    }
  }
  return palette;
}

void remember_drawing_color(DisplaySection& display, Color color) {
  const auto palette = drawing_palette(display);
  if (std::find(palette.begin(), palette.end(), color) != palette.end()) {
    return;
  }
  // Compared as colours, not text, so "#FF0000" and "ff0000" both give way to a new "#ff0000".
  std::erase_if(display.recent_drawing_colors, [&](const std::string& text) {
    const auto c = parse_hex_color(text);
    return c && *c == color;
  });
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t v : {color.r, color.g, color.b}) {
    text += DIGITS[v >> 4U];
    text += DIGITS[v & 0x0FU];
  }
  display.recent_drawing_colors.insert(display.recent_drawing_colors.begin(), std::move(text));
  if (display.recent_drawing_colors.size() > 4) {
    display.recent_drawing_colors.resize(4);
  }
}

}  // namespace tavro::settings
