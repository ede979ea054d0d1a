/*
 * Turns a game into record bytes, puts them on disk and works out what the result means for the
 * open document. SaveSnapshot::take copies the game, its analysis and the two document stamps;
 * record_text later rebuilds a game from that copy and pairs the analysis again by node position.
 * Both writers end in replace_file, so links and atomic replacement are handled in one place.
 * apply_save_result then compares the stamps and plain text of the request with the document as it
 * is now, which may have changed while the save ran. The name helpers at the top only build
 * proposals and touch no file.
 */
#include "app/files/save.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include "base/atomic_write.h"
#include "base/overloaded.h"
#include "base/text.h"
#include "base/utf8.h"
#include "i18n/describe.h"
#include "i18n/localizer.h"
#include "review/sgf/tavro.h"
#include "sgf/game_from_record.h"
#include "sgf/writer.h"

namespace tavro::app::files {

// ---- suggested names --------------------------------------------------------------------------

std::string file_name_safe(std::string_view text) {
  // Works byte by byte: bytes of 0x80 and above fall through unchanged, so names in other scripts
  // survive. The result may be empty, which the callers test for. For example "a/b: c." becomes
  // "a-b- c".
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    // The C1 controls, U+0080..U+009F, as the control characters below.
    if (const auto d = base::text::decode_at(text, i); d.valid && d.cp >= 0x80 && d.cp <= 0x9F) {
      out.push_back('-');
      // The loop's own ++i covers the last byte, so a two-byte control gives one dash, not two.
      i += d.length - 1;
      continue;
    }
    if (c < 0x20 || c == 0x7F || c == '"' || c == '*' || c == '/' || c == ':' || c == '<' ||
        c == '>' || c == '?' || c == '\\' || c == '|') {
      out.push_back('-');
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return std::string(base::text::trim(out, "-. "));
}

// Emptiness is tested after cleaning, so a name made only of replaced characters counts as
// missing. Players "A vs B" on server "srv" give "A vs B (srv)".
std::string server_game_name(std::string_view server, std::string_view players) {
  auto a = file_name_safe(server);
  auto b = file_name_safe(players);
  if (!b.empty() && !a.empty()) return fmt::format("{} ({})", b, a);
  if (!b.empty()) return b;
  if (!a.empty()) return fmt::format("game ({})", a);
  return "game";
}

std::string game_info_name(const std::optional<std::string>& black,
                           const std::optional<std::string>& white,
                           const std::optional<std::string>& date) {
  // A missing name and one that cleans to nothing are treated alike. With no player left the date
  // is dropped too and the name is plain "game"; with one player the name stands alone, without
  // "vs".
  auto a = file_name_safe(black.value_or(""));
  auto b = file_name_safe(white.value_or(""));
  if (a.empty() && b.empty()) return "game";
  std::string head =
      (!a.empty() && !b.empty()) ? fmt::format("{} vs {}", a, b) : (a.empty() ? b : a);
  auto c = file_name_safe(date.value_or(""));
  return c.empty() ? head : fmt::format("{} {}", head, c);
}

std::string suggested_name(const std::optional<std::filesystem::path>& path,
                           const DocumentSource& src, const game::GameInfo& info) {
  // Order of preference: the given path, the path the game was imported from, the server's player
  // names, and last the game's own information.
  std::optional<std::filesystem::path> p = path;
  if (!p) {
    if (auto* imp = std::get_if<source::Imported>(&src.value)) p = imp->path;
  }
  if (p) {
    auto ext = p->extension().native();
    // The extension includes its dot, so 4 means a dot and three bytes. A name that fails either
    // test keeps its extension through file_name_of.
    if (ext.size() == 4 && is_record_path(*p)) return replace_invalid_utf8(p->stem().native());
    return file_name_of(*p);
  }
  if (auto* s = std::get_if<source::Server>(&src.value)) {
    return server_game_name(s->server, fmt::format("{} vs {}", s->black, s->white));
  }
  return game_info_name(info.black, info.white, info.date);
}

// ---- writing ------------------------------------------------------------------------------------

std::string to_string(const SaveError& e) {
  // There is no catch-all handler, so adding a kind of SaveError stops this from compiling until
  // it gets its own words.
  return std::visit(base::overloaded{
                        [](const save_error::Path& p) { return p.error.message(); },
                        [](const save_error::Write& w) { return w.error.message(); },
                        [](const save_error::Rebuild& r) { return game::to_string(r.error); },
                        [](const save_error::AnalysisMismatch& m) {
                          return fmt::format(
                              "the game has {} nodes but its analysis was taken from {}", m.nodes,
                              m.analyses);
                        },
                    },
                    e);
}

// Only the two input/output kinds have translated words; a failed rebuild or a node count mismatch
// falls back to the log text.
std::string save_error_text(const SaveError& e) {
  if (const auto* p = std::get_if<save_error::Path>(&e)) return i18n::describe::io_error(p->error);
  if (const auto* w = std::get_if<save_error::Write>(&e)) return i18n::describe::io_error(w->error);
  return to_string(e);
}

std::expected<void, SaveError> replace_file(const std::filesystem::path& path,
                                            std::string_view bytes) {
  std::filesystem::path target = path;
  struct stat st {};
  // lstat looks at the link itself, where stat would follow it and never report one. When it
  // fails, as for a file that does not exist yet, the path is used as given.
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // The user's link stays a link: its final target takes the new content.
    std::error_code ec;
    auto resolved = std::filesystem::weakly_canonical(path, ec);
    if (ec) return std::unexpected(save_error::Path{ec});
    target = resolved;
  }
  auto r = base::write_atomically(target, bytes);
  if (!r) return std::unexpected(save_error::Write{r.error()});
  return {};
}

SaveSnapshot SaveSnapshot::take(const game::Game& game, const review::AnalysisStore* store,
                                const Document& document) {
  SaveSnapshot s;
  s.tree = game.prepare_for_save();
  auto keys = game.all_nodes();
  // The three lists share one index, the node's position in all_nodes(). Positions are stored
  // instead of keys because record_text works on a rebuilt game with its own keys. Without a store
  // the lists keep their full length with empty entries, so the count check there still passes.
  s.analyses.resize(keys.size());
  s.explored.resize(keys.size());
  s.unreadable.resize(keys.size(), false);
  if (store) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (auto it = store->analyses.find(keys[i]); it != store->analyses.end())
        s.analyses[i] = it->second;
      if (auto it = store->explored.find(keys[i]); it != store->explored.end())
        s.explored[i] = it->second;
      s.unreadable[i] = store->unreadable.contains(keys[i]);
    }
    s.models = store->models;
  }
  s.collection_rest = document.collection_rest;
  // The qualifier is needed: inside this member function the bare name would find the string
  // field.
  s.plain_text = files::plain_text(game);
  s.document_id = document.id;
  s.analysis_revision = document.analysis_revision;
  return s;
}

std::string plain_text(const game::Game& game) {
  // With no store passed, analysis that arrives during a save does not change this text, and only
  // edits make the comparison in apply_save_result differ.
  return review::document::to_sgf_text(game, nullptr, review::payload::IncludeMaps::No);
}

namespace {
std::string with_rest(std::string text, const std::string& rest) {
  if (rest.empty()) return text;
  // Separates the two parts by a line feed only when the text does not already end in one.
  if (!text.empty() && text.back() != '\n') text.push_back('\n');
  text += rest;
  return text;
}
}  // namespace

std::expected<std::string, SaveError> record_text(const SaveSnapshot& snap,
                                                  review::payload::IncludeMaps maps) {
  // Why as-is: rebuilding with handicap placement could add stones the record never had.
  auto built = sgf::game_from_record::from_sgf_as_is(snap.tree);
  if (!built) return std::unexpected(save_error::Rebuild{built.error()});
  auto keys = built->all_nodes();
  review::AnalysisStore store;
  // Must come before the loop, which indexes the snapshot by the rebuilt game's positions. take
  // gives the other two lists the same length, so one test covers all three. Only the counts are
  // compared: 5 nodes against 4 analyses is refused.
  if (keys.size() != snap.analyses.size()) {
    return std::unexpected(save_error::AnalysisMismatch{keys.size(), snap.analyses.size()});
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (snap.analyses[i]) store.analyses.emplace(keys[i], *snap.analyses[i]);
    if (!snap.explored[i].empty()) store.explored.emplace(keys[i], snap.explored[i]);
    if (snap.unreadable[i]) store.unreadable.insert(keys[i]);
  }
  store.models = snap.models;
  return with_rest(review::document::to_sgf_text(*built, &store, maps), snap.collection_rest);
}

std::expected<void, SaveError> write_with_analysis(const std::filesystem::path& path,
                                                   const SaveSnapshot& snap,
                                                   review::payload::IncludeMaps maps) {
  // The whole text is built before the disk is touched, so a failed rebuild leaves the old file as
  // it was.
  auto text = record_text(snap, maps);
  if (!text) return std::unexpected(text.error());
  return replace_file(path, *text);
}

std::expected<void, SaveError> write_without_analysis(const std::filesystem::path& path,
                                                      game::SgfNode tree,
                                                      const std::string& collection_rest) {
  // The tree was passed by value, so stripping does not reach the caller's. It is written out
  // directly, without rebuilding a game, so the only errors here are those of replace_file.
  review::sgf_props::strip_all(tree);
  return replace_file(path, with_rest(sgf::to_string(tree), collection_rest));
}

// ---- results
// --------------------------------------------------------------------------------------

std::string save_failure_text(const SaveFailure& e) {
  if (const auto* job = std::get_if<runtime::TaskFailure>(&e.reason))
    return runtime::task_failure_text(*job);
  return save_error_text(std::get<SaveError>(e.reason));
}

SaveOutcome apply_save_result(Document& doc, const SaveRequestInfo& req,
                              const std::expected<void, SaveFailure>& result,
                              std::string_view current_plain_text) {
  SaveOutcome out;
  auto shown = display_path(req.path);
  // A failure leaves the document untouched, with its path and modified state, and offers saving
  // elsewhere.
  if (!result) {
    out.notice = SaveNotice::Failed;
    out.text = i18n::tr("files-save-failed",
                        {{"path", shown}, {"error", save_failure_text(result.error())}});
    out.button = i18n::tr("files-save-as");
    return out;
  }
  // The user has opened another game meanwhile. The file was still written, so the notice says
  // saved, but this document's path and flags must not change.
  if (doc.id != req.document_id) {
    out.text = i18n::tr("files-saved", {{"path", shown}});
    return out;
  }
  out.document_changed = true;
  // Takes the revision that was written, not the current one. If the request held 7 and the
  // document is now at 9, 7 is recorded and the newer analysis still counts as unsaved.
  doc.saved_analysis_revision = req.analysis_revision;
  doc.origin.reset();
  doc.path = req.path;
  // Compares text instead of counting edits, so an edit made and undone during the save leaves the
  // document unmodified.
  doc.modified = current_plain_text != req.plain_text;
  if (doc.modified || doc.analysis_revision != req.analysis_revision) {
    // When both edits and analysis were missed, the notice names the edits.
    out.notice = doc.modified ? SaveNotice::SavedMissedEdits : SaveNotice::SavedMissedAnalysis;
    out.text = i18n::tr("files-saved-missed",
                        {{"path", shown}, {"missed", doc.modified ? "edits" : "analysis"}});
    out.button = i18n::tr("files-save-again");
  } else {
    out.text = i18n::tr("files-saved", {{"path", shown}});
  }
  return out;
}

std::string save_without_analysis_notice(const std::filesystem::path& path,
                                         const std::expected<void, SaveFailure>& result) {
  // Unlike apply_save_result this takes no document, so writing a stripped file leaves the open
  // game's path and modified state alone.
  if (!result) {
    return i18n::tr("files-save-without-analysis-failed",
                    {{"error", save_failure_text(result.error())}});
  }
  return i18n::tr("files-saved-without-analysis", {{"path", display_path(path)}});
}

}  // namespace tavro::app::files
