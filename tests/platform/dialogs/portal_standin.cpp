// A stand-in desktop portal FileChooser for the dialog tests, run on a private session bus.
//   portal_standin MODE RECORD_FILE READY_FILE
// MODE: "uri:<uri>" answers that URI at once; "cancel" answers cancelled; "late:<ms>:<uri>"
// answers after a pause; "never" keeps the dialog open; "forged:<uri>" first sends a Response
// with that URI from another connection, then answers cancelled itself. Each call is recorded in
// RECORD_FILE (method, then the options as text); READY_FILE gets the process id once the name
// is owned.
#include <gio/gio.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Answers FileChooser calls over D-Bus with a scripted result. main fills the shared globals
// before it registers the object, since on_call reads the mode and record path from them. Each
// call goes to on_call, which records it, replies with a request path and, unless the mode keeps
// the dialog open, starts a timer; send_response then emits the Response signal on that path from
// the main loop.
const char* XML = R"(<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <method name="SaveFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>)";

std::string g_mode;
std::string g_record;
std::string g_ready;
GDBusConnection* g_bus = nullptr;

// Allocated by on_call and owned by the timer once that is started; send_response deletes it, or
// on_call itself when no answer is due.
struct Pending {
  std::string sender;
  std::string path;
  guint response;
  std::string uri;
};

gboolean send_response(gpointer data) {
  auto* p = static_cast<Pending*>(data);
  GVariantBuilder results;
  g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
  if (!p->uri.empty()) {
    const char* uris[] = {p->uri.c_str(), nullptr};
    g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, 1));
  }
  // Addressed to the caller's unique name, so it is not broadcast. Building the tuple also
  // consumes the results builder, which therefore needs no clearing.
  g_dbus_connection_emit_signal(g_bus, p->sender.c_str(), p->path.c_str(),
                                "org.freedesktop.portal.Request", "Response",
                                g_variant_new("(ua{sv})", p->response, &results), nullptr);
  g_dbus_connection_flush_sync(g_bus, nullptr, nullptr);
  delete p;
  // Keeps the timer to a single run; another would use the deleted p.
  return G_SOURCE_REMOVE;
}

// Turns a unique bus name into one element of an object path, where colons and dots are not
// allowed: ":1.42" becomes "1_42".
std::string sender_part(const char* sender) {
  std::string s = sender;
  if (!s.empty() && s.front() == ':') s.erase(0, 1);
  for (char& c : s) {
    if (c == '.') c = '_';
  }
  return s;
}

void forge(const std::string& sender, const std::string& path, const std::string& uri) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // A private connection gets a unique name of its own, whereas g_bus_get_sync would return the
  // shared g_bus and the signal would carry the real sender.
  GDBusConnection* other = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  if (other == nullptr) return;
  GVariantBuilder results;
  g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
  const char* uris[] = {uri.c_str(), nullptr};
  g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, 1));
  g_dbus_connection_emit_signal(other, sender.c_str(), path.c_str(),
                                "org.freedesktop.portal.Request", "Response",
                                g_variant_new("(ua{sv})", 0U, &results), nullptr);
  g_dbus_connection_flush_sync(other, nullptr, nullptr);
  g_object_unref(other);
}

void on_call(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar* method,
             GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
  const gchar* parent = nullptr;
  const gchar* title = nullptr;
  GVariant* options = nullptr;
  // The two strings are borrowed from parameters, but options is a new reference and has to be
  // released.
  g_variant_get(parameters, "(&s&s@a{sv})", &parent, &title, &options);
  gchar* text = g_variant_print(options, TRUE);
  {
    // The inner scope closes the file before the reply goes out, so a caller that has its reply
    // can already read the record.
    std::ofstream out(g_record, std::ios::app);
    out << method << "\n" << title << "\n" << text << "\n";
  }
  g_free(text);
  // Stays "t" when the options hold no handle_token. A found token points into options, so the
  // path is built before the unref.
  const gchar* token = "t";
  g_variant_lookup(options, "handle_token", "&s", &token);
  const std::string path =
      std::string("/org/freedesktop/portal/desktop/request/") + sender_part(sender) + "/" + token;
  g_variant_unref(options);
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", path.c_str()));

  auto* p = new Pending{sender, path, 0, ""};
  guint delay = 0;
  if (g_mode.rfind("uri:", 0) == 0) {
    p->uri = g_mode.substr(4);
  } else if (g_mode == "cancel") {
    p->response = 1;
  } else if (g_mode.rfind("late:", 0) == 0) {
    const auto colon = g_mode.find(':', 5);
    delay = static_cast<guint>(std::stoul(g_mode.substr(5, colon - 5)));
    p->uri = g_mode.substr(colon + 1);
  } else if (g_mode.rfind("forged:", 0) == 0) {
    forge(sender, path, g_mode.substr(7));
    p->response = 1;
    // Leaves the forged signal time to arrive before the real cancellation.
    delay = 200;
  } else {  // never
    delete p;
    return;
  }
  // Even a delay of 0 waits for the main loop, so the answer follows the method reply queued above
  // on the same connection.
  g_timeout_add(delay, &send_response, p);
}

GVariant* on_get(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GError**,
                 gpointer) {
  return g_variant_new_uint32(3);
}

void on_name(GDBusConnection*, const gchar*, gpointer) {
  // The temporary stream closes at the end of the statement, so the process id is flushed at once.
  std::ofstream(g_ready) << getpid() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  g_mode = argv[1];
  g_record = argv[2];
  g_ready = argv[3];
  g_bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (g_bus == nullptr) return 1;
  GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(XML, nullptr);
  static const GDBusInterfaceVTable vtable = {&on_call, &on_get, nullptr, {}};
  // Registered before the name is requested, so whoever sees the ready file can call straight
  // away.
  g_dbus_connection_register_object(g_bus, "/org/freedesktop/portal/desktop", info->interfaces[0],
                                    &vtable, nullptr, nullptr, nullptr);
  g_bus_own_name_on_connection(g_bus, "org.freedesktop.portal.Desktop", G_BUS_NAME_OWNER_FLAGS_NONE,
                               &on_name, nullptr, nullptr, nullptr);
  // Never outlives a test that forgot it.
  g_timeout_add_seconds(
      60, [](gpointer) -> gboolean { std::exit(0); }, nullptr);
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  g_main_loop_run(loop);
  return 0;
}
