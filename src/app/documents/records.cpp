// The record files' free helpers: reading a record file as the load job does (its tree laid out
// and its characters gathered beside the game), the notices of an arrival and of a failed load,
// the command line's record read at once, and the small records the jobs and dialogs report
// through.
#include <fmt/format.h>

#include <future>
#include <memory>
#include <system_error>

#include "app/documents/documents_state.h"
#include "app/documents/record_read_ahead.h"
#include "app/files/document.h"
#include "app/tree_layout/layout.h"
#include "base/atomic_write.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "runtime/runtime.h"

namespace tavro::app::documents {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view RECORDS_TARGET = "tavro_app::files";

using Args = std::vector<std::pair<std::string, std::string>>;

Notice make_notice(NoticeKind kind, std::string id, Args args) {
  Notice n;
  n.kind = kind;
  n.text.message = std::move(id);
  n.text.args = std::move(args);
  return n;
}

std::optional<std::string> utf8_file_name(const fs::path& path) {
  auto name = path.filename().string();
  if (name.empty() || !files::valid_utf8(name)) return std::nullopt;
  return name;
}

// The layout made beside the game's build, or the game laid out here when there is none (the
// record's layout failed, or none was started).
tree_layout::TreeLayout laid_out_tree(std::future<tree_layout::RecordLayout>& laying_out,
                                      const game::Game& game) {
  if (laying_out.valid()) {
    try {
      return laying_out.get().for_game(game);
    } catch (const std::exception& e) {
      base::log::warn(RECORDS_TARGET, "the record's tree could not be laid out beside its game",
                      {{"error", e.what()}});
    }
  }
  return tree_layout::tree_view(game, {});
}
}  // namespace

// ---- Free helpers ------------------------------------------------------------------------------

bool PendingOpen::pasted_with_warnings() const {
  return std::holds_alternative<files::incoming::Paste>(incoming) && record &&
         !record->warnings.empty();
}

std::expected<files::OpenedRecord, files::LoadError> load_record_file(const fs::path& path) {
  files::RecordLeftovers leftovers;
  return load_record_file(path, leftovers);
}

std::expected<files::OpenedRecord, files::LoadError> load_record_file(
    const fs::path& path, files::RecordLeftovers& leftovers, const files::ParsedGameHook& parsed) {
  auto bytes = files::read_record_file(path);
  if (!bytes) return std::unexpected(bytes.error());
  // The temporaries a save of this record left when it was killed go now, not only at its next
  // save (a record never saved again would keep them).
  if (const auto removed = base::remove_stale_temporaries_of(path); removed > 0)
    base::log::info(RECORDS_TARGET,
                    fmt::format("removed {} leftover temporaries of {}", removed, path.string()));
  auto name = utf8_file_name(path);
  leftovers.bytes = std::move(*bytes);
  return files::read_record(leftovers.bytes,
                            name ? std::optional<std::string_view>(*name) : std::nullopt, leftovers,
                            parsed);
}

Notice load_failed_notice(const files::LoadError& error, const fs::path& path) {
  auto k = files::load_error_kind(error);
  return make_notice(NoticeKind::Error, "files-load-failed",
                     {{"path", files::display_path(path)},
                      {"kind", k.kind},
                      {"line", k.line},
                      {"max", k.max},
                      {"format", k.format},
                      {"found", k.found},
                      {"needed", k.needed},
                      {"error", k.error}});
}

std::optional<Notice> applied_notice(const files::OpenedRecord& record,
                                     const files::IncomingGame& incoming) {
  auto joined = files::warnings_more(record.warnings);
  std::string format(sgf::to_string(record.format));
  bool imported = record.format != sgf::RecordFormat::SGF;
  return std::visit(
      base::overloaded{
          [&](const files::incoming::Paste&) -> std::optional<Notice> {
            if (joined) {
              return imported
                         ? make_notice(NoticeKind::Warning, "files-paste-imported-with-warnings",
                                       {{"format", format}, {"warnings", *joined}})
                         : make_notice(NoticeKind::Warning, "files-pasted-with-warnings",
                                       {{"warnings", *joined}});
            }
            return imported
                       ? make_notice(NoticeKind::Info, "files-paste-imported", {{"format", format}})
                       : make_notice(NoticeKind::Info, "files-pasted", {});
          },
          [&](const files::incoming::File& f) -> std::optional<Notice> {
            if (imported)
              return make_notice(NoticeKind::Info, "files-imported",
                                 {{"name", files::file_name_of(f.path)}});
            if (joined)
              return make_notice(NoticeKind::Warning, "files-read-with-warnings",
                                 {{"warnings", *joined}});
            return std::nullopt;
          },
          [&](const files::incoming::Server& s) -> std::optional<Notice> {
            if (joined) {
              return make_notice(NoticeKind::Warning, "files-opened-with-warnings",
                                 {{"server", s.server},
                                  {"black", s.black},
                                  {"white", s.white},
                                  {"warnings", *joined}});
            }
            return make_notice(NoticeKind::Info, "files-opened",
                               {{"server", s.server}, {"black", s.black}, {"white", s.white}});
          },
          [&](const files::incoming::Training&) -> std::optional<Notice> { return std::nullopt; },
          [&](const files::incoming::New&) -> std::optional<Notice> { return std::nullopt; },
          [&](const files::incoming::Recovery&) -> std::optional<Notice> {
            // The restored copy's warnings by themselves, without the "read with warnings" words.
            if (!joined) return std::nullopt;
            Notice n;
            n.kind = NoticeKind::Warning;
            n.text.words = *joined;
            return n;
          },
      },
      incoming);
}

StartupDocument open_startup_paths(const std::optional<fs::path>& path) {
  StartupDocument out;
  if (!path) return out;
  auto r = load_record_file(*path);
  if (!r) {
    base::log::warn(RECORDS_TARGET, fmt::format("could not load {}: {}", path->string(),
                                                files::to_string(r.error())));
    out.notices.push_back(load_failed_notice(r.error(), *path));
    return out;
  }
  files::incoming::File incoming{*path};
  auto applied = files::document_for(*r, incoming);
  out.document = std::move(applied.document);
  out.warnings = r->warnings;
  // What was opened is told at start only for an import; warnings join the settings' own notice.
  if (r->format != sgf::RecordFormat::SGF) {
    if (auto n = applied_notice(*r, incoming)) out.notices.push_back(std::move(*n));
  }
  out.record = std::move(*r);
  return out;
}

void RecoveryFailures::report(std::string error) {
  std::lock_guard lock(mutex_);
  if (told_ || untold_) return;
  untold_ = std::move(error);
}

std::optional<std::string> RecoveryFailures::take_untold() {
  std::lock_guard lock(mutex_);
  if (!untold_) return std::nullopt;
  told_ = true;
  return std::exchange(untold_, std::nullopt);
}

// ---- Opening -----------------------------------------------------------------------------------

void read_record_for_load(const fs::path& path, LoadResult& result,
                          files::RecordLeftovers& leftovers) {
  // The tree is laid out from the parse tree on a thread of its own while the game is built from
  // it (joined on leaving, before the caller's `leftovers` go).
  std::future<tree_layout::RecordLayout> laying_out;
  const auto lay_out = [&](const sgf::SgfNode& parsed) {
    try {
      laying_out =
          std::async(std::launch::async, [&parsed] { return tree_layout::RecordLayout(parsed); });
    } catch (const std::system_error& e) {
      // No thread to spare: the game is laid out after its build instead.
      base::log::warn(RECORDS_TARGET, "no thread to lay the record's tree out on",
                      {{"error", e.what()}});
    }
  };
  auto r = runtime::run_guarded("load", [&] { return load_record_file(path, leftovers, lay_out); });
  if (!r) {
    result.record = std::unexpected(
        files::LoadError{files::load_error::Io{runtime::report_task_failure(r.error())}});
    return;
  }
  result.record = std::move(*r);
  if (!result.record) return;
  const auto& game = result.record->game;
  const auto line_end = game.line_end(game.root());
  result.tree = LoadedTreeLayout{.layout = laid_out_tree(laying_out, game),
                                 .shapes = game.shape_count(),
                                 .lit = tree_layout::highlight_path(game, line_end, std::nullopt)};
  // An SGF text of nothing but ASCII has no other character in any node.
  const bool ascii =
      result.record->format == sgf::RecordFormat::SGF && files::plain_ascii(leftovers.text);
  result.characters = files::record_characters(
      game, ascii ? files::RecordCharactersNodes::PlainAscii : files::RecordCharactersNodes::Look);
  // The game keeps its node count once counted (reading it counts them): asked here, the frame
  // that shows the record (and logs its size) never walks its nodes for it.
  (void)game.node_count();
  // So with the position the record opens at, its main line's end: the game keeps the positions
  // it replayed, and the frame that shows a line of a million moves no longer replays them all
  // (about 0.1 s).
  (void)game.board_at(line_end);
  // And with its main line, which the session keeps and the chart, the findings and the Summary
  // read: the frame that shows the record takes it rather than each walking the line.
  result.main_line = session::read_line(game, line_end);
}

void SaveDialogAnswers::put(Kind kind, std::optional<fs::path> path) {
  std::lock_guard lock(mutex_);
  answers_.emplace_back(kind, std::move(path));
}

std::vector<std::pair<SaveDialogAnswers::Kind, std::optional<fs::path>>> SaveDialogAnswers::take() {
  std::lock_guard lock(mutex_);
  return std::exchange(answers_, {});
}

}  // namespace tavro::app::documents
