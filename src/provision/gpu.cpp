/*
 * Finds the GPUs and processor of a Linux machine and picks the device an engine build should run
 * on. The PCI display devices in sysfs form the base list; facts from NVIDIA's library and from
 * the AMD compute nodes are attached to them by PCI address. AMD devices also count as usable or
 * blocked by whether their device files open. System supplies the root folder, library names and
 * replaceable file operations, so the same probes can run against another tree. machine keeps one
 * snapshot per process, and pick_device chooses from such a snapshot.
 */
#include "provision/gpu.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "base/file_read.h"
#include "base/log.h"
#include "base/text.h"
#include "base/utf8.h"
#include "provision/catalogue.h"
#include "provision/errors.h"

namespace tavro::provision {

namespace {

constexpr std::string_view GPU_TARGET = "tavro_engine::gpu";

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// One optional leading '+', then digits of the base filling the whole text, within T's width.
template <class T>
std::optional<T> parse_unsigned(std::string_view s, int base, bool allow_plus = true) {
  // std::from_chars accepts no '+', so one is removed here. A second sign is refused by the next
  // check: "+7" gives 7, "++7" gives none.
  if (allow_plus && !s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '-' || s.front() == '+') return std::nullopt;
  T value{};
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  // A value too wide for T and trailing characters both count as failure: "100" in base 16 does
  // not fit a uint8_t, and "1f " stops at the blank.
  if (ec != std::errc{} || p != s.data() + s.size()) return std::nullopt;
  return value;
}

// The text up to the first NUL of a buffer, when it is valid UTF-8.
std::optional<std::string> c_text(const char* buf, std::size_t capacity) {
  // strnlen stops at the capacity, so a buffer that was filled without a closing NUL is not read
  // past its end.
  std::size_t n = strnlen(buf, capacity);
  std::string s(buf, n);
  if (!base::text::is_valid_utf8(s)) return std::nullopt;
  return s;
}

// A whole small text file; none when it cannot be read (never blocks on a FIFO).
std::optional<std::string> read_text(const std::filesystem::path& path,
                                     std::size_t limit = 16u << 20) {
  auto text = base::fileio::read_file(path, limit);
  if (!text) return std::nullopt;
  return std::move(*text);
}

template <class F>
void for_each_line(std::string_view text, F&& f) {
  // The callback returns false to stop early. Empty lines inside the text are passed on, but a
  // final line break adds no extra line: "a\r\n\nb\n" yields "a", "" and "b".
  while (!text.empty()) {
    auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!f(line)) return;
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
}

// "class", "vendor" and "device" files: white space trimmed, every leading "0x" removed,
// hexadecimal.
std::optional<std::uint32_t> read_hex_file(const std::filesystem::path& path) {
  auto text = read_text(path, 4096);
  if (!text) return std::nullopt;
  // std::from_chars does not understand a "0x" prefix, so it has to go before parsing:
  // "0x030000\n" ends up as 030000.
  std::string_view s = tavro::base::text::trim(*text);
  while (s.substr(0, 2) == "0x") s.remove_prefix(2);
  return parse_unsigned<std::uint32_t>(s, 16);
}

std::string dq(std::string_view s) { return debug_quoted(s); }

// Writes an optional as Some(...) or None; f formats the value and is called only when there is
// one.
template <class T, class F>
std::string optional_debug(const std::optional<T>& v, F&& f) {
  return v ? fmt::format("Some({})", f(*v)) : std::string("None");
}

std::string debug(const GpuVendor& v) {
  switch (v.kind) {
    case GpuVendor::Kind::Nvidia:
      return "Nvidia";
    case GpuVendor::Kind::Amd:
      return "Amd";
    case GpuVendor::Kind::Intel:
      return "Intel";
    case GpuVendor::Kind::Apple:
      return "Apple";
    case GpuVendor::Kind::Other:
      break;
  }
  // The width of 6 includes the "0x", so an id of 0x5 is written as 0x0005.
  return fmt::format("Other({:#06x})", v.other_id);
}

std::string debug(const Device& d) {
  auto num = [](auto n) { return std::to_string(n); };
  auto pair = [](const auto& p) { return fmt::format("({}, {})", p.first, p.second); };
  return fmt::format(
      "Device {{ name: {}, vendor: {}, integrated: {}, memory: {}, nvidia: {}, amd: {}, ordinals: "
      "Ordinals {{ nvml: "
      "{}, hip: {}, dxgi: {}, pci_address: {} }}, pci_id: {} }}",
      dq(d.name), debug(d.vendor),
      optional_debug(d.integrated, [](bool b) { return b ? "true" : "false"; }),
      optional_debug(d.memory, num), optional_debug(d.nvidia, pair),
      optional_debug(d.amd,
                     [](const AmdDevice& a) {
                       return fmt::format("AmdDevice {{ target: {}, usable: {} }}", dq(a.target),
                                          a.usable);
                     }),
      optional_debug(d.ordinals.nvml, num), optional_debug(d.ordinals.hip, num),
      optional_debug(d.ordinals.dxgi, num),
      optional_debug(d.ordinals.pci_address, [](const PciAddress& a) { return to_string(a); }),
      optional_debug(d.pci_id, [](const auto& p) {
        return fmt::format("({:#06x}, {:#06x})", p.first, p.second);
      }));
}

std::string debug_list(const std::vector<std::string>& v) {
  std::string out = "[";
  // The separator goes before each entry except the first, so an empty list gives "[]".
  for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + dq(v[i]);
  return out + "]";
}

}  // namespace

std::string to_string(const PciAddress& a) {
  return fmt::format("{:04x}:{:02x}:{:02x}.{}", a.domain, a.bus, a.device, a.function);
}

GpuVendor GpuVendor::from_pci_id(std::uint16_t id) {
  switch (id) {
    case 0x10DE:
      return {Kind::Nvidia, 0};
    // Two vendor ids lead to the same AMD vendor.
    case 0x1002:
    case 0x1022:
      return {Kind::Amd, 0};
    case 0x8086:
      return {Kind::Intel, 0};
    case 0x106B:
      return {Kind::Apple, 0};
    default:
      // An unknown id is kept in other_id, which the debug text prints; the known vendors leave
      // that field at 0.
      return {Kind::Other, id};
  }
}

std::string_view GpuVendor::display_name() const {
  switch (kind) {
    case Kind::Nvidia:
      return "NVIDIA";
    case Kind::Amd:
      return "AMD";
    case Kind::Intel:
      return "Intel";
    case Kind::Apple:
      return "Apple";
    case Kind::Other:
      break;
  }
  // Kind::Other has no name and yields an empty view, so the functions that build device names
  // test for it before calling this.
  return {};
}

std::string to_debug(const Gpus& g) {
  std::string nvidia = optional_debug(g.nvidia, [](const NvidiaGpus& n) {
    std::string caps = "[";
    for (std::size_t i = 0; i < n.compute_capabilities.size(); ++i)
      caps += fmt::format("{}({}, {})", i ? ", " : "", n.compute_capabilities[i].first,
                          n.compute_capabilities[i].second);
    // The closing bracket of the capability list is in this format string; caps itself only opens
    // it.
    return fmt::format("NvidiaGpus {{ driver: {}, compute_capabilities: {}] }}", dq(n.driver),
                       caps);
  });
  std::string devices = "[";
  for (std::size_t i = 0; i < g.devices.size(); ++i)
    devices += (i ? ", " : "") + debug(g.devices[i]);
  devices += "]";
  return fmt::format(
      "Gpus {{ nvidia: {}, amd_gfx_targets: {}, direct3d12: {}, devices: {}, cpu: {} }}", nvidia,
      debug_list(g.amd_gfx_targets), g.direct3d12, devices,
      optional_debug(g.cpu, [](const std::string& s) { return dq(s); }));
}

std::string to_debug(const AmdAccess& a) {
  std::string denied = "[";
  for (std::size_t i = 0; i < a.denied.size(); ++i) {
    const auto& d = a.denied[i];
    denied += fmt::format(
        "{}DeniedDevice {{ path: {}, kind: {}, error: {}, group: {}, joined_after_login: {} }}",
        i ? ", " : "", dq(d.path), dq(d.kind.message()), dq(d.error),
        optional_debug(d.group, [](const std::string& s) { return dq(s); }), d.joined_after_login);
  }
  denied += "]";
  return fmt::format("AmdAccess {{ usable: {}, blocked: {}, denied: {} }}", debug_list(a.usable),
                     debug_list(a.blocked), denied);
}

namespace gpu {

System System::current() {
  System s;
  // A USER value that is not valid UTF-8 leaves the user unset, and joined_after_login then stays
  // false for every denied device.
  if (const char* user = std::getenv("USER"); user && base::text::is_valid_utf8(user))
    s.user = user;
  return s;
}

// Maps an absolute system path into the tree below root. The leading slashes must go, because
// joining a std::filesystem path with an absolute one discards the left side. With root "/tmp/t",
// "/dev/kfd" becomes "/tmp/t/dev/kfd".
std::filesystem::path System::at(std::string_view absolute) const {
  while (!absolute.empty() && absolute.front() == '/') absolute.remove_prefix(1);
  return root / std::filesystem::path(absolute);
}

std::optional<PciAddress> parse_pci_address(std::string_view text) {
  text = tavro::base::text::trim(text);
  auto c1 = text.find(':');
  if (c1 == std::string_view::npos) return std::nullopt;
  auto c2 = text.find(':', c1 + 1);
  if (c2 == std::string_view::npos) return std::nullopt;
  auto dot = text.find('.', c2 + 1);
  if (dot == std::string_view::npos) return std::nullopt;
  // Domain, bus and device are hexadecimal, the function decimal. The domain is parsed as 32 bits,
  // so the long form "00000000:0a:00.0" and the sysfs form "0000:0a:00.0" give equal addresses,
  // which the matching in detect relies on.
  auto domain = parse_unsigned<std::uint32_t>(text.substr(0, c1), 16);
  auto bus = parse_unsigned<std::uint8_t>(text.substr(c1 + 1, c2 - c1 - 1), 16);
  auto device = parse_unsigned<std::uint8_t>(text.substr(c2 + 1, dot - c2 - 1), 16);
  auto function = parse_unsigned<std::uint8_t>(text.substr(dot + 1), 10);
  if (!domain || !bus || !device || !function) return std::nullopt;
  return PciAddress{*domain, *bus, *device, *function};
}

std::optional<std::string> pci_ids_lookup(std::string_view database, std::uint16_t vendor,
                                          std::uint16_t device) {
  // The database lists a vendor flush left, its devices below it after one tab and subsystems
  // after two. in_block is true once the wanted vendor line has been passed.
  bool in_block = false;
  std::optional<std::string> answer;
  auto four_hex = [](std::string_view s) -> std::optional<std::uint16_t> {
    if (s.size() < 4) return std::nullopt;
    // No sign is allowed and all four characters must be hexadecimal digits, so a line such as "C
    // 03  Display controller" is not taken for a vendor.
    return parse_unsigned<std::uint16_t>(s.substr(0, 4), 16, false);
  };
  for_each_line(database, [&](std::string_view line) {
    if (line.empty() || line.front() == '#') return true;
    if (line.front() == '\t') {
      // Device lines of other vendors are skipped because device ids repeat between vendors;
      // subsystem lines are skipped because their first id is not a device id.
      if (!in_block || (line.size() > 1 && line[1] == '\t')) return true;
      auto id = four_hex(line.substr(1));
      if (id && *id == device) {
        // The id matched, so the line holds at least the tab and four digits, and cutting five
        // characters stays within it.
        answer = std::string(tavro::base::text::trim(line.substr(5)));
        return false;
      }
      return true;
    }
    if (in_block) return false;  // the next vendor: the device is not listed
    auto id = four_hex(line);
    if (id && *id == vendor) in_block = true;
    return true;
  });
  return answer;
}

std::string device_name_from_ids(GpuVendor vendor, std::string_view text) {
  std::string_view name = text;
  // The text in the first pair of brackets is preferred as the product name: "AD102 [GeForce RTX
  // 4090]" for NVIDIA becomes "NVIDIA GeForce RTX 4090". Without a complete pair the whole text is
  // used.
  if (auto open = text.find('['); open != std::string_view::npos) {
    if (auto close = text.find(']', open + 1); close != std::string_view::npos)
      name = text.substr(open + 1, close - open - 1);
  }
  name = tavro::base::text::trim(name);
  if (vendor.kind == GpuVendor::Kind::Other) return std::string(name);
  return fmt::format("{} {}", vendor.display_name(), name);
}

// The fallback name when no source knows the device: ids 0x10DE and 0x2684 give "NVIDIA GPU
// (10de:2684)". An unknown vendor gives just "GPU" and the ids.
std::string device_label(GpuVendor vendor, std::uint16_t vendor_id, std::uint16_t device_id) {
  std::string ids = fmt::format("{:04x}:{:04x}", vendor_id, device_id);
  if (vendor.kind == GpuVendor::Kind::Other) return fmt::format("GPU ({})", ids);
  return fmt::format("{} GPU ({})", vendor.display_name(), ids);
}

std::optional<std::string> cpu_model_name(std::string_view cpuinfo) {
  std::optional<std::string> name;
  for_each_line(cpuinfo, [&](std::string_view line) {
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return true;
    if (tavro::base::text::trim(line.substr(0, colon)) != "model name") return true;
    // The file repeats this entry for each logical processor; the first one is enough, so the scan
    // stops here.
    name = std::string(tavro::base::text::trim(line.substr(colon + 1)));
    return false;
  });
  return name;
}

std::optional<std::uint32_t> kfd_property(std::string_view properties, std::string_view name) {
  std::optional<std::uint32_t> value;
  for_each_line(properties, [&](std::string_view line) {
    auto blank = line.find(' ');
    // The whole word before the blank must match, so a property whose name merely begins with the
    // wanted one is passed over.
    if (blank == std::string_view::npos || line.substr(0, blank) != name) return true;
    value = parse_unsigned<std::uint32_t>(tavro::base::text::trim(line.substr(blank + 1)), 10);
    // Stops at the first value that parses; a matching line with a malformed number leaves value
    // empty and the search goes on.
    return !value;
  });
  return value;
}

std::optional<KfdNode> kfd_node(std::string_view properties) {
  auto v = kfd_property(properties, "gfx_target_version");
  // The topology also lists processors, whose version is 0; those nodes and nodes without a
  // version are dropped.
  if (!v || *v == 0) return std::nullopt;
  KfdNode node;
  // The version holds major * 10000 + minor * 100 + stepping, with the last two written in
  // hexadecimal. 90010 splits into 9, 0 and 10 and gives "gfx90a"; 100300 gives "gfx1030".
  node.target = fmt::format("gfx{}{:x}{:x}", *v / 10000, (*v / 100) % 100, *v % 100);
  if (auto m = kfd_property(properties, "drm_render_minor"); m && *m != 0) node.render_minor = *m;
  // location_id packs bus, device and function as 8, 5 and 3 bits. 0x0A11 gives bus 0x0a, device 2
  // and function 1. A missing or zero id leaves the address unset, and detect then cannot tie the
  // node to a PCI device.
  if (auto loc = kfd_property(properties, "location_id"); loc && *loc != 0) {
    PciAddress a;
    a.domain = kfd_property(properties, "domain").value_or(0);
    a.bus = static_cast<std::uint8_t>((*loc >> 8) & 0xFF);
    a.device = static_cast<std::uint8_t>((*loc >> 3) & 0x1F);
    a.function = static_cast<std::uint8_t>(*loc & 7);
    node.address = a;
  }
  // Only an explicit size of 0 marks the GPU as integrated; a missing property counts as not
  // integrated.
  auto local = kfd_property(properties, "local_mem_size");
  node.integrated = local && *local == 0;
  return node;
}

std::vector<KfdNode> probe_kfd(const System& system) {
  std::vector<std::pair<std::uint32_t, std::string>> entries;
  std::error_code ec;
  // The error_code overloads keep a missing folder from throwing: without the AMD compute driver
  // the loop does not run and the result is empty.
  for (std::filesystem::directory_iterator it(system.at("/sys/class/kfd/kfd/topology/nodes"), ec),
       end;
       !ec && it != end; it.increment(ec)) {
    auto number = parse_unsigned<std::uint32_t>(it->path().filename().native(), 10, false);
    if (!number) continue;
    auto props = read_text(it->path() / "properties", 1u << 20);
    if (!props) continue;
    entries.emplace_back(*number, std::move(*props));
  }
  // Directory order is unspecified, and sorting by name would put "10" before "2". Sorting by
  // number matters because detect hands out HIP numbers in this order.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<KfdNode> nodes;
  for (const auto& [n, props] : entries)
    if (auto node = kfd_node(props)) nodes.push_back(std::move(*node));
  return nodes;
}

namespace {

// Tries device files and remembers each outcome, so a path shared by several nodes, such as
// /dev/kfd, is opened once and reported at most once. It holds a reference to the System, which
// must outlive it.
struct AccessCheck {
  const System& system;
  std::vector<std::string> opened;
  std::vector<DeniedDevice> denied;

  // The group's name and members from the group database, for a group id.
  struct GroupEntry {
    std::string name;
    std::vector<std::string> members;
  };
  // Returns the first entry with this id. In "render:x:109:u1,u2" field 0 is the name, field 2 the
  // id and field 3 the comma-separated members. An unreadable database is treated as empty, so the
  // group is simply not found.
  std::optional<GroupEntry> find_group(std::uint32_t gid) const {
    std::string db = read_text(system.at("/etc/group"), 8u << 20).value_or("");
    std::optional<GroupEntry> found;
    for_each_line(db, [&](std::string_view line) {
      std::vector<std::string_view> fields;
      std::size_t start = 0;
      for (;;) {
        auto colon = line.find(':', start);
        fields.push_back(line.substr(
            start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
      }
      // The member list may be absent, but a line without an id field cannot match and is skipped.
      if (fields.size() < 3) return true;
      auto id = parse_unsigned<std::uint32_t>(tavro::base::text::trim(fields[2]), 10);
      if (!id || *id != gid) return true;
      GroupEntry g;
      g.name = std::string(fields[0]);
      if (fields.size() >= 4) {
        std::string_view list = fields[3];
        for (;;) {
          auto comma = list.find(',');
          g.members.emplace_back(tavro::base::text::trim(list.substr(0, comma)));
          if (comma == std::string_view::npos) break;
          list.remove_prefix(comma + 1);
        }
      }
      found = std::move(g);
      return false;
    });
    return found;
  }

  // Looks at the groups the running process actually holds, which are fixed when the session
  // starts. The group database may already list the user while this list does not.
  bool process_has_group(std::uint32_t gid) const {
    std::string status = read_text(system.at("/proc/self/status"), 1u << 20).value_or("");
    bool has = false;
    for_each_line(status, [&](std::string_view line) {
      if (line.substr(0, 7) != "Groups:") return true;
      std::string_view rest = line.substr(7);
      // Each round drops blanks and then one number, so the text keeps shrinking and trailing
      // blanks end the loop with n at 0.
      while (!rest.empty()) {
        while (!rest.empty() && is_space(rest.front())) rest.remove_prefix(1);
        std::size_t n = 0;
        while (n < rest.size() && !is_space(rest[n])) ++n;
        if (n > 0) {
          auto id = parse_unsigned<std::uint32_t>(rest.substr(0, n), 10, false);
          if (id && *id == gid) has = true;
        }
        rest.remove_prefix(n);
      }
      return true;
    });
    return has;
  }

  bool device_access(const std::string& path) {
    if (std::find(opened.begin(), opened.end(), path) != opened.end()) return true;
    for (const auto& d : denied)
      if (std::filesystem::path(d.path) == std::filesystem::path(path)) return false;
    auto real = system.at(path);
    std::error_code err;
    // When System supplies open_device, it replaces the real open and its error code is used as it
    // stands. The real open only tests permission, so its descriptor is closed at once.
    if (system.open_device) {
      err = system.open_device(real);
    } else {
      int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0)
        err = std::error_code(errno, std::generic_category());
      else
        ::close(fd);
    }
    if (!err) {
      opened.push_back(path);
      return true;
    }
    // The owning group is looked up only after a refusal. If it cannot be found, the device is
    // still recorded, without a group.
    std::optional<std::uint32_t> gid;
    if (system.owner_group) {
      gid = system.owner_group(real);
    } else {
      struct stat st {};
      if (::stat(real.c_str(), &st) == 0) gid = st.st_gid;
    }
    DeniedDevice d;
    d.path = path;
    d.kind = std::make_error_code(static_cast<std::errc>(err.value()));
    d.error = err.message();
    if (gid) {
      if (auto g = find_group(*gid)) {
        d.group = g->name;
        // True when the database lists the user as a member but this process lacks the group, so
        // the membership dates from after the session began. The process status is read last, only
        // if the first two conditions hold.
        d.joined_after_login =
            system.user &&
            std::find(g->members.begin(), g->members.end(), *system.user) != g->members.end() &&
            !process_has_group(*gid);
      }
    }
    denied.push_back(std::move(d));
    return false;
  }
};

void sort_unique(std::vector<std::string>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

AmdAccess check_amd_access(const System& system, const std::vector<KfdNode>& nodes) {
  AmdAccess out;
  // Without AMD compute nodes no device file is touched, so a machine without such a GPU reports
  // nothing as denied.
  if (nodes.empty()) return out;
  AccessCheck check{system, {}, {}};
  bool kfd_ok = check.device_access("/dev/kfd");
  for (const auto& node : nodes) {
    bool ok = kfd_ok;
    if (node.render_minor) {
      // Opened into its own variable before the && so that the render node is tried, and recorded
      // if refused, even when /dev/kfd has already failed. A node without a render minor depends
      // on /dev/kfd alone.
      bool render_ok = check.device_access(fmt::format("/dev/dri/renderD{}", *node.render_minor));
      ok = kfd_ok && render_ok;
    }
    (ok ? out.usable : out.blocked).push_back(node.target);
  }
  // Several GPUs of one type collapse to a single entry. The lists are sorted separately, so a
  // type with both an openable and a refused GPU stands in both.
  sort_unique(out.usable);
  sort_unique(out.blocked);
  out.denied = std::move(check.denied);
  return out;
}

AmdAccess amd_access(const System& system) {
  AmdAccess access = check_amd_access(system, probe_kfd(system));
  // Only this wrapper writes the log entry; check_amd_access itself stays silent.
  if (!access.denied.empty())
    base::log::info(GPU_TARGET, "AMD GPUs found that this account cannot open",
                    {base::log::field("access", to_debug(access))});
  return access;
}

AmdAccess amd_access() { return amd_access(System::current()); }

bool nvidia_present(const System& system) {
  // Passing ec makes exists return false on an error instead of throwing. Either the driver's
  // version file or the first device node is sufficient.
  std::error_code ec;
  return std::filesystem::exists(system.at("/proc/driver/nvidia/version"), ec) ||
         std::filesystem::exists(system.at("/dev/nvidia0"), ec);
}

bool nvidia_present() {
  // Checked once per process; a driver loaded later is not noticed until a restart.
  static const bool present = nvidia_present(System::current());
  return present;
}

namespace {

// Owns one dlopen handle and closes it on destruction. Function pointers taken from it are valid
// only while it lives, and copying is disabled so that the handle is not closed twice.
struct Library {
  void* handle = nullptr;
  explicit Library(const std::string& name)
      : handle(::dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL)) {}
  ~Library() {
    if (handle) ::dlclose(handle);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  template <class F>
  F symbol(const char* name) const {
    // Check the handle before calling this: glibc treats a null handle as a search through the
    // already loaded libraries. A missing symbol gives a null pointer.
    return reinterpret_cast<F>(::dlsym(handle, name));
  }
};

// The management library's records, as its C interface lays them out.
struct NvmlPciInfo {
  // The library writes this record through a pointer, so the order, types and array sizes of the
  // fields must stay exactly as they are.
  char bus_id_legacy[16];
  unsigned domain;
  unsigned bus;
  unsigned device;
  unsigned pci_device_id;
  unsigned pci_sub_system_id;
  char bus_id[32];
};
struct NvmlMemory {
  unsigned long long total;
  unsigned long long free;
  unsigned long long used;
};
using NvmlDevice = void*;

struct NvmlDeviceFacts {
  std::optional<std::uint64_t> memory;
  std::optional<std::string> name;
  std::int32_t major = 0, minor = 0;
  std::optional<PciAddress> address;
  // The library's own index for the device, which can differ from its position in the devices list
  // when earlier devices were skipped.
  std::uint32_t index = 0;
};

// Both lists gain one entry for each accepted device, in the same order.
struct NvmlFacts {
  NvidiaGpus gpus;
  std::vector<NvmlDeviceFacts> devices;
};

std::optional<NvmlFacts> probe_nvml(const System& system) {
  Library lib(system.nvml_library);
  if (!lib.handle) return std::nullopt;
  auto init = lib.symbol<int (*)()>("nvmlInit_v2");
  auto shutdown = lib.symbol<int (*)()>("nvmlShutdown");
  auto driver_version = lib.symbol<int (*)(char*, unsigned)>("nvmlSystemGetDriverVersion");
  auto count = lib.symbol<int (*)(unsigned*)>("nvmlDeviceGetCount_v2");
  auto handle_by_index =
      lib.symbol<int (*)(unsigned, NvmlDevice*)>("nvmlDeviceGetHandleByIndex_v2");
  auto capability =
      lib.symbol<int (*)(NvmlDevice, int*, int*)>("nvmlDeviceGetCudaComputeCapability");
  auto pci_info = lib.symbol<int (*)(NvmlDevice, NvmlPciInfo*)>("nvmlDeviceGetPciInfo_v3");
  auto name = lib.symbol<int (*)(NvmlDevice, char*, unsigned)>("nvmlDeviceGetName");
  auto memory = lib.symbol<int (*)(NvmlDevice, NvmlMemory*)>("nvmlDeviceGetMemoryInfo");
  // These six functions are required. The PCI, name and memory functions may be missing, and each
  // is tested before use, so the matching facts just stay empty.
  if (!init || !shutdown || !driver_version || !count || !handle_by_index || !capability)
    return std::nullopt;
  if (init() != 0) return std::nullopt;

  std::optional<NvmlFacts> facts;
  // The queries sit in a lambda so that each early return still reaches shutdown, which has to run
  // after a successful init and before lib unloads the library.
  [&] {
    char version[96] = {};
    if (driver_version(version, sizeof version) != 0) return;
    auto driver = c_text(version, sizeof version);
    if (!driver) return;
    unsigned n = 0;
    if (count(&n) != 0) return;
    NvmlFacts f;
    f.gpus.driver = *driver;
    for (unsigned i = 0; i < n; ++i) {
      NvmlDevice dev = nullptr;
      if (handle_by_index(i, &dev) != 0) continue;
      // Starting at -1 exposes a call that reports success without filling in the numbers. A
      // device without a usable capability is skipped and the others are still read.
      int major = -1, minor = -1;
      if (capability(dev, &major, &minor) != 0 || major < 0 || minor < 0) continue;
      f.gpus.compute_capabilities.emplace_back(static_cast<std::uint32_t>(major),
                                               static_cast<std::uint32_t>(minor));
      NvmlDeviceFacts d;
      d.major = major;
      d.minor = minor;
      d.index = i;
      if (pci_info) {
        NvmlPciInfo info{};
        if (pci_info(dev, &info) == 0)
          if (auto text = c_text(info.bus_id, sizeof info.bus_id))
            d.address = parse_pci_address(*text);
      }
      if (name) {
        char buf[96] = {};
        if (name(dev, buf, sizeof buf) == 0) d.name = c_text(buf, sizeof buf);
      }
      if (memory) {
        NvmlMemory m{};
        if (memory(dev, &m) == 0) d.memory = m.total;
      }
      f.devices.push_back(std::move(d));
    }
    // With no accepted device facts stays empty, so the caller sees the same result as when the
    // library is absent.
    if (!f.gpus.compute_capabilities.empty()) facts = std::move(f);
  }();
  shutdown();
  return facts;
}

struct PciDisplayDevice {
  std::optional<std::uint64_t> memory;
  PciAddress address;
  std::uint16_t vendor = 0;
  std::uint16_t device = 0;
};

std::optional<PciDisplayDevice> pci_display_device(const std::filesystem::path& entry) {
  auto cls = read_hex_file(entry / "class");
  // The top byte of the class code is the PCI base class, and 3 means display controller. 0x030000
  // and 0x030200 both shift down to 3, so 3D controllers without a display output are included.
  if (!cls || (*cls >> 16) != 3) return std::nullopt;
  auto address = parse_pci_address(entry.filename().native());
  if (!address) return std::nullopt;
  auto vendor = read_hex_file(entry / "vendor");
  auto device = read_hex_file(entry / "device");
  if (!vendor || !device) return std::nullopt;
  PciDisplayDevice d;
  d.address = *address;
  d.vendor = static_cast<std::uint16_t>(*vendor & 0xFFFF);
  d.device = static_cast<std::uint16_t>(*device & 0xFFFF);
  // This file holds a decimal byte count and exists only with some drivers; otherwise the memory
  // stays unknown.
  if (auto text = read_text(entry / "mem_info_vram_total", 4096))
    d.memory = parse_unsigned<std::uint64_t>(tavro::base::text::trim(*text), 10);
  return d;
}

// A compute node that has a PCI address, ready to be matched; hip is set only if the node is
// usable.
struct AmdNode {
  std::string target;
  std::optional<std::uint32_t> hip;
  PciAddress address;
  bool integrated = false;
  bool usable = false;
};

}  // namespace

Gpus detect(const System& system) {
  Gpus report;
  // 1. NVIDIA's management library.
  std::optional<NvmlFacts> nvml = probe_nvml(system);
  if (nvml) report.nvidia = nvml->gpus;

  // 2. PCI display devices, in address order.
  std::vector<PciDisplayDevice> pci;
  {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(system.at("/sys/bus/pci/devices"), ec), end;
         !ec && it != end; it.increment(ec))
      if (auto d = pci_display_device(it->path())) pci.push_back(*d);
    // This order becomes the order of report.devices, and pick_device keeps the earlier device on
    // a tie, so the lower address wins.
    std::sort(pci.begin(), pci.end(),
              [](const auto& a, const auto& b) { return a.address < b.address; });
  }

  // 3. The name database.
  std::optional<std::string> names = read_text(system.at("/usr/share/hwdata/pci.ids"), 64u << 20);
  // Systems keep the database in different folders; the second is tried only if the first cannot
  // be read.
  if (!names) names = read_text(system.at("/usr/share/misc/pci.ids"), 64u << 20);

  // 4, 5. AMD compute nodes; HIP numbers count the usable nodes.
  std::vector<KfdNode> kfd = probe_kfd(system);
  AmdAccess access = check_amd_access(system, kfd);
  std::vector<AmdNode> amd;
  std::uint32_t counter = 0;
  for (const auto& node : kfd) {
    bool usable =
        std::find(access.usable.begin(), access.usable.end(), node.target) != access.usable.end();
    std::optional<std::uint32_t> hip;
    // The number is taken before the address check, so a usable node without an address still uses
    // one up. Nodes that are usable, blocked and usable get 0, none and 1.
    if (usable) hip = counter++;
    if (node.address)
      amd.push_back(AmdNode{node.target, hip, *node.address, node.integrated, usable});
  }

  // 6. One device per PCI display device.
  for (const auto& d : pci) {
    // These pointers refer into the nvml and amd lists, which must not change while the loop runs.
    const NvmlDeviceFacts* n = nullptr;
    if (nvml)
      for (const auto& x : nvml->devices)
        if (x.address && *x.address == d.address) {
          n = &x;
          break;
        }
    const AmdNode* a = nullptr;
    for (const auto& x : amd)
      if (x.address == d.address) {
        a = &x;
        break;
      }
    Device dev;
    dev.vendor = GpuVendor::from_pci_id(d.vendor);
    using K = GpuVendor::Kind;
    // Integration is stated only where there is evidence: NVIDIA counts as discrete, AMD follows
    // its compute node, and Intel is integrated at 0000:00:02.0, the usual place of its built-in
    // graphics. In other cases the field stays unset.
    if (dev.vendor.kind == K::Nvidia)
      dev.integrated = false;
    else if (dev.vendor.kind == K::Amd && a)
      dev.integrated = a->integrated;
    else if (dev.vendor.kind == K::Intel && d.address == PciAddress{0, 0, 2, 0})
      dev.integrated = true;
    std::optional<std::uint64_t> nvml_memory = n ? n->memory : std::nullopt;
    // The sysfs figure is used only for NVIDIA and for AMD GPUs whose node says they are discrete,
    // and only if the library gave none. Other devices keep their memory unknown rather than
    // showing a doubtful size.
    if (dev.vendor.kind == K::Nvidia || (dev.vendor.kind == K::Amd && a && !a->integrated))
      dev.memory = nvml_memory ? nvml_memory : d.memory;
    else
      dev.memory = nvml_memory;
    if (n) {
      dev.nvidia = std::make_pair(static_cast<std::uint32_t>(n->major),
                                  static_cast<std::uint32_t>(n->minor));
      dev.ordinals.nvml = n->index;
    }
    if (a) {
      dev.amd = AmdDevice{a->target, a->usable};
      dev.ordinals.hip = a->hip;
    }
    dev.ordinals.pci_address = d.address;
    dev.pci_id = std::make_pair(d.vendor, d.device);
    std::optional<std::string> name;
    // Names are tried in order: the PCI database, then the name from NVIDIA's library, then a
    // label made of vendor and ids. The device name is therefore not empty merely because the
    // database is missing.
    if (names)
      if (auto entry = pci_ids_lookup(*names, d.vendor, d.device))
        name = device_name_from_ids(dev.vendor, *entry);
    if (!name && n && n->name) name = n->name;
    dev.name = name ? *name : device_label(dev.vendor, d.vendor, d.device);
    report.devices.push_back(std::move(dev));
  }

  // 7. The processor.
  if (auto cpuinfo = read_text(system.at("/proc/cpuinfo"), 8u << 20))
    report.cpu = cpu_model_name(*cpuinfo);

  // 8, 9. Types this account can open; never Direct3D here.
  report.amd_gfx_targets = amd_access(system).usable;
  report.direct3d12 = false;

  base::log::info(GPU_TARGET, "GPUs found", {base::log::field("gpus", to_debug(report))});
  return report;
}

std::vector<OpenClDevice> probe_opencl(const System& system) {
  using ClInt = std::int32_t;
  using ClUint = std::uint32_t;
  using ClId = void*;
  constexpr ClInt CL_DEVICE_NOT_FOUND = -1;
  constexpr std::uint64_t TYPES = 2 | 4 | 8;  // processor, GPU, accelerator
  // Declared outside the loop so that the first library that loads stays open until the function
  // returns. The results hold copied values only, so nothing in them depends on the library
  // afterwards.
  std::unique_ptr<Library> lib;
  for (const auto& name : system.opencl_libraries) {
    lib = std::make_unique<Library>(name);
    if (lib->handle) break;
  }
  // A null lib means that no names were configured; a null handle means that none of them could be
  // loaded.
  if (!lib || !lib->handle) return {};
  auto platform_ids = lib->symbol<ClInt (*)(ClUint, ClId*, ClUint*)>("clGetPlatformIDs");
  auto device_ids =
      lib->symbol<ClInt (*)(ClId, std::uint64_t, ClUint, ClId*, ClUint*)>("clGetDeviceIDs");
  auto device_info =
      lib->symbol<ClInt (*)(ClId, ClUint, std::size_t, void*, std::size_t*)>("clGetDeviceInfo");
  if (!platform_ids || !device_ids || !device_info) return {};
  ClUint platform_count = 0;
  // The usual two-step call: first ask for the count, then fetch that many ids. The count may be
  // zero, and then the second call is skipped.
  if (platform_ids(0, nullptr, &platform_count) != 0) return {};
  std::vector<ClId> platforms(platform_count);
  if (platform_count > 0 && platform_ids(platform_count, platforms.data(), nullptr) != 0) return {};
  std::vector<OpenClDevice> out;
  auto text_info = [&](ClId dev, ClUint key) -> std::optional<std::string> {
    char buf[256] = {};
    if (device_info(dev, key, sizeof buf, buf, nullptr) != 0) return std::nullopt;
    auto text = c_text(buf, sizeof buf);
    if (!text) return std::nullopt;
    return std::string(tavro::base::text::trim(*text));
  };
  for (ClId platform : platforms) {
    ClUint n = 0;
    ClInt rc = device_ids(platform, TYPES, 0, nullptr, &n);
    // A platform without matching devices is normal and is passed over. Any other error gives up
    // the whole probe, including devices already collected from earlier platforms.
    if (rc == CL_DEVICE_NOT_FOUND) continue;
    if (rc != 0) return {};
    std::vector<ClId> devices(n);
    if (n > 0 && device_ids(platform, TYPES, n, devices.data(), nullptr) != 0) return {};
    for (ClId dev : devices) {
      OpenClDevice d;
      std::uint32_t bus = 0, slot = 0;
      // Both queries must succeed. The second value holds device and function together, the
      // function in the low three bits: 0x11 gives device 2 and function 1.
      if (device_info(dev, 0x4008, 4, &bus, nullptr) == 0 &&
          device_info(dev, 0x4009, 4, &slot, nullptr) == 0)
        d.pci = OpenClDevice::Pci{static_cast<std::uint8_t>(bus & 0xFF),
                                  static_cast<std::uint8_t>((slot >> 3) & 0xFF),
                                  static_cast<std::uint8_t>(slot & 7)};
      unsigned char topology[24] = {};
      if (device_info(dev, 0x4037, sizeof topology, topology, nullptr) == 0) {
        std::uint32_t type = 0;
        std::memcpy(&type, topology, 4);
        // Only a topology record of type 1 is read, with bus, device and function in its last
        // three bytes. It replaces an address found by the pair of queries above.
        if (type == 1) d.pci = OpenClDevice::Pci{topology[21], topology[22], topology[23]};
      }
      d.name = text_info(dev, 0x102B).value_or("");
      d.board_name = text_info(dev, 0x4038);
      out.push_back(std::move(d));
    }
  }
  return out;
}

// Probes on the first call and returns a reference to that same list for the rest of the process;
// initialization of the static is thread-safe.
const std::vector<OpenClDevice>& probe_opencl() {
  static const std::vector<OpenClDevice> devices = probe_opencl(System::current());
  return devices;
}

bool cpu_has_avx2() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
  const bool osxsave = (c & (1u << 27)) != 0;
  const bool avx = (c & (1u << 28)) != 0;
  // This check must come before xgetbv, because that instruction faults when the system has not
  // enabled it.
  if (!osxsave || !avx) return false;
  unsigned lo = 0, hi = 0;
  __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
  if ((lo & 0x6) != 0x6) return false;  // the system saves XMM and YMM state
  // __cpuid_count does not check whether the leaf exists, so the highest supported leaf is tested
  // first.
  if (__get_cpuid_max(0, nullptr) < 7) return false;
  __cpuid_count(7, 0, a, b, c, d);
  // Bit 5 of EBX in leaf 7, subleaf 0, is the AVX2 flag.
  return (b & (1u << 5)) != 0;
#else
  return false;
#endif
}

Machine machine() {
  // Detection runs once, on the first call, and later calls return a copy of that result. A caller
  // may change its copy without affecting others, but hardware changes are not seen until a
  // restart.
  static const Machine snapshot = [] {
    Machine m;
    m.gpus = detect(System::current());
    m.avx2 = cpu_has_avx2();
    return m;
  }();
  return snapshot;
}

namespace {

// A higher rank wins. An unset flag has a rank of its own and is not treated as false.
int integration_rank(const Device& d) { return !d.integrated ? 2 : (*d.integrated ? 1 : 3); }
// The memory to the nearest GiB, halves up: (memory + 2^29) / 2^30 without overflow.
std::uint64_t whole_gib(const Device& d) {
  if (!d.memory) return 0;
  // The bit worth half a GiB decides the rounding. 24564 MiB shifts down to 23 with that bit set
  // and gives 24, the same as a full 24576 MiB, so a small reserved area does not decide between
  // cards.
  return (*d.memory >> 30) + ((*d.memory >> 29) & 1);
}
// Whether c replaces b under the size and integration comparison.
bool replaces(const Device& c, const Device& b) {
  int rc = integration_rank(c), rb = integration_rank(b);
  // Integration is compared before memory, so a discrete 8 GiB card beats an integrated GPU that
  // reports 16 GiB.
  if (rc != rb) return rc > rb;
  // Strictly greater, so equal sizes keep the current choice; a candidate with unknown memory does
  // not replace a device of the same rank.
  return c.memory && whole_gib(c) > whole_gib(b);
}

}  // namespace

DevicePick pick_device(Backend backend, const std::vector<Requirement>& requires_,
                       const Machine& machine) {
  const auto& devices = machine.gpus.devices;
  std::optional<std::size_t> best;
  auto consider = [&](std::size_t i, auto&& better) {
    // The first suitable device is taken without comparison; later ones must beat the current
    // best.
    if (!best || better(devices[i], devices[*best])) best = i;
  };
  switch (backend) {
    case Backend::Cuda:
    case Backend::Tensorrt:
      for (std::size_t i = 0; i < devices.size(); ++i) {
        if (!devices[i].nvidia) continue;
        consider(i, [](const Device& c, const Device& b) {
          // Pairs compare major before minor, so 9.0 beats 8.9 and 8.9 beats 8.6. Memory and
          // integration count only when the capabilities are equal.
          if (*c.nvidia != *b.nvidia) return *c.nvidia > *b.nvidia;
          return replaces(c, b);
        });
      }
      break;
    case Backend::Rocm: {
      // Collects the targets of all AMD requirements into one list. If it stays empty, the build
      // names no target and each usable AMD device qualifies.
      std::vector<std::string> targets;
      for (const auto& r : requires_)
        if (auto* a = std::get_if<Requirement::AmdGpu>(&r.v))
          targets.insert(targets.end(), a->gfx_targets.begin(), a->gfx_targets.end());
      for (std::size_t i = 0; i < devices.size(); ++i) {
        const auto& amd = devices[i].amd;
        if (!amd || !amd->usable) continue;
        if (!targets.empty() &&
            std::find(targets.begin(), targets.end(), amd->target) == targets.end())
          continue;
        consider(i, replaces);
      }
      break;
    }
    case Backend::Opencl:
    case Backend::Directml:
    case Backend::Metal:
      // These backends state no vendor condition here, so each listed device is a candidate.
      for (std::size_t i = 0; i < devices.size(); ++i) consider(i, replaces);
      break;
    case Backend::Eigen:
    case Backend::Eigenavx2:
      // Processor builds need no GPU; the processor's name is passed along and may be unset.
      return DevicePick{DevicePick::Cpu{machine.gpus.cpu}};
    case Backend::Unknown:
      return DevicePick{DevicePick::NoDevice{}};
  }
  if (!best) return DevicePick{DevicePick::NoDevice{}};
  // The result is an index into machine.gpus.devices, so it is meaningful only together with the
  // Machine passed in.
  return DevicePick{DevicePick::Gpu{*best}};
}

DevicePick pick_device_for_asset(const EngineAsset& build, const Machine& machine) {
  return pick_device(build.backend, build.requires_, machine);
}

}  // namespace gpu
}  // namespace tavro::provision
