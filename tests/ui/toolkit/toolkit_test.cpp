// The toolkit layer on a headless GUI context: typed memory, the input log, the recording painter,
// colours at the toolkit boundary, the themes and the widget records.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/toolkit/color.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/font_atlas.h"
#include "ui/toolkit/memory.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro::ui::toolkit;

TEST(Memory, ReadsFindOnlyTheTypeAsked) {
  Memory m;
  const Id rect_id = id("menu_bar_rect");
  EXPECT_EQ(m.get<Rect>(rect_id), nullptr);
  m.put(rect_id, Rect{{1, 2}, {3, 4}});
  ASSERT_NE(m.get<Rect>(rect_id), nullptr);
  EXPECT_EQ(m.get<Rect>(rect_id)->max.y, 4);
  EXPECT_EQ(m.get<int>(rect_id), nullptr);
  // take of another type leaves the value alone; of the right type removes it.
  EXPECT_FALSE(m.take<std::string>(rect_id));
  EXPECT_TRUE(m.get<Rect>(rect_id));
  EXPECT_TRUE(m.take<Rect>(rect_id));
  EXPECT_FALSE(m.get<Rect>(rect_id));
  // put replaces a value of another type.
  m.put(rect_id, 7);
  m.put(rect_id, std::string("x"));
  EXPECT_EQ(m.get<int>(rect_id), nullptr);
  EXPECT_EQ(*m.get<std::string>(rect_id), "x");
}

// The swap of a context menu's pass: absent the first time, the previous value afterwards.
TEST(Memory, SwapReturnsThePreviousValue) {
  Memory m;
  const Id pass = id(id("menu"), "pass");
  auto swap = [&](std::uint64_t v) {
    auto& slot = m.get_or_insert<std::optional<std::uint64_t>>(pass);
    auto old = slot;
    slot = v;
    return old;
  };
  EXPECT_EQ(swap(3), std::nullopt);
  EXPECT_EQ(swap(5), 3u);
  EXPECT_EQ(swap(9), 5u);
}

TEST(Memory, OneShotValuesExpireAFrameAfterTheirWriterStopsClaiming) {
  Memory m;
  const Id preview = id("theme_preview");
  // No value: nothing taken.
  EXPECT_FALSE(take_unclaimed<int>(m, preview));
  // Claimed during the frame: kept, and the claim is used up.
  put_claimed(m, preview, 2);
  EXPECT_FALSE(take_unclaimed<int>(m, preview));
  EXPECT_TRUE(m.get<int>(preview));
  // Next frame without a claim: taken out.
  EXPECT_TRUE(take_unclaimed<int>(m, preview));
  EXPECT_FALSE(m.get<int>(preview));
  // A value of another type is not taken.
  m.put(preview, std::string("x"));
  EXPECT_FALSE(take_unclaimed<int>(m, preview));
}

TEST(Ids, PairsAndCombinationsDiffer) {
  EXPECT_EQ(id("keyboard held"), id("keyboard held"));
  EXPECT_NE(id_pair("window", "logs"), id_pair("auxiliary window", "logs"));
  EXPECT_NE(id(id("a"), "b"), id(id("b"), "a"));
  EXPECT_NE(id(""), id("x"));
  // The empty text hashes as nothing, not as whatever follows it in memory.
  const std::string_view longer = "abc";
  EXPECT_EQ(id(longer.substr(0, 0)), id(""));
  // ImGui restarts its hash at "###", so a window named "Title###w" has the id of "###w".
  EXPECT_EQ(ImHashStr("Logs###window logs"), id("###window logs"));
}

TEST(InputLog, KeepsEventsInOrderAndConsumes) {
  InputLog log;
  log.push(KeyEvent{tavro::ui::toolkit::keys::ESCAPE, true, false, {}});
  log.push(TextEvent{"a"});
  log.push(KeyEvent{tavro::ui::toolkit::keys::ESCAPE, true, false, ctrl_only()});
  log.push(KeyEvent{tavro::ui::toolkit::keys::ESCAPE, false, false, {}});
  log.push(KeyEvent{tavro::ui::toolkit::keys::ESCAPE, true, true, {}});  // auto-repeat
  ASSERT_EQ(log.events().size(), 5u);
  EXPECT_TRUE(log.key_pressed(tavro::ui::toolkit::keys::ESCAPE, {}));
  // Presses with exactly no modifiers go (repeats included); Ctrl+Esc and the release stay.
  EXPECT_EQ(log.consume_key(tavro::ui::toolkit::keys::ESCAPE, {}), 2);
  EXPECT_FALSE(log.key_pressed(tavro::ui::toolkit::keys::ESCAPE, {}));
  EXPECT_TRUE(log.key_pressed(tavro::ui::toolkit::keys::ESCAPE, ctrl_only()));
  ASSERT_EQ(log.events().size(), 3u);
  EXPECT_EQ(std::get<TextEvent>(log.events()[0]).text, "a");
  log.end_frame();
  EXPECT_TRUE(log.events().empty());
}

TEST(InputLog, PointerPositionHeldButtonsAndDrops) {
  InputLog log;
  EXPECT_FALSE(log.pointer());
  EXPECT_FALSE(log.press_position());
  log.push(PointerMoved{{10, 20}});
  log.push(PointerButtonEvent{PointerButton::Primary, true, {11, 21}, {}});
  log.push(PointerButtonEvent{PointerButton::Secondary, true, {30, 40}, {}});
  EXPECT_EQ(*log.press_position(), (Vec2{11, 21}));
  EXPECT_EQ(*log.pointer(), (Vec2{30, 40}));
  EXPECT_TRUE(log.any_button_held());
  auto a = std::make_shared<const DroppedFile>(DroppedFile{"/tmp/a.sgf"});
  auto b = std::make_shared<const DroppedFile>(DroppedFile{"/tmp/b.gib"});
  log.push(FileDropped{a});
  log.push(FileDropped{b});
  auto dropped = log.dropped_files();
  ASSERT_EQ(dropped.size(), 2u);
  EXPECT_EQ(dropped[0]->path, "/tmp/a.sgf");
  log.end_frame();
  // The pointer's position and the held buttons outlive the frame; a focus loss releases them.
  EXPECT_EQ(*log.pointer(), (Vec2{30, 40}));
  EXPECT_TRUE(log.any_button_held());
  log.push(FocusLost{});
  EXPECT_FALSE(log.any_button_held());
  EXPECT_TRUE(log.dropped_files().empty());
}

TEST(Color, PremultipliedToStraightAtTheBoundary) {
  struct Case {
    Color premultiplied;
    std::array<std::uint8_t, 4> straight;
    std::uint32_t packed;
  };
  const Case cases[] = {
      {rgb(0x47, 0x72, 0xb3), {0x47, 0x72, 0xb3, 255}, 0xFFB37247},
      {{0, 0, 0, 90}, {0, 0, 0, 90}, 0x5A000000},         // black shadow at alpha 90
      {{64, 32, 0, 128}, {128, 64, 0, 128}, 0x80004080},  // half-transparent orange
      {TRANSPARENT, {0, 0, 0, 0}, 0x00000000},
      {{200, 0, 0, 100}, {255, 0, 0, 100}, 0x640000FF},  // a channel above alpha is clamped
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_straight(c.premultiplied), c.straight);
    EXPECT_EQ(to_imgui(c.premultiplied), c.packed);
  }
  // Round trip through ImGui's packed form; scaling multiplies all four channels.
  EXPECT_EQ(from_imgui(to_imgui(premultiply(255, 128, 0, 128))), premultiply(255, 128, 0, 128));
  EXPECT_EQ(scaled(rgb(200, 100, 50), 0.5F), (Color{100, 50, 25, 128}));
  EXPECT_EQ(scaled(rgb(200, 100, 50), NAN), TRANSPARENT);
  const auto v = to_imgui_vec({64, 32, 0, 128});
  EXPECT_NEAR(v[0], 128 / 255.0F, 1e-6);
  EXPECT_NEAR(v[3], 128 / 255.0F, 1e-6);
}

// Every channel over every alpha: the straight colour is the channel scaled by 255 / alpha and
// rounded half away from zero, exactly as the rounding through std::lround gives it.
TEST(Color, StraightColourRoundsEveryChannelLikeLround) {
  int wrong = 0;
  for (int a = 1; a < 255; ++a) {
    const float k = 255.0F / static_cast<float>(a);
    for (int v = 0; v < 256; ++v) {
      const auto want = static_cast<std::uint8_t>(
          std::clamp(std::lround(static_cast<float>(std::min(v, a)) * k), 0L, 255L));
      const auto got =
          to_straight({static_cast<std::uint8_t>(v), 0, 0, static_cast<std::uint8_t>(a)});
      if (got[0] != want) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(RecordingPainter, KeepsEveryCallAsData) {
  RecordingPainter p;
  p.rect_filled({{0, 0}, {10, 10}}, 4, WHITE);
  const Vec2 tri[] = {{0, 0}, {5, 0}, {0, 5}};
  p.convex_filled(tri, BLACK);
  p.circle_stroke({5, 5}, 3, 1.5F, hex(0x4772b3));
  p.text({1, 2}, FontRole::Heading, 24, "Tavro", WHITE);
  p.push_clip({{0, 0}, {4, 4}});
  p.line({0, 0}, {4, 4}, 1, BLACK);
  p.pop_clip();
  ASSERT_EQ(p.ops().size(), 7u);
  EXPECT_EQ(p.all<tavro::ui::toolkit::paint::Text>().at(0).text, "Tavro");
  EXPECT_EQ(p.all<tavro::ui::toolkit::paint::Text>().at(0).size, 24);
  EXPECT_EQ(p.all<tavro::ui::toolkit::paint::ConvexFilled>().at(0).points.size(), 3u);
  EXPECT_EQ(p.all<tavro::ui::toolkit::paint::CircleStroke>().at(0).stroke, hex(0x4772b3));
  EXPECT_TRUE(std::holds_alternative<tavro::ui::toolkit::paint::PushClip>(p.ops()[4]));
}

// The ImGui painter converts at the boundary: the draw list holds straight-alpha colours.
TEST(DrawListPainter, HandsImGuiStraightAlpha) {
  Context ui;
  ui.begin_headless_frame({200, 100});
  ImGui::Begin("paint");
  ImDrawList* list = ImGui::GetWindowDrawList();
  const int before = list->VtxBuffer.Size;
  DrawListPainter p(list, ui);
  p.rect_filled({{10, 10}, {20, 20}}, 0, {64, 32, 0, 128});
  ASSERT_GT(list->VtxBuffer.Size, before);
  EXPECT_EQ(list->VtxBuffer[list->VtxBuffer.Size - 1].col, 0x80004080u);
  ImGui::End();
  ui.end_headless_frame();
}

TEST(Context, MeasuresTextAndCountsFrames) {
  Context ui;
  const Vec2 one = ui.measure_text(FontRole::Body, "M");
  const Vec2 three = ui.measure_text(FontRole::Body, "MMM");
  EXPECT_GT(one.x, 0);
  EXPECT_NEAR(three.x, 3 * one.x, 3.0);  // each measure is whole points up
  EXPECT_GT(ui.measure_text(FontRole::Body, "MMM", 30).x, three.x);
  EXPECT_GT(ui.measure_text(FontRole::Body, "MMMM MMMM MMMM", 0, one.x * 5).y, one.y * 2);
  EXPECT_EQ(ui.frame_number(), 0u);
  ui.begin_headless_frame({100, 100});
  ui.end_headless_frame();
  EXPECT_EQ(ui.frame_number(), 1u);
}

TEST(Context, RepaintDiscardAndCommandsAreTakenOnce) {
  Context ui;
  EXPECT_FALSE(ui.take_repaint());
  EXPECT_FALSE(ui.asked_repaint_delay());
  ui.request_repaint_after(std::chrono::milliseconds(500));
  ui.request_repaint_after(std::chrono::milliseconds(100));
  ui.request_repaint_after(std::chrono::milliseconds(300));
  // The earliest request is kept with the delay it asked, however long the caller took.
  EXPECT_EQ(ui.asked_repaint_delay(), std::chrono::milliseconds(100));
  auto at = ui.take_repaint();
  ASSERT_TRUE(at);
  EXPECT_LT(*at - std::chrono::steady_clock::now(), std::chrono::milliseconds(150));
  EXPECT_FALSE(ui.take_repaint());
  EXPECT_FALSE(ui.asked_repaint_delay());
  ui.request_repaint_after(std::chrono::milliseconds(40));
  ui.request_repaint();
  EXPECT_EQ(ui.asked_repaint_delay(), std::chrono::milliseconds(0));
  EXPECT_TRUE(ui.take_repaint());
  EXPECT_FALSE(ui.asked_repaint_delay());
  ui.request_discard("the language changed");
  ui.request_discard("the coordinate style changed");
  EXPECT_EQ(ui.take_discard(), "the language changed");
  EXPECT_FALSE(ui.take_discard());
  ui.push_command(tavro::ui::toolkit::command::Close{});
  EXPECT_EQ(ui.take_commands().size(), 1u);
  EXPECT_TRUE(ui.take_commands().empty());
  // A plug-in is registered once by name and runs at the end of every pass.
  int runs = 0;
  EXPECT_TRUE(ui.add_plugin("tavro::ComboStates", [&](Context&) { ++runs; }));
  EXPECT_FALSE(ui.add_plugin("tavro::ComboStates", [&](Context&) { runs += 100; }));
  ui.begin_headless_frame({100, 100});
  ui.end_headless_frame();
  EXPECT_EQ(runs, 1);
}

TEST(Widgets, RecordWidgetsAndAccessibilityNodes) {
  Context ui;
  std::string name = "Lee";
  bool check = true;
  for (int frame = 0; frame < 2; ++frame) {
    ui.begin_headless_frame({400, 300});
    ImGui::Begin("Form");
    button(ui, "OK##ok");
    button(ui, "Later", false);
    text_field(ui, "Name", name);
    checkbox(ui, "Remember", check);
    label(ui, "Hello");
    ImGui::End();
    ui.end_headless_frame();
  }
  const ImGuiID form = ImHashStr("Form");
  // The previous pass's focusable and enabled widgets, in order.
  auto focusable = ui.focusable_widgets(form);
  ASSERT_EQ(focusable.size(), 3u);
  const auto* ok = ui.access().find(Role::Button, "OK");
  ASSERT_TRUE(ok);
  EXPECT_EQ(focusable[0], ok->id);
  EXPECT_GT(ok->bounds.width(), 0);
  const auto* field = ui.access().find(Role::TextField, "Name");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->value, "Lee");
  ASSERT_TRUE(ui.access().find(Role::CheckBox, "Remember"));
  EXPECT_EQ(ui.access().find(Role::CheckBox, "Remember")->checked, true);
  EXPECT_TRUE(ui.access().find(Role::Label, "Hello"));
  // Clickable widgets inside a rectangle come with their left edges.
  auto clickable = ui.clickable_in_rect({{0, 0}, {400, 300}});
  EXPECT_EQ(clickable.size(), 3u);  // two buttons and the check box
}

TEST(Widgets, AFocusRequestGivesTheWidgetTheKeyboardFocus) {
  Context ui;
  std::string text;
  auto frame = [&] {
    ui.begin_headless_frame({400, 300});
    ImGui::Begin("Form");
    button(ui, "First");
    text_field(ui, "Field", text);
    ImGui::End();
    ui.end_headless_frame();
  };
  frame();
  frame();
  const Id field = ui.access().find(Role::TextField, "Field")->id;
  ui.request_focus(field);
  frame();
  frame();
  EXPECT_EQ(ui.focused_widget(), field);
  EXPECT_TRUE(ui.wants_text_input());
  const Id first = ui.access().find(Role::Button, "First")->id;
  ui.release_text_focus();
  ui.request_focus(first);
  frame();
  EXPECT_EQ(ui.focused_widget(), first);
  EXPECT_FALSE(ui.wants_text_input());
}

TEST(Theme, NamesAreExact) {
  EXPECT_EQ(interface_theme_from_name("high_contrast"), InterfaceTheme::HighContrast);
  EXPECT_EQ(interface_theme_from_name("high-contrast"), std::nullopt);
  EXPECT_EQ(interface_theme_from_name("Light"), std::nullopt);
  EXPECT_EQ(board_theme_from_name("light_wood"), BoardTheme::LightWood);
  EXPECT_EQ(board_theme_from_name("light-wood"), std::nullopt);
  EXPECT_EQ(label_message(InterfaceTheme::BlenderDark), "settings-theme-interface-blender-dark");
  EXPECT_EQ(label_message(BoardTheme::LightWood), "settings-theme-board-light-wood");
  for (auto t : {InterfaceTheme::BlenderDark, InterfaceTheme::Midnight, InterfaceTheme::Light,
                 InterfaceTheme::HighContrast}) {
    EXPECT_EQ(interface_theme_from_name(to_string(t)), t);
  }
}

ImU32 style_color(Context& ui, ImGuiCol c) {
  ui.make_current();
  return ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[c]);
}

TEST(Theme, PalettesLandOnTheStyleAndTheChromeRecord) {
  Context ui;
  // Before any theme: the blender_dark chrome.
  EXPECT_EQ(theme_chrome(ui).accent, hex(0x4772b3));
  EXPECT_EQ(theme_chrome(ui).fills[2], hex(0x1e1e22));
  struct Case {
    InterfaceTheme theme;
    Color window, button, hovered, text, border;
    bool light;
  };
  const Case cases[] = {
      {InterfaceTheme::BlenderDark, hex(0x181818), hex(0x545454), hex(0x656565), hex(0xc8c8c8),
       hex(0x1e1e1e), false},
      {InterfaceTheme::Midnight, hex(0x1a1e28), hex(0x343c50), hex(0x424c64), hex(0xbec6d6),
       hex(0x0e1016), false},
      {InterfaceTheme::Light, hex(0xf6f6f6), hex(0xd6d6d6), hex(0xc8c8c8), hex(0x3c3c3c),
       hex(0xaaaaaa), true},
      {InterfaceTheme::HighContrast, hex(0x000000), hex(0x282828), hex(0x464646), hex(0xffffff),
       hex(0xffffff), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(to_string(c.theme)));
    apply_theme(ui, c.theme, std::nullopt, 1.0F);
    EXPECT_EQ(style_color(ui, ImGuiCol_WindowBg), to_imgui(c.window));
    EXPECT_EQ(style_color(ui, ImGuiCol_Button), to_imgui(c.button));
    EXPECT_EQ(style_color(ui, ImGuiCol_ButtonHovered), to_imgui(c.hovered));
    EXPECT_EQ(style_color(ui, ImGuiCol_ButtonActive), to_imgui(palette(c.theme).accent));
    EXPECT_EQ(style_color(ui, ImGuiCol_Text), to_imgui(c.text));
    EXPECT_EQ(style_color(ui, ImGuiCol_Border), to_imgui(c.border));
    EXPECT_EQ(theme_colors(ui).light, c.light);
    EXPECT_EQ(theme_chrome(ui), palette(c.theme).chrome);
    ui.make_current();
    EXPECT_EQ(ImGui::GetStyle().WindowRounding, 6.0F);
    EXPECT_EQ(ImGui::GetStyle().FrameRounding, 4.0F);
    EXPECT_EQ(ImGui::GetStyle().FrameBorderSize, 1.0F);
  }
  // A custom accent replaces the pressed fill and the chrome's accent, and nothing else.
  apply_theme(ui, InterfaceTheme::Midnight, rgb(0xe0, 0x30, 0x30), 1.0F);
  EXPECT_EQ(style_color(ui, ImGuiCol_ButtonActive), to_imgui(rgb(0xe0, 0x30, 0x30)));
  EXPECT_EQ(theme_chrome(ui).accent, rgb(0xe0, 0x30, 0x30));
  EXPECT_EQ(theme_chrome(ui).border, palette(InterfaceTheme::Midnight).chrome.border);
  EXPECT_EQ(style_color(ui, ImGuiCol_Button), to_imgui(hex(0x343c50)));
}

TEST(Theme, ScaleIsClampedAndOnlyAChangeRepaints) {
  struct Case {
    float scale;
    float zoom;
  };
  const Case cases[] = {{0.2F, 0.5F}, {7.0F, 3.0F}, {1.25F, 1.25F}, {NAN, 1.0F}, {INFINITY, 1.0F}};
  for (const auto& c : cases) EXPECT_EQ(clamp_scale(c.scale), c.zoom) << c.scale;
  Context ui;
  apply_theme(ui, InterfaceTheme::BlenderDark, std::nullopt, 1.0F);
  EXPECT_FALSE(ui.take_repaint());  // the zoom was already 1
  apply_theme(ui, InterfaceTheme::BlenderDark, std::nullopt, 2.0F);
  EXPECT_EQ(ui.zoom(), 2.0F);
  EXPECT_TRUE(ui.take_repaint());
  ui.make_current();
  EXPECT_EQ(ImGui::GetStyle().WindowRounding, 12.0F);
  EXPECT_EQ(ImGui::GetIO().FontGlobalScale, 2.0F);
  apply_theme(ui, InterfaceTheme::BlenderDark, std::nullopt, 2.0F);
  EXPECT_FALSE(ui.take_repaint());
  ui.make_current();
  EXPECT_EQ(ImGui::GetStyle().WindowRounding, 12.0F);  // applying twice changes nothing
}

}  // namespace

// A layer drawn at a scale: it paints that many times as large about the origin, its widgets'
// records follow, and the pointer on what it painted reaches its widgets where they were laid out,
// also when a held widget's drag leaves the layer; scale 1 puts it back.
struct ScaledLayer {
  Context ui;
  float scale = 1.0F;
  bool clicked = false;
  float value = 0.0F;
  const Id layer = ImHashStr("Layer");
  void frame(std::vector<InputEvent> events = {}) {
    for (auto& e : events) ui.input().push(std::move(e));
    ui.begin_headless_frame({800, 600});
    ImGui::SetNextWindowPos({100, 80});
    ImGui::SetNextWindowSize({200, 120});
    ImGui::Begin("Layer");
    ImGui::SetCursorPos({20, 40});
    clicked = button(ui, "Press") || clicked;
    ImGui::SetCursorPos({20, 80});
    ImGui::SetNextItemWidth(160);
    ImGui::SliderFloat("##v", &value, 0.0F, 1.0F);
    ImGui::End();
    ui.set_layer_scale(layer, scale);
    ui.end_headless_frame();
  }
  // The box round every corner the layer painted.
  [[nodiscard]] Rect painted() const {
    const ImGuiWindow* w = ImGui::FindWindowByID(layer);
    Rect r{{1e9F, 1e9F}, {-1e9F, -1e9F}};
    for (const ImDrawVert& v : w->DrawList->VtxBuffer) {
      r.min = {std::min(r.min.x, v.pos.x), std::min(r.min.y, v.pos.y)};
      r.max = {std::max(r.max.x, v.pos.x), std::max(r.max.y, v.pos.y)};
    }
    return r;
  }
  [[nodiscard]] Rect button_rect() const {
    for (const auto& w : ui.widgets())
      if (w.layer == layer && w.click) return w.rect;
    return {};
  }
};

TEST(LayerScale, PaintsRecordsAndTakesThePointerAtItsScale) {
  for (const float k : {0.5F, 1.5F}) {
    SCOPED_TRACE(k);
    ScaledLayer s;
    s.scale = k;
    s.frame();
    s.frame();
    EXPECT_FLOAT_EQ(s.ui.layer_scale(s.layer), k);
    // Within the border's fringe of a pixel, scaled.
    const Rect painted = s.painted();
    EXPECT_NEAR(painted.min.x, 100 * k, 2.0F);
    EXPECT_NEAR(painted.min.y, 80 * k, 2.0F);
    EXPECT_NEAR(painted.max.x, 300 * k, 2.0F);
    EXPECT_NEAR(painted.max.y, 200 * k, 2.0F);
    // The button's record is where it was painted: laid out at (120, 120) in the window.
    const Rect shown = s.button_rect();
    EXPECT_NEAR(shown.min.x, 120 * k, 0.5F);
    EXPECT_NEAR(shown.min.y, 120 * k, 0.5F);
    // A click where it is seen presses it; one where it was laid out, off what it painted, not.
    const Vec2 seen = shown.center();
    const Vec2 laid{seen.x / k, seen.y / k};
    s.frame({PointerMoved{laid}, PointerButtonEvent{PointerButton::Primary, true, laid, {}}});
    s.frame({PointerButtonEvent{PointerButton::Primary, false, laid, {}}});
    s.frame();
    EXPECT_FALSE(s.clicked);
    s.frame({PointerMoved{seen}, PointerButtonEvent{PointerButton::Primary, true, seen, {}}});
    s.frame({PointerButtonEvent{PointerButton::Primary, false, seen, {}}});
    EXPECT_TRUE(s.clicked);
    EXPECT_EQ(s.ui.screen_pointer(), seen);
  }
}

TEST(LayerScale, AHeldSliderFollowsThePointerOffTheLayerAndScaleOneEndsIt) {
  ScaledLayer s;
  s.scale = 0.5F;
  s.frame();
  s.frame();
  // The slider is laid out from x 120 to 280 at y 160: painted from 60 to 140 at y 80.
  const Vec2 start{62, 81};
  s.frame({PointerMoved{start}, PointerButtonEvent{PointerButton::Primary, true, start, {}}});
  s.frame();
  EXPECT_LT(s.value, 0.1F);
  // Dragged right and down, off what the layer painted: the slider still reads it at its scale.
  const Vec2 off{110, 300};
  s.frame({PointerMoved{off}});
  s.frame();
  const float expected = (110.0F / 0.5F - 120.0F) / 160.0F;  // 0.875, within the grab's width
  EXPECT_NEAR(s.value, expected, 0.08F);
  s.frame({PointerButtonEvent{PointerButton::Primary, false, off, {}}});
  s.scale = 1.0F;
  s.frame();
  s.frame();
  EXPECT_FLOAT_EQ(s.ui.layer_scale(s.layer), 1.0F);
  EXPECT_NEAR(s.painted().min.x, 100.0F, 2.0F);
  // Unscaled again, the pointer reaches the window where it is.
  EXPECT_EQ(ImGui::GetIO().MousePos.x, off.x);
}
