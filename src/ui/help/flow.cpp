#include "ui/help/flow.h"

#include <algorithm>

#include "base/utf8.h"

namespace tavro::ui::help {

namespace {

// One stretch of one style: a word part, a space or a line break.
struct Atom {
  std::string text;
  tavro::help::RunStyle style = tavro::help::RunStyle::Plain;
  bool marked = false;
  bool space = false;
  bool newline = false;
  bool ideograph = false;  // a line may break before and after it
  float width = 0.0F;
};

// Characters of the scripts written without spaces (CJK ideographs, kana, full-width forms and
// their punctuation): a line may break on either side of each.
bool breaks_around(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

toolkit::FontRole role_of(tavro::help::RunStyle s, const FlowStyle& style) {
  switch (s) {
    case tavro::help::RunStyle::Key:
      return toolkit::FontRole::Mono;
    case tavro::help::RunStyle::Name:
      return toolkit::FontRole::Strong;
    case tavro::help::RunStyle::Plain:
      break;
  }
  return style.plain_role;
}

float size_of(tavro::help::RunStyle s, const FlowStyle& style) {
  return s == tavro::help::RunStyle::Key ? style.size - 1.5F : style.size;
}

void split_run(const tavro::help::MarkupRun& run, const std::vector<std::string>& terms,
               std::vector<Atom>& atoms) {
  if (run.style == tavro::help::RunStyle::Key) {
    atoms.push_back(Atom{run.text, run.style, false, false, false, false, 0.0F});
    return;
  }
  const std::vector<bool> marks =
      terms.empty() ? std::vector<bool>() : tavro::help::highlight_marks(run.text, terms);
  const std::size_t run_start = atoms.size();
  std::size_t index = 0;  // character index
  std::string_view text = run.text;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t c = base::text::decode_next(text, at);
    const bool marked = index < marks.size() && marks[index];
    ++index;
    const std::string_view ch = text.substr(start, at - start);
    if (c == '\n') {
      atoms.push_back(Atom{{}, run.style, false, false, true, false, 0.0F});
      continue;
    }
    const bool space = c == ' ' || c == '\t';
    const bool ideograph = breaks_around(c);
    if (atoms.size() > run_start && !ideograph) {
      Atom& last = atoms.back();
      if (!last.newline && !last.ideograph && last.space == space && last.marked == marked) {
        last.text += ch;
        continue;
      }
    }
    atoms.push_back(Atom{std::string(ch), run.style, marked, space, false, ideograph, 0.0F});
  }
}

}  // namespace

toolkit::Color highlight_color(bool light) {
  return light ? toolkit::Color{140, 110, 22, 140} : toolkit::Color{70, 55, 11, 70};
}

FlowLayout flow(const std::vector<tavro::help::MarkupRun>& runs, const FlowStyle& style,
                float wrap_width, const std::vector<std::string>& terms, const Measure& measure) {
  std::vector<Atom> atoms;
  // A run boundary always starts a new atom: highlights never cross runs.
  for (const tavro::help::MarkupRun& run : runs) split_run(run, terms, atoms);
  const float z = style.zoom;
  // A chip's text stands a thin space (a fifth of its size) inside its padding: as spacing, not
  // as a character, which the monospace face's atlas need not hold.
  const float pad = (style.chip_pad_x + size_of(tavro::help::RunStyle::Key, style) / 5) * z;
  for (Atom& a : atoms) {
    if (a.newline) continue;
    a.width = measure(role_of(a.style, style), size_of(a.style, style), a.text);
    if (a.style == tavro::help::RunStyle::Key) a.width += 2 * pad;
    // A face hinted to whole pixels may give the space a fifth of the size or less, which
    // leaves "system's password" reading as one word: a space is at least MIN_SPACE wide.
    if (a.space) {
      const auto spaces = static_cast<float>(base::text::count_code_points(a.text));
      a.width = std::max(a.width, spaces * MIN_SPACE * size_of(a.style, style) * z);
    }
  }

  FlowLayout out;
  out.line_height = 1.5F * style.size * z;
  const float limit = wrap_width > 0 ? wrap_width : 1e30F;
  float x = 0.0F;
  int line = 0;
  bool line_has_text = false;
  const auto new_line = [&] {
    out.width = std::max(out.width, x);
    x = 0.0F;
    ++line;
    line_has_text = false;
  };
  const auto place = [&](const Atom& a, float width) {
    Piece p;
    p.text = a.text;
    p.width = width;
    p.role = role_of(a.style, style);
    p.size = size_of(a.style, style);
    p.color = a.style == tavro::help::RunStyle::Plain ? style.color : style.strong;
    const float text_h = p.size * z;
    const float top = static_cast<float>(line) * out.line_height;
    if (a.style == tavro::help::RunStyle::Key) {
      p.chip = true;
      const float chip_h = text_h + 2 * style.chip_pad_y * z;
      const float chip_top = top + (out.line_height - chip_h) / 2;
      p.chip_box = toolkit::Rect{{x, chip_top}, {x + width, chip_top + chip_h}};
      p.at = {x + pad, chip_top + style.chip_pad_y * z};
    } else {
      p.at = {x, top + (out.line_height - text_h) / 2};
    }
    if (a.marked) p.background = style.highlight;
    out.pieces.push_back(std::move(p));
    x += width;
    line_has_text = true;
  };

  for (std::size_t i = 0; i < atoms.size();) {
    const Atom& a = atoms[i];
    if (a.newline) {
      new_line();
      ++i;
      continue;
    }
    if (a.space) {
      if (line_has_text) {
        if (x + a.width > limit) {
          new_line();
        } else {
          place(a, a.width);
        }
      }
      ++i;
      continue;
    }
    // A word: the atoms up to the next space or line break.
    std::size_t end = i;
    float word = 0.0F;
    while (end < atoms.size() && !atoms[end].space && !atoms[end].newline) {
      if (end > i && (atoms[end].ideograph || atoms[end - 1].ideograph)) break;
      word += atoms[end].width;
      ++end;
    }
    if (line_has_text && x + word > limit) {
      // Trailing spaces of the line end it unseen.
      while (!out.pieces.empty() &&
             out.pieces.back().text.find_first_not_of(" \t") == std::string::npos &&
             static_cast<int>(out.pieces.back().at.y / out.line_height) == line) {
        x -= out.pieces.back().width;
        out.pieces.pop_back();
      }
      new_line();
    }
    for (std::size_t k = i; k < end; ++k) {
      const Atom& part = atoms[k];
      if (x + part.width <= limit || part.style == tavro::help::RunStyle::Key || !line_has_text) {
        if (part.style == tavro::help::RunStyle::Key || x + part.width <= limit) {
          place(part, part.width);
          continue;
        }
      }
      // Cut the part by characters where it overflows.
      std::string_view rest = part.text;
      while (!rest.empty()) {
        std::size_t at = 0;
        std::size_t fit = 0;
        float fit_width = 0.0F;
        while (at < rest.size()) {
          std::size_t next = at;
          base::text::decode_next(rest, next);
          const float w =
              measure(role_of(part.style, style), size_of(part.style, style), rest.substr(0, next));
          if (x + w > limit && fit > 0) break;
          fit = next;
          fit_width = w;
          at = next;
          if (x + w > limit) break;
        }
        if (fit == 0 && line_has_text) {
          new_line();
          continue;
        }
        Atom piece = part;
        piece.text = std::string(rest.substr(0, fit));
        place(piece, fit_width);
        rest.remove_prefix(fit);
        if (!rest.empty()) new_line();
      }
    }
    i = end;
  }
  out.width = std::max(out.width, x);
  out.lines = line + 1;
  if (atoms.empty()) out.lines = 1;
  out.height = static_cast<float>(out.lines) * out.line_height;
  return out;
}

}  // namespace tavro::ui::help
