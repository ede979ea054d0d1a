#include "provision/launch.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include "base/atomic_write.h"
#include "base/file_read.h"
#include "base/overloaded.h"
#include "engine/child.h"
#include "provision/choose.h"
#include "provision/gpu.h"
#include "provision/katago_options.h"

namespace tavro::provision {

namespace fs = std::filesystem;

std::string to_string(const LaunchError& e) {
  return std::visit(
      base::overloaded{
          [](const LaunchError::NoEngine&) { return std::string("no KataGo binary found"); },
          [](const LaunchError::NoModel&) { return std::string("no model found"); },
          [](const LaunchError::Io& io) { return "io: " + io.error.message(); },
      },
      e.v);
}

namespace install {

namespace {

constexpr std::array<std::string_view, 12> PROGRAM_KEYS = {"logDir",
                                                           "logFile",
                                                           "maxTime",
                                                           "numBots",
                                                           "maxVisits",
                                                           "homeDataDir",
                                                           "logDirDated",
                                                           "logToStdout",
                                                           "wideRootNoise",
                                                           "debugSkipNeuralNet",
                                                           "reportAnalysisWinratesAs",
                                                           "numSearchThreads"};

std::optional<std::string> read_small_file(const fs::path& p) {
  auto bytes = base::fileio::read_file(p, 4u << 20);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
    text.replace(pos, from.size(), to);
  return text;
}

// Every entry checked, and a key given twice written once: the later value (the user's) wins.
LaunchSpec add_overrides(LaunchSpec spec,
                         const std::vector<std::pair<std::string, std::string>>& pairs,
                         const engine::OverrideEntry& entry) {
  std::vector<std::pair<std::string, std::string>> kept;  // key, entry
  for (const auto& [key, value] : pairs) {
    auto e = entry ? entry(key, value) : option_entry(key, value);
    if (!e) continue;
    kept.erase(
        std::remove_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == key; }),
        kept.end());
    kept.emplace_back(key, std::move(*e));
  }
  std::vector<std::pair<std::string, std::string>> checked;
  for (auto& [key, e] : kept) checked.emplace_back(key, std::move(e));
  // The entries are final already; the engine layer only places them.
  return engine::launch_spec_with_overrides(
      std::move(spec), checked,
      [&](std::string_view key, std::string_view) -> std::optional<std::string> {
        for (const auto& [k, e] : checked)
          if (k == key) return e;
        return std::nullopt;
      });
}

std::optional<std::uint64_t> device_number(Backend backend, const Device& device,
                                           const LaunchEnvironment& env, const char*& key) {
  auto widen = [](std::optional<std::uint32_t> n) -> std::optional<std::uint64_t> {
    if (!n) return std::nullopt;
    return *n;
  };
  switch (backend) {
    case Backend::Cuda:
      key = "cudaDeviceToUse";
      return widen(device.ordinals.nvml);
    case Backend::Tensorrt:
      key = "trtDeviceToUse";
      return widen(device.ordinals.nvml);
    case Backend::Rocm:
      key = "rocmDeviceToUse";
      return widen(device.ordinals.hip);
    case Backend::Directml:
      key = "onnxDeviceToUse";
      return widen(device.ordinals.dxgi);
    case Backend::Opencl:
      key = "openclDeviceToUse";
      return widen(opencl_device_number(device, env.opencl ? env.opencl() : gpu::probe_opencl()));
    default:
      key = nullptr;
      return std::nullopt;
  }
}

}  // namespace

LaunchEnvironment LaunchEnvironment::current() {
  LaunchEnvironment e;
  e.machine = [] { return gpu::machine(); };
  e.opencl = [] { return gpu::probe_opencl(); };
  if (const char* p = std::getenv("PATH")) e.path = p;
  e.entry = option_entry;
  return e;
}

std::optional<std::string> option_entry(std::string_view key, std::string_view value) {
  if (std::find(PROGRAM_KEYS.begin(), PROGRAM_KEYS.end(), key) != PROGRAM_KEYS.end())
    return std::nullopt;
  auto entry = engine::basic_override_entry(key, value);
  if (!entry) return entry;
  // A catalogue option must also hold a value of its kind and range.
  if (auto option = katago_options::find(key);
      option && !katago_options::check_value(*option, value))
    return std::nullopt;
  return entry;
}

bool data_folder_usable_by_engine(const fs::path& root) {
  return root.string().find_first_of(",=#\n\r") == std::string::npos;
}

std::uint32_t nn_cache_power_of_two(std::uint64_t bytes) {
  std::uint64_t entries = std::max<std::uint64_t>(bytes / 3088, 1);
  std::uint32_t p = 63 - static_cast<std::uint32_t>(__builtin_clzll(entries));
  return std::clamp<std::uint32_t>(p, 10, 40);
}

std::string render_analysis_cfg(std::uint64_t max_visits, std::uint32_t power,
                                std::string_view log_folder, std::uint32_t search_threads) {
  std::string text =
      "# KataGo analysis engine config rendered by tavro. Do not edit; tavro overwrites it.\n"
      "logDir = {{logDir}}\n"
      "reportAnalysisWinratesAs = BLACK\n"
      "conservativePass = true\n"
      "maxVisits = {{maxVisits}}\n"
      "numAnalysisThreads = {{analysisThreads}}\n"
      "numSearchThreadsPerAnalysisThread = {{searchThreads}}\n"
      "nnMaxBatchSize = {{nnMaxBatchSize}}\n"
      "nnCacheSizePowerOfTwo = {{nnCacheSizePowerOfTwo}}\n"
      "nnMutexPoolSizePowerOfTwo = 16\n"
      "nnRandomize = true\n";
  text = replace_all(std::move(text), "{{logDir}}", log_folder);
  text = replace_all(std::move(text), "{{maxVisits}}", std::to_string(max_visits));
  text = replace_all(std::move(text), "{{analysisThreads}}", "1");
  text = replace_all(std::move(text), "{{searchThreads}}", std::to_string(search_threads));
  text = replace_all(std::move(text), "{{nnMaxBatchSize}}", "32");
  return replace_all(std::move(text), "{{nnCacheSizePowerOfTwo}}", std::to_string(power));
}

std::expected<fs::path, IoError> write_analysis_cfg(const DataDirs& dirs, std::uint64_t max_visits,
                                                    std::uint32_t power,
                                                    std::uint32_t search_threads) {
  if (auto r = dirs.resolve(); !r) return std::unexpected(r.error());
  std::string text = render_analysis_cfg(max_visits, power, dirs.logs().string(), search_threads);
  fs::path path = dirs.configs() / "analysis.cfg";
  // Each start renders the same file: one that already holds it is not written and flushed to
  // the disk again while the window opens.
  if (const auto held = read_small_file(path); held && *held == text) return path;
  if (auto r = base::write_atomically(path, text); !r) return std::unexpected(r.error());
  return path;
}

Backend backend_from_version_text(std::string_view text) {
  constexpr std::array<std::pair<std::string_view, Backend>, 5> NAMES = {{
      {"Using Eigen", Backend::Eigen},
      {"Using OpenCL", Backend::Opencl},
      {"Using TensorRT", Backend::Tensorrt},
      {"Using CUDA", Backend::Cuda},
      {"Using Metal", Backend::Metal},
  }};
  for (const auto& [words, backend] : NAMES)
    if (text.find(words) != std::string_view::npos) return backend;
  return Backend::Unknown;
}

namespace {

Backend run_version(const fs::path& program) {
  engine::LaunchSpec spec{program, {"version"}, {}};
  auto spawned = engine::spawn_child(spec, engine::StdinMode::Null, engine::StderrMode::Null);
  if (!spawned) return Backend::Unknown;
  ::close(spawned->stdin_fd);
  const int fd = spawned->stdout_fd;
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (text.size() < 16384) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  ::close(spawned->stderr_fd);
  if (!spawned->child->try_reap()) spawned->child->kill();
  (void)spawned->child->wait();
  return backend_from_version_text(text);
}

}  // namespace

Backend probe_backend(const fs::path& program) {
  struct stat st {};
  if (::stat(program.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Backend::Unknown;
  using Key = std::tuple<std::string, std::int64_t, std::int64_t, std::int64_t>;
  static std::mutex mutex;
  static std::map<Key, Backend> known;
  Key key{program.string(), static_cast<std::int64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec),
          static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
  {
    std::lock_guard lock(mutex);
    if (auto it = known.find(key); it != known.end()) return it->second;
  }
  const Backend backend = run_version(program);
  std::lock_guard lock(mutex);
  known[key] = backend;
  return backend;
}

Backend engine_backend(const fs::path& program, const LaunchEnvironment& environment) {
  if (auto bytes = read_small_file(program.parent_path() / "install.json")) {
    if (auto record = InstalledEngine::parse(*bytes);
        record && record->executable == program && record->backend != Backend::Unknown)
      return record->backend;
  }
  return environment.backend ? environment.backend(program) : probe_backend(program);
}

std::uint32_t search_threads_for(Backend backend, unsigned cores) {
  if (backend != Backend::Eigen && backend != Backend::Eigenavx2) return 32;
  return std::clamp<std::uint32_t>(cores, 1, 64);
}

std::uint32_t search_threads(const fs::path& program, const LaunchEnvironment& environment) {
  const unsigned cores =
      environment.cores != 0 ? environment.cores : std::thread::hardware_concurrency();
  return search_threads_for(engine_backend(program, environment), cores);
}

std::string normalize_device_name(std::string_view name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  lower = replace_all(std::move(lower), "(tm)", " ");
  lower = replace_all(std::move(lower), "(r)", " ");
  std::string out;
  std::size_t i = 0;
  while (i < lower.size()) {
    while (i < lower.size() && std::isspace(static_cast<unsigned char>(lower[i]))) ++i;
    std::size_t start = i;
    while (i < lower.size() && !std::isspace(static_cast<unsigned char>(lower[i]))) ++i;
    if (i > start) {
      if (!out.empty()) out += ' ';
      out.append(lower, start, i - start);
    }
  }
  return out;
}

std::optional<std::uint32_t> opencl_device_number(const Device& device,
                                                  const std::vector<OpenClDevice>& opencl) {
  if (const auto& a = device.ordinals.pci_address) {
    for (std::size_t i = 0; i < opencl.size(); ++i)
      if (opencl[i].pci && opencl[i].pci->bus == a->bus && opencl[i].pci->device == a->device &&
          opencl[i].pci->function == a->function)
        return static_cast<std::uint32_t>(i);
  }
  std::string want = normalize_device_name(device.name);
  for (std::size_t i = 0; i < opencl.size(); ++i)
    if (normalize_device_name(opencl[i].board_name.value_or(opencl[i].name)) == want)
      return static_cast<std::uint32_t>(i);
  return std::nullopt;
}

LaunchExtras device_keys(const fs::path& program, const LaunchEnvironment& environment) {
  LaunchExtras extras;
  auto bytes = read_small_file(program.parent_path() / "install.json");
  if (!bytes) return extras;
  auto record = InstalledEngine::parse(*bytes);
  if (!record || record->executable != program) return extras;
  for (const auto& [k, v] : record->config) extras.config.emplace_back(k, v);
  const std::string engine_dir = program.parent_path().string();
  for (const auto& [k, v] : record->env)
    extras.env.emplace_back(k, replace_all(v, "{engine_dir}", engine_dir));

  Machine machine = environment.machine ? environment.machine() : gpu::machine();
  if (machine.gpus.devices.size() < 2) return extras;
  auto pick = gpu::pick_device(record->backend, record->requires_, machine);
  auto* gpu_pick = std::get_if<DevicePick::Gpu>(&pick.v);
  if (!gpu_pick) return extras;
  const char* key = nullptr;
  auto number =
      device_number(record->backend, machine.gpus.devices[gpu_pick->index], environment, key);
  if (!key || !number) return extras;
  extras.config.emplace_back(key, std::to_string(*number));
  if (std::string_view(key) == "cudaDeviceToUse" || std::string_view(key) == "trtDeviceToUse")
    extras.env.emplace_back("CUDA_DEVICE_ORDER", "PCI_BUS_ID");
  return extras;
}

std::optional<fs::path> find_on_path(std::string_view search_path) {
  std::vector<fs::path> folders;
  while (!search_path.empty()) {
    auto colon = search_path.find(':');
    std::string_view piece = search_path.substr(0, colon);
    // Why skipped: an empty or relative entry means the working folder, and a program found there
    // would be whatever file happens to lie where Tavro was started.
    if (!piece.empty() && piece.front() == '/') folders.emplace_back(piece);
    if (colon == std::string_view::npos) break;
    search_path.remove_prefix(colon + 1);
  }
  folders.emplace_back("/usr/local/bin");
  for (const auto& folder : folders) {
    fs::path candidate = folder / "katago";
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return std::nullopt;
}

std::optional<fs::path> find_engine_program(const EngineLaunchConfig& config, const DataDirs& dirs,
                                            const LaunchEnvironment& environment) {
  std::error_code ec;
  if (config.executable && fs::is_regular_file(*config.executable, ec)) return *config.executable;
  if (auto installed = installed_engine_program(dirs)) return installed;
  return find_on_path(environment.path.value_or(""));
}

namespace {

std::expected<void, LaunchError> prepare_dirs(const DataDirs& dirs) {
  if (!data_folder_usable_by_engine(dirs.root))
    return std::unexpected(LaunchError{
        LaunchError::Io{io_error(fmt::format("the data folder {} holds a character the engine "
                                             "cannot take (',', '=', '#' or a line break)",
                                             debug_quoted(dirs.root.string())))}});
  if (auto r = dirs.resolve(); !r) return std::unexpected(LaunchError{LaunchError::Io{r.error()}});
  return {};
}

}  // namespace

std::expected<LaunchSpec, LaunchError> launch_spec(const EngineLaunchConfig& config,
                                                   const DataDirs& dirs,
                                                   const LaunchEnvironment& environment) {
  if (auto r = prepare_dirs(dirs); !r) return std::unexpected(r.error());
  auto program = find_engine_program(config, dirs, environment);
  if (!program) return std::unexpected(LaunchError{LaunchError::NoEngine{}});
  auto model = manifest::choose_model_file(config.model, dirs);
  if (!model) return std::unexpected(LaunchError{LaunchError::NoModel{}});
  auto cfg = write_analysis_cfg(dirs, 500, config.nn_cache_power_of_two.value_or(20),
                                search_threads(*program, environment));
  if (!cfg) return std::unexpected(LaunchError{LaunchError::Io{cfg.error()}});
  LaunchExtras extras = device_keys(*program, environment);

  LaunchSpec spec;
  spec.program = *program;
  spec.args = {
      "analysis",
      "-model",
      model->string(),
      "-config",
      cfg->string(),
      "-override-config",
      fmt::format("homeDataDir={},logDir={}", dirs.katago_home().string(), dirs.logs().string())};
  std::vector<std::pair<std::string, std::string>> pairs = extras.config;
  pairs.insert(pairs.end(), config.overrides.begin(), config.overrides.end());
  spec = add_overrides(std::move(spec), pairs, environment.entry);
  spec.env.insert(spec.env.end(), extras.env.begin(), extras.env.end());
  return spec;
}

std::expected<LaunchSpec, LaunchError> contribute_launch_spec(
    const EngineLaunchConfig& config, const DataDirs& dirs, const fs::path& config_file,
    const LaunchEnvironment& environment) {
  if (auto r = prepare_dirs(dirs); !r) return std::unexpected(r.error());
  auto program = find_engine_program(config, dirs, environment);
  if (!program) return std::unexpected(LaunchError{LaunchError::NoEngine{}});
  fs::path certificates = program->parent_path() / "cacert.pem";
  std::error_code ec;
  bool have_certificates = fs::is_regular_file(certificates, ec);
  LaunchExtras extras = device_keys(*program, environment);
  LaunchSpec spec;
  spec.program = *program;
  spec.args = {"contribute", "-config", config_file.string(), "-base-dir",
               dirs.contribute().string()};
  if (have_certificates) {
    spec.args.emplace_back("-cacerts");
    spec.args.push_back(certificates.string());
  }
  spec = add_overrides(std::move(spec), extras.config, environment.entry);
  spec.env.insert(spec.env.end(), extras.env.begin(), extras.env.end());
  return spec;
}

std::uint64_t prune_older_than(const fs::path& folder, std::chrono::system_clock::time_point now,
                               std::chrono::seconds limit) {
  std::uint64_t deleted = 0;
  struct stat self {};
  if (::lstat(folder.c_str(), &self) != 0 || !S_ISDIR(self.st_mode))
    return 0;  // a link to a folder is not entered
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  if (ec) return 0;
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    const fs::path& p = it->path();
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) continue;
    // A link is never followed: only the link itself can go, by its own age.
    if (S_ISDIR(st.st_mode)) {
      deleted += prune_older_than(p, now, limit);
      continue;
    }
    auto mtime = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(st.st_mtim.tv_sec) +
            std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    if (mtime < now && now - mtime > limit) {
      std::error_code rm;
      if (fs::remove(p, rm)) ++deleted;
    }
  }
  return deleted;
}

std::expected<std::uint64_t, IoError> prune_contribute_output(
    const fs::path& folder, std::chrono::system_clock::time_point now) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  if (ec) {
    if (ec == std::errc::no_such_file_or_directory) return 0;
    return std::unexpected(IoError::from_errno(ec.value(), folder.string()));
  }
  std::uint64_t deleted = 0;
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    deleted += prune_older_than(it->path() / "tdata", now, std::chrono::seconds(86400));
    deleted += prune_older_than(it->path() / "sgfs", now, std::chrono::seconds(2592000));
    deleted += prune_older_than(it->path() / "logs", now, std::chrono::seconds(2592000));
  }
  return deleted;
}

}  // namespace install

namespace contribute {

std::optional<std::string> quote_value(std::string_view text) {
  if (text.find_first_of(std::string_view("\n\r\0", 3)) != std::string_view::npos)
    return std::nullopt;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace contribute

}  // namespace tavro::provision
