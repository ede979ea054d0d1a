/*
 * Turns a log call into an Event and passes it, on the calling thread, to the layers installed at
 * that moment. emit puts the message in front of the other fields, dispatch takes the current
 * layer list from the registry, and a layer such as the terminal printer flattens the fields with
 * message_text. The minimum level is an atomic read before any lock is taken, so dropped events
 * stay cheap. The layer list is replaced rather than modified, which lets events be delivered
 * without holding the mutex.
 */
#include "base/log.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace tavro::base::log {
namespace {

struct Registry {
  // Guards the pointer below, not the list or the layers it leads to.
  std::mutex mutex;
  std::shared_ptr<const std::vector<std::shared_ptr<Layer>>> layers =
      std::make_shared<const std::vector<std::shared_ptr<Layer>>>();
};

// Never destroyed: a thread still running at exit (a download stuck on a silent peer, say) may log
// after the statics of the main thread are gone.
Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

// Relaxed order is enough: the level guards no other data, so a thread may briefly go on using the
// old one.
std::atomic<int> g_min_level{static_cast<int>(Level::Info)};

template <class T>
std::string number_text(T v) {
  // 32 bytes hold the longest results: 20 characters for a 64-bit integer, 24 for a double in its
  // shortest round-trip form. to_chars ignores the locale, so 0.5 is "0.5" everywhere.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace

std::string_view to_string(Level level) {
  switch (level) {
    case Level::Trace:
      return "TRACE";
    case Level::Debug:
      return "DEBUG";
    case Level::Info:
      return "INFO";
    case Level::Warn:
      return "WARN";
    case Level::Error:
      return "ERROR";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "INFO";
}

Field field(std::string_view name, std::string_view value) {
  return {std::string(name), std::string(value)};
}
// Without this overload a string literal would pick the bool one, since pointer to bool is a
// standard conversion and string_view a user-defined one. `value` must not be null.
Field field(std::string_view name, const char* value) {
  return field(name, std::string_view(value));
}
Field field(std::string_view name, const std::string& value) {
  return field(name, std::string_view(value));
}
Field field(std::string_view name, long long value) {
  return {std::string(name), number_text(value)};
}
Field field(std::string_view name, unsigned long long value) {
  return {std::string(name), number_text(value)};
}
// The exact int, unsigned and long overloads keep calls such as field("n", 3) from being ambiguous
// between the wider integer, double and bool forms.
Field field(std::string_view name, int value) { return field(name, static_cast<long long>(value)); }
Field field(std::string_view name, unsigned value) {
  return field(name, static_cast<unsigned long long>(value));
}
Field field(std::string_view name, long value) {
  return field(name, static_cast<long long>(value));
}
Field field(std::string_view name, unsigned long value) {
  return field(name, static_cast<unsigned long long>(value));
}
Field field(std::string_view name, double value) { return {std::string(name), number_text(value)}; }
Field field(std::string_view name, bool value) {
  return {std::string(name), value ? "true" : "false"};
}

// Copies the list, appends and publishes the copy, so a dispatch already walking the old list is
// undisturbed and does not see the new layer. A layer added twice receives each event twice.
void add_layer(std::shared_ptr<Layer> layer) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto next = std::make_shared<std::vector<std::shared_ptr<Layer>>>(*r.layers);
  next->push_back(std::move(layer));
  r.layers = std::move(next);
}

// A dispatch that took the old list earlier may still call the removed layers after this returns;
// its shared_ptr keeps them alive until then.
void remove_all_layers() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.layers = std::make_shared<const std::vector<std::shared_ptr<Layer>>>();
}

void set_min_level(Level level) {
  g_min_level.store(static_cast<int>(level), std::memory_order_relaxed);
}

bool enabled(Level level) {
  // Relies on the enumerators rising with severity: with Info (2) as minimum, Warn (3) passes and
  // Debug (1) does not.
  return static_cast<int>(level) >= g_min_level.load(std::memory_order_relaxed);
}

void dispatch(Level level, std::string_view target, std::span<const Field> fields) {
  if (!enabled(level)) return;
  std::shared_ptr<const std::vector<std::shared_ptr<Layer>>> layers;
  {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Only the pointer is copied under the lock. Layers run after it is released, so on_event may
    // itself log or add layers without deadlock, but several threads can be inside the same layer
    // at once.
    layers = r.layers;
  }
  // The event only views the caller's target and fields; a layer that keeps them past on_event
  // must copy them.
  Event event{level, target, fields};
  for (const auto& layer : *layers) layer->on_event(event);
}

void emit(Level level, std::string_view target, std::string_view message,
          std::initializer_list<Field> fields) {
  // Tested here as well as in dispatch, to avoid copying the fields of an event that would be
  // dropped.
  if (!enabled(level)) return;
  std::vector<Field> all;
  all.reserve(fields.size() + 1);
  all.push_back({"message", std::string(message)});
  all.insert(all.end(), fields.begin(), fields.end());
  dispatch(level, target, all);
}

std::string message_text(std::span<const Field> fields) {
  std::string text;
  for (const auto& f : fields) {
    if (f.name == "message") {
      if (text.empty()) {
        text = f.value;
      } else {
        // The message goes in front even when it comes late: fields a=1, message=hi give "a=1",
        // then "hi a=1".
        text = f.value + " " + text;
      }
    } else {
      if (!text.empty()) text += ' ';
      text += f.name;
      text += '=';
      text += f.value;
    }
  }
  return text;
}

TerminalLayer::TerminalLayer(std::FILE* out) : out_(out) {
  const char* no_colour = std::getenv("NO_COLOR");
  colour_ = no_colour == nullptr || *no_colour == '\0';
}

void TerminalLayer::on_event(const Event& event) {
  using namespace std::chrono;
  long long secs = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  if (secs < 0) secs = 0;
  const char* colour = "";
  const char* reset = "";
  if (colour_) {
    reset = "\x1b[0m";
    switch (event.level) {
      case Level::Trace:
        colour = "\x1b[35m";
        break;
      case Level::Debug:
        colour = "\x1b[34m";
        break;
      case Level::Info:
        colour = "\x1b[32m";
        break;
      case Level::Warn:
        colour = "\x1b[33m";
        break;
      case Level::Error:
        colour = "\x1b[31m";
        break;
    }
  }
  std::string text = message_text(event.fields);
  std::string_view level = to_string(event.level);
  // The views need not end in a NUL, hence the explicit lengths. Width 5 right-aligns the level ("
  // INFO"), and the colour codes stay outside that field so that their bytes do not count as
  // padding. The time is UTC: 3661 seconds print as 01:01:01.
  std::fprintf(out_, "%02lld:%02lld:%02lld %s%5.*s%s %.*s: %s\n", (secs / 3600) % 24,
               (secs / 60) % 60, secs % 60, colour, static_cast<int>(level.size()), level.data(),
               reset, static_cast<int>(event.target.size()), event.target.data(), text.c_str());
  std::fflush(out_);
}

void fatal(std::string_view message, const char* file, int line) {
  emit(Level::Error, "tavro::fatal", message, {field("file", file), field("line", line)});
  // Written directly as well, so the reason reaches stderr even when no layer is installed.
  std::fprintf(stderr, "fatal: %.*s (%s:%d)\n", static_cast<int>(message.size()), message.data(),
               file, line);
  std::abort();
}

}  // namespace tavro::base::log
