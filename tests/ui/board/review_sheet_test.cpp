// A review sheet of the board painters under a display, written as a PNG into
// <build>/review-sheets for a person to look at: 9×9 boards in the worn, glossy and flat stones
// with marks, letters and drawings; plain 19×19 boards at 4, 8 and 12 pixels a cell; a 25×25
// board turned and mirrored. A few pixels are checked: a star point, stone centres, the grid.
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>

#include "board_test_support.h"
#include "i18n/localizer.h"
#include "ui/board/markup.h"
#include "ui/board/paint.h"
#include "ui/board/stones.h"
#include "ui/fonts/fonts.h"
#include "ui/frame/scenes.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro;

// Ten trunk moves lead to W[ce], where the record splits into three branches: de, fe and hh. The
// marks and labels sit on the de node alone, while the drawings hang on the root. Adding or
// removing a trunk move shifts the walk in draw(), which counts exactly ten steps.
constexpr std::string_view RECORD =
    "(;GM[1]FF[4]SZ[9]TVD[A #e03030 6,1 8,3][T #1060c0 6.5,7 Note]"
    ";B[cc];W[gc];B[cg];W[gg];B[ee];W[dc];B[ec];W[dd];B[ed];W[ce]"
    "(;B[de]TR[cc]SQ[gc]CR[gg]MA[cg]LB[ef:1][ff:ab])(;B[fe])(;B[hh]))";

// A pixel to check once the picture is back. The tolerance applies to each of the three colour
// channels on its own, and the text names the probe in a failure trace.
struct Probe {
  tavro::ui::toolkit::Vec2 at;
  std::array<int, 3> colour;
  int tolerance;
  std::string what;
};

// Paints the same sheet on every frame and steers the run by frame count: the theme is applied on
// frame 0, the screenshot is requested on frame 3 and the close on frame 5. The picture and the
// probes stay in public members so that the test can compare them after run() returns.
class Sheet final : public tavro::ui::toolkit::Application {
 public:
  explicit Sheet(std::string_view language) : language_(language) {}
  void logic(tavro::ui::toolkit::Context&) override {}
  void update(tavro::ui::toolkit::Context& ui) override {
    if (frames_ == 0)
      tavro::ui::toolkit::apply_theme(ui, tavro::ui::toolkit::InterfaceTheme::BlenderDark,
                                      std::nullopt, 1.0F);
    // ImGui's window draw list belongs to the current window, so the painter has to be made and
    // used between this call and end_background().
    tavro::ui::toolkit::begin_background(ui);
    tavro::ui::toolkit::DrawListPainter painter(ImGui::GetWindowDrawList(), ui);
    draw(ui, painter);
    tavro::ui::toolkit::end_background();
    if (frames_ == 3) {
      // The callback writes through this, so the sheet must still exist when the picture is
      // delivered.
      ui.push_command(tavro::ui::toolkit::command::Screenshot{
          [this](tavro::ui::toolkit::Picture p) { shot = std::move(p); }});
    }
    if (frames_ == 5) ui.push_command(tavro::ui::toolkit::command::Close{});
    ++frames_;
    // The counter moves only when a frame is drawn; asking for another one lets the run reach its
    // screenshot and close without any input.
    ui.request_repaint();
  }
  void on_exit() override {}

  std::optional<tavro::ui::toolkit::Picture> shot;
  std::vector<Probe> probes;

 private:
  void draw(tavro::ui::toolkit::Context& ui, tavro::ui::toolkit::Painter& p) {
    // draw() runs once per frame and adds six probes each time. Clearing first leaves one set,
    // which fits the picture because the layout is the same on every frame.
    probes.clear();
    const auto measure = tavro::ui::board::paint::measure_with(ui);
    auto& stones = tavro::ui::board::textures_for(ui);
    game::Game game = board_test::game_from(RECORD);
    // The node before the branches: three children, the first the main line's.
    game::NodeKey node = game.root();
    // Each step dereferences first_child, so the record must be at least this deep.
    for (int i = 0; i < 10; ++i) node = *game.first_child(node);
    const game::NodeKey marked = *game.first_child(node);
    const auto drawings = game.node(game.root()).drawings();
    float x = 20;
    // Boards are 330 wide and step by 350, so they start at 20, 370 and 720 and the last ends at
    // 1050, inside the 1100-wide window.
    for (std::string_view look : {"worn", "glossy", "flat"}) {
      const auto style = tavro::ui::board::style_from_names("kaya", look, "ring", {});
      auto g = *game::BoardGeometry::create(x, 40, x + 330, 370, 9, 9, true);
      tavro::ui::board::BoardPaintInput in;
      in.geometry = g;
      in.game = &game;
      // The flat board stops at the branching node, which has continuations to letter; the other
      // two show its first child, which carries the marks.
      in.node = look == "flat" ? node : marked;
      const auto pos = game.board_at(in.node);
      // The input holds plain pointers to the position, style and game, so those locals must
      // outlive the paint calls below.
      in.position = pos.get();
      in.style = &style;
      in.stones = &stones;
      in.drawings = drawings;
      in.measure = measure;
      in.numbering = look == "glossy" ? std::optional<std::uint32_t>(5) : std::nullopt;
      // Later calls paint over earlier ones, so the board and stones come first.
      tavro::ui::board::paint_board(p, in);
      tavro::ui::board::paint_markup(p, in);
      tavro::ui::board::paint_variation_letters(p, in);
      tavro::ui::board::paint_drawings(p, g, drawings, 1.0F, measure);
      // Point (4, 4) is ee, which is clear of the marks, the labels, the three branch moves and
      // the drawings.
      const auto star = g.to_screen(4, 4);  // holds a black stone
      probes.push_back({{star.x, star.y},
                        {style.black_stone.r, style.black_stone.g, style.black_stone.b},
                        40,
                        std::string(look) + " centre"});
      x += 350;
    }
    // Plain boards at 4, 8 and 12 pixels a cell.
    game::Game big = board_test::game_from(
        "(;SZ[19];B[pd];W[dp];B[pp];W[dd];B[fq];W[cn];B[jp];W[qf];B[nc];W[rd])");
    const auto end = board_test::last(big);
    const auto bpos = big.board_at(end);
    const auto plain = tavro::ui::board::style_from_names("kaya", "worn", "ring", {});
    float px = 20;
    for (float cell : {4.0F, 8.0F, 12.0F}) {
      auto g =
          *game::BoardGeometry::create(px, 420, px + 19 * cell, 420 + 19 * cell, 19, 19, false);
      // The last node is W[rd], so its move can be dereferenced.
      tavro::ui::board::paint_plain_board(p, g, plain, tavro::ui::board::ColourFill{}, *bpos,
                                          big.node(end).move->point, &stones);
      px += 19 * cell + 30;
    }
    {
      // A star point of the 12-pixel board, empty: the line colour.
      auto g = *game::BoardGeometry::create(20 + 76 + 30 + 152 + 30, 420,
                                            20 + 76 + 30 + 152 + 30 + 228, 648, 19, 19, false);
      // No move in the record is played on jj, so the line crossing stays uncovered.
      const auto star = g.to_screen(9, 9);
      probes.push_back(
          {{star.x, star.y}, {plain.line.r, plain.line.g, plain.line.b}, 50, "star point"});
    }
    // 25×25 turned once and mirrored, with coordinates, a translucent slate board.
    game::Game large = board_test::game_from("(;SZ[25];B[cc];W[dx];B[xd];W[mm])");
    const auto lend = board_test::last(large);
    const auto lpos = large.board_at(lend);
    const auto slate = tavro::ui::board::style_from_names("slate", "glossy", "corner_flag", {});
    for (int i = 0; i < 2; ++i) {
      const float left = 20 + static_cast<float>(i) * 440;
      auto g = *game::BoardGeometry::create(left, 680, left + 420, 1100, 25, 25, true);
      g.turns = 1;
      g.mirrored = i == 1;
      tavro::ui::board::BoardPaintInput in;
      in.geometry = g;
      in.game = &large;
      in.node = lend;
      in.position = lpos.get();
      in.style = &slate;
      in.stones = &stones;
      in.measure = measure;
      in.fill = tavro::ui::board::ColourFill{i == 0 ? 1.0F : 0.6F};
      tavro::ui::board::paint_board(p, in);
      // The probe goes through the turned and mirrored geometry, so it follows the stone at cc to
      // a different place on each board.
      const auto c3 = g.to_screen(2, 2);
      probes.push_back({{c3.x, c3.y}, {30, 30, 32}, 50, "25x25 C23 black"});
    }
    // The four lit stones large.
    float sx = 600;
    // The keys pair both values of the first flag with a dark and a light stone. Each backing
    // square is 120 wide and the step is 125, leaving 5 pixels between them.
    for (const auto& key :
         {tavro::ui::board::StoneKey{false, false, tavro::ui::toolkit::rgb(30, 30, 32)},
          tavro::ui::board::StoneKey{false, true, tavro::ui::toolkit::rgb(236, 234, 228)},
          tavro::ui::board::StoneKey{true, false, tavro::ui::toolkit::rgb(20, 20, 23)},
          tavro::ui::board::StoneKey{true, true, tavro::ui::toolkit::rgb(237, 235, 226)}}) {
      p.rect_filled({{sx - 5, 470}, {sx + 115, 590}}, 4, tavro::ui::toolkit::hex(0xdcb35c));
      tavro::ui::board::paint_stone(p, &stones, {sx + 55, 530, 50}, key,
                                    {1.5F, tavro::ui::toolkit::hex(0x0c0c0c)});
      sx += 125;
    }
    {
      // Starts at 880, where the second 25×25 board ends, and stays above the second notice board
      // at 900.
      auto g = *game::BoardGeometry::create(880, 680, 1080, 880, 9, 9, false);
      const auto style = tavro::ui::board::style_from_names("paper", "worn", "ring", {});
      tavro::ui::board::paint_plain_board(p, g, style, tavro::ui::board::ColourFill{},
                                          game::Board(9, 9), std::nullopt, &stones);
      tavro::ui::board::paint_notice(p, g, style, false, "Black passed", measure);
      auto h = *game::BoardGeometry::create(880, 900, 1080, 1100, 9, 9, false);
      tavro::ui::board::paint_plain_board(p, h, style, tavro::ui::board::ColourFill{},
                                          game::Board(9, 9), std::nullopt, &stones);
      tavro::ui::board::paint_notice(p, h, style, true, "White passed", measure);
    }
    (void)language_;
  }
  std::string language_;
  int frames_ = 0;
};

TEST(BoardReviewSheet, DrawsBoardsInEveryStyle) {
  const std::filesystem::path out = std::filesystem::path(TAVRO_BINARY_DIR) / "review-sheets";
  std::filesystem::create_directories(out);
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    i18n::coordinates::set_style_setting(language == std::string("ja") ? "kanji" : "gtp");
    tavro::ui::toolkit::WindowOptions o;
    o.title = "Board review sheet";
    o.width = 1100;
    o.height = 1120;
    auto host = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
    // Stops here when no window opens, since the host is dereferenced from the next line on.
    ASSERT_TRUE(host) << host.error();
    tavro::ui::fonts::install((*host)->main(), *i18n::LanguageId::parse(language));
    Sheet sheet(language);
    (*host)->run(sheet);
    ASSERT_TRUE(sheet.shot);
    // write_png returns a value on failure, so an empty result passes. A failed write does not
    // stop the colour checks.
    EXPECT_FALSE(tavro::ui::frame::scenes::write_png(
                     *sheet.shot, out / (std::string("boards-") + language + ".png"))
                     .has_value());
    for (const Probe& probe : sheet.probes) {
      SCOPED_TRACE(probe.what);
      const auto& s = *sheet.shot;
      // Four bytes per pixel, row by row: a probe at (422, 534) in a picture 1100 wide gives (534
      // × 1100 + 422) × 4 = 2351288. Fractions are cut off, and positions are taken as picture
      // pixels without scaling.
      const std::size_t i =
          (static_cast<std::size_t>(probe.at.y) * s.width + static_cast<std::size_t>(probe.at.x)) *
          4;
      // Compares red, green and blue; the fourth byte is left out.
      for (int ch = 0; ch < 3; ++ch) {
        EXPECT_NEAR(s.rgba[i + ch], probe.colour[ch], probe.tolerance) << "channel " << ch;
      }
    }
  }
  i18n::coordinates::set_style_setting("");
}

}  // namespace
