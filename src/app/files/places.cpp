/*
 * Works out where the file browser starts and which places it offers, and tests pasted text.
 * Drives come from the mount table and user folders from a user-dirs text; labels are made in the
 * interface language. Pasted text can be tested as a link or as a record, or cut into subtrees for
 * the open game. The functions share no state, so they can be called in any order.
 */
#include "app/files/places.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/files/document.h"
#include "app/files/text.h"
#include "base/utf8.h"
#include "i18n/localizer.h"
#include "servers/link.h"
#include "sgf/import/front.h"
#include "sgf/parser.h"

namespace tavro::app::files {

namespace {
// stat follows symbolic links, so a link to a folder counts as one; a path that cannot be examined
// does not.
bool is_folder(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Decodes a backslash followed by three octal digits: in \040 the value is 0*64 + 4*8 + 0 = 32, a
// space. Anything else, such as a shorter escape or \777 (511, more than a byte), is copied as it
// stands.
std::string decode_mount_point(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size()) {
      auto oct = [&](char c) { return c >= '0' && c <= '7'; };
      if (oct(s[i + 1]) && oct(s[i + 2]) && oct(s[i + 3])) {
        int v = (s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0');
        if (v <= 255) {
          out.push_back(static_cast<char>(v));
          // Skips the three digits; the loop's own step skips the backslash.
          i += 3;
          continue;
        }
      }
    }
    out.push_back(s[i]);
  }
  return replace_invalid_utf8(out);
}

bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
}  // namespace

std::vector<std::filesystem::path> places::removable_drives(std::string_view mounts,
                                                            std::optional<std::string_view> user) {
  std::vector<std::filesystem::path> drive_folders{"/mnt"};
  if (user) {
    drive_folders.push_back(std::filesystem::path("/run/media") / std::string(*user));
    drive_folders.push_back(std::filesystem::path("/media") / std::string(*user));
  }
  // The root is put in first, so it is offered even when the table is empty or could not be read.
  std::vector<std::filesystem::path> out{"/"};
  std::size_t pos = 0;
  while (pos <= mounts.size()) {
    auto nl = mounts.find('\n', pos);
    auto line =
        mounts.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Without a further newline the position goes past the size, which is what ends this loop;
    // stopping at the size would repeat the empty tail for ever.
    pos = nl == std::string_view::npos ? mounts.size() + 1 : nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto sp = line.find(' ');
    if (sp == std::string_view::npos) continue;
    auto rest = line.substr(sp + 1);
    auto mount = rest.substr(0, rest.find(' '));
    std::filesystem::path point(decode_mount_point(mount));
    // The parent must be one of the drive folders exactly: "/mnt/usb" is taken, while "/mnt"
    // itself and "/mnt/usb/inner" are not.
    auto parent = point.parent_path();
    bool under = std::any_of(drive_folders.begin(), drive_folders.end(),
                             [&](const auto& d) { return same_path(parent, d); });
    if (!under) continue;
    // The table can name one mount point several times, when something is mounted over it.
    if (std::any_of(out.begin(), out.end(), [&](const auto& p) { return same_path(p, point); }))
      continue;
    out.push_back(point);
  }
  return out;
}

std::vector<std::filesystem::path> places::removable_drives() {
  std::string text;
  std::ifstream in("/proc/self/mounts");
  if (in) {
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
  }
  const char* user = std::getenv("USER");
  return removable_drives(text, user ? std::optional<std::string_view>(user) : std::nullopt);
}

std::filesystem::path places::start_folder(
    const std::optional<std::filesystem::path>& first,
    const std::vector<std::optional<std::filesystem::path>>& others) {
  if (first) {
    if (is_folder(*first)) return *first;
    // Reached when the first candidate is a file or no longer exists; its folder is still a good
    // start. The other candidates get no such second chance.
    if (first->has_parent_path() && is_folder(first->parent_path())) return first->parent_path();
  }
  for (const auto& c : others) {
    if (c && is_folder(*c)) return *c;
  }
  return "/";
}

std::vector<Place> places::system_places(const std::optional<std::filesystem::path>& home,
                                         std::string_view dirs) {
  if (!home) return {};
  struct Candidate {
    const char* key;
    const char* message;
  };
  // In PlaceKind's order, Home to Videos.
  static constexpr Candidate KINDS[7] = {
      {nullptr, "files-place-home"},
      {"XDG_DESKTOP_DIR", "files-place-desktop"},
      {"XDG_DOCUMENTS_DIR", "files-place-documents"},
      {"XDG_DOWNLOAD_DIR", "files-place-downloads"},
      {"XDG_MUSIC_DIR", "files-place-music"},
      {"XDG_PICTURES_DIR", "files-place-pictures"},
      {"XDG_VIDEOS_DIR", "files-place-videos"},
  };
  // The first line that assigns the key decides: if its value is neither under $HOME nor absolute,
  // the folder is left out and later lines are not tried.
  auto lookup = [&](std::string_view key) -> std::optional<std::filesystem::path> {
    std::size_t pos = 0;
    while (pos < dirs.size()) {
      auto nl = dirs.find('\n', pos);
      auto line = base::text::trim_unicode(
          dirs.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
      pos = nl == std::string_view::npos ? dirs.size() : nl + 1;
      // Requiring "=" right after the key keeps a longer name with the same beginning from
      // matching, and comment lines fail the first test.
      if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != '=') continue;
      auto value = line.substr(key.size() + 1);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
      // Cuts off the six characters of "$HOME/", because joining a path that begins with "/" would
      // discard the home folder. "$HOME/Music" leaves "Music"; a bare "$HOME" has only five
      // characters, hence the minimum.
      if (value.starts_with("$HOME"))
        return *home / std::string(value.substr(std::min<std::size_t>(6, value.size())));
      if (value.starts_with("/")) return std::filesystem::path(std::string(value));
      return std::nullopt;
    }
    return std::nullopt;
  };
  std::vector<Place> out;
  // The index doubles as the PlaceKind, so the table's order and the enum's must stay the same.
  // Folders that do not exist are left out.
  for (std::uint8_t k = 0; k < 7; ++k) {
    std::optional<std::filesystem::path> folder = k == 0 ? home : lookup(KINDS[k].key);
    if (folder && is_folder(*folder))
      out.push_back({i18n::tr(KINDS[k].message), *folder, static_cast<PlaceKind>(k)});
  }
  return out;
}

std::vector<Place> places::drive_places(const std::vector<std::filesystem::path>& drives) {
  std::vector<Place> out;
  for (const auto& d : drives) {
    if (same_path(d, "/")) {
      out.push_back({i18n::tr("files-place-computer"), d, PlaceKind::Drive});
      continue;
    }
    // The root was handled above because it has no last component to serve as a label.
    auto label = file_name_of(d);
    while (label.size() > 1 && (label.back() == '/' || label.back() == '\\')) label.pop_back();
    out.push_back({label, d, PlaceKind::Drive});
  }
  return out;
}

// ---- links and pastes
// -----------------------------------------------------------------------------

std::expected<std::string, links::LinkRefusal> links::link_from_text(std::string_view raw) {
  auto t = base::text::trim_unicode(raw);
  // Measured after trimming and before the scans below, so a huge paste costs no more than the
  // trim.
  if (t.size() > MAX_LINK_BYTES) return std::unexpected(LinkRefusal::NoLinkSyntax);
  // White space inside the text means prose or several links. Whole characters are decoded, so
  // that Unicode spaces are found as well as ASCII ones.
  for (std::size_t i = 0; i < t.size();) {
    if (base::text::is_white_space(::tavro::base::text::decode_next(t, i)))
      return std::unexpected(LinkRefusal::NoLinkSyntax);
  }
  auto sep = t.find("://");
  if (sep == std::string_view::npos || sep == 0 || sep + 3 >= t.size())
    return std::unexpected(LinkRefusal::NoLinkSyntax);
  auto scheme = t.substr(0, sep);
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(scheme.front())) return std::unexpected(LinkRefusal::NoLinkSyntax);
  for (char c : scheme) {
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
      return std::unexpected(LinkRefusal::NoLinkSyntax);
  }
  // From here the text has the form of a link, so the refusal changes: the caller can tell a link
  // to something else from text that is no link.
  if (!servers::link::parse_record_link(t)) return std::unexpected(LinkRefusal::NotARecordAddress);
  return std::string(t);
}

// Another format is accepted on the sniffer's word. Text taken for SGF must also parse and have
// GM, SZ or FF on its first root, so a bare "(;B[pd])" does not count as a record.
bool paste::looks_like_record(std::string_view text) {
  auto format = sgf::import::sniff_format(text, std::nullopt);
  if (format != sgf::RecordFormat::SGF) return true;
  auto parsed = sgf::parse(text);
  if (!parsed || parsed->games.empty()) return false;
  const auto& root = parsed->games.front();
  return game::props::has(root.properties, "GM") || game::props::has(root.properties, "SZ") ||
         game::props::has(root.properties, "FF");
}

std::expected<std::vector<game::SgfNode>, sgf::SgfError> paste::record_fragments(
    std::string_view text) {
  static constexpr std::string_view ROOT_ONLY[28] = {
      "GM", "FF", "CA", "AP", "SZ", "KM", "HA", "RU", "ST", "BR", "BT", "DT", "EV", "GN",
      "GC", "PB", "PW", "RE", "SO", "WT", "WR", "PC", "AN", "US", "CP", "RO", "TM", "OT"};
  auto parsed = sgf::parse(text);
  if (!parsed) return std::unexpected(parsed.error());
  std::vector<game::SgfNode> out;
  for (auto& tree : parsed->games) {
    auto& props = tree.properties;
    bool game_root = game::props::has(props, "GM") || game::props::has(props, "SZ") ||
                     game::props::has(props, "FF");
    // A tree without any of the three marks is already a fragment and goes in whole, its
    // properties untouched.
    if (!game_root) {
      out.push_back(std::move(tree));
      continue;
    }
    for (auto id : ROOT_ONLY) {
      // Runs until nothing is removed, so a root that holds the same property twice loses both.
      while (game::props::remove(props, id)) {
      }
    }
    // A move, setup stones or a comment on the root are worth inserting, so the root stays with
    // its children below it.
    if (!props.empty()) {
      out.push_back(std::move(tree));
      continue;
    }
    // "(;GM[1]SZ[19];B[pd];W[dp])" ends here with an empty root and gives one fragment that starts
    // at B[pd]; a root with two variations gives two fragments.
    for (auto& child : tree.children) out.push_back(std::move(child));
  }
  // A record of game information alone leaves nothing to insert and is reported like one without
  // games.
  if (out.empty()) return std::unexpected(sgf::SgfError{sgf::SgfErrorKind::NoGames, 0});
  return out;
}

}  // namespace tavro::app::files
