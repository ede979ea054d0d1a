/*
 * Turns five command-line words into a checked Request, then plays one figure forward in a window
 * until its moment and saves that part of the window as a PNG. SnapApp::update does the work over
 * many frames: it steps through the times from frame_times, repeats the last one while things
 * settle, asks for a screenshot, waits for it to arrive in a shared slot, then crops, writes and
 * closes. Drawing goes on during the wait, and each draw refreshes the height that the crop relies
 * on. The exit status stays 1 until the PNG has been written.
 */
#include "snap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>

#include "i18n/localizer.h"
#include "keymap/keymap.h"
#include "review/classes.h"
#include "settings/settings.h"
#include "ui/board/style.h"
#include "ui/fonts/fonts.h"
#include "ui/frame/scenes.h"
#include "ui/frame/settings_apply.h"
#include "ui/help_examples/clock.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/tree.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"

namespace tavro::figure_snap {

namespace {

// Around the figure in the window, and what of it the picture keeps around the figure.
constexpr float MARGIN = 24;
// Smaller than MARGIN, so the kept strip lies inside the window: the crop starts at 24 - 8 = 16
// points.
constexpr float BORDER = 8;
// Fixed, because the figure's height is known only once it has been drawn; the crop then cuts the
// picture down to that height.
constexpr int WINDOW_HEIGHT = 1000;
// A step of the frames' input time: exact in binary and below the clock's most a frame.
constexpr double TIME_STEP = 0.0625;
static_assert(TIME_STEP < ui::help_examples::MAX_ADVANCE);
// Frames drawn at the moment itself before the picture: fonts baked, widgets laid out.
constexpr std::size_t SETTLE_FRAMES = 8;

// Succeeds only when the whole text is one number: empty text, "4.5s" and " 3" all give nullopt,
// and so does "-1" for an unsigned type. For floating types "inf" and "nan" do parse, so callers
// test for finite values themselves.
template <class T>
std::optional<T> number(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

class SnapApp final : public ui::toolkit::Application {
 public:
  // The initializers of theme_, classes_ and keys_ read settings_, which works because settings_
  // is declared before them; keep that order.
  explicit SnapApp(const Request& request)
      : request_(request),
        times_(frame_times(request.seconds)),
        theme_(ui::board::theme_from_settings(settings_.display, settings_.analysis)),
        classes_(review::MoveClasses::from_thresholds(settings_.analysis.thresholds)),
        keys_(keymap::Keymap::resolve(keymap::preset_or_default(settings_.keys.preset), {})) {}

  void logic(ui::toolkit::Context& /*ui*/) override {}

  // For 4.5 seconds there are 73 times, so 73 + 8 = 81 calls only draw, and the 82nd draws once
  // more and asks for the screenshot. Later calls look for the picture.
  void update(ui::toolkit::Context& ui) override {
    ui.request_repaint();
    // Past the end of the list the index stays on the last entry, so the settling and waiting
    // frames all show the requested moment.
    const double now = times_[std::min(frame_, times_.size() - 1)];
    draw(ui, now);
    if (frame_ < times_.size() + SETTLE_FRAMES) {
      ++frame_;
      return;
    }
    if (!asked_) {
      asked_ = true;
      // The callback holds its own share of the slot rather than `this`, so the slot outlives
      // whichever of the two goes first.
      auto slot = slot_;
      ui.push_command(ui::toolkit::command::Screenshot{[slot](ui::toolkit::Picture p) {
        const std::scoped_lock lock(slot->mutex);
        slot->picture = std::move(p);
      }});
      return;
    }
    std::optional<ui::toolkit::Picture> picture;
    {
      const std::scoped_lock lock(slot_->mutex);
      picture = std::move(slot_->picture);
    }
    // Moving from an optional leaves it engaged, so later frames would still see a picture here;
    // done_ is what keeps the file from being written twice.
    if (!picture || done_) return;
    done_ = true;
    const float ppp = ui.native_state() ? ui.native_state()->pixels_per_point : 1.0F;
    // The width is scaled by the zoom as in draw, while height_ was measured on the zoomed region
    // and is used as it is. A width of 420 at zoom 1 spans 16 to 452 points.
    const ui::toolkit::Rect r{
        {MARGIN - BORDER, MARGIN - BORDER},
        {MARGIN + request_.width * ui.zoom() + BORDER, MARGIN + height_ + BORDER}};
    const ui::toolkit::Picture part = crop(*picture, r, ppp);
    if (auto error = ui::frame::scenes::write_png(part, request_.out)) {
      std::fprintf(stderr, "figure_snap: could not write %s: %s\n", request_.out.c_str(),
                   error->c_str());
    } else {
      std::printf("%s: %ux%u, figure %.1f points high\n", request_.out.c_str(), part.width,
                  part.height, static_cast<double>(height_));
      status_ = 0;
    }
    ui.push_command(ui::toolkit::command::Close{});
  }

  [[nodiscard]] int status() const { return status_; }

 private:
  void draw(ui::toolkit::Context& ui, double now) {
    const ui::toolkit::Vec2 size = ui::toolkit::io().display_size();
    ui::toolkit::set_next_window_pos({0, 0});
    ui::toolkit::set_next_window_size(size);
    ui::toolkit::begin_window(
        "figure_snap", nullptr,
        ui::toolkit::WindowFlags::NoDecoration | ui::toolkit::WindowFlags::NoSavedSettings);
    ui::toolkit::DrawListPainter painter(ui::toolkit::window_draw_list(), ui);
    const ui::help_examples::FigureContext context{theme_, classes_, keys_, settings_, false};
    const ui::toolkit::Rect clip{{0, 0}, size};
    ui::help_examples::Region region = ui::help_examples::make_region(
        ui, painter, ui::help_examples::figure_region_id(request_.figure), {MARGIN, MARGIN},
        request_.width * ui.zoom(), clip, now, ui.zoom());
    if (request_.tree) {
      auto [demo, slot] = ui::help_examples::state_for<ui::help_examples::kit::TreeFigureHolder>(
          states_, region.key("tree"));
      (void)demo;
      // Built on the first frame only; the holder stays in states_, so the following frames carry
      // on with the same figure.
      if (!slot.figure)
        slot.figure =
            ui::help_examples::kit::tree_figure_from(ui::help_examples::demo::sample_game());
      const ui::help_examples::kit::FigurePanel panel(region, 220 * ui.zoom());
      ui::help_examples::kit::tree_panel_figure(*slot.figure, region, panel.inner(), context);
      height_ = region.used();
    } else {
      height_ = ui::help_examples::draw_figure(request_.figure, region, context, states_);
    }
    ui::toolkit::end_window();
  }

  struct Slot {
    std::mutex mutex;
    std::optional<ui::toolkit::Picture> picture;
  };
  Request request_;
  std::vector<double> times_;
  ::tavro::settings::Settings settings_;
  ui::board::BoardStyle theme_;
  review::MoveClasses classes_;
  keymap::Keymap keys_;
  ui::help_examples::ExampleStates states_;
  std::size_t frame_ = 0;
  float height_ = 0;
  bool asked_ = false;
  bool done_ = false;
  // Failure until proven otherwise: a window closed before the picture arrives also ends with 1.
  int status_ = 1;
  std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace

// Checks the arguments in order and returns the first complaint. "3:12" becomes chapter 3, figure
// 12; "3:12:1" is refused, since text is left over after the 12.
std::expected<Request, std::string> parse_request(std::span<const std::string> args) {
  if (args.size() != 5) return std::unexpected("five arguments are wanted");
  Request r;
  const std::string& id = args[0];
  r.tree = id == "tree";
  const std::size_t colon = id.find(':');
  if (!r.tree) {
    if (colon == std::string::npos) return std::unexpected("the figure is <chapter>:<number>");
    const auto chapter = number<unsigned>(std::string_view(id).substr(0, colon));
    const auto figure = number<unsigned>(std::string_view(id).substr(colon + 1));
    if (!chapter || *chapter > 13) return std::unexpected("the chapter is a number from 0 to 13");
    // Checked before the cast to eight bits, where 256 would wrap to 0 and pick another figure.
    if (!figure || *figure > 255) return std::unexpected("the figure's number is 0 to 255");
    r.figure = {static_cast<help::FigureChapter>(*chapter), static_cast<std::uint8_t>(*figure)};
  }
  const auto seconds = number<double>(args[1]);
  // A NaN would pass both range comparisons, so the finite test is needed as well.
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > 3600)
    return std::unexpected("the time is seconds from 0 to 3600");
  r.seconds = *seconds;
  const auto width = number<float>(args[2]);
  if (!width || !std::isfinite(*width) || *width < 40 || *width > 4000)
    return std::unexpected("the width is points from 40 to 4000");
  r.width = *width;
  auto language = i18n::LanguageId::parse(args[3]);
  if (!language) return std::unexpected("the language is a tag such as en, ja or zh-Hant");
  r.language = std::move(*language);
  if (args[4].empty()) return std::unexpected("the out path is empty");
  r.out = args[4];
  return r;
}

// For 0.2 seconds, 0.2 / 0.0625 rounds up to 4 steps, giving 0, 0.0625, 0.125, 0.1875 and 0.2. An
// exact multiple is not repeated, because the loop stops one step short. The list is never empty,
// which update relies on when it takes size() - 1.
std::vector<double> frame_times(double seconds) {
  std::vector<double> out{0.0};
  if (!(seconds > 0)) return out;
  const auto steps = static_cast<std::size_t>(std::ceil(seconds / TIME_STEP));
  for (std::size_t i = 1; i < steps; ++i) out.push_back(static_cast<double>(i) * TIME_STEP);
  out.push_back(seconds);
  return out;
}

ui::toolkit::Picture crop(const ui::toolkit::Picture& picture, const ui::toolkit::Rect& r,
                          float pixels_per_point) {
  // Converts points to a pixel edge: negative values and NaN become 0, and huge ones are capped
  // before the cast, since converting a float that does not fit the integer type is undefined.
  auto px = [&](float v, std::uint32_t limit) {
    const float p = std::round(v * pixels_per_point);
    if (!(p > 0)) return std::uint32_t{0};
    return std::min(limit, static_cast<std::uint32_t>(std::min(p, 1.0e9F)));
  };
  const std::uint32_t x0 = px(r.min.x, picture.width), x1 = px(r.max.x, picture.width);
  const std::uint32_t y0 = px(r.min.y, picture.height), y1 = px(r.max.y, picture.height);
  ui::toolkit::Picture out;
  // Also refuses a picture with fewer bytes than its size calls for, at four a pixel, so the row
  // copies below stay inside the buffer.
  if (x1 <= x0 || y1 <= y0 || picture.rgba.size() < std::size_t{picture.width} * picture.height * 4)
    return out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.rgba.reserve(std::size_t{out.width} * out.height * 4);
  for (std::uint32_t y = y0; y < y1; ++y) {
    const auto* row = picture.rgba.data() + (std::size_t{y} * picture.width + x0) * 4;
    out.rgba.insert(out.rgba.end(), row, row + std::size_t{out.width} * 4);
  }
  return out;
}

int run(const Request& request) {
  i18n::set_languages({request.language});
  ui::toolkit::WindowOptions options;
  options.title = "figure_snap";
  // Rounded up so that a fractional width keeps its full right margin: 420.5 + 48 gives 469.
  options.width = static_cast<int>(std::ceil(request.width + 2 * MARGIN));
  options.height = WINDOW_HEIGHT;
  options.min_width = 0;
  options.min_height = 0;
  options.resizable = false;
  options.still = true;
  auto host = ui::toolkit::Host::open(options, ui::toolkit::Renderer::OpenGl);
  if (!host) {
    std::fprintf(stderr, "figure_snap: no window: %s\n", host.error().c_str());
    return 1;
  }
  SnapApp app(request);
  ui::toolkit::Context& ui = (*host)->main();
  // Default settings again, matching the default settings_ that SnapApp draws with.
  ui::frame::apply_interface(::tavro::settings::Settings{}, ui);
  ui::fonts::install(ui, request.language);
  (void)(*host)->run(app);
  return app.status();
}

}  // namespace tavro::figure_snap
