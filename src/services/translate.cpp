#include "services/translate.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "base/log.h"
#include "base/text.h"
#include "i18n/assets.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "runtime/runtime.h"
#include "services/http.h"

namespace tavro::services::translate {
namespace {

namespace fluent = i18n::fluent;
namespace overlay = i18n::overlay;

std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string message_text(const fluent::Message& m) {
  if (m.value) return render_ftl(*m.value);
  if (!m.attributes.empty()) return render_ftl(m.attributes.front().value);
  return {};
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    auto end = text.find('\n', start);
    std::string line(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(std::move(line));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

void collect_variables(const fluent::Expression& e, std::set<std::string>& out);

void collect_variables(const fluent::Pattern& p, std::set<std::string>& out) {
  for (const auto& el : p.elements) {
    for (const auto& e : el.placeable) collect_variables(e, out);
  }
}

void collect_variables(const fluent::Expression& e, std::set<std::string>& out) {
  if (e.kind == fluent::Expression::Kind::Variable) out.insert(e.name);
  for (const auto& x : e.positional) collect_variables(x, out);
  for (const auto& x : e.named_values) collect_variables(x, out);
  for (const auto& x : e.inner) collect_variables(x, out);
  for (const auto& v : e.variants) collect_variables(v.value, out);
}

std::set<std::string> variables_of(const fluent::Message& m) {
  std::set<std::string> out;
  if (m.value) collect_variables(*m.value, out);
  for (const auto& a : m.attributes) collect_variables(a.value, out);
  return out;
}

std::set<std::string> attributes_of(const fluent::Message& m) {
  std::set<std::string> out;
  for (const auto& a : m.attributes) out.insert(a.id);
  return out;
}

// The names in `a` and not in `b`, each after `prefix`, joined as a list of the interface
// language; empty when there are none.
std::string names_missing(const std::set<std::string>& a, const std::set<std::string>& b,
                          std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& n : a) {
    if (!b.contains(n)) names.push_back(std::string(prefix) + n);
  }
  if (names.empty()) return {};
  return i18n::render::list(names);
}

}  // namespace

std::string describe(const TranslateError& error) {
  using K = TranslateError::Kind;
  switch (error.kind) {
    case K::Empty:
      return i18n::tr("translate-error-empty");
    case K::Parse:
      return i18n::tr("translate-error-parse");
    case K::MissingVariables:
      return i18n::tr("translate-error-missing-variables", {{"names", error.detail}});
    case K::ExtraVariables:
      return i18n::tr("translate-error-extra-variables", {{"names", error.detail}});
    case K::MissingAttributes:
      return i18n::tr("translate-error-missing-attributes", {{"names", error.detail}});
    case K::ExtraAttributes:
      return i18n::tr("translate-error-extra-attributes", {{"names", error.detail}});
    case K::WriteFailed:
      return i18n::tr("translate-error-write");
    case K::NoneSelected:
      return i18n::tr("translate-none-selected");
    case K::NotALanguageTag:
      return fmt::format("{}: not a language tag", error.detail);
    case K::NotEnglish:
      return fmt::format("{} is not an English message", error.detail);
    case K::Io:
      break;
  }
  return error.detail;
}

std::expected<fluent::Message, TranslateError> validate_edit(const fluent::Message& english,
                                                             const EditDraft& draft) {
  if (english.value && tavro::base::text::trim(draft.value, " \t\r\n").empty()) {
    return std::unexpected(TranslateError{TranslateError::Kind::Empty, {}});
  }
  std::string text = fmt::format("{} =", english.id);
  for (const auto& line : split_lines(draft.value)) {
    text += '\n';
    if (!line.empty()) text += "    " + line;
  }
  for (const auto& [name, value] : draft.attributes) {
    if (tavro::base::text::trim(value, " \t\r\n").empty()) continue;
    text += fmt::format("\n    .{} =", name);
    for (const auto& line : split_lines(value)) text += "\n        " + line;
  }
  text += '\n';
  auto parsed = fluent::parse(text);
  const fluent::Message* message = nullptr;
  std::size_t messages = 0;
  for (const auto& e : parsed.resource.body) {
    if (const auto* m = std::get_if<fluent::Message>(&e)) {
      message = m;
      ++messages;
    }
  }
  if (!parsed.errors.empty() || messages != 1 || message->id != english.id) {
    return std::unexpected(TranslateError{TranslateError::Kind::Parse, {}});
  }
  const auto english_vars = variables_of(english);
  const auto draft_vars = variables_of(*message);
  if (auto names = names_missing(english_vars, draft_vars, "$"); !names.empty()) {
    return std::unexpected(TranslateError{TranslateError::Kind::MissingVariables, names});
  }
  if (auto names = names_missing(draft_vars, english_vars, "$"); !names.empty()) {
    return std::unexpected(TranslateError{TranslateError::Kind::ExtraVariables, names});
  }
  const auto english_attrs = attributes_of(english);
  const auto draft_attrs = attributes_of(*message);
  if (auto names = names_missing(english_attrs, draft_attrs, "."); !names.empty()) {
    return std::unexpected(TranslateError{TranslateError::Kind::MissingAttributes, names});
  }
  if (auto names = names_missing(draft_attrs, english_attrs, "."); !names.empty()) {
    return std::unexpected(TranslateError{TranslateError::Kind::ExtraAttributes, names});
  }
  fluent::Message out = *message;
  out.comment.reset();
  return out;
}

std::string_view to_string(RowStatus status) {
  switch (status) {
    case RowStatus::Edited:
      return "edited";
    case RowStatus::Submitted:
      return "submitted";
    case RowStatus::BuiltIn:
      return "built-in";
    case RowStatus::Missing:
      return "missing";
    case RowStatus::Stale:
      return "stale";
  }
  return "missing";
}

std::string_view label_id(TranslateFilter filter) {
  switch (filter) {
    case TranslateFilter::All:
      return "translate-filter-all";
    case TranslateFilter::Missing:
      return "translate-filter-missing";
    case TranslateFilter::Edited:
      return "translate-filter-edited";
    case TranslateFilter::Unsubmitted:
      return "translate-filter-unsubmitted";
    case TranslateFilter::Stale:
      return "translate-filter-stale";
  }
  return "translate-filter-all";
}

std::string language_name(std::string_view tag) {
  for (const auto& l : i18n::assets::LANGUAGES)
    if (l.tag == tag) return std::string(l.own_name);
  return std::string(tag);
}

std::string path_file_url(std::string_view path) {
  std::string text(path);
  std::replace(text.begin(), text.end(), '\\', '/');
  std::string out = "file://";
  if (text.empty() || text.front() != '/') out += '/';
  for (char c : text) {
    switch (c) {
      case ' ':
        out += "%20";
        break;
      case '#':
        out += "%23";
        break;
      case '%':
        out += "%25";
        break;
      case '?':
        out += "%3F";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::expected<std::string, TranslateError> canonical_tag(std::string_view text) {
  auto trimmed = tavro::base::text::trim(text, " \t\r\n");
  auto id = i18n::LanguageId::parse(trimmed);
  if (!id)
    return std::unexpected(
        TranslateError{TranslateError::Kind::NotALanguageTag, std::string(text)});
  std::string tag = id->to_string();
  const bool safe = !tag.empty() && tag.size() <= 64 &&
                    std::all_of(tag.begin(), tag.end(),
                                [](unsigned char c) { return std::isalnum(c) != 0 || c == '-'; });
  if (!safe)
    return std::unexpected(
        TranslateError{TranslateError::Kind::NotALanguageTag, std::string(text)});
  return tag;
}

fs::path overlay_path(const fs::path& folder, std::string_view tag) {
  return folder / (std::string(tag) + ".ftl");
}

std::expected<void, TranslateError> delete_language_file(const fs::path& folder,
                                                         std::string_view tag) {
  std::error_code ec;
  fs::remove(overlay_path(folder, tag), ec);
  if (ec && ec != std::errc::no_such_file_or_directory)
    return std::unexpected(TranslateError{TranslateError::Kind::Io, ec.message()});
  return {};
}

std::string render_ftl(const fluent::Pattern& pattern) {
  fluent::Message m;
  m.id = "x";
  m.value = pattern;
  std::string text = fluent::serialize_entries({fluent::Entry(std::move(m))});
  if (text.starts_with("x =")) text.erase(0, text.size() > 3 ? 4 : 3);
  text.resize(tavro::base::text::trim_end(text, "\n").size());
  std::string out;
  std::size_t start = 0;
  bool first = true;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("    ")) line.erase(0, 4);
    if (!first) out += '\n';
    out += line;
    first = false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

std::string TranslationSubmission::to_json() const {
  nlohmann::ordered_json j;
  j["app_version"] = app_version;
  j["language"] = language;
  j["submitted_at"] = submitted_at;
  j["translator"] = nlohmann::ordered_json{{"name", name}, {"contact", contact}};
  auto list = nlohmann::ordered_json::array();
  for (const auto& m : messages) {
    list.push_back(nlohmann::ordered_json{
        {"file", m.file}, {"id", m.id}, {"source", m.source}, {"ftl", m.ftl}, {"note", m.note}});
  }
  j["messages"] = std::move(list);
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::vector<std::string> TranslationSubmission::ids() const {
  std::vector<std::string> out;
  for (const auto& m : messages) out.push_back(m.id);
  return out;
}

std::expected<TranslateModel, TranslateError> TranslateModel::open(fs::path data_dir,
                                                                   std::string app_version,
                                                                   std::string_view tag) {
  return open_with(std::move(data_dir), std::move(app_version), tag, overlay::english_catalogue());
}

std::expected<TranslateModel, TranslateError> TranslateModel::open_with(
    fs::path data_dir, std::string app_version, std::string_view tag,
    overlay::EnglishCatalogue english) {
  auto canonical = canonical_tag(tag);
  if (!canonical) return std::unexpected(canonical.error());
  TranslateModel m;
  m.folder_ = data_dir / "translations";
  m.app_version_ = std::move(app_version);
  m.language_ = *canonical;
  m.english_ = std::move(english);
  for (std::size_t i = 0; i < m.english_.items.size(); ++i) {
    m.english_index_.emplace(m.english_.items[i].message.id, i);
    m.english_fingerprints_.push_back(i18n::message_fingerprint(m.english_.items[i].message));
    m.english_texts_.push_back(message_text(m.english_.items[i].message));
  }
  m.load_builtin();
  m.rebuild_rows();
  return m;
}

void TranslateModel::load_builtin() {
  builtin_.clear();
  if (language_ == "en") {
    for (const auto& item : english_.items) builtin_.emplace(item.message.id, item.message);
    return;
  }
  for (const auto& [file, text] : i18n::assets::files_of_language(language_)) {
    auto parsed = fluent::parse(text);
    for (auto& e : parsed.resource.body) {
      if (auto* msg = std::get_if<fluent::Message>(&e)) {
        msg->comment.reset();
        builtin_.emplace(msg->id, std::move(*msg));
      }
    }
  }
}

std::expected<void, TranslateError> TranslateModel::switch_language(std::string_view tag) {
  auto canonical = canonical_tag(tag);
  if (!canonical) return std::unexpected(canonical.error());
  language_ = *canonical;
  load_builtin();
  rebuild_rows();
  if (selection_) select(*selection_);
  return {};
}

std::vector<std::string> TranslateModel::languages() const {
  std::vector<std::string> out;
  auto add = [&](std::string t) {
    if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(std::move(t));
  };
  for (const auto& l : i18n::assets::LANGUAGES) add(std::string(l.tag));
  std::vector<std::string> stems;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder_, ec)) {
    if (e.path().extension() != ".ftl") continue;
    if (auto t = canonical_tag(e.path().stem().string()); t && *t == e.path().stem().string())
      stems.push_back(*t);
  }
  std::sort(stems.begin(), stems.end());
  for (auto& s : stems) add(s);
  add(language_);
  return out;
}

void TranslateModel::rebuild_rows() {
  const fs::path file = overlay_path(folder_, language_);
  std::error_code ec;
  const bool existed = fs::exists(fs::symlink_status(file, ec));
  rebuild_rows_from(read_overlay(language_), existed);
}

std::optional<std::string> TranslateModel::read_overlay(const std::string& tag) {
  const overlay::OverlayStore store{folder_};
  const fs::path path = store.file_of(tag);
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) {
    sound_overlays_.erase(tag);
    return overlay::read_language_file(store, tag);
  }
  std::ifstream in(path, std::ios::binary);
  std::string raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.good() || in.eof()) {
    if (auto it = sound_overlays_.find(tag); it != sound_overlays_.end() && it->second == raw)
      return raw;
  }
  auto text = overlay::read_language_file(store, tag);
  if (text)
    sound_overlays_[tag] = *text;
  else
    sound_overlays_.erase(tag);
  return text;
}

void TranslateModel::rebuild_rows_from(std::optional<std::string> text, bool existed) {
  const fs::path file = overlay_path(folder_, language_);
  std::error_code ec;
  overlay_.clear();
  if (text) {
    for (const fluent::Entry& e : fluent::parse(*text).resource.body) {
      if (const auto* m = std::get_if<fluent::Message>(&e))
        overlay_.push_back(overlay::record_of(*m));
    }
  }
  if (existed && !fs::exists(fs::symlink_status(file, ec))) {
    base::log::warn("tavro_app::app::translate",
                    fmt::format("{} could not be read and was moved aside", file.string()));
    damaged_ = file;
  }
  std::map<std::string, const overlay::OverlayRecord*> by_id;
  unsubmitted_.clear();
  for (const auto& r : overlay_) {
    by_id.emplace(r.id, &r);
    if (!r.submitted && english_index_.contains(r.id)) unsubmitted_.insert(r.id);
  }
  rows_.clear();
  search_texts_.clear();
  rows_.reserve(english_.items.size());
  search_texts_.reserve(english_.items.size());
  for (std::size_t i = 0; i < english_.items.size(); ++i) {
    const auto& item = english_.items[i];
    TranslationRow row;
    row.id = item.message.id;
    row.file = item.file;
    row.english = english_texts_[i];
    if (auto it = by_id.find(row.id); it != by_id.end()) {
      row.translation = message_text(it->second->message);
      if (it->second->source != english_fingerprints_[i])
        row.status = RowStatus::Stale;
      else
        row.status = it->second->submitted ? RowStatus::Submitted : RowStatus::Edited;
    } else if (auto b = builtin_.find(row.id); b != builtin_.end()) {
      row.translation = message_text(b->second);
      row.status = RowStatus::BuiltIn;
    } else {
      row.status = RowStatus::Missing;
    }
    search_texts_.push_back(lower_ascii(fmt::format("{}\n{}\n{}\n{}", row.id, row.english,
                                                    row.translation.value_or(""), item.comment)));
    rows_.push_back(std::move(row));
  }
  ++revision_;
}

const std::vector<std::size_t>& TranslateModel::visible_rows() const {
  if (cache_.revision == revision_ && cache_.filter == filter_ && cache_.search == search_)
    return cache_.rows;
  const std::string needle = lower_ascii(tavro::base::text::trim(search_, " \t\r\n"));
  cache_.rows.clear();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const auto s = rows_[i].status;
    bool keep = false;
    switch (filter_) {
      case TranslateFilter::All:
        keep = true;
        break;
      case TranslateFilter::Missing:
        keep = s == RowStatus::Missing;
        break;
      case TranslateFilter::Edited:
        keep = s == RowStatus::Edited || s == RowStatus::Submitted || s == RowStatus::Stale;
        break;
      case TranslateFilter::Unsubmitted:
        keep = unsubmitted_.contains(rows_[i].id);
        break;
      case TranslateFilter::Stale:
        keep = s == RowStatus::Stale;
        break;
    }
    if (keep && !needle.empty()) keep = search_texts_[i].find(needle) != std::string::npos;
    if (keep) cache_.rows.push_back(i);
  }
  cache_.revision = revision_;
  cache_.filter = filter_;
  cache_.search = search_;
  return cache_.rows;
}

void TranslateModel::reload() {
  // The folder's files as the localizer reads them (names that are canonical language tags), each
  // parsed only when it changed since it was last found sound.
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    if (entry.path().extension() == ".ftl") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  const fs::path own = overlay_path(folder_, language_);
  const bool existed = fs::exists(fs::symlink_status(own, ec));
  std::vector<std::pair<i18n::LanguageId, std::string>> entries;
  std::optional<std::string> own_text;
  bool own_read = false;
  for (const auto& path : files) {
    const std::string stem = path.stem().string();
    auto id = i18n::LanguageId::parse(stem);
    if (!id || id->to_string() != stem) continue;
    auto text = read_overlay(stem);
    if (stem == language_) {
      own_text = text;
      own_read = true;
    }
    if (text) entries.emplace_back(*id, std::move(*text));
  }
  i18n::set_overlay(std::move(entries));
  if (!own_read) own_text = read_overlay(language_);
  rebuild_rows_from(std::move(own_text), existed);
  // An unchanged draft follows the file; one the user is typing is kept.
  if (selection_ && !draft_changed()) select(*selection_);
}

std::optional<TranslationSubmission> TranslateModel::submission(std::int64_t now) const {
  if (language_ == "en") return std::nullopt;
  std::vector<overlay::OverlayRecord> pending;
  for (const auto& r : overlay_)
    if (!r.submitted) pending.push_back(r);
  auto messages = overlay::submission_messages(english_, pending);
  if (messages.empty()) return std::nullopt;
  TranslationSubmission s;
  s.app_version = app_version_;
  s.language = language_;
  std::time_t t = static_cast<std::time_t>(now);
  std::tm tm{};
  ::gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  s.submitted_at = buf;
  s.name = tavro::base::text::trim(name, " \t\r\n");
  s.contact = tavro::base::text::trim(contact, " \t\r\n");
  for (auto& m : messages)
    s.messages.push_back(SubmissionMessage{m.file, m.id, m.source, m.ftl, m.note});
  return s;
}

std::expected<void, TranslateError> TranslateModel::save_message(const fluent::Message& message) {
  auto it = english_index_.find(message.id);
  if (it == english_index_.end())
    return std::unexpected(TranslateError{TranslateError::Kind::NotEnglish, message.id});
  fluent::Message bare = message;
  bare.comment.reset();
  auto r = overlay::merge(overlay::OverlayStore{folder_}, language_, std::move(bare),
                          english_fingerprints_[it->second]);
  if (!r) {
    base::log::warn("tavro_app::app::translate",
                    fmt::format("could not write {}: {}", overlay_path(folder_, language_).string(),
                                r.error().message()));
    return std::unexpected(TranslateError{TranslateError::Kind::WriteFailed, {}});
  }
  reload();
  return {};
}

std::expected<void, TranslateError> TranslateModel::revert(std::string_view id) {
  const overlay::OverlayStore store{folder_};
  auto text = overlay::read_language_file(store, language_);
  std::vector<fluent::Entry> kept;
  if (text) {
    auto parsed = fluent::parse(*text);
    for (auto& e : parsed.resource.body) {
      auto* m = std::get_if<fluent::Message>(&e);
      if (m != nullptr && m->id != id) kept.push_back(std::move(e));
    }
  }
  auto r = overlay::write_language_file(store, language_, kept);
  if (!r) return std::unexpected(TranslateError{TranslateError::Kind::Io, r.error().message()});
  reload();
  return {};
}

void TranslateModel::select(std::size_t row) {
  if (row >= rows_.size() || row >= english_.items.size()) return;
  selection_ = row;
  editor_error_.reset();
  const fluent::Message& english = english_.items[row].message;
  const fluent::Message* edit = &english;
  if (auto b = builtin_.find(english.id); b != builtin_.end()) edit = &b->second;
  for (const auto& r : overlay_) {
    if (r.id == english.id) {
      edit = &r.message;
      break;
    }
  }
  EditDraft draft;
  draft.value = edit->value ? render_ftl(*edit->value) : std::string();
  for (const auto& a : english.attributes) {
    std::string text;
    for (const auto& own : edit->attributes) {
      if (own.id == a.id) {
        text = render_ftl(own.value);
        break;
      }
    }
    draft.attributes.emplace_back(a.id, std::move(text));
  }
  draft_ = draft;
  baseline_ = std::move(draft);
}

std::optional<TranslateModel::Source> TranslateModel::selected_source() const {
  if (!selection_ || *selection_ >= english_.items.size()) return std::nullopt;
  const auto& english = english_.items[*selection_].message;
  Source out;
  if (english.value) out.value = render_ftl(*english.value);
  for (const auto& a : english.attributes) out.attributes.emplace_back(a.id, render_ftl(a.value));
  return out;
}

std::optional<TranslateModel::Location> TranslateModel::selected_location() const {
  if (!selection_ || *selection_ >= english_.items.size()) return std::nullopt;
  Location out;
  out.file = english_.items[*selection_].file;
  out.note = english_.items[*selection_].comment;
  for (const auto& f : english_.files) {
    if (f.file == out.file) {
      out.scenes = f.scenes;
      break;
    }
  }
  return out;
}

std::expected<void, TranslateError> TranslateModel::save_selected() {
  if (!selection_ || *selection_ >= english_.items.size())
    return std::unexpected(TranslateError{TranslateError::Kind::NoneSelected, {}});
  const std::size_t row = *selection_;
  auto edited = validate_edit(english_.items[row].message, draft_);
  if (!edited) {
    editor_error_ = edited.error();
    return std::unexpected(edited.error());
  }
  if (auto r = save_message(*edited); !r) {
    editor_error_ = r.error();
    return r;
  }
  select(row);
  return {};
}

std::expected<void, TranslateError> TranslateModel::revert_selected() {
  if (!selection_ || *selection_ >= rows_.size()) return {};
  const std::size_t row = *selection_;
  if (auto r = revert(rows_[row].id); !r) return r;
  select(row);
  return {};
}

bool fits(std::string_view body) { return body.size() <= MAX_SUBMISSION_BYTES; }

SubmitOutcome submit_now(const std::string& url, const std::string& body,
                         const std::string& stamp) {
  if (!http::is_private_enough(url)) {
    base::log::warn(
        "tavro_app::app::translate",
        fmt::format("could not send the translations to {}: only https addresses (or http on "
                    "this computer) are used",
                    http::log_safe_url(url)));
    return {SubmitOutcomeKind::Unreachable, {}, 0};
  }
  auto request = http::request("POST", url);
  request.body = body;
  request.headers = {{"Content-Type", "application/json"}};
  request.max_body = 64 * 1024;
  auto reply = http::perform(request);
  if (!reply) {
    // A status that arrived before the body failed still counts as an answer.
    if (reply.error().status != 0) {
      const long s = reply.error().status;
      if (s >= 200 && s <= 299) return {SubmitOutcomeKind::Sent, stamp, 0};
      return {SubmitOutcomeKind::Refused, {}, s};
    }
    base::log::warn("tavro_app::app::translate",
                    fmt::format("could not send the translations to {}: {}",
                                http::log_safe_url(url), http::failure_text(reply.error())));
    return {SubmitOutcomeKind::Unreachable, {}, 0};
  }
  if (reply->status < 200 || reply->status > 299)
    return {SubmitOutcomeKind::Refused, {}, reply->status};
  return {SubmitOutcomeKind::Sent, stamp, 0};
}

void submit(runtime::BackgroundRuntime& rt, std::function<void(TranslationsSubmitted)> sink,
            std::string url, std::string body, std::string language, std::vector<std::string> ids,
            std::string stamp) {
  rt.spawn_blocking([sink = std::move(sink), url = std::move(url), body = std::move(body),
                     language = std::move(language), ids = std::move(ids),
                     stamp = std::move(stamp)]() mutable {
    SubmitOutcome outcome;
    try {
      outcome = submit_now(url, body, stamp);
    } catch (const std::exception&) {
      outcome = {SubmitOutcomeKind::Unreachable, {}, 0};
    }
    sink(TranslationsSubmitted{std::move(language), std::move(ids), std::move(outcome)});
  });
}

std::expected<void, TranslateError> record_result(const fs::path& data_dir,
                                                  const TranslationsSubmitted& result) {
  if (result.outcome.kind != SubmitOutcomeKind::Sent) return {};
  auto r = overlay::mark_submitted(overlay::OverlayStore::in_data_dir(data_dir), result.language,
                                   result.ids, result.outcome.stamp);
  if (!r) {
    base::log::warn(
        "tavro_app::app::translate",
        fmt::format("could not record the submission as sent: {}", r.error().message()));
    return std::unexpected(TranslateError{TranslateError::Kind::Io, r.error().message()});
  }
  return {};
}

bool handle_submitted(SubmissionWindow& window, TranslateModel* model, const fs::path& data_dir,
                      const TranslationsSubmitted& result) {
  window.under_way = false;
  const bool belongs = window.open && model != nullptr && model->language() == result.language;
  if (result.outcome.kind != SubmitOutcomeKind::Sent) {
    if (belongs) {
      window.status_line = result.outcome.kind == SubmitOutcomeKind::Unreachable
                               ? i18n::tr("translate-submit-unreachable")
                               : i18n::tr("translate-submit-failed",
                                          {{"status", std::to_string(result.outcome.status)}});
    }
    return false;
  }
  (void)record_result(data_dir, result);
  if (model != nullptr && model->language() == result.language) {
    model->reload();
    return true;
  }
  return false;
}

}  // namespace tavro::services::translate
