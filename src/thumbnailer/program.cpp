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
// pixels, turned into the picture where it lies), the PNG (4S² bytes and a little more when
// stored, up to about S²/2 bytes of a board when deflated) and the encoder's own state (a few
// KiB when stored, about 256 KiB when deflating) would otherwise arrive one page at a time
// while they are first written, and on a virtual machine the first touch of each 4 KiB page
// costs more than drawing it (a fault, then the host's own mapping of the page). So the heap
// grows once, far enough to hold whole 2 MiB blocks that start on a 2 MiB boundary; those
// blocks are asked to be transparent huge pages, the room below the first boundary is taken
// by a block that is never used, and everything the run allocates from then on lies in the
// huge pages: one fault each instead of one for every 4 KiB. Big buffers come from that heap
// instead of fresh mappings, and the space stays with the heap when they are freed.
// Where huge pages are not to be had the same room arrives as small pages, made present with
// one call; where the kernel lacks that call, as they are touched.
constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;

std::uintptr_t align_up(std::uintptr_t value, std::uintptr_t alignment) {
  return (value + alignment - 1) & ~(alignment - 1);
}

void prepare_heap(std::uint32_t requested) {
  const std::size_t side = clamp_side(requested);
  const bool stored = side * side <= STORED_PIXELS;
  const std::size_t png = stored ? 4 * side * side + 2 * side + 4096 : side * side / 2;
  const std::size_t bytes =
      4 * side * side + png + (stored ? std::size_t{64} << 10 : std::size_t{320} << 10);
  const std::size_t room = align_up(bytes, HUGE_PAGE);
  // Nothing is mapped apart (32 MiB is the highest threshold malloc takes; the largest canvas
  // is 16 MiB and the block that grows the heap at most 22 MiB).
  (void)::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  (void)::mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * room + 2 * HUGE_PAGE));
  (void)::mallopt(M_TOP_PAD, 64 << 10);
  auto* const brk = static_cast<char*>(::sbrk(0));
  if (brk == reinterpret_cast<char*>(-1)) return;
  // The free block at the heap's end ("top") ends at the break; keepcost is its size.
  const auto end = reinterpret_cast<std::uintptr_t>(brk);
  const std::size_t top_size = ::mallinfo2().keepcost;
  if (top_size > end) return;
  const std::uintptr_t top = end - top_size;
  const std::uintptr_t boundary = align_up(top + 64, HUGE_PAGE);
  // A block that reaches past the last huge page grows the heap by that much; freeing it
  // keeps the space (the trim threshold is above it) and touches no page of the room.
  {
    void* volatile block = std::malloc(boundary + room - top + 64);
    std::free(block);
  }
  const auto grown = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  if (grown == static_cast<std::uintptr_t>(-1) || grown < boundary + room) return;
  auto* const first = reinterpret_cast<char*>(boundary);
  const bool huge = ::madvise(first, room, MADV_HUGEPAGE) == 0;
  if (huge && ::mallinfo2().keepcost == grown - top && boundary - top >= 64) {
    // Takes [top, boundary): a request of n bytes is a block of n + 8 rounded up to 16.
    // (volatile, or the compiler drops the allocation that nothing reads)
    void* volatile below = std::malloc(boundary - top - 8);
    (void)below;
  }
#ifdef MADV_POPULATE_WRITE
  // As far as the run needs: a huge page arrives whole at its first byte, small pages (where
  // the machine gives no huge ones) one by one.
  (void)::madvise(first, align_up(bytes, 4096), MADV_POPULATE_WRITE);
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
  // ever; it is cleared again before writing. An existing file is written over and then cut
  // to the new length, which leaves the same file as truncating it first; but a file
  // truncated to nothing makes the file system write it out on close (so that a program that
  // rewrites a file in place never leaves it empty after a crash), and that alone would be
  // a tenth of the run.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) return fail(errno);
  if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) {
    (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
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
  if (error == 0 && regular && static_cast<std::uint64_t>(st.st_size) > done) {
    while (::ftruncate(fd, static_cast<off_t>(done)) != 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
  }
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
