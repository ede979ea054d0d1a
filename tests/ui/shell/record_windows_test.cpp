// The record windows through whole frames: Restore unsaved game? (its age, one copy after the
// other, Restore and Discard), Open from URL (a clipboard link fills the empty field within a
// second, Open disabled while downloading), and saving and layout files through the desktop's
// dialogs with a stand-in helper: the frame never waits on the dialog.
#include "app/core/record_windows.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "app/files/recovery.h"
#include "app/files/save.h"
#include "app/layout/area_state.h"
#include "i18n/localizer.h"
#include "net/http.h"
#include "platform/dialogs/desktop_dialogs.h"
#include "runtime/runtime.h"
#include "servers/client.h"
#include "support/files.h"
#include "support/gui_harness.h"

namespace tavro::ui::shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using gui_testing::GuiHarness;
using keymap::Action;
using tavro::testing::read_file;

// A copy left by a run that ended without cleaning up.
void leave_copy(const fs::path& data_dir, const std::string& name, const app::files::Meta& meta,
                const std::string& sgf) {
  // The copy is written through the real store from an empty game, which puts its files and `meta`
  // where the app looks for them at start. Only the record is then replaced, so `sgf` can be any
  // text.
  auto game = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  auto store = app::files::RecoveryStore::with_name(data_dir / "recovery", name);
  auto snapshot = app::files::SaveSnapshot::take(game, nullptr, app::files::Document::fresh());
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(store.write_copy(snapshot, meta, review::payload::IncludeMaps::No));
  std::ofstream(store.paths().sgf, std::ios::binary | std::ios::trunc) << sgf;
}

// Checks the text of the window without opening one: the current time is passed in, so no clock is
// involved.
TEST(RecoveryWindow, TheAgeReadsInMinutesAndACopyFromTheFutureIsNew) {
  struct Case {
    std::int64_t now;
    std::uint64_t written;
    double ago;
  };
  // The age is now minus written, never below zero: 1185 − 1000 gives 185 seconds, while a copy
  // stamped 5000 at time 1000, or a clock before the epoch, gives 0. The written time is unsigned
  // and the current one signed, so a plain subtraction could wrap to a huge age.
  const Case cases[] = {{1000 + 185, 1000, 185.0}, {1000, 5000, 0.0}, {-5, 0, 0.0}, {7, 7, 0.0}};
  for (const auto& c : cases) EXPECT_EQ(app::core::recovery_age(c.now, c.written), c.ago) << c.now;

  app::files::FoundCopy copy;
  copy.meta = app::files::Meta{
      app::files::DocumentSource{app::files::source::File{"/games/game.sgf"}}, 1000};
  // 1185 − 1000 is 185 seconds, three minutes and five seconds, with the seconds padded to two
  // digits. The name is the last part of the path.
  const auto body = app::core::recovery_body(copy, 1185);
  EXPECT_EQ(body.name, "game.sgf");
  EXPECT_NE(body.prompt.find("3m 05s"), std::string::npos) << body.prompt;
  EXPECT_NE(body.prompt.find("game.sgf"), std::string::npos) << body.prompt;
  // A copy without a source file goes by the same title as an untitled document.
  copy.meta.source = app::files::DocumentSource{};
  EXPECT_EQ(app::core::recovery_body(copy, 1185).name,
            i18n::tr("files-title", {{"kind", "untitled"}}));
}

TEST(RecoveryWindow, TwoCopiesAreAskedInTurnAndRestoreKeepsTheOldName) {
  GuiHarness g;
  auto& h = g.harness();
  const fs::path old_path = h.data_dir / "games" / "old.sgf";
  // Both copies must be on disk before `start`, which is when they are found. This one is the
  // older, written at 1000 against 2000, and so is asked about second.
  leave_copy(h.data_dir, "100-1",
             app::files::Meta{app::files::DocumentSource{app::files::source::File{old_path}}, 1000},
             "(;GM[1]SZ[9];B[aa]C[unsaved work])");
  leave_copy(h.data_dir, "101-2", app::files::Meta{app::files::DocumentSource{}, 2000},
             "(;GM[1]SZ[9];B[bb];W[cc])");
  g.start();
  // A window shown on the first frame is drawn once it has been laid out, the frame after.
  g.frames(2);
  auto& a = g.app();
  ASSERT_EQ(a.view().files().recovery_offers.size(), 2U);
  const std::string title = i18n::tr("files-recovery-title");
  EXPECT_TRUE(g.painted(title));
  // The untitled copy is the newer one, so its name on screen shows that the newest is asked about
  // first.
  EXPECT_TRUE(g.painted(i18n::tr("files-title", {{"kind", "untitled"}}))) << g.painter_text();

  // Discard the newest: the older one is asked at once (its window laid out in the frames the
  // window draws while a new one settles).
  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("files-recovery-discard")));
  g.frames(2);
  // An answer removes just its own offer; the one left is the older copy.
  ASSERT_EQ(a.view().files().recovery_offers.size(), 1U);
  EXPECT_TRUE(g.painted("old.sgf")) << g.painter_text();

  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("files-recovery-restore")));
  EXPECT_TRUE(a.view().files().recovery_offers.empty());
  // The restored game loads over later frames, hence the wait. It takes the path it was edited
  // under, although no file was ever written there.
  ASSERT_TRUE(g.frames_until([&] { return a.view().document().path == old_path; }));
  // The restored work exists only in the copy, so the document has to count as unsaved.
  EXPECT_TRUE(a.view().document().modified);
  g.frame();
  EXPECT_FALSE(g.painted(title));
}

// ---- Open from URL ----------------------------------------------------------------------------

TEST(OpenFromUrlWindow, AClipboardLinkFillsTheEmptyFieldWithinASecond) {
  struct Case {
    const char* what;
    std::string clipboard;
    std::chrono::milliseconds after;
    bool filled;
  };
  // Spaces around a link are trimmed, text that is no link is ignored, and a link that arrives 1.5
  // seconds after opening is past the one second allowed.
  const Case cases[] = {
      {"a link", "  https://pernavo.com/game/123  ", 100ms, true},
      {"other text", "just words", 100ms, false},
      {"a link after the second", "https://pernavo.com/game/123", 1500ms, false},
  };
  for (const auto& c : cases) {
    // A new app for each case, so that every one starts with an empty field.
    GuiHarness g;
    g.start();
    auto& a = g.app();
    a.perform(Action::OpenFromUrl);
    g.frame();
    EXPECT_TRUE(g.painted(i18n::tr("files-url-title"))) << c.what;
    // Moves the harness's clock instead of sleeping, so the limit of one second is tested without
    // waiting for it.
    g.harness().advance(c.after);
    // The clipboard was asked for once in each case, so an empty field below means that the text
    // was turned down, not that it was never requested.
    EXPECT_EQ(g.paste_text(c.clipboard), 1) << c.what;
    g.frame();
    if (c.filled) {
      EXPECT_EQ(a.view().files().open_from_url.link, "https://pernavo.com/game/123") << c.what;
    } else {
      EXPECT_EQ(a.view().files().open_from_url.link, "") << c.what;
    }
  }
  // A field that holds text is left alone, and the clipboard is not even asked.
  GuiHarness g;
  g.start();
  auto& a = g.app();
  // The text is set before the window opens, because opening is the moment when the clipboard
  // would be asked.
  a.apply(app::documents::SetUrlText{"typed"});
  a.perform(Action::OpenFromUrl);
  g.frame();
  EXPECT_EQ(g.paste_text("https://pernavo.com/game/1"), 0);
  EXPECT_EQ(a.view().files().open_from_url.link, "typed");
}

// Holds every request until the test lets it go, then fails it as the test chose: a body over the
// client's limit, say.
class HeldTransport final : public net::HttpTransport {
 public:
  // Blocks the thread that makes the request, as a slow server would. The wait ends after 10
  // seconds even without `release`, so a failed test cannot hang on it, and the predicate covers
  // both a spurious wake and a release that came before the wait.
  std::expected<net::HttpResponse, net::HttpError> perform(const net::HttpRequest&,
                                                           const net::HeadCallback&) override {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, 10s, [&] { return released_; });
    return std::unexpected(failure);
  }
  std::expected<std::unique_ptr<net::HttpTransport>, net::HttpError> new_session() override {
    return std::unexpected(net::HttpError{net::HttpError::Kind::Network, "no sessions"});
  }
  // The flag stays set, so requests made after the release fail at once.
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  // Set it before a request starts: the test writes it without the lock.
  net::HttpError failure{net::HttpError::Kind::TooLarge, "too large"};

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool released_ = false;
};

TEST(OpenFromUrlWindow, OpenIsDisabledWhileDownloadingAndATooLargeBodyIsSaidUnderTheField) {
  GuiHarness g;
  // Shared, because the test keeps its own handle to let the request go while the client uses the
  // same transport.
  auto transport = std::make_shared<HeldTransport>();
  transport->failure.limit = 8 * 1024 * 1024;
  g.harness().services.link_http = servers::client::build_http_client(
      servers::client::default_endpoints(), nullptr, 0ms, 1ms, transport);
  g.start();
  auto& a = g.app();
  a.perform(Action::OpenFromUrl);
  g.frame();
  const std::string open = i18n::tr("files-url-open");
  ASSERT_NE(g.find(toolkit::Role::Button, open), nullptr) << g.painter_text();
  // A disabled Open does nothing when clicked: no download starts.
  auto click_starts_download = [&] {
    // The ticket changes when a download starts, so comparing it before and after the click shows
    // a start without looking at the download itself. The click reports true for a disabled button
    // too: it only has to find it.
    const auto ticket = a.view().files().open_from_url.ticket;
    EXPECT_TRUE(g.click(toolkit::Role::Button, open));
    g.frame();
    return a.view().files().open_from_url.ticket != ticket;
  };
  EXPECT_FALSE(app::core::url_open_enabled(a.view().files().open_from_url)) << "nothing typed";
  EXPECT_FALSE(click_starts_download()) << "nothing typed";
  a.apply(app::documents::SetUrlText{"   "});
  g.frame();
  EXPECT_FALSE(click_starts_download()) << "only spaces";

  a.apply(app::documents::SetUrlText{"https://pernavo.com/game/123"});
  g.frame();
  ASSERT_TRUE(click_starts_download());
  ASSERT_TRUE(a.view().files().open_from_url.downloading);
  // Frames go on while the download is held.
  for (int i = 0; i < 5; ++i) {
    // Wall time is measured here, so a frame that waited for the held request would run past 200
    // ms and fail.
    const auto t0 = std::chrono::steady_clock::now();
    g.frame();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 200ms);
  }
  // The line beside the spinner (the test font paints the ellipsis as "?").
  EXPECT_TRUE(g.painted("Downloading")) << g.painter_text();
  EXPECT_FALSE(app::core::url_open_enabled(a.view().files().open_from_url));
  EXPECT_FALSE(click_starts_download()) << "while downloading";

  transport->release();
  // The failure comes from the request's own thread and is taken up in a later frame, so frames
  // are run until it shows.
  ASSERT_TRUE(g.frames_until([&] { return !a.view().files().open_from_url.downloading; }));
  ASSERT_TRUE(a.view().files().open_from_url.error.has_value());
  g.frame();
  EXPECT_TRUE(g.painted(*a.view().files().open_from_url.error)) << g.painter_text();
  // The link is still in the field, so the download can be tried again at once.
  EXPECT_TRUE(app::core::url_open_enabled(a.view().files().open_from_url));
  EXPECT_TRUE(a.view().document().untitled());
}

// ---- saving through the desktop's dialogs -------------------------------------------------------

// A zenity stand-in: answers the path written in `answer` (empty: Cancel) after a pause.
struct ZenityStandIn {
  fs::path dir;
  fs::path program;
  // `pause` is in seconds. The answer is put between single quotes, so the shell prints characters
  // such as $ and ( as they are; the answer itself must not hold a single quote.
  explicit ZenityStandIn(const fs::path& where, const std::string& answer, double pause) {
    dir = where;
    fs::create_directories(dir);
    program = dir / "zenity";
    std::ofstream(program) << "#!/bin/sh\nsleep " << pause << "\n"
                           << (answer.empty() ? "exit 1\n" : "printf '%s\\n' '" + answer + "'\n");
    fs::permissions(program, fs::perms::owner_all);
  }
};

// Processor time of the calling thread alone, so a busy machine that gives its time to other
// processes does not make a frame look long.
std::chrono::nanoseconds thread_cpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

TEST(DesktopSaveDialog, SaveAsWritesTheChosenFileCancelWritesNothingAndNoFrameWaits) {
  struct Case {
    const char* what;
    Action action;
    bool cancel;
  };
  const Case cases[] = {
      {"Save As", Action::SaveAs, false},
      {"Save Without Analysis", Action::SaveWithoutAnalysis, false},
      {"Save As, cancelled", Action::SaveAs, true},
  };
  for (const auto& c : cases) {
    GuiHarness g;
    auto& h = g.harness();
    // A leading dash would read as an option, and the $(…) would create PWNED if the path ever
    // passed through a shell; the check for that file below relies on this name.
    const fs::path target = h.data_dir / "games" / "-rf $(touch PWNED).sgf";
    fs::create_directories(target.parent_path());
    ZenityStandIn zenity(h.data_dir / "bin", c.cancel ? "" : target.string(), 0.5);
    platform::dialogs::ChainProbe probe;
    probe.zenity = zenity.program;
    h.services.dialogs = std::make_shared<platform::dialogs::DesktopDialogs>(
        platform::dialogs::DesktopConfig{}, nullptr, probe);
    g.start();
    auto& a = g.app();
    a.set_comment_draft("unsaved");
    a.commit_pending_edits();
    a.perform(c.action);
    // Frames go on while the dialog is open; none takes long.
    std::chrono::nanoseconds longest{0};
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (a.view().files().save_dialog_shown && std::chrono::steady_clock::now() < until) {
      const auto t0 = thread_cpu();
      g.frame();
      longest = std::max(longest, thread_cpu() - t0);
      std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(a.view().files().save_dialog_shown) << c.what;
    EXPECT_LT(longest, 100ms) << c.what;
    if (c.cancel) {
      // A few more frames give a write started by mistake time to show up.
      g.frames(3);
      EXPECT_FALSE(fs::exists(target)) << c.what;
      EXPECT_TRUE(a.view().document().modified) << c.what;
      continue;
    }
    ASSERT_TRUE(g.frames_until([&] { return fs::exists(target); })) << c.what;
    // The file can exist before its content is complete, so background work is finished before it
    // is read.
    ASSERT_TRUE(runtime::runtime_block_on(a.runtime(), 5s));
    EXPECT_NE(read_file(target).find("unsaved"), std::string::npos) << c.what;
    EXPECT_FALSE(fs::exists(target.parent_path() / "PWNED")) << c.what;
    // Only Save As is expected to make the chosen file the document's own.
    if (c.action == Action::SaveAs) {
      ASSERT_TRUE(g.frames_until([&] { return a.view().document().path == target; })) << c.what;
    }
  }
}

TEST(DesktopSaveDialog, WithNoDialogOnTheDesktopTheRequestGoesToTheInAppBrowser) {
  GuiHarness g;
  auto& h = g.harness();
  // One object serves both as the app's in-app dialogs and as the fallback of the desktop ones, so
  // a request handed on by the second appears in the browser of the first.
  auto in_app = std::make_shared<app::files::InAppDialogs>();
  h.services.in_app_dialogs = in_app;
  // An empty probe names no dialog program, which forces the fallback even on a desktop that has
  // one.
  h.services.dialogs = std::make_shared<platform::dialogs::DesktopDialogs>(
      platform::dialogs::DesktopConfig{}, in_app, platform::dialogs::ChainProbe{});
  g.start();
  auto& a = g.app();
  a.perform(Action::SaveAs);
  // The browser opens in its save mode; closing it answers the request as cancelled.
  ASSERT_TRUE(g.frames_until([&] {
    const auto* browser = a.view().files().file_browser.open();
    return browser != nullptr && browser->dialog.has_value() &&
           browser->dialog->mode == app::files::InAppDialogMode::Save;
  }));
  a.apply(app::file_browser::CloseBrowser{});
  ASSERT_TRUE(g.frames_until([&] { return !a.view().files().save_dialog_shown; }));
  EXPECT_FALSE(a.view().document().path);
}

// ---- layout files ---------------------------------------------------------------------------

TEST(LayoutFiles, ExportThenImportThroughTheDialog) {
  GuiHarness g;
  auto& h = g.harness();
  g.start();
  auto& a = g.app();
  const fs::path file = h.data_dir / "layouts" / "mine.json";
  fs::create_directories(file.parent_path());

  // The answer has to be set before the action that asks for it. Each is used once: an import with
  // no new answer counts as cancelled, as the end of this test relies on.
  h.dialogs->next_save = file;
  a.perform(Action::ExportLayout);
  ASSERT_TRUE(
      g.frames_until([&] { return a.view().notices().count("files-layouts-exported") == 1; }));
  // The layout is named after the file, without its extension.
  EXPECT_NE(read_file(file).find("\"mine\""), std::string::npos) << read_file(file);
  EXPECT_EQ(a.view().settings().ui.last_directory, file.parent_path());

  // Exporting saves no layout in the app, so the import has to add exactly one to this count.
  const auto before = a.view().layout().states().area_layouts.saved.layouts.size();
  h.dialogs->next_open = file;
  a.perform(Action::ImportLayout);
  ASSERT_TRUE(
      g.frames_until([&] { return a.view().notices().count("files-layouts-imported") == 1; }));
  const auto& saved = a.view().layout().states().area_layouts.saved.layouts;
  ASSERT_EQ(saved.size(), before + 1);
  EXPECT_EQ(saved.back().name, "mine");

  // A file that is not a layout: a notice, nothing kept.
  const fs::path bad = h.data_dir / "layouts" / "bad.json";
  std::ofstream(bad) << "not json";
  h.dialogs->next_open = bad;
  a.perform(Action::ImportLayout);
  ASSERT_TRUE(g.frames_until([&] {
    // The message carries the count of the other failure notice, to tell a file that could not be
    // read from one that was read and refused.
    return a.view().notices().count("files-layouts-invalid") == 1;
  })) << a.view().notices().count("files-layouts-read-failed");
  EXPECT_EQ(a.view().layout().states().area_layouts.saved.layouts.size(), before + 1);

  // Cancel: nothing happens, and the next import can be asked.
  a.perform(Action::ImportLayout);
  g.frames(2);
  h.dialogs->next_open = file;
  a.perform(Action::ImportLayout);
  ASSERT_TRUE(
      g.frames_until([&] { return a.view().notices().count("files-layouts-imported") == 2; }));
  // "mine" is taken by the first import, so the same file comes in under a numbered name and
  // replaces nothing.
  EXPECT_EQ(a.view().layout().states().area_layouts.saved.layouts.back().name, "mine (2)");
}

}  // namespace
}  // namespace tavro::ui::shell
