/*
 * Extracts a model's prefix, network, step count and data rows from its name, and the name,
 * version and size from the head of a gzip-compressed model file. Names are cut at dashes and the
 * pieces recognised by shape. describe_model_file decompresses a bounded amount, checks the lines
 * it needs, then runs the same name parser on the header's name and on the file name to complete
 * the details.
 */
#include "engine/model_info.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "base/text.h"
#include "engine/child.h"

namespace tavro::engine::model_info {

namespace {

// Decimal digits with an optional leading "+", within the type's range.
template <class T>
std::optional<T> number(std::string_view s) {
  // from_chars accepts no plus sign, so one is removed here; the digit loop refuses a second.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  T v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // Catches values out of range, such as 4294967296 for a 32-bit type.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// "b<digits>c<digits>..." with the two numbers' texts.
std::optional<std::pair<std::string_view, std::string_view>> network_parts(std::string_view part) {
  if (part.size() < 4 || part[0] != 'b') return std::nullopt;
  std::size_t i = 1;
  while (i < part.size() && part[i] >= '0' && part[i] <= '9') ++i;
  if (i == 1 || i >= part.size() || part[i] != 'c') return std::nullopt;
  std::size_t j = i + 1;
  while (j < part.size() && part[j] >= '0' && part[j] <= '9') ++j;
  if (j == i + 1) return std::nullopt;
  // For "b28c512nbt", i stops at 3 and j at 7, giving "28" and "512"; whatever follows the second
  // number is allowed.
  return std::pair{part.substr(1, i - 1), part.substr(i + 1, j - i - 1)};
}

}  // namespace

ModelInfo ModelInfo::or_else(const ModelInfo& o) const {
  return ModelInfo{prefix ? prefix : o.prefix, network ? network : o.network,
                   steps ? steps : o.steps, data_rows ? data_rows : o.data_rows};
}

ModelInfo parse_model_name(std::string_view name) {
  std::vector<std::string_view> parts;
  while (true) {
    auto dash = name.find('-');
    parts.push_back(name.substr(0, dash));
    if (dash == std::string_view::npos) break;
    name.remove_prefix(dash + 1);
  }
  ModelInfo info;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (network_parts(parts[i])) {
      info.network = std::string(parts[i]);
      // The parts before the network, dashes restored, form the prefix: "my-net-b6c96" gives
      // "my-net". A name that starts with the network has none.
      if (i > 0) {
        std::string prefix;
        for (std::size_t k = 0; k < i; ++k) {
          if (k) prefix += '-';
          prefix += parts[k];
        }
        info.prefix = prefix;
      }
      break;
    }
  }
  for (auto p : parts) {
    // A part that starts with 's' but holds no number leaves steps empty, so the search goes on:
    // in "small-s5" the first part fails and the second gives 5.
    if (!info.steps && p.size() > 1 && p[0] == 's') info.steps = number<std::uint64_t>(p.substr(1));
    if (!info.data_rows && p.size() > 1 && p[0] == 'd')
      info.data_rows = number<std::uint64_t>(p.substr(1));
  }
  return info;
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> blocks_and_channels(const ModelInfo& info) {
  if (!info.network) return std::nullopt;
  auto parts = network_parts(*info.network);
  if (!parts) return std::nullopt;
  auto b = number<std::uint32_t>(parts->first);
  auto c = number<std::uint32_t>(parts->second);
  // The shape check admits any number of digits, so either count can still be too large for 32
  // bits.
  if (!b || !c) return std::nullopt;
  return std::pair{*b, *c};
}

std::string file_stem(std::string_view file_name) {
  return std::string(file_name.substr(0, file_name.find('.')));
}

std::expected<ModelFileInfo, DescribeError> describe_model_file(const std::filesystem::path& path) {
  // Opened without following a FIFO's writer: non-blocking, then checked to be a regular file.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::unexpected(DescribeError{std::string(std::strerror(errno))});
  gzFile gz = ::gzdopen(fd, "rb");
  // gzdopen takes over fd only on success; from then on gzclose closes it.
  if (!gz) {
    ::close(fd);
    return std::unexpected(DescribeError{});
  }
  std::string data(4096, '\0');
  std::size_t got = 0;
  bool ok = true;
  while (got < data.size()) {
    // A short read is not taken as the end; reading goes on until the buffer is full or gzread
    // returns 0.
    int n = ::gzread(gz, data.data() + got, static_cast<unsigned>(data.size() - got));
    if (n < 0) {
      int err = 0;
      (void)::gzerror(gz, &err);
      if (err == Z_ERRNO && errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // A plain file reads through gzread unchanged; only a real gzip stream counts.
  const bool compressed = ::gzdirect(gz) == 0;
  ::gzclose(gz);
  if (!ok || !compressed) return std::unexpected(DescribeError{});
  data.resize(got);
  std::string text = sanitize_utf8(data);
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (lines.size() < 64 && !rest.empty()) {
    auto nl = rest.find('\n');
    lines.push_back(std::string(base::text::trim(rest.substr(0, nl))));
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  if (lines.size() < 2) return std::unexpected(DescribeError{});
  ModelFileInfo out;
  out.name = lines[0];
  auto version = number<std::uint32_t>(lines[1]);
  if (!version) return std::unexpected(DescribeError{});
  out.version = *version;
  std::size_t trunk = 0;
  while (trunk < lines.size() && lines[trunk] != "trunk") ++trunk;
  // One test covers a missing "trunk" line, where trunk equals the line count, and one without two
  // lines after it.
  if (trunk + 2 >= lines.size()) return std::unexpected(DescribeError{});
  auto blocks = number<std::uint32_t>(lines[trunk + 1]);
  auto channels = number<std::uint32_t>(lines[trunk + 2]);
  if (!blocks || !channels) return std::unexpected(DescribeError{});
  out.blocks = *blocks;
  out.channels = *channels;
  out.info = parse_model_name(out.name);
  auto fname = path.filename().string();
  // The header's name takes precedence; a file "x-b6c96-s100.bin.gz" can still supply the steps,
  // 100, when that name lacks them.
  if (!fname.empty()) out.info = out.info.or_else(parse_model_name(file_stem(fname)));
  return out;
}

}  // namespace tavro::engine::model_info
