#include "provision/launch.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "support/files.h"

namespace tavro::provision::install {
namespace {

namespace fs = std::filesystem;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using tavro::testing::read_file;
using tavro::testing::write_file;

Device gpu_at(std::uint8_t bus, std::optional<std::uint32_t> nvml, std::optional<std::uint32_t> hip,
              std::optional<std::pair<std::uint32_t, std::uint32_t>> cc,
              std::optional<AmdDevice> amd, std::uint64_t gib, std::string name = "card") {
  Device d;
  d.name = std::move(name);
  d.integrated = false;
  d.memory = gib << 30;
  d.nvidia = cc;
  d.amd = amd;
  d.ordinals.nvml = nvml;
  d.ordinals.hip = hip;
  d.ordinals.pci_address = PciAddress{0, bus, 0, 0};
  return d;
}

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / fmt::format("tavro-launch-{}-{}", ::getpid(), counter++);
    fs::remove_all(root);
    dirs.root = root / "data";
    write_file(dirs.models() / "m.bin.gz", "model", fs::perms::owner_all);
    env.machine = [this] { return machine; };
    env.opencl = [this] { return opencl; };
    env.path = "";
    env.entry = option_entry;
    env.backend = [this](const fs::path&) { return user_backend; };
    env.cores = 6;
  }
  void TearDown() override { fs::remove_all(root); }
  Backend user_backend = Backend::Unknown;

  // An installed build with its record.
  fs::path install(Backend backend, std::map<std::string, std::string> config = {},
                   std::map<std::string, std::string> environment = {},
                   std::vector<Requirement> requires_ = {}) {
    InstalledEngine rec;
    rec.id = "k-1";
    rec.version = "1.16.0";
    rec.backend = backend;
    rec.requires_ = std::move(requires_);
    rec.executable = dirs.engines() / "k-1" / "katago";
    rec.installed_at = 1700000000;
    rec.verified = true;
    rec.config = std::move(config);
    rec.env = std::move(environment);
    write_file(rec.executable, "#!/bin/sh\n", fs::perms::owner_all);
    auto bytes = rec.serialize();
    write_file(dirs.engines() / "k-1" / "install.json", *bytes,
               fs::perms::owner_read | fs::perms::owner_write);
    return rec.executable;
  }
  std::string overrides_of(const LaunchSpec& spec) {
    for (std::size_t i = 0; i + 1 < spec.args.size(); ++i)
      if (spec.args[i] == "-override-config") return spec.args[i + 1];
    return "";
  }
  std::string base() const {
    return fmt::format("homeDataDir={},logDir={}", dirs.katago_home().string(),
                       dirs.logs().string());
  }

  static inline int counter = 0;
  fs::path root;
  DataDirs dirs;
  Machine machine;
  std::vector<OpenClDevice> opencl;
  LaunchEnvironment env;
};

TEST_F(LaunchTest, RendersTheConfigurationFile) {
  auto program = install(Backend::Cuda);
  EngineLaunchConfig config;
  auto spec = launch_spec(config, dirs, env);
  ASSERT_TRUE(spec) << to_string(spec.error());
  EXPECT_EQ(read_file(dirs.configs() / "analysis.cfg"),
            "# KataGo analysis engine config rendered by tavro. Do not edit; tavro overwrites it.\n"
            "logDir = " +
                dirs.logs().string() +
                "\n"
                "reportAnalysisWinratesAs = BLACK\n"
                "conservativePass = true\n"
                "maxVisits = 500\n"
                "numAnalysisThreads = 1\n"
                "numSearchThreadsPerAnalysisThread = 32\n"
                "nnMaxBatchSize = 32\n"
                "nnCacheSizePowerOfTwo = 20\n"
                "nnMutexPoolSizePowerOfTwo = 16\n"
                "nnRandomize = true\n");
  EXPECT_EQ(spec->program, program);
  EXPECT_EQ(spec->args,
            (std::vector<std::string>{"analysis", "-model", (dirs.models() / "m.bin.gz").string(),
                                      "-config", (dirs.configs() / "analysis.cfg").string(),
                                      "-override-config", base()}));
  config.nn_cache_power_of_two = 23;
  ASSERT_TRUE(launch_spec(config, dirs, env));
  EXPECT_NE(read_file(dirs.configs() / "analysis.cfg").find("nnCacheSizePowerOfTwo = 23\n"),
            std::string::npos);
}

TEST_F(LaunchTest, TheConfigurationFileIsRewrittenOnlyWhenItDiffers) {
  install(Backend::Cuda);
  EngineLaunchConfig config;
  ASSERT_TRUE(launch_spec(config, dirs, env));
  const fs::path cfg = dirs.configs() / "analysis.cfg";
  const std::string rendered = read_file(cfg);
  struct stat before {};
  ASSERT_EQ(::stat(cfg.c_str(), &before), 0);
  // The same file again: the one on disk stays (a rewrite would be a new file by rename).
  ASSERT_TRUE(launch_spec(config, dirs, env));
  struct stat after {};
  ASSERT_EQ(::stat(cfg.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(read_file(cfg), rendered);
  // A file changed by hand, cut short or emptied is rendered again.
  for (const std::string& held :
       {rendered + "maxVisits = 1\n", rendered.substr(0, 40), std::string()}) {
    write_file(cfg, held, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(launch_spec(config, dirs, env));
    EXPECT_EQ(read_file(cfg), rendered);
  }
}

TEST_F(LaunchTest, DeviceKeysAndOverrides) {
  const auto cc = std::make_pair(8u, 6u);
  struct Case {
    const char* name;
    Backend backend;
    std::vector<Device> devices;
    std::vector<OpenClDevice> opencl;
    std::string device_entry;  // empty: none
    bool cuda_order;
  };
  const std::vector<Case> cases = {
      {"one GPU: no key",
       Backend::Cuda,
       {gpu_at(1, 0, std::nullopt, cc, std::nullopt, 8)},
       {},
       "",
       false},
      {"two NVIDIA cards",
       Backend::Cuda,
       {gpu_at(1, 0, std::nullopt, cc, std::nullopt, 8),
        gpu_at(2, 1, std::nullopt, cc, std::nullopt, 24)},
       {},
       "cudaDeviceToUse=1",
       true},
      {"TensorRT",
       Backend::Tensorrt,
       {gpu_at(1, 0, std::nullopt, cc, std::nullopt, 8),
        gpu_at(2, 1, std::nullopt, cc, std::nullopt, 24)},
       {},
       "trtDeviceToUse=1",
       true},
      {"ROCm: the usable card's HIP number",
       Backend::Rocm,
       {gpu_at(3, std::nullopt, std::nullopt, std::nullopt, AmdDevice{"gfx1100", false}, 24),
        gpu_at(4, std::nullopt, 0, std::nullopt, AmdDevice{"gfx1030", true}, 16)},
       {},
       "rocmDeviceToUse=0",
       false},
      {"OpenCL counts the processor listed first",
       Backend::Opencl,
       {gpu_at(1, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 8),
        gpu_at(2, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 16,
               "AMD Radeon RX 6800 XT")},
       {OpenClDevice{"cpu", std::nullopt, std::nullopt},
        OpenClDevice{"a", std::nullopt, OpenClDevice::Pci{1, 0, 0}},
        OpenClDevice{"gfx1030", "AMD Radeon(TM)  RX 6800 XT", std::nullopt}},
       "openclDeviceToUse=2",
       false},
      {"OpenCL without a match",
       Backend::Opencl,
       {gpu_at(1, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 8),
        gpu_at(2, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 16)},
       {OpenClDevice{"cpu", std::nullopt, std::nullopt}},
       "",
       false},
      {"Eigen: no key",
       Backend::Eigen,
       {gpu_at(1, 0, std::nullopt, cc, std::nullopt, 8),
        gpu_at(2, 1, std::nullopt, cc, std::nullopt, 24)},
       {},
       "",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    install(c.backend, {{"nnMaxBatchSize", "16"}, {"cudaUseFP16", "true"}},
            {{"LD_LIBRARY_PATH", "{engine_dir}/lib"}, {"A", "1"}});
    machine.gpus.devices = c.devices;
    opencl = c.opencl;
    EngineLaunchConfig config;
    config.overrides = {{"ponderingEnabled", "false"}};
    auto spec = launch_spec(config, dirs, env);
    ASSERT_TRUE(spec) << to_string(spec.error());
    std::string want = base() + ",cudaUseFP16=true,nnMaxBatchSize=16";
    if (!c.device_entry.empty()) want += "," + c.device_entry;
    want += ",ponderingEnabled=false";
    EXPECT_EQ(overrides_of(*spec), want);
    Pairs env_want = {{"A", "1"}, {"LD_LIBRARY_PATH", (dirs.engines() / "k-1").string() + "/lib"}};
    if (c.cuda_order) env_want.emplace_back("CUDA_DEVICE_ORDER", "PCI_BUS_ID");
    EXPECT_EQ(spec->env, env_want);
  }
}

TEST_F(LaunchTest, OwnProgramAndEntryChecks) {
  fs::path own = root / "own" / "katago";
  write_file(own, "#!/bin/sh\n", fs::perms::owner_all);
  EngineLaunchConfig config;
  config.executable = own;
  config.overrides = {{"nnMaxBatchSize", "8"}, {"maxVisits", "10"}, {"logDir", "/tmp"},
                      {"bad key", "1"},        {"x", "a,b"},        {"y", "a=b"},
                      {"z", "line\nbreak"},    {"empty", "  "},     {"nnMaxBatchSize", " 64 "}};
  auto spec = launch_spec(config, dirs, env);
  ASSERT_TRUE(spec) << to_string(spec.error());
  EXPECT_EQ(spec->program, own);
  EXPECT_EQ(spec->args.size(), 7u);
  EXPECT_EQ(overrides_of(*spec), base() + ",nnMaxBatchSize=64")
      << "a key given twice is written once, the later wins";
  EXPECT_TRUE(spec->env.empty());

  // A build entry that the user's setting repeats: the user's value, once.
  config.executable.reset();
  config.overrides = {{"nnMaxBatchSize", "8"}};
  install(Backend::Cuda, {{"nnMaxBatchSize", "16"}});
  spec = launch_spec(config, dirs, env);
  ASSERT_TRUE(spec);
  EXPECT_EQ(overrides_of(*spec), base() + ",nnMaxBatchSize=8");
}

// The search threads of the rendered configuration: one per core for a processor build, whether
// its install record or the program itself says so; the graphics card's 32 otherwise.
TEST_F(LaunchTest, SearchThreadsFollowTheCoresOfAProcessorBuild) {
  const auto threads_line = [&] {
    const std::string text = read_file(dirs.configs() / "analysis.cfg");
    const auto at = text.find("numSearchThreadsPerAnalysisThread = ");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
  };
  fs::path own = root / "own" / "katago";
  write_file(own, "#!/bin/sh\n", fs::perms::owner_all);
  EngineLaunchConfig config;
  config.executable = own;
  struct Case {
    Backend said;
    const char* line;
  };
  const Case own_cases[] = {
      {Backend::Eigen, "numSearchThreadsPerAnalysisThread = 6"},
      {Backend::Eigenavx2, "numSearchThreadsPerAnalysisThread = 6"},
      {Backend::Opencl, "numSearchThreadsPerAnalysisThread = 32"},
      {Backend::Unknown, "numSearchThreadsPerAnalysisThread = 32"},
  };
  for (const auto& c : own_cases) {
    user_backend = c.said;
    ASSERT_TRUE(launch_spec(config, dirs, env));
    EXPECT_EQ(threads_line(), c.line) << backend_name(c.said);
  }
  // An installed build's record says what it is, whatever the program would say.
  config.executable.reset();
  user_backend = Backend::Opencl;
  install(Backend::Eigenavx2);
  ASSERT_TRUE(launch_spec(config, dirs, env));
  EXPECT_EQ(threads_line(), "numSearchThreadsPerAnalysisThread = 6");
  // The user's own launch option still has the last word.
  config.overrides = {{"numSearchThreadsPerAnalysisThread", "3"}};
  auto spec = launch_spec(config, dirs, env);
  ASSERT_TRUE(spec);
  EXPECT_NE(overrides_of(*spec).find("numSearchThreadsPerAnalysisThread=3"), std::string::npos);
}

// A thousand stored options, most of them unusable: the launch still has one override argument,
// each of its items one key and one value, and only the usable pairs in it.
TEST_F(LaunchTest, AThousandStoredOptionsGiveOneCleanArgument) {
  fs::path own = root / "own" / "katago";
  write_file(own, "#!/bin/sh\n", fs::perms::owner_all);
  EngineLaunchConfig config;
  config.executable = own;
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"a=b", "1"},
      {"a,b", "1"},
      {"a\nb", "1"},
      {"cl\xc3\xa9", "1"},
      {"", "1"},
      {"numSearchThreads", "8"},
      {"numAnalysisThreads", "abc"},
      {"numAnalysisThreads", "9223372036854775808"},
      {"cpuctExploration", "1e400"},
      {"cpuctExploration", "nan"},
      {"key", "\x1b[31m,x"},
      {"key", "\xff\xfe="}};
  std::size_t good = 0;
  for (int i = 0; i < 1000; ++i) {
    if (i % 4 == 0) {
      config.overrides.emplace_back("userKey" + std::to_string(i), std::to_string(i));
      ++good;
    } else {
      config.overrides.push_back(bad[static_cast<std::size_t>(i) % bad.size()]);
    }
  }
  auto spec = launch_spec(config, dirs, env);
  ASSERT_TRUE(spec) << to_string(spec.error());
  EXPECT_EQ(spec->args.size(), 7u);
  const std::string joined = overrides_of(*spec);
  EXPECT_EQ(joined.find_first_of("\n\r"), std::string::npos);
  std::size_t items = 0;
  std::size_t start = 0;
  while (start <= joined.size()) {
    const auto end = std::min(joined.find(',', start), joined.size());
    const std::string_view item(joined.data() + start, end - start);
    EXPECT_EQ(std::count(item.begin(), item.end(), '='), 1) << item;
    ++items;
    start = end + 1;
  }
  EXPECT_EQ(items, good + 2) << "homeDataDir, logDir and the usable pairs";
}

TEST_F(LaunchTest, Failures) {
  EngineLaunchConfig config;
  auto none = launch_spec(config, dirs, env);
  ASSERT_FALSE(none);
  EXPECT_EQ(to_string(none.error()), "no KataGo binary found");

  install(Backend::Cuda);
  fs::remove(dirs.models() / "m.bin.gz");
  auto no_model = launch_spec(config, dirs, env);
  ASSERT_FALSE(no_model);
  EXPECT_EQ(to_string(no_model.error()), "no model found");

  for (const char* odd : {"a,b", "a=b", "a#b", "a\nb"}) {
    DataDirs bad{root / odd};
    auto r = launch_spec(config, bad, env);
    ASSERT_FALSE(r) << odd;
    EXPECT_TRUE(std::holds_alternative<LaunchError::Io>(r.error().v)) << odd;
    EXPECT_NE(to_string(r.error()).find("the engine cannot take"), std::string::npos);
  }

  DataDirs blocked{root / "file"};
  write_file(root / "file", "not a folder", fs::perms::owner_all);
  auto io = launch_spec(config, blocked, env);
  ASSERT_FALSE(io);
  EXPECT_EQ(to_string(io.error()).rfind("io: ", 0), 0u);
}

TEST_F(LaunchTest, ContributeLaunch) {
  auto program = install(Backend::Cuda, {{"nnMaxBatchSize", "16"}});
  EngineLaunchConfig config;
  config.overrides = {{"ponderingEnabled", "false"}};
  auto spec = contribute_launch_spec(config, dirs, root / "run.cfg", env);
  ASSERT_TRUE(spec);
  EXPECT_EQ(spec->args, (std::vector<std::string>{
                            "contribute", "-config", (root / "run.cfg").string(), "-base-dir",
                            dirs.contribute().string(), "-override-config", "nnMaxBatchSize=16"}));
  write_file(program.parent_path() / "cacert.pem", "certs", fs::perms::owner_all);
  install(Backend::Cuda);
  spec = contribute_launch_spec(config, dirs, root / "run.cfg", env);
  ASSERT_TRUE(spec);
  EXPECT_EQ(spec->args,
            (std::vector<std::string>{"contribute", "-config", (root / "run.cfg").string(),
                                      "-base-dir", dirs.contribute().string(), "-cacerts",
                                      (program.parent_path() / "cacert.pem").string()}));
}

TEST_F(LaunchTest, ProgramOnTheSearchPath) {
  write_file(root / "a" / "katago", "not executable", fs::perms::owner_read);
  write_file(root / "b" / "katago", "#!/bin/sh\n", fs::perms::owner_all);
  fs::create_directories(root / "rel");
  write_file(root / "rel" / "katago", "#!/bin/sh\n", fs::perms::owner_all);
  std::string path = fmt::format("{}::rel:{}", (root / "a").string(), (root / "b").string());
  EXPECT_EQ(find_on_path(path), root / "b" / "katago");
  EXPECT_NE(find_on_path("rel"), fs::path("rel/katago")) << "relative entries are never searched";
  EXPECT_NE(find_on_path(""), fs::path("katago"));

  env.path = path;
  auto spec = launch_spec({}, dirs, env);
  ASSERT_TRUE(spec);
  EXPECT_EQ(spec->program, root / "b" / "katago");
}

void set_age(const fs::path& p, std::chrono::system_clock::time_point now,
             std::chrono::seconds age) {
  auto t = now - age;
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
  timespec times[2] = {{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)},
                       {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)}};
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST_F(LaunchTest, PrunesTrainingOutputs) {
  auto now = std::chrono::system_clock::now();
  fs::path c = root / "contribute";
  EXPECT_EQ(prune_contribute_output(c, now), 0u) << "no folder yet";
  struct File {
    std::string path;
    std::chrono::seconds age;
    bool kept;
  };
  const std::vector<File> files = {
      {"run1/tdata/a.npz", std::chrono::seconds(86400), true},
      {"run1/tdata/deep/b.npz", std::chrono::seconds(86401), false},
      {"run1/sgfs/g.sgfs", std::chrono::hours(24 * 29), true},
      {"run1/sgfs/old.sgfs", std::chrono::hours(24 * 31), false},
      {"run1/logs/log.txt", std::chrono::hours(24 * 31), false},
      {"run1/other/x", std::chrono::hours(24 * 365), true},
      {"run2/tdata/future", -std::chrono::seconds(100000), true},
  };
  for (const auto& f : files) {
    write_file(c / f.path, "x", fs::perms::owner_all);
    set_age(c / f.path, now, f.age);
  }
  // Links are never followed: old files behind them stay.
  write_file(root / "outside" / "old", "x", fs::perms::owner_all);
  set_age(root / "outside" / "old", now, std::chrono::hours(24 * 400));
  fs::create_directory_symlink(root / "outside", c / "run1" / "tdata" / "link");
  fs::create_directory_symlink(root / "outside", c / "run3");
  fs::create_directories(c / "run4");
  fs::create_directory_symlink(root / "outside", c / "run4" / "tdata");
  write_file(c / "plain-file", "x", fs::perms::owner_all);

  auto r = prune_contribute_output(c, now);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, 3u);
  for (const auto& f : files) EXPECT_EQ(fs::exists(c / f.path), f.kept) << f.path;
  EXPECT_TRUE(fs::exists(root / "outside" / "old"));
  EXPECT_TRUE(fs::is_directory(c / "run1" / "tdata" / "deep")) << "folders themselves stay";
}

TEST(LaunchRules, QuoteValue) {
  struct Case {
    const char* in;
    std::optional<std::string> out;
  };
  const Case cases[] = {
      {"plain", "\"plain\""}, {"say \"hi\"", R"("say \"hi\"")"}, {R"(C:\dir)", R"("C:\\dir")"},
      {"", "\"\""},           {"two\nlines", std::nullopt},      {"carriage\rreturn", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(contribute::quote_value(c.in), c.out) << c.in;
  EXPECT_EQ(contribute::quote_value(std::string_view("nul\0byte", 8)), std::nullopt);
}

TEST(LaunchRules, CacheSizes) {
  constexpr std::uint64_t GIB = 1ull << 30;
  struct Power {
    std::uint64_t bytes;
    std::uint32_t power;
  };
  for (const auto& c : {Power{GIB, 18}, Power{2 * GIB, 19}, Power{64 * GIB, 24}, Power{0, 10},
                        Power{3088ull * 2048 - 1, 10}, Power{~0ull, 40}})
    EXPECT_EQ(nn_cache_power_of_two(c.bytes), c.power) << c.bytes;
}

TEST(LaunchRules, DeviceNames) {
  EXPECT_EQ(normalize_device_name("AMD Radeon(TM) RX 6800 XT"), "amd radeon rx 6800 xt");
  EXPECT_EQ(normalize_device_name("  Intel(R)  Arc(TM)\tA770 "), "intel arc a770");
  Device d;
  d.name = "NVIDIA GeForce RTX 3080";
  d.ordinals.pci_address = PciAddress{1, 2, 3, 4};
  std::vector<OpenClDevice> list = {
      {"NVIDIA GeForce RTX 3080", std::nullopt, OpenClDevice::Pci{9, 0, 0}},
      {"x", std::nullopt, OpenClDevice::Pci{2, 3, 4}}};
  EXPECT_EQ(opencl_device_number(d, list), 1u) << "the address first, the domain not compared";
  list.pop_back();
  EXPECT_EQ(opencl_device_number(d, list), 0u) << "then the name";
  d.name = "other";
  EXPECT_EQ(opencl_device_number(d, list), std::nullopt);
}

}  // namespace
}  // namespace tavro::provision::install

namespace tavro::provision::install {
namespace {

TEST(EngineBackend, TheVersionTextNamesIt) {
  struct Case {
    const char* text;
    Backend backend;
  };
  const Case cases[] = {
      {"KataGo v1.17.2\nGit revision: <omitted>\nCompile Time: Jan  1 2027\n"
       "Using Eigen(CPU) backend\nCompiled with AVX2 and FMA instructions\n",
       Backend::Eigen},
      {"KataGo v1.16.0\nUsing OpenCL backend\n", Backend::Opencl},
      {"KataGo v1.16.0\nUsing TensorRT backend\n", Backend::Tensorrt},
      {"KataGo v1.16.0\nUsing CUDA backend\n", Backend::Cuda},
      {"KataGo v1.17.2\nGit revision: <omitted>\n", Backend::Unknown},
      {"", Backend::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(backend_from_version_text(c.text), c.backend) << c.text;
}

TEST(EngineBackend, SearchThreadsFollowTheCoresOnlyOnTheProcessor) {
  struct Case {
    Backend backend;
    unsigned cores;
    std::uint32_t threads;
  };
  const Case cases[] = {
      {Backend::Eigen, 2, 2},        {Backend::Eigenavx2, 15, 15}, {Backend::Eigen, 0, 1},
      {Backend::Eigenavx2, 200, 64}, {Backend::Cuda, 2, 32},       {Backend::Opencl, 4, 32},
      {Backend::Tensorrt, 64, 32},   {Backend::Unknown, 2, 32},
  };
  for (const auto& c : cases)
    EXPECT_EQ(search_threads_for(c.backend, c.cores), c.threads)
        << backend_name(c.backend) << " on " << c.cores << " cores";
}

// The program is asked, with no input and within a time limit; what it says is kept per file.
TEST(EngineBackend, TheProgramIsAskedOnceAndAProgramThatSaysNothingIsUnknown) {
  const fs::path root = fs::temp_directory_path() / fmt::format("tavro-backend-{}", ::getpid());
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path counter = root / "asked";
  const fs::path eigen = root / "eigen";
  write_file(eigen,
             "#!/bin/sh\necho x >> " + counter.string() +
                 "\nread line\necho \"KataGo v1.17.2\"\necho \"Using Eigen(CPU) backend\"\n",
             fs::perms::owner_all);
  const fs::path silent = root / "silent";
  write_file(silent, "#!/bin/sh\nexit 3\n", fs::perms::owner_all);
  const fs::path not_a_program = root / "text";
  write_file(not_a_program, "no program\n", fs::perms::owner_read | fs::perms::owner_write);

  EXPECT_EQ(probe_backend(eigen), Backend::Eigen);
  EXPECT_EQ(probe_backend(eigen), Backend::Eigen);
  EXPECT_EQ(read_file(counter), "x\n") << "asked once";
  EXPECT_EQ(probe_backend(silent), Backend::Unknown);
  EXPECT_EQ(probe_backend(not_a_program), Backend::Unknown);
  EXPECT_EQ(probe_backend(root / "missing"), Backend::Unknown);
  EXPECT_EQ(probe_backend(root), Backend::Unknown) << "a folder";
  fs::remove_all(root);
}

}  // namespace
}  // namespace tavro::provision::install
