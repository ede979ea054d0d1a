/*
 * Builds the crash-report event for a failed engine build, and the contexts and tags that describe
 * the machine and the engine. A failure goes through redacted(), then engine_failure_report(),
 * then to the given capture function or the client. That order matters, because the event copies
 * the error and log lines just as it finds them. Apart from this path, set_machine and set_engine
 * write to the shared report scope, using builders that only return values and so can be called
 * without touching it.
 */
#include "app/analysis/failure_report.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/system_report.h"
#include "platform/crash_report/client.h"
#include "platform/crash_report/hook.h"

namespace tavro::app::analysis {

std::string_view to_string(FailureSource s) {
  return s == FailureSource::Bundle ? "bundle" : "offer";
}

namespace {
std::string hex4(std::uint16_t v) { return fmt::format("0x{:04x}", v); }

// Known kinds get a fixed word, and Other falls out of the switch to its numeric id, so an id of
// 0x12 gives "0x0012". With no default label, a compiler can warn when a new kind is not handled.
std::string vendor_tag(const provision::GpuVendor& v) {
  using K = provision::GpuVendor::Kind;
  switch (v.kind) {
    case K::Nvidia:
      return "nvidia";
    case K::Amd:
      return "amd";
    case K::Intel:
      return "intel";
    case K::Apple:
      return "apple";
    case K::Other:
      break;
  }
  return hex4(v.other_id);
}
}  // namespace

// `engine` may be null, which leaves out both engine tags. With no devices there is no
// "gpu.vendor" tag either, so the result can be empty.
Tags engine_failure_tags(const provision::Gpus& gpus, const EngineDescription* engine) {
  Tags tags;
  if (!gpus.devices.empty()) {
    // The first device is the fallback. `integrated` is optional, and comparing it with false
    // matches only a device known to be discrete, not one where this is unknown. For integrated,
    // unknown, discrete the third is picked; for integrated, unknown the first stays.
    const provision::Device* pick = &gpus.devices.front();
    for (const auto& d : gpus.devices)
      if (d.integrated == false) {
        pick = &d;
        break;
      }
    tags.emplace_back("gpu.vendor", vendor_tag(pick->vendor));
  }
  if (engine) {
    if (engine->backend) tags.emplace_back("engine.backend", *engine->backend);
    tags.emplace_back("engine.channel", engine->channel);
  }
  return tags;
}

// Takes the failure by value and edits that copy, so a caller who passes an lvalue keeps the
// original text.
EngineFailure redacted(EngineFailure failure, std::string_view home) {
  failure.error = base::system_report::redact_home(failure.error, home);
  failure.log_tail = base::system_report::redact_lines(failure.log_tail, home);
  return failure;
}

platform::crash_report::Event engine_failure_report(const EngineFailure& f,
                                                    std::string_view app_channel) {
  platform::crash_report::Event e;
  e.level = "error";
  e.platform = "other";
  e.message = fmt::format("engine {} failed: {}", f.stage, f.error);
  e.tags["engine.stage"] = std::string(f.stage);
  e.tags["engine.source"] = std::string(to_string(f.source));
  // A missing back end is reported as "none", the same word the fingerprint uses, while a missing
  // asset or katago_tag leaves its tag out.
  e.tags["engine.backend"] = f.backend.value_or("none");
  e.tags["engine.channel"] = std::string(f.channel);
  e.tags["app.channel"] = std::string(app_channel);
  if (f.asset) e.tags["engine.asset"] = *f.asset;
  if (f.katago_tag) e.tags["engine.katago_tag"] = *f.katago_tag;
  if (!f.log_tail.empty()) {
    std::string joined;
    for (std::size_t i = 0; i < f.log_tail.size(); ++i) {
      // The line break goes before each line but the first, so "a" and "b" join with one break
      // between them and none at the end.
      if (i) joined += '\n';
      joined += f.log_tail[i];
    }
    e.extra["log_tail"] = std::move(joined);
  }
  return e;
}

// The error text is not part of the key, so two failures at the same stage with the same back end
// get equal fingerprints even if their messages differ.
std::vector<std::string> engine_failure_fingerprint(const EngineFailure& f) {
  return {"engine-failure", std::string(f.stage), f.backend.value_or("none")};
}

void send_engine_failure(EngineFailure failure, std::string_view home, std::string_view app_channel,
                         const std::function<void(platform::crash_report::Event)>& capture) {
  // Redaction, building and capture are all inside the try, so a standard exception from any of
  // them ends as a logged warning and does not disturb the engine handling that called this.
  try {
    auto event = engine_failure_report(redacted(std::move(failure), home), app_channel);
    // An empty std::function tests false, so the default argument leads to the client's own
    // capture.
    if (capture) {
      capture(std::move(event));
    } else {
      platform::crash_report::capture(std::move(event));  // dropped when no client is active
    }
  } catch (const std::exception& e) {
    base::log::warn("analysis", "engine failure report not sent", {{"error", e.what()}});
  }
}

namespace crash_context {

// A key is set only when its value is known, so a missing key means unknown. That is why
// `integrated` is left out rather than written as "false".
platform::crash_report::Context gpu_context(const provision::Device& d,
                                            const std::optional<std::string>& nvidia_driver) {
  platform::crash_report::Context c;
  c["name"] = d.name;
  if (auto vendor = d.vendor.display_name(); !vendor.empty())
    c["vendor_name"] = std::string(vendor);
  if (d.pci_id) {
    c["vendor_id"] = hex4(d.pci_id->first);
    c["id"] = hex4(d.pci_id->second);
  }
  // Shifting right by 20 divides by 1,048,576, so 8,589,934,592 becomes 8192.
  if (d.memory) c["memory_size"] = std::to_string(*d.memory >> 20);
  // The caller passes the same driver for each device, so the check on `d.nvidia` keeps it off the
  // other cards of a mixed machine.
  if (nvidia_driver && d.nvidia) c["driver_version"] = *nvidia_driver;
  if (d.integrated) c["integrated"] = *d.integrated ? "true" : "false";
  if (d.nvidia) c["compute_capability"] = fmt::format("{}.{}", d.nvidia->first, d.nvidia->second);
  if (d.amd) {
    c["gfx_target"] = d.amd->target;
    c["usable"] = d.amd->usable ? "true" : "false";
  }
  return c;
}

std::vector<std::pair<std::string, platform::crash_report::Context>> machine_contexts(
    const provision::Gpus& gpus, bool avx2) {
  std::vector<std::pair<std::string, platform::crash_report::Context>> out;
  std::optional<std::string> driver;
  if (gpus.nvidia) driver = gpus.nvidia->driver;
  // The first device is "gpu" and the second "gpu2"; there is no "gpu1".
  for (std::size_t i = 0; i < gpus.devices.size(); ++i)
    out.emplace_back(i == 0 ? std::string("gpu") : fmt::format("gpu{}", i + 1),
                     gpu_context(gpus.devices[i], driver));
  platform::crash_report::Context cpu;
  if (gpus.cpu) cpu["name"] = *gpus.cpu;
  // The cpu context is added even without a processor name, since avx2 is known in any case.
  cpu["avx2"] = avx2 ? "true" : "false";
  out.emplace_back("cpu", std::move(cpu));
  return out;
}

platform::crash_report::Context engine_context(const EngineDescription& engine) {
  platform::crash_report::Context c;
  c["channel"] = engine.channel;
  c["origin"] = engine.origin;
  if (engine.backend) c["backend"] = *engine.backend;
  if (engine.version) c["version"] = *engine.version;
  if (engine.model) c["model"] = *engine.model;
  return c;
}

void set_machine(const provision::Gpus& gpus, bool avx2) {
  for (auto& [key, context] : machine_contexts(gpus, avx2))
    platform::crash_report::report_scope::set_context(key, context);
  // The null engine limits the tags to the graphics vendor; the engine tags are left to
  // set_engine.
  for (auto& [key, value] : engine_failure_tags(gpus, nullptr))
    platform::crash_report::report_scope::set_tag(key, value);
}

void set_engine(const EngineDescription& engine) {
  platform::crash_report::report_scope::set_context("engine", engine_context(engine));
  platform::crash_report::report_scope::set_tag("engine.channel", engine.channel);
  if (engine.backend) {
    platform::crash_report::report_scope::set_tag("engine.backend", *engine.backend);
  } else {
    platform::crash_report::report_scope::remove_tag("engine.backend");
  }
}

}  // namespace crash_context
}  // namespace tavro::app::analysis
