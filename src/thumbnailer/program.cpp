#include "thumbnailer/program.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string_view>
#include <system_error>

#include "thumbnailer/command_line.h"
#include "thumbnailer/draw.h"
#include "thumbnailer/png_encode.h"
#include "thumbnailer/record_reader.h"

namespace tavro::thumbnailer {

namespace {

std::string system_text(int error) { return std::generic_category().message(error); }

// One line on standard error, written in one piece.
void report(std::string_view message) {
  const std::string line = fmt::format("tavro-thumbnailer: {}\n", message);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

constexpr char TOO_LONG[] = "tavro-thumbnailer: reading the file takes too long\n";

// Runs on SIGXCPU: only async-signal-safe calls. The output is opened only once the whole
// picture exists, so nothing partial is left behind.
extern "C" void on_cpu_limit(int) {
  [[maybe_unused]] const ssize_t n = ::write(2, TOO_LONG, sizeof TOO_LONG - 1);
  ::_exit(1);
}

void lower_limit(int resource, rlim_t value) {
  struct rlimit limit {};
  if (::getrlimit(resource, &limit) != 0) return;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= value) return;
  limit.rlim_cur = value;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < value) limit.rlim_cur = limit.rlim_max;
  (void)::setrlimit(resource, &limit);
}

// Address sanitizers reserve terabytes of address space up front.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool LIMIT_ADDRESS_SPACE = false;
#else
constexpr bool LIMIT_ADDRESS_SPACE = true;
#endif

// Makes room on the heap for one run in one step. The canvas (4S² bytes for a side of S
// pixels, turned into the picture where it lies), the PNG (up to about S²/2 bytes of a board)
// and the encoder's own state (about 256 KiB) would otherwise arrive one page fault per 4 KiB
// page while they are first written; a fault costs more than the drawing of a page. The heap
// grows once by about that much (plus room for the record, its final position and the shadow
// strips) and the pages are made present with one call; big buffers come from that heap
// instead of fresh mappings. Pages made present but never used cost as much as faults, so the
// room is not rounded up generously. Where the kernel lacks MADV_POPULATE_WRITE the pages
// simply arrive as they are touched.
void prepare_heap(std::uint32_t requested) {
  const std::size_t side = clamp_side(requested);
  const std::size_t bytes = 4 * side * side + side * side / 2 + (std::size_t{320} << 10);
  // (32 MiB is the highest threshold malloc takes)
  (void)::mallopt(M_MMAP_THRESHOLD, static_cast<int>(std::min<std::size_t>(2 * bytes, 32u << 20)));
  (void)::mallopt(M_TRIM_THRESHOLD, static_cast<int>(8 * bytes));
  (void)::mallopt(M_TOP_PAD, 64 << 10);
  // A block as large as the run needs grows the heap by it (and the pad); freeing it keeps
  // the space, since the trim threshold is above it.
  auto* const before = static_cast<char*>(::sbrk(0));
  // (volatile, or the compiler drops the unused allocation)
  void* volatile block = std::malloc(bytes);
  std::free(block);
  auto* const after = static_cast<char*>(::sbrk(0));
#ifdef MADV_POPULATE_WRITE
  if (before == reinterpret_cast<char*>(-1) || after == reinterpret_cast<char*>(-1) ||
      after <= before)
    return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(before) + page - 1) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(after) & ~(page - 1);
  if (end > begin)
    (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)before;
  (void)after;
#endif
}

int run(int argc, char** argv) {
  limit_resources(ResourceLimits{});
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const auto options = parse_command_line(args);
  if (!options) {
    report(options.error());
    return 1;
  }
  prepare_heap(options->size);
  const auto png = thumbnail(std::filesystem::path(options->input), options->size);
  if (!png) {
    report(to_string(png.error()));
    return 1;
  }
  if (auto written = write_output(options->output, *png); !written) {
    report(written.error());
    return 1;
  }
  return 0;
}

}  // namespace

std::expected<std::vector<std::uint8_t>, ThumbnailError> thumbnail_of(const PreviewOutcome& outcome,
                                                                      std::uint32_t requested) {
  auto picture = draw_board(outcome, requested);
  if (!picture) return std::unexpected(std::move(picture).error());
  return encode_png(picture->side, picture->side, picture->rgba);
}

std::expected<std::vector<std::uint8_t>, ThumbnailError> thumbnail(
    const std::filesystem::path& input, std::uint32_t requested) {
  auto picture = draw_board(sgf::final_position::read_record(input), requested);
  if (!picture) return std::unexpected(std::move(picture).error());
  return encode_png(picture->side, picture->side, picture->rgba);
}

std::expected<void, std::string> write_output(const std::string& path,
                                              std::span<const std::uint8_t> bytes) {
  const auto fail = [&path](int error) {
    return std::unexpected(fmt::format("{}: {}", path, system_text(error)));
  };
  // O_NONBLOCK only so that opening a pipe with nobody reading fails instead of waiting for
  // ever; it is cleared again before writing.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) return fail(errno);
  if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) {
    (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    if (n == 0) {
      error = EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) {
    if (regular) (void)::unlink(path.c_str());
    return fail(error);
  }
  return {};
}

void limit_resources(const ResourceLimits& limits) {
  if (limits.cpu_seconds != 0) {
    struct sigaction action {};
    action.sa_handler = on_cpu_limit;
    sigemptyset(&action.sa_mask);
    if (::sigaction(SIGXCPU, &action, nullptr) == 0) lower_limit(RLIMIT_CPU, limits.cpu_seconds);
  }
  if (limits.address_space != 0 && LIMIT_ADDRESS_SPACE) {
    lower_limit(RLIMIT_AS, static_cast<rlim_t>(limits.address_space));
  }
}

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    report("out of memory");
  } catch (const std::exception& e) {
    report(e.what());
  } catch (...) {
    report("unexpected failure");
  }
  return 1;
}

}  // namespace tavro::thumbnailer
