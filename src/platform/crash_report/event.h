#pragma once
// platform/crash_report/event.h: a crash or error report as the crash-report service models it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavro::platform::crash_report {

struct StackFrame {
  std::string function{};
  std::string filename{};  // file of the source or the image, as known
  std::string module{};
  std::string instruction_addr{};  // "0x..." when known
  std::optional<std::uint32_t> lineno{};
  bool operator==(const StackFrame&) const = default;
};

struct Exception {
  std::string type{};                  // "std::runtime_error", "SIGSEGV"
  std::optional<std::string> value{};  // the message
  std::string module{};
  std::vector<StackFrame> frames{};  // outermost first
  bool operator==(const Exception&) const = default;
};

struct Breadcrumb {
  std::string timestamp{};  // RFC 3339 UTC
  std::string category{};
  std::string level = "info";
  std::optional<std::string> message{};
  std::map<std::string, std::string> data{};
  bool operator==(const Breadcrumb&) const = default;
};

// A program image loaded in the process. The native kinds ("elf", "macho", "pe", "symbolic") carry
// file paths; other kinds carry none.
struct DebugImage {
  std::string type = "elf";
  std::optional<std::string> code_file{};
  std::optional<std::string> debug_file{};
  std::string image_addr{};
  std::string code_id{};
  bool operator==(const DebugImage&) const = default;
};

// A structured context ("os", "device", an engine stage ...): named text values.
using Context = std::map<std::string, std::string>;

struct Event {
  std::string event_id{};   // 32 lowercase hex digits; filled when captured
  std::string timestamp{};  // RFC 3339 UTC; filled when captured
  std::string level = "error";
  std::string platform = "native";
  std::optional<std::string> release{};
  std::optional<std::string> environment{};
  std::optional<std::string> server_name{};
  std::optional<std::string> message{};
  std::optional<std::string> logentry_message{};  // the formatted message of a logged error
  std::vector<Exception> exceptions{};
  std::map<std::string, std::string> tags{};
  std::map<std::string, Context> contexts{};
  std::vector<Breadcrumb> breadcrumbs{};
  std::vector<DebugImage> debug_images{};
  std::map<std::string, std::string> extra{};
  bool operator==(const Event&) const = default;
};

// The event as the service's JSON.
std::string to_json(const Event& event);

}  // namespace tavro::platform::crash_report
