#pragma once
// app/files/document.h: what the program knows of the open game beside its tree (where it came
// from, unsaved edits and analysis), the stored form of its origin, and the names and titles the
// interface gives it.
//   auto doc = files::Document::opened_file("/games/Game.SGF");
//   files::window_title(doc, doc.modified);          // "Game.SGF — Tavro.AI"
//   auto json = files::DocumentSource::of_document(doc).serialize();   // {"kind":"file",...}
#include <cstdint>
#include <expected>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/files/error.h"
#include "base/utf8.h"
#include "game/rules.h"

namespace tavro::app::files {

// How a game without an SGF file of its own arrived.
namespace origin {
struct Imported {  // read from a GIB, NGF or UGF file (or a collection: saving asks for a new path)
  std::filesystem::path path;
  friend bool operator==(const Imported&, const Imported&) = default;
};
struct Pasted {
  friend bool operator==(const Pasted&, const Pasted&) = default;
};
struct Server {  // the server's display name and the players as the server lists them
  std::string server, black, white;
  friend bool operator==(const Server&, const Server&) = default;
};
}  // namespace origin
using DocumentOrigin = std::variant<origin::Imported, origin::Pasted, origin::Server>;

struct Document {
  std::vector<std::string> warnings;          // the reader's warnings, already worded
  std::optional<std::filesystem::path> path;  // the SGF file behind the game
  std::optional<std::string> training_id;
  std::optional<DocumentOrigin> origin;
  std::uint64_t id = 0;  // unique within the process
  std::uint64_t analysis_revision = 0;
  std::uint64_t saved_analysis_revision = 0;
  bool modified = false;  // edits that no file holds
  // The other games of the collection the game was read from, as read; written back after it.
  std::string collection_rest;

  // A fresh document (new id, revisions 0, not modified, untitled).
  static Document fresh();
  static Document for_server_game(std::string server, std::string black, std::string white,
                                  std::vector<std::string> warnings);
  // Analysis nobody would miss is not counted: that of an untitled game no one has touched (the
  // empty board at start, a new game), which the engine reads again in a moment.
  [[nodiscard]] bool unsaved_analysis() const {
    return analysis_revision != saved_analysis_revision && (modified || !untitled());
  }
  [[nodiscard]] bool untitled() const { return !origin && !path; }
};

// The process-wide counter behind Document::id.
std::uint64_t next_document_id();

// The stored form of where a game came from, written into every recovery copy.
namespace source {
struct Untitled {
  friend bool operator==(const Untitled&, const Untitled&) = default;
};
struct File {
  std::filesystem::path path;
  friend bool operator==(const File&, const File&) = default;
};
struct Imported {
  std::filesystem::path path;
  friend bool operator==(const Imported&, const Imported&) = default;
};
struct Pasted {
  friend bool operator==(const Pasted&, const Pasted&) = default;
};
struct Server {
  std::string server, black, white;
  friend bool operator==(const Server&, const Server&) = default;
};
}  // namespace source

struct DocumentSource {
  std::variant<source::Untitled, source::File, source::Imported, source::Pasted, source::Server>
      value;
  friend bool operator==(const DocumentSource&, const DocumentSource&) = default;

  // The object tagged by "kind", the tag first. Fails on a path that is not valid UTF-8
  // (Error::Kind::InvalidPath).
  [[nodiscard]] std::expected<nlohmann::ordered_json, Error> serialize() const;
  // An object (keys in any order, unknown keys ignored) or an array [kind, fields...].
  static std::expected<DocumentSource, Error> deserialize(const nlohmann::json& value);
  static DocumentSource of_document(const Document& document);
};

// A restored copy: named as before, with unsaved edits.
Document document_from_source(const DocumentSource& source, std::vector<std::string> warnings);

// The five record extensions, compared without regard to ASCII case.
inline constexpr std::string_view RECORD_EXTENSIONS[5] = {"sgf", "gib", "ngf", "ugf", "ugi"};
// True when the path's extension is valid UTF-8 and one of `extensions` (ASCII case ignored).
bool extension_is_one_of(const std::filesystem::path& path,
                         std::span<const std::string_view> extensions);
bool is_record_path(const std::filesystem::path& path);
// The name, folded to ASCII lower case, ends with ".bin.gz" or ".txt.gz".
bool is_model_file_name(std::string_view name);

// The last component with invalid UTF-8 replaced; the whole path when it has none (a root, "..").
std::string file_name_of(const std::filesystem::path& path);
inline std::string path_label(const std::filesystem::path& path) { return file_name_of(path); }
// The path's bytes with invalid UTF-8 replaced.
std::string display_path(const std::filesystem::path& path);
inline bool valid_utf8(std::string_view text) { return ::tavro::base::text::is_valid_utf8(text); }
// One U+FFFD for each byte that starts no valid sequence.
inline std::string replace_invalid_utf8(std::string_view text) {
  return ::tavro::base::text::replace_invalid_utf8(text,
                                                   ::tavro::base::text::Replacement::EachByte);
}

// Names and titles, in the interface language.
std::string document_name(const Document& document);
std::string window_title(const Document& document, bool modified);
std::string bar_title(const Document& document, bool modified);
std::string unsaved_message(const Document& document);
std::string rules_label(const game::RuleSet& rules);

// Keeps the last title sent to the window and tells when a new one must be sent.
class WindowTitle {
 public:
  // The title to send this frame, or nothing when it equals the one sent last.
  std::optional<std::string> update(const Document& document);

 private:
  std::optional<std::string> last_;
};

}  // namespace tavro::app::files
