#pragma once
// i18n/overlay.h: the user's own edited messages, one Fluent file per language in the
// "translations" folder of the data directory (de.ftl, pt-BR.ftl).
//
// Each edited message carries the comment lines "@source <fingerprint>" (the English message it
// was made from), "@by user" and, once sent for review, "@submitted <stamp>". Files are always
// replaced atomically; a file that does not parse is moved aside as "<tag>.ftl.bad" (or
// ".bad.1", ".bad.2", ... so an earlier one is never overwritten) and never read again.
//
//   overlay::OverlayStore store{data_dir / "translations"};
//   overlay::merge(store, "de", edited_message, i18n::message_fingerprint(english_message));
//   i18n::set_overlay(overlay::read_folder(store));

#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/atomic_write.h"
#include "i18n/fluent.h"
#include "i18n/language.h"

namespace tavro::i18n {

// The first 12 lowercase hexadecimal digits of the SHA-256 of the message (id, value and
// attributes, no comment) written in the canonical layout without its final line feeds.
std::string message_fingerprint(const fluent::Message& message);

}  // namespace tavro::i18n

namespace tavro::i18n::overlay {

struct OverlayStore {
  std::filesystem::path folder;  // <data dir>/translations
  static OverlayStore in_data_dir(const std::filesystem::path& data_dir) {
    return {data_dir / "translations"};
  }
  std::filesystem::path file_of(std::string_view tag) const {
    return folder / (std::string(tag) + ".ftl");
  }
};

struct OverlayRecord {
  std::string id;
  fluent::Message message;  // without its comment
  std::string source;       // empty when the message names none
  std::optional<std::string> submitted;
};

// The file's text when it reads and parses; a file that does not parse is moved aside.
std::optional<std::string> read_language_file(const OverlayStore& store, std::string_view tag);
std::expected<void, base::IoError> write_language_file(const OverlayStore& store,
                                                       std::string_view tag,
                                                       const std::vector<fluent::Entry>& entries);
OverlayRecord record_of(const fluent::Message& message);
std::vector<OverlayRecord> load_records(const OverlayStore& store, std::string_view tag);
// Saves one edited message: it replaces an earlier edit of the same id in place, or is appended.
// A submitted stamp carries over only when the text did not change.
std::expected<void, base::IoError> merge(const OverlayStore& store, std::string_view tag,
                                         fluent::Message message,
                                         std::string_view source_fingerprint);
std::expected<void, base::IoError> mark_submitted(const OverlayStore& store, std::string_view tag,
                                                  std::span<const std::string> ids,
                                                  std::string_view stamp);

// Every readable "<tag>.ftl" of the folder whose stem is a language tag, for i18n::set_overlay.
std::vector<std::pair<LanguageId, std::string>> read_folder(const OverlayStore& store);

// The English messages the translation editor lists, file by file.
struct CatalogueItem {
  std::string file;         // "menu.ftl"
  fluent::Message message;  // without its comment
  std::string comment;      // comment lines joined by line feeds
};
struct CatalogueFile {
  std::string file;
  std::string scenes;  // the rest of the first "### Scenes:" line, trimmed
};
struct EnglishCatalogue {
  std::vector<CatalogueItem> items;
  std::vector<CatalogueFile> files;
};
EnglishCatalogue english_catalogue();

// One edited message as sent for review.
struct SubmissionMessage {
  std::string file, id, source, ftl, note;
};
// Records whose id the English catalogue lacks are left out.
std::vector<SubmissionMessage> submission_messages(const EnglishCatalogue& catalogue,
                                                   std::span<const OverlayRecord> records);

}  // namespace tavro::i18n::overlay
