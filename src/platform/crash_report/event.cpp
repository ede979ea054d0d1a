/*
 * Turns an Event into one compact line of JSON text. Optional and empty fields are left out rather
 * than written as null or "", while the id, timestamp, level and platform are always present.
 * Lists are built as arrays first and then wrapped in an object under a fixed key, with frame_json
 * supplying each stack frame. Nothing is shared or kept between calls.
 */
#include "platform/crash_report/event.h"

#include <nlohmann/json.hpp>

namespace tavro::platform::crash_report {
namespace {

using nlohmann::ordered_json;

// Starts as an explicit object, so a frame with nothing known still becomes {} rather than null.
ordered_json frame_json(const StackFrame& f) {
  ordered_json j = ordered_json::object();
  if (!f.function.empty()) j["function"] = f.function;
  if (!f.filename.empty()) j["filename"] = f.filename;
  if (!f.module.empty()) j["module"] = f.module;
  if (!f.instruction_addr.empty()) j["instruction_addr"] = f.instruction_addr;
  if (f.lineno) j["lineno"] = *f.lineno;
  return j;
}

}  // namespace

std::string to_json(const Event& e) {
  ordered_json j;
  j["event_id"] = e.event_id;
  j["timestamp"] = e.timestamp;
  j["level"] = e.level;
  j["platform"] = e.platform;
  if (e.release) j["release"] = *e.release;
  if (e.environment) j["environment"] = *e.environment;
  if (e.server_name) j["server_name"] = *e.server_name;
  // The double braces make an object, not an array: a list whose elements are all pairs starting
  // with a string becomes key and value, here {"formatted": "..."}. The wrappers below rely on the
  // same rule.
  if (e.message) j["message"] = {{"formatted", *e.message}};
  if (e.logentry_message) j["logentry"] = {{"message", *e.logentry_message}};
  if (!e.exceptions.empty()) {
    ordered_json values = ordered_json::array();
    for (const auto& x : e.exceptions) {
      ordered_json v;
      v["type"] = x.type;
      if (x.value) v["value"] = *x.value;
      if (!x.module.empty()) v["module"] = x.module;
      if (!x.frames.empty()) {
        ordered_json frames = ordered_json::array();
        for (const auto& f : x.frames) frames.push_back(frame_json(f));
        v["stacktrace"] = {{"frames", frames}};
      }
      values.push_back(v);
    }
    j["exception"] = {{"values", values}};
  }
  if (!e.tags.empty()) j["tags"] = e.tags;
  if (!e.contexts.empty()) j["contexts"] = e.contexts;
  if (!e.breadcrumbs.empty()) {
    ordered_json values = ordered_json::array();
    for (const auto& b : e.breadcrumbs) {
      ordered_json v;
      v["timestamp"] = b.timestamp;
      if (!b.category.empty()) v["category"] = b.category;
      v["level"] = b.level;
      if (b.message) v["message"] = *b.message;
      if (!b.data.empty()) v["data"] = b.data;
      values.push_back(v);
    }
    j["breadcrumbs"] = {{"values", values}};
  }
  if (!e.debug_images.empty()) {
    ordered_json images = ordered_json::array();
    for (const auto& d : e.debug_images) {
      ordered_json v;
      v["type"] = d.type;
      if (d.code_file) v["code_file"] = *d.code_file;
      if (d.debug_file) v["debug_file"] = *d.debug_file;
      if (!d.image_addr.empty()) v["image_addr"] = d.image_addr;
      if (!d.code_id.empty()) v["code_id"] = d.code_id;
      images.push_back(v);
    }
    j["debug_meta"] = {{"images", images}};
  }
  if (!e.extra.empty()) j["extra"] = e.extra;
  // Indent -1 keeps everything on one line. The replace handler puts U+FFFD in place of invalid
  // UTF-8; the default handler would throw on such a byte and the report would be lost.
  return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace tavro::platform::crash_report
