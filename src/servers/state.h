#pragma once
// servers/state.h: the servers' share of the application state: the cache, the game being opened,
// the sources whose list is being fetched, the failure remembered per source, and the snapshot the
// Open from Server window draws from. The window returns outcomes; this state carries them out by
// starting jobs, and applies the one event each job posts. Interface thread only.

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "servers/cache.h"
#include "servers/error.h"
#include "servers/records.h"
#include "servers/refresh.h"
#include "servers/replies.h"

namespace tavro::servers {

struct HttpClient;
class LoginStore;

using RequestToken = std::uint64_t;

struct CacheWriteFailure {
  std::string text;
  bool operator==(const CacheWriteFailure&) const = default;
};
using SourceFailure = std::variant<Error, CacheWriteFailure>;

struct OpeningGame {
  GameSummary summary;
  PlayerRef source;
  bool operator==(const OpeningGame&) const = default;
};

// What the opened document says of where it came from.
struct ServerDocument {
  std::string server;  // the server's display name
  std::string black;
  std::string white;
  bool operator==(const ServerDocument&) const = default;
};

namespace outcome {
struct Open {
  OpeningGame game;
};
struct Lookup {
  std::string query;
  ServerKind server;
  RequestToken token;
};
struct FetchPreview {
  PlayerRef player;
  RequestToken token;
};
struct StoreLogin {
  std::string name;
  std::string password;
  RequestToken token;
};
struct CheckLogin {
  RequestToken token;
};
struct AddPlayer {
  PlayerRef player;
  GamePage page;
};
struct RemoveSource {
  PlayerRef player;
};
struct Refresh {
  PlayerRef player;
};
struct LoadOlder {
  PlayerRef player;
};
struct MarkSeen {
  PlayerRef player;
};
}  // namespace outcome
using ServersOutcome =
    std::variant<outcome::Open, outcome::Lookup, outcome::FetchPreview, outcome::StoreLogin,
                 outcome::CheckLogin, outcome::AddPlayer, outcome::RemoveSource, outcome::Refresh,
                 outcome::LoadOlder, outcome::MarkSeen>;

namespace event {
struct RefreshDone {
  PlayerRef player;
  Result<RefreshOutcome> result;
};
struct OlderPageDone {
  PlayerRef player;
  Result<GamePage> result;
};
struct LookupDone {
  RequestToken token;
  Result<std::vector<PlayerHit>> result;
};
struct PreviewDone {
  PlayerRef player;
  RequestToken token;
  Result<GamePage> result;
};
struct LoginDone {
  RequestToken token;
  Result<bool> result;
};
struct RecordDownloaded {
  OpeningGame game;
  Result<RecordFile> result;
};
}  // namespace event
using ServersEvent = std::variant<event::RefreshDone, event::OlderPageDone, event::LookupDone,
                                  event::PreviewDone, event::LoginDone, event::RecordDownloaded>;

// A record the application's loader made of a download. The servers only hand it back to the
// application's open flow and never look inside: the application's record type derives from it.
class LoadedRecord {
 public:
  virtual ~LoadedRecord() = default;
};

// Why the application's loader made no record of a download (the record's own fault, the loader's
// job failing). Like LoadedRecord it stays the application's: the servers hand it back to the
// host, which words it.
class RecordLoadFailure {
 public:
  virtual ~RecordLoadFailure() = default;
};

// The record loader's answer for a record handed to it: the loaded record or why there is none
// (never null).
struct ServerRecordLoaded {
  ServerDocument document;
  std::expected<std::shared_ptr<LoadedRecord>, std::shared_ptr<const RecordLoadFailure>> outcome;
};

// What the servers need of the application; the application provides it, tests fake it.
class ServersHost {
 public:
  virtual ~ServersHost() = default;
  // Runs a job on the background runtime (`blocking`: on its blocking threads). Every server job
  // blocks its thread while it waits for its turn and its answers, so all of them ask for one.
  virtual void spawn(std::string_view name, bool blocking, std::function<void()> job) = 0;
  // How jobs post their one event; callable from any thread, after the interface has gone too.
  virtual std::function<void(ServersEvent)> event_poster() = 0;
  // Starts the record loader on the bytes; it answers with apply_record_loaded.
  virtual void load_record(ServerDocument document, std::shared_ptr<const std::string> bytes,
                           std::string file_name) = 0;
  // Hands a loaded record to the open flow (which may first ask whether to replace unsaved work).
  virtual void open_loaded(ServerDocument document, std::shared_ptr<LoadedRecord> record) = 0;
  // True while the open flow waits for the user to answer whether the game may be replaced.
  virtual bool replace_question_pending() const = 0;
  virtual void notice_error(std::string text) = 0;
  // The interface words for an error, and "Could not open the record" joined to a reason.
  virtual std::string describe(const Error& error) = 0;
  // The interface words for why the loader made no record.
  virtual std::string describe(const RecordLoadFailure& failure) = 0;
  virtual std::string open_failed(std::string_view reason) = 0;
  // Seconds since 1970 UTC.
  virtual std::int64_t now() = 0;
};

struct SourceRow {
  PlayerRef player;
  std::optional<SourceFailure> failure;
  std::size_t new_count = 0;
  bool loading = false;
  bool loading_older = false;
  bool complete = false;
  bool has_older = false;
};

struct ServersView {
  std::optional<OpeningGame> opening;
  std::optional<std::string> opening_error;
  std::vector<SourceRow> rows;
  std::optional<PlayerRef> current;
  std::optional<std::string> seen;
  std::vector<GameSummary> games;
};

// The window's sign-in row and the add form's latest requests, as far as results concern them.
struct SignIn {
  std::optional<RequestToken> waiting;
  std::optional<PlayerRef> source;  // the source to refresh once signed in
  // The last failed sign-in, kept for the window to show (cleared by the next attempt).
  std::optional<Error> error;
};
struct AddForm {
  bool open = false;
  std::optional<RequestToken> lookup, preview, login;
  // Results for the form, in arrival order, for it to take.
  std::vector<ServersEvent> inbox;
};

class ServersState {
 public:
  ServersState(ServerCache cache, std::shared_ptr<HttpClient> client, ServersHost& host);

  void perform(const ServersOutcome& outcome);
  void apply_event(ServersEvent event);
  void apply_record_loaded(ServerRecordLoaded loaded);
  void rebuild_view(const std::optional<PlayerRef>& selected);
  void start_refresh(const PlayerRef& player);
  void note_cache_failure(const SourceKey& key, const std::optional<std::error_code>& error);
  bool forget_if_gone(const SourceKey& key);

  const ServersView& view() const { return view_; }
  const ServerCache& cache() const { return cache_; }
  const std::optional<OpeningGame>& opening() const { return opening_; }
  const std::optional<std::string>& opening_error() const { return opening_error_; }
  bool in_flight(const SourceKey& key) const { return in_flight_.contains(key); }
  std::optional<SourceFailure> failure(const SourceKey& key) const;

  SignIn& sign_in() { return sign_in_; }
  [[nodiscard]] const SignIn& sign_in() const { return sign_in_; }
  AddForm& add_form() { return add_form_; }
  // Sources the window should refresh in its next frame (a sign-in succeeded); taken once.
  std::vector<PlayerRef> take_queued_refreshes();
  // The player the window should select (after AddPlayer); taken once.
  std::optional<PlayerRef> take_selection_request();

 private:
  static SourceKey key_of(const PlayerRef& p) { return {p.server, p.id}; }
  void open_failure(std::string text);

  ServerCache cache_;
  std::shared_ptr<HttpClient> client_;
  ServersHost& host_;
  std::optional<OpeningGame> opening_;
  std::optional<std::string> opening_error_;
  ServersView view_;
  std::map<SourceKey, bool> in_flight_;
  std::map<SourceKey, SourceFailure> failures_;
  std::shared_ptr<const std::string> pending_record_;
  SignIn sign_in_;
  AddForm add_form_;
  std::vector<PlayerRef> queued_refreshes_;
  std::optional<PlayerRef> selection_request_;
};

}  // namespace tavro::servers
