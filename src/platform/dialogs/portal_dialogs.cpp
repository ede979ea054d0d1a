// The desktop portal's FileChooser over GDBus: whether it answers, one request on a thread of its
// own with a main context of its own, and the reader of its Response signal.
#include <gio/gio.h>

#include <atomic>
#include <memory>
#include <string>

#include "base/log.h"
#include "base/utf8.h"
#include "platform/dialogs/desktop_dialogs.h"
#include "platform/dialogs/desktop_dialogs_detail.h"

namespace tavro::platform::dialogs {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view TARGET = "tavro_base::dialogs";
constexpr const char* PORTAL = "org.freedesktop.portal.Desktop";
constexpr const char* PORTAL_PATH = "/org/freedesktop/portal/desktop";
constexpr const char* CHOOSER = "org.freedesktop.portal.FileChooser";
constexpr const char* REQUEST = "org.freedesktop.portal.Request";
// Bounds each blocking bus call that uses it, not the user's time in the dialog: the chooser call
// returns a request handle, and the answer comes later as a signal.
constexpr int CALL_TIMEOUT_MS = 5000;

struct GErrorFree {
  void operator()(GError* e) const { g_error_free(e); }
};
struct ObjectUnref {
  void operator()(gpointer p) const { g_object_unref(p); }
};
// Drops one full reference, so a Variant may hold only a reference it owns; a floating one has to
// be sunk first.
struct VariantUnref {
  void operator()(GVariant* v) const { g_variant_unref(v); }
};
using Connection = std::unique_ptr<GDBusConnection, ObjectUnref>;
using Variant = std::unique_ptr<GVariant, VariantUnref>;

// Takes ownership: the error is freed here and must not be touched by the caller afterwards. A
// null error gives an empty text.
std::string take_message(GError* error) {
  if (error == nullptr) return {};
  std::string m = error->message != nullptr ? error->message : "";
  g_error_free(error);
  return m;
}

Connection connect(const std::string& address) {
  GError* error = nullptr;
  // The message-bus flag makes GDBus register with the bus daemon while connecting, which gives
  // the connection the unique name that run_portal_request builds its request path from.
  auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  GDBusConnection* c =
      g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, &error);
  if (c == nullptr) {
    base::log::info(TARGET, "the session bus cannot be reached",
                    {base::log::field("error", take_message(error))});
    return nullptr;
  }
  return Connection(c);
}

// What the Response signal's parameters say: a path only for response 0 with a usable first URI.
std::optional<fs::path> answer_of(GVariant* parameters) {
  if (parameters == nullptr || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ua{sv})")))
    return std::nullopt;
  guint32 response = 2;
  GVariant* results = nullptr;
  g_variant_get(parameters, "(u@a{sv})", &response, &results);
  // "@a{sv}" hands over a new reference, so it is owned before the first early return; otherwise a
  // cancelled dialog would leak it.
  Variant owned(results);
  if (response != 0) return std::nullopt;
  // The lookup gives null both when "uris" is missing and when it is not an array of strings, so
  // either case reads as no answer.
  Variant uris(g_variant_lookup_value(results, "uris", G_VARIANT_TYPE_STRING_ARRAY));
  if (!uris || g_variant_n_children(uris.get()) == 0) return std::nullopt;
  gsize length = 0;
  Variant first(g_variant_get_child_value(uris.get(), 0));
  const gchar* uri = g_variant_get_string(first.get(), &length);
  auto path = path_of_file_uri(std::string_view(uri, length));
  if (!path)
    base::log::warn(TARGET, "the portal answered an address that is not a file of this machine");
  return path;
}

// "(0, [(0, '*.sgf')])" for each filter.
GVariant* filters_of(const base::dialogs::DialogRequest& request) {
  GVariantBuilder list;
  g_variant_builder_init(&list, G_VARIANT_TYPE("a(sa(us))"));
  for (const auto& filter : request.filters) {
    GVariantBuilder patterns;
    g_variant_builder_init(&patterns, G_VARIANT_TYPE("a(us)"));
    // A filter without extensions matches every file, rather than being sent with an empty pattern
    // list.
    if (filter.extensions.empty()) g_variant_builder_add(&patterns, "(us)", 0U, "*");
    for (const auto& ext : filter.extensions) {
      // Extensions come without their dot: "sgf" becomes "*.sgf". GVariant strings must be valid
      // UTF-8, hence the replacement here and for the filter's name.
      const std::string pattern = "*." + base::text::replace_invalid_utf8(ext);
      g_variant_builder_add(&patterns, "(us)", 0U, pattern.c_str());
    }
    const std::string name = base::text::replace_invalid_utf8(filter.name);
    g_variant_builder_add(&list, "(sa(us))", name.c_str(), &patterns);
  }
  return g_variant_builder_end(&list);
}

// Shared by both signal callbacks and the waiting loop without a lock, since the callbacks run
// only while that same thread iterates its context. Done with no answer means cancelled, unusable
// or the portal gone.
struct Wait {
  std::optional<fs::path> answer;
  bool done = false;
};

void on_response(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                 GVariant* parameters, gpointer data) {
  auto* wait = static_cast<Wait*>(data);
  // The first ending wins: a response that comes after the portal's loss was noted, or a second
  // response, changes nothing.
  if (wait->done) return;
  wait->answer = answer_of(parameters);
  wait->done = true;
}

void on_owner_changed(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                      GVariant* parameters, gpointer data) {
  auto* wait = static_cast<Wait*>(data);
  const gchar* name = nullptr;
  const gchar* before = nullptr;
  const gchar* after = nullptr;
  // "&s" borrows the strings from the parameters, so they are valid only during this callback. An
  // empty third string means the name has no owner any more, and no response can be expected.
  g_variant_get(parameters, "(&s&s&s)", &name, &before, &after);
  if (after != nullptr && *after == 0 && !wait->done) {
    base::log::warn(TARGET, "the desktop portal went away while its dialog was open");
    wait->done = true;
  }
}

// Runs `body` with a main context of its own pushed as the thread's default.
struct OwnContext {
  GMainContext* context = g_main_context_new();
  // GDBus delivers a signal to the context that was the thread's default when it was subscribed,
  // so this object has to exist before any subscription and be destroyed on the same thread.
  OwnContext() { g_main_context_push_thread_default(context); }
  ~OwnContext() {
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }
  OwnContext(const OwnContext&) = delete;
  OwnContext& operator=(const OwnContext&) = delete;
};

// Turns a unique bus name into the form used in request paths: ":1.42" becomes "1_42".
std::string sender_part(const char* unique_name) {
  std::string s = unique_name != nullptr ? unique_name : "";
  if (!s.empty() && s.front() == ':') s.erase(0, 1);
  for (char& c : s) {
    if (c == '.') c = '_';
  }
  return s;
}

// The counter is atomic because requests run on several threads; each call takes its own number,
// beginning with "tavro1".
std::string next_token() {
  static std::atomic<unsigned> counter{0};
  return "tavro" + std::to_string(++counter);
}
}  // namespace

std::optional<fs::path> read_portal_response(std::span<const std::uint8_t> body) {
  // Copied, so the serialised data is aligned as the reader needs whatever the caller holds.
  GBytes* bytes = g_bytes_new(body.data(), body.size());
  // FALSE says the bytes may be malformed, so GVariant checks them while reading. The new variant
  // is floating and is sunk to give the owner a full reference.
  Variant v(g_variant_ref_sink(g_variant_new_from_bytes(G_VARIANT_TYPE("(ua{sv})"), bytes, FALSE)));
  g_bytes_unref(bytes);
  return answer_of(v.get());
}

bool portal_available(const std::string& bus_address) {
  OwnContext own;
  Connection c = connect(bus_address);
  if (!c) return false;
  GError* error = nullptr;
  // Reading the chooser's "version" property proves the interface is there without opening a
  // dialog; the number itself is not looked at.
  GVariant* reply = g_dbus_connection_call_sync(
      c.get(), PORTAL, PORTAL_PATH, "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", CHOOSER, "version"), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE,
      CALL_TIMEOUT_MS, nullptr, &error);
  if (reply == nullptr) {
    base::log::info(TARGET, "no desktop portal file chooser",
                    {base::log::field("error", take_message(error))});
    return false;
  }
  g_variant_unref(reply);
  return true;
}

namespace detail {

// Test and insertion share one lock, so a context is either refused or seen by stop_all. The
// pointer must be a GMainContext, as stop_all casts it to one.
bool PortalStops::add(void* loop) {
  std::lock_guard lock(mutex_);
  if (stopped_) return false;
  loops_.insert(loop);
  return true;
}
void PortalStops::remove(void* loop) {
  std::lock_guard lock(mutex_);
  loops_.erase(loop);
}
// The flag is set before the wake-ups, so a woken loop finds stopped() true.
void PortalStops::stop_all() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  for (void* context : loops_) g_main_context_wakeup(static_cast<GMainContext*>(context));
}
bool PortalStops::stopped() {
  std::lock_guard lock(mutex_);
  return stopped_;
}

// Subscribes to the answer, asks the portal for the dialog, then iterates its own context until a
// callback sets done or the stops end it. Failure, cancelling and stopping all return none.
std::optional<fs::path> run_portal_request(const std::string& bus_address,
                                           base::dialogs::DialogKind kind,
                                           const base::dialogs::DialogRequest& request,
                                           PortalStops& stops) {
  OwnContext own;
  Connection c = connect(bus_address);
  if (!c) return std::nullopt;

  // Only the portal's own answer counts: its signals are taken from its unique name alone.
  GError* error = nullptr;
  Variant owner(g_dbus_connection_call_sync(
      c.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "GetNameOwner", g_variant_new("(s)", PORTAL), G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE,
      CALL_TIMEOUT_MS, nullptr, &error));
  if (!owner) {
    base::log::warn(TARGET, "the desktop portal is gone",
                    {base::log::field("error", take_message(error))});
    return std::nullopt;
  }
  const gchar* portal_owner = nullptr;
  g_variant_get(owner.get(), "(&s)", &portal_owner);
  const std::string owner_name = portal_owner;

  const std::string token = next_token();
  // The path the portal is expected to give the request, for example
  // "/org/freedesktop/portal/desktop/request/1_42/tavro1" for the connection ":1.42".
  std::string expected = std::string(PORTAL_PATH) + "/request/" +
                         sender_part(g_dbus_connection_get_unique_name(c.get())) + "/" + token;

  Wait wait;
  auto subscribe = [&](const std::string& path) {
    return g_dbus_connection_signal_subscribe(c.get(), owner_name.c_str(), REQUEST, "Response",
                                              path.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                              &on_response, &wait, nullptr);
  };
  // Subscribed before the call, because the response may arrive before the call's reply has been
  // handled; it then waits in the context until the loop below runs.
  guint response_id = subscribe(expected);
  const guint owner_id = g_dbus_connection_signal_subscribe(
      c.get(), "org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged",
      "/org/freedesktop/DBus", PORTAL, G_DBUS_SIGNAL_FLAGS_NONE, &on_owner_changed, &wait, nullptr);

  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
  g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
  if (kind == base::dialogs::DialogKind::Folder) {
    g_variant_builder_add(&options, "{sv}", "directory", g_variant_new_boolean(TRUE));
  } else if (!request.filters.empty()) {
    g_variant_builder_add(&options, "{sv}", "filters", filters_of(request));
  }
  if (kind == base::dialogs::DialogKind::Save) {
    const std::string name = safe_suggested_name(request.default_name);
    g_variant_builder_add(&options, "{sv}", "current_name", g_variant_new_string(name.c_str()));
  }
  if (request.start_folder && request.start_folder->is_absolute() &&
      (kind == base::dialogs::DialogKind::Save || kind == base::dialogs::DialogKind::Folder)) {
    // Sent as bytes with a closing NUL, not as a string, since a file path need not be valid
    // UTF-8.
    g_variant_builder_add(&options, "{sv}", "current_folder",
                          g_variant_new_bytestring(request.start_folder->c_str()));
  }
  const std::string title = base::text::replace_invalid_utf8(request.title);
  // Picking a folder also goes through "OpenFile"; the "directory" option set above makes the
  // difference.
  const char* method = kind == base::dialogs::DialogKind::Save ? "SaveFile" : "OpenFile";
  Variant handle(g_dbus_connection_call_sync(
      c.get(), PORTAL, PORTAL_PATH, CHOOSER, method,
      g_variant_new("(ssa{sv})", "", title.c_str(), &options), G_VARIANT_TYPE("(o)"),
      G_DBUS_CALL_FLAGS_NONE, CALL_TIMEOUT_MS, nullptr, &error));

  std::optional<fs::path> answer;
  if (!handle) {
    base::log::warn(TARGET, "the desktop portal refused the file dialog",
                    {base::log::field("error", take_message(error))});
  } else {
    const gchar* path = nullptr;
    g_variant_get(handle.get(), "(&o)", &path);
    if (expected != path) {  // an older portal names the request itself
      g_dbus_connection_signal_unsubscribe(c.get(), response_id);
      expected = path;
      response_id = subscribe(expected);
    }
    // If stopping has already begun, the wait is skipped and the dialog just opened is closed
    // below. A wake-up sent between the stopped() test and the blocking iteration is remembered by
    // GLib, so that iteration returns at once.
    if (stops.add(own.context)) {
      while (!wait.done && !stops.stopped()) g_main_context_iteration(own.context, TRUE);
      // Must come before the context is released, or stop_all could wake a freed one.
      stops.remove(own.context);
    }
    if (!wait.done) {  // stopped: the dialog is closed, never left on screen
      g_dbus_connection_call_sync(c.get(), PORTAL, expected.c_str(), REQUEST, "Close", nullptr,
                                  nullptr, G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
    }
    answer = std::move(wait.answer);
  }
  // Both subscriptions hold a pointer to the local wait, so they end before it goes out of scope.
  // By now response_id may be the second subscription, made for the portal's own path.
  g_dbus_connection_signal_unsubscribe(c.get(), response_id);
  g_dbus_connection_signal_unsubscribe(c.get(), owner_id);
  return answer;
}

}  // namespace detail
}  // namespace tavro::platform::dialogs
