#pragma once
// services/translate.h: the translation editor's model behind the Help Translate window, the
// submission of edits for review, and the small routines the window uses.
//
// Every saved edit lives in "<data>/translations/<tag>.ftl" and is laid over the built-in
// messages at once (i18n::set_overlay). Rows follow the English resources; each row's lowered
// search text is built once per rebuild, and the visible rows are cached by filter, search text
// and rows revision, so a frame only pays for a change.
//
//   auto model = TranslateModel::open(data_dir, "0.6.2", "de");
//   for (auto i : model->visible_rows()) draw(model->rows()[i]);
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/fluent.h"
#include "i18n/overlay.h"

namespace tavro::runtime {
class BackgroundRuntime;
}

namespace tavro::services::translate {

namespace fs = std::filesystem;

enum class RowStatus : std::uint8_t { Edited, Submitted, BuiltIn, Missing, Stale };
std::string_view to_string(RowStatus status);

enum class TranslateFilter : std::uint8_t {
  All = 0,
  Missing = 1,
  Edited = 2,
  Unsubmitted = 3,
  Stale = 4
};
// The label message id ("translate-filter-all", ...).
std::string_view label_id(TranslateFilter filter);

struct TranslationRow {
  std::string id;
  std::string file;
  std::string english;
  std::optional<std::string> translation;
  RowStatus status = RowStatus::Missing;
};

// A language's own name ("de" -> "Deutsch"); other tags as written.
std::string language_name(std::string_view tag);

// A path as a file:// address ("" -> "file:///", " " -> "%20", '#', '%', '?' escaped).
std::string path_file_url(std::string_view path);

// Why the translation editor refused an edit, a language or a file operation. The refusals of an
// edit are worded in the interface's language when shown (`describe`); the others carry the
// English or the system's words in `detail`.
struct TranslateError {
  enum class Kind : std::uint8_t {
    Empty,              // "translate-error-empty"
    Parse,              // "translate-error-parse"
    MissingVariables,   // "translate-error-missing-variables", `detail`: the names
    ExtraVariables,     // "translate-error-extra-variables"
    MissingAttributes,  // "translate-error-missing-attributes"
    ExtraAttributes,    // "translate-error-extra-attributes"
    WriteFailed,        // "translate-error-write" (the system's words are logged)
    NoneSelected,       // "translate-none-selected"
    NotALanguageTag,    // `detail`: the text as given
    NotEnglish,         // `detail`: the id of a message the English catalogue does not have
    Io,                 // `detail`: the system's words
  };
  Kind kind = Kind::Io;
  std::string detail;
  friend bool operator==(const TranslateError&, const TranslateError&) = default;
};

// The error's text: the editor's message in the interface's language, or "<text>: not a language
// tag", "<id> is not an English message", the system's words.
std::string describe(const TranslateError& error);

// A language tag in canonical form, limited to letters, digits and '-' (it names a file).
std::expected<std::string, TranslateError> canonical_tag(std::string_view text);

// "<folder>/<tag>.ftl".
fs::path overlay_path(const fs::path& folder, std::string_view tag);
// Deletes the language's overlay file; a missing file counts as deleted.
std::expected<void, TranslateError> delete_language_file(const fs::path& folder,
                                                         std::string_view tag);

// A pattern as the editor shows it.
std::string render_ftl(const i18n::fluent::Pattern& pattern);

// The editor's texts for one message: the value, and the English message's attributes in order,
// each with its text.
struct EditDraft {
  std::string value;
  std::vector<std::pair<std::string, std::string>> attributes;
  friend bool operator==(const EditDraft&, const EditDraft&) = default;
};

// The edited message when the draft is a sound translation of `english`, else the text of what is
// wrong with it ("translate-error-empty", "-parse", "-missing-variables", "-extra-variables",
// "-missing-attributes", "-extra-attributes", in that order of checking).
std::expected<i18n::fluent::Message, TranslateError> validate_edit(
    const i18n::fluent::Message& english, const EditDraft& draft);

struct SubmissionMessage {
  std::string file, id, source, ftl, note;
};

struct TranslationSubmission {
  std::string app_version;
  std::string language;
  std::string submitted_at;  // "%Y-%m-%dT%H:%M:%SZ"
  std::string name, contact;
  std::vector<SubmissionMessage> messages;

  std::string to_json() const;
  // The date part of submitted_at.
  std::string stamp() const { return submitted_at.substr(0, 10); }
  std::vector<std::string> ids() const;
};

inline constexpr std::size_t MAX_SUBMISSION_BYTES = 1'000'000;

class TranslateModel {
 public:
  // The English catalogue and the language's rows. A tag that is not a language tag is refused.
  static std::expected<TranslateModel, TranslateError> open(fs::path data_dir,
                                                            std::string app_version,
                                                            std::string_view tag);
  // The same over a given English catalogue (measurements with large message sets).
  static std::expected<TranslateModel, TranslateError> open_with(
      fs::path data_dir, std::string app_version, std::string_view tag,
      i18n::overlay::EnglishCatalogue english);

  [[nodiscard]] const std::string& language() const { return language_; }
  [[nodiscard]] const std::vector<TranslationRow>& rows() const { return rows_; }
  [[nodiscard]] std::size_t unsubmitted_count() const { return unsubmitted_.size(); }
  [[nodiscard]] const fs::path& language_folder() const { return folder_; }

  std::expected<void, TranslateError> switch_language(std::string_view tag);
  [[nodiscard]] std::vector<std::string> languages() const;

  void set_filter(TranslateFilter f) { filter_ = f; }
  [[nodiscard]] TranslateFilter filter() const { return filter_; }
  void set_search(std::string text) { search_ = std::move(text); }
  [[nodiscard]] const std::string& search() const { return search_; }
  std::string name, contact;

  // Row indices the filter and the search keep, in row order; cached until something changes.
  const std::vector<std::size_t>& visible_rows() const;

  // Re-reads the overlay files, applies them to the interface and rebuilds the rows.
  void reload();
  void rebuild_rows();

  // ---- The selection and its edit draft -------------------------------------------------------
  // Selects row `row` (nothing happens past the last row): the draft and its baseline start from
  // the language's edit, else its built-in translation, else the English text; the editor error is
  // cleared.
  void select(std::size_t row);
  [[nodiscard]] std::optional<std::size_t> selection() const { return selection_; }
  [[nodiscard]] const EditDraft& draft() const { return draft_; }
  // What the editor's text boxes hold now; the baseline stays, so draft_changed() tells an edit.
  void set_draft(EditDraft draft) { draft_ = std::move(draft); }
  [[nodiscard]] const EditDraft& baseline() const { return baseline_; }
  [[nodiscard]] bool draft_changed() const { return draft_ != baseline_; }
  [[nodiscard]] const std::optional<TranslateError>& editor_error() const { return editor_error_; }
  // The selected message's English value text and attributes (name, text); none without one.
  struct Source {
    std::string value;
    std::vector<std::pair<std::string, std::string>> attributes;
  };
  [[nodiscard]] std::optional<Source> selected_source() const;
  // The selected message's resource file and the scenes its header names (empty when none).
  struct Location {
    std::string file;
    std::string scenes;
    std::string note;  // what the English resource says to translators about the message
  };
  [[nodiscard]] std::optional<Location> selected_location() const;
  // Save: checks the draft against the English message and writes it into the overlay file; the
  // failure text (also kept as the editor error, except "translate-none-selected").
  std::expected<void, TranslateError> save_selected();
  // Revert: removes the selected message from the overlay file; the system's error.
  std::expected<void, TranslateError> revert_selected();

  // Nothing for English or without unsubmitted edits. `now` is seconds since 1970 (UTC).
  [[nodiscard]] std::optional<TranslationSubmission> submission(std::int64_t now) const;

  // Saves an edited message of `id` with the current English fingerprint (tests and the editor).
  std::expected<void, TranslateError> save_message(const i18n::fluent::Message& message);
  std::expected<void, TranslateError> revert(std::string_view id);

  // The overlay file found damaged (and moved aside as ".ftl.bad") by the last rebuild, once:
  // the App shows the notice "translate-overlay-damaged" for it.
  std::optional<fs::path> take_damaged_file() { return std::exchange(damaged_, std::nullopt); }

 private:
  TranslateModel() = default;
  void load_builtin();
  // The overlay file of `tag` when it reads as Fluent (a damaged one is moved aside). A text equal
  // to the one last found sound is not parsed again.
  std::optional<std::string> read_overlay(const std::string& tag);
  void rebuild_rows_from(std::optional<std::string> text, bool existed);

  fs::path folder_;
  std::string app_version_;
  std::string language_;
  i18n::overlay::EnglishCatalogue english_;
  std::map<std::string, std::size_t> english_index_;
  std::vector<std::string> english_fingerprints_;
  std::vector<std::string> english_texts_;             // the English messages' texts, made once
  std::map<std::string, std::string> sound_overlays_;  // by tag: the text last found sound
  std::map<std::string, i18n::fluent::Message> builtin_;
  std::vector<i18n::overlay::OverlayRecord> overlay_;
  std::vector<TranslationRow> rows_;
  std::vector<std::string> search_texts_;
  std::set<std::string> unsubmitted_;
  TranslateFilter filter_ = TranslateFilter::All;
  std::string search_;
  std::uint64_t revision_ = 0;
  std::optional<fs::path> damaged_;
  std::optional<std::size_t> selection_;
  EditDraft draft_, baseline_;
  std::optional<TranslateError> editor_error_;
  // The visible rows as last worked out: a memo of what the model holds, hence mutable.
  struct Cache {
    std::uint64_t revision = ~0ull;
    TranslateFilter filter = TranslateFilter::All;
    std::string search;
    std::vector<std::size_t> rows;
  } mutable cache_;
};

enum class SubmitOutcomeKind : std::uint8_t { Sent, Unreachable, Refused };
struct SubmitOutcome {
  SubmitOutcomeKind kind = SubmitOutcomeKind::Unreachable;
  std::string stamp;  // Sent
  long status = 0;    // Refused
};

struct TranslationsSubmitted {
  std::string language;
  std::vector<std::string> ids;
  SubmitOutcome outcome;
};

// The body is refused before anything is sent when it is longer than MAX_SUBMISSION_BYTES.
bool fits(std::string_view body);

// Posts the body; blocking. The translator's name and contact go only to https addresses (http
// on this computer); any other address is reported unreachable.
SubmitOutcome submit_now(const std::string& url, const std::string& body, const std::string& stamp);

// Starts `submit_now` on the runtime; `sink` gets the result there.
void submit(runtime::BackgroundRuntime& rt, std::function<void(TranslationsSubmitted)> sink,
            std::string url, std::string body, std::string language, std::vector<std::string> ids,
            std::string stamp);

// On the interface thread when the result arrives: a Sent result marks the messages in the
// language's file. The error text when marking failed.
std::expected<void, TranslateError> record_result(const fs::path& data_dir,
                                                  const TranslationsSubmitted& result);

// What the window keeps of a submission.
struct SubmissionWindow {
  bool open = false;
  bool under_way = false;
  std::optional<std::string> status_line;
};

// The App's handling of a finished submission: the flag is cleared; a failure shows on the status
// line only while the window is open on the submission's language; a success is recorded in that
// language's file whatever the window shows, and the model is reloaded when it is on that
// language. True when the messages in force changed (the App refreshes its texts).
bool handle_submitted(SubmissionWindow& window, TranslateModel* model, const fs::path& data_dir,
                      const TranslationsSubmitted& result);

}  // namespace tavro::services::translate
