#pragma once
// docking/layouts.h: named layouts, the stored main layout, and layout files.
// GUI-free and free of the settings types: the application passes the stored JSON text and the
// localised texts it needs, and turns the typed failures into messages
// (`LayoutFileFailure::message_id` with its argument).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/file_dialogs.h"
#include "docking/layout_json.h"
#include "docking/tree.h"

namespace tavro::docking {

// --- named layouts -----------------------------------------------------------------------------

// The localised texts the naming rule needs.
struct NameTexts {
  std::string imported_name;  // files-layouts-imported-name ("Imported layout")
  // files-layouts-numbered-name with $name and $number ("{name} ({number})")
  std::function<std::string(const std::string& name, const std::string& number)> numbered;
};

// A name no saved layout has: the trimmed proposal (or the imported-layout text when nothing is
// left), numbered from 2 while taken. Names compare byte for byte.
std::string unique_name(const std::vector<SavedLayout>& saved, std::string_view proposed,
                        const NameTexts& texts);

// Keeps a copy of `current` (new identity, no zoom) under `name`: replaces the layout of the entry
// of that exact name in place, else appends.
void save_layout(std::vector<SavedLayout>& saved, const DockTree& current, const std::string& name);

// --- the stored main layout --------------------------------------------------------------------

// A stored layout as read at start. When the stored value cannot be rebuilt, the advanced
// standard layout is shown and the stored text is kept so that it is written back unchanged
// (a layout from a newer version, or damaged by hand, is not destroyed by the next save).
struct StoredLayout {
  DockTree tree;
  std::optional<std::string> kept_raw;  // the stored JSON text that failed to read
  std::optional<LayoutError> error;     // why; the caller shows a notice
};

// Reads the stored JSON text of a layout node. Empty text or JSON null gives the advanced
// standard layout without a warning. A failure is logged as a warning.
StoredLayout read_stored_layout(std::string_view stored_json);
// The JSON text to store for `current`: the kept text while the layout is still the fallback it
// was read as, else the current layout's node (keys in declaration order).
std::string stored_layout_json(const StoredLayout& read, const DockTree& current);

// The user's named layouts as read at start, with the same rule for each entry: an entry whose
// layout cannot be rebuilt keeps its name, shows the advanced standard layout, and has its
// stored text written back unchanged until that entry's layout is replaced.
struct StoredNamedLayout {
  std::string name;
  std::string json;  // the stored JSON text of its layout node
};
struct StoredSavedLayouts {
  std::vector<SavedLayout> layouts;  // what menus and the Layouts window show, in stored order
  std::vector<StoredLayout> reads;   // parallel to `layouts` as read; `error` set for refused ones
};
StoredSavedLayouts read_saved_layouts(const std::vector<StoredNamedLayout>& stored);
// The JSON text to store for one current entry: the kept text of the entry read at the same
// position (or, after entries were added or deleted, of the first one of the same name) while its
// layout is still the fallback it was read as, else the entry's own layout node.
std::string saved_layout_json(const StoredSavedLayouts& read, std::size_t position,
                              const SavedLayout& current);

// --- layout files ------------------------------------------------------------------------------

inline constexpr std::size_t LAYOUT_FILE_LIMIT = 1'048'576;

// Why reading or writing a layout file failed. `message_id` names the message; `argument` is its
// one argument as text (empty when it has none). A `LayoutError` is shown by its own message.
struct LayoutFileFailure {
  struct ReadFailed {
    std::string error;
  };
  struct TooLarge {};
  struct Invalid {
    std::string error;
  };
  struct UnsupportedVersion {
    std::uint32_t version;
  };
  struct WriteFailed {
    std::string error;
  };
  std::variant<ReadFailed, TooLarge, Invalid, UnsupportedVersion, WriteFailed, LayoutError> kind;

  const char* message_id() const;
  std::string argument() const;
  std::string message() const;  // English, for logs
};

// Parses the text of a layout file (the name is not trimmed).
std::expected<SavedLayout, LayoutFileFailure> parse_layout_text(std::string_view text);
// Reads a chosen file: at most 1,048,576 bytes of UTF-8 text; a special file is refused rather
// than waited on.
std::expected<SavedLayout, LayoutFileFailure> read_layout_file(const std::filesystem::path& path);
// Writes the layout-file text atomically (a temporary sibling moved over the target).
std::expected<void, LayoutFileFailure> write_layout_file(const std::filesystem::path& path,
                                                         const SavedLayout& layout);

// The name an export from the menu writes: the file stem (bytes that are not UTF-8 replaced),
// or `default_name` when there is none.
std::string export_name_for(const std::filesystem::path& path, const std::string& default_name);

struct Cancelled {};

// Import from the menu, in two steps: the request for the dialog, then, with its answer, the
// import itself. It remembers the chosen file's folder in `last_directory` (even when the file
// then fails), reads it, keeps it among `saved` under a unique name and answers that name; the
// caller puts a copy of `saved.back().layout` in place.
base::dialogs::DialogRequest import_request(
    const std::string& filter_name, const std::optional<std::filesystem::path>& last_directory);
std::variant<Cancelled, std::string, LayoutFileFailure> import_layout(
    std::vector<SavedLayout>& saved, std::optional<std::filesystem::path>& last_directory,
    const std::optional<std::filesystem::path>& chosen, const NameTexts& texts);

// Export of the current layout from the menu, in the same two steps: with the dialog's answer it
// writes the layout under the path's file stem and answers the path written.
base::dialogs::DialogRequest export_request(
    const std::string& filter_name, const std::optional<std::filesystem::path>& last_directory);
std::variant<Cancelled, std::filesystem::path, LayoutFileFailure> export_current(
    const DockTree& current, std::optional<std::filesystem::path>& last_directory,
    const std::optional<std::filesystem::path>& chosen, const std::string& default_name);

}  // namespace tavro::docking
