// The documents room without an App: a load asked and the job's result taken (only the newest
// load applies), an arrival handed over at once or parked behind Replace this game? and each of
// its answers, a save answered by the dialog written and its result carried out, and Save first
// handing the parked arrival over once the save landed; the recovery copy written when due and
// deleted once nothing is unsaved, and the copies of earlier runs restored or discarded; a link
// submitted and downloaded from a scripted server, and pasted texts read as records or links; a
// branch copied to the clipboard.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/documents/clipboard_request.h"
#include "app/documents/documents.h"
#include "app/files/recovery.h"
#include "app/files/save.h"
#include "i18n/localizer.h"
#include "net/http.h"
#include "runtime/runtime.h"
#include "servers/client.h"
#include "support/files.h"
#include "support/temp_dir.h"

using namespace tavro;
using app::documents::Documents;
using app::forms::ReplaceAnswer;
namespace docs = app::documents;
namespace fs = std::filesystem;
namespace ue = runtime::ui_event;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view RECORD_A = "(;GM[1]SZ[9]PB[Alice]PW[Bob];B[ee])";
constexpr std::string_view RECORD_B = "(;GM[1]SZ[13]PB[Carol]PW[Dave];B[gg];W[cc])";

// A save dialog that answers at once with the path it holds (none: cancelled).
struct AnsweringDialogs final : base::dialogs::FileDialogs {
  std::optional<fs::path> answer;
  int asked = 0;
  void open_file(base::dialogs::DialogRequest, base::dialogs::Answer a) override { a({}); }
  void save_file(base::dialogs::DialogRequest, base::dialogs::Answer a) override {
    ++asked;
    a(answer);
  }
  void pick_folder(base::dialogs::DialogRequest, base::dialogs::Answer a) override { a({}); }
};

// A server that answers each address from a script (any other address: refused).
class ScriptedTransport final : public net::HttpTransport {
 public:
  std::expected<net::HttpResponse, net::HttpError> perform(
      const net::HttpRequest& request, const net::HeadCallback& on_head) override {
    std::lock_guard lock(mutex_);
    auto it = replies_.find(request.url);
    if (it == replies_.end())
      return std::unexpected(net::HttpError{net::HttpError::Kind::Network, "refused"});
    if (on_head) on_head(it->second.first);
    net::HttpResponse r;
    r.status = it->second.first;
    if (r.status >= 200 && r.status < 300) r.body = it->second.second;
    return r;
  }
  std::expected<std::unique_ptr<net::HttpTransport>, net::HttpError> new_session() override {
    return std::unexpected(net::HttpError{net::HttpError::Kind::Network, "no sessions"});
  }
  void reply(std::string url, std::uint16_t status, std::string body = {}) {
    std::lock_guard lock(mutex_);
    replies_[std::move(url)] = {status, std::move(body)};
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::pair<std::uint16_t, std::string>> replies_;
};

// A clipboard that keeps what it is given, or refuses it.
struct KeptClipboard final : platform::clipboard::Clipboard {
  bool refuse = false;
  std::vector<std::string> texts;
  std::expected<void, std::string> set_text(std::string text) override {
    if (refuse) return std::unexpected(std::string("refused"));
    texts.push_back(std::move(text));
    return {};
  }
  void request_paste(PasteDelivery /*deliver*/) override {}
};

// What the Core would hand the room: the event channel (read here as the Core's frame would), a
// runtime, the notices, settings and document of its own, a game to save; what the room asks of
// the Core is recorded.
struct Fixture {
  tavro::testing::TempDir dir;
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel([] {});
  std::unique_ptr<runtime::BackgroundRuntime> rt = *runtime::build_background_runtime();
  notices::Notices notices;
  settings::Settings settings;
  app::files::Document document = app::files::Document::fresh();
  bool view_changed = false;
  app::files::SourceRecord source_record;
  // What the quit flow and the New Game window are told: each save's completeness, the save
  // dialogs cancelled, the new games that replaced the open one.
  std::vector<bool> saves_finished;
  int save_dialogs_cancelled = 0;
  int new_games_installed = 0;
  AnsweringDialogs dialogs;
  game::Game game = game::Game::create(19, 19, game::RuleSet{}, 6.5);
  review::AnalysisStore store;
  // The boards of the games handed over for installing, in order, and how they arrived.
  std::vector<std::uint32_t> installed_sizes;
  std::vector<app::files::IncomingGame> installed_from;
  int analyses_started = 0;
  std::vector<fs::path> remembered;
  // The clocks the room reads, what a copy written now holds, the data folder, and the frames it
  // asked for.
  std::chrono::steady_clock::time_point clock{std::chrono::hours(1)};
  std::int64_t unix_ms = 1'700'000'000'000;
  app::files::RecoveryStamp stamp;
  fs::path data_root = dir.path() / "data";
  std::vector<std::chrono::steady_clock::time_point> frames_asked;
  // The client links are downloaded with: a scripted server, no pause between requests.
  std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
  std::shared_ptr<servers::HttpClient> link_http = servers::client::build_http_client(
      servers::client::default_endpoints(), nullptr, std::chrono::milliseconds(0),
      std::chrono::milliseconds(1), transport);

  docs::Needs needs() {
    return docs::Needs{
        .sender = channel.first,
        .prompt_sender = channel.first,
        .runtime = *rt,
        .notices = notices,
        .settings = settings,
        .document = document,
        .document_view_changed = view_changed,
        .source_record = source_record,
        .save_finished = [this](bool complete) { saves_finished.push_back(complete); },
        .save_dialog_cancelled = [this] { ++save_dialogs_cancelled; },
        .new_game_installed = [this] { ++new_games_installed; },
        .dialogs = &dialogs,
        .wake = [] {},
        .game = [this]() -> const game::Game& { return game; },
        .store = [this]() -> const review::AnalysisStore& { return store; },
        .commit_edits = [] {},
        .refresh = [] {},
        .apply_opened =
            [this](app::files::OpenedRecord record, const app::files::IncomingGame& incoming) {
              installed_sizes.push_back(record.game.width());
              installed_from.push_back(incoming);
            },
        .start_analysis = [this] { ++analyses_started; },
        .remember_record = [this](const fs::path& path) { remembered.push_back(path); },
        .repaint = [] {},
        .now = [this] { return clock; },
        .unix_ms = [this] { return unix_ms; },
        .recovery_stamp = [this] { return stamp; },
        .data_root = data_root,
        .repaint_at =
            [this](std::chrono::steady_clock::time_point at) { frames_asked.push_back(at); },
        .link_http = link_http,
        .clipboard = nullptr,
    };
  }
  // The next event of the kind the room's jobs post (30 s at most: a job that never posts fails
  // here).
  template <class Event>
  std::optional<Event> next() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < give_up) {
      auto event = channel.second.receive_for(std::chrono::seconds(1));
      if (!event) continue;
      if (auto* e = std::get_if<Event>(&*event)) return std::move(*e);
    }
    return std::nullopt;
  }
  fs::path record(std::string_view name, std::string_view text) {
    auto path = dir.path() / name;
    tavro::testing::write_file(path, text);
    return path;
  }
  // A record read as the load job reads it, shared as an arrival travels.
  static std::shared_ptr<app::files::OpenedRecord> opened(const fs::path& path) {
    auto r = docs::load_record_file(path);
    EXPECT_TRUE(r);
    return std::make_shared<app::files::OpenedRecord>(std::move(*r));
  }
  fs::path recovery_folder() const { return data_root / "recovery"; }
  // A copy left behind by an earlier run (its lock free), holding `sgf`.
  void leave_copy(const std::string& name, std::uint64_t written, std::string_view sgf) {
    auto store = app::files::RecoveryStore::with_name(recovery_folder(), name);
    auto snapshot = app::files::SaveSnapshot::take(game::Game::create(9, 9, game::RuleSet{}, 6.5),
                                                   nullptr, app::files::Document::fresh());
    ASSERT_TRUE(store.write_copy(snapshot, app::files::Meta{app::files::DocumentSource{}, written},
                                 review::payload::IncludeMaps::No));
    tavro::testing::write_file(store.paths().sgf, sgf);
  }
  bool settle() { return runtime::runtime_block_on(*rt, 5s); }
};

TEST(DocumentsRoom, OnlyTheNewestLoadIsHandedOverForInstalling) {
  Fixture f;
  Documents room;
  const auto a = f.record("a.sgf", RECORD_A);
  const auto b = f.record("b.sgf", RECORD_B);
  room.apply(docs::OpenRecord{a}, f.needs());
  room.apply(docs::OpenRecord{b}, f.needs());
  // Both jobs post, in either order; the one for the older load is dropped.
  for (int i = 0; i < 2; ++i) {
    auto loaded = f.next<ue::RecordLoaded>();
    ASSERT_TRUE(loaded);
    room.loaded(*loaded, f.needs());
  }
  ASSERT_EQ(f.installed_sizes, std::vector<std::uint32_t>{13});
  ASSERT_TRUE(std::holds_alternative<app::files::incoming::File>(f.installed_from[0]));
  EXPECT_EQ(std::get<app::files::incoming::File>(f.installed_from[0]).path, b);
  EXPECT_FALSE(room.pending_open());
}

TEST(DocumentsRoom, AFailedLoadSaysWhyAndInstallsNothing) {
  Fixture f;
  Documents room;
  const auto broken = f.record("broken.sgf", "this is no record");
  room.open_path(broken, f.needs());
  auto loaded = f.next<ue::RecordLoaded>();
  ASSERT_TRUE(loaded);
  room.loaded(*loaded, f.needs());
  EXPECT_TRUE(f.installed_sizes.empty());
  EXPECT_EQ(f.notices.count("files-load-failed"), 1u);
}

TEST(DocumentsRoom, AnArrivalOverUnsavedEditsWaitsForTheAnswer) {
  struct Case {
    const char* name;
    ReplaceAnswer answer;
    bool installed;      // the parked game was handed over
    bool still_pending;  // the question still asks
    const char* notice;  // the info notice the answer shows (empty: none)
  };
  const Case cases[] = {
      {"replace", ReplaceAnswer::Replace, true, false, ""},
      {"cancel", ReplaceAnswer::Cancel, false, false, "files-replace-canceled"},
      {"no answer", ReplaceAnswer::None, false, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    Documents room;
    f.document.modified = true;
    const auto a = f.record("a.sgf", RECORD_A);
    room.offer_game(Fixture::opened(a), app::files::incoming::File{a}, f.needs());
    ASSERT_TRUE(room.pending_open());
    EXPECT_TRUE(f.installed_sizes.empty());
    room.apply(docs::AnswerReplace{c.answer}, f.needs());
    EXPECT_EQ(f.installed_sizes.size(), c.installed ? 1u : 0u);
    EXPECT_EQ(room.pending_open().has_value(), c.still_pending);
    if (*c.notice) {
      EXPECT_EQ(f.notices.count(c.notice), 1u);
    }
  }
}

TEST(DocumentsRoom, AnArrivalAsksWhenEditsOrOnlyAnalysisAreUnsaved) {
  struct Case {
    const char* name;
    bool modified;
    bool analysis_unsaved;
    bool asks;
  };
  const Case cases[] = {
      {"nothing unsaved", false, false, false},
      {"edits", true, false, true},
      {"only analysis", false, true, true},
      {"edits and analysis", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    Documents room;
    f.document.path = f.dir.path() / "open.sgf";
    f.document.modified = c.modified;
    f.document.analysis_revision = c.analysis_unsaved ? 3 : 0;
    const auto a = f.record("a.sgf", RECORD_A);
    room.offer_game(Fixture::opened(a), app::files::incoming::File{a}, f.needs());
    EXPECT_EQ(room.pending_open().has_value(), c.asks);
    EXPECT_EQ(f.installed_sizes.size(), c.asks ? 0u : 1u);
  }
}

TEST(DocumentsRoom, ASaveAnsweredByTheDialogIsWrittenAndMarksTheGameSaved) {
  Fixture f;
  Documents room;
  f.document.modified = true;
  const auto target = f.dir.path() / "saved.sgf";
  f.dialogs.answer = target;
  room.apply(docs::SaveAs{}, f.needs());
  EXPECT_EQ(f.dialogs.asked, 1);
  EXPECT_FALSE(room.save_dialog_shown());
  auto saved = f.next<ue::RecordSaved>();
  ASSERT_TRUE(saved);
  room.saved(*saved, f.needs());
  EXPECT_TRUE(fs::exists(target));
  EXPECT_FALSE(f.document.modified);
  EXPECT_EQ(f.document.path, target);
  EXPECT_TRUE(f.view_changed);
  EXPECT_EQ(f.notices.count("files-saved"), 1u);
  ASSERT_EQ(f.remembered.size(), 1u);
  // The dialog's folder is the one the next dialog starts in.
  EXPECT_EQ(f.settings.ui.last_directory, target.parent_path());
  // The file holds every edit: a Save and Quit waiting on it may close.
  EXPECT_EQ(f.saves_finished, std::vector<bool>{true});
}

TEST(DocumentsRoom, ACancelledSaveDialogWritesNothingAndTheQuitFlowIsTold) {
  Fixture f;
  Documents room;
  f.dialogs.answer = std::nullopt;
  EXPECT_FALSE(room.save(f.needs()));  // untitled: Save asks the dialog, which is cancelled
  EXPECT_EQ(f.dialogs.asked, 1);
  EXPECT_EQ(f.save_dialogs_cancelled, 1);
  EXPECT_TRUE(f.saves_finished.empty());
  EXPECT_FALSE(room.save_dialog_shown());
}

TEST(DocumentsRoom, SaveFirstHandsTheParkedArrivalOverOnceTheSaveLanded) {
  Fixture f;
  Documents room;
  f.document.modified = true;
  f.document.path = f.dir.path() / "open.sgf";
  const auto a = f.record("a.sgf", RECORD_A);
  room.offer_game(Fixture::opened(a), app::files::incoming::File{a}, f.needs());
  room.apply(docs::AnswerReplace{ReplaceAnswer::SaveFirst}, f.needs());
  EXPECT_TRUE(room.saving_first());
  EXPECT_TRUE(f.installed_sizes.empty());  // not before the save is in the file
  auto saved = f.next<ue::RecordSaved>();
  ASSERT_TRUE(saved);
  room.saved(*saved, f.needs());
  EXPECT_TRUE(fs::exists(*f.document.path));
  EXPECT_EQ(f.installed_sizes, std::vector<std::uint32_t>{9});
  EXPECT_FALSE(room.pending_open());
  EXPECT_FALSE(room.saving_first());
}

TEST(DocumentsRoom, TheRecoveryCopyIsWrittenWhenDueAndGoesOnceNothingIsUnsaved) {
  Fixture f;
  Documents room;
  room.start_recovery(
      app::files::RecoveryStore::create(f.recovery_folder(),
                                        std::chrono::system_clock::time_point(1'700'000'000s)),
      {});
  const auto copy = room.state().recovery->paths();

  room.recovery_tick(f.needs());
  EXPECT_TRUE(f.frames_asked.empty());  // nothing unsaved: nothing due
  f.document.modified = true;
  room.recovery_tick(f.needs());
  ASSERT_EQ(f.frames_asked.size(), 1u);  // a frame is asked for at the time the copy is due
  EXPECT_EQ(f.frames_asked[0] - f.clock, 60s);
  EXPECT_EQ(room.state().repaint_at, f.frames_asked[0]);

  f.clock += 60s;
  room.recovery_tick(f.needs());
  ASSERT_TRUE(f.settle());
  ASSERT_TRUE(fs::exists(copy.sgf));
  auto game = Fixture::opened(copy.sgf);
  EXPECT_EQ(game->game.width(), 19u);  // the open game, not a stand-in
  EXPECT_EQ(f.frames_asked.size(), 1u);

  // An edit the copy does not hold: due again a minute later.
  ++f.stamp.edits[0];
  room.recovery_tick(f.needs());
  ASSERT_EQ(f.frames_asked.size(), 2u);
  EXPECT_EQ(f.frames_asked[1] - f.clock, 60s);

  // Saved: the copy goes; at exit its lock goes too, and no tick writes it again.
  f.document.modified = false;
  room.recovery_tick(f.needs());
  ASSERT_TRUE(f.settle());
  EXPECT_FALSE(fs::exists(copy.sgf));
  room.release_recovery(f.rt.get());
  EXPECT_FALSE(fs::exists(copy.lock));
  f.document.modified = true;
  f.clock += 120s;
  room.recovery_tick(f.needs());
  room.write_recovery(f.needs());
  ASSERT_TRUE(f.settle());
  EXPECT_FALSE(fs::exists(copy.sgf));
}

TEST(DocumentsRoom, AnOfferedCopyIsHandedOverAsARecoveryOrItsFailureTold) {
  struct Case {
    const char* name;
    std::string_view sgf;
    bool installed;
  };
  const Case cases[] = {
      {"readable", RECORD_B, true},
      {"broken", "no record in here", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    Documents room;
    f.leave_copy("100-1", 1000, c.sgf);
    room.start_recovery(std::nullopt, app::files::recovery::scan(f.recovery_folder()));
    ASSERT_EQ(room.state().found.size(), 1u);
    room.apply(docs::RestoreRecovery{}, f.needs());
    EXPECT_TRUE(room.state().found.empty());
    auto loaded = f.next<ue::RecoveryLoaded>();
    ASSERT_TRUE(loaded);
    room.recovery_loaded(*loaded, f.needs());
    if (c.installed) {
      ASSERT_EQ(f.installed_sizes, std::vector<std::uint32_t>{13});
      const auto* from = std::get_if<app::files::incoming::Recovery>(&f.installed_from[0]);
      ASSERT_TRUE(from);
      EXPECT_EQ(from->name, "100-1");
      EXPECT_EQ(f.notices.count("files-recovery-failed"), 0u);
    } else {
      EXPECT_TRUE(f.installed_sizes.empty());
      EXPECT_EQ(f.notices.count("files-recovery-failed"), 1u);
    }
    // The room deletes nothing on a restore: the copy goes once the game is installed.
    ASSERT_TRUE(f.settle());
    EXPECT_TRUE(fs::exists(app::files::RecoveryStore::paths(f.recovery_folder(), "100-1").sgf));
  }
}

TEST(DocumentsRoom, DiscardDeletesOnlyTheFirstOfferedCopy) {
  Fixture f;
  Documents room;
  f.leave_copy("100-1", 1000, RECORD_A);
  f.leave_copy("101-2", 2000, RECORD_B);
  room.start_recovery(std::nullopt, app::files::recovery::scan(f.recovery_folder()));
  ASSERT_EQ(room.state().found.size(), 2u);
  ASSERT_EQ(room.state().found[0].name, "101-2");  // newest first
  room.apply(docs::DiscardRecovery{}, f.needs());
  ASSERT_TRUE(f.settle());
  const auto gone = app::files::RecoveryStore::paths(f.recovery_folder(), "101-2");
  EXPECT_FALSE(fs::exists(gone.sgf));
  EXPECT_FALSE(fs::exists(gone.json));
  EXPECT_TRUE(fs::exists(app::files::RecoveryStore::paths(f.recovery_folder(), "100-1").sgf));
  ASSERT_EQ(room.state().found.size(), 1u);
  EXPECT_EQ(room.state().found[0].name, "100-1");
  EXPECT_TRUE(f.installed_sizes.empty());
}

// ---- Links and pastes
// ----------------------------------------------------------------------------

TEST(DocumentsRoom, ASubmittedLinkIsDownloadedAndHandedOverAsAGameFromItsSite) {
  struct Case {
    const char* name;
    std::uint16_t status;
    bool installed;  // the record was handed over as a game from the site
  };
  const Case cases[] = {
      {"found", 200, true},
      {"not found", 404, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    Documents room;
    f.transport->reply("https://pernavo.com/api/v1/games/123/sgf", c.status, std::string(RECORD_A));
    room.apply(docs::SetUrlText{"https://pernavo.com/game/123"}, f.needs());
    room.submit_link(f.needs());
    ASSERT_TRUE(room.url().downloading);
    const auto ticket = room.url().ticket;
    room.submit_link(f.needs());  // ignored while the first download runs
    EXPECT_EQ(room.url().ticket, ticket);
    auto loaded = f.next<ue::LinkLoaded>();
    ASSERT_TRUE(loaded);
    room.link_loaded(*loaded, f.needs());
    EXPECT_FALSE(room.url().downloading);
    if (c.installed) {
      ASSERT_EQ(f.installed_sizes, std::vector<std::uint32_t>{9});
      const auto* from = std::get_if<app::files::incoming::Server>(&f.installed_from[0]);
      ASSERT_TRUE(from);
      EXPECT_EQ(from->black, "Alice");
      EXPECT_EQ(from->white, "Bob");
      EXPECT_FALSE(room.url().error);
    } else {
      EXPECT_TRUE(f.installed_sizes.empty());
      ASSERT_TRUE(room.url().error);  // the line under the field says why
      EXPECT_EQ(*room.url().error, i18n::tr("files-url-not-found"));
    }
  }
}

TEST(DocumentsRoom, APastedTextIsOfferedAsARecordOrOpensTheLinkItHolds) {
  Fixture f;
  Documents room;
  // A record's text: read in the background, then offered as a paste.
  room.paste_text(std::string(RECORD_B), f.needs());
  auto pasted = f.next<ue::Pasted>();
  ASSERT_TRUE(pasted && pasted->outcome);
  room.pasted(std::get<std::shared_ptr<docs::PasteResult>>(*pasted->outcome), f.needs());
  ASSERT_EQ(f.installed_sizes, std::vector<std::uint32_t>{13});
  EXPECT_TRUE(std::holds_alternative<app::files::incoming::Paste>(f.installed_from[0]));

  // Over unsaved edits the paste waits behind the question instead.
  f.document.modified = true;
  room.paste_text(std::string(RECORD_A), f.needs());
  pasted = f.next<ue::Pasted>();
  ASSERT_TRUE(pasted && pasted->outcome);
  room.pasted(std::get<std::shared_ptr<docs::PasteResult>>(*pasted->outcome), f.needs());
  EXPECT_EQ(f.installed_sizes.size(), 1u);
  ASSERT_TRUE(room.pending_open());
  EXPECT_TRUE(std::holds_alternative<app::files::incoming::Paste>(room.pending_open()->incoming));
  room.cancel_pending();

  // Text that is no record: a warning, nothing offered.
  room.paste_text("just some words", f.needs());
  pasted = f.next<ue::Pasted>();
  ASSERT_TRUE(pasted && pasted->outcome);
  room.pasted(std::get<std::shared_ptr<docs::PasteResult>>(*pasted->outcome), f.needs());
  EXPECT_EQ(f.notices.count("files-paste-failed"), 1u);
  EXPECT_FALSE(room.pending_open());

  // A link: the Open from URL window opens with it and downloads it; nothing is read as a record.
  room.paste_text("  https://pernavo.com/game/123\n", f.needs());
  EXPECT_TRUE(room.url().open);
  EXPECT_EQ(room.url().link, "https://pernavo.com/game/123");
  EXPECT_TRUE(room.url().downloading);
  EXPECT_TRUE(f.next<ue::LinkLoaded>());
  EXPECT_EQ(f.installed_sizes.size(), 1u);
}

}  // namespace

// Copy Branch: the branch from the node down and nothing above it or beside it goes on the
// clipboard; the notice says it was copied, also when there is no clipboard or it refuses.
TEST(DocumentsRoom, CopyBranchPutsOnlyTheBranchFromTheNodeDownOnTheClipboard) {
  struct Case {
    const char* name;
    bool clipboard;
    bool refuse;
    std::size_t kept;
  } cases[] = {
      {"a clipboard", true, false, 1},
      {"a clipboard that refuses", true, true, 0},
      {"no clipboard", false, false, 0},
  };
  for (const auto& c : cases) {
    Fixture f;
    auto opened =
        Fixture::opened(f.record("branch.sgf", "(;GM[1]SZ[9];B[ee](;W[cc];B[dd])(;W[gg]))"));
    f.game = std::move(opened->game);
    KeptClipboard clipboard;
    clipboard.refuse = c.refuse;
    auto needs = f.needs();
    needs.clipboard = c.clipboard ? &clipboard : nullptr;
    const auto line = f.game.main_line();
    ASSERT_EQ(line.size(), 4U);
    docs::copy_branch(line[2], needs);
    ASSERT_EQ(clipboard.texts.size(), c.kept) << c.name;
    if (c.kept == 1) {
      const std::string& text = clipboard.texts[0];
      EXPECT_NE(text.find("W[cc]"), std::string::npos) << text;
      EXPECT_NE(text.find("B[dd]"), std::string::npos) << text;
      EXPECT_EQ(text.find("B[ee]"), std::string::npos) << text;
      EXPECT_EQ(text.find("W[gg]"), std::string::npos) << text;
    }
    ASSERT_EQ(f.notices.items().size(), 1U) << c.name;
  }
}
