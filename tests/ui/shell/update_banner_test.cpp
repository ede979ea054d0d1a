// The update banner through whole frames: an update check's answer shows the release row, its
// buttons act in the frame they are clicked (Ignore this version, Dismiss, Restart now through the
// quit flow), a failed self-update offers Dismiss back to nothing under way, and the engine row
// follows the offer (model only, faster build with a model, Ignore this build).
#include "app/updates/update_banner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/harness/harness.h"
#include "app/questions/questions.h"
#include "support/gui_harness.h"
#include "ui/shell/app_client.h"

namespace tavro::ui::shell {
namespace {

namespace ue = runtime::ui_event;
namespace up = services::updates;
namespace su = services::self_update;
using gui_testing::GuiHarness;

// A short 9x9 game with two moves, so that the App starts with a record open.
constexpr const char* RECORD = "(;GM[1]SZ[9];B[aa];W[bb])";

// The version is moved into the release first, so the address is built from r.version; the
// parameter may be empty by then. The host ends in .invalid, a reserved name that does not
// resolve, so nothing can be downloaded from it.
up::LatestRelease release(std::string version) {
  up::LatestRelease r;
  r.version = std::move(version);
  up::Artifact a;
  a.os = "linux";
#if defined(__aarch64__)
  a.arch = "arm64";
#else
  a.arch = "x64";
#endif
  a.kind = up::ArtifactKind::Appimage;  // the manual download on Linux
  a.url = "https://example.invalid/tavro-" + r.version + ".AppImage";
  a.sha256 = std::string(64, 'a');
  r.artifacts.push_back(a);
  return r;
}

// Posts the answer as an event, then runs two frames, so that it has been handled and the banner
// drawn before the caller looks.
void offer_release(GuiHarness& g, const std::string& version) {
  up::UpdateCheck check;
  check.release = release(version);
  g.harness().post(ue::UpdateCheckDone{std::make_shared<up::UpdateCheck>(std::move(check))});
  g.frames(2);
}

// Looks for the exact label among the buttons of the last frame, so a button that is not offered
// is simply not found.
bool banner_button(const GuiHarness& g, std::string_view name) {
  return g.find(toolkit::Role::Button, name) != nullptr;
}

// The record has to be written and named in the startup options before the App starts, since that
// is when they are read.
void start(GuiHarness& g) {
  g.harness().startup.sgf = g.harness().write_file("g.sgf", RECORD);
  g.start();
  g.frames(2);
}

TEST(UpdateBanner, ACheckOffersTheReleaseAndIgnoreThisVersionHidesOnlyThatVersion) {
  GuiHarness g;
  start(g);
  // The starting point: without an answer from a check there is no banner, so the one found below
  // comes from the offer.
  EXPECT_FALSE(g.find(toolkit::Role::Group, "update_banner"));
  offer_release(g, "9.0.0");
  ASSERT_TRUE(g.find(toolkit::Role::Group, "update_banner")) << g.painter_text();
  EXPECT_TRUE(
      g.painted("Tavro.AI 9.0.0 is available (this is " + app::updates::running_version() + ")."))
      << g.painter_text();
  // No self-update here (the copy is not an AppImage or a writable folder): the page only.
  EXPECT_FALSE(banner_button(g, "Update and restart"));
  EXPECT_TRUE(banner_button(g, "Download"));
  EXPECT_TRUE(banner_button(g, "Dismiss"));
  // One frame after the click is enough: the button acts in the frame it is clicked, and the next
  // is drawn without the banner.
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Ignore this version"));
  g.frame();
  EXPECT_FALSE(g.find(toolkit::Role::Group, "update_banner"));
  const auto& ignored = g.app().view().settings().update.ignored_app_versions;
  // Exactly one entry: the version is stored, and not twice.
  EXPECT_EQ(std::count(ignored.begin(), ignored.end(), "9.0.0"), 1);
  // The same version offered again stays hidden, while 9.1.0 below is shown: the stored entry is
  // compared by version and does not silence later releases.
  offer_release(g, "9.0.0");
  EXPECT_FALSE(g.find(toolkit::Role::Group, "update_banner"));
  offer_release(g, "9.1.0");
  EXPECT_TRUE(g.painted("Tavro.AI 9.1.0 is available")) << g.painter_text();
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Dismiss"));
  g.frame();
  EXPECT_FALSE(g.find(toolkit::Role::Group, "update_banner"));
  // Dismiss clears the offer in the state itself, not just the drawn row.
  EXPECT_FALSE(g.app().view().updates().state().app_offer);
}

TEST(UpdateBanner, AFailedUpdateOffersTheDownloadAndDismissGoesBackToIdle) {
  GuiHarness g;
  start(g);
  offer_release(g, "9.0.0");
  // No update was started; the failed result is posted directly. The offer made before it supplies
  // the version that the failure text names.
  g.harness().post(ue::SelfUpdateDone{std::make_shared<su::FlowDone>(
      su::FlowDone{std::unexpected(su::FlowError{su::FlowError::Task{"stopped"}})})});
  g.frames(2);
  EXPECT_TRUE(g.painted("The update to Tavro.AI 9.0.0 failed")) << g.painter_text();
  EXPECT_TRUE(banner_button(g, "Download"));
  // The failed row has its own set of buttons: Download stays as the way to get the release, but
  // ignoring the version is not offered.
  EXPECT_FALSE(banner_button(g, "Ignore this version"));
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Dismiss"));
  g.frame();
  // The phase is checked as well as the picture, because a failure left in the state would still
  // be there when the release is offered again.
  EXPECT_TRUE(std::holds_alternative<up::self_update_phase::Idle>(
      g.app().view().updates().state().self_update));
  EXPECT_FALSE(g.find(toolkit::Role::Group, "update_banner"));
  offer_release(g, "9.0.0");  // a later check offers it again
  EXPECT_TRUE(g.painted("Tavro.AI 9.0.0 is available")) << g.painter_text();
}

TEST(UpdateBanner, RestartNowQuitsThroughTheQuitFlowAndCancelKeepsTheRow) {
  GuiHarness g;
  start(g);
  offer_release(g, "9.0.0");
  su::Staged staged;
  // Only the path is filled in and nothing is written there; the test never gets as far as
  // installing, since the quit is cancelled.
  staged.staged = g.harness().data_dir / "staged";
  g.harness().post(ue::SelfUpdateDone{std::make_shared<su::FlowDone>(su::FlowDone{staged})});
  g.frames(2);
  // Staged without Update and restart asks for nothing yet: the row waits for Restart now.
  EXPECT_FALSE(g.closed());
  EXPECT_TRUE(g.painted("Tavro.AI 9.0.0 is ready, and installs when Tavro.AI closes."))
      << g.painter_text();
  // An unsaved comment, committed to the record, gives the quit flow something to ask about;
  // without a change there would be no question to cancel.
  g.app().set_comment_draft("unsaved");
  g.app().commit_pending_edits();
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Restart now"));
  g.frames(2);
  EXPECT_EQ(g.app().view().files().questions.dialogs().quit, app::forms::quit::QuitState::Asking);
  // The wish to relaunch is noted as soon as Restart now is pressed, while the question is still
  // open.
  EXPECT_TRUE(g.app().view().updates().state().relaunch_after_exit);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Cancel")) << g.painter_text();
  g.frames(2);
  EXPECT_FALSE(g.closed());
  EXPECT_TRUE(banner_button(g, "Restart now"));
  // Cancelling stops the quit but keeps the staged update, so Restart now can be pressed again
  // later.
  EXPECT_TRUE(std::holds_alternative<up::self_update_phase::Staged>(
      g.app().view().updates().state().self_update));
}

provision::ModelAsset model(std::string id) {
  provision::ModelAsset m;
  m.id = std::move(id);
  return m;
}

TEST(UpdateBanner, TheEngineRowFollowsTheOffer) {
  GuiHarness g;
  start(g);
  // An offer without an engine: the row names the model alone, and there is no build to ignore, so
  // that button is missing.
  app::updates::EngineOffer model_only;
  model_only.model = model("kata1-b28");
  g.app().apply(app::updates::ShowOffer{model_only});
  g.frames(2);
  EXPECT_TRUE(g.painted("An update is available: model kata1-b28.")) << g.painter_text();
  EXPECT_TRUE(banner_button(g, "Install…"));
  EXPECT_TRUE(banner_button(g, "Dismiss"));
  EXPECT_FALSE(banner_button(g, "Ignore this build"));
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Dismiss"));
  g.frame();
  EXPECT_FALSE(g.find(toolkit::Role::Group, "update_banner"));

  // An offer with both parts gives two sentences in one banner: the faster engine, worded from the
  // device and the backend, and the model, worded as before.
  app::updates::EngineOffer faster;
  faster.model = model("kata1-b28");
  faster.engine.emplace();
  faster.engine->id = "cuda-2";
  faster.engine->version = "1.16.0";
  faster.engine->backend = provision::Backend::Cuda;
  faster.faster_device = "RTX 4090";
  g.app().apply(app::updates::ShowOffer{faster});
  g.frames(2);
  EXPECT_TRUE(g.painted("A faster engine is available for your RTX 4090: CUDA"))
      << g.painter_text();
  EXPECT_TRUE(g.painted("An update is available: model kata1-b28.")) << g.painter_text();
  // Ignoring the build takes the whole row away, the model's sentence included.
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Ignore this build"));
  g.frame();
  EXPECT_FALSE(g.find(toolkit::Role::Group, "update_banner"));
  const auto& ignored = g.app().view().settings().update.ignored_engines;
  // The build is remembered by its id, cuda-2, not by its version 1.16.0, and just once.
  EXPECT_EQ(std::count(ignored.begin(), ignored.end(), "cuda-2"), 1);
}

}  // namespace
}  // namespace tavro::ui::shell
