/*
 * Keeps the user's edited messages in one Fluent file per language and prepares them for
 * submission against the English catalogue. What is known about an edit travels in the comment
 * above its message, as lines starting with "@source", "@by" and "@submitted"; record_of splits
 * these from the message again. An edit or a submission mark reads the whole file, changes the
 * entries in memory and writes the whole file back. Two such calls for the same tag must therefore
 * not overlap, or the later write drops the earlier change.
 */
#include "i18n/overlay.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "base/text.h"
#include "i18n/assets.h"

namespace tavro::i18n {

// Hashes the serialized message without its comment and trailing newlines, so a changed stamp or
// note leaves the fingerprint alone. The result is the first 12 hex digits of the SHA-256, that is
// its first 6 bytes.
std::string message_fingerprint(const fluent::Message& message) {
  fluent::Message bare = message;
  bare.comment.reset();
  std::string text = fluent::serialize_entries({fluent::Entry(std::move(bare))});
  text.resize(base::text::trim_end(text, "\n").size());
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length && out.size() < 12; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 0xF];
  }
  return out.substr(0, 12);
}

}  // namespace tavro::i18n

namespace tavro::i18n::overlay {
namespace {

std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  // Inserting an empty buffer sets the fail bit of s, not of the file stream, so an empty file
  // gives an empty text rather than nothing.
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

// Moves a damaged file aside without replacing an earlier damaged copy.
void move_aside(const std::filesystem::path& path) {
  std::string base = path.string();
  if (base.size() >= 4 && base.ends_with(".ftl")) base.resize(base.size() - 4);
  // For "de.ftl" the names tried are "de.ftl.bad", "de.ftl.bad.1", "de.ftl.bad.2" and so on. None
  // of them has the extension ".ftl", so read_folder passes over them. After 1000 taken names the
  // file stays where it is.
  for (int n = 0; n < 1000; ++n) {
    std::string target = base + ".ftl.bad";
    if (n > 0) {
      target += '.';
      target += std::to_string(n);
    }
    // RENAME_NOREPLACE makes the check for an existing target and the rename one step, so an
    // earlier copy cannot be overwritten in between.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
      return;
    if (errno == EEXIST) continue;
    // The kernel or the file system does not support the flag; a separate existence check and a
    // plain rename take its place.
    if (errno == EINVAL || errno == ENOSYS) {
      std::error_code ec;
      if (std::filesystem::exists(target, ec)) continue;
      std::filesystem::rename(path, target, ec);
    }
    return;
  }
}

std::vector<fluent::Entry> entries_of(const OverlayStore& store, std::string_view tag) {
  auto text = read_file(store.file_of(tag));
  if (!text) return {};
  fluent::ParseResult parsed = fluent::parse(*text);
  if (!parsed.errors.empty()) return {};
  return std::move(parsed.resource.body);
}

// The first matching line wins, and the prefix carries its trailing space: "@source ab12" with
// "@source " gives "ab12".
std::optional<std::string> rest_after(const fluent::Comment& comment, std::string_view prefix) {
  for (const std::string& line : comment.lines) {
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  }
  return std::nullopt;
}

}  // namespace

// Nothing comes back both for a file that cannot be read and for one with any syntax error. The
// latter is renamed on the way, so even a read can change the folder.
std::optional<std::string> read_language_file(const OverlayStore& store, std::string_view tag) {
  std::filesystem::path path = store.file_of(tag);
  auto text = read_file(path);
  if (!text) return std::nullopt;
  if (!fluent::parse(*text).errors.empty()) {
    move_aside(path);
    return std::nullopt;
  }
  return text;
}

std::expected<void, base::IoError> write_language_file(const OverlayStore& store,
                                                       std::string_view tag,
                                                       const std::vector<fluent::Entry>& entries) {
  // A folder that already exists is no error for create_directories, so this runs before every
  // write.
  std::error_code ec;
  std::filesystem::create_directories(store.folder, ec);
  if (ec) {
    base::IoError e =
        base::IoError::from_errno(ec.value(), "could not create " + store.folder.string());
    return std::unexpected(e);
  }
  return base::write_atomically(store.file_of(tag), fluent::serialize_entries(entries));
}

// Without a comment the source is empty and submitted holds no value; a missing "@submitted" line
// is how an edit counts as not submitted.
OverlayRecord record_of(const fluent::Message& message) {
  OverlayRecord r;
  r.id = message.id;
  r.message = message;
  r.message.comment.reset();
  if (message.comment) {
    r.source = rest_after(*message.comment, "@source ").value_or("");
    r.submitted = rest_after(*message.comment, "@submitted ");
  }
  return r;
}

std::vector<OverlayRecord> load_records(const OverlayStore& store, std::string_view tag) {
  std::vector<OverlayRecord> out;
  auto text = read_language_file(store, tag);
  if (!text) return out;
  for (const fluent::Entry& e : fluent::parse(*text).resource.body) {
    if (const auto* m = std::get_if<fluent::Message>(&e)) out.push_back(record_of(*m));
  }
  return out;
}

// Replaces the first message with the same id where it stands, so the order of the file is kept; a
// new id goes to the end. The message's own comment is discarded and built afresh.
std::expected<void, base::IoError> merge(const OverlayStore& store, std::string_view tag,
                                         fluent::Message message,
                                         std::string_view source_fingerprint) {
  std::vector<fluent::Entry> entries = entries_of(store, tag);
  std::optional<std::size_t> position;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (const auto* m = std::get_if<fluent::Message>(&entries[i]); m && m->id == message.id) {
      position = i;
      break;
    }
  }
  std::optional<std::string> stamp;
  if (position) {
    OverlayRecord old = record_of(std::get<fluent::Message>(entries[*position]));
    // The stamp survives only if the message itself is unchanged. Saving the same text again keeps
    // it; altering one word drops it, so the edit counts as not submitted again.
    if (old.submitted && message_fingerprint(old.message) == message_fingerprint(message))
      stamp = old.submitted;
  }
  fluent::Comment comment;
  comment.lines.push_back("@source " + std::string(source_fingerprint));
  comment.lines.push_back("@by user");
  if (stamp) comment.lines.push_back("@submitted " + *stamp);
  message.comment = std::move(comment);
  if (position) {
    entries[*position] = std::move(message);
  } else {
    entries.emplace_back(std::move(message));
  }
  return write_language_file(store, tag, entries);
}

std::expected<void, base::IoError> mark_submitted(const OverlayStore& store, std::string_view tag,
                                                  std::span<const std::string> ids,
                                                  std::string_view stamp) {
  std::vector<fluent::Entry> entries = entries_of(store, tag);
  for (fluent::Entry& e : entries) {
    auto* m = std::get_if<fluent::Message>(&e);
    if (!m || std::find(ids.begin(), ids.end(), m->id) == ids.end()) continue;
    if (!m->comment) m->comment = fluent::Comment{};
    auto& lines = m->comment->lines;
    // Old stamps go first, because record_of reads the first one it finds and would otherwise keep
    // returning the old value. The other lines, such as "@source", stay.
    std::erase_if(lines, [](const std::string& l) { return l.starts_with("@submitted"); });
    lines.push_back("@submitted " + std::string(stamp));
  }
  return write_language_file(store, tag, entries);
}

std::vector<std::pair<LanguageId, std::string>> read_folder(const OverlayStore& store) {
  std::vector<std::pair<LanguageId, std::string>> out;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With the error code a missing folder gives an empty range instead of an exception. Paths are
  // collected before any is read, since reading may rename a file in this very folder.
  for (const auto& entry : std::filesystem::directory_iterator(store.folder, ec)) {
    if (entry.path().extension() == ".ftl") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting gives the same result order on every run.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::string stem = path.stem().string();
    auto id = LanguageId::parse(stem);
    // The name must be spelled exactly as to_string writes the tag, so two spellings of one
    // language cannot both yield an entry.
    if (!id || id->to_string() != stem) continue;
    if (auto text = read_language_file(store, stem)) out.emplace_back(*id, std::move(*text));
  }
  return out;
}

EnglishCatalogue english_catalogue() {
  EnglishCatalogue out;
  for (const auto& [name, text] : assets::files_of_language("en")) {
    fluent::ParseResult parsed = fluent::parse(text);
    CatalogueFile file{name, {}};
    bool scenes_found = false;
    for (const fluent::Entry& e : parsed.resource.body) {
      if (const auto* m = std::get_if<fluent::Message>(&e)) {
        CatalogueItem item{name, *m, {}};
        item.message.comment.reset();
        if (m->comment) {
          for (std::size_t i = 0; i < m->comment->lines.size(); ++i) {
            if (i) item.comment += '\n';
            item.comment += m->comment->lines[i];
          }
        }
        out.items.push_back(std::move(item));
      } else if (const auto* c = std::get_if<fluent::StandaloneComment>(&e)) {
        // Level 3 is a "###" comment, which in Fluent speaks for the whole resource. Only the
        // first one that opens with "Scenes:" counts: "Scenes: lobby, map" gives "lobby, map". The
        // flag is needed because the list may be blank.
        if (!scenes_found && c->level == 3 && !c->comment.lines.empty()) {
          std::string first(base::text::trim(c->comment.lines[0], " \t\r\n"));
          if (first.starts_with("Scenes:")) {
            file.scenes =
                std::string(base::text::trim(std::string_view(first).substr(7), " \t\r\n"));
            scenes_found = true;
          }
        }
      }
    }
    out.files.push_back(std::move(file));
  }
  return out;
}

std::vector<SubmissionMessage> submission_messages(const EnglishCatalogue& catalogue,
                                                   std::span<const OverlayRecord> records) {
  std::vector<SubmissionMessage> out;
  for (const OverlayRecord& r : records) {
    auto it = std::find_if(catalogue.items.begin(), catalogue.items.end(),
                           [&](const CatalogueItem& item) { return item.message.id == r.id; });
    // An edit whose id the English catalogue does not hold has no file to belong to and is left
    // out.
    if (it == catalogue.items.end()) continue;
    fluent::Message bare = r.message;
    bare.comment.reset();
    std::string ftl = fluent::serialize_entries({fluent::Entry(std::move(bare))});
    // The same form that message_fingerprint hashes: no comment, no trailing newline.
    ftl.resize(base::text::trim_end(ftl, "\n").size());
    out.push_back(SubmissionMessage{it->file, r.id, r.source, std::move(ftl), ""});
  }
  return out;
}

}  // namespace tavro::i18n::overlay
