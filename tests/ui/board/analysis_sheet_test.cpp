// A review sheet of the engine's board layers that the standard layouts leave off, written as a
// PNG into <build>/review-sheets for a person to look at: ownership with policy and dead crosses,
// candidates with corner figures and loss dots, a previewed line with its first stone's ring and
// a numbered stone, the ownership-difference map with the influence key, and a Foresight line
// with its rings. A few pixels are checked.
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>

#include "board_test_support.h"
#include "i18n/localizer.h"
#include "review/sample_analysis.h"
#include "ui/board/candidates.h"
#include "ui/board/markup.h"
#include "ui/board/overlays.h"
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

// Ten moves alternate from Black, B[cc] to W[ce], and then the record splits into three branches.
// The drawing walks exactly those ten moves, so the shown position is the branching point with
// Black to move. The triangle, square and label properties sit in the first branch's node, one
// step beyond it.
constexpr std::string_view RECORD =
    "(;GM[1]FF[4]SZ[9]TVD[A #e03030 6,1 8,3][T #1060c0 6.5,7 Note]"
    ";B[cc];W[gc];B[cg];W[gg];B[ee];W[dc];B[ec];W[dd];B[ed];W[ce]"
    "(;B[de]TR[cc]SQ[gc]CR[gg]MA[cg]LB[ef:1][ff:ab])(;B[fe])(;B[hh]))";

// One expected pixel: its place in window coordinates, its red, green and blue from 0 to 255, and
// how far each channel may stray. The description appears in the trace when a channel fails.
struct Probe {
  tavro::ui::toolkit::Vec2 at;
  std::array<int, 3> colour;
  int tolerance;
  std::string what;
};

// Draws the same sheet on every update and runs on a frame count: the theme at 0, the screenshot
// request at 3, the close at 5. The test reads the picture and the probes from it once the host
// has returned.
class AnalysisSheet final : public tavro::ui::toolkit::Application {
 public:
  explicit AnalysisSheet(std::string_view language) : language_(language) {}
  void logic(tavro::ui::toolkit::Context&) override {}
  void update(tavro::ui::toolkit::Context& ui) override {
    // The theme is applied once, before anything is drawn, so every later frame, the pictured one
    // included, has the same colours.
    if (frames_ == 0)
      tavro::ui::toolkit::apply_theme(ui, tavro::ui::toolkit::InterfaceTheme::BlenderDark,
                                      std::nullopt, 1.0F);
    tavro::ui::toolkit::begin_background(ui);
    // ImGui's window draw list belongs to the window being built, so the painter has to be made
    // and used between the begin and end of the background.
    tavro::ui::toolkit::DrawListPainter painter(ImGui::GetWindowDrawList(), ui);
    draw(ui, painter);
    tavro::ui::toolkit::end_background();
    if (frames_ == 3) {
      // The picture arrives through the callback, which writes into this object; the sheet must
      // therefore live until the run ends.
      ui.push_command(tavro::ui::toolkit::command::Screenshot{
          [this](tavro::ui::toolkit::Picture p) { shot = std::move(p); }});
    }
    // Closing waits two frames after the request. A window closed before the callback ran would
    // leave the picture empty and fail the test.
    if (frames_ == 5) ui.push_command(tavro::ui::toolkit::command::Close{});
    ++frames_;
    // The count advances in update alone, so each frame asks for the next one; the schedule does
    // not depend on input events.
    ui.request_repaint();
  }
  void on_exit() override {}

  std::optional<tavro::ui::toolkit::Picture> shot;
  std::vector<Probe> probes;

 private:
  void draw(tavro::ui::toolkit::Context& ui, tavro::ui::toolkit::Painter& p) {
    // Drawing repeats every frame, so without this the list would grow by another set of the same
    // probes each time. The layout is fixed, so the last frame's probes also fit the pictured
    // frame.
    probes.clear();
    const auto measure = tavro::ui::board::paint::measure_with(ui);
    auto& stones = tavro::ui::board::textures_for(ui);
    game::Game game = board_test::game_from(RECORD);
    game::NodeKey node = game.root();
    // Each step dereferences the child without a check, which relies on the record having at least
    // ten moves on its first line.
    for (int i = 0; i < 10; ++i) node = *game.first_child(node);
    const auto pos = game.board_at(node);
    std::vector<std::uint8_t> cells(pos->cells().begin(), pos->cells().end());
    auto a = review::sample_analysis(cells, 9, 9, 10, 20, 8, 4, true);
    (*a.ownership)[std::size_t(2) * 9 + 2] = -0.9F;  // the black stone on C7 judged dead
    const auto style = tavro::ui::board::style_from_names("kaya", "worn", "ring", {});
    // Lays a 330-point board at the given corner with settings common to all five boards. Corners
    // stand 350 apart across and 360 down: the last column ends at 1050 of 1100, the lower row at
    // 730 of 760. The result holds pointers to the locals above, which must outlive the painting.
    auto input = [&](float x, float y) {
      tavro::ui::board::BoardPaintInput in;
      in.geometry = *game::BoardGeometry::create(x, y, x + 330, y + 330, 9, 9, true);
      in.game = &game;
      in.node = node;
      in.position = pos.get();
      in.style = &style;
      in.stones = &stones;
      in.measure = measure;
      return in;
    };
    // Ownership, policy and dead crosses.
    {
      auto in = input(20, 40);
      // The input keeps a pointer to this overlay, so it has to stay in scope until the board is
      // painted.
      tavro::ui::board::AnalysisOverlay overlay;
      overlay.ownership = tavro::ui::board::ownership_fills(*a.ownership, 9, 9, 0.12F, 130, style);
      auto pol = tavro::ui::board::policy_cells(*a.policy, 9, 9);
      overlay.policy = pol.cells;
      overlay.policy_max = pol.maximum;
      overlay.dead = tavro::ui::board::dead_stones(*pos, *a.ownership, {});
      in.overlay = &overlay;
      tavro::ui::board::paint_board(p, in);
      // The probe starts from the stone's centre and goes 0.2 of a cell right and down, onto an
      // arm of the cross. A cross on a black stone has the white stone's colour; without it the
      // pixel would be dark.
      const auto c7 = in.geometry.to_screen(2, 2);
      probes.push_back({{c7.x + 0.2F * in.geometry.cell, c7.y + 0.2F * in.geometry.cell},
                        {style.white_stone.r, style.white_stone.g, style.white_stone.b},
                        60,
                        "dead cross on the black stone"});
    }
    // Candidates with corner figures, the next move and loss dots.
    {
      auto in = input(370, 40);
      tavro::ui::board::paint_board(p, in);
      std::vector<tavro::ui::board::Candidate> list;
      std::uint32_t order = 0;
      for (const auto* c : review::ranked_candidates(a)) {
        tavro::ui::board::Candidate r;
        r.visits = c->visits;
        r.order = order;
        // The class follows the rank here, not the loss, and stops at 5, the last index for the
        // six thresholds passed below.
        r.class_index = std::min<std::uint32_t>(order, 5);
        r.score_delta = 0.3 * order;
        r.has_prior = true;
        r.prior = c->prior.value_or(0);
        r.move = i18n::units::BoardPoint{c->move.x, c->move.y};
        list.push_back(r);
        ++order;
      }
      review::Analyses analyses;
      std::optional<game::NodeKey> k = node;
      double lead = 0;
      // Walks from the shown node back to the root, so the lead is 0 at the end and 17 at the
      // root. It falls by 1.7 with each move: a loss for Black's moves, a gain for White's, which
      // gives dots of two kinds.
      for (; k; k = game.parent(*k)) {
        analyses[*k].root = review::RootInfo{};
        analyses[*k].root->score_lead = lead;
        lead += 1.7;
      }
      tavro::ui::board::CandidateMarkerOptions o;
      o.candidates = list;
      o.low_visit_cutoff = 10;
      o.slots.top_right = tavro::ui::board::TextField::Prior;
      o.slots.bottom_left = tavro::ui::board::TextField::Rank;
      o.loss_dots = true;
      tavro::ui::board::paint_candidate_markers(p, in, &analyses,
                                                std::vector<double>{12, 6, 3, 1.5, 0.5, 0}, o);
      // The loop above gives every candidate a point, so the optional is set; the list itself must
      // not be empty. The probe lies 0.3 of a cell right of the centre, within the disc and clear
      // of its middle.
      const auto best = list.front().move;
      const auto at = in.geometry.to_screen(static_cast<std::uint8_t>(best->column),
                                            static_cast<std::uint8_t>(best->row));
      probes.push_back({{at.x + 0.3F * in.geometry.cell, at.y},
                        {0x32, 0x87, 0xf5},
                        40,
                        "the first choice's blue disc"});
    }
    // A previewed line: numbered stones, the first stone's ring.
    {
      auto in = input(720, 40);
      game::Board line = *pos;
      const std::array<game::Point, 3> moves{{{5, 5}, {6, 4}, {6, 6}}};
      game::Color c = game.to_play(node);
      std::vector<tavro::ui::board::NumberedPoint> numbers;
      for (std::size_t i = 0; i < moves.size(); ++i) {
        // Each move yields a new board, which replaces the old one, and the colours alternate from
        // the side to move, here Black. The shown position itself stays as it was for the boards
        // drawn later.
        line = line.play_forced(c, moves[i]);
        numbers.push_back({moves[i].x, moves[i].y, static_cast<std::uint32_t>(i + 1)});
        c = c == game::Color::Black ? game::Color::White : game::Color::Black;
      }
      // This board belongs to no node of the record, so the game is detached and the last-move
      // mark is off; a mark taken from the node would point at a move before the line.
      in.game = nullptr;
      in.position = &line;
      in.last_move_mark = false;
      tavro::ui::board::paint_board(p, in);
      tavro::ui::board::paint_point_text(p, in.geometry, style, line, numbers, 1, measure);
      tavro::ui::board::paint_highlight_ring(p, in.geometry, 5, 5);
      // Three digits, to show how a wide number fits a stone beside the single digits of the line.
      tavro::ui::board::paint_numbered_stone(p, in.geometry, style, {game::Color::White, 1, 7, 123},
                                             measure);
    }
    // The ownership-difference map and its key.
    {
      auto in = input(20, 400);
      tavro::ui::board::paint_board(p, in);
      std::vector<float> diff(81);
      // Columns 0 to 3 keep their sign and columns 4 to 8 are negated, so the map has a left and a
      // right part that differ as two judgements would.
      for (std::size_t i = 0; i < 81; ++i) diff[i] = (*a.ownership)[i] * ((i % 9) < 4 ? 1 : -1);
      tavro::ui::board::paint_ownership_map(p, in.geometry, diff, 9, game::Point{4, 4},
                                            game::Point{3, 3});
      // The labels name the two points handed to the map: (4, 4) is E5 and (3, 3) is D6, since
      // rows count from the top.
      const tavro::ui::board::InfluenceEntry entries[] = {
          {"E5", tavro::ui::board::INFLUENCE_CHOICE}, {"D6", tavro::ui::board::INFLUENCE_PLAYED}};
      tavro::ui::board::paint_influence_key(p, tavro::ui::board::board_rect_of(in.geometry),
                                            entries, tavro::ui::toolkit::hex(0x2b2b2e),
                                            tavro::ui::toolkit::WHITE, measure);
    }
    // A Foresight line: its stones numbered in the second style, each ringed in its place's
    // colour (1 to 5).
    {
      auto in = input(370, 400);
      game::Board line = *pos;
      const std::array<game::Point, 5> moves{{{5, 5}, {6, 4}, {6, 6}, {4, 6}, {7, 5}}};
      game::Color c = game.to_play(node);
      std::vector<tavro::ui::board::NumberedPoint> numbers;
      for (std::size_t i = 0; i < moves.size(); ++i) {
        line = line.play_forced(c, moves[i]);
        numbers.push_back({moves[i].x, moves[i].y, static_cast<std::uint32_t>(i + 1)});
        c = c == game::Color::Black ? game::Color::White : game::Color::Black;
      }
      in.game = nullptr;
      in.position = &line;
      in.last_move_mark = false;
      tavro::ui::board::paint_board(p, in);
      tavro::ui::board::paint_point_text(p, in.geometry, style, line, numbers, 2, measure);
      // The rings come after the stones and numbers so that they lie on top. Levels start at 1,
      // because a level of 0 draws nothing.
      for (std::size_t i = 0; i < moves.size(); ++i) {
        (void)tavro::ui::board::paint_level_ring(p, in.geometry, moves[i].x, moves[i].y,
                                                 static_cast<std::uint8_t>(i + 1));
      }
      // The ring's stroke is centred 0.415 of a cell from the stone's centre, so the probe meets
      // the middle of the stroke.
      const auto first = in.geometry.to_screen(5, 5);
      probes.push_back({{first.x + 0.415F * in.geometry.cell, first.y},
                        {224, 48, 169},
                        40,
                        "the first move's ring"});
    }
    (void)language_;
  }
  std::string language_;
  int frames_ = 0;
};

TEST(AnalysisReviewSheet, DrawsTheEngineLayers) {
  const std::filesystem::path out = std::filesystem::path(TAVRO_BINARY_DIR) / "review-sheets";
  std::filesystem::create_directories(out);
  // Each language gets its own window, fonts and sheet, and its own file name, so the second
  // picture does not overwrite the first.
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    // The languages and the coordinate style are set for the whole process, which is why the end
    // of the test puts them back.
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    i18n::coordinates::set_style_setting("gtp");
    tavro::ui::toolkit::WindowOptions o;
    o.title = "Analysis review sheet";
    o.width = 1100;
    o.height = 760;
    auto host = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
    ASSERT_TRUE(host) << host.error();
    tavro::ui::fonts::install((*host)->main(), *i18n::LanguageId::parse(language));
    AnalysisSheet sheet(language);
    (*host)->run(sheet);
    ASSERT_TRUE(sheet.shot);
    // The writer returns an error when it fails, so an empty result means that the file was
    // written.
    EXPECT_FALSE(tavro::ui::frame::scenes::write_png(
                     *sheet.shot, out / (std::string("analysis-") + language + ".png"))
                     .has_value());
    for (const Probe& probe : sheet.probes) {
      SCOPED_TRACE(probe.what);
      const auto& s = *sheet.shot;
      // Rows follow one another with four bytes a pixel, and fractions are cut off. At a width of
      // 1100, the point (100.7, 50.2) becomes (50 × 1100 + 100) × 4 = 220400. Window coordinates
      // serve directly as pixels.
      const std::size_t i =
          (static_cast<std::size_t>(probe.at.y) * s.width + static_cast<std::size_t>(probe.at.x)) *
          4;
      for (int ch = 0; ch < 3; ++ch) {
        EXPECT_NEAR(s.rgba[i + ch], probe.colour[ch], probe.tolerance) << "channel " << ch;
      }
    }
  }
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  i18n::coordinates::set_style_setting("");
}

}  // namespace
