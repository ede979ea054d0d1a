// The welcome screen of a first launch, in place of the menu bar and the areas: the three
// experience cards with miniatures of their panels, the two privacy boxes (unticked until the
// user ticks them) and Get started, which hands the answers to the App.
#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/core/app.h"
#include "app/core/states.h"
#include "app/install_flow/welcome_layout.h"
#include "i18n/localizer.h"
#include "ui/shell/passes.h"
#include "ui/shell/welcome_screen.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

namespace {
// Message ids by card index. experience_card uses the same index into docking::ALL_EXPERIENCES, so
// the two orders must match or a card would choose another experience than the one it names. Each
// id with ".description" added must be a message too.
constexpr std::array<std::string_view, 3> NAMES = {"welcome-simple", "welcome-advanced",
                                                   "welcome-developer"};

// The layout functions work on docking::Rect and the painter on gui::Rect; both directions copy
// the corners without scaling.
gui::Rect to_gui(const docking::Rect& r) { return {{r.min.x, r.min.y}, {r.max.x, r.max.y}}; }
docking::Rect to_dock(const gui::Rect& r) { return {{r.min.x, r.min.y}, {r.max.x, r.max.y}}; }

gui::Color style_colour(ImGuiCol c) {
  return gui::from_imgui(ImGui::GetColorU32(ImGui::GetStyleColorVec4(c)));
}

// The width is worked out before the box is drawn, because privacy_row needs it to centre the
// pair. With a label of 100, a frame height of 20, and inner spacing and padding of 4 each, it
// gives 100 + 20 + 4 + 8 = 132.
float checkbox_width(const std::string& label) {
  const auto& style = ImGui::GetStyle();
  return ImGui::CalcTextSize(label.c_str()).x + ImGui::GetFrameHeight() + style.ItemInnerSpacing.x +
         2 * style.FramePadding.x;
}

// Centres each line by itself in the width that starts at the cursor's X. A line wider than that
// starts at the left edge instead of moving out past it.
void centred_text(gui::Context& ui, const std::string& text, float width, ImFont* font) {
  ImGui::PushFont(font);
  std::size_t start = 0;
  // The bound includes text.size() so that empty text still takes up one line, and "a\n" gives "a"
  // and then an empty line; substr accepts a start equal to the size.
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    const float w = ImGui::CalcTextSize(line.c_str()).x;
    const float x = ImGui::GetCursorPosX();
    ImGui::SetCursorPosX(x + std::max(0.0F, (width - w) / 2));
    gui::label(ui, line);
    // The next pass reads the cursor's X as the left edge of the width, so the shift made for this
    // line must not carry over.
    ImGui::SetCursorPosX(x);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  ImGui::PopFont();
}
}  // namespace

void paint_miniature(gui::Painter& painter, docking::Experience experience, gui::Rect picture,
                     const MiniatureColours& colours) {
  painter.rect_filled(picture, 4, colours.picture);
  for (const auto& leaf : welcome::miniature(experience, to_dock(picture))) {
    const gui::Rect r = to_gui(leaf.rect);
    // One unit off each side lets the picture's background show as a gap of two between leaves
    // that touch.
    const gui::Rect inner{{r.min.x + 1, r.min.y + 1}, {r.max.x - 1, r.max.y - 1}};
    painter.rect_filled(inner, 2, colours.leaf);
    if (leaf.kind == docking::EditorKind::board) {
      // The largest centred square with a margin of 3: a leaf of 60 by 40 gets a side of 34. With
      // 6 or less on the shorter side there is no room, and the leaf stays a plain background.
      const float side = std::min(r.width(), r.height()) - 6;
      if (side <= 0) continue;
      const gui::Vec2 c = r.center();
      const gui::Rect sq{{c.x - side / 2, c.y - side / 2}, {c.x + side / 2, c.y + side / 2}};
      painter.rect_filled(sq, 1, gui::rgb(220, 179, 92));
      const gui::Color line = gui::premultiply(0, 0, 0, 140);
      // Five lines each way at sixths of the side: for 36 they lie at 6, 12, 18, 24 and 30, and
      // the square's edges get none.
      for (int k = 1; k <= 5; ++k) {
        const float f = side * static_cast<float>(k) / 6.0F;
        painter.line({sq.min.x + f, sq.min.y}, {sq.min.x + f, sq.max.y}, 0.5F, line);
        painter.line({sq.min.x, sq.min.y + f}, {sq.max.x, sq.min.y + f}, 0.5F, line);
      }
    } else if (leaf.kind == docking::EditorKind::chart) {
      // A fixed curve, as fractions down from the top, so 0.35 is its highest point. The 7.0F
      // below is the number of points less one, which puts the first on the left edge and the last
      // on the right; change them together.
      constexpr std::array<float, 8> HEIGHTS = {0.5F, 0.45F, 0.6F, 0.35F, 0.55F, 0.7F, 0.4F, 0.65F};
      const gui::Rect in{{r.min.x + 3, r.min.y + 3}, {r.max.x - 3, r.max.y - 3}};
      std::array<gui::Vec2, 8> points{};
      for (std::size_t k = 0; k < points.size(); ++k)
        points[k] = {in.min.x + in.width() * static_cast<float>(k) / 7.0F,
                     in.min.y + in.height() * HEIGHTS[k]};
      painter.polyline(points, false, 1.2F, colours.selection);
    } else {
      for (const auto& s : welcome::text_strokes(leaf.rect))
        painter.line({s.x, s.y}, {s.x + s.length, s.y}, 1.0F, colours.weak_text);
    }
  }
}

namespace {

// Serves both the metrics for the layout and the drawing of the cards, so the two agree on line
// heights. A role without a font falls back to the current size.
float font_size(gui::Context& ui, gui::FontRole role) {
  const ImFont* f = ui.font(role);
  return f != nullptr ? f->FontSize : ImGui::GetFontSize();
}

// One experience card (the i-th): a click chooses it; its frame, miniature, name and
// description.
void experience_card(gui::Context& ui, gui::Painter& painter, std::size_t i, const gui::Rect& card,
                     const welcome::Geometry& g, app::Welcome& choices) {
  const auto colours = gui::theme_colors(ui);
  const gui::Color selection = colours.accent;
  const auto experience = docking::ALL_EXPERIENCES[i];
  ImGui::SetCursorScreenPos({card.min.x, card.min.y});
  ImGui::PushID(static_cast<int>(i));
  const std::string name = i18n::tr(NAMES[i]);
  // Read before the click is applied, so a newly clicked card gets its highlight on the next
  // frame, once the choice has come back through the App.
  const bool chosen = choices.experience == static_cast<std::uint8_t>(experience);
  if (ImGui::InvisibleButton("welcome_card", {card.width(), card.height()}))
    choices.experience = static_cast<std::uint8_t>(experience);
  // This and the hover test refer to the last item, so no other item may come between them and the
  // button.
  gui::record_last_item(ui, gui::Role::Button, name, true, true, chosen ? "selected" : "");
  const bool hovered = ImGui::IsItemHovered();
  ImGui::PopID();
  if (chosen) {
    // A quarter of each straight channel, alpha included, rounded to nearest: 255 gives 64.
    const auto s = gui::to_straight(selection);
    painter.rect_filled(card, 8,
                        gui::premultiply(static_cast<std::uint8_t>(s[0] / 4.0F + 0.5F),
                                         static_cast<std::uint8_t>(s[1] / 4.0F + 0.5F),
                                         static_cast<std::uint8_t>(s[2] / 4.0F + 0.5F),
                                         static_cast<std::uint8_t>(s[3] / 4.0F + 0.5F)));
    painter.rect_stroke(card, 8, 2, selection);
  } else if (hovered) {
    painter.rect_filled(card, 8, style_colour(ImGuiCol_FrameBgHovered));
    painter.rect_stroke(card, 8, 1, style_colour(ImGuiCol_Border));
  } else {
    painter.rect_filled(card, 8, colours.window_fill);
    painter.rect_stroke(card, 8, 1, style_colour(ImGuiCol_Border));
  }
  const auto picture = to_gui(welcome::picture_rect(to_dock(card)));
  paint_miniature(painter, experience, picture,
                  {colours.faint, style_colour(ImGuiCol_FrameBg), selection, colours.weak_text});
  painter.text({card.min.x + 12, picture.max.y + 10}, gui::FontRole::Body, 0, name, colours.text);
  // The description starts 6 below the name. Its wrap width, the card's less 24, leaves the same
  // margin of 12 on the right as on the left, and text too long for the card is cut at its edge.
  const float name_h = font_size(ui, gui::FontRole::Body);
  const std::string description = i18n::tr(std::string(NAMES[i]) + ".description");
  painter.text({card.min.x + 12, picture.max.y + 10 + name_h + 6}, gui::FontRole::Small, 0,
               description, colours.weak_text,
               {.width = g.card_width - 24, .wrap = true, .clip = card});
}

// The tooltip of the item before, wrapped at 360 points.
void wrapped_tooltip(const char* id) {
  if (ImGui::IsItemHovered()) {
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(360.0F);
    ImGui::TextUnformatted(i18n::tr(id).c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
  }
}

// The privacy row, centred from `base_x` in the width: crash reports and statistics.
void privacy_row(gui::Context& ui, float w, float base_x, app::Welcome& choices) {
  const std::string crash = i18n::tr("welcome-crash-reports");
  const std::string stats = i18n::tr("welcome-statistics");
  // The 32 is the gap given to SameLine below; both must change together or the pair is off
  // centre. Boxes of 150 and 130 make 312, which in a width of 800 starts 244 in.
  const float privacy_w = checkbox_width(crash) + checkbox_width(stats) + 32;
  ImGui::SetCursorPosX(base_x + std::max(0.0F, (w - privacy_w) / 2));
  gui::checkbox(ui, crash, choices.crash_reports);
  wrapped_tooltip("welcome-crash-reports.tooltip");
  ImGui::SameLine(0, 32);
  gui::checkbox(ui, stats, choices.statistics);
  wrapped_tooltip("welcome-statistics.tooltip");
  ImGui::Dummy({0, 28});
}

// Get started, centred from `base_x` in the width; true when pressed.
bool start_button(gui::Context& ui, float w, float base_x) {
  const std::string start = i18n::tr("welcome-start");
  // Room of 16 on each side of the label, but never narrower than 160: a label of 150 gives 182,
  // one of 80 gives 160.
  const ImVec2 size{std::max(160.0F, ImGui::CalcTextSize(start.c_str()).x + 32), 32};
  ImGui::SetCursorPosX(base_x + std::max(0.0F, (w - size.x) / 2));
  ImGui::PushStyleColor(ImGuiCol_Button, gui::to_imgui(gui::theme_colors(ui).accent));
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32_WHITE);
  const bool started = ImGui::Button(start.c_str(), size);
  ImGui::PopStyleColor(2);
  gui::record_last_item(ui, gui::Role::Button, start, true, true);
  return started;
}

}  // namespace

void welcome(FrameScope& scope) {
  gui::Context& ui = scope.ui;
  app::App& app = scope.app;
  const auto& shown = app.view().states().welcome.screen;
  if (!shown) return;
  // The widgets edit this copy; the App's state is changed only after the window has ended.
  app::Welcome choices = *shown;
  const auto colours = gui::theme_colors(ui);
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->WorkPos);
  ImGui::SetNextWindowSize(vp->WorkSize);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, gui::to_imgui(colours.panel_fill));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  // In front of the window's background: a window made with NoBringToFrontOnFocus would be put
  // behind every other at its creation, out of sight and out of reach of the pointer.
  constexpr ImGuiWindowFlags FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings |
                                     ImGuiWindowFlags_NoScrollWithMouse;
  ImGui::Begin("welcome", nullptr, FLAGS);
  // Begin has already taken the padding, border and background, so they are popped here and do not
  // reach the tooltips.
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor();

  const welcome::Metrics metrics{font_size(ui, gui::FontRole::Heading),
                                 font_size(ui, gui::FontRole::Body),
                                 font_size(ui, gui::FontRole::Small), ImGui::GetFrameHeight()};
  const docking::Rect area{{vp->WorkPos.x, vp->WorkPos.y},
                           {vp->WorkPos.x + vp->WorkSize.x, vp->WorkPos.y + vp->WorkSize.y}};
  const auto g = welcome::geometry(area, metrics);
  const float w = g.content_width;
  ImGui::SetCursorScreenPos({g.block.min.x, g.block.min.y});
  // Inside the group, new lines start at the block's left edge, which the centring below relies
  // on.
  ImGui::BeginGroup();

  // Title and intro.
  ImGui::PushStyleColor(ImGuiCol_Text, gui::to_imgui(colours.text));
  ImGui::SetWindowFontScale(1.6F);
  centred_text(ui, i18n::tr("welcome-title"), w, ui.font(gui::FontRole::Heading));
  // The scale belongs to the window, not the font, so it must be reset before the intro is
  // measured and drawn.
  ImGui::SetWindowFontScale(1.0F);
  ImGui::PopStyleColor();
  ImGui::Dummy({0, 8});
  centred_text(ui, i18n::tr("welcome-intro"), w, ui.font(gui::FontRole::Body));
  ImGui::Dummy({0, 28});

  // The cards.
  const ImVec2 row = ImGui::GetCursorScreenPos();
  const float left = row.x + (w - g.row_width) / 2;
  gui::DrawListPainter painter(ImGui::GetWindowDrawList(), ui);
  for (std::size_t i = 0; i < docking::ALL_EXPERIENCES.size(); ++i) {
    const float x = left + static_cast<float>(i) * (g.card_width + welcome::CARD_GAP);
    const gui::Rect card{{x, row.y}, {x + g.card_width, row.y + g.card_height}};
    experience_card(ui, painter, i, card, g, choices);
  }
  // The cards placed the cursor by screen position, so it is set below the row by hand before the
  // normal flow goes on.
  ImGui::SetCursorScreenPos({row.x, row.y + g.card_height});
  ImGui::Dummy({w, 20});

  // A window coordinate, unlike row.x, as SetCursorPosX expects.
  const float base_x = ImGui::GetCursorPosX();
  privacy_row(ui, w, base_x, choices);
  const bool started = start_button(ui, w, base_x);
  ImGui::EndGroup();
  ImGui::End();

  // One of the two calls is made on each frame shown. Without the second, ticks and card choices
  // would be lost, since the copy lives for one frame.
  if (started)
    app.finish_welcome(choices);
  else
    app.set_welcome_choices(choices);
}

}  // namespace tavro::shell::passes
