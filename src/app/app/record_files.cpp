/*
 * Turns a record file into a game with its analysis and warnings, and a game back into text.
 * Reading goes through checks on the open descriptor, decoding, parsing, then the game and its
 * stored analysis; a failure before the analysis step ends the open with an error.
 */
#include "app/app/record_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "app/base/atomic_write.h"
#include "review/sgf/tavro.h"
#include "sgf/encoding.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"

namespace tavro::app {

std::expected<OpenedRecord, std::string> SgfRecordFiles::open(const std::filesystem::path& path) {
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the regular-file check
  // below then turns it away.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::unexpected(std::string(std::strerror(errno)));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::unexpected(std::string("not a regular file"));
  }
  // Checked before the buffer is allocated, so the limit also bounds memory; a file of exactly 64
  // MiB passes.
  if (static_cast<std::uint64_t>(st.st_size) > MAX_RECORD_BYTES) {
    ::close(fd);
    return std::unexpected(std::string("file too large"));
  }
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    auto n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    // A file that shrank after fstat ends the loop early, and the resize below cuts off the unread
    // zero bytes.
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  auto decoded = sgf::decode_record(bytes);
  auto parsed = sgf::parse(decoded.text);
  if (!parsed) return std::unexpected(parsed.error().to_string());
  auto game = sgf::game_from_record::load_sgf(parsed->games.front());
  if (!game) return std::unexpected(game::to_string(game.error()));
  auto loaded = review::sgf_props::load_analysis(*game);
  // The game is moved out only now, since load_analysis above still reads it.
  OpenedRecord out{std::move(*game), std::move(loaded.store), {}, path};
  for (const auto& w : parsed->warnings) out.warnings.push_back(w.to_string());
  // Analysis that can't be read costs a warning each, not the whole record.
  for (const auto& f : loaded.failures) {
    out.warnings.push_back(fmt::format("analysis of move {} not read", f.move_number));
  }
  return out;
}

std::expected<void, std::string> SgfRecordFiles::write(const std::filesystem::path& path,
                                                       const std::string& text) {
  auto r = write_atomically(path, text);
  if (!r) return std::unexpected(r.error().message());
  return {};
}

std::string record_text(const game::Game& game, const review::AnalysisStore* store,
                        bool include_maps) {
  return review::document::to_sgf_text(
      game, store, include_maps ? review::payload::IncludeMaps::Yes : review::payload::IncludeMaps::No);
}

}  // namespace tavro::app
