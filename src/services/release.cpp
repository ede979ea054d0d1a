/*
 * Reads the release feed and decides which update, if any, to offer. parse_release checks the JSON
 * through read_release and makes the artifact addresses absolute; app_update_offer then compares
 * versions and asks pick_artifact for a file to install and one to download by hand. Parsing has
 * to come first, because pick_artifact tests the beginning of each address and would pass over a
 * relative one. The functions share no state and do no network access; the time and the machine's
 * facts are passed in.
 */
#include "services/release.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/json.h"
#include "base/text.h"
#include "net/url.h"
#include "services/field_words.h"

namespace tavro::services::updates {
namespace {

// Returns the last member of that name and notes a repeated name in `duplicate`. That string is
// never cleared here, so a caller can pass the same one to several lookups and test it once at the
// end.
const base::json::Value* member(const base::json::Value& object, std::string_view name,
                                std::string& duplicate) {
  const base::json::Value* found = nullptr;
  for (const auto& [key, value] : object.members) {
    if (key == name) {
      if (found != nullptr) duplicate = std::string(name);
      found = &value;
    }
  }
  return found;
}

// Uses a string of its own for duplicates, so a repeated member is reported before its absence or
// type is looked at.
std::expected<std::string, ReadError> required_string(const base::json::Value& object,
                                                      std::string_view name,
                                                      std::string_view where) {
  std::string dup;
  const auto* v = member(object, name, dup);
  if (!dup.empty())
    return std::unexpected(read_error(ReadError::Kind::Duplicate,
                                      fmt::format("duplicate field `{}` in {}", name, where)));
  if (v == nullptr)
    return std::unexpected(
        read_error(ReadError::Kind::Missing, fmt::format("missing field `{}` in {}", name, where)));
  return worded(base::json::as_string(*v, fmt::format("`{}` in {}", name, where)));
}

// Stops at the first fault and names the entry by its index, as in "missing field `url` in
// artifacts[2]".
std::expected<Artifact, ReadError> read_artifact(const base::json::Value& v, std::size_t index) {
  const std::string where = fmt::format("artifacts[{}]", index);
  if (v.kind != base::json::Value::Kind::Object)
    return std::unexpected(
        read_error(ReadError::Kind::WrongType, fmt::format("{} is not an object", where)));
  Artifact a;
  auto os = required_string(v, "os", where);
  if (!os) return std::unexpected(os.error());
  a.os = *os;
  auto arch = required_string(v, "arch", where);
  if (!arch) return std::unexpected(arch.error());
  a.arch = *arch;
  // Shared by the lookups of `kind` and `minimum_os` and tested after both, so a missing or
  // mistyped value is reported ahead of a duplicate.
  std::string dup;
  const auto* kind = member(v, "kind", dup);
  if (kind == nullptr)
    return std::unexpected(
        read_error(ReadError::Kind::Missing, fmt::format("missing field `kind` in {}", where)));
  auto k = worded(base::json::as_string(*kind, fmt::format("`kind` in {}", where)));
  if (!k) return std::unexpected(k.error());
  // An unknown name becomes Other instead of an error, so one unfamiliar kind does not make the
  // whole feed unreadable; pick_artifact passes over such entries.
  a.kind = artifact_kind_from(*k);
  auto url = required_string(v, "url", where);
  if (!url) return std::unexpected(url.error());
  a.url = *url;
  auto sha = required_string(v, "sha256", where);
  if (!sha) return std::unexpected(sha.error());
  a.sha256 = *sha;
  const auto* min = member(v, "minimum_os", dup);
  // An explicit null counts as absent: the artifact then has no minimum.
  if (min != nullptr && min->kind != base::json::Value::Kind::Null) {
    auto s = worded(base::json::as_string(*min, fmt::format("`minimum_os` in {}", where)));
    if (!s) return std::unexpected(s.error());
    a.minimum_os = *s;
  }
  if (!dup.empty())
    return std::unexpected(read_error(ReadError::Kind::Duplicate,
                                      fmt::format("duplicate field `{}` in {}", dup, where)));
  return a;
}

std::expected<LatestRelease, ReadError> read_release(std::string_view text) {
  auto doc = base::json::parse(text, 32);
  if (!doc)
    return std::unexpected(
        read_error(ReadError::Kind::NotJson, base::json::to_string(doc.error())));
  if (doc->kind != base::json::Value::Kind::Object)
    return std::unexpected(read_error(ReadError::Kind::WrongType, "the feed is not a JSON object"));
  LatestRelease r;
  std::string dup;
  const auto* mv = member(*doc, "manifest_version", dup);
  if (mv == nullptr)
    return std::unexpected(
        read_error(ReadError::Kind::Missing, "missing field `manifest_version`"));
  auto n = worded(base::json::as_u32(*mv, "`manifest_version`"));
  if (!n) return std::unexpected(n.error());
  r.manifest_version = *n;
  const auto* version = member(*doc, "version", dup);
  if (version == nullptr)
    return std::unexpected(read_error(ReadError::Kind::Missing, "missing field `version`"));
  auto vs = worded(base::json::as_string(*version, "`version`"));
  if (!vs) return std::unexpected(vs.error());
  r.version = *vs;
  const auto* artifacts = member(*doc, "artifacts", dup);
  if (artifacts == nullptr)
    return std::unexpected(read_error(ReadError::Kind::Missing, "missing field `artifacts`"));
  if (artifacts->kind != base::json::Value::Kind::Array)
    return std::unexpected(read_error(ReadError::Kind::WrongType, "`artifacts` is not an array"));
  // Covers the three top-level lookups, before any artifact is read.
  if (!dup.empty())
    return std::unexpected(
        read_error(ReadError::Kind::Duplicate, fmt::format("duplicate field `{}`", dup)));
  for (std::size_t i = 0; i < artifacts->items.size(); ++i) {
    auto a = read_artifact(artifacts->items[i], i);
    // One faulty entry rejects the whole feed; the artifacts read so far are not returned.
    if (!a) return std::unexpected(a.error());
    r.artifacts.push_back(std::move(*a));
  }
  return r;
}

struct SemVer {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre;
  std::vector<std::string> build;
};

// False for empty text. The characters are taken as unsigned char because isdigit is undefined for
// negative values.
bool all_digits(std::string_view s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool ident_ok(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '-';
  });
}

// Keeps empty pieces, so that callers can refuse them: "1..2" gives "1", "" and "2", and empty
// text gives one empty piece.
std::vector<std::string> split_dots(std::string_view s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    auto dot = s.find('.', start);
    // Without a further dot the count is huge, and substr cuts it at the end of the text.
    out.emplace_back(s.substr(start, dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return out;
}

// Refuses leading zeros, as semantic versions do: "0" and "10" pass, "01" does not. A value beyond
// 64 bits makes from_chars fail and gives none as well.
std::optional<std::uint64_t> number(std::string_view s) {
  if (!all_digits(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  std::uint64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// Cuts the text from the back: "1.2.3-rc.1+a-b" first yields the build part "a-b", then the
// pre-release identifiers "rc" and "1", and what remains must be exactly three numbers.
std::optional<SemVer> parse_semver(std::string_view text) {
  SemVer v;
  // The plus is sought before the hyphen because build metadata may contain hyphens, which would
  // otherwise be taken for the start of a pre-release.
  auto plus = text.find('+');
  if (plus != std::string_view::npos) {
    v.build = split_dots(text.substr(plus + 1));
    for (auto& b : v.build)
      if (!ident_ok(b)) return std::nullopt;
    text = text.substr(0, plus);
  }
  auto dash = text.find('-');
  if (dash != std::string_view::npos) {
    v.pre = split_dots(text.substr(dash + 1));
    for (auto& p : v.pre) {
      if (!ident_ok(p)) return std::nullopt;
      // Only all-digit identifiers are barred from leading zeros: "01" is refused, "0a" is
      // accepted.
      if (all_digits(p) && p.size() > 1 && p[0] == '0') return std::nullopt;
    }
    text = text.substr(0, dash);
  }
  auto core = split_dots(text);
  if (core.size() != 3) return std::nullopt;
  auto a = number(core[0]), b = number(core[1]), c = number(core[2]);
  if (!a || !b || !c) return std::nullopt;
  v.major = *a;
  v.minor = *b;
  v.patch = *c;
  return v;
}

// Returns -1, 0 or 1. When one list is the beginning of the other, the longer ranks higher: "rc"
// is below "rc.1".
int compare_idents(const std::vector<std::string>& x, const std::vector<std::string>& y) {
  for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
    const bool xn = all_digits(x[i]), yn = all_digits(y[i]);
    if (xn && yn) {
      // Numbers are compared by length, then as text, so they cannot overflow however long they
      // are: "9" is shorter than "10" and ranks lower. For pre-release identifiers this relies on
      // parse_semver having refused leading zeros.
      if (x[i].size() != y[i].size()) return x[i].size() < y[i].size() ? -1 : 1;
      if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    } else if (xn != yn) {
      return xn ? -1 : 1;  // numeric identifiers rank lower
    } else if (x[i] != y[i]) {
      return x[i] < y[i] ? -1 : 1;
    }
  }
  if (x.size() == y.size()) return 0;
  return x.size() < y.size() ? -1 : 1;
}

// Gives 1.2.0-rc.1 < 1.2.0 < 1.2.0+5. Build metadata takes part here, although semantic versioning
// ignores it for precedence, so a release differing only in that part can count as newer.
int compare(const SemVer& a, const SemVer& b) {
  if (a.major != b.major) return a.major < b.major ? -1 : 1;
  if (a.minor != b.minor) return a.minor < b.minor ? -1 : 1;
  if (a.patch != b.patch) return a.patch < b.patch ? -1 : 1;
  // A release without pre-release identifiers ranks above one with them.
  if (a.pre.empty() != b.pre.empty()) return a.pre.empty() ? 1 : -1;
  if (int c = compare_idents(a.pre, b.pre); c != 0) return c;
  // Build metadata last: none ranks below some.
  if (a.build.empty() != b.build.empty()) return a.build.empty() ? -1 : 1;
  return compare_idents(a.build, b.build);
}

// Reads "10.15.7" as 10, 15, 7, with any number of parts. An empty, non-numeric or oversized part
// gives none for the whole text.
std::optional<std::vector<std::uint32_t>> dotted(std::string_view text) {
  text = tavro::base::text::trim(text);
  std::vector<std::uint32_t> out;
  for (const auto& part : split_dots(text)) {
    std::uint32_t v = 0;
    auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    if (part.empty() || ec != std::errc() || p != part.data() + part.size()) return std::nullopt;
    out.push_back(v);
  }
  return out;
}

}  // namespace

std::expected<LatestRelease, ReadError> parse_release(std::string_view text,
                                                      std::string_view feed_url) {
  auto r = read_release(text);
  if (!r) {
    // Puts the feed's address in front, so that to_string yields the address, then the detail.
    r.error().where.insert(0, fmt::format("{}: ", feed_url));
    return std::unexpected(std::move(r.error()));
  }
  if (r->manifest_version != 1) {
    return std::unexpected(
        ReadError{ReadError::Kind::Unsupported, fmt::format("{}: ", feed_url),
                  fmt::format("unsupported manifest version {}", r->manifest_version)});
  }
  for (auto& a : r->artifacts) {
    // The address in the feed may be relative to the feed's own; the absolute form replaces it,
    // and a single failure rejects the release.
    auto resolved = net::resolve(feed_url, a.url);
    if (!resolved)
      return std::unexpected(
          read_error(ReadError::Kind::Unresolvable,
                     fmt::format("{} does not resolve against {}", a.url, feed_url)));
    a.url = std::move(*resolved);
  }
  return r;
}

bool is_newer_version(std::string_view release, std::string_view running) {
  auto a = parse_semver(release);
  auto b = parse_semver(running);
  // If either version cannot be parsed, the answer is no, so no update is offered on a guess.
  if (!a || !b) return false;
  return compare(*a, *b) > 0;
}

ArtifactKind artifact_kind_from(std::string_view name) {
  static constexpr std::pair<std::string_view, ArtifactKind> NAMES[] = {
      {"dmg", ArtifactKind::Dmg},           {"app_zip", ArtifactKind::AppZip},
      {"setup", ArtifactKind::Setup},       {"msi", ArtifactKind::Msi},
      {"appimage", ArtifactKind::Appimage}, {"tarball", ArtifactKind::Tarball}};
  for (const auto& [n, k] : NAMES)
    if (n == name) return k;
  return ArtifactKind::Other;
}

std::string_view artifact_kind_name(ArtifactKind kind) {
  switch (kind) {
    case ArtifactKind::Dmg:
      return "dmg";
    case ArtifactKind::AppZip:
      return "app_zip";
    case ArtifactKind::Setup:
      return "setup";
    case ArtifactKind::Msi:
      return "msi";
    case ArtifactKind::Appimage:
      return "appimage";
    case ArtifactKind::Tarball:
      return "tarball";
    case ArtifactKind::Other:
      return "other";
  }
  // Reached only by a value outside the enumerators; the switch has no default, which lets the
  // compiler warn when a new kind is not handled.
  return "other";
}

std::string_view os_word(OsCode os) {
  switch (os) {
    case OsCode::Linux:
      return "linux";
    case OsCode::MacOs:
      return "macos";
    case OsCode::Windows:
      return "windows";
  }
  return "linux";
}

std::string_view arch_word(const Machine& machine) { return machine.arm64 ? "arm64" : "x64"; }

bool os_version_met(std::string_view minimum, const std::optional<std::string>& machine_version) {
  // An unknown or unreadable version on either side counts as met, so it does not hide an update.
  if (!machine_version) return true;
  auto want = dotted(minimum);
  auto have = dotted(*machine_version);
  if (!want || !have) return true;
  // Compares the parts as numbers, so 10.10 satisfies a minimum of 10.9, which a comparison of
  // text would deny.
  return !std::lexicographical_compare(have->begin(), have->end(), want->begin(), want->end());
}

bool acceptable_artifact_url(std::string_view url) {
  if (url.starts_with("https://")) return true;
  for (std::string_view prefix : {"http://127.0.0.1:", "http://localhost:"}) {
    if (url.starts_with(prefix)) {
      auto rest = url.substr(prefix.size());
      return !rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front())) != 0;
    }
  }
  return false;
}

// The first match in the feed's order wins, so the order of the entries matters when several fit.
std::optional<Artifact> pick_artifact(const LatestRelease& release, ArtifactKind kind,
                                      const Machine& machine) {
  for (const auto& a : release.artifacts) {
    // The second test matters when Other itself is asked for, as the fallbacks of the two kind
    // functions below would do.
    if (a.kind != kind || a.kind == ArtifactKind::Other) continue;
    if (a.os != os_word(machine.os)) continue;
    // "universal" fits both architectures but gets no lower rank: listed first, it is taken ahead
    // of an exact match.
    if (a.arch != arch_word(machine) && a.arch != "universal") continue;
    if (a.minimum_os && !os_version_met(*a.minimum_os, machine.os_version)) continue;
    if (!acceptable_artifact_url(a.url)) continue;
    return a;
  }
  return std::nullopt;
}

ArtifactKind self_update_kind(InstallKind kind) {
  switch (kind) {
    case InstallKind::AppImage:
      return ArtifactKind::Appimage;
    case InstallKind::Tarball:
      return ArtifactKind::Tarball;
    case InstallKind::MacApp:
      return ArtifactKind::AppZip;
    case InstallKind::WindowsUser:
      return ArtifactKind::Setup;
    case InstallKind::WindowsMachine:
      return ArtifactKind::Msi;
  }
  return ArtifactKind::Other;
}

// Can differ from self_update_kind for the same machine: a tarball install updates itself from a
// tarball, while its download link points to the AppImage.
ArtifactKind manual_download_kind(OsCode os) {
  switch (os) {
    case OsCode::MacOs:
      return ArtifactKind::Dmg;
    case OsCode::Linux:
      return ArtifactKind::Appimage;
    case OsCode::Windows:
      return ArtifactKind::Setup;
  }
  return ArtifactKind::Other;
}

std::optional<AppUpdateOffer> app_update_offer(const LatestRelease& release,
                                               std::string_view running,
                                               std::span<const std::string> ignored_versions,
                                               const std::optional<InstallFacts>& install,
                                               const Machine& machine) {
  if (!is_newer_version(release.version, running)) return std::nullopt;
  // Ignored versions are matched as exact text, unlike the comparison above: ignoring "1.2.0" does
  // not cover "1.2.0+5".
  if (std::find(ignored_versions.begin(), ignored_versions.end(), release.version) !=
      ignored_versions.end()) {
    return std::nullopt;
  }
  AppUpdateOffer offer;
  offer.version = release.version;
  if (install) {
    // The two lookups are independent. With only an AppImage in the feed, a tarball install gets a
    // download link and nothing to install.
    if (auto a = pick_artifact(release, self_update_kind(install->kind), machine)) {
      offer.install = AppUpdateOffer::Install{install->kind, install->location, a->url, a->sha256};
    }
  }
  if (auto a = pick_artifact(release, manual_download_kind(machine.os), machine))
    offer.download_url = a->url;
  // A newer version without a usable file for this machine is not offered at all.
  if (!offer.install && !offer.download_url) return std::nullopt;
  return offer;
}

// Seconds to wait before the first check. With the last check at 50,000 and now at 100,000, 50,000
// seconds have passed and 36,400 remain.
std::uint64_t initial_delay(bool engine_found, std::optional<std::uint64_t> last_check,
                            std::uint64_t now) {
  constexpr std::uint64_t DAY = 86'400;
  if (!engine_found) return DAY;
  // The test of now against the last check comes before the subtraction, which is unsigned and
  // would wrap if the clock had been set back; a last check in the future gives 0, a check at
  // once.
  if (last_check && now >= *last_check && now - *last_check <= DAY)
    return DAY - (now - *last_check);
  return 0;
}

std::string release_feed_url(std::string_view server, bool beta) {
  // The trailing slash is trimmed so that a server given with or without it yields the same
  // address.
  return fmt::format("{}/tavro/{}.json", tavro::base::text::trim_end(server, "/"),
                     beta ? "beta" : "stable");
}
std::string engine_catalogue_url(std::string_view server, bool beta) {
  return fmt::format("{}/katago/{}.json", tavro::base::text::trim_end(server, "/"),
                     beta ? "beta" : "stable");
}
// There is no beta variant here: both channels share one list of models.
std::string model_catalogue_url(std::string_view server) {
  return fmt::format("{}/katago/models.json", tavro::base::text::trim_end(server, "/"));
}

}  // namespace tavro::services::updates
