/*
 * Turns the path of a finished game's record into the game's result text. record_inside accepts
 * only a regular file beneath the contribute folder. read_result loads a bounded amount and takes
 * the result from the SGF; it does not look at the folder, so that check belongs before it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/contribute/lines.h"
#include "engine/child.h"
#include "sgf/import/front.h"

// The record files of finished games (kept apart from the line readers, which take no files).
namespace tavro::contribute {

std::optional<std::filesystem::path> record_inside(const std::filesystem::path& printed,
                                                   const std::filesystem::path& contribute_dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto base = fs::canonical(contribute_dir, ec);
  if (ec) return std::nullopt;
  auto full = printed.is_absolute() ? printed : base / printed;
  auto real = fs::canonical(full, ec);
  if (ec) return std::nullopt;
  auto rel = real.lexically_relative(base);
  // Both paths have their symlinks resolved, so comparing names is enough: under /d/c,
  // /d/c/g/1.sgf gives g/1.sgf and passes, while /d/x.sgf gives ../x.sgf and is refused.
  if (rel.empty() || *rel.begin() == ".." || rel == ".") return std::nullopt;
  if (!fs::is_regular_file(real, ec)) return std::nullopt;
  return real;
}

std::optional<std::string> read_result(const std::filesystem::path& path) {
  constexpr std::size_t LIMIT = 16U << 20U;
  // O_NONBLOCK keeps the open from waiting on a FIFO without a writer; fstat then refuses it.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) > LIMIT) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  // The extra byte reveals a file that grew past LIMIT after fstat.
  bytes.resize(LIMIT + 1);
  std::size_t got = 0;
  while (got < bytes.size()) {
    auto n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > LIMIT) return std::nullopt;
  bytes.resize(got);
  if (engine::sanitize_utf8(bytes) != bytes) return std::nullopt;
  auto summary = sgf::import::read_for_training(bytes, "sgf");
  if (!summary || !summary->result) return std::nullopt;
  auto result = trim_unicode(*summary->result);
  if (result.empty()) return std::nullopt;
  return std::string(result);
}

}  // namespace tavro::contribute
