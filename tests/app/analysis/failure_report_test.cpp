/*
 * Checks what is reported when an engine fails to install or start: the tags, the machine
 * contexts, the event with its fingerprint, and the envelope that leaves the client. The failure
 * is first redacted against the home folder and then turned into an event. In the last test that
 * event also passes through the client, which merges in the scope set by the crash context
 * functions. That scope and the permission to send are global state, so the test clears the scope
 * at both ends and withdraws the permission when it is done.
 */
#include "app/analysis/failure_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "platform/crash_report/client.h"
#include "platform/crash_report/hook.h"

namespace tavro::app::analysis {
namespace {

using provision::Device;
using provision::GpuVendor;

// The number in other identifies a vendor that has no kind of its own; 255 is expected back as
// 0x00ff, padded to four hex digits. An empty integrated means the driver did not say, which is
// different from false.
Device device(GpuVendor::Kind kind, std::optional<bool> integrated, std::uint16_t other = 0) {
  Device d;
  d.name = "dev";
  d.vendor = GpuVendor{kind, other};
  d.integrated = integrated;
  return d;
}

// Returns the value of the first matching key. An absent key gives nullopt, so a test can tell a
// tag that was left out from one with an empty value.
std::optional<std::string> tag(const Tags& tags, std::string_view key) {
  for (const auto& [k, v] : tags)
    if (k == key) return v;
  return std::nullopt;
}

TEST(EngineFailureTags, VendorOfTheDeviceThatCounts) {
  using K = GpuVendor::Kind;
  struct Case {
    const char* what;
    std::vector<Device> devices;
    std::optional<std::string> vendor;
  };
  // A device known to be discrete wins even when it comes later in the list. If none is known to
  // be discrete, the first device decides, so an unknown integration does not count as discrete.
  const Case cases[] = {
      {"integrated Intel first, discrete NVIDIA second",
       {device(K::Intel, true), device(K::Nvidia, false)},
       "nvidia"},
      {"only integrated", {device(K::Intel, true), device(K::Amd, true)}, "intel"},
      {"integration unknown everywhere",
       {device(K::Amd, std::nullopt), device(K::Nvidia, std::nullopt)},
       "amd"},
      {"another vendor", {device(K::Other, false, 255)}, "0x00ff"},
      {"no device", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    provision::Gpus gpus;
    gpus.devices = c.devices;
    EXPECT_EQ(tag(engine_failure_tags(gpus, nullptr), "gpu.vendor"), c.vendor);
  }
  // The third value is the backend. Left empty here, it must produce no tag at all, while the
  // channel is still tagged.
  EngineDescription engine{"beta", "automatic", std::nullopt, "1.15", std::nullopt};
  const auto tags = engine_failure_tags({}, &engine);
  EXPECT_FALSE(tag(tags, "engine.backend"));
  EXPECT_EQ(tag(tags, "engine.channel"), "beta");
}

TEST(CrashContext, MachineContexts) {
  provision::Gpus gpus;
  gpus.nvidia = provision::NvidiaGpus{"550.54", {}};
  auto nv = device(GpuVendor::Kind::Nvidia, false);
  nv.pci_id = std::pair<std::uint16_t, std::uint16_t>{0x10de, 0x2684};
  // 24 GiB in bytes, reported in MiB: 24 * 1024 = 24576.
  nv.memory = 24ull << 30;
  nv.nvidia = std::pair<std::uint32_t, std::uint32_t>{8, 9};
  // This device has neither a named vendor nor a known integration, so those keys must be missing
  // rather than filled with a placeholder. The driver version belongs to the NVIDIA devices and
  // must not appear here either.
  auto other = device(GpuVendor::Kind::Other, std::nullopt, 255);
  other.amd = provision::AmdDevice{"gfx1030", false};
  gpus.devices = {nv, other};
  gpus.cpu = "Ryzen";
  const auto contexts = crash_context::machine_contexts(gpus, true);
  ASSERT_EQ(contexts.size(), 3u);
  // The first device is called gpu without a number and the second gpu2; the processor follows
  // after the devices.
  EXPECT_EQ(contexts[0].first, "gpu");
  EXPECT_EQ(contexts[1].first, "gpu2");
  EXPECT_EQ(contexts[2].first, "cpu");
  const auto& g = contexts[0].second;
  EXPECT_EQ(g.at("vendor_name"), "NVIDIA");
  EXPECT_EQ(g.at("vendor_id"), "0x10de");
  EXPECT_EQ(g.at("id"), "0x2684");
  EXPECT_EQ(g.at("memory_size"), "24576");
  EXPECT_EQ(g.at("driver_version"), "550.54");
  EXPECT_EQ(g.at("compute_capability"), "8.9");
  EXPECT_EQ(g.at("integrated"), "false");
  const auto& o = contexts[1].second;
  EXPECT_FALSE(o.contains("vendor_name"));
  EXPECT_FALSE(o.contains("driver_version"));
  EXPECT_FALSE(o.contains("integrated"));
  EXPECT_EQ(o.at("gfx_target"), "gfx1030");
  EXPECT_EQ(o.at("usable"), "false");
  EXPECT_EQ(contexts[2].second.at("avx2"), "true");
  EXPECT_EQ(contexts[2].second.at("name"), "Ryzen");
}

TEST(EngineFailureReport, EventFields) {
  EngineFailure f;
  f.error = "no such file /home/ana/games/katago";
  f.stage = "verify";
  f.channel = "stable";
  f.source = FailureSource::Bundle;
  // Redaction comes before the report is built, so the home folder is already replaced by ~ when
  // the error text goes into the message.
  auto e = engine_failure_report(redacted(f, "/home/ana"), "beta");
  EXPECT_EQ(e.message, "engine verify failed: no such file ~/games/katago");
  EXPECT_EQ(e.level, "error");
  EXPECT_EQ(e.tags.at("engine.stage"), "verify");
  EXPECT_EQ(e.tags.at("engine.source"), "bundle");
  // A failure without a backend is tagged none, whereas a missing asset or log tail leaves its key
  // out.
  EXPECT_EQ(e.tags.at("engine.backend"), "none");
  EXPECT_EQ(e.tags.at("engine.channel"), "stable");
  EXPECT_EQ(e.tags.at("app.channel"), "beta");
  EXPECT_FALSE(e.tags.contains("engine.asset"));
  EXPECT_FALSE(e.extra.contains("log_tail"));
  // The fingerprint holds a fixed word, the stage and the backend. The error text is not part of
  // it, so failures that differ only in their message share a fingerprint.
  EXPECT_EQ(engine_failure_fingerprint(f),
            (std::vector<std::string>{"engine-failure", "verify", "none"}));

  f.stage = "smoke-test";
  f.source = FailureSource::Offer;
  f.backend = "cuda";
  f.asset = "katago-cuda.zip";
  f.katago_tag = "v1.15.3";
  f.log_tail = {"loading /home/ana/models/m.bin.gz", "out of memory", "exit 1"};
  e = engine_failure_report(redacted(f, "/home/ana"), "stable");
  EXPECT_EQ(e.tags.at("engine.source"), "offer");
  EXPECT_EQ(e.tags.at("engine.asset"), "katago-cuda.zip");
  EXPECT_EQ(e.tags.at("engine.katago_tag"), "v1.15.3");
  // The log tail is redacted like every other text of the report.
  EXPECT_EQ(e.extra.at("log_tail"), "loading ~/models/m.bin.gz\nout of memory\nexit 1");
  EXPECT_EQ(redacted(f, "").log_tail, f.log_tail);  // no home known: unchanged
}

// Keeps envelopes in memory instead of sending them, so the test needs no network. The mutex
// guards the list because sending and reading may happen on different threads; a reader has to
// take it too.
class MemoryTransport : public platform::crash_report::Transport {
 public:
  std::expected<long, std::string> send(const platform::crash_report::Dsn&,
                                        const std::string& envelope) override {
    std::lock_guard lock(mutex);
    sent.push_back(envelope);
    return 200;
  }
  std::mutex mutex;
  std::vector<std::string> sent;
};

TEST(EngineFailureReport, ThroughTheClientWithTheScope) {
  platform::crash_report::report_scope::clear();
  platform::crash_report::set_crash_reports_allowed(true);
  // The test keeps its own share of the transport, so the list can still be read after the client
  // has received the options.
  auto transport = std::make_shared<MemoryTransport>();
  platform::crash_report::ClientOptions options;
  options.dsn = "http://k@127.0.0.1:9/1";
  options.transport = transport;
  options.before_send = [](platform::crash_report::Event e) {
    return platform::crash_report::before_send(std::move(e), "/home/ana");
  };
  platform::crash_report::Client client(options);

  provision::Gpus gpus;
  gpus.devices = {device(GpuVendor::Kind::Nvidia, false)};
  crash_context::set_machine(gpus, false);
  // The second call replaces the first description completely: the backend set here must not
  // survive, because the next description has none.
  crash_context::set_engine({"stable", "automatic", "cuda", "1.15.3", "m.bin.gz"});
  crash_context::set_engine(
      {"beta", "custom", std::nullopt, std::nullopt, std::nullopt});  // backend tag goes

  EngineFailure f;
  f.error = "test failed";
  f.stage = "smoke-test";
  f.channel = "beta";
  f.log_tail = {"/home/ana/x"};
  send_engine_failure(f, "/home/ana", "beta",
                      [&](platform::crash_report::Event e) { client.capture(std::move(e)); });
  // Waits up to five seconds for the event to be handed to the transport. Reading the list before
  // the flush could find it still empty.
  ASSERT_TRUE(client.flush(std::chrono::seconds(5)));
  std::lock_guard lock(transport->mutex);
  ASSERT_EQ(transport->sent.size(), 1u);
  const std::string& body = transport->sent[0];
  EXPECT_NE(body.find("engine smoke-test failed: test failed"), std::string::npos);
  EXPECT_NE(body.find("\"gpu.vendor\":\"nvidia\""), std::string::npos);
  EXPECT_NE(body.find("\"origin\":\"custom\""), std::string::npos);
  EXPECT_NE(body.find("~/x"), std::string::npos);
  // The home folder must be gone from the whole envelope, not only from the log tail that was
  // checked just above.
  EXPECT_EQ(body.find("/home/ana"), std::string::npos);
  // The failure's own backend ("none") wins over the scope; the scope has no backend any more.
  EXPECT_NE(body.find("\"engine.backend\":\"none\""), std::string::npos);
  platform::crash_report::set_crash_reports_allowed(false);
  platform::crash_report::report_scope::clear();
}

}  // namespace
}  // namespace tavro::app::analysis
