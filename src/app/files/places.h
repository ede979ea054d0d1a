#pragma once
// app/files/places.h: where the file browser starts and what it offers beside the listing (the
// user's folders, the root and mounted removable drives), and the tests of pasted text: a link to
// a game record, a record, or fragments of one to insert into the open game.
//   auto drives = files::places::removable_drives(mounts_text, getenv("USER"));
//   auto link = files::links::link_from_text("  https://example.org/game/1 ");
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/property.h"
#include "sgf/parser_error.h"

namespace tavro::app::files {

// What a place is, which picks its icon: the user's folders in the System list's order, a recent
// folder, a drive.
enum class PlaceKind : std::uint8_t {
  Home = 0,
  Desktop = 1,
  Documents = 2,
  Downloads = 3,
  Music = 4,
  Pictures = 5,
  Videos = 6,
  Recent = 7,
  Drive = 8,
};

struct Place {
  std::string label;
  std::filesystem::path folder;
  PlaceKind kind = PlaceKind::Home;
};

namespace places {
// "/" followed by the mount points directly under /mnt, /run/media/$USER and /media/$USER, in the
// table's order, each once. The table's octal escapes (\040) are decoded.
std::vector<std::filesystem::path> removable_drives(std::string_view mounts_text,
                                                    std::optional<std::string_view> user);
// The same from /proc/self/mounts and USER.
std::vector<std::filesystem::path> removable_drives();
// The first existing folder of the candidates (the first may name a file: its folder); else "/".
std::filesystem::path start_folder(const std::optional<std::filesystem::path>& first,
                                   const std::vector<std::optional<std::filesystem::path>>& others);
// The desktop's user folders from a user-dirs.dirs text ("$HOME/Music" forms), for the System list.
std::vector<Place> system_places(const std::optional<std::filesystem::path>& home,
                                 std::string_view user_dirs_text);
// Drives as places: "/" is Computer, others by their last component.
std::vector<Place> drive_places(const std::vector<std::filesystem::path>& drives);
}  // namespace places

namespace links {
enum class LinkRefusal { NoLinkSyntax, NotARecordAddress };
// The longest text taken for a link; a longer paste or drop is read as a record instead (a link
// of megabytes would otherwise be parsed on the interface thread, twice).
inline constexpr std::size_t MAX_LINK_BYTES = 8192;
// The trimmed text when it is a link to a game record.
std::expected<std::string, LinkRefusal> link_from_text(std::string_view text);
}  // namespace links

namespace paste {
bool looks_like_record(std::string_view text);
// The subtrees to insert: game-level root properties dropped, an emptied root replaced by its
// children.
std::expected<std::vector<game::SgfNode>, sgf::SgfError> record_fragments(std::string_view text);
}  // namespace paste

}  // namespace tavro::app::files
