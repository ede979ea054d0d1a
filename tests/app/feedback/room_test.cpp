// The feedback room without an App: a report sent and its outcome taken by the frame (one report
// at a time, the game written only for bug reports that ask for it), and Help Translate opened,
// edited and closed, with the room's needs made here.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/feedback/feedback.h"
#include "support/temp_dir.h"

using namespace tavro;
using app::feedback::Feedback;
using services::feedback::FeedbackKind;
namespace te = app::feedback::translate_edit;

namespace {

// What the Core would hand the room: a real background runtime, no report address (a report is
// "not sent" without a client), and the snapshots and repaints counted.
struct Fixture {
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel([] {});
  // A build that fails is recorded with ADD_FAILURE, since the ASSERT macros return nothing and
  // cannot be used in a lambda that returns a pointer. The member has the namespace's name, but a
  // name before :: is looked up among namespaces and types only, so runtime:: still works.
  std::unique_ptr<runtime::BackgroundRuntime> runtime = [] {
    auto built = runtime::build_background_runtime();
    if (!built) ADD_FAILURE() << built.error();
    return built ? std::move(*built) : nullptr;
  }();
  notices::Notices notices;
  settings::Settings settings;
  tavro::testing::TempDir dir;
  std::filesystem::path data_root = dir.path();
  services::feedback::Sender report_sender;
  // Gives the same answer for every variable asked, so the tests do not hang on the environment
  // they run in.
  std::function<std::optional<std::string>(const char*)> getenv = [](const char*) {
    return std::optional<std::string>("/home/test");
  };
  bool translate_open = false;
  int snapshots = 0;
  int repaints = 0;

  app::feedback::Needs needs() {
    return app::feedback::Needs{
        .sender = channel.first,
        .runtime = *runtime,
        .notices = notices,
        .settings = settings,
        .data_root = data_root,
        .report_sender = report_sender,
        .getenv = getenv,
        .unix_seconds = 1'800'000'000,
        .translate_open = translate_open,
        .repaint_after = [this](std::chrono::milliseconds) { ++repaints; },
        .snapshot =
            [this] {
              // A count is kept and a null snapshot handed back: the tests check whether the game
              // was asked for, not what is in it.
              ++snapshots;
              return std::shared_ptr<app::files::SaveSnapshot>();
            },
    };
  }
  // The frame's steps until the report's outcome arrives (the job runs on the runtime).
  app::feedback::Shown tick_until_done(Feedback& room) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      auto shown = room.tick(needs());
      // The room is ticked before the clock is checked, so one tick is certain. On giving up, the
      // returned Shown has no feedback, and the caller's check on it fails instead of the test
      // hanging.
      if (shown.feedback || std::chrono::steady_clock::now() > give_up) return shown;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
};

TEST(FeedbackRoom, AReportGoesOutOnceAndItsOutcomeComesBackToItsWindow) {
  struct Case {
    const char* name;
    FeedbackKind kind;
    bool include_game;
    // The number of snapshots expected over the whole case: 1 for a bug report that includes the
    // game, 0 if either condition is missing.
    int snapshots;
  } cases[] = {
      {"a bug report with its game", FeedbackKind::Bug, true, 1},
      {"a bug report without", FeedbackKind::Bug, false, 0},
      {"a suggestion never carries the game", FeedbackKind::Suggestion, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    Feedback room;
    (void)room.apply(app::feedback::SendFeedback{c.kind, {"It froze.", c.include_game}}, f.needs());
    ASSERT_NE(room.reports().job, nullptr);
    EXPECT_TRUE(room.reports().window(c.kind).sending) << "Send waits for the job";
    EXPECT_EQ(f.repaints, 1) << "the frame comes back for the result";
    // The plain pointer is kept to compare identity: if the second Send had started a job,
    // reports().job would point elsewhere.
    const auto* job = room.reports().job.get();
    (void)room.apply(app::feedback::SendFeedback{c.kind, {"Again.", false}}, f.needs());
    EXPECT_EQ(room.reports().job.get(), job) << "one report at a time";

    const auto shown = f.tick_until_done(room);
    ASSERT_EQ(shown.feedback, c.kind);
    EXPECT_EQ(room.reports().job, nullptr);
    EXPECT_FALSE(room.reports().window(c.kind).sending);
    EXPECT_TRUE(room.reports().window(c.kind).open);
    EXPECT_EQ(f.snapshots, c.snapshots);
    // Send was applied twice but there is one notice, because the second one started nothing.
    ASSERT_EQ(f.notices.items().size(), 1U);
    EXPECT_EQ(f.notices.items()[0].text.message, "files-feedback-not-sent");
    EXPECT_EQ(f.notices.items()[0].arg("reason"), "no-client");
  }
}

TEST(FeedbackRoom, AWindowsShareIsKeptByKind) {
  Fixture f;
  Feedback room;
  services::feedback::FeedbackWindow typed;
  // The kind decides which window the share is stored in; with Suggestion, the bug window's draft
  // stays empty.
  typed.kind = FeedbackKind::Suggestion;
  typed.draft = "More colours.";
  typed.open = true;
  (void)room.apply(app::feedback::SetFeedbackWindow{typed}, f.needs());
  EXPECT_EQ(room.reports().suggestion.draft, "More colours.");
  EXPECT_TRUE(room.reports().bug.draft.empty()) << "the other window keeps its own";
  EXPECT_FALSE(room.tick(f.needs()).feedback) << "no report on its way: nothing to show";
}

TEST(FeedbackRoom, HelpTranslateOpensOnTheInterfacesLanguageAndClosesWithItsModelKept) {
  Fixture f;
  f.settings.display.language = "de";
  Feedback room;
  const auto opened = room.toggle_translate(f.needs());
  // translate is an optional flag: true asks for the window to open, false to close it, so both
  // answers differ from an empty one.
  ASSERT_EQ(opened.translate, true);
  ASSERT_NE(room.translate().model, nullptr);
  EXPECT_EQ(room.translate().model->language(), "de");
  EXPECT_TRUE(room.translate().window.submission.open);

  // Stands in for the Core, which carries out the answer: from here on needs() reports the window
  // as open, as it would be when it is edited and toggled again.
  f.translate_open = true;
  (void)room.apply(app::feedback::EditTranslation{te::ChooseLanguage{"ja"}}, f.needs());
  EXPECT_EQ(room.translate().model->language(), "ja");
  (void)room.apply(app::feedback::EditTranslation{te::OpenReset{}}, f.needs());
  EXPECT_TRUE(room.translate().window.reset_open);
  (void)room.apply(app::feedback::EditTranslation{te::CancelReset{}}, f.needs());
  EXPECT_FALSE(room.translate().window.reset_open);

  const auto* model = room.translate().model.get();
  const auto closed = room.toggle_translate(f.needs());
  EXPECT_EQ(closed.translate, false);
  EXPECT_FALSE(room.translate().window.submission.open);
  EXPECT_EQ(room.translate().model.get(), model) << "the model outlives the window";
  EXPECT_TRUE(f.notices.items().empty());
}

// toggle_translate has not run, so there is no model. OpenReset, which sets reset_open in the test
// above, must leave it alone here and must not create a model either.
TEST(FeedbackRoom, AnEditBeforeTheModelIsMadeChangesNothing) {
  Fixture f;
  Feedback room;
  (void)room.apply(app::feedback::EditTranslation{te::OpenReset{}}, f.needs());
  (void)room.apply(app::feedback::TranslateAfterWindow{}, f.needs());
  EXPECT_EQ(room.translate().model, nullptr);
  EXPECT_FALSE(room.translate().window.reset_open);
}

}  // namespace
