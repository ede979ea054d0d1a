/*
 * Drives the program's own frame client without a window, so that a test can feed it input and
 * look at what it drew. start() builds the context, the client, the drawing wrapper and the frame
 * in that order, and frame() then runs one frame through them: fonts, queued input, logic and
 * drawing, commands, and last the text read back from ImGui's draw data. Input waits in two
 * places: queued_ holds one batch per frame, while input_queue_ decides itself what a frame takes.
 * The painted runs and the commands are those of the last frame, but the titles pile up until the
 * next start().
 */
#include "gui_harness.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <variant>

#include "base/log_ring.h"
#include "gui_keys.h"
#include "runtime/blocking_jobs.h"
#include "ui/frame/frame.h"
#include "ui/shell/app_client.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/font_atlas.h"

namespace tavro::gui_testing {
namespace {

// Packs the exact bits of both floats, u in the high half: (1.0, 0.5) gives 0x3F8000003F000000.
// Nothing is rounded, so a lookup succeeds only when the vertex carries the very coordinates the
// glyph has.
std::uint64_t uv_key(float u, float v) {
  std::uint32_t a = 0;
  std::uint32_t b = 0;
  std::memcpy(&a, &u, sizeof a);
  std::memcpy(&b, &v, sizeof b);
  return (std::uint64_t(a) << 32) | b;
}

// The lead byte takes the high bits, the bytes after it six bits each: 0xE9 becomes C3 A9. The
// code point itself is not checked.
void append_utf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The number of code points in the first `bytes` bytes of UTF-8 text.
std::size_t code_points(std::string_view text, std::size_t bytes) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < bytes && i < text.size(); ++i) {
    // Continuation bytes have the form 10xxxxxx and are not counted, so the two bytes of an "é"
    // count once.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
  }
  return n;
}

ui::toolkit::Rect join(const ui::toolkit::Rect& a, const ui::toolkit::Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// Both pointers lead into the atlas, so they hold only until its fonts are built again.
struct GlyphOf {
  const ImFont* font;
  const ImFontGlyph* glyph;
};

// Every visible glyph of the atlas by the texture corner it is drawn from.
std::unordered_multimap<std::uint64_t, GlyphOf> glyph_table(const ImFontAtlas& atlas) {
  std::unordered_multimap<std::uint64_t, GlyphOf> out;
  for (const ImFont* font : atlas.Fonts) {
    for (const ImFontGlyph& g : font->Glyphs) {
      // Glyphs without a picture, such as the space, leave no quad to find; read_runs infers
      // spaces from gaps instead. Several glyphs may share a corner, hence the multimap.
      if (g.Visible) out.emplace(uv_key(g.U0, g.V0), GlyphOf{font, &g});
    }
  }
  return out;
}

// Where a run stands while glyphs are added to it.
struct OpenRun {
  const ImFont* font = nullptr;
  // Drawn size over the size the font was built at.
  float scale = 0;
  float top = 0;  // the line's top (the pen's y)
  float pen = 0;  // where the next glyph's pen is expected
};

// Reads the text back out of the frame's draw data: each glyph quad ImGui wrote (four vertices,
// six indices, the glyph's texture corners), inside its command's clip rectangle, grouped into
// runs of one line where each glyph's pen follows the previous one's advance (a gap of one space
// becomes a space; a wider one starts a new run).
std::vector<PaintedRun> read_runs(const ImDrawData* data, const ImFontAtlas& atlas,
                                  const std::unordered_multimap<std::uint64_t, GlyphOf>& table) {
  std::vector<PaintedRun> runs;
  if (data == nullptr || !data->Valid) return runs;
  for (int l = 0; l < data->CmdListsCount; ++l) {
    const ImDrawList* list = data->CmdLists[l];
    const std::string layer = list->_OwnerName != nullptr ? list->_OwnerName : "";
    // Both start afresh for a draw list, so a run never spans two lists, though it may go on from
    // one command to the next.
    OpenRun open;
    PaintedRun* run = nullptr;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      // Callback commands hold no geometry, and shapes from another texture cannot be glyphs of
      // this atlas.
      if (cmd.UserCallback != nullptr || cmd.TextureId != atlas.TexID) continue;
      const ImDrawIdx* idx = list->IdxBuffer.Data + cmd.IdxOffset;
      const ImDrawVert* vtx = list->VtxBuffer.Data + cmd.VtxOffset;
      for (unsigned i = 0; i + 6 <= cmd.ElemCount;) {
        const unsigned v = idx[i];
        // ImGui writes a rectangle as the triangles 0-1-2 and 0-2-3; any other index pattern is
        // not a glyph.
        const bool quad = idx[i + 1] == v + 1 && idx[i + 2] == v + 2 && idx[i + 3] == v &&
                          idx[i + 4] == v + 2 && idx[i + 5] == v + 3;
        const GlyphOf* found = nullptr;
        if (quad) {
          auto [from, to] = table.equal_range(uv_key(vtx[v].uv.x, vtx[v].uv.y));
          for (auto it = from; it != to; ++it) {
            const ImFontGlyph& g = *it->second.glyph;
            // The key covers only the first corner; the opposite one, vertex v + 2, settles which
            // of the candidates was drawn.
            if (vtx[v + 2].uv.x == g.U1 && vtx[v + 2].uv.y == g.V1) {
              found = &it->second;
              break;
            }
          }
        }
        if (found == nullptr) {
          // Moves on by one triangle, not two, so that a glyph following an odd number of
          // triangles is still met at its first index.
          i += 3;
          continue;
        }
        i += 6;
        const ImFontGlyph& g = *found->glyph;
        // Invisible text is left out. The expected pen does not move either, so the next visible
        // glyph sees the gap.
        if ((vtx[v].col >> IM_COL32_A_SHIFT) == 0) continue;
        const ui::toolkit::Rect box{{vtx[v].pos.x, vtx[v].pos.y},
                                    {vtx[v + 2].pos.x, vtx[v + 2].pos.y}};
        const ui::toolkit::Vec2 mid = box.center();
        // The glyph's centre decides: one cut by the clip edge still counts as painted while its
        // middle is inside.
        if (mid.x < cmd.ClipRect.x || mid.y < cmd.ClipRect.y || mid.x >= cmd.ClipRect.z ||
            mid.y >= cmd.ClipRect.w)
          continue;
        const float width = g.X1 - g.X0;
        const float height = g.Y1 - g.Y0;
        // A glyph 8 wide drawn 12 wide has scale 1.5. One without width is measured by its height,
        // and one with neither counts as unscaled.
        float scale = width > 0 ? box.width() / width : (height > 0 ? box.height() / height : 1);
        // Undoes the glyph's own offset: drawn at x = 103 with X0 = 2 and scale 1.5, its pen stood
        // at 100. Pens can be compared along a line where the boxes, which vary with the letter's
        // shape, cannot.
        const float pen = box.min.x - g.X0 * scale;
        const float top = box.min.y - g.Y0 * scale;
        bool joined = false;
        if (run != nullptr && found->font == open.font && std::abs(scale - open.scale) < 1e-3F &&
            std::abs(top - open.top) < 0.5F) {
          const ImFontGlyph* space = found->font->FindGlyphNoFallback(' ');
          const float space_w =
              (space != nullptr ? space->AdvanceX : found->font->FontSize / 4) * scale;
          // With a space 4 wide, a gap under 0.5 either way joins directly, one between 2 and 6.4
          // adds a space, and anything else, such as two spaces (8), starts a new run.
          const float gap = pen - open.pen;
          if (std::abs(gap) < 0.5F) {
            joined = true;
          } else if (space_w > 0 && gap > 0.5F * space_w && gap < 1.6F * space_w) {
            run->text += ' ';
            // The inferred space gets a box too: painted_at needs one box for each code point of
            // the text.
            run->chars.push_back(
                {{open.pen, top}, {open.pen + gap, top + found->font->FontSize * scale}});
            joined = true;
          }
        }
        if (!joined) {
          // Text and boxes start empty and are filled just below. The alpha is that of the first
          // glyph and stands for the whole run.
          runs.push_back(PaintedRun{layer,
                                    {},
                                    box,
                                    {},
                                    found->font->FontSize * scale,
                                    static_cast<std::uint8_t>(vtx[v].col >> IM_COL32_A_SHIFT)});
          // The vector may have moved its elements while growing, so the pointer is taken again
          // after the push.
          run = &runs.back();
          open.font = found->font;
          open.scale = scale;
          open.top = top;
        }
        append_utf8(run->text, g.Codepoint);
        run->chars.push_back(box);
        run->bounds = join(run->bounds, box);
        open.pen = pen + g.AdvanceX * scale;
      }
    }
  }
  return runs;
}

}  // namespace

// Filled by read_painted when it is first needed and dropped whenever the fonts are built again,
// because its entries point into the atlas.
struct GuiHarness::Glyphs {
  std::unordered_multimap<std::uint64_t, GlyphOf> table;
};

// The program's frame client with the test's drawing after its passes.
class GuiHarness::Drawing final : public ui::frame::FrameClient {
 public:
  // Keeps references only: the client and the function must outlive this object, which is why the
  // harness takes down frame_, drawing_ and client_ in that order.
  Drawing(ui::shell::AppFrameClient& client,
          const std::function<void(ui::toolkit::Context&)>& extra)
      : client_(client), extra_(extra) {}
  void logic_step(ui::toolkit::Context& ui, std::chrono::steady_clock::time_point now) override {
    client_.logic_step(ui, now);
  }
  void draw(ui::toolkit::Context& ui) override {
    client_.draw(ui);
    // Looked up at each draw, so a function given to on_draw() after start() is used from the next
    // pass. It runs again when a discarded frame is redrawn.
    if (extra_) extra_(ui);
  }
  void on_dropped_files(ui::toolkit::Context& ui,
                        std::vector<std::filesystem::path> files) override {
    client_.on_dropped_files(ui, std::move(files));
  }
  void on_dropped_text(ui::toolkit::Context& ui, std::string text) override {
    client_.on_dropped_text(ui, std::move(text));
  }
  void frame_input(ui::toolkit::Context& ui) override { client_.frame_input(ui); }
  void end_frame(ui::toolkit::Context& ui) override { client_.end_frame(ui); }
  [[nodiscard]] bool withholds(const ui::toolkit::Context& ui,
                               const ui::toolkit::InputEvent& event) const override {
    return client_.withholds(ui, event);
  }
  bool on_close_requested(ui::toolkit::Context& ui) override {
    return client_.on_close_requested(ui);
  }
  [[nodiscard]] bool wants_exit() const override { return client_.wants_exit(); }
  void on_exit() override { client_.on_exit(); }
  bool has_scene(std::uint8_t scene) const override { return client_.has_scene(scene); }
  void enter_scene(ui::toolkit::Context& ui, std::uint8_t scene) override {
    client_.enter_scene(ui, scene);
  }
  void leave_scene(ui::toolkit::Context& ui, std::uint8_t scene) override {
    client_.leave_scene(ui, scene);
  }
  void stage_offer(ui::toolkit::Context& ui) override { client_.stage_offer(ui); }

 private:
  ui::shell::AppFrameClient& client_;
  const std::function<void(ui::toolkit::Context&)>& extra_;
};

// The harness reads options_, not the parameter, which has been moved from by then; options_ must
// therefore be declared before harness_.
GuiHarness::GuiHarness(GuiOptions options)
    : options_(std::move(options)), harness_(options_.harness) {}

GuiHarness::~GuiHarness() {
  // The frame and the client go before the harness's fakes and log capture.
  frame_.reset();
  drawing_.reset();
  client_.reset();
  harness_.stop();
  ui_.reset();
  // The file browser's listing and reading threads end soon after their browser: waited for, so
  // that none of them runs on into the next test or the static destructors at exit.
  const auto gone = std::chrono::steady_clock::now();
  // Polls every 5 ms and gives up after ten seconds, so a stuck job cannot hang the test run for
  // good.
  while (runtime::detached_jobs_running() > 0 &&
         std::chrono::steady_clock::now() - gone < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Can be called again to restart the program: the old objects go first, users before what they
// use, and the new ones are built the other way round. Throws std::runtime_error when the client
// cannot be created or the record named at start is not read.
GuiHarness& GuiHarness::start() {
  frame_.reset();
  drawing_.reset();
  client_.reset();
  harness_.stop();
  ui_ = std::make_unique<ui::toolkit::Context>();
  glyphs_.reset();
  // The ring stays in the startup data over a restart, so its log layer is added only once.
  if (!harness_.startup.event_ring) {
    // The Logs window shows what was logged, as in the program.
    harness_.startup.event_ring = std::make_shared<base::LogRing>();
    base::log::add_layer(std::make_shared<base::LogRingLayer>(harness_.startup.event_ring));
  }
  ui_->set_window_id(ui::toolkit::id("main window"));
  // No frame here is presented: what the window holds for its first frame starts at once, as
  // with the App's own harness.
  if (!harness_.services.after_first_frame)
    harness_.services.after_first_frame = [](std::function<void()> work) { work(); };
  harness_.renew_engine_log();
  auto built = ui::shell::AppFrameClient::create(harness_.startup, harness_.services, nullptr);
  if (!built) throw std::runtime_error("the frame client did not start: " + built.error());
  client_ = std::move(*built);
  harness_.adopt(client_->app());
  if (harness_.wait_for_startup_record && !harness_.settle_startup_record())
    throw std::runtime_error("the record named at start was not read");
  client_->apply_at_start(*ui_);
  drawing_ = std::make_unique<Drawing>(*client_, on_draw_);
  frame_ = std::make_unique<ui::frame::Frame>(*drawing_, options_.screenshots);
  // Input queued earlier is dropped here, also when frame() does the starting. A test that queues
  // input before its first frame must call start() itself.
  queued_.clear();
  input_queue_.clear();
  commands_.clear();
  runs_.clear();
  titles_.clear();
  closed_ = false;
  exited_ = false;
  frame_count_ = 0;
  discarded_ = 0;
  return *this;
}

void GuiHarness::on_draw(std::function<void(ui::toolkit::Context&)> draw) {
  on_draw_ = std::move(draw);
}

// Starts the program if the test has not done so, and so may throw as start() does.
app::core::Inside& GuiHarness::app() {
  if (!client_) start();
  return harness_.app();
}

ui::shell::InterfaceStates& GuiHarness::ui_states() {
  if (!client_) start();
  return client_->ui_states();
}

void GuiHarness::apply_pending_fonts() {
  auto defs = ui_->take_pending_fonts();
  // The definitions have been taken by now, so without real fonts the request is used up and
  // nothing is built.
  if (!defs || !options_.real_fonts) return;
  fonts_ = std::move(*defs);
  // The ImGui calls below act on whichever context is current.
  ui_->make_current();
  ImFontAtlas& atlas = *ui_->atlas();
  const auto roles = ui::toolkit::build_font_atlas(atlas, *fonts_);
  unsigned char* pixels = nullptr;
  int w = 0;
  int h = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
  // No texture is uploaded; the id only has to be non-zero and the same in the draw commands,
  // where read_runs uses it to recognise text.
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
  ui_->set_role_fonts(roles);
  ImGui::GetIO().FontDefault = roles[0];
  // The table points at glyphs of the fonts just replaced.
  glyphs_.reset();
}

void GuiHarness::frame() {
  if (!client_) start();
  apply_pending_fonts();
  // One batch a frame: the release that key() puts in the second batch waits for the next call.
  if (!queued_.empty()) {
    for (auto& e : queued_.front()) ui_->input().push(std::move(e));
    queued_.pop_front();
  }
  for (auto& e : input_queue_.take_frame()) ui_->input().push(std::move(e));
  ui::toolkit::prepare_pass(publisher_, *ui_);
  // A frame the program throws away is drawn again with the same input, as the window does.
  for (int attempt = 0;; ++attempt) {
    // Copied before the passes run, so that a redraw starts from the same events whatever the
    // first pass did to them.
    const ui::toolkit::InputLog before = ui_->input();
    ui_->begin_headless_frame(options_.window);
    frame_->logic(*ui_);
    frame_->update(*ui_);
    // At most three discards. The fourth attempt is kept without asking, so a program that
    // discards every time cannot loop here.
    if (attempt < 3 && ui_->take_discard()) {
      ++discarded_;
      ui_->make_current();
      // Ends the ImGui frame without rendering it. The fonts follow only after this, since ImGui
      // locks its atlas during a frame.
      ImGui::EndFrame();
      ui_->end_frame();
      ui_->input() = before;
      apply_pending_fonts();
      continue;
    }
    break;
  }
  ui_->end_headless_frame();
  ++frame_count_;
  // Before publishing, so that a title set in this frame is the one published.
  take_commands();
  if (publisher_ != nullptr)
    publisher_->publish(ui_->window_id(), titles_.empty() ? "Tavro.AI" : titles_.back(), *ui_);
  // Needs the finished frame: ImGui's draw data lasts from the render to the next new frame.
  read_painted();
  const auto repaint_at = ui_->take_repaint();
  repaint_asked_ = repaint_at.has_value();
  repaint_delay_.reset();
  if (repaint_at) {
    // Rounded up, so 0.2 ms left gives 1 ms, and a moment already past gives 0. frame_due() can
    // then take zero to mean "now".
    repaint_delay_ =
        std::max(std::chrono::milliseconds{0}, std::chrono::ceil<std::chrono::milliseconds>(
                                                   *repaint_at - std::chrono::steady_clock::now()));
  }
  if (options_.clock_step.count() > 0) harness_.advance(options_.clock_step);
}

void GuiHarness::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

// Draws before it asks, so at least one frame runs even if the condition already holds (none with
// a limit of 0). The pause gives background threads time to deliver.
bool GuiHarness::frames_until(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    frame();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Tells the frame once; further calls, or one before start(), do nothing.
void GuiHarness::exit() {
  if (exited_ || !frame_) return;
  exited_ = true;
  frame_->on_exit();
}

void GuiHarness::take_commands() {
  commands_ = ui_->take_commands();
  for (auto& c : commands_) {
    // No pixels without a window: a screenshot is delivered blank, at the window's size.
    if (auto* shot = std::get_if<ui::toolkit::command::Screenshot>(&c);
        shot != nullptr && shot->deliver) {
      ui::toolkit::Picture blank;
      blank.width = static_cast<std::uint32_t>(options_.window.x);
      blank.height = static_cast<std::uint32_t>(options_.window.y);
      // Widened before multiplying, so the product is not computed in 32 bits. A window of 800 by
      // 600 gives 1,920,000 zero bytes.
      blank.rgba.assign(std::size_t(blank.width) * blank.height * 4, 0);
      shot->deliver(std::move(blank));
    }
    if (const auto* t = std::get_if<ui::toolkit::command::SetTitle>(&c))
      titles_.push_back(t->title);
    // Stays set until the next start().
    if (std::holds_alternative<ui::toolkit::command::Close>(c)) closed_ = true;
  }
}

void GuiHarness::read_painted() {
  // Cleared even when text reading is off, so no runs of an earlier frame remain.
  runs_.clear();
  if (!options_.read_text) return;
  ui_->make_current();
  if (!glyphs_) glyphs_ = std::make_shared<Glyphs>(Glyphs{glyph_table(*ui_->atlas())});
  runs_ = read_runs(ImGui::GetDrawData(), *ui_->atlas(), glyphs_->table);
}

// ---- input ----

void GuiHarness::push(ui::toolkit::InputEvent event) {
  // Everything pushed before the next frame() lands in the same batch and arrives in that one
  // frame, in order.
  if (queued_.empty()) queued_.emplace_back();
  queued_.front().push_back(std::move(event));
}

// A press brings its own release one frame later, with the repeat flag off. Two keys sent before a
// frame go down together and come up together; an event that is itself a release is passed on
// alone.
void GuiHarness::key(ui::toolkit::KeyEvent event) {
  push(event);
  if (event.pressed) {
    ui::toolkit::KeyEvent release = event;
    release.pressed = false;
    release.repeat = false;
    if (queued_.size() < 2) queued_.emplace_back();
    queued_[1].push_back(release);
  }
}

void GuiHarness::press(std::string_view chord) {
  auto event = key_event(chord);
  if (!event) throw std::invalid_argument("no key chord: " + std::string(chord));
  key(*event);
}

void GuiHarness::type(std::string_view text) { push(ui::toolkit::TextEvent{std::string(text)}); }

void GuiHarness::move(ui::toolkit::Vec2 to) {
  pointer_ = to;
  push(ui::toolkit::PointerMoved{to});
}

void GuiHarness::wheel(ui::toolkit::Vec2 delta) { push(ui::toolkit::WheelEvent{delta}); }

void GuiHarness::drop_files(const std::vector<std::filesystem::path>& files) {
  for (const auto& f : files) {
    push(ui::toolkit::FileDropped{
        std::make_shared<const ui::toolkit::DroppedFile>(ui::toolkit::DroppedFile{f})});
  }
}

void GuiHarness::focus_lost() { push(ui::toolkit::FocusLost{}); }

int GuiHarness::paste_text(const std::string& text) {
  return harness_.clipboard->answer_paste(text);
}

// ---- input that arrives together ----

void GuiHarness::batch(std::vector<ui::toolkit::InputEvent> events) {
  // The events stay in one queue and may share a frame or be spread over several, as take_frame()
  // decides. No frame runs here; settle() can draw them all.
  for (auto& e : events) {
    if (const auto* m = std::get_if<ui::toolkit::PointerMoved>(&e)) pointer_ = m->position;
    input_queue_.push(std::move(e));
  }
}

// Unlike click_at(), press and release are queued at once, with no frame forced between them.
void GuiHarness::tap_at(ui::toolkit::Vec2 at, ui::toolkit::PointerButton button) {
  batch({ui::toolkit::PointerMoved{at}, ui::toolkit::PointerButtonEvent{button, true, at, {}},
         ui::toolkit::PointerButtonEvent{button, false, at, {}}});
}

void GuiHarness::tap_key(std::string_view chord) {
  auto event = key_event(chord);
  if (!event) throw std::invalid_argument("no key chord: " + std::string(chord));
  ui::toolkit::KeyEvent release = *event;
  release.pressed = false;
  batch({*event, release});
}

// A repaint asked for a later moment does not count, only one that was due when the last frame
// ended.
bool GuiHarness::frame_due() const {
  if (input_queue_.frame_due() || !queued_.empty()) return true;
  if (ui_ && ui_->layout_settling()) return true;
  return repaint_delay_ && repaint_delay_->count() == 0;
}

// Draws at least one frame unless the limit is 0. A result equal to the limit may mean that frames
// were still due.
int GuiHarness::settle(int limit) {
  int n = 0;
  while (n < limit && (n == 0 || frame_due())) {
    frame();
    ++n;
  }
  return n;
}

// ---- pointer gestures ----

void GuiHarness::click_at(ui::toolkit::Vec2 at, ui::toolkit::PointerButton button) {
  // Two frames, with the button down in the first and up in the second, so the program draws once
  // with it held.
  move(at);
  push(ui::toolkit::PointerButtonEvent{button, true, at, {}});
  frame();
  push(ui::toolkit::PointerButtonEvent{button, false, at, {}});
  frame();
}

// Looks in the tree of the last frame drawn, so a widget must have been drawn before it can be
// clicked. The centre is worked out before click_at() draws and the tree changes.
bool GuiHarness::click(ui::toolkit::Role role, std::string_view name) {
  const ui::toolkit::AccessNode* node = find(role, name);
  if (node == nullptr) return false;
  click_at(node->bounds.center());
  return true;
}

bool GuiHarness::click_text(std::string_view text) {
  auto at = painted_at(text);
  if (!at) return false;
  click_at(at->center());
  return true;
}

void GuiHarness::drag(ui::toolkit::Vec2 from, ui::toolkit::Vec2 to, int steps) {
  // At least one step, which also keeps the division below from being by zero. From x = 0 to 100
  // in 4 steps the pointer stops at 25, 50, 75 and 100, and six frames run in all.
  steps = std::max(steps, 1);
  move(from);
  push(ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, true, from, {}});
  frame();
  for (int s = 1; s <= steps; ++s) {
    const float t = static_cast<float>(s) / static_cast<float>(steps);
    move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    frame();
  }
  push(ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, false, to, {}});
  frame();
}

// ---- output ----

const ui::toolkit::AccessTree& GuiHarness::access() const { return ui_->access(); }

const ui::toolkit::AccessNode* GuiHarness::find(ui::toolkit::Role role,
                                                std::string_view name) const {
  // Before the first start() there is no context to search.
  if (!ui_) return nullptr;
  return ui_->access().find(role, name);
}

std::string GuiHarness::painter_text() const {
  std::string out;
  for (const auto& r : runs_) {
    out += r.layer;
    out += ": ";
    out += r.text;
    out += '\n';
  }
  return out;
}

bool GuiHarness::painted(std::string_view text) const { return painted_at(text).has_value(); }

// Finds text only within a single run, and the first run in drawing order that holds it wins. The
// box covers just the matched characters, not the run.
std::optional<ui::toolkit::Rect> GuiHarness::painted_at(std::string_view text) const {
  if (text.empty()) return std::nullopt;
  for (const auto& r : runs_) {
    const auto at = r.text.find(text);
    if (at == std::string::npos) continue;
    // Turns byte offsets into box indices: in "é 5" the "5" is at byte 3 but is code point 2, so
    // first is 2, last is 3 and the box is chars[2].
    const std::size_t first = code_points(r.text, at);
    const std::size_t last = code_points(r.text, at + text.size());
    if (last == 0 || last > r.chars.size()) continue;
    ui::toolkit::Rect box = r.chars[first];
    for (std::size_t i = first + 1; i < last; ++i) box = join(box, r.chars[i]);
    return box;
  }
  return std::nullopt;
}

}  // namespace tavro::gui_testing
