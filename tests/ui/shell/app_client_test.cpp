// The App behind the frame, without a window: dropped files, quitting and the exit path.
#include "ui/shell/app_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "app/core/app.h"
#include "app/files/record.h"
#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "settings/keyring.h"
#include "support/files.h"

namespace tavro::ui::frame {
namespace {
namespace fs = std::filesystem;

std::vector<std::string> titles(toolkit::Context& ui) {
  std::vector<std::string> out;
  for (auto& c : ui.take_commands()) {
    if (auto* t = std::get_if<toolkit::command::SetTitle>(&c)) out.push_back(t->title);
  }
  return out;
}

// One frame of the window without a display: the logic step and the drawing step.
void frame_of(shell::AppFrameClient& client, toolkit::Context& ui) {
  Frame frame(client, std::nullopt);
  ui.begin_headless_frame({1280, 820});
  frame.logic(ui);
  frame.update(ui);
  ui.end_headless_frame();
}

std::unique_ptr<shell::AppFrameClient> client_of(app::harness::Harness& h) {
  auto built = shell::AppFrameClient::create(h.startup, h.services, nullptr);
  EXPECT_TRUE(built.has_value()) << (built ? std::string() : built.error());
  return built ? std::move(*built) : nullptr;
}

// The keyring is first asked once the first frame is on the screen (loading the desktop's bus
// before would cost the first frame its memory), and only once.
TEST(AppFrameClient, TheKeyringIsProbedOnceTheFirstFrameIsShown) {
  struct Counting final : settings::SecretStore {
    explicit Counting(std::shared_ptr<std::atomic<int>> n) : lookups(std::move(n)) {}
    std::expected<void, std::string> store(std::string_view, std::string_view,
                                           std::string_view) override {
      return {};
    }
    std::expected<std::optional<std::string>, std::string> lookup(std::string_view,
                                                                  std::string_view) override {
      ++*lookups;
      return std::optional<std::string>();
    }
    std::expected<void, std::string> remove(std::string_view, std::string_view) override {
      return {};
    }
    bool persistent() const override { return true; }
    std::shared_ptr<std::atomic<int>> lookups;
  };
  app::harness::Harness h;
  auto lookups = std::make_shared<std::atomic<int>>(0);
  h.services.keyring = [lookups] { return std::make_unique<Counting>(lookups); };
  auto client = client_of(h);
  ASSERT_TRUE(client);
  toolkit::Context ui;
  frame_of(*client, ui);
  frame_of(*client, ui);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(lookups->load(), 0) << "asked before any frame was shown";
  client->presented(ui);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (lookups->load() == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(lookups->load(), 1);
  frame_of(*client, ui);
  client->presented(ui);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(lookups->load(), 1) << "asked again at a later frame";
}

// Work the window holds for the first frame (the stones of an empty board's theme) runs once that
// frame is on the screen, and once; asked for after it, it runs at once.
TEST(AppFrameClient, WorkHeldForTheFirstFrameRunsWhenItIsShown) {
  app::harness::Harness h;
  auto client = client_of(h);
  ASSERT_TRUE(client);
  toolkit::Context ui;
  int ran = 0;
  client->after_first_frame([&ran] { ++ran; });
  frame_of(*client, ui);
  EXPECT_EQ(ran, 0) << "ran before any frame was shown";
  client->presented(ui);
  EXPECT_EQ(ran, 1);
  frame_of(*client, ui);
  client->presented(ui);
  EXPECT_EQ(ran, 1) << "ran again at a later frame";
  client->after_first_frame([&ran] { ++ran; });
  EXPECT_EQ(ran, 2);
}

// The window's first frame is whole: it draws the board of the command line's record and every
// other panel with its content, as the frames after it do; the work held for the first frame
// starts after it, and it is the frame start-up is timed to.
TEST(AppFrameClient, TheFirstFrameDrawsTheBoardAndEveryPanelWithItsContent) {
  const auto names = [](toolkit::Context& ui) {
    std::vector<std::string> out;
    for (const auto& n : ui.access().nodes()) out.push_back(n.name);
    return out;
  };
  app::harness::Harness h;
  h.startup.sgf = h.write_file("first.sgf", "(;SZ[9];B[ee];W[cc])");
  auto client = client_of(h);
  ASSERT_TRUE(client);
  toolkit::Context ui;
  int ran = 0;
  client->after_first_frame([&ran] { ++ran; });
  std::vector<std::vector<std::string>> seen;
  for (int frame = 0; frame < 2; ++frame) {
    frame_of(*client, ui);
    seen.push_back(names(ui));
    EXPECT_EQ(ran, frame) << "frame " << frame;
    EXPECT_EQ(h.logs->contains("whole frame shown"), frame > 0) << "frame " << frame;
    client->presented(ui);
    EXPECT_EQ(ran, 1) << "frame " << frame;
    EXPECT_TRUE(h.logs->contains("whole frame shown")) << "frame " << frame;
  }
  EXPECT_EQ(seen[0], seen[1]);
  const auto has = [](const std::vector<std::string>& v, std::string_view name) {
    return std::ranges::find(v, name) != v.end();
  };
  for (const std::string_view name : {"Board area", "Moves area", "Comment area", "Tree area",
                                      "Go board", "1 E5", "Comment", "Tree"}) {
    EXPECT_TRUE(has(seen[0], name)) << name;
  }
}

TEST(AppFrameClient, TheCommandLineRecordIsNamedInTheTitleOnTheFirstFrame) {
  app::harness::Harness h;
  h.startup.sgf = h.write_file("first.sgf", "(;SZ[9];B[ee];W[cc])");
  auto client = client_of(h);
  toolkit::Context ui;
  frame_of(*client, ui);
  EXPECT_EQ(titles(ui), std::vector<std::string>{"first.sgf — Tavro.AI"});
  frame_of(*client, ui);
  EXPECT_TRUE(titles(ui).empty());  // an unchanged document sets no title again
}

// The glyphs asked for an opened record are those of all its texts, whether read one by one or
// passed over where they hold nothing but ASCII.
TEST(AppFrameClient, AnOpenedRecordAsksForTheGlyphsOfItsTexts) {
  const std::string record =
      "(;SZ[9]PB[Kim 김]C[plain words];B[ee]C[more plain words]"
      "(;W[cc]N[뷁]C[a side line])(;W[dd]C[曺薰鉉 in a variation]))";
  auto opened = app::files::read_record(record, "g.sgf");
  ASSERT_TRUE(opened);
  toolkit::Context shown;
  shell::add_record_glyphs(shown, opened->game, fs::path("그림.sgf"));
  toolkit::Context each;
  each.add_glyphs("그림.sgf");
  for (const auto key : opened->game.all_nodes()) {
    const auto& node = opened->game.node(key);
    if (auto name = node.name()) each.add_glyphs(*name);
    if (auto comment = node.comment()) each.add_glyphs(*comment);
  }
  each.add_glyphs("Kim 김");
  for (std::uint32_t cp : {0xAE40U, 0xBDC1U, 0x66FAU, 0xADF8U})
    EXPECT_TRUE(shown.extra_glyphs().points().contains(cp)) << std::hex << cp;
  for (std::uint32_t cp : each.extra_glyphs().points())
    EXPECT_TRUE(shown.extra_glyphs().points().contains(cp)) << std::hex << cp;
}

// A record handed to the running window asks for the glyphs that looking through the same
// record read in the foreground asks for, from the characters its reader gathered.
TEST(AppFrameClient, ARecordHandedOverAsksForTheGlyphsOfOneReadInTheForeground) {
  app::harness::Harness h;
  auto client = client_of(h);
  toolkit::Context ui;
  frame_of(*client, ui);
  const std::string record =
      "(;SZ[9]PB[曺薰鉉]PW[Lee];B[ee]C[한 수](;W[cc]N[뷁]C[side])(;W[dd]C[Ωmega]))";
  const fs::path path = h.write_file("대국.sgf", record);
  client->on_dropped_files(ui, {path});
  for (int i = 0; i < 2500 && client->app().view().document().path != path; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    frame_of(*client, ui);
  }
  ASSERT_EQ(client->app().view().document().path, path);
  ASSERT_TRUE(client->app().view().document().record_characters);
  frame_of(*client, ui);

  auto opened = app::files::read_record(record, "대국.sgf");
  ASSERT_TRUE(opened);
  toolkit::Context looked;
  shell::add_record_glyphs(looked, opened->game, path);
  EXPECT_EQ(ui.extra_glyphs().points(), looked.extra_glyphs().points());
  for (std::uint32_t cp : {0x66FAU, 0xBDC1U, 0x3A9U, 0xB300U})  // 曺 뷁 Ω 대
    EXPECT_TRUE(ui.extra_glyphs().points().contains(cp)) << std::hex << cp;
}

TEST(AppFrameClient, DroppedFilesOpenTheFirstAndRefuseUnreadableOnes) {
  app::harness::Harness h;
  auto client = client_of(h);
  toolkit::Context ui;
  frame_of(*client, ui);
  EXPECT_EQ(titles(ui), std::vector<std::string>{"Untitled — Tavro.AI"});

  const fs::path a = h.write_file("a.sgf", "(;SZ[9];B[ee])");
  const fs::path b = h.write_file("b.sgf", "(;SZ[9];B[cc];W[gg])");
  client->on_dropped_files(ui, {a, b});
  // The record is read in the background; the title follows on the frame that installs it.
  for (int i = 0; i < 2500 && !client->app().view().document().path; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    frame_of(*client, ui);
  }
  ASSERT_TRUE(client->app().view().document().path.has_value());
  EXPECT_EQ(client->app().view().document().path->filename(), "a.sgf");
  EXPECT_EQ(titles(ui), std::vector<std::string>{"a.sgf — Tavro.AI"});
  // The second file is not opened, and a warning says so.
  ASSERT_EQ(client->app().view().notices().count("files-drop-others"), 1U);
  for (const auto& n : client->app().view().notices().items()) {
    if (n.text.message != "files-drop-others") continue;
    EXPECT_EQ(n.kind, app::core::NoticeKind::Warning);
    EXPECT_EQ(n.arg("name"), "a.sgf");
    EXPECT_EQ(n.arg("count"), "1");
  }

  // An unreadable record leaves the open one in place and says why.
  client->on_dropped_files(ui, {h.data_dir / "missing.sgf"});
  for (int i = 0; i < 2500 && client->app().view().notices().count("files-load-failed") == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    frame_of(*client, ui);
  }
  EXPECT_EQ(client->app().view().document().path->filename(), "a.sgf");
  EXPECT_EQ(client->app().view().notices().count("files-load-failed"), 1U);
  EXPECT_TRUE(titles(ui).empty());
}

// Each of the App's requests to the window is taken once, by the request that names it.
TEST(AppFrameClient, EachRequestIsTakenOnceByItsOwnName) {
  using app::core::FrameRequest;
  struct Case {
    const char* name;
    std::function<void(app::core::App&)> ask;
    FrameRequest request;
  };
  const Case cases[] = {
      {"close window",
       [](app::core::App& a) { a.apply(app::core::command::Perform{keymap::Action::CloseWindow}); },
       FrameRequest::CloseWindow},
      {"full screen",
       [](app::core::App& a) {
         a.apply(app::core::command::Perform{keymap::Action::ToggleFullscreen});
       },
       FrameRequest::Fullscreen},
      {"raise",
       [](app::core::App& a) {
         a.handle_event(
             runtime::ui_event::LaunchReceived{runtime::Launch{runtime::Launch::Show{}}});
       },
       FrameRequest::RaiseWindow},
  };
  for (const auto& c : cases) {
    app::harness::Harness h;
    auto client = client_of(h);
    app::core::App& a = client->app();
    c.ask(a);
    for (const FrameRequest other :
         {FrameRequest::CloseWindow, FrameRequest::Fullscreen, FrameRequest::RaiseWindow}) {
      if (other != c.request) {
        EXPECT_FALSE(a.take_request(other)) << c.name;
      }
    }
    EXPECT_TRUE(a.take_request(c.request)) << c.name;
    EXPECT_FALSE(a.take_request(c.request)) << c.name << ": taken twice";
  }
}

// The quit flow's frame step, the quit question's answer and the exit, through the App only.
TEST(AppFrameClient, TheQuitQuestionIsAnsweredThroughCommands) {
  app::harness::Harness h;
  auto client = client_of(h);
  app::core::App& a = client->app();
  a.apply(app::session::PlayAt{game::Point{3, 3}});
  ASSERT_TRUE(a.view().document().modified);
  a.apply(app::core::command::Perform{keymap::Action::Quit});
  a.frame_step(app::core::FrameStep::BeforeWindows);
  EXPECT_FALSE(a.view().files().quit_closing);  // the unsaved note is asked about first
  a.apply(app::questions::AnswerQuit{app::forms::quit::QuitAnswer::DiscardAndQuit});
  a.frame_step(app::core::FrameStep::BeforeWindows);
  EXPECT_TRUE(a.view().files().quit_closing);
  a.exit();
  a.exit();  // a second exit does nothing
}

TEST(AppFrameClient, QuitAsksTheWindowToClose) {
  app::harness::Harness h;
  auto client = client_of(h);
  EXPECT_FALSE(client->wants_exit());
  app::harness::core_of(client->app()).perform(keymap::Action::Quit);
  app::harness::core_of(client->app())
      .quit_frame();  // the frame's step of the quit flow: nothing is unsaved
  EXPECT_TRUE(client->wants_exit());
}

TEST(AppFrameClient, ACloseWithUnsavedEditsAsksFirst) {
  app::harness::Harness h;
  auto client = client_of(h);
  toolkit::Context ui;
  EXPECT_TRUE(client->on_close_requested(ui));
  app::harness::core_of(client->app()).set_comment_draft("an edit");
  app::harness::core_of(client->app()).commit_pending_edits();
  EXPECT_FALSE(client->on_close_requested(ui));
  EXPECT_FALSE(client->wants_exit());
}

TEST(AppFrameClient, TheExitWritesChangedSettingsUnlessWithheld) {
  struct Case {
    const char* name;
    bool change;
    bool withheld;
    bool written;
  };
  const Case cases[] = {
      {"changed", true, false, true},
      {"unchanged", false, false, false},
      {"withheld", true, true, false},
  };
  for (const auto& c : cases) {
    app::harness::Harness h;
    h.startup.persist_withheld = c.withheld;
    const fs::path file = *h.startup.settings_path;
    fs::remove(file);
    auto client = client_of(h);
    if (c.change)
      app::harness::core_of(client->app())
          .record_window_size(1234, client->app().view().settings().ui.window_height);
    client->on_exit();
    EXPECT_EQ(fs::exists(file), c.written) << c.name;
    if (c.written) {
      const std::string text = tavro::testing::read_file(file);
      EXPECT_NE(text.find("1234"), std::string::npos) << c.name;
    }
    // A second exit (the destructor's) writes nothing more.
    fs::remove(file);
    client.reset();
    EXPECT_FALSE(fs::exists(file)) << c.name;
  }
}

}  // namespace
}  // namespace tavro::ui::frame
