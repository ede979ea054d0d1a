#include "ui/help_examples/support/typing.h"

#include <algorithm>
#include <cmath>

#include "base/utf8.h"
#include "i18n/localizer.h"
#include "keymap/keys.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/runner.h"
#include "ui/help_examples/support/presets.h"
#include "ui/toolkit/theme.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::help_examples::support {

namespace {

using keymap::Key;

bool is_letter(Key k) { return k >= Key::A && k <= Key::Z; }
bool is_f1_f12(Key k) { return k >= Key::F1 && k <= Key::F12; }
bool is_function(Key k) { return k >= Key::F1 && k <= Key::F35; }
bool no_modifier(const keymap::KeyChord& c) {
  return !c.alt && !c.ctrl && !c.shift && !c.mac_cmd && !c.command;
}
// The keys a text box moves and deletes with: a chord of them is the box's, not a command's.
bool box_key(Key k) {
  switch (k) {
    case Key::Down:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Backspace:
    case Key::Space:
    case Key::Delete:
    case Key::Home:
    case Key::End:
    case Key::PageUp:
    case Key::PageDown:
      return true;
    default:
      return false;
  }
}

using Test = bool (*)(const keymap::KeyChord&);

std::optional<FoundKey> first_passing(std::span<const keymap::Action> preferred,
                                      std::span<const keymap::Action> walk,
                                      std::span<const keymap::KeyBinding> bindings, bool mac,
                                      Test test) {
  const auto try_command = [&](keymap::Action a) -> std::optional<FoundKey> {
    for (const keymap::KeyBinding& b : bindings) {
      if (b.action != a || !b.chord || !test(*b.chord)) continue;
      std::string text = keymap::binding_text(*b.chord, mac);
      if (text.empty()) return std::nullopt;  // the command is passed over
      return FoundKey{std::move(text), a, b.chord->key};
    }
    return std::nullopt;
  };
  for (keymap::Action a : preferred)
    if (auto f = try_command(a)) return f;
  for (keymap::Action a : walk)
    if (auto f = try_command(a)) return f;
  return std::nullopt;
}

float smoothstep(float x) {
  const float t = std::clamp(x, 0.0F, 1.0F);
  return t * t * (3 - 2 * t);
}

toolkit::Color scaled_by(toolkit::Color c, float k) {
  const auto ch = [k](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * k + 0.5F, 0.0F, 255.0F));
  };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// The first n characters (code points) of a text, a step from one character's start to the next
// each; continuation bytes at the very start make a character of their own.
std::string first_chars(std::string_view text, std::size_t n) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < n && at < text.size(); ++i)
    at = tavro::base::text::code_point_ceil(text, at + 1);
  return std::string(text.substr(0, at));
}

}  // namespace

std::vector<keymap::Action> typing_command_walk() {
  std::vector<keymap::Action> out;
  for (const CommandGroup& g : collect_command_groups())
    out.insert(out.end(), g.actions.begin(), g.actions.end());
  return out;
}

std::optional<FoundKey> find_letter_key(std::span<const keymap::Action> walk,
                                        std::span<const keymap::KeyBinding> bindings, bool mac) {
  return first_passing({}, walk, bindings, mac, [](const keymap::KeyChord& c) {
    return no_modifier(c) && is_letter(c.key);
  });
}

std::optional<FoundKey> find_plain_key(std::span<const keymap::Action> walk,
                                       std::span<const keymap::KeyBinding> bindings, bool mac) {
  static constexpr std::array<keymap::Action, 1> PREFERRED{keymap::Action::StepForward};
  return first_passing(PREFERRED, walk, bindings, mac, [](const keymap::KeyChord& c) {
    return no_modifier(c) && !is_f1_f12(c.key);
  });
}

std::optional<FoundKey> find_chord_key(std::span<const keymap::Action> walk,
                                       std::span<const keymap::KeyBinding> bindings, bool mac) {
  static constexpr std::array<keymap::Action, 1> PREFERRED{keymap::Action::Save};
  return first_passing(PREFERRED, walk, bindings, mac, [](const keymap::KeyChord& c) {
    return (c.alt || c.ctrl || c.command) && !box_key(c.key);
  });
}

std::optional<FoundKey> find_function_key(std::span<const keymap::Action> walk,
                                          std::span<const keymap::KeyBinding> bindings, bool mac) {
  static constexpr std::array<keymap::Action, 1> PREFERRED{keymap::Action::ShowHelp};
  return first_passing(PREFERRED, walk, bindings, mac,
                       [](const keymap::KeyChord& c) { return is_function(c.key); });
}

std::vector<TypingStep> typing_steps(std::span<const keymap::Action> walk,
                                     std::span<const keymap::KeyBinding> bindings, bool mac) {
  std::vector<TypingStep> out;
  std::optional<FoundKey> letter = find_letter_key(walk, bindings, mac);
  if (!letter) letter = find_plain_key(walk, bindings, mac);
  if (letter) out.push_back({TypingKind::Letter, *letter});
  if (auto chord = find_chord_key(walk, bindings, mac)) out.push_back({TypingKind::Chord, *chord});
  if (auto fkey = find_function_key(walk, bindings, mac))
    out.push_back({TypingKind::FunctionKey, *fkey});
  if (letter) out.push_back({TypingKind::Escape, *letter});
  return out;
}

std::vector<std::string> typing_captions(std::span<const TypingStep> steps) {
  std::vector<std::string> out;
  out.reserve(steps.size());
  for (const TypingStep& s : steps) {
    std::string_view id = "help-support-fig-typing-letter";
    if (s.kind == TypingKind::Chord) id = "help-support-fig-typing-chord";
    if (s.kind == TypingKind::FunctionKey) id = "help-support-fig-typing-fkey";
    if (s.kind == TypingKind::Escape) id = "help-support-fig-typing-esc";
    out.push_back(
        i18n::tr(id, {{"key", s.found.text}, {"command", keymap::label(s.found.action).name}}));
  }
  return out;
}

TypingMoment typing_moment(std::span<const TypingStep> steps, std::size_t s, float f,
                           std::size_t remark_length) {
  TypingMoment m;
  if (steps.empty()) return m;
  s = std::min(s, steps.size() - 1);
  const float progress = s > 0 ? 1.0F : smoothstep((f - 0.2F) / 0.35F);
  m.typed = static_cast<std::size_t>(
      std::lround(static_cast<double>(progress) * static_cast<double>(remark_length)));
  m.typed = std::min(m.typed, remark_length);
  m.letter_landed =
      steps[0].kind == TypingKind::Letter && is_letter(steps[0].found.key) && (s > 0 || f > 0.72F);
  switch (steps[s].kind) {
    case TypingKind::Letter:
      m.focused = f > 0.15F;
      break;
    case TypingKind::Chord:
    case TypingKind::FunctionKey:
      m.focused = s > 0 || f >= 0.15F;
      break;
    case TypingKind::Escape:
      m.focused = f < 0.25F;
      break;
  }
  for (std::size_t i = 0; i <= s; ++i) {
    float threshold = 0;
    if (steps[i].kind == TypingKind::Letter) continue;
    threshold = steps[i].kind == TypingKind::Escape ? 0.65F : 0.4F;
    if (i < s) {
      m.ran.emplace_back(steps[i].found.action, 1.0F);
    } else if (f > threshold) {
      m.ran.emplace_back(steps[i].found.action, smoothstep((f - threshold) / 0.1F));
    }
  }
  return m;
}

void typing_figure(Region& region, toolkit::Id clock_id, std::span<const std::string> captions,
                   std::span<const TypingStep> steps) {
  if (steps.empty()) return;
  const std::string remark = i18n::tr("help-support-fig-typing-text");
  const std::string title = i18n::tr("areas-comment");
  const std::string heading = i18n::tr("help-support-fig-typing-ran");
  toolkit::Context& ui = region.ui;
  const kit::Measure measure = kit::measure_of(ui);
  (void)animated_figure(
      region, clock_id, 190 * region.zoom, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& a, std::size_t s, float f) {
        const toolkit::ThemeColors c = toolkit::theme_colors(ui);
        const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
        const float w = a.width();
        s = std::min(s, steps.size() - 1);
        p.rect_filled(a, 4, chrome.shade);
        p.text({a.min.x + 12, a.min.y + 10}, toolkit::FontRole::Body, 12, title, c.weak_text);
        const float list_left = a.min.x + 0.56F * w;
        p.text({list_left, a.min.y + 10}, toolkit::FontRole::Body, 12, heading, c.weak_text);
        const TypingMoment m =
            typing_moment(steps, s, f, tavro::base::text::count_code_points(remark));
        std::string shown = first_chars(remark, m.typed);
        if (m.letter_landed && !steps[0].found.text.empty())
          shown +=
              static_cast<char>(std::tolower(static_cast<unsigned char>(steps[0].found.text[0])));
        const toolkit::Rect box{{a.min.x + 12, a.min.y + 30},
                                {std::max(a.min.x + 12, list_left - 12), a.min.y + 100}};
        p.rect_filled(box, 4, c.darkest);
        if (m.focused)
          p.rect_stroke(box, 4, 1.5F, chrome.accent);
        else
          p.rect_stroke(box, 4, 1, chrome.border.value_or(scaled_by(c.weak_text, 0.6F)));
        const float wrap = std::max(1.0F, box.width() - 16);
        toolkit::Vec2 t{0, ui.text_pixels(toolkit::FontRole::Body, 14)};
        if (!shown.empty()) {
          toolkit::TextLayout layout;
          layout.width = wrap;
          layout.wrap = true;
          p.text({box.min.x + 8, box.min.y + 7}, toolkit::FontRole::Body, 14, shown, c.text,
                 layout);
          t = ui.measure_text(toolkit::FontRole::Body, shown, 14, wrap);
        }
        if (m.focused && std::fmod(4 * f, 1.0F) < 0.6F) {
          // The caret after the last line's text.
          const std::size_t nl = shown.rfind('\n');
          const std::string last = shown.substr(nl == std::string::npos ? 0 : nl + 1);
          const float line_w =
              t.x > wrap ? wrap : ui.measure_text(toolkit::FontRole::Body, last, 14).x;
          const float x = box.min.x + 8 + std::min(line_w, wrap) + 1;
          p.line({x, box.min.y + 7 + t.y - 16}, {x, box.min.y + 7 + t.y}, 1.5F, c.text);
        }
        const float cx = (box.min.x + box.max.x) / 2;
        const float cy = box.max.y + 36;
        const TypingStep& step = steps[s];
        switch (step.kind) {
          case TypingKind::Letter:
            if (f > 0.55F)
              (void)kit::paint_label(p, measure, step.found.text, f > 0.65F && f < 0.8F, {cx, cy});
            break;
          case TypingKind::Chord:
          case TypingKind::FunctionKey:
            (void)kit::paint_label(p, measure, step.found.text, f > 0.3F && f < 0.45F, {cx, cy});
            break;
          case TypingKind::Escape:
            (void)kit::paint_label(p, measure, "Esc", f > 0.1F && f < 0.25F, {cx - 40, cy});
            if (f > 0.4F)
              (void)kit::paint_label(p, measure, step.found.text, f > 0.55F && f < 0.7F,
                                     {cx + 40, cy});
            break;
        }
        if (s == 0 && f < 0.3F) {
          const toolkit::Vec2 start{a.max.x - 60, a.max.y - 20};
          const toolkit::Vec2 target{cx + 40, (box.min.y + box.max.y) / 2};
          const float e = smoothstep(f / 0.12F);
          kit::paint_pointer(
              p, f > 0.12F && f < 0.18F,
              {start.x + (target.x - start.x) * e, start.y + (target.y - start.y) * e});
        }
        for (std::size_t k = 0; k < m.ran.size(); ++k) {
          const auto [action, alpha] = m.ran[k];
          const float top = a.min.y + 32 + 32 * static_cast<float>(k);
          const toolkit::Rect row{{list_left, top}, {std::max(list_left, a.max.x - 12), top + 26}};
          p.rect_filled(row, 4, scaled_by(chrome.accent, 0.16F * alpha));
          const toolkit::Color ink = scaled_by(c.text, alpha);
          const float mid = (row.min.y + row.max.y) / 2;
          const auto icon = widgets::icon_from_name(keymap::icon_name(action));
          widgets::icons::paint(p, {{row.min.x + 6, mid - 8}, {row.min.x + 22, mid + 8}},
                                icon.value_or(static_cast<widgets::Icon>(5)), ink);
          const std::string name = keymap::label(action).name;
          const toolkit::Vec2 nt = ui.measure_text(toolkit::FontRole::Body, name, 13);
          p.text({row.min.x + 30, mid - nt.y / 2}, toolkit::FontRole::Body, 13, name, ink);
        }
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

}  // namespace tavro::ui::help_examples::support
