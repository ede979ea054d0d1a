/*
 * Resolves the record path the engine printed to a real file inside the contribute folder, and
 * reads the game's result from such a file.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/file_read.h"
#include "base/utf8.h"
#include "contribute/lines.h"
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
  // Resolving links and ".." first means the folder check sees the real location; a path that does
  // not exist ends here.
  auto real = fs::canonical(full, ec);
  if (ec) return std::nullopt;
  // With base /d/c, the file /d/c/a/g.sgf gives a/g.sgf and passes, while /d/x.sgf gives ../x.sgf
  // and is refused.
  auto rel = real.lexically_relative(base);
  if (rel.empty() || *rel.begin() == ".." || rel == ".") return std::nullopt;
  if (!fs::is_regular_file(real, ec)) return std::nullopt;
  return real;
}

std::optional<std::string> read_result(const std::filesystem::path& path) {
  constexpr std::size_t LIMIT = 16U << 20U;
  auto read = base::fileio::read_file(path, LIMIT);
  if (!read) return std::nullopt;
  const std::string& bytes = *read;
  if (!base::text::is_valid_utf8(bytes)) return std::nullopt;
  auto summary = sgf::import::read_for_training(bytes, "sgf");
  if (!summary || !summary->result) return std::nullopt;
  // A result of nothing but white space counts as none.
  auto result = trim_unicode(*summary->result);
  if (result.empty()) return std::nullopt;
  return std::string(result);
}

}  // namespace tavro::contribute
