/*
 * Keeps a list of named dock layouts and moves trees between memory, stored settings text and
 * layout files. Stored text passes through `read_stored_layout`, which falls back to the standard
 * layout but remembers text it could not read, and `stored_layout_json`, which hands that text
 * back until the layout really changes. Files pass through `read_layout_file` and
 * `write_layout_file`, whose failures become one `LayoutFileFailure` that supplies a message id,
 * an argument and English log text. The functions here hold no state: the list, the last directory
 * and the chosen path come from the caller.
 */
#include "docking/layouts.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/atomic_write.h"
#include "base/file_read.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "base/text.h"
#include "base/utf8.h"
#include "docking/experience.h"
#include "docking/layout_json_detail.h"

namespace tavro::docking {

namespace {

// Compares names exactly, so "Work" and "work" count as two different names.
bool name_taken(const std::vector<SavedLayout>& saved, const std::string& name) {
  for (const SavedLayout& s : saved)
    if (s.name == name) return true;
  return false;
}

std::vector<base::dialogs::FileFilter> layout_filters(const std::string& name) {
  return {base::dialogs::FileFilter{name, {"json"}}};
}

// A bare "a.json" has no parent part and gives nullopt rather than an empty path.
std::optional<std::filesystem::path> parent_of(const std::filesystem::path& p) {
  if (!p.has_parent_path()) return std::nullopt;
  return p.parent_path();
}

}  // namespace

// Trims the proposed name and uses `imported_name` when nothing is left; that fallback gets a
// number too if it is already taken.
std::string unique_name(const std::vector<SavedLayout>& saved, std::string_view proposed,
                        const NameTexts& texts) {
  std::string_view t = base::text::trim(proposed);
  const std::string base = t.empty() ? texts.imported_name : std::string(t);
  std::string candidate = base;
  // Each candidate is built from `base`, not from the previous candidate, so numbers never pile
  // up. With the base and its form for 2 both taken, the result is the form for 3.
  // `texts.numbered` must give different text for different numbers, or the loop may not end.
  for (std::uint64_t number = 2; name_taken(saved, candidate); ++number)
    candidate = texts.numbered(base, std::to_string(number));
  return candidate;
}

// Replaces the first entry with this exact name where it stands, so the order of the list is kept;
// otherwise appends. The name is neither trimmed nor numbered here.
void save_layout(std::vector<SavedLayout>& saved, const DockTree& current,
                 const std::string& name) {
  DockTree copy = current.copy_with_new_identity();
  // Done on the copy, so an area maximized on screen stays maximized while the saved tree has
  // none.
  copy.clear_zoom();
  for (SavedLayout& s : saved)
    if (s.name == name) {
      s.layout = std::move(copy);
      return;
    }
  saved.push_back(SavedLayout{name, std::move(copy)});
}

// Blank text and "null" mean that nothing was stored: they give the standard layout with no error
// and no kept text. Text that fails to parse gives the same layout, but with the raw text and the
// error beside it.
StoredLayout read_stored_layout(std::string_view stored_json) {
  if (base::text::trim(stored_json).empty() || base::text::trim(stored_json) == "null")
    return StoredLayout{standard_layout(Experience::advanced), std::nullopt, std::nullopt};
  auto tree = tree_from_node_text(stored_json);
  if (tree) return StoredLayout{std::move(*tree), std::nullopt, std::nullopt};
  base::log::warn(
      "docking::tree",
      fmt::format("stored layout ignored: {}; using the default layout", tree.error().message()));
  return StoredLayout{standard_layout(Experience::advanced), std::string(stored_json),
                      tree.error()};
}

std::string stored_layout_json(const StoredLayout& read, const DockTree& current) {
  // `read.tree` is the standard layout that stood in for the unreadable text. While `current`
  // still equals it, the old text is written back unchanged, so merely starting and closing does
  // not destroy it. Zoom or focus changes do not count; a changed split does, and then the new
  // tree replaces the old text for good.
  if (read.kept_raw && same_layout(read.tree, current)) return *read.kept_raw;
  return layout_node_text(current);
}

// Fills `layouts` and `reads` in step, so index i in both belongs to the same stored entry;
// `saved_layout_json` relies on this pairing.
StoredSavedLayouts read_saved_layouts(const std::vector<StoredNamedLayout>& stored) {
  StoredSavedLayouts out;
  for (const StoredNamedLayout& entry : stored) {
    StoredLayout read = read_stored_layout(entry.json);
    // The copy has to be taken before `read` is moved from below.
    out.layouts.push_back(SavedLayout{entry.name, read.tree.copy_with_new_identity()});
    out.reads.push_back(std::move(read));
  }
  return out;
}

std::string saved_layout_json(const StoredSavedLayouts& read, std::size_t position,
                              const SavedLayout& current) {
  const StoredLayout* origin = nullptr;
  // Entries added since the start (an import) have no read of their own.
  const std::size_t read_count = std::min(read.layouts.size(), read.reads.size());
  // The position is tried first because stored names may repeat: with two entries called "A",
  // position 1 finds its own read, where a search by name would stop at the first.
  if (position < read_count && read.layouts[position].name == current.name) {
    origin = &read.reads[position];
  } else {
    // Finds entries that have shifted. If "A" and "B" were read and "A" was removed, "B" is now at
    // position 0, where the name differs, and the search finds its read at index 1.
    for (std::size_t i = 0; i < read_count && !origin; ++i)
      if (read.layouts[i].name == current.name) origin = &read.reads[i];
  }
  if (origin) return stored_layout_json(*origin, current.layout);
  return layout_node_text(current.layout);
}

const char* LayoutFileFailure::message_id() const {
  return std::visit(
      base::overloaded{
          [](const ReadFailed&) { return "files-layouts-read-failed"; },
          [](const TooLarge&) { return "files-layouts-too-large"; },
          [](const Invalid&) { return "files-layouts-invalid"; },
          [](const UnsupportedVersion&) { return "files-layouts-unsupported-version"; },
          [](const WriteFailed&) { return "files-layouts-write-failed"; },
          [](const LayoutError& e) { return e.message_id(); },
      },
      kind);
}

// The single value to place in the text chosen by `message_id`; empty for the kinds that carry
// none.
std::string LayoutFileFailure::argument() const {
  return std::visit(
      base::overloaded{
          [](const ReadFailed& e) { return e.error; },
          [](const TooLarge&) { return std::string(); },
          [](const Invalid& e) { return e.error; },
          [](const UnsupportedVersion& e) { return std::to_string(e.version); },
          [](const WriteFailed& e) { return e.error; },
          [](const LayoutError& e) {
            return std::visit(
                base::overloaded{
                    [](const LayoutError::Json& j) { return j.detail; },
                    [](const LayoutError::UnknownSplit& u) { return u.name; },
                    [](const LayoutError::Fraction& f) { return shortest_float_text(f.value); },
                    [](const LayoutError::UnknownHalf& u) { return u.name; },
                    [](const LayoutError::FixedSize& f) { return shortest_float_text(f.value); },
                    [](const LayoutError::NotANode&) { return std::string(); },
                },
                e.kind);
          },
      },
      kind);
}

// The size in the too-large text is written out here, so changing `LAYOUT_FILE_LIMIT` means
// changing this sentence as well.
std::string LayoutFileFailure::message() const {
  return std::visit(
      base::overloaded{
          [](const ReadFailed& e) { return fmt::format("Could not read layout: {}", e.error); },
          [](const TooLarge&) { return std::string("Layout files must be smaller than 1 MB."); },
          [](const Invalid& e) { return fmt::format("Invalid layout file: {}", e.error); },
          [](const UnsupportedVersion& e) {
            return fmt::format("Unsupported layout version: {}", e.version);
          },
          [](const WriteFailed& e) { return fmt::format("Could not write layout: {}", e.error); },
          [](const LayoutError& e) { return e.message(); },
      },
      kind);
}

std::expected<SavedLayout, LayoutFileFailure> parse_layout_text(std::string_view text) {
  auto parsed = parse_layout_file(text);
  if (parsed) return std::move(*parsed);
  return std::unexpected(
      std::visit(base::overloaded{
                     [](const LayoutFileError::Unreadable& e) {
                       return LayoutFileFailure{LayoutFileFailure::Invalid{e.detail}};
                     },
                     [](const LayoutFileError::UnsupportedVersion& e) {
                       return LayoutFileFailure{LayoutFileFailure::UnsupportedVersion{e.version}};
                     },
                     [](const LayoutError& e) { return LayoutFileFailure{e}; },
                 },
                 parsed.error().kind));
}

std::expected<SavedLayout, LayoutFileFailure> read_layout_file(const std::filesystem::path& path) {
  auto failed = [](std::string why) {
    return std::unexpected(LayoutFileFailure{LayoutFileFailure::ReadFailed{std::move(why)}});
  };
  auto read = base::fileio::read_file(path, LAYOUT_FILE_LIMIT);
  if (!read) {
    if (read.error().kind == base::fileio::ReadError::Kind::TooLarge)
      return std::unexpected(LayoutFileFailure{LayoutFileFailure::TooLarge{}});
    if (read.error().kind == base::fileio::ReadError::Kind::NotRegular)
      return failed("not a regular file");
    return failed(read.error().message());
  }
  const std::string& bytes = *read;
  // Checked before parsing, so badly encoded bytes are reported as a failed read and not as an
  // invalid layout.
  if (!base::text::is_valid_utf8(bytes)) return failed("stream did not contain valid UTF-8");
  return parse_layout_text(bytes);
}

std::expected<void, LayoutFileFailure> write_layout_file(const std::filesystem::path& path,
                                                         const SavedLayout& layout) {
  auto written = base::write_atomically(path, layout_file_text(layout.name, layout.layout));
  if (!written)
    return std::unexpected(
        LayoutFileFailure{LayoutFileFailure::WriteFailed{written.error().message()}});
  return {};
}

// Drops only the last extension: "work.v2.json" gives "work.v2". A path ending in a slash has no
// stem and gets the default name. Invalid UTF-8 is replaced because the name goes into JSON text.
std::string export_name_for(const std::filesystem::path& path, const std::string& default_name) {
  const std::string stem = path.stem().string();
  if (stem.empty()) return default_name;
  return base::text::replace_invalid_utf8(stem, base::text::Replacement::EachByte);
}

base::dialogs::DialogRequest import_request(
    const std::string& filter_name, const std::optional<std::filesystem::path>& last_directory) {
  return base::dialogs::DialogRequest{{}, layout_filters(filter_name), last_directory, {}};
}

// Returns the name actually given, which differs from the one in the file if that was blank,
// padded or taken. A failed read leaves `saved` untouched.
std::variant<Cancelled, std::string, LayoutFileFailure> import_layout(
    std::vector<SavedLayout>& saved, std::optional<std::filesystem::path>& last_directory,
    const std::optional<std::filesystem::path>& chosen, const NameTexts& texts) {
  if (!chosen) return Cancelled{};
  // Set before the read, so the folder is remembered even when the file turns out to be
  // unreadable; cancelling leaves it alone.
  last_directory = parent_of(*chosen);
  auto read = read_layout_file(*chosen);
  if (!read) return read.error();
  std::string name = unique_name(saved, read->name, texts);
  DockTree tree = std::move(read->layout);
  tree.clear_zoom();
  saved.push_back(SavedLayout{name, std::move(tree)});
  return name;
}

base::dialogs::DialogRequest export_request(
    const std::string& filter_name, const std::optional<std::filesystem::path>& last_directory) {
  return base::dialogs::DialogRequest{
      {}, layout_filters(filter_name), last_directory, "layout.json"};
}

// The name inside the written file comes from the chosen file name, not from any saved layout. As
// with import, the folder is remembered even if writing fails.
std::variant<Cancelled, std::filesystem::path, LayoutFileFailure> export_current(
    const DockTree& current, std::optional<std::filesystem::path>& last_directory,
    const std::optional<std::filesystem::path>& chosen, const std::string& default_name) {
  if (!chosen) return Cancelled{};
  last_directory = parent_of(*chosen);
  DockTree copy = current.copy_with_new_identity();
  copy.clear_zoom();
  auto written = write_layout_file(
      *chosen, SavedLayout{export_name_for(*chosen, default_name), std::move(copy)});
  if (!written) return written.error();
  return *chosen;
}

}  // namespace tavro::docking
