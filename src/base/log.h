#pragma once
// base/log.h: the program's log: events by level and target handed to the layers installed (the
// terminal printer is here), and TAVRO_FATAL for broken invariants.
//   log::warn("tavro_app::files", "autosave failed", {log::field("path", path.string())});
//
// Not here: the ring of this run's records (base/log_ring.h) and the per-target filter installed
// at start-up (app/startup/startup.h).
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Structured logging: every event has a level, a target (the module path that logged it, such as
// "tavro_game::edit"), a message and named fields. Layers receive the events: the terminal printer
// and the in-memory ring are the two the program installs at start-up.
namespace tavro::base::log {

enum class Level : std::uint8_t { Trace, Debug, Info, Warn, Error };

// "TRACE", "DEBUG", "INFO", "WARN", "ERROR".
std::string_view to_string(Level level);

struct Field {
  std::string name;
  std::string value;
};

Field field(std::string_view name, std::string_view value);
Field field(std::string_view name, const char* value);
Field field(std::string_view name, const std::string& value);
Field field(std::string_view name, long long value);
Field field(std::string_view name, unsigned long long value);
Field field(std::string_view name, int value);
Field field(std::string_view name, unsigned value);
Field field(std::string_view name, long value);
Field field(std::string_view name, unsigned long value);
Field field(std::string_view name, double value);
Field field(std::string_view name, bool value);

// One event as layers see it. The message is the field named "message"; fields keep the order in
// which they were recorded.
struct Event {
  Level level = Level::Info;
  std::string_view target;
  std::span<const Field> fields;
};

class Layer {
 public:
  virtual ~Layer() = default;
  virtual void on_event(const Event& event) = 0;
};

void add_layer(std::shared_ptr<Layer> layer);
void remove_all_layers();

// Events below this level are dropped before any layer sees them. Default: Info.
void set_min_level(Level level);
bool enabled(Level level);

// Hands an event to every layer; `fields` may hold "message" anywhere.
void dispatch(Level level, std::string_view target, std::span<const Field> fields);
void emit(Level level, std::string_view target, std::string_view message,
          std::initializer_list<Field> fields = {});

inline void trace(std::string_view target, std::string_view message,
                  std::initializer_list<Field> fields = {}) {
  emit(Level::Trace, target, message, fields);
}
inline void debug(std::string_view target, std::string_view message,
                  std::initializer_list<Field> fields = {}) {
  emit(Level::Debug, target, message, fields);
}
inline void info(std::string_view target, std::string_view message,
                 std::initializer_list<Field> fields = {}) {
  emit(Level::Info, target, message, fields);
}
inline void warn(std::string_view target, std::string_view message,
                 std::initializer_list<Field> fields = {}) {
  emit(Level::Warn, target, message, fields);
}
inline void error(std::string_view target, std::string_view message,
                  std::initializer_list<Field> fields = {}) {
  emit(Level::Error, target, message, fields);
}

// The text of an event as the terminal and the ring show it: the message first, then
// name=value for every other field, separated by spaces.
std::string message_text(std::span<const Field> fields);

// Prints events as "HH:MM:SS LEVEL target: message" lines (standard output by default), the level
// coloured unless NO_COLOR is set to a non-empty value (checked when the printer is made).
class TerminalLayer : public Layer {
 public:
  explicit TerminalLayer(std::FILE* out = stdout);
  void on_event(const Event& event) override;

 private:
  std::FILE* out_;
  bool colour_;
};

// Logs the message as an error, then aborts. For broken invariants only.
[[noreturn]] void fatal(std::string_view message, const char* file, int line);

}  // namespace tavro::base::log

#define TAVRO_FATAL(message) ::tavro::base::log::fatal((message), __FILE__, __LINE__)
