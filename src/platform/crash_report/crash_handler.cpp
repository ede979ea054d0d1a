/*
 * Turns fatal failures into crash reports by two routes. An uncaught exception reaches
 * on_terminate, which builds an event and sends it through the bound client before aborting. A
 * fatal signal reaches on_fatal_signal, which must not allocate or take locks, so it writes the
 * signal number and raw frames to a file whose path was prepared at install; send_pending_crashes
 * later parses such files, captures them and deletes them. Because abort raises SIGABRT,
 * g_exception_reported tells the signal handler that the first route already handled this failure.
 */
#include "platform/crash_report/crash_handler.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <link.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <sstream>

#include "base/file_read.h"
#include "base/text.h"
#include "platform/crash_report/client.h"

namespace tavro::platform::crash_report {
namespace {

std::atomic<bool> g_exception_reported{false};
// Filled in at install because the handler cannot build a path itself; empty means no file is
// written.
char g_crash_path[4096] = {};
constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

std::string demangle(const char* name) {
  int status = 0;
  // The demangled name is allocated with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

std::string signal_name(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGILL:
      return "SIGILL";
    case SIGFPE:
      return "SIGFPE";
    case SIGABRT:
      return "SIGABRT";
    default:
      return fmt::format("signal {}", sig);
  }
}

// "/path/prog(function+0x12)[0x5555]" as backtrace_symbols writes it.
StackFrame frame_from_line(std::string_view line) {
  StackFrame f;
  auto open = line.find('(');
  auto close = line.find(')', open == std::string_view::npos ? 0 : open);
  // Searched from the end, so brackets inside the file's path are not taken for the address.
  auto lb = line.rfind('[');
  auto rb = line.rfind(']');
  // For the line above this gives file "/path/prog", function "function+0x12" and address
  // "0x5555". A bare "[0x5555]" has no parenthesis, so the text before '[' is used and the file is
  // empty.
  f.filename = std::string(
      base::text::trim_end(line.substr(0, open == std::string_view::npos ? lb : open), " "));
  if (open != std::string_view::npos && close != std::string_view::npos) {
    f.function = std::string(line.substr(open + 1, close - open - 1));
  }
  if (lb != std::string_view::npos && rb != std::string_view::npos && rb > lb) {
    f.instruction_addr = std::string(line.substr(lb + 1, rb - lb - 1));
  }
  return f;
}

std::vector<StackFrame> current_frames() {
  void* frames[64];
  int n = backtrace(frames, 64);
  std::vector<StackFrame> out;
  char** lines = backtrace_symbols(frames, n);
  if (lines == nullptr) return out;
  // backtrace lists the innermost frame first; the event wants the outermost first, so the list is
  // walked backwards.
  for (int i = n - 1; i >= 0; --i) out.push_back(frame_from_line(lines[i]));
  // The strings lie in the same block as the array, so one free releases them all.
  std::free(lines);
  return out;
}

int add_image(dl_phdr_info* info, size_t, void* data) {
  auto* images = static_cast<std::vector<DebugImage>*>(data);
  DebugImage image;
  std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
  // The loader lists the main program first and without a name, so its path comes from /proc.
  // Later nameless entries are skipped below.
  if (name.empty() && images->empty()) {
    char exe[4096];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    // readlink writes no terminating zero, so the returned length is used.
    if (n > 0) name.assign(exe, static_cast<std::size_t>(n));
  }
  if (name.empty()) return 0;
  image.code_file = name;
  image.image_addr = fmt::format("0x{:x}", static_cast<unsigned long>(info->dlpi_addr));
  images->push_back(std::move(image));
  // A nonzero result would end dl_iterate_phdr's walk early.
  return 0;
}

std::vector<DebugImage> loaded_images() {
  std::vector<DebugImage> images;
  dl_iterate_phdr(&add_image, &images);
  return images;
}

void on_terminate() {
  static std::atomic<bool> entered{false};
  // A second entry, from another thread or from a failure in here, goes straight to abort.
  if (!entered.exchange(true)) {
    Event event;
    event.level = "fatal";
    Exception x;
    x.type = "std::terminate";
    if (auto eptr = std::current_exception()) {
      // Gives the type's name even for a thrown value that is not a std::exception, whose text
      // then stays empty.
      if (auto* type = abi::__cxa_current_exception_type()) x.type = demangle(type->name());
      try {
        // Thrown again only to reach what(); both handlers are inside this function.
        std::rethrow_exception(eptr);
      } catch (const std::exception& e) {
        x.value = e.what();
      } catch (...) {
      }
    } else {
      x.value = "terminate was called without an active exception";
    }
    x.frames = current_frames();
    event.exceptions.push_back(std::move(x));
    event.debug_images = loaded_images();
    if (auto client = current()) {
      // Set only when an id came back. If the hook drops the event or no client is bound, the flag
      // stays false, and the abort below leaves a crash file where the signal handlers are
      // installed.
      if (client->capture_now(std::move(event), std::chrono::seconds(2)))
        g_exception_reported = true;
    }
  }
  std::abort();
}

// Digits come out lowest first and are copied back in reverse: 42 yields '2', '4' and is written
// as "42". The do loop writes "0" for zero, and negative values count as zero. The caller must
// leave enough room in the buffer.
void append_number(char* buf, std::size_t& len, int value) {
  char digits[16];
  int n = 0;
  unsigned v = value < 0 ? 0u : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0 && n < 16);
  while (n > 0) buf[len++] = digits[--n];
}

void append_hex(char* buf, std::size_t& len, std::uintptr_t value) {
  // Two hex digits for each byte are enough for the largest value.
  char digits[2 * sizeof value];
  int n = 0;
  do {
    digits[n++] = "0123456789abcdef"[value % 16];
    value /= 16;
  } while (value != 0);
  buf[len++] = '0';
  buf[len++] = 'x';
  while (n > 0) buf[len++] = digits[--n];
}

// The file each frame's address lies in and where that file was loaded, read from
// /proc/self/maps with plain reads: the loader's own lookup (dladdr, backtrace_symbols) takes the
// loader's lock, which a thread stopped in dlopen or fork may hold while it waits for one of
// ours, and the handler would then wait for ever.
constexpr int MAX_FRAMES = 64;
constexpr std::size_t MAX_PATH_BYTES = 512;
struct FrameFile {
  char path[MAX_PATH_BYTES];
  std::uintptr_t base;
  bool found;
};
// These buffers are static because the handler may run on an alternate stack of about 64 KiB, and
// this table alone takes over 32 KiB.
FrameFile g_frame_files[MAX_FRAMES];
char g_maps_chunk[16 * 1024];
char g_maps_line[MAX_PATH_BYTES + 128];
char g_base_path[MAX_PATH_BYTES];

// Moves `at` past the lowercase hex digits and leaves it on the first other character: "7f00-"
// gives 0x7f00 and stops at '-'. False when no digit was read.
bool parse_hex(const char*& at, const char* end, std::uintptr_t& out) {
  out = 0;
  const char* start = at;
  for (; at < end; ++at) {
    const char c = *at;
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) break;
    out = out * 16 + static_cast<std::uintptr_t>(digit);
  }
  return at != start;
}

// "start-end perms offset dev inode   path"
void take_maps_line(const char* line, std::size_t size, void* const* frames, int n,
                    std::uintptr_t& base) {
  const char* at = line;
  const char* end = line + size;
  std::uintptr_t start = 0, stop = 0, offset = 0;
  if (!parse_hex(at, end, start) || at == end || *at++ != '-' || !parse_hex(at, end, stop)) return;
  for (int field = 0; field < 4; ++field) {  // to the path, past perms, offset, dev and inode
    while (at < end && *at == ' ') ++at;
    if (field == 1 && !parse_hex(at, end, offset)) return;
    while (at < end && *at != ' ') ++at;
  }
  while (at < end && *at == ' ') ++at;
  const std::size_t path_size = static_cast<std::size_t>(end - at);
  // The size is tested first, so `at` is not read at the end of the line. Names such as "[heap]"
  // do not start with '/' and are passed over.
  if (path_size == 0 || *at != '/' || path_size >= MAX_PATH_BYTES) return;
  // A file's segments follow each other in the map, so remembering the last file seen at offset 0
  // is enough to find the base of its later segments.
  const bool same_file =
      std::strlen(g_base_path) == path_size && std::memcmp(g_base_path, at, path_size) == 0;
  if (offset == 0 && !same_file) {
    std::memcpy(g_base_path, at, path_size);
    g_base_path[path_size] = '\0';
    base = start;
  }
  const bool known_base = offset == 0 || same_file;
  for (int i = 0; i < n; ++i) {
    const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
    FrameFile& f = g_frame_files[i];
    if (f.found || address < start || address >= stop) continue;
    std::memcpy(f.path, at, path_size);
    f.path[path_size] = '\0';
    // With offset 0 mapped at 0x1000 and code at 0x3000 with offset 0x1000, the remembered base is
    // 0x1000, so address 0x3010 is written as +0x2010; start - offset would give 0x2000. That
    // estimate serves only when no mapping at offset 0 came before.
    f.base = known_base ? base : start - offset;
    f.found = true;
  }
}

void find_frame_files(void* const* frames, int n) {
  // The table is static, so marks from an earlier use must be cleared.
  for (int i = 0; i < n; ++i) g_frame_files[i].found = false;
  g_base_path[0] = '\0';
  const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  // Kept across reads, since a line may begin in one chunk and end in the next.
  std::size_t line_size = 0;
  bool too_long = false;
  std::uintptr_t base = 0;
  for (;;) {
    const ssize_t got = ::read(fd, g_maps_chunk, sizeof g_maps_chunk);
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      const char c = g_maps_chunk[i];
      if (c == '\n') {
        if (!too_long) take_maps_line(g_maps_line, line_size, frames, n, base);
        line_size = 0;
        too_long = false;
      } else if (line_size < sizeof g_maps_line) {
        g_maps_line[line_size++] = c;
      } else {
        // An overlong line is skipped whole up to its newline, so a cut path is not matched.
        too_long = true;
      }
    }
  }
  ::close(fd);
}

// "path(+0xoffset)[0xaddress]" a line, innermost first, as backtrace_symbols writes the frames
// it has no name for; "[0xaddress]" where the address lies in no file.
void write_frames(int fd, void* const* frames, int n) {
  find_frame_files(frames, n);
  for (int i = 0; i < n; ++i) {
    // Beyond the path a line needs at most 42 bytes with 64-bit addresses: two numbers of up to 18
    // characters and six single marks.
    char line[MAX_PATH_BYTES + 64];
    std::size_t len = 0;
    const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
    const FrameFile& f = g_frame_files[i];
    if (f.found) {
      const std::size_t path_size = std::strlen(f.path);
      std::memcpy(line, f.path, path_size);
      len = path_size;
      line[len++] = '(';
      line[len++] = '+';
      append_hex(line, len, address - f.base);
      line[len++] = ')';
    }
    line[len++] = '[';
    append_hex(line, len, address);
    line[len++] = ']';
    line[len++] = '\n';
    (void)!::write(fd, line, len);
  }
}

// Only async-signal-safe calls here (backtrace is pre-loaded at install; it finds the frames
// without the loader's lock).
void on_fatal_signal(int sig, siginfo_t*, void*) {
  if (!g_exception_reported.load() && g_crash_path[0] != '\0') {
    // Truncated because a process id can come round again; readable by the owner only, and a
    // symbolic link at this path is refused.
    int fd = ::open(g_crash_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      char line[32] = "signal ";
      // The length of "signal "; the number is appended there.
      std::size_t len = 7;
      append_number(line, len, sig);
      line[len++] = '\n';
      (void)!::write(fd, line, len);
      void* frames[MAX_FRAMES];
      int n = backtrace(frames, MAX_FRAMES);
      write_frames(fd, frames, n);
      ::close(fd);
    }
  }
  ::raise(sig);  // the handler was reset: the signal ends the process as it would have
}

}  // namespace

void install_terminate_handler() { std::set_terminate(&on_terminate); }

void install_signal_handlers(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  ::chmod(folder.c_str(), 0700);
  std::string path = (folder / fmt::format("{}.crash", ::getpid())).string();
  // Returns before any handler is set, so the signals keep their present handling.
  if (path.size() >= sizeof g_crash_path) return;
  std::memcpy(g_crash_path, path.c_str(), path.size() + 1);
  void* warm[4];
  (void)backtrace(warm, 4);  // loads the unwinder now, not inside the handler
  // Static, as the kernel uses this memory for as long as the stack is registered. A separate
  // stack lets the handler run after the normal one has overflowed; sigaltstack applies to the
  // calling thread only.
  static std::vector<char> alt_stack(std::max<std::size_t>(SIGSTKSZ, 64 * 1024));
  stack_t ss{};
  ss.ss_sp = alt_stack.data();
  ss.ss_size = alt_stack.size();
  ::sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sa.sa_sigaction = &on_fatal_signal;
  // SA_RESETHAND restores the default action on entry, which the closing raise relies on;
  // SA_ONSTACK selects the stack registered above.
  sa.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
  sigemptyset(&sa.sa_mask);
  // Last, once the path, the unwinder and the stack are ready for a signal.
  for (int sig : FATAL_SIGNALS) ::sigaction(sig, &sa, nullptr);
}

Event event_from_crash_file(const std::string& text) {
  Event event;
  event.level = "fatal";
  std::istringstream in(text);
  std::string first;
  std::getline(in, first);
  // Stays 0 for an empty or unexpected first line, and the report then says "signal 0".
  int sig = 0;
  if (first.rfind("signal ", 0) == 0) sig = std::atoi(first.c_str() + 7);
  Exception x;
  x.type = signal_name(sig);
  x.value = fmt::format("the program ended on signal {} ({})", sig, signal_name(sig));
  std::vector<StackFrame> frames;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) frames.push_back(frame_from_line(line));
  }
  // The file holds the innermost frame first; reversed to match the order current_frames gives.
  x.frames.assign(frames.rbegin(), frames.rend());
  event.exceptions.push_back(std::move(x));
  return event;
}

std::size_t send_pending_crashes(const std::filesystem::path& folder) {
  std::size_t found = 0;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return 0;
  // Collected first, so files are not removed from a folder while it is being walked.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : it) {
    if (entry.path().extension() == ".crash" && entry.is_regular_file(ec))
      files.push_back(entry.path());
  }
  for (const auto& file : files) {
    ++found;
    // The first MiB; an unreadable file counts as empty.
    std::string text =
        base::fileio::read_file(file, base::fileio::ReadOptions{.limit = 1 << 20, .truncate = true})
            .value_or(std::string());
    // The file is removed whatever capture returns, so a client has to be bound before this runs
    // for the report to be queued.
    capture(event_from_crash_file(text));
    std::filesystem::remove(file, ec);
  }
  // Counts the files found, not the reports sent.
  return found;
}

}  // namespace tavro::platform::crash_report
