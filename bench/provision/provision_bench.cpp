// Provisioning benchmarks: a large download over loopback HTTPS with hashing, the first members
// of a large xz tar placed, and device detection with a full PCI name database.
//   TAVRO_BENCH_DOWNLOAD_MB   size of the download (default 1024)
//   TAVRO_BENCH_TAR_MB        size of the tar's filler member (default 500)
#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "provision/download.h"
#include "provision/gpu.h"
#include "provision/unpack.h"
#include "support/https_server.h"

namespace {

namespace fs = std::filesystem;
using namespace tavro;
using Clock = std::chrono::steady_clock;

// Gives the number in the variable, or the fallback when it is unset. Text without leading digits
// reads as 0, not as the fallback. The value counts MiB; callers shift it left by 20 to get bytes.
std::uint64_t env_mb(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  return v ? std::strtoull(v, nullptr, 10) : fallback;
}

// Peak resident memory since the last reset, in bytes.
std::uint64_t peak_rss() {
  std::ifstream in("/proc/self/status");
  // The kernel reports this line in kB, hence the factor 1024. The offset 6 skips "VmHWM:", and
  // strtoull skips the blanks after it. Without such a line the result is 0.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
  return 0;
}
// Read the same way as the peak, but from VmRSS, the memory resident now.
std::uint64_t current_rss() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
  return 0;
}
// Writing 5 to clear_refs sets VmHWM back to the present resident size. The temporary stream is
// flushed and closed at the end of the statement, so the reset has happened when the function
// returns.
void reset_peak_rss() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::string hex(const unsigned char* md, unsigned len) {
  std::string out;
  for (unsigned i = 0; i < len; ++i) out += fmt::format("{:02x}", md[i]);
  return out;
}

// A deterministic body: a 1 MiB pseudo-random block repeated.
const std::string& block() {
  static const std::string b = [] {
    std::string s(1 << 20, '\0');
    // The fixed seed gives the same bytes in every run and process, which lets a digest computed
    // here match a body served elsewhere.
    std::mt19937_64 rng(7);
    for (auto& c : s) c = static_cast<char>(rng());
    return s;
  }();
  return b;
}
// Writes the body's bytes from any offset, wrapping at the block's end. With offset 1,048,570 and
// cap 10 the first pass copies the block's last 6 bytes, the second its first 4. It always fills
// all of cap and knows nothing of the body's end, so a caller has to clip cap itself.
std::size_t fill(std::uint64_t offset, char* out, std::size_t cap) {
  const std::string& b = block();
  std::size_t done = 0;
  while (done < cap) {
    std::size_t at = static_cast<std::size_t>((offset + done) % b.size());
    std::size_t n = std::min(cap - done, b.size() - at);
    std::memcpy(out + done, b.data() + at, n);
    done += n;
  }
  return cap;
}

// The digest of the first `size` bytes of the body, computed once per size.
std::string body_digest(std::uint64_t size) {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
  // Hashing in 1 MiB pieces keeps memory flat however large the body is; the last piece is clipped
  // to what remains.
  std::vector<char> buf(1 << 20);
  for (std::uint64_t off = 0; off < size;) {
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), size - off));
    fill(off, buf.data(), n);
    EVP_DigestUpdate(ctx, buf.data(), n);
    off += n;
  }
  unsigned char md[32];
  unsigned len = 0;
  EVP_DigestFinal_ex(ctx, md, &len);
  EVP_MD_CTX_free(ctx);
  return hex(md, len);
}

// Serves the bytes from the same fill that body_digest hashes, so the digest expected by the
// client holds for this reply as long as both get the same size.
testing::Reply big_reply(std::uint64_t size) {
  auto reply = testing::Reply::streamed(size, fill);
  reply.chunk_size = 256 * 1024;
  return reply;
}

// User plus system time. RUSAGE_THREAD covers the calling thread alone, RUSAGE_SELF every thread
// of the process.
double cpu_seconds(int who) {
  rusage u{};
  ::getrusage(who, &u);
  auto secs = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return secs(u.ru_utime) + secs(u.ru_stime);
}

// Commits the file system holding `folder`, so the release of an earlier run's file (a discard
// of 1 GiB on file systems mounted with it) is not charged to the next run's flush.
void settle(const fs::path& folder) {
  // A folder that can't be opened is passed over silently: the sync only steadies the timing, and
  // the download works without it.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::syncfs(fd);
  ::close(fd);
}

// One download of `url` per iteration, with the client's own CPU time (the calling thread's, which
// is where the transfer, hashing and writing run) and the whole process's.
void download_loop(benchmark::State& state, const std::string& url, std::uint64_t size,
                   const std::string& digest) {
  fs::path dest = fs::temp_directory_path() / fmt::format("tavro-bench-{}.bin", ::getpid());
  for (auto _ : state) {
    // Both the finished and the partial file go, so no iteration starts with data from the one
    // before. This and the sync fall outside the manually measured time.
    fs::remove(dest);
    fs::remove(provision::download::partial_path(dest));
    settle(dest.parent_path());
    std::size_t events = 0;
    provision::HttpClient client;
    client.ca_file = testing::ca_file();
    provision::download::Request request;
    request.address = url;
    request.destination = dest;
    request.expected_sha256 = digest;
    request.max_size = size;
    // The gap between successive records, the last one (sent at the end, whatever the time) aside.
    std::optional<Clock::time_point> latest;
    std::optional<double> pending_gap;
    double min_gap_ms = 0;
    request.progress = [&](const provision::download::DownloadProgress&) {
      ++events;
      auto now = Clock::now();
      // A gap is held back until the next record arrives, so the last one is never counted.
      // Records at 0, 100, 200 and 210 ms give a minimum of 100: the final gap of 10 stays
      // pending. Zero stands for "none yet", and is also what fewer than three records report.
      if (pending_gap)
        min_gap_ms = min_gap_ms == 0 ? *pending_gap : std::min(min_gap_ms, *pending_gap);
      if (latest) pending_gap = std::chrono::duration<double, std::milli>(now - *latest).count();
      latest = now;
    };
    // Read before the reset, so that the later peak minus this value is the growth during the
    // download alone.
    const std::uint64_t rss_before = current_rss();
    reset_peak_rss();
    const double thread_before = cpu_seconds(RUSAGE_THREAD);
    const double process_before = cpu_seconds(RUSAGE_SELF);
    auto begun = Clock::now();
    auto r = provision::download::download_file(client, request);
    double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    // Rates use decimal megabytes, the CPU counters binary GiB. At the default size this is
    // exactly 1, and those counters are then plain CPU seconds.
    const double gib = static_cast<double>(size) / static_cast<double>(1ull << 30);
    if (!r) state.SkipWithError(provision::to_string(r.error()).c_str());
    state.SetIterationTime(seconds);
    state.counters["MB_per_s"] = static_cast<double>(size) / seconds / 1e6;
    state.counters["progress_per_s"] = static_cast<double>(events) / seconds;
    state.counters["progress_min_gap_ms"] = min_gap_ms;
    // The inner min keeps the unsigned subtraction from wrapping when the peak is below the
    // starting value; the growth is then 0. It covers the whole process, including a server
    // running in it.
    state.counters["peak_growth_MB"] =
        static_cast<double>(peak_rss() - std::min(peak_rss(), rss_before)) / 1e6;
    state.counters["client_cpu_s_per_GiB"] = (cpu_seconds(RUSAGE_THREAD) - thread_before) / gib;
    state.counters["process_cpu_s_per_GiB"] = (cpu_seconds(RUSAGE_SELF) - process_before) / gib;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(size) * state.iterations());
  fs::remove(dest);
}

// The server encrypts in this process, so its CPU time competes with the client's.
void BM_DownloadOverHttps(benchmark::State& state) {
  const std::uint64_t size = env_mb("TAVRO_BENCH_DOWNLOAD_MB", 1024) << 20;
  // Hashing the whole body takes a while, so it is done here, ahead of the measured part.
  const std::string digest = body_digest(size);
  testing::LocalHttpsServer server;
  server.route("GET", "/big.bin", big_reply(size));
  download_loop(state, server.url("/big.bin"), size, digest);
}
// One iteration, so the counters, which each pass overwrites, describe that single download.
BENCHMARK(BM_DownloadOverHttps)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same server in a child process: the client's real rate, as against a remote server.
void BM_DownloadOverHttpsServerApart(benchmark::State& state) {
  const std::uint64_t size = env_mb("TAVRO_BENCH_DOWNLOAD_MB", 1024) << 20;
  // Computed before the fork; this also fills the static block, which the child then inherits
  // instead of generating it again.
  const std::string digest = body_digest(size);
  (void)testing::ca_file();  // made before the fork, so both processes trust the same CA
  // The first pipe carries the port number from child to parent. The second never carries data:
  // closing its write end is the signal to stop.
  int ports[2];
  int stop[2];
  if (::pipe(ports) != 0 || ::pipe(stop) != 0) {
    state.SkipWithError("pipe failed");
    return;
  }
  pid_t child = ::fork();
  if (child < 0) {
    state.SkipWithError("fork failed");
    return;
  }
  // The child must close its copy of the stop pipe's write end. While it held one, its read below
  // would never see the end of the pipe, and the parent would wait for it forever.
  if (child == 0) {
    ::close(ports[0]);
    ::close(stop[1]);
    {
      // Built only after the fork, because a fork carries over just the calling thread. The
      // enclosing block destroys the server before _exit, which would run no destructors.
      testing::LocalHttpsServer server;
      server.route("GET", "/big.bin", big_reply(size));
      std::uint16_t port = server.port();
      if (::write(ports[1], &port, sizeof port) != static_cast<ssize_t>(sizeof port)) ::_exit(1);
      char c;
      // Blocks until the parent closes its end, or dies, and read returns 0. Only an interrupted
      // read is repeated.
      while (::read(stop[0], &c, 1) < 0 && errno == EINTR) {
      }
      server.stop();
    }
    ::_exit(0);  // no exit handlers: the CA folder belongs to the parent
  }
  ::close(ports[1]);
  ::close(stop[0]);
  // The parent has closed its own write end by now, so if the child dies before sending a port,
  // this read returns 0 instead of hanging.
  std::uint16_t port = 0;
  if (::read(ports[0], &port, sizeof port) != static_cast<ssize_t>(sizeof port)) {
    state.SkipWithError("the server process did not start");
  } else {
    download_loop(state, fmt::format("https://127.0.0.1:{}/big.bin", port), size, digest);
  }
  ::close(stop[1]);
  ::close(ports[0]);
  // The stop pipe has to be closed before this wait, since the child ends only then. wait4 also
  // reaps the child and hands back the CPU time of its whole life, start-up included.
  int status = 0;
  rusage server{};
  ::wait4(child, &status, 0, &server);
  auto secs = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  state.counters["server_cpu_s_per_GiB"] =
      (secs(server.ru_utime) + secs(server.ru_stime)) /
      (static_cast<double>(size) / static_cast<double>(1ull << 30));
}
BENCHMARK(BM_DownloadOverHttpsServerApart)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A tar.xz whose three listed members come first, then a large filler; kept between runs.
fs::path big_tar(std::uint64_t filler_mb) {
  // The filler size is part of the name, so each TAVRO_BENCH_TAR_MB value gets its own archive. An
  // existing one is reused as it is: after a change to the members below, delete it or the old
  // contents are measured.
  fs::path path = fs::temp_directory_path() / fmt::format("tavro-bench-{}mb.tar.xz", filler_mb);
  if (fs::exists(path)) return path;
  // Built under another name in the same folder and renamed when complete, so an interrupted build
  // never leaves a cut-off archive that the check above would accept.
  fs::path tmp = path;
  tmp += ".part";
  archive* a = archive_write_new();
  archive_write_set_format_pax_restricted(a);
  archive_write_add_filter_xz(a);
  // The lowest level, to keep building the archive quick.
  archive_write_set_filter_option(a, "xz", "compression-level", "0");
  archive_write_open_filename(a, tmp.c_str());
  // Writes the header, then lets the callback write the data. The size given has to equal the
  // bytes the callback writes, as the header declares it beforehand.
  auto add = [&](const std::string& name, std::uint64_t size, auto&& body) {
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, name.c_str());
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0644);
    archive_entry_set_size(e, static_cast<la_int64_t>(size));
    archive_write_header(a, e);
    body();
    archive_entry_free(e);
  };
  for (int i = 0; i < 3; ++i) {
    std::string data = fmt::format("member {}\n", i);
    add(fmt::format("lib/member{}.so", i), data.size(),
        [&] { archive_write_data(a, data.data(), data.size()); });
  }
  std::string zeros(1 << 20, '\0');
  // For 500 this declares 524,288,000 bytes and writes 500 blocks of 1 MiB, which agree.
  add("lib/filler.bin", filler_mb << 20, [&] {
    for (std::uint64_t i = 0; i < filler_mb; ++i) archive_write_data(a, zeros.data(), zeros.size());
  });
  archive_write_close(a);
  archive_write_free(a);
  fs::rename(tmp, path);
  return path;
}

std::string sha_of(const std::string& s) {
  unsigned char md[32];
  unsigned len = 0;
  EVP_Digest(s.data(), s.size(), md, &len, EVP_sha256(), nullptr);
  return hex(md, len);
}

void BM_TarFirstMembersPlaced(benchmark::State& state) {
  const std::uint64_t filler = env_mb("TAVRO_BENCH_TAR_MB", 500);
  fs::path archive = big_tar(filler);
  fs::path dest = fs::temp_directory_path() / fmt::format("tavro-bench-tar-{}", ::getpid());
  // The digests are recomputed from the same "member {}\n" text that big_tar writes, so the two
  // format strings must change together.
  std::vector<provision::ComponentFile> files;
  for (int i = 0; i < 3; ++i)
    files.push_back({fmt::format("lib/member{}.so", i), fmt::format("member{}.so", i),
                     sha_of(fmt::format("member {}\n", i))});
  for (auto _ : state) {
    // Emptying the folder is left out of the timing, and makes every iteration place all three
    // files anew.
    state.PauseTiming();
    fs::remove_all(dest);
    fs::create_directories(dest);
    state.ResumeTiming();
    auto r = provision::component::install_component(false, archive, files, dest);
    if (!r) state.SkipWithError(provision::to_string(r.error()).c_str());
  }
  state.counters["archive_MB"] = static_cast<double>(fs::file_size(archive)) / 1e6;
  state.counters["filler_MB"] = static_cast<double>(filler << 20) / 1e6;
  fs::remove_all(dest);
}
BENCHMARK(BM_TarFirstMembersPlaced)->Unit(benchmark::kMillisecond);

// A name database of the real one's size when the machine has none.
std::string name_database() {
  // The first file that opens wins, so results can differ between machines; the pci_ids_MB counter
  // shows how large the database used was.
  for (const char* p : {"/usr/share/hwdata/pci.ids", "/usr/share/misc/pci.ids"}) {
    std::ifstream in(p, std::ios::binary);
    if (in) return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string out = "# generated\n";
  std::mt19937 rng(3);
  // Gives 2,621 vendors with 12 devices each, 31,452 in all, and a subsystem line under every
  // third device. The layout follows pci.ids: no tab for a vendor, one for a device, two for a
  // subsystem.
  for (unsigned v = 0x0001; v < 0xfff0; v += 25) {
    out += fmt::format("{:04x}  Vendor {:04x} Corporation\n", v, v);
    for (int d = 0; d < 12; ++d) {
      out +=
          fmt::format("\t{:04x}  Device {:04x} [Product {}]\n", rng() & 0xffff, d, rng() % 10000);
      if (d % 3 == 0) out += fmt::format("\t\t{:04x} {:04x}  Subsystem\n", v, rng() & 0xffff);
    }
  }
  // The vendors and devices BM_Detect looks for. They come last, so a scan from the top passes all
  // generated entries first, and the loop's steps of 25 from 1 hit none of these three vendor ids.
  out += fmt::format("10de  NVIDIA Corporation\n\t2684  AD102 [GeForce RTX 4090]\n");
  out += fmt::format(
      "1002  Advanced Micro Devices, Inc. [AMD/ATI]\n\t73bf  Navi 21 [Radeon RX 6800]\n");
  out += "8086  Intel Corporation\n\ta780  Raptor Lake-S GT1 [UHD Graphics 770]\n";
  return out;
}

void BM_Detect(benchmark::State& state) {
  fs::path root = fs::temp_directory_path() / fmt::format("tavro-bench-root-{}", ::getpid());
  fs::remove_all(root);
  // Paths must be relative: joining an absolute one would replace root and write to the real
  // system.
  auto file = [&](const std::string& p, const std::string& text) {
    fs::path f = root / p;
    fs::create_directories(f.parent_path());
    std::ofstream(f, std::ios::binary) << text;
  };
  std::string db = name_database();
  file("usr/share/misc/pci.ids", db);
  auto pci = [&](const std::string& addr, const char* cls, const char* vendor, const char* device) {
    file("sys/bus/pci/devices/" + addr + "/class", cls);
    file("sys/bus/pci/devices/" + addr + "/vendor", vendor);
    file("sys/bus/pci/devices/" + addr + "/device", device);
  };
  pci("0000:00:02.0", "0x030000\n", "0x8086\n", "0xa780\n");
  pci("0000:01:00.0", "0x030000\n", "0x10de\n", "0x2684\n");
  pci("0000:03:00.0", "0x030000\n", "0x1002\n", "0x73bf\n");
  // Twenty devices of another class, at 0000:00:10.0 to 0000:00:23.0, so detection has entries to
  // pass over. They don't clash with the three above.
  for (int i = 0; i < 20; ++i)
    pci(fmt::format("0000:00:{:02x}.0", 0x10 + i), "0x060400\n", "0x8086\n", "0x1234\n");
  // The location_id 768 is 0x300, bus 3 with device and function 0, which ties this node to the
  // card at 0000:03:00.0.
  file("sys/class/kfd/kfd/topology/nodes/1/properties",
       "gfx_target_version 100300\ndrm_render_minor 128\nlocation_id 768\nlocal_mem_size 1\n");
  file("proc/cpuinfo", "processor : 0\nmodel name : Bench CPU\n");
  provision::gpu::System sys;
  sys.root = root;
  // No file is created at this path, the OpenCL list is empty and opening a device reports success
  // without touching one, so the result doesn't hang on the machine's own drivers.
  sys.nvml_library = (root / "none.so").string();
  sys.opencl_libraries = {};
  sys.open_device = [](const fs::path&) { return std::error_code{}; };
  for (auto _ : state) benchmark::DoNotOptimize(provision::gpu::detect(sys));
  state.counters["pci_ids_MB"] = static_cast<double>(db.size()) / 1e6;
  fs::remove_all(root);
}
BENCHMARK(BM_Detect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
