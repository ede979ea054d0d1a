// The help window in a real window: pictures of pages at two widths in English and Japanese (for
// a person to look at), and a still page that asks for no frames.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "app/harness/harness.h"
#include "support/window_run.h"
#include "ui/frame/scenes.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/host.h"

namespace tavro::ui::help {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Drives the whole program in a live window through a callback that runs once a frame and returns
// false to end the run. The picture tests set language, size and page on frame 0, ask for a
// screenshot on frame 20 and stop once its file is written. The idle test instead waits until the
// page is still and then counts the frames drawn in the next five seconds. All of them skip when
// DISPLAY is not set.
void open_on(app::core::Inside& a, tavro::help::PageId page) {
  if (!a.view().window_open(app::core::WindowId::Help)) a.perform(keymap::Action::ShowHelp);
  // The request is the page's title message, a # and the current frame number. The number sets it
  // apart from an earlier request for the same page, because a repeated string counts as nothing
  // new.
  a.layout().states_mut().area_frame.help_page =
      std::string(tavro::help::page_title_message(page)) + "#" +
      std::to_string(a.view().clock().frame);
}

// Writes build/release/help-shots/<lang>-<page>-<width>.png.
TEST(HelpLive, PicturesOfPagesAtTwoWidths) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const fs::path folder = fs::path(TAVRO_BINARY_DIR) / "help-shots";
  fs::create_directories(folder);
  for (const char* language : {"en", "ja"}) {
    for (const float width : {420.0F, 900.0F}) {
      for (const tavro::help::PageId page :
           {tavro::help::PageId{0}, tavro::help::PageId{56}, tavro::help::PageId{63},
            tavro::help::PageId{71}, tavro::help::PageId{77}}) {
        SCOPED_TRACE(fmt::format("{} page {} at {}", language, page, width));
        // A new window for each picture, so no language, size or page carries over from the one
        // before.
        gui_testing::LiveWindow w;
        const fs::path file = folder / fmt::format("{}-{}-{}.png", language, page, width);
        // Empty until the picture has been handled, then the error text, or an empty string when
        // the file was written. Shared ownership keeps it and the mutex alive for the screenshot
        // callback, however late that runs.
        auto done = std::make_shared<std::optional<std::string>>();
        auto mutex = std::make_shared<std::mutex>();
        bool asked = false;
        auto status = w.run(
            [&](toolkit::Context& ui, int frame) {
              if (frame == 0) {
                const std::string tag = language;
                w.app()->change_settings([&](settings::Settings& s) { s.display.language = tag; });
                w.ui_states()->windows.help.size = {width, 760};
                open_on(*w.app(), page);
              }
              // The frames before this one give the new language, size and page time to take
              // effect; asked keeps the request to one.
              if (frame == 20 && !asked) {
                asked = true;
                ui.push_command(
                    toolkit::command::Screenshot{[done, mutex, file](toolkit::Picture p) {
                      std::lock_guard lock(*mutex);
                      *done = frame::scenes::write_png(p, file).value_or("");
                    }});
              }
              {
                std::lock_guard lock(*mutex);
                if (done->has_value()) return false;
              }
              // A still page asks for no frames by itself, so without this the count might never
              // reach 20 and no picture would be taken.
              ui.request_repaint();
              // Gives up after 200 frames; done is then still empty and the check after the run
              // fails.
              return frame < 200;
            },
            30s);
        ASSERT_TRUE(status.has_value()) << status.error();
        ASSERT_TRUE(done->has_value());
        EXPECT_EQ(**done, "");
        EXPECT_TRUE(fs::exists(file));
      }
    }
  }
}

// Writes build/release/help-shots/<lang>-<page>-<width>.png of a few pages of each written
// chapter; TAVRO_HELP_SHOT_PAGES ("11,13,25") names other pages.
TEST(HelpLive, PicturesOfTheWrittenChapters) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const fs::path folder = fs::path(TAVRO_BINARY_DIR) / "help-shots";
  fs::create_directories(folder);
  // Page 56 is also in the test above, so its English and Japanese pictures have the same file
  // names in both.
  std::vector<tavro::help::PageId> pages{4, 5, 10, 12, 18, 22, 30, 31, 34, 51, 56};
  if (const char* list = std::getenv("TAVRO_HELP_SHOT_PAGES")) {
    pages.clear();
    // Reads numbers up to the first place where none can be read: "11,13" gives both, while
    // "11,,13" stops after 11. A variable that is set but empty leaves no pages, and so no
    // pictures.
    for (const char* p = list; *p != '\0';) {
      char* end = nullptr;
      const long n = std::strtol(p, &end, 10);
      if (end == p) break;
      pages.push_back(tavro::help::page_from_byte(static_cast<unsigned>(n)));
      // Skips one comma. At any other character the next round starts on it, and ends the loop
      // unless a number can be read there.
      p = *end == ',' ? end + 1 : end;
    }
  }
  for (const char* language : {"en", "de", "ja"}) {
    for (const float width : {420.0F, 900.0F}) {
      for (const tavro::help::PageId page : pages) {
        SCOPED_TRACE(fmt::format("{} page {} at {}", language, page, width));
        gui_testing::LiveWindow w;
        const fs::path file = folder / fmt::format("{}-{}-{}.png", language, page, width);
        auto done = std::make_shared<std::optional<std::string>>();
        auto mutex = std::make_shared<std::mutex>();
        bool asked = false;
        auto status = w.run(
            [&](toolkit::Context& ui, int frame) {
              if (frame == 0) {
                const std::string tag = language;
                w.app()->change_settings([&](settings::Settings& s) { s.display.language = tag; });
                w.ui_states()->windows.help.size = {width, 760};
                open_on(*w.app(), page);
              }
              // The same wait as above: the picture must show the page after the changes of frame
              // 0, not during them.
              if (frame == 20 && !asked) {
                asked = true;
                ui.push_command(
                    toolkit::command::Screenshot{[done, mutex, file](toolkit::Picture p) {
                      std::lock_guard lock(*mutex);
                      *done = frame::scenes::write_png(p, file).value_or("");
                    }});
              }
              {
                std::lock_guard lock(*mutex);
                if (done->has_value()) return false;
              }
              ui.request_repaint();
              return frame < 200;
            },
            30s);
        // A failed assertion leaves the whole test, so the remaining pages and languages get no
        // pictures.
        ASSERT_TRUE(status.has_value()) << status.error();
        ASSERT_TRUE(done->has_value());
        EXPECT_EQ(**done, "");
        EXPECT_TRUE(fs::exists(file));
      }
    }
  }
}

TEST(HelpLive, AStillPageAsksForNoFrames) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  gui_testing::LiveWindow w;
  // The moment the page was found still; empty while the test is waiting for that.
  std::optional<std::chrono::steady_clock::time_point> first;
  std::optional<std::chrono::steady_clock::time_point> opened;
  int idle_frames = 0;
  gui_testing::IdleStart idle;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        const auto now = std::chrono::steady_clock::now();
        if (frame == 0) {
          open_on(*w.app(), 77);
          opened = now;
        }
        // Still from two seconds after the page opened, once no notice is listed and the page's
        // characters are baked and drawn.
        if (!first) {
          if (!idle.begins(ui, *w.host(),
                           now - *opened >= 2s && w.app()->view().notices().items().empty()))
            return true;
          // Counting starts with the next frame, so the one that finds the page still is not held
          // against it.
          first = now;
          // Asks for the one frame that ends the test. On a page that draws nothing, no other
          // frame would come to return false, and the run would last until its 30 second limit.
          ui.request_repaint_after(5s);
          return true;
        }
        // A frame at 3 s counts as an idle one; a frame at 4.96 s ends the run. The 50 ms allow
        // for the requested frame coming slightly early.
        if (now - *first < 5s - 50ms) {
          ++idle_frames;
          return true;
        }
        return false;
      },
      30s);
  ASSERT_TRUE(status.has_value()) << status.error();
  // Zero, not a small number: even one frame drawn in the still period fails the test.
  EXPECT_EQ(idle_frames, 0);
}

}  // namespace
}  // namespace tavro::ui::help
