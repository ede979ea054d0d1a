// Review sheets under a display: every icon at 16, 24 and 48 points in the four interface themes,
// and a gallery of segments, toggles, radio rows and dialog rows, written as PNG files into
// <build>/review-sheets for a person to look at. Each icon's cell is checked to hold ink.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "i18n/localizer.h"
#include "ui/fonts/fonts.h"
#include "ui/frame/scenes.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace {

using namespace tavro;
using tavro::ui::widgets::Icon;

// At the largest size a full row ends at 12 + 21 * 56 + 48 = 1236, inside the 1300 wide window the
// test opens. More columns or a larger size must still fit there.
constexpr int COLUMNS = 22;
constexpr float MARGIN = 12;
constexpr std::array<float, 3> SIZES{48, 24, 16};

// The same rectangle serves to paint the icon and later to look for its ink in the picture.
struct Cell {
  Icon icon;
  tavro::ui::toolkit::Rect rect;
};

// Where each icon of each size goes, below `top`.
std::vector<Cell> icon_cells(float top, float& bottom) {
  std::vector<Cell> out;
  float y = top;
  for (float size : SIZES) {
    // The gap of 8 also leaves room for has_ink, which reads its background 3 pixels outside a
    // cell's corner.
    const float pitch = size + 8;
    for (std::size_t i = 0; i < tavro::ui::widgets::ICON_COUNT; ++i) {
      const float x = MARGIN + static_cast<float>(i % COLUMNS) * pitch;
      // The division is done on integers before the cast, so icons 0 to 21 share row 0. Icon 23
      // lands in row 1, column 1, which at size 48 is x 12 + 56 = 68.
      const float row = static_cast<float>(i / COLUMNS);
      out.push_back({tavro::ui::widgets::all_icons()[i],
                     {{x, y + row * pitch}, {x + size, y + row * pitch + size}}});
    }
    // Rounding up counts a last row that is only partly filled: 45 icons would take 3 rows of 22.
    // The added margin parts this size from the next.
    y += pitch * std::ceil(static_cast<float>(tavro::ui::widgets::ICON_COUNT) / COLUMNS) + MARGIN;
  }
  // One margin below the last block of icons, where the gallery starts.
  bottom = y;
  return out;
}

struct Texts {
  std::string list, grid, filter, save, cancel, discard, later, pen, walnut, slate, kaya;
};
const Texts ENGLISH{"List",  "Grid",     "Filter", "Save",  "Cancel", "Discard",
                    "Later", "Pen Tool", "Walnut", "Slate", "Kaya"};
const Texts JAPANESE{"一覧", "グリッド", "フィルター",   "保存",     "キャンセル", "破棄",
                     "後で", "ペン",     "ウォルナット", "スレート", "榧"};

// Draws the same sheet each frame and steers its own run by the frame count: the theme at frame 0,
// the screenshot request at 3, the close at 5. Once the host's run returns, the test reads the
// cells and the picture from it.
class Sheet final : public tavro::ui::toolkit::Application {
 public:
  Sheet(tavro::ui::toolkit::InterfaceTheme theme, const Texts& texts)
      : theme_(theme), texts_(texts) {}
  void logic(tavro::ui::toolkit::Context&) override {}
  void update(tavro::ui::toolkit::Context& ui) override {
    if (frames_ == 0) tavro::ui::toolkit::apply_theme(ui, theme_, std::nullopt, 1.0F);
    tavro::ui::toolkit::begin_background(ui);
    float bottom = 0;
    // Assigned anew each frame rather than appended to, so the list holds one cell per icon and
    // size however many frames run.
    cells = icon_cells(MARGIN + 24, bottom);  // below the menu bar
    // The draw list is that of the current ImGui window, so the painter is made and used between
    // begin_background and end_background.
    tavro::ui::toolkit::DrawListPainter painter(ImGui::GetWindowDrawList(), ui);
    const tavro::ui::toolkit::Color ink = tavro::ui::toolkit::theme_colors(ui).text;
    for (const Cell& c : cells) {
      tavro::ui::widgets::icons::paint(painter, c.rect, c.icon, ink, settings::LabelSequence::Upper,
                                       tavro::ui::widgets::widgets::icon_text_measure(ui));
    }
    // Painting into a draw list does not move ImGui's cursor, so the gallery is placed below the
    // icons by hand.
    ImGui::SetCursorScreenPos({MARGIN, bottom});
    gallery(ui);
    tavro::ui::toolkit::end_background();
    // The callback keeps a pointer to this sheet, so the sheet must outlive the request. Closing
    // waits until frame 5 to leave time for the picture; if none comes, shot stays empty and the
    // test fails.
    if (frames_ == 3) {
      ui.push_command(tavro::ui::toolkit::command::Screenshot{
          [this](tavro::ui::toolkit::Picture p) { shot = std::move(p); }});
    }
    if (frames_ == 5) ui.push_command(tavro::ui::toolkit::command::Close{});
    ++frames_;
    // Asks for the next frame without waiting for input, so that the count gets to 5.
    ui.request_repaint();
  }
  void on_exit() override {}

  std::vector<Cell> cells;
  std::optional<tavro::ui::toolkit::Picture> shot;

 private:
  void gallery(tavro::ui::toolkit::Context& ui) {
    using tavro::ui::widgets::widgets::segmented_icons;
    const Texts& t = texts_;
    // A horizontal spacing of 1 makes the segments of a row nearly touch, while the explicit 12 in
    // some SameLine calls parts one row from the next. The style must be popped before the
    // toggles, which use the normal spacing.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(1, ImGui::GetStyle().ItemSpacing.y));
    // The number is the segment's place in its row: 1 first, 2 between, 3 last, 0 alone.
    // Neighbours must be numbered to match, or the rounded corners end up inside the row.
    tavro::ui::widgets::widgets::segmented_icons(ui, 1, false,
                                                 static_cast<std::uint8_t>(Icon::Back), "");
    ImGui::SameLine();
    tavro::ui::widgets::widgets::segmented_icons(ui, 3, false,
                                                 static_cast<std::uint8_t>(Icon::Forward), "");
    ImGui::SameLine(0, 12);
    segmented_icons(ui, 1, true, static_cast<std::uint8_t>(Icon::Up), "");
    ImGui::SameLine();
    segmented_icons(ui, 3, false, static_cast<std::uint8_t>(Icon::ActualSize), "");
    ImGui::SameLine(0, 12);
    segmented_icons(ui, 1, true, static_cast<std::uint8_t>(Icon::ListView), t.list);
    ImGui::SameLine();
    segmented_icons(ui, 2, false, static_cast<std::uint8_t>(Icon::GridView), t.grid);
    ImGui::SameLine();
    segmented_icons(ui, 3, false, tavro::ui::widgets::NO_ICON, t.filter);
    ImGui::SameLine(0, 12);
    segmented_icons(ui, 0, false, static_cast<std::uint8_t>(Icon::Filter), t.filter);
    ImGui::PopStyleVar();
    tavro::ui::widgets::widgets::icon_toggle(ui, Icon::Pen, t.pen, true, 22);
    ImGui::SameLine();
    tavro::ui::widgets::widgets::icon_toggle(ui, Icon::Line, t.pen, false, 22);
    ImGui::SameLine();
    tavro::ui::widgets::widgets::icon_toggle(ui, Icon::Palette, t.pen, false, 30);
    ImGui::SameLine();
    tavro::ui::widgets::widgets::icon_toggle(ui, Icon::BlackStone, t.pen, true, 30);
    ImGui::SameLine();
    tavro::ui::widgets::widgets::icon_button(ui, Icon::Settings, t.pen);
    // The group makes the three stacked radio rows one item, so that the dialog rows can stand
    // beside them.
    ImGui::BeginGroup();
    tavro::ui::widgets::widgets::menu_radio(ui, t.kaya, false);
    tavro::ui::widgets::widgets::menu_radio(ui, t.walnut, true);
    tavro::ui::widgets::widgets::menu_radio(ui, t.slate, false);
    ImGui::EndGroup();
    ImGui::SameLine(0, 40);
    ImGui::BeginGroup();
    using namespace tavro::ui::widgets::dialog_buttons;
    ImGui::PushItemWidth(520);
    ImGui::BeginChild("dialogs", ImVec2(560, 160));
    // The platform is passed in rather than detected, so one run shows the rows of all three on
    // whatever system it runs.
    tavro::ui::widgets::dialog_buttons::show_for(ui, Platform::Linux, {t.save, true, false}, {},
                                                 {t.cancel, true, false});
    tavro::ui::widgets::dialog_buttons::show_for(ui, Platform::Linux, {t.discard, true, true}, {},
                                                 {t.cancel, true, false});
    show_for(ui, Platform::MacOs, {t.save, true, false}, {{t.later, true, false}},
             {t.cancel, true, false});
    show_for(ui, Platform::Windows, {t.save, false, false}, {{t.later, true, false}},
             {t.cancel, true, false});
    // ImGui wants EndChild after each BeginChild, whatever BeginChild returned.
    ImGui::EndChild();
    ImGui::PopItemWidth();
    ImGui::EndGroup();
  }

  tavro::ui::toolkit::InterfaceTheme theme_;
  // A reference, so the texts must outlive the sheet; the two sets at file scope do.
  const Texts& texts_;
  int frames_ = 0;
};

// Whether any pixel of the cell differs from the background around it.
bool has_ink(const tavro::ui::toolkit::Picture& p, const tavro::ui::toolkit::Rect& cell) {
  auto px = [&](int x, int y) {
    // Four bytes a pixel, rows without padding: in a 1300 wide picture, pixel 2,1 starts at byte
    // (1300 + 2) * 4 = 5208. The index is not checked, so the cell and its background pixel must
    // lie inside the picture.
    const std::size_t i = (static_cast<std::size_t>(y) * p.width + static_cast<std::size_t>(x)) * 4;
    return std::array<int, 3>{p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]};
  };
  const auto bg = px(static_cast<int>(cell.min.x) - 3, static_cast<int>(cell.min.y) - 3);
  for (int y = static_cast<int>(cell.min.y); y < static_cast<int>(cell.max.y); ++y) {
    for (int x = static_cast<int>(cell.min.x); x < static_cast<int>(cell.max.x); ++x) {
      const auto c = px(x, y);
      // The three channel differences are added up: 20 in each makes 60 and does not count, 21 in
      // each does. Faint differences from the background are thus not taken for ink.
      if (std::abs(c[0] - bg[0]) + std::abs(c[1] - bg[1]) + std::abs(c[2] - bg[2]) > 60)
        return true;
    }
  }
  return false;
}

TEST(ReviewSheet, EveryIconInEveryThemeHasInk) {
  const std::filesystem::path out = std::filesystem::path(TAVRO_BINARY_DIR) / "review-sheets";
  std::filesystem::create_directories(out);
  struct Run {
    tavro::ui::toolkit::InterfaceTheme theme;
    const Texts* texts;
    const char* language;
  };
  // Japanese runs in one theme only, for its glyphs and label widths; the icons themselves are
  // covered by the four English runs.
  const Run runs[] = {
      {tavro::ui::toolkit::InterfaceTheme::BlenderDark, &ENGLISH, "en"},
      {tavro::ui::toolkit::InterfaceTheme::Midnight, &ENGLISH, "en"},
      {tavro::ui::toolkit::InterfaceTheme::Light, &ENGLISH, "en"},
      {tavro::ui::toolkit::InterfaceTheme::HighContrast, &ENGLISH, "en"},
      {tavro::ui::toolkit::InterfaceTheme::BlenderDark, &JAPANESE, "ja"},
  };
  for (const Run& run : runs) {
    // The language is part of the name because BlenderDark runs twice, and its second sheet would
    // otherwise overwrite the first.
    const std::string name =
        std::string(tavro::ui::toolkit::to_string(run.theme)) + "-" + run.language;
    SCOPED_TRACE(name);
    tavro::ui::toolkit::WindowOptions o;
    o.title = "Review sheet";
    o.width = 1300;
    o.height = 1040;
    auto host = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
    // A failed ASSERT leaves the whole test, so the remaining themes are not tried when no window
    // opens.
    ASSERT_TRUE(host) << host.error();
    // The fonts go in before the run, so the first frame already has the language's glyphs.
    tavro::ui::fonts::install((*host)->main(), *i18n::LanguageId::parse(run.language));
    Sheet sheet(run.theme, *run.texts);
    (*host)->run(sheet);
    ASSERT_TRUE(sheet.shot);
    // has_ink uses the cells' coordinates as pixel indices, which holds only if a point is one
    // pixel. A scaled picture would have another width and stop here.
    ASSERT_EQ(sheet.shot->width, 1300U);
    // The returned optional holds a value on failure, so an empty one means the file was written.
    EXPECT_FALSE(
        tavro::ui::frame::scenes::write_png(*sheet.shot, out / (name + ".png")).has_value());
    // Checked after the file is written, so a sheet with a blank icon can still be looked at.
    // EXPECT goes on after a failure and so names each blank cell, not just the first.
    for (const Cell& c : sheet.cells) {
      EXPECT_TRUE(has_ink(*sheet.shot, c.rect))
          << tavro::ui::widgets::icon_name(c.icon) << " at " << c.rect.width();
    }
  }
}

}  // namespace
