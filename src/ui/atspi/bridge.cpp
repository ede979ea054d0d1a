/*
 * Answers AT-SPI calls over D-Bus about the interface's windows and signals what changes in them,
 * so that a screen reader can follow along. On the interface's thread publish() records a window
 * and leaves the recording in `pending` under a mutex; an eventfd then wakes the bridge's thread,
 * which builds a Tree from it, compares it with the tree before and emits the differences. Calls
 * are answered from those trees on the bridge's thread, and an action asked for travels back
 * through `actions` to take_action(). The thread joins the session bus first, asks it whether
 * assistive technology is in use, and only then joins the accessibility bus. Each such join raises
 * `generation`, which makes publish() forget what it handed over and send every window again.
 */
#include "ui/atspi/bridge.h"

#include <dbus/dbus.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>

#include "base/log.h"
#include "base/utf8.h"
#include "ui/atspi/tree.h"
#include "ui/toolkit/input.h"

namespace tavro::ui::atspi {
namespace {

constexpr std::string_view TARGET = "atspi";

// Shares its beginning with OBJECT_PREFIX, but "root" does not start with the 'w' of a window's
// path, so the two cannot be confused.
constexpr const char* ROOT_PATH = "/org/a11y/atspi/accessible/root";
// Stands for "no object" in a reply: D-Bus has no empty object path, so a missing child or header
// still needs a well-formed one.
constexpr const char* NULL_PATH = "/org/a11y/atspi/null";
// Windows lie below this as /w<hex>, their objects as /w<hex>_<hex>; parse_path() reads what
// window_path() and object_path() write.
constexpr const char* OBJECT_PREFIX = "/org/a11y/atspi/accessible";
// Lies outside OBJECT_PREFIX, so join_bus() has to register it on its own.
constexpr const char* CACHE_PATH = "/org/a11y/atspi/cache";
constexpr const char* REGISTRY = "org.a11y.atspi.Registry";

constexpr const char* ACCESSIBLE = "org.a11y.atspi.Accessible";
constexpr const char* APPLICATION = "org.a11y.atspi.Application";
constexpr const char* COMPONENT = "org.a11y.atspi.Component";
constexpr const char* ACTION = "org.a11y.atspi.Action";
constexpr const char* TEXT = "org.a11y.atspi.Text";
constexpr const char* TABLE = "org.a11y.atspi.Table";
constexpr const char* TABLE_CELL = "org.a11y.atspi.TableCell";
constexpr const char* PROPERTIES = "org.freedesktop.DBus.Properties";
constexpr const char* EVENT_OBJECT = "org.a11y.atspi.Event.Object";
constexpr const char* EVENT_WINDOW = "org.a11y.atspi.Event.Window";
constexpr const char* EVENT_FOCUS = "org.a11y.atspi.Event.Focus";

// Without this match the session bus would not pass the signal on. session_filter() tests the
// interface again, since a filter sees all that arrives on the connection.
constexpr const char* STATUS_MATCH =
    "type='signal',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
    "path='/org/a11y/bus',arg0='org.a11y.Status'";

// How long a call to the session bus may take, and how often a missing bus is tried again.
constexpr int CALL_MS = 2000;
constexpr auto RETRY = std::chrono::seconds(2);

// Lower case without leading zeros. The longest value takes 16 digits and the closing zero, 17
// bytes of the 20.
std::string hex(std::uint64_t v) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%" PRIx64, v);
  return buf;
}

// The reverse of hex(): "1a" gives 1, then 1 * 16 + 10 = 26. Upper-case letters are refused, as
// hex() never writes them, and so are more than 16 digits, whose top bits the shift would push
// out.
std::optional<std::uint64_t> parse_hex(std::string_view s) {
  if (s.empty() || s.size() > 16) return std::nullopt;
  std::uint64_t v = 0;
  for (const char c : s) {
    v <<= 4;
    if (c >= '0' && c <= '9') {
      v |= static_cast<std::uint64_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      v |= static_cast<std::uint64_t>(c - 'a' + 10);
    } else {
      return std::nullopt;
    }
  }
  return v;
}

// Appending to a message.
class Out {
 public:
  // Writes to the message itself; with no parent there is nothing to close at the end.
  explicit Out(DBusMessage* m) { dbus_message_iter_init_append(m, &it_); }
  // Opens a container inside `parent`, which must not be written to until this object is gone.
  // `signature` is null for structs and dictionary entries, as libdbus asks.
  explicit Out(DBusMessageIter* parent, int type, const char* signature) : parent_(parent) {
    dbus_message_iter_open_container(parent, type, signature, &it_);
  }
  // Closing happens at the end of the scope, so an inner Out has to end before its outer one and
  // before the message is sent. Locals declared in nesting order do this by themselves.
  ~Out() {
    if (parent_ != nullptr) dbus_message_iter_close_container(parent_, &it_);
  }
  // A copy would close the same container a second time.
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;
  DBusMessageIter* it() { return &it_; }
  // libdbus takes the address of the pointer, not the pointer. The text has to be valid UTF-8 and
  // is cut at an embedded zero byte.
  Out& s(const std::string& v) {
    const char* p = v.c_str();
    dbus_message_iter_append_basic(&it_, DBUS_TYPE_STRING, &p);
    return *this;
  }
  Out& o(const std::string& v) {
    const char* p = v.c_str();
    dbus_message_iter_append_basic(&it_, DBUS_TYPE_OBJECT_PATH, &p);
    return *this;
  }
  Out& i(std::int32_t v) {
    dbus_message_iter_append_basic(&it_, DBUS_TYPE_INT32, &v);
    return *this;
  }
  Out& u(std::uint32_t v) {
    dbus_message_iter_append_basic(&it_, DBUS_TYPE_UINT32, &v);
    return *this;
  }
  Out& n(std::int16_t v) {
    dbus_message_iter_append_basic(&it_, DBUS_TYPE_INT16, &v);
    return *this;
  }
  // D-Bus booleans are 32 bits wide in libdbus, so the address of a C++ bool would make it read
  // past the value.
  Out& b(bool v) {
    const dbus_bool_t x = v ? TRUE : FALSE;
    dbus_message_iter_append_basic(&it_, DBUS_TYPE_BOOLEAN, &x);
    return *this;
  }
  Out& d(double v) {
    dbus_message_iter_append_basic(&it_, DBUS_TYPE_DOUBLE, &v);
    return *this;
  }

 private:
  DBusMessageIter* parent_ = nullptr;
  DBusMessageIter it_{};
};

// An object as AT-SPI names it to others: the connection's bus name and the path there, sent as
// the struct (so).
struct Ref {
  std::string bus;
  std::string path;
};

void append_ref(DBusMessageIter* it, const Ref& r) {
  Out st(it, DBUS_TYPE_STRUCT, nullptr);
  st.s(r.bus).o(r.path);
}

// Reading a call's arguments.
std::vector<std::int32_t> int_args(DBusMessage* m) {
  // Arguments of other types are skipped without leaving a gap: entry i is the i-th integer, not
  // the i-th argument. A call with (string, int) gives one entry.
  std::vector<std::int32_t> out;
  DBusMessageIter it;
  if (!dbus_message_iter_init(m, &it)) return out;
  do {
    const int t = dbus_message_iter_get_arg_type(&it);
    if (t == DBUS_TYPE_INT32) {
      std::int32_t v = 0;
      dbus_message_iter_get_basic(&it, &v);
      out.push_back(v);
    } else if (t == DBUS_TYPE_UINT32) {
      std::uint32_t v = 0;
      dbus_message_iter_get_basic(&it, &v);
      // Coordinate types arrive unsigned; component() casts them back, which restores the same
      // bits.
      out.push_back(static_cast<std::int32_t>(v));
    }
  } while (dbus_message_iter_next(&it));
  return out;
}

// Like int_args() for strings: Properties.Get carries interface and name, so it gives two entries.
std::vector<std::string> string_args(DBusMessage* m) {
  std::vector<std::string> out;
  DBusMessageIter it;
  if (!dbus_message_iter_init(m, &it)) return out;
  do {
    if (dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) {
      const char* v = nullptr;
      dbus_message_iter_get_basic(&it, &v);
      out.emplace_back(v != nullptr ? v : "");
    }
  } while (dbus_message_iter_next(&it));
  return out;
}

// AT-SPI counts text in characters, not bytes, so the bytes that start a character are counted:
// "é1" has three bytes and gives 2.
std::size_t code_points(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return !base::text::is_continuation_byte(c); }));
}

// Code points [start, end) of `s` (end < 0: to the end).
std::string code_point_range(const std::string& s, std::int32_t start, std::int32_t end) {
  // Walks the bytes while `at` counts characters. For "aéb" with [1, 2): byte 1 is character 1 and
  // becomes `from`, byte 2 continues it and is skipped, byte 3 is character 2 and becomes `to`, so
  // bytes 1 to 3 give "é".
  const auto count = static_cast<std::int32_t>(code_points(s));
  if (end < 0 || end > count) end = count;
  // Clamped after `end` is settled, so that start <= end holds and a reversed range gives an empty
  // text.
  start = std::clamp(start, 0, end);
  std::size_t from = s.size();
  std::size_t to = s.size();
  std::int32_t at = 0;
  // Runs one step past the last byte: an `end` equal to the character count is met only there.
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && base::text::is_continuation_byte(s[i])) continue;
    // s.size() doubles as "not found yet"; the test keeps the first hit.
    if (at == start && from == s.size()) from = i;
    if (at == end) {
      to = i;
      break;
    }
    ++at;
  }
  return s.substr(std::min(from, s.size()), to - std::min(from, to));
}

// Fixed English names, given for the plain and the localized request alike. A role without a case
// here reads as "unknown" to the reader.
std::string role_name(std::uint32_t r) {
  switch (r) {
    case role::APPLICATION:
      return "application";
    case role::FRAME:
      return "frame";
    case role::WINDOW:
      return "window";
    case role::PANEL:
      return "panel";
    case role::PUSH_BUTTON:
      return "push button";
    case role::CHECK_BOX:
      return "check box";
    case role::COMBO_BOX:
      return "combo box";
    case role::ENTRY:
      return "entry";
    case role::LABEL:
      return "label";
    case role::HEADING:
      return "heading";
    case role::TABLE:
      return "table";
    case role::TABLE_ROW:
      return "table row";
    case role::TABLE_CELL:
      return "table cell";
    case role::COLUMN_HEADER:
      return "column header";
    case role::MENU_ITEM:
      return "menu item";
    case role::MENU:
      return "menu";
    case role::MENU_BAR:
      return "menu bar";
    case role::IMAGE:
      return "image";
    case role::STATUS_BAR:
      return "status bar";
    case role::NOTIFICATION:
      return "notification";
    default:
      return "unknown";
  }
}

// The detail text of a StateChanged signal. A state that changes() may report needs a case here,
// or it goes out as "unknown".
std::string state_name(std::uint32_t s) {
  switch (s) {
    case state::CHECKED:
      return "checked";
    case state::EXPANDED:
      return "expanded";
    case state::ENABLED:
      return "enabled";
    case state::FOCUSED:
      return "focused";
    case state::SHOWING:
      return "showing";
    default:
      return "unknown";
  }
}

// The 64 state bits travel as two 32-bit words, the low one first: state number 33 is bit 1 of the
// second word.
void append_states(DBusMessageIter* it, std::uint64_t states) {
  Out a(it, DBUS_TYPE_ARRAY, "u");
  a.u(static_cast<std::uint32_t>(states & 0xFFFFFFFFU));
  a.u(static_cast<std::uint32_t>(states >> 32));
}

// What a path names.
struct Target {
  // Unknown is also what a path keeps that fails half-way, even when `window` has already been
  // filled in; `kind` therefore has to be tested first.
  enum class Kind : std::uint8_t { Root, Window, Object, Unknown };
  Kind kind = Kind::Unknown;
  toolkit::Id window = 0;
  std::uint64_t key = 0;
};

// "/org/a11y/atspi/accessible/w2a_1f" gives window 42 and key 31. This looks at the text alone;
// whether such a window or object exists is for answer() to find out.
Target parse_path(std::string_view path) {
  Target t;
  if (path == ROOT_PATH) {
    t.kind = Target::Kind::Root;
    return t;
  }
  const std::string_view prefix = OBJECT_PREFIX;
  // The length is tested before the two characters after the prefix are looked at.
  if (!path.starts_with(prefix) || path.size() < prefix.size() + 2 || path[prefix.size()] != '/' ||
      path[prefix.size() + 1] != 'w')
    return t;
  std::string_view rest = path.substr(prefix.size() + 2);
  const auto cut = rest.find('_');
  // Without a '_' `cut` is npos and the whole rest is read as the window's number.
  const auto w = parse_hex(rest.substr(0, cut));
  if (!w) return t;
  t.window = *w;
  if (cut == std::string_view::npos) {
    t.kind = Target::Kind::Window;
    return t;
  }
  const auto k = parse_hex(rest.substr(cut + 1));
  if (!k) return t;
  t.kind = Target::Kind::Object;
  t.key = *k;
  return t;
}

std::string window_path(toolkit::Id window) {
  return std::string(OBJECT_PREFIX) + "/w" + hex(window);
}
std::string object_path(toolkit::Id window, std::uint64_t key) {
  return window_path(window) + "_" + hex(key);
}

}  // namespace

// The bridge's whole state, grouped by the thread that may touch it. Only the atomics, what
// `mutex` guards, and `options` and `wake_fd`, both set before the thread starts, are used from
// both sides.
struct Bridge::Impl {
  // `wake` is called from both threads, so it has to stand that.
  BridgeOptions options;
  // Set by the bridge's thread in each turn of run(); publish() reads it to skip recording while
  // no reader can be reached.
  std::atomic<bool> listening{false};
  // One more each time the accessibility bus is joined: the windows are handed over afresh.
  std::atomic<std::uint64_t> generation{0};
  // run() looks at this once a turn, so setting it takes a signal() as well to end the poll.
  std::atomic<bool> stop{false};
  // An eventfd; -1 while it is not open.
  int wake_fd = -1;
  std::thread thread;

  // ---- shared with the interface's thread ----
  mutable std::mutex mutex;
  // Recordings handed over and not yet taken (none: the window closed).
  std::map<toolkit::Id, std::optional<std::shared_ptr<const Recorded>>> pending;
  // The widgets a reader asked to act, by window, oldest first. action() fills it and
  // take_action() empties it.
  std::unordered_map<toolkit::Id, std::vector<toolkit::Id>> actions;
  BridgeCounts counts;

  // ---- the interface's thread only ----
  std::unordered_map<toolkit::Id, std::shared_ptr<const Recorded>> last;
  // The `generation` for which `last` holds; it starts at 0, and the first join makes 1 of the
  // other, so that join already counts as new.
  std::uint64_t seen_generation = 0;
  std::chrono::steady_clock::time_point input_at{};  // when the user last acted

  // ---- the bridge's thread only ----
  DBusConnection* session = nullptr;
  DBusConnection* bus = nullptr;  // the accessibility bus
  bool enabled = false;           // the session bus's word
  bool status_changed = false;    // the word changed: to be asked again
  // The name the accessibility bus gave this connection; every reference sent out carries it.
  std::string unique_name;
  // What the application's root names as its parent.
  Ref desktop{REGISTRY, ROOT_PATH};
  std::int32_t app_id = 0;
  // The order also gives each window's index under the root, and the first one counts as the
  // active window.
  std::vector<toolkit::Id> windows;  // in the order they were first published
  std::unordered_map<toolkit::Id, Tree> trees;
  std::unordered_map<toolkit::Id, Pacer> pacers;  // when each window's live regions speak
  // No join is tried before this moment; empty means one may be tried at once.
  std::optional<std::chrono::steady_clock::time_point> retry_at;

  // The thread has to be joined by now, which ~Bridge() sees to: destroying a running std::thread
  // ends the process.
  ~Impl() {
    if (wake_fd >= 0) ::close(wake_fd);
  }

  // Adds one to the eventfd's counter, so several calls before the thread wakes merge into one
  // wake-up. A write that fails for a full counter loses nothing, as the thread is due to wake
  // anyway.
  void signal() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(wake_fd, &one, sizeof one);
  }

  // Takes the mutex, which is not recursive, so it must not be called with the lock held;
  // publish() and closed() change their counters directly for that reason.
  void count(std::uint64_t BridgeCounts::*field, std::uint64_t n = 1) {
    std::lock_guard lock(mutex);
    counts.*field += n;
  }

  // ---- the session bus ----
  static DBusHandlerResult session_filter(DBusConnection*, DBusMessage* m, void* self) {
    // Runs inside serve(session). It only notes that the word changed; the blocking question is
    // left to run(), outside the dispatch.
    if (!dbus_message_is_signal(m, PROPERTIES, "PropertiesChanged"))
      return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    const char* iface = nullptr;
    if (dbus_message_get_args(m, nullptr, DBUS_TYPE_STRING, &iface, DBUS_TYPE_INVALID) &&
        iface != nullptr && std::string_view(iface) == "org.a11y.Status")
      static_cast<Impl*>(self)->status_changed = true;
    return DBUS_HANDLER_RESULT_HANDLED;
  }

  // Sends a call on the session bus and waits for its reply (none on an error or time-out);
  // takes the call.
  DBusMessage* call(DBusMessage* m) const {
    DBusError err;
    dbus_error_init(&err);
    // Blocks the bridge's thread for up to CALL_MS, during which the accessibility bus is not
    // served either.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(session, m, CALL_MS, &err);
    dbus_message_unref(m);
    if (reply == nullptr) dbus_error_free(&err);
    return reply;
  }

  // Empty when the service does not answer or the value is no boolean; the caller decides what
  // that means.
  std::optional<bool> status_property(const char* name) const {
    DBusMessage* m =
        dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", PROPERTIES, "Get");
    if (m == nullptr) return std::nullopt;
    const char* iface = "org.a11y.Status";
    dbus_message_append_args(m, DBUS_TYPE_STRING, &iface, DBUS_TYPE_STRING, &name,
                             DBUS_TYPE_INVALID);
    DBusMessage* reply = call(m);
    if (reply == nullptr) return std::nullopt;
    std::optional<bool> out;
    DBusMessageIter it;
    // Get wraps its answer in a variant, so the boolean lies one level further in.
    if (dbus_message_iter_init(reply, &it) &&
        dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_VARIANT) {
      DBusMessageIter var;
      dbus_message_iter_recurse(&it, &var);
      if (dbus_message_iter_get_arg_type(&var) == DBUS_TYPE_BOOLEAN) {
        dbus_bool_t v = FALSE;
        dbus_message_iter_get_basic(&var, &v);
        out = v != FALSE;
      }
    }
    dbus_message_unref(reply);
    return out;
  }

  // Either flag is enough. A property that cannot be read counts as off, and two silent ones hold
  // the thread for up to 2 * CALL_MS.
  bool read_status() const {
    return status_property("IsEnabled").value_or(false) ||
           status_property("ScreenReaderEnabled").value_or(false);
  }

  bool join_session() {
    DBusError err;
    dbus_error_init(&err);
    // The address as the environment gives it now (libdbus keeps the first it read for the whole
    // process, which a session started again no longer has).
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') {
      // A connection opened by address has not yet said hello to the bus; it must be registered
      // before anything else is sent on it.
      session = dbus_connection_open_private(address, &err);
      if (session != nullptr && !dbus_bus_register(session, &err)) {
        // A private connection has to be closed before its last reference is given up.
        dbus_connection_close(session);
        dbus_connection_unref(session);
        session = nullptr;
      }
    } else {
      // This call registers the connection itself, unlike the branch above.
      session = dbus_bus_get_private(DBUS_BUS_SESSION, &err);
    }
    if (session == nullptr) {
      dbus_error_free(&err);
      return false;
    }
    // libdbus would otherwise end the whole process when the bus goes away; run() notices the loss
    // through serve() and joins again.
    dbus_connection_set_exit_on_disconnect(session, FALSE);
    dbus_connection_add_filter(session, &Impl::session_filter, this, nullptr);
    // Asked for before the status is read: a change that falls between the two then still arrives
    // as a signal.
    dbus_bus_add_match(session, STATUS_MATCH, nullptr);
    enabled = read_status();
    base::log::debug(TARGET, "session bus joined", {base::log::field("enabled", enabled)});
    return true;
  }

  // The accessibility bus is a bus of its own, and the service on the session bus knows its
  // address.
  std::optional<std::string> bus_address() const {
    DBusMessage* m =
        dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    if (m == nullptr) return std::nullopt;
    DBusMessage* reply = call(m);
    if (reply == nullptr) return std::nullopt;
    const char* address = nullptr;
    std::optional<std::string> out;
    // `address` points into the reply, so it is copied before the reply is given up.
    if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID) &&
        address != nullptr)
      out = address;
    dbus_message_unref(reply);
    return out;
  }

  // ---- the accessibility bus ----
  bool join_bus() {
    // Needs a joined session bus, which is asked for the address. On failure `bus` is null again
    // and run() sets the time of the next try.
    const auto address = bus_address();
    if (!address) return false;
    DBusError err;
    dbus_error_init(&err);
    bus = dbus_connection_open_private(address->c_str(), &err);
    if (bus == nullptr) {
      dbus_error_free(&err);
      return false;
    }
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    if (!dbus_bus_register(bus, &err)) {
      dbus_error_free(&err);
      // Closes the half-joined connection; the trees it clears as well are empty at this point.
      leave_bus();
      return false;
    }
    unique_name = dbus_bus_get_unique_name(bus);
    static const DBusObjectPathVTable vtable{
        .unregister_function = nullptr,
        .message_function = &Impl::on_message,
        .dbus_internal_pad1 = nullptr,
        .dbus_internal_pad2 = nullptr,
        .dbus_internal_pad3 = nullptr,
        .dbus_internal_pad4 = nullptr,
    };
    // One handler for all paths below the prefix: objects come and go with each tree, so their
    // paths are worked out per call instead of being registered one by one. Both handlers are in
    // place before Embed, after which the registry may call.
    dbus_connection_register_fallback(bus, OBJECT_PREFIX, &vtable, this);
    dbus_connection_register_object_path(bus, CACHE_PATH, &vtable, this);
    // Into the registry's desktop; its answer (the desktop's own reference) is not waited for.
    DBusMessage* m =
        dbus_message_new_method_call(REGISTRY, ROOT_PATH, "org.a11y.atspi.Socket", "Embed");
    if (m != nullptr) {
      Out out(m);
      append_ref(out.it(), {unique_name, ROOT_PATH});
      dbus_connection_send(bus, m, nullptr);
      dbus_message_unref(m);
    }
    dbus_connection_flush(bus);
    count(&BridgeCounts::connections);
    // Raised before run() sets `listening`, so that publish() finds the new number and hands the
    // windows over.
    generation.fetch_add(1);
    base::log::info(TARGET, "on the accessibility bus", {base::log::field("name", unique_name)});
    return true;
  }

  // Does nothing when the bus is not joined, so run() may call it after any loss. The trees go
  // too: for the next bus the windows are handed over from the start.
  void leave_bus() {
    if (bus == nullptr) return;
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    bus = nullptr;
    trees.clear();
    pacers.clear();
    windows.clear();
  }

  // The word on `enabled` came from this bus and does not outlast it.
  void leave_session() {
    if (session == nullptr) return;
    dbus_connection_close(session);
    dbus_connection_unref(session);
    session = nullptr;
    enabled = false;
  }

  // run() calls this in every turn, so the interface is woken only when the value really changes.
  void set_listening(bool on) {
    if (listening.exchange(on) != on && options.wake) options.wake();
  }

  // ---- answering ----
  Ref ref(toolkit::Id window, std::size_t object) const {
    const Tree& t = trees.at(window);
    return {unique_name,
            object == NONE ? window_path(window) : object_path(window, t.objects[object].key)};
  }
  Ref null_ref() const { return {unique_name, NULL_PATH}; }
  Ref root_ref() const { return {unique_name, ROOT_PATH}; }

  // Called by libdbus from serve(bus) for both registrations. Signals and replies are passed on; a
  // call is counted whether it was answered or refused.
  static DBusHandlerResult on_message(DBusConnection* c, DBusMessage* m, void* self) {
    auto& impl = *static_cast<Impl*>(self);
    if (dbus_message_get_type(m) != DBUS_MESSAGE_TYPE_METHOD_CALL)
      return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    DBusMessage* reply = impl.answer(m);
    // answer() returns null for an interface or method the object does not have.
    if (reply == nullptr) {
      reply = dbus_message_new_error(m, DBUS_ERROR_UNKNOWN_METHOD, "no such method");
    }
    if (reply != nullptr) {
      dbus_connection_send(c, reply, nullptr);
      dbus_message_unref(reply);
    }
    impl.count(&BridgeCounts::requests);
    return DBUS_HANDLER_RESULT_HANDLED;
  }

  DBusMessage* answer(DBusMessage* m) {
    // The interface is optional in a D-Bus call, so null becomes an empty text, which matches none
    // of the interfaces below.
    const char* path_c = dbus_message_get_path(m);
    const char* iface_c = dbus_message_get_interface(m);
    const char* member_c = dbus_message_get_member(m);
    const std::string_view path = path_c != nullptr ? path_c : "";
    const std::string_view iface = iface_c != nullptr ? iface_c : "";
    const std::string_view member = member_c != nullptr ? member_c : "";
    if (path == CACHE_PATH) {
      if (member != "GetItems") return nullptr;
      DBusMessage* r = dbus_message_new_method_return(m);
      Out out(r);
      // The cache always reads as empty but with the full signature, so a reader has to ask the
      // objects themselves. The destructor of `a` closes the array before the caller sends `r`.
      Out a(out.it(), DBUS_TYPE_ARRAY, "((so)(so)(so)iiassusau)");
      return r;
    }
    const Target t = parse_path(path);
    if (t.kind == Target::Kind::Unknown) return gone(m, member);
    // The path reads well, but the window has closed or belongs to an earlier bus.
    if (t.kind != Target::Kind::Root && !trees.contains(t.window)) return gone(m, member);
    std::size_t object = NONE;
    if (t.kind == Target::Kind::Object) {
      // Paths carry the key, the handlers work with the index. It is looked up for each call,
      // because take_pending() replaces the tree and the index with it.
      const auto at = trees.at(t.window).index_of(t.key);
      if (!at) return gone(m, member);
      object = *at;
    }
    // Goes first because it makes its own replies; the handlers below share `r`, which is thrown
    // away whole if none knows the method.
    if (iface == PROPERTIES) return properties(m, t, object, member);
    DBusMessage* r = dbus_message_new_method_return(m);
    bool known = false;
    if (iface == ACCESSIBLE) {
      known = accessible(m, r, t, object, member);
    } else if (iface == APPLICATION && t.kind == Target::Kind::Root) {
      if (member == "GetLocale") {
        Out(r).s("");
        known = true;
      }
    } else if (t.kind != Target::Kind::Root) {
      if (iface == COMPONENT) {
        known = component(m, r, t, object, member);
      } else if (iface == ACTION && object != NONE) {
        // From here on NONE is refused: these handlers use `object` as an index right away, while
        // component() also serves the window.
        known = action(m, r, t, object, member);
      } else if (iface == TEXT && object != NONE) {
        known = text(m, r, t, object, member);
      } else if (iface == TABLE && object != NONE) {
        known = table(m, r, t, object, member);
      } else if (iface == TABLE_CELL && object != NONE) {
        known = table_cell(r, t, object, member);
      }
    }
    if (known) return r;
    dbus_message_unref(r);
    return nullptr;
  }

  // A node that has gone: its state says so, everything else is an error.
  static DBusMessage* gone(DBusMessage* m, std::string_view member) {
    // Judged by the method's name alone, whatever the interface. DEFUNCT is a bit's number, hence
    // the shift.
    if (member == "GetState") {
      DBusMessage* r = dbus_message_new_method_return(m);
      Out out(r);
      append_states(out.it(), std::uint64_t{1} << state::DEFUNCT);
      return r;
    }
    return dbus_message_new_error(m, "org.freedesktop.DBus.Error.UnknownObject",
                                  "the object has gone");
  }

  // Null for the root and for a window. The pointer holds only until the window's tree is
  // replaced.
  const Object* object_of(const Target& t, std::size_t object) const {
    return object == NONE ? nullptr : &trees.at(t.window).objects[object];
  }

  // The root's children are the windows in the order of `windows`; for a window `object` is NONE,
  // which children_of() takes as the window's own level.
  std::vector<Ref> children(const Target& t, std::size_t object) const {
    std::vector<Ref> out;
    if (t.kind == Target::Kind::Root) {
      for (const toolkit::Id w : windows) out.push_back({unique_name, window_path(w)});
      return out;
    }
    for (const std::size_t c : trees.at(t.window).children_of(object))
      out.push_back(ref(t.window, c));
    return out;
  }

  // A top node has NONE as its parent, which ref() turns into the window's path.
  Ref parent(const Target& t, std::size_t object) const {
    if (t.kind == Target::Kind::Root) return desktop;
    if (t.kind == Target::Kind::Window) return root_ref();
    return ref(t.window, trees.at(t.window).objects[object].parent);
  }

  // The root's place in the desktop is not known here, hence -1.
  std::int32_t index_in_parent(const Target& t, std::size_t object) const {
    if (t.kind == Target::Kind::Root) return -1;
    if (t.kind == Target::Kind::Window) {
      const auto it = std::find(windows.begin(), windows.end(), t.window);
      return it == windows.end() ? -1 : static_cast<std::int32_t>(it - windows.begin());
    }
    return static_cast<std::int32_t>(trees.at(t.window).objects[object].index_in_parent);
  }

  std::uint32_t role_of(const Target& t, std::size_t object) const {
    if (t.kind == Target::Kind::Root) return role::APPLICATION;
    if (t.kind == Target::Kind::Window) return role::FRAME;
    return trees.at(t.window).objects[object].role;
  }

  std::string name_of(const Target& t, std::size_t object) const {
    if (t.kind == Target::Kind::Root) return options.name;
    if (t.kind == Target::Kind::Window) return trees.at(t.window).title;
    return trees.at(t.window).objects[object].name;
  }

  // `<<` binds tighter than `|`, so each term is one bit. The root reports no states at all.
  std::uint64_t states_of(const Target& t, std::size_t object) const {
    if (t.kind == Target::Kind::Root) return 0;
    if (t.kind == Target::Kind::Window) {
      std::uint64_t s = std::uint64_t{1} << state::VISIBLE | std::uint64_t{1} << state::SHOWING |
                        std::uint64_t{1} << state::ENABLED | std::uint64_t{1} << state::SENSITIVE;
      // Agrees with window_opened(), which signals "active" for the first window alone.
      if (!windows.empty() && windows.front() == t.window) s |= std::uint64_t{1} << state::ACTIVE;
      return s;
    }
    return trees.at(t.window).objects[object].states;
  }

  // Tells a reader which interfaces to ask for, so a new one needs a line here as well as a branch
  // in answer().
  std::vector<std::string> interfaces_of(const Target& t, std::size_t object) const {
    std::vector<std::string> out{ACCESSIBLE};
    if (t.kind == Target::Kind::Root) {
      out.emplace_back(APPLICATION);
      return out;
    }
    out.emplace_back(COMPONENT);
    const Object* o = object_of(t, object);
    if (o == nullptr) return out;
    if (o->actionable()) out.emplace_back(ACTION);
    if (o->has_text()) out.emplace_back(TEXT);
    if (o->is_table()) out.emplace_back(TABLE);
    // A row is left out even where is_cell() accepts it.
    if (o->is_cell() && o->kind != toolkit::Role::Row) out.emplace_back(TABLE_CELL);
    return out;
  }

  // The window's own rectangle: what its top nodes cover.
  toolkit::Rect window_bounds(const Tree& tree) const {
    // Stays an empty rectangle at the origin for a window without top nodes.
    toolkit::Rect r{{0, 0}, {0, 0}};
    // Growing from the zero rectangle would stretch the result to the origin: one node from (100,
    // 50) to (200, 90) would give (0, 0) to (200, 90).
    bool first = true;
    for (const std::size_t c : tree.top) {
      const toolkit::Rect& b = tree.objects[c].bounds;
      if (first) {
        r = b;
        first = false;
      } else {
        r.min.x = std::min(r.min.x, b.min.x);
        r.min.y = std::min(r.min.y, b.min.y);
        r.max.x = std::max(r.max.x, b.max.x);
        r.max.y = std::max(r.max.y, b.max.y);
      }
    }
    return r;
  }

  toolkit::Rect bounds_of(const Target& t, std::size_t object) const {
    const Tree& tree = trees.at(t.window);
    return object == NONE ? window_bounds(tree) : tree.objects[object].bounds;
  }

  // (x, y, width, height) of a rectangle of the window in the coordinates asked for: the
  // desktop's (0), the window's (1), the parent's (2).
  std::array<std::int32_t, 4> extents(const Target& t, std::size_t object,
                                      std::uint32_t coords) const {
    const Tree& tree = trees.at(t.window);
    const toolkit::Rect b = bounds_of(t, object);
    float x = b.min.x;
    float y = b.min.y;
    // Bounds are kept in window coordinates, so 1 needs no change. A node at (30, 40) in a window
    // at (100, 200) gives (130, 240) for 0, and with a parent at (10, 10) it gives (20, 30) for 2.
    // A window asked for 2 keeps its own coordinates.
    if (coords == 0) {
      x += tree.origin.x;
      y += tree.origin.y;
    } else if (coords == 2 && object != NONE) {
      const std::size_t p = tree.objects[object].parent;
      const toolkit::Rect pb = p == NONE ? window_bounds(tree) : tree.objects[p].bounds;
      x -= pb.min.x;
      y -= pb.min.y;
    }
    // Values that are not finite become 0. The limit of 1e9 keeps the number within 32 bits, and
    // also the sum of a position and a size that inside() forms: at most 2e9, below 2147483647.
    auto whole = [](float v) {
      return std::isfinite(v) ? static_cast<std::int32_t>(std::lround(std::clamp(v, -1e9F, 1e9F)))
                              : 0;
    };
    return {whole(x), whole(y), whole(b.max.x - b.min.x), whole(b.max.y - b.min.y)};
  }

  bool accessible(DBusMessage* m, DBusMessage* r, const Target& t, std::size_t object,
                  std::string_view member) {
    Out out(r);
    const auto args = int_args(m);
    if (member == "GetChildAtIndex") {
      const auto kids = children(t, object);
      // A missing index becomes -1 and is answered like one out of range, with the null reference
      // rather than an error.
      const std::int32_t i = args.empty() ? -1 : args[0];
      append_ref(out.it(), i >= 0 && static_cast<std::size_t>(i) < kids.size()
                               ? kids[static_cast<std::size_t>(i)]
                               : null_ref());
    } else if (member == "GetChildren") {
      Out a(out.it(), DBUS_TYPE_ARRAY, "(so)");
      for (const Ref& c : children(t, object)) append_ref(a.it(), c);
    } else if (member == "GetIndexInParent") {
      out.i(index_in_parent(t, object));
    } else if (member == "GetRelationSet") {
      // Opened and closed empty: the reply has to carry the array's type even with nothing in it.
      Out a(out.it(), DBUS_TYPE_ARRAY, "(ua(so))");
    } else if (member == "GetRole") {
      out.u(role_of(t, object));
    } else if (member == "GetRoleName" || member == "GetLocalizedRoleName") {
      out.s(role_name(role_of(t, object)));
    } else if (member == "GetState") {
      append_states(out.it(), states_of(t, object));
    } else if (member == "GetAttributes") {
      Out a(out.it(), DBUS_TYPE_ARRAY, "{ss}");
      const Object* o = object_of(t, object);
      if (o != nullptr && o->live) {
        // Live regions are marked polite under both names.
        for (const char* k : {"live", "container-live"}) {
          // `e` ends with each turn of the loop, which closes one entry before the next is opened.
          Out e(a.it(), DBUS_TYPE_DICT_ENTRY, nullptr);
          e.s(k).s("polite");
        }
      }
      if (t.kind == Target::Kind::Root) {
        Out e(a.it(), DBUS_TYPE_DICT_ENTRY, nullptr);
        e.s("toolkit").s("Tavro");
      }
    } else if (member == "GetApplication") {
      append_ref(out.it(), root_ref());
    } else if (member == "GetInterfaces") {
      Out a(out.it(), DBUS_TYPE_ARRAY, "s");
      for (const auto& i : interfaces_of(t, object)) a.s(i);
    } else {
      return false;
    }
    return true;
  }

  bool component(DBusMessage* m, DBusMessage* r, const Target& t, std::size_t object,
                 std::string_view member) {
    Out out(r);
    const auto args = int_args(m);
    if (member == "GetExtents") {
      // Without a coordinate type the desktop's is assumed.
      const auto e = extents(t, object, args.empty() ? 0 : static_cast<std::uint32_t>(args[0]));
      Out st(out.it(), DBUS_TYPE_STRUCT, nullptr);
      st.i(e[0]).i(e[1]).i(e[2]).i(e[3]);
    } else if (member == "GetPosition") {
      const auto e = extents(t, object, args.empty() ? 0 : static_cast<std::uint32_t>(args[0]));
      out.i(e[0]).i(e[1]);
    } else if (member == "GetSize") {
      // The size is the same in all coordinates, so the type passed here makes no difference.
      const auto e = extents(t, object, 1);
      out.i(e[2]).i(e[3]);
    } else if (member == "Contains" || member == "GetAccessibleAtPoint") {
      // Both take x, y and the coordinate type; with fewer the call is refused as an unknown
      // method.
      if (args.size() < 3) return false;
      const auto coords = static_cast<std::uint32_t>(args[2]);
      // The right and bottom edges do not belong to the node, so neighbours that touch do not both
      // claim a point: x = 10 with width 5 covers 10 to 14.
      auto inside = [&](std::size_t o) {
        const auto e = extents(t, o, coords);
        return args[0] >= e[0] && args[0] < e[0] + e[2] && args[1] >= e[1] && args[1] < e[1] + e[3];
      };
      if (member == "Contains") {
        out.b(inside(object));
      } else {
        // The deepest child under the point.
        std::optional<std::size_t> hit;
        std::size_t at = object;
        // Goes one level down per turn and stops where no child holds the point. It does not go
        // back to try a sibling higher up.
        for (bool found = true; found;) {
          found = false;
          const auto& kids = trees.at(t.window).children_of(at);
          // From the last child to the first, so of two that overlap the later one wins.
          for (auto c = kids.rbegin(); c != kids.rend(); ++c) {
            if (inside(*c)) {
              hit = at = *c;
              found = true;
              break;
            }
          }
        }
        // Null when no child is under the point, even if the node asked does contain it.
        append_ref(out.it(), hit ? ref(t.window, *hit) : null_ref());
      }
    } else if (member == "GetLayer") {
      out.u(object == NONE ? 7U : 3U);
    } else if (member == "GetMDIZOrder") {
      out.n(0);
    } else if (member == "GrabFocus" || member == "ScrollTo" || member == "ScrollToPoint" ||
               member == "SetExtents" || member == "SetPosition" || member == "SetSize") {
      // These are known but declined: false says "not done", where an unknown method would be an
      // error.
      out.b(false);
    } else if (member == "GetAlpha") {
      out.d(1.0);
    } else {
      return false;
    }
    return true;
  }

  // An actionable object has exactly one action, at index 0; this is its name.
  static std::string action_name(const Object& o) {
    switch (o.kind) {
      case toolkit::Role::CheckBox:
        return "toggle";
      case toolkit::Role::ComboBox:
        return "press";
      case toolkit::Role::Cell:
      case toolkit::Role::Row:
        return "activate";
      default:
        return "click";
    }
  }

  bool action(DBusMessage* m, DBusMessage* r, const Target& t, std::size_t object,
              std::string_view member) {
    const Object& o = trees.at(t.window).objects[object];
    if (!o.actionable()) return false;
    Out out(r);
    const auto args = int_args(m);
    const bool first = !args.empty() && args[0] == 0;
    if (member == "DoAction") {
      // A disabled widget is refused here already; an index other than 0 or a missing one names no
      // action.
      const bool act = first && o.has(state::ENABLED);
      // The widget is not touched from this thread: its id is queued, and it acts once the
      // interface's thread fetches the id with take_action().
      if (act) {
        {
          std::lock_guard lock(mutex);
          auto& queue = actions[t.window];
          // A reader that asks without end is heard a bounded number of times a frame.
          if (queue.size() < 64) queue.push_back(o.id);
        }
        // Called after the lock is released, so a `wake` that leads back into take_action() cannot
        // deadlock.
        if (options.wake) options.wake();
      }
      out.b(act);
    } else if (member == "GetActions") {
      Out a(out.it(), DBUS_TYPE_ARRAY, "(sss)");
      Out st(a.it(), DBUS_TYPE_STRUCT, nullptr);
      st.s(action_name(o)).s("").s("");
    } else if (member == "GetName" || member == "GetLocalizedName") {
      out.s(first ? action_name(o) : "");
    } else if (member == "GetDescription" || member == "GetKeyBinding") {
      out.s("");
    } else {
      return false;
    }
    return true;
  }

  bool text(DBusMessage* m, DBusMessage* r, const Target& t, std::size_t object,
            std::string_view member) {
    const Object& o = trees.at(t.window).objects[object];
    Out out(r);
    const auto args = int_args(m);
    if (member == "GetText") {
      // Missing arguments mean the whole text: from 0, with -1 for the end.
      out.s(
          code_point_range(o.text, args.size() > 0 ? args[0] : 0, args.size() > 1 ? args[1] : -1));
    } else if (member == "GetCharacterCount") {
      out.i(static_cast<std::int32_t>(code_points(o.text)));
    } else if (member == "GetCaretOffset") {
      out.i(static_cast<std::int32_t>(o.caret));
    } else if (member == "GetNSelections") {
      out.i(o.selection_end > o.selection_start ? 1 : 0);
    } else if (member == "GetSelection") {
      // The one selection there is (none: an empty one at the caret).
      const bool any = o.selection_end > o.selection_start && args.size() > 0 && args[0] == 0;
      out.i(static_cast<std::int32_t>(any ? o.selection_start : o.caret))
          .i(static_cast<std::int32_t>(any ? o.selection_end : o.caret));
    } else if (member == "SetCaretOffset" || member == "SetSelection" || member == "AddSelection" ||
               member == "RemoveSelection") {
      // The caret is the user's: a reader reads it and does not move it.
      out.b(false);
    } else if (member == "GetStringAtOffset" || member == "GetTextAtOffset") {
      // The whole text is one line.
      out.s(o.text).i(0).i(static_cast<std::int32_t>(code_points(o.text)));
    } else {
      return false;
    }
    return true;
  }

  bool table(DBusMessage* m, DBusMessage* r, const Target& t, std::size_t object,
             std::string_view member) {
    const Tree& tree = trees.at(t.window);
    const Object& o = tree.objects[object];
    if (!o.is_table()) return false;
    Out out(r);
    const auto args = int_args(m);
    // At least 1, because the index methods below divide by it.
    const auto columns = static_cast<std::int32_t>(std::max<std::uint32_t>(1, o.columns));
    // A missing argument reads as -1, which the methods below treat like an index out of range.
    auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : -1; };
    // The header cell of a column is the child of the header row at that position; empty when the
    // table has no header row or the row has fewer cells.
    auto header_cell = [&](std::int32_t c) -> std::optional<std::size_t> {
      if (o.header == NONE || c < 0) return std::nullopt;
      const auto& kids = tree.objects[o.header].children;
      if (static_cast<std::size_t>(c) >= kids.size()) return std::nullopt;
      return kids[static_cast<std::size_t>(c)];
    };
    if (member == "GetAccessibleAt") {
      std::optional<std::size_t> c;
      // Tested before the cast, which would turn -1 into a huge row number.
      if (arg(0) >= 0 && arg(1) >= 0)
        c = tree.cell(o, static_cast<std::size_t>(arg(0)), static_cast<std::size_t>(arg(1)));
      append_ref(out.it(), c ? ref(t.window, *c) : null_ref());
    } else if (member == "GetIndexAt") {
      // Cells are numbered row by row: with 3 columns row 2, column 1 is 2 * 3 + 1 = 7, and the
      // next two methods get back 7 / 3 = 2 and 7 % 3 = 1.
      out.i(arg(0) < 0 || arg(1) < 0 ? -1 : arg(0) * columns + arg(1));
    } else if (member == "GetRowAtIndex") {
      out.i(arg(0) < 0 ? -1 : arg(0) / columns);
    } else if (member == "GetColumnAtIndex") {
      out.i(arg(0) < 0 ? -1 : arg(0) % columns);
    } else if (member == "GetColumnHeader") {
      const auto h = header_cell(arg(0));
      append_ref(out.it(), h ? ref(t.window, *h) : null_ref());
    } else if (member == "GetColumnDescription") {
      const auto h = header_cell(arg(0));
      out.s(h ? tree.objects[*h].name : std::string());
    } else if (member == "GetRowHeader") {
      append_ref(out.it(), null_ref());
    } else if (member == "GetRowDescription") {
      out.s("");
    } else if (member == "GetRowExtentAt" || member == "GetColumnExtentAt") {
      out.i(1);
    } else if (member == "GetSelectedRows" || member == "GetSelectedColumns") {
      // The tables report no selection: the lists are empty, the questions are answered false, and
      // a request to select is declined.
      Out a(out.it(), DBUS_TYPE_ARRAY, "i");
    } else if (member == "IsRowSelected" || member == "IsColumnSelected" ||
               member == "IsSelected" || member == "AddRowSelection" ||
               member == "AddColumnSelection" || member == "RemoveRowSelection" ||
               member == "RemoveColumnSelection") {
      out.b(false);
    } else if (member == "GetRowColumnExtentsAtIndex") {
      const std::int32_t i = arg(0);
      // In order: whether the index is valid, row, column, the two extents, and whether it is
      // selected. Index 7 with 3 columns gives true, 2, 1, 1, 1, false.
      out.b(i >= 0).i(i < 0 ? -1 : i / columns).i(i < 0 ? -1 : i % columns).i(1).i(1).b(false);
    } else {
      return false;
    }
    return true;
  }

  bool table_cell(DBusMessage* r, const Target& t, std::size_t object, std::string_view member) {
    const Tree& tree = trees.at(t.window);
    const Object& o = tree.objects[object];
    if (!o.is_cell()) return false;
    Out out(r);
    if (member == "GetRowColumnSpan") {
      out.i(o.row).i(o.column).i(1).i(1);
    } else if (member == "GetColumnHeaderCells") {
      Out a(out.it(), DBUS_TYPE_ARRAY, "(so)");
      const Object& table = tree.objects[o.table];
      // The column is compared with the header's length, as a cell may lie beyond the last header;
      // the list then stays empty.
      if (table.header != NONE && o.column >= 0 &&
          static_cast<std::size_t>(o.column) < tree.objects[table.header].children.size())
        append_ref(
            a.it(),
            ref(t.window, tree.objects[table.header].children[static_cast<std::size_t>(o.column)]));
    } else if (member == "GetRowHeaderCells") {
      Out a(out.it(), DBUS_TYPE_ARRAY, "(so)");
    } else {
      return false;
    }
    return true;
  }

  // Appends the value of property `name` of `iface` as a variant; false when there is none.
  bool property(DBusMessageIter* it, const Target& t, std::size_t object, std::string_view iface,
                std::string_view name) {
    // The variant is closed as the lambda returns, so on true it is complete. When no name matches
    // nothing has been opened, and the caller's message is still as it was.
    auto variant = [&](const char* sig, auto&& fill) {
      Out v(it, DBUS_TYPE_VARIANT, sig);
      fill(v);
      return true;
    };
    // Null for the root and for windows, which have a name, a parent and children but no
    // description or id of their own.
    const Object* o = object_of(t, object);
    if (iface == ACCESSIBLE) {
      if (name == "Name") return variant("s", [&](Out& v) { v.s(name_of(t, object)); });
      if (name == "Description")
        return variant("s", [&](Out& v) { v.s(o != nullptr ? o->description : std::string()); });
      if (name == "Parent")
        return variant("(so)", [&](Out& v) { append_ref(v.it(), parent(t, object)); });
      if (name == "ChildCount")
        return variant("i",
                       [&](Out& v) { v.i(static_cast<std::int32_t>(children(t, object).size())); });
      if (name == "Locale") return variant("s", [&](Out& v) { v.s(""); });
      if (name == "AccessibleId")
        return variant("s", [&](Out& v) { v.s(o != nullptr ? hex(o->key) : std::string()); });
      return false;
    }
    if (iface == APPLICATION && t.kind == Target::Kind::Root) {
      if (name == "ToolkitName") return variant("s", [&](Out& v) { v.s("Tavro"); });
      if (name == "Version") return variant("s", [&](Out& v) { v.s("1"); });
      if (name == "AtspiVersion") return variant("s", [&](Out& v) { v.s("2.1"); });
      if (name == "Id") return variant("i", [&](Out& v) { v.i(app_id); });
      return false;
    }
    // What follows reads the object itself.
    if (o == nullptr) return false;
    if (iface == ACTION && o->actionable() && name == "NActions")
      return variant("i", [&](Out& v) { v.i(1); });
    if (iface == TEXT && o->has_text()) {
      if (name == "CharacterCount")
        return variant("i", [&](Out& v) { v.i(static_cast<std::int32_t>(code_points(o->text))); });
      if (name == "CaretOffset") return variant("i", [&](Out& v) { v.i(0); });
      return false;
    }
    if (iface == TABLE && o->is_table()) {
      if (name == "NRows")
        return variant("i", [&](Out& v) { v.i(static_cast<std::int32_t>(o->rows.size())); });
      if (name == "NColumns")
        return variant("i", [&](Out& v) { v.i(static_cast<std::int32_t>(o->columns)); });
      if (name == "Caption" || name == "Summary")
        return variant("(so)", [&](Out& v) { append_ref(v.it(), null_ref()); });
      if (name == "NSelectedRows" || name == "NSelectedColumns")
        return variant("i", [&](Out& v) { v.i(0); });
      return false;
    }
    if (iface == TABLE_CELL && o->is_cell()) {
      if (name == "Position")
        return variant("(ii)", [&](Out& v) {
          Out st(v.it(), DBUS_TYPE_STRUCT, nullptr);
          st.i(o->row).i(o->column);
        });
      if (name == "RowSpan" || name == "ColumnSpan") return variant("i", [&](Out& v) { v.i(1); });
      if (name == "Table")
        return variant("(so)", [&](Out& v) { append_ref(v.it(), ref(t.window, o->table)); });
      return false;
    }
    return false;
  }

  DBusMessage* properties(DBusMessage* m, const Target& t, std::size_t object,
                          std::string_view member) {
    const auto args = string_args(m);
    // Get names the interface first and the property second.
    if (member == "Get" && args.size() >= 2) {
      DBusMessage* r = dbus_message_new_method_return(m);
      Out out(r);
      if (property(out.it(), t, object, args[0], args[1])) return r;
      dbus_message_unref(r);
      return dbus_message_new_error(m, DBUS_ERROR_UNKNOWN_PROPERTY, "no such property");
    }
    if (member == "GetAll" && !args.empty()) {
      DBusMessage* r = dbus_message_new_method_return(m);
      Out out(r);
      Out a(out.it(), DBUS_TYPE_ARRAY, "{sv}");
      // The properties that GetAll tries for each interface. Keep it in step with property(): a
      // name missing here is answered by Get but absent from GetAll.
      static const std::map<std::string, std::vector<std::string>, std::less<>> NAMES{
          {ACCESSIBLE, {"Name", "Description", "Parent", "ChildCount", "Locale", "AccessibleId"}},
          {APPLICATION, {"ToolkitName", "Version", "AtspiVersion", "Id"}},
          {ACTION, {"NActions"}},
          {TEXT, {"CharacterCount", "CaretOffset"}},
          {TABLE, {"NRows", "NColumns", "Caption", "Summary", "NSelectedRows", "NSelectedColumns"}},
          {TABLE_CELL, {"Position", "RowSpan", "ColumnSpan", "Table"}},
      };
      const auto names = NAMES.find(args[0]);
      // An interface that is not listed gives an empty dictionary, not an error.
      if (names != NAMES.end()) {
        for (const auto& n : names->second) {
          // Only properties the object has: an entry is opened only for those.
          DBusMessage* probe = dbus_message_new_method_return(m);
          // A trial run on a message that is thrown away: an entry once opened must get both key
          // and value, and by then it is too late to find that there is none. `p` has no container
          // to close, so it may outlive the message.
          Out p(probe);
          const bool has = property(p.it(), t, object, args[0], n);
          dbus_message_unref(probe);
          if (!has) continue;
          Out e(a.it(), DBUS_TYPE_DICT_ENTRY, nullptr);
          e.s(n);
          property(e.it(), t, object, args[0], n);
        }
      }
      return r;
    }
    if (member == "Set" && t.kind == Target::Kind::Root) {
      // The registry numbers the application.
      DBusMessageIter it;
      // Steps over the interface and the property's name to the value, which is stored if it is a
      // 32-bit integer.
      if (dbus_message_iter_init(m, &it) && dbus_message_iter_next(&it) &&
          dbus_message_iter_next(&it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_VARIANT) {
        DBusMessageIter v;
        dbus_message_iter_recurse(&it, &v);
        if (dbus_message_iter_get_arg_type(&v) == DBUS_TYPE_INT32)
          dbus_message_iter_get_basic(&v, &app_id);
      }
      return dbus_message_new_method_return(m);
    }
    return nullptr;
  }

  // ---- events ----
  void emit(const std::string& path, const char* iface, const char* member,
            const std::string& detail, std::int32_t d1, std::int32_t d2,
            const std::function<void(Out&)>& value, const char* sig) {
    // Needs a joined bus. It only queues the signal; take_pending() and speak_due() flush once
    // after their whole batch.
    DBusMessage* s = dbus_message_new_signal(path.c_str(), iface, member);
    if (s == nullptr) return;
    {
      Out out(s);
      // AT-SPI events share one layout: a detail text, two numbers, a variant and a dictionary,
      // which is left empty here.
      out.s(detail).i(d1).i(d2);
      {
        // In a block of its own because the variant has to be closed before the dictionary is
        // opened on the same message.
        Out v(out.it(), DBUS_TYPE_VARIANT, sig);
        value(v);
      }
      Out props(out.it(), DBUS_TYPE_ARRAY, "{sv}");
    }
    dbus_connection_send(bus, s, nullptr);
    dbus_message_unref(s);
    count(&BridgeCounts::events);
  }

  // Turns one difference between two trees into its signals. Key 0 stands for the window itself.
  void send(const Tree& tree, const Change& c) {
    using Kind = Change::Kind;
    const std::string path =
        c.key == 0 ? window_path(tree.window) : object_path(tree.window, c.key);
    // The variant is part of the layout, so events with nothing to say carry a 0.
    auto zero = [](Out& v) { v.i(0); };
    switch (c.kind) {
      case Kind::Focus:
        // Focus goes out twice, as a state change and as a Focus event, for readers that listen to
        // either.
        emit(path, EVENT_OBJECT, "StateChanged", "focused", 1, 0, zero, "i");
        emit(path, EVENT_FOCUS, "Focus", "", 0, 0, zero, "i");
        break;
      case Kind::Unfocused:
        emit(path, EVENT_OBJECT, "StateChanged", "focused", 0, 0, zero, "i");
        break;
      case Kind::NameChanged:
        emit(
            path, EVENT_OBJECT, "PropertyChange", "accessible-name", 0, 0,
            [&](Out& v) { v.s(c.text); }, "s");
        break;
      case Kind::Announced:
        // Shown again: a reader speaks a notification as it is shown, wherever the focus is.
        emit(path, EVENT_OBJECT, "StateChanged", state_name(c.state), 1, 0, zero, "i");
        count(&BridgeCounts::announced);
        break;
      case Kind::ChildAdded:
      case Kind::ChildRemoved:
        // A removed child is still named by its path. The new tree is in place by now, so a reader
        // that asks a node no longer in it is answered by gone().
        emit(
            path, EVENT_OBJECT, "ChildrenChanged", c.kind == Kind::ChildAdded ? "add" : "remove",
            static_cast<std::int32_t>(c.index), 0,
            [&](Out& v) {
              append_ref(v.it(), {unique_name, object_path(tree.window, c.child_key)});
            },
            "(so)");
        break;
      case Kind::StateChanged:
        emit(path, EVENT_OBJECT, "StateChanged", state_name(c.state), c.on ? 1 : 0, 0, zero, "i");
        break;
      case Kind::TextChanged:
        // The two numbers are where the change starts and how many characters it covers, not
        // bytes: "é1" inserted at 4 gives 4 and 2.
        emit(
            path, EVENT_OBJECT, "TextChanged", c.on ? "insert" : "delete",
            static_cast<std::int32_t>(c.index), static_cast<std::int32_t>(code_points(c.text)),
            [&](Out& v) { v.s(c.text); }, "s");
        break;
      case Kind::TextCaretMoved:
        emit(path, EVENT_OBJECT, "TextCaretMoved", "", static_cast<std::int32_t>(c.index), 0, zero,
             "i");
        break;
      case Kind::TextSelectionChanged:
        emit(path, EVENT_OBJECT, "TextSelectionChanged", "", 0, 0, zero, "i");
        break;
    }
  }

  // The window must already stand last in `windows`: its index is taken as size - 1, and front()
  // tells whether it is the first.
  void window_opened(toolkit::Id window) {
    const std::string path = window_path(window);
    const auto index = static_cast<std::int32_t>(windows.size() - 1);
    emit(
        ROOT_PATH, EVENT_OBJECT, "ChildrenChanged", "add", index, 0,
        [&](Out& v) {
          append_ref(v.it(), {unique_name, path});
        },
        "(so)");
    emit(
        path, EVENT_WINDOW, "Create", "", 0, 0, [](Out& v) { v.i(0); }, "i");
    // The main window is the active one: a reader follows the focus and the events of the
    // active window only (Orca asks for one before it reads anything of the application).
    if (windows.front() == window) {
      emit(
          path, EVENT_OBJECT, "StateChanged", "active", 1, 0, [](Out& v) { v.i(0); }, "i");
      emit(
          path, EVENT_WINDOW, "Activate", "", 0, 0, [](Out& v) { v.i(0); }, "i");
    }
  }

  void window_closed(toolkit::Id window) {
    const auto it = std::find(windows.begin(), windows.end(), window);
    if (it == windows.end()) return;
    // Taken, and the signals sent, before the window is erased, because the reader needs the index
    // at which it stood.
    const auto index = static_cast<std::int32_t>(it - windows.begin());
    const std::string path = window_path(window);
    emit(
        path, EVENT_WINDOW, "Destroy", "", 0, 0, [](Out& v) { v.i(0); }, "i");
    emit(
        ROOT_PATH, EVENT_OBJECT, "ChildrenChanged", "remove", index, 0,
        [&](Out& v) {
          append_ref(v.it(), {unique_name, path});
        },
        "(so)");
    windows.erase(it);
    trees.erase(window);
    pacers.erase(window);
  }

  // Takes the recordings handed over since the last time.
  void take_pending() {
    std::map<toolkit::Id, std::optional<std::shared_ptr<const Recorded>>> now;
    {
      std::lock_guard lock(mutex);
      // The lock covers only the swap. Building trees and writing to the bus happen without it, so
      // a slow bus does not hold up publish().
      now.swap(pending);
    }
    if (bus == nullptr) {
      count(&BridgeCounts::dropped,
            static_cast<std::uint64_t>(std::count_if(
                now.begin(), now.end(), [](const auto& p) { return p.second.has_value(); })));
      return;
    }
    for (auto& [window, recorded] : now) {
      if (!recorded) {
        // A window opened and closed between two turns shows up here without having been
        // announced; window_closed() ignores it.
        window_closed(window);
        continue;
      }
      Tree tree = build(window, **recorded);
      count(&BridgeCounts::trees);
      const auto old = trees.find(window);
      if (old == trees.end()) {
        // Window and tree are stored before window_opened(), which reads the order of `windows`.
        windows.push_back(window);
        const Tree& now = trees.emplace(window, std::move(tree)).first->second;
        window_opened(window);
        Pacer& pacer = pacers[window];
        const auto at = std::chrono::steady_clock::now();
        // There is no earlier tree to compare with, hence null. What comes of it passes the pacer
        // before it is sent.
        for (const Change& c : changes(nullptr, now))
          if (pacer.offer(c.key, at, (*recorded)->input_at)) send(now, c);
        continue;
      }
      // Compared before the move below, which overwrites the old tree.
      const std::vector<Change> cs = changes(&old->second, tree);
      // The new tree is in place before its events go out, so a reader that asks on receiving one
      // sees the new state.
      old->second = std::move(tree);
      Pacer& pacer = pacers[window];
      const auto now = std::chrono::steady_clock::now();
      for (const Change& c : cs) {
        // Only announcements are paced. One that is held back here is sent later by speak_due().
        if (c.kind == Change::Kind::Announced && !pacer.offer(c.key, now, (*recorded)->input_at))
          continue;
        send(old->second, c);
      }
    }
    dbus_connection_flush(bus);
  }

  // Shows again the notifications held until now (their labels hold the words of the latest
  // tree); those whose live regions went are dropped.
  void speak_due() {
    const auto now = std::chrono::steady_clock::now();
    bool sent = false;
    for (auto& [window, pacer] : pacers) {
      const auto tree = trees.find(window);
      for (const std::uint64_t key : pacer.due(now)) {
        // The window or the live region may have gone while its notification was held.
        if (tree == trees.end() || tree->second.find(key) == nullptr) continue;
        send(tree->second, {.kind = Change::Kind::Announced,
                            .key = key,
                            .child_key = 0,
                            .index = 0,
                            .state = state::SHOWING,
                            .on = true,
                            .text = {}});
        sent = true;
      }
    }
    if (sent) dbus_connection_flush(bus);
  }

  // When the first held notification is due.
  std::optional<std::chrono::steady_clock::time_point> next_due() const {
    // The earliest moment over all windows, empty when nothing is held; run() limits its sleep by
    // it.
    std::optional<std::chrono::steady_clock::time_point> out;
    for (const auto& [window, pacer] : pacers) {
      const auto at = pacer.next();
      if (at && (!out || *at < *out)) out = at;
    }
    return out;
  }

  // ---- the thread ----
  static bool serve(DBusConnection* c) {
    // With a time-out of 0 this only moves bytes that are ready; the waiting is done by the poll
    // in run().
    dbus_connection_read_write(c, 0);
    // Each call handles one message, and session_filter() and on_message() run from here. Stopping
    // early would leave messages in the queue.
    while (dbus_connection_dispatch(c) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    return dbus_connection_get_is_connected(c) != FALSE;
  }

  // A connection that is not there gives -1 and is left out of the poll.
  static int fd_of(DBusConnection* c) {
    int fd = -1;
    if (c == nullptr || !dbus_connection_get_unix_fd(c, &fd)) return -1;
    return fd;
  }

  // Each turn first brings the connections in line with the session bus's word, then sends what
  // the interface handed over, then sleeps until there is a wake-up, traffic or a due moment, and
  // at last serves both buses.
  void run() {
    using clock = std::chrono::steady_clock;
    while (!stop.load()) {
      const auto now = clock::now();
      // Worked out once per turn: after a session bus joined just now the accessibility bus may
      // follow in the same turn.
      const bool may_try = !retry_at || now >= *retry_at;
      if (session == nullptr && may_try) {
        if (!join_session()) retry_at = now + RETRY;
      }
      // The flag is cleared before the question is asked, so a signal dispatched later leads to
      // another question.
      if (session != nullptr && std::exchange(status_changed, false)) enabled = read_status();
      if (session != nullptr && enabled && bus == nullptr && may_try) {
        if (join_bus()) {
          // The windows are published afresh on the new bus.
          retry_at.reset();
        } else {
          retry_at = now + RETRY;
        }
      }
      if (bus != nullptr && !enabled) {
        base::log::info(TARGET, "assistive technology no longer in use");
        leave_bus();
      }
      // After joining or leaving and before anything is sent, so the interface learns of either in
      // the same turn.
      set_listening(bus != nullptr);
      if (bus != nullptr) {
        take_pending();
        // After take_pending(), so that held notifications are checked against the newest trees.
        speak_due();
      }

      std::array<pollfd, 3> fds{};
      nfds_t n = 0;
      // Always the first entry: the test after the poll relies on fds[0].
      fds[n++] = {.fd = wake_fd, .events = POLLIN, .revents = 0};
      const int sfd = fd_of(session);
      const int bfd = fd_of(bus);
      if (sfd >= 0)
        fds[n++] = {.fd = sfd,
                    .events = static_cast<short>(
                        POLLIN | (dbus_connection_has_messages_to_send(session) ? POLLOUT : 0)),
                    .revents = 0};
      if (bfd >= 0)
        fds[n++] = {.fd = bfd,
                    .events = static_cast<short>(
                        POLLIN | (dbus_connection_has_messages_to_send(bus) ? POLLOUT : 0)),
                    .revents = 0};
      int timeout = -1;
      std::optional<clock::time_point> wake_at = retry_at;
      if (const auto due = bus != nullptr ? next_due() : std::nullopt;
          due && (!wake_at || *due < *wake_at))
        wake_at = due;
      if (wake_at) {
        // The cast drops the fraction: with 3.7 ms left it gives 3, and the added 1 makes the poll
        // wait 4, so that it does not wake just before the moment.
        timeout = static_cast<int>(std::max<std::int64_t>(
            0,
            std::chrono::duration_cast<std::chrono::milliseconds>(*wake_at - clock::now()).count() +
                1));
      }
      // Something may already wait in a connection's buffer.
      const bool buffered = (session != nullptr && dbus_connection_get_dispatch_status(session) ==
                                                       DBUS_DISPATCH_DATA_REMAINS) ||
                            (bus != nullptr && dbus_connection_get_dispatch_status(bus) ==
                                                   DBUS_DISPATCH_DATA_REMAINS);
      ::poll(fds.data(), n, buffered ? 0 : timeout);
      if ((fds[0].revents & POLLIN) != 0) {
        std::uint64_t v = 0;
        // Reading sets the counter back to 0; without it each later poll would return at once.
        [[maybe_unused]] const auto got = ::read(wake_fd, &v, sizeof v);
      }
      if (session != nullptr && !serve(session)) {
        base::log::info(TARGET, "the session bus went away");
        // The accessibility bus goes too: its address and the word to use it came from the session
        // bus.
        leave_bus();
        leave_session();
        retry_at = clock::now() + RETRY;
      }
      if (bus != nullptr && !serve(bus)) {
        base::log::info(TARGET, "the accessibility bus went away");
        leave_bus();
        // Shorter than RETRY: the session bus is still there and only has to be asked for the
        // address again.
        retry_at = clock::now() + std::chrono::milliseconds(200);
      }
    }
    // Both connections are closed by the thread that used them.
    leave_bus();
    leave_session();
    // Calls `wake` a last time if the bridge was listening, so `wake` has to stay usable until
    // ~Bridge() has returned.
    set_listening(false);
  }
};

// Taken on the interface's thread. The bridge's thread works from this recording and never reads
// the Context.
Recorded recorded_of(const toolkit::Context& ui, std::string_view title) {
  Recorded r;
  r.title = std::string(title);
  // The corner that extents() adds for desktop coordinates.
  if (const auto& native = ui.native_state(); native && native->inner)
    r.origin = native->inner->min;
  r.nodes = ui.access().nodes();
  // A widget that tells the reader which of its nodes has the focus (a board's cell) says so.
  r.focused = ui.access().focus().value_or(ui.focused_widget());
  // Only the disabled widgets are listed; a widget not found here counts as enabled.
  for (const auto& w : ui.widgets_now()) {
    if (!w.enabled) r.disabled.push_back(w.id);
  }
  return r;
}

Bridge::Bridge(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<Bridge> Bridge::start(BridgeOptions options) {
  // Before any other use of libdbus here, since its calls then come from the bridge's own thread.
  dbus_threads_init_default();
  auto impl = std::make_unique<Impl>();
  impl->options = std::move(options);
  // Non-blocking, so that neither a read with nothing waiting nor a write to a full counter can
  // hang; close-on-exec keeps it out of child processes.
  impl->wake_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (impl->wake_fd < 0) return nullptr;
  // Stays valid when `impl` is moved into the Bridge, as moving a unique_ptr leaves the object
  // where it is.
  Impl* raw = impl.get();
  try {
    impl->thread = std::thread([raw] { raw->run(); });
  } catch (const std::system_error&) {
    // Without a thread there is no bridge; the destructor of Impl closes the eventfd.
    return nullptr;
  }
  return std::unique_ptr<Bridge>(new Bridge(std::move(impl)));
}

Bridge::~Bridge() {
  // `stop` comes before the signal: the other way round the thread could wake, find nothing to do
  // and sleep again. The join may take as long as a bus call in progress.
  impl_->stop.store(true);
  impl_->signal();
  if (impl_->thread.joinable()) impl_->thread.join();
}

// Relaxed is enough for a hint: an outdated answer costs one recording too many or one frame's
// delay.
bool Bridge::listening() const { return impl_->listening.load(std::memory_order_relaxed); }

std::optional<toolkit::Id> Bridge::take_action(toolkit::Id window) {
  std::optional<toolkit::Id> out;
  bool more = false;
  {
    std::lock_guard lock(impl_->mutex);
    const auto it = impl_->actions.find(window);
    if (it == impl_->actions.end() || it->second.empty()) return std::nullopt;
    // One action per call, the oldest first.
    out = it->second.front();
    it->second.erase(it->second.begin());
    more = !it->second.empty();
  }
  // Asks for another pass while actions are left, and does so outside the lock, as `wake` may lead
  // back into the bridge.
  if (more && impl_->options.wake) impl_->options.wake();
  return out;
}

void Bridge::publish(toolkit::Id window, std::string_view title, const toolkit::Context& ui) {
  Impl& impl = *impl_;
  if (!listening()) {
    // Nobody listens: nothing is kept.
    if (!impl.last.empty()) impl.last.clear();
    return;
  }
  // A bus joined since the last frame is handed every window afresh.
  if (const std::uint64_t g = impl.generation.load(); g != impl.seen_generation) {
    // Without clearing `last`, same() would find an unchanged window equal to what the old bus was
    // given, and the new one would never hear of it.
    impl.seen_generation = g;
    impl.last.clear();
  }
  // The user acted in this pass: a live region's change that follows is spoken at once.
  const auto& events = ui.input().events();
  // Mere pointer movement and the loss of focus do not count as acting. The time is kept across
  // passes and windows, since the change it causes may come later.
  if (ui.access().default_actions_asked() ||
      std::any_of(events.begin(), events.end(), [](const toolkit::InputEvent& e) {
        return !std::holds_alternative<toolkit::PointerMoved>(e) &&
               !std::holds_alternative<toolkit::FocusLost>(e);
      }))
    impl.input_at = std::chrono::steady_clock::now();
  // Shared, so `last` and `pending` can hold the same recording without a copy; it is not changed
  // after it is handed over.
  auto recorded = std::make_shared<Recorded>(recorded_of(ui, title));
  recorded->input_at = impl.input_at;
  auto& last = impl.last[window];
  // Most frames change nothing a reader could notice; they end here without waking the bridge's
  // thread.
  if (last && same(*last, *recorded)) return;
  last = recorded;
  {
    std::lock_guard lock(impl.mutex);
    // A new slot starts out empty, which would mean "closed", but it is filled before the lock is
    // released. A close not yet taken is overwritten in the same way.
    auto& slot = impl.pending[window];
    // One not yet taken gives way to this newer one.
    if (slot && *slot) ++impl.counts.dropped;
    slot = std::shared_ptr<const Recorded>(std::move(recorded));
    ++impl.counts.handed;
  }
  // After the slot is filled: a thread woken sooner could find nothing and sleep on.
  impl.signal();
}

void Bridge::closed(toolkit::Id window) {
  Impl& impl = *impl_;
  // A window that was not handed over since the last join is unknown to the reader, so there is
  // nothing to close.
  if (impl.last.erase(window) == 0) return;
  {
    std::lock_guard lock(impl.mutex);
    auto& slot = impl.pending[window];
    if (slot && *slot) ++impl.counts.dropped;
    // The empty value is the message that the window closed; it also replaces a recording not yet
    // taken, which no longer matters.
    slot = std::nullopt;
  }
  impl.signal();
}

BridgeCounts Bridge::counts() const {
  // Both threads add to the counters, so the copy is made under the lock and its figures belong
  // together.
  std::lock_guard lock(impl_->mutex);
  return impl_->counts;
}

}  // namespace tavro::ui::atspi
