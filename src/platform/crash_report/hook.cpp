/*
 * Filters each event before sending: it is dropped while reports are not allowed, otherwise
 * completed from the process-wide scope and then stripped of the host name, home directory and
 * image folders. The setters may run on other threads, so the scope's maps sit behind one mutex
 * and the two flags are atomics. The scope is merged before the stripping, so stored contexts and
 * tags are cleaned like the event's own.
 */
#include "platform/crash_report/hook.h"

#include <atomic>
#include <mutex>

#include "base/system_report.h"

namespace tavro::platform::crash_report {
namespace {

// Relaxed order is enough for both flags: no other data is published through them.
std::atomic<bool> g_allowed{false};
std::atomic<bool> g_beta{false};

struct Scope {
  std::mutex mutex;
  std::map<std::string, Context> contexts;
  std::map<std::string, std::string> tags;
};

// Built on first use, so a setter called during static initialisation of another source file still
// finds a constructed mutex.
Scope& scope() {
  static Scope s;
  return s;
}

void redact(std::string& text, std::string_view home) {
  text = base::system_report::redact_home(text, home);
}
void redact(std::optional<std::string>& text, std::string_view home) {
  if (text) redact(*text, home);
}
void redact(std::map<std::string, std::string>& map, std::string_view home) {
  for (auto& [k, v] : map) redact(v, home);
}

bool holds_paths(const std::string& kind) {
  return kind == "elf" || kind == "macho" || kind == "pe" || kind == "symbolic" || kind == "wasm";
}

}  // namespace

void set_crash_reports_allowed(bool allowed) {
  g_allowed.store(allowed, std::memory_order_relaxed);
}
bool crash_reports_allowed() { return g_allowed.load(std::memory_order_relaxed); }

namespace report_scope {
void set_context(const std::string& name, Context context) {
  std::lock_guard lock(scope().mutex);
  scope().contexts[name] = std::move(context);
}
void set_tag(const std::string& key, const std::string& value) {
  std::lock_guard lock(scope().mutex);
  scope().tags[key] = value;
}
void remove_tag(const std::string& key) {
  std::lock_guard lock(scope().mutex);
  scope().tags.erase(key);
}
void set_beta_channel(bool beta) { g_beta.store(beta, std::memory_order_relaxed); }
void clear() {
  std::lock_guard lock(scope().mutex);
  scope().contexts.clear();
  scope().tags.clear();
  g_beta.store(false);
}

Event apply(Event event) {
  {
    std::lock_guard lock(scope().mutex);
    // try_emplace leaves an existing key alone: an event with its own "os" context keeps it whole,
    // and the two are not merged value by value.
    for (const auto& [name, ctx] : scope().contexts) event.contexts.try_emplace(name, ctx);
    for (const auto& [key, value] : scope().tags) event.tags.try_emplace(key, value);
  }
  std::string channel = g_beta.load(std::memory_order_relaxed) ? "beta" : "stable";
  if (!event.environment) event.environment = channel;
  // Comes after the stored tags, so a stored "app.channel" also wins over this word. An event with
  // environment "test" on the beta channel keeps "test" but is tagged "beta".
  event.tags.try_emplace("app.channel", channel);
  return event;
}
}  // namespace report_scope

std::string file_name_of(std::string_view path) {
  auto cut = path.find_last_of("/\\");
  if (cut == std::string_view::npos) return std::string(path);
  return std::string(path.substr(cut + 1));
}

std::optional<Event> before_send(Event event, std::string_view home) {
  if (!crash_reports_allowed()) return std::nullopt;
  event = report_scope::apply(std::move(event));
  event.server_name.reset();
  redact(event.message, home);
  redact(event.logentry_message, home);
  for (auto& x : event.exceptions) {
    redact(x.value, home);
    for (auto& f : x.frames) {
      redact(f.filename, home);
      redact(f.module, home);
      redact(f.function, home);
    }
  }
  for (auto& b : event.breadcrumbs) {
    redact(b.message, home);
    redact(b.data, home);
  }
  redact(event.tags, home);
  for (auto& [name, ctx] : event.contexts) redact(ctx, home);
  redact(event.extra, home);
  for (auto& image : event.debug_images) {
    // Other kinds carry no paths, so their names stay whole; an "elf" image's "/opt/app/libx.so"
    // becomes "libx.so".
    if (!holds_paths(image.type)) continue;
    if (image.code_file) image.code_file = file_name_of(*image.code_file);
    if (image.debug_file) image.debug_file = file_name_of(*image.debug_file);
  }
  return event;
}

std::optional<Event> crash_report_before_send(Event event) {
  // Tested here as well as in before_send, so the home directory is not looked up for an event
  // that is dropped anyway.
  if (!crash_reports_allowed()) return std::nullopt;
  return before_send(std::move(event), base::system_report::home_dir());
}

}  // namespace tavro::platform::crash_report
