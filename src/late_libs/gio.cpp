// GIO with GObject and GLib, opened on first use (library.h): the desktop portal's file dialogs
// over D-Bus, and the errors the keyring reports. GVariant's calls with variable arguments are
// passed on to their forms that take a va_list. Missing, no connection is made (null), so the
// dialogs go to their other helpers.
#include <gio/gio.h>

#include <cstdarg>

#include "late_libs/forward.h"

using tavro::late_libs::gio;

// Fallbacks are null, FALSE or 0, and the functions without a result do nothing. A GError**
// argument isn't filled in on that path, so a caller that gets null must check the error pointer
// before reading its message. g_main_context_iteration returns FALSE at once even when may_block
// is set, so a loop around it won't wait. A failed subscription gives 0 and never calls
// user_data_free_func. g_variant_type_checked_ is here because the G_VARIANT_TYPE macro expands to
// a call of it.
TAVRO_LATE_VOID(gio(), g_error_free, (GError * error), (error))
TAVRO_LATE_VOID(gio(), g_object_unref, (gpointer object), (object))
TAVRO_LATE(gio(), GBytes*, g_bytes_new, nullptr, (gconstpointer data, gsize size), (data, size))
TAVRO_LATE_VOID(gio(), g_bytes_unref, (GBytes * bytes), (bytes))

TAVRO_LATE(gio(), GMainContext*, g_main_context_new, nullptr, (void), ())
TAVRO_LATE_VOID(gio(), g_main_context_unref, (GMainContext * context), (context))
TAVRO_LATE_VOID(gio(), g_main_context_push_thread_default, (GMainContext * context), (context))
TAVRO_LATE_VOID(gio(), g_main_context_pop_thread_default, (GMainContext * context), (context))
TAVRO_LATE_VOID(gio(), g_main_context_wakeup, (GMainContext * context), (context))
TAVRO_LATE(gio(), gboolean, g_main_context_iteration, FALSE,
           (GMainContext * context, gboolean may_block), (context, may_block))

TAVRO_LATE(gio(), GDBusConnection*, g_dbus_connection_new_for_address_sync, nullptr,
           (const gchar* address, GDBusConnectionFlags flags, GDBusAuthObserver* observer,
            GCancellable* cancellable, GError** error),
           (address, flags, observer, cancellable, error))
TAVRO_LATE(gio(), const gchar*, g_dbus_connection_get_unique_name, nullptr,
           (GDBusConnection * connection), (connection))
TAVRO_LATE(gio(), GVariant*, g_dbus_connection_call_sync, nullptr,
           (GDBusConnection * connection, const gchar* bus_name, const gchar* object_path,
            const gchar* interface_name, const gchar* method_name, GVariant* parameters,
            const GVariantType* reply_type, GDBusCallFlags flags, gint timeout_msec,
            GCancellable* cancellable, GError** error),
           (connection, bus_name, object_path, interface_name, method_name, parameters, reply_type,
            flags, timeout_msec, cancellable, error))
TAVRO_LATE(gio(), guint, g_dbus_connection_signal_subscribe, 0,
           (GDBusConnection * connection, const gchar* sender, const gchar* interface_name,
            const gchar* member, const gchar* object_path, const gchar* arg0,
            GDBusSignalFlags flags, GDBusSignalCallback callback, gpointer user_data,
            GDestroyNotify user_data_free_func),
           (connection, sender, interface_name, member, object_path, arg0, flags, callback,
            user_data, user_data_free_func))
TAVRO_LATE_VOID(gio(), g_dbus_connection_signal_unsubscribe,
                (GDBusConnection * connection, guint subscription_id),
                (connection, subscription_id))

TAVRO_LATE(gio(), const GVariantType*, g_variant_type_checked_, nullptr, (const gchar* type),
           (type))
TAVRO_LATE(gio(), GVariant*, g_variant_ref_sink, nullptr, (GVariant * value), (value))
TAVRO_LATE_VOID(gio(), g_variant_unref, (GVariant * value), (value))
TAVRO_LATE(gio(), GVariant*, g_variant_new_boolean, nullptr, (gboolean value), (value))
TAVRO_LATE(gio(), GVariant*, g_variant_new_string, nullptr, (const gchar* string), (string))
TAVRO_LATE(gio(), GVariant*, g_variant_new_bytestring, nullptr, (const gchar* string), (string))
TAVRO_LATE(gio(), GVariant*, g_variant_new_from_bytes, nullptr,
           (const GVariantType* type, GBytes* bytes, gboolean trusted), (type, bytes, trusted))
TAVRO_LATE(gio(), gboolean, g_variant_is_of_type, FALSE,
           (GVariant * value, const GVariantType* type), (value, type))
TAVRO_LATE(gio(), gsize, g_variant_n_children, 0, (GVariant * value), (value))
TAVRO_LATE(gio(), GVariant*, g_variant_get_child_value, nullptr, (GVariant * value, gsize index),
           (value, index))
TAVRO_LATE(gio(), const gchar*, g_variant_get_string, nullptr, (GVariant * value, gsize* length),
           (value, length))
TAVRO_LATE(gio(), GVariant*, g_variant_lookup_value, nullptr,
           (GVariant * dictionary, const gchar* key, const GVariantType* expected_type),
           (dictionary, key, expected_type))
TAVRO_LATE_VOID(gio(), g_variant_builder_init,
                (GVariantBuilder * builder, const GVariantType* type), (builder, type))
TAVRO_LATE(gio(), GVariant*, g_variant_builder_end, nullptr, (GVariantBuilder * builder), (builder))

extern "C" GVariant* g_variant_new(const gchar* format_string, ...) {
  // C++ can't hand a `...` list on to another function, so the arguments are gathered in a va_list
  // and given to g_variant_new_va. TAVRO_LATE doesn't fit because the function looked up has
  // another name and other parameters.
  static const auto make = TAVRO_LATE_LOOKUP(gio(), g_variant_new_va);
  if (make == nullptr) return nullptr;
  va_list args;
  va_start(args, format_string);
  // The null end pointer means the format must be one complete type string with nothing after it.
  // The result has a floating reference, as from g_variant_new itself, so the caller sinks it or
  // passes it to a call that does.
  GVariant* made = make(format_string, nullptr, &args);
  va_end(args);
  return made;
}

extern "C" void g_variant_get(GVariant* value, const gchar* format_string, ...) {
  // Without the library the function returns before any output argument is written, so callers
  // need to give their variables a starting value before the call.
  static const auto get = TAVRO_LATE_LOOKUP(gio(), g_variant_get_va);
  if (get == nullptr) return;
  va_list args;
  va_start(args, format_string);
  get(value, format_string, nullptr, &args);
  // Every va_start needs its va_end in the same function; the early return above comes before the
  // list is opened, so it has nothing to close.
  va_end(args);
}

extern "C" void g_variant_builder_add(GVariantBuilder* builder, const gchar* format_string, ...) {
  // Done in two steps, as GLib has no va_list form of g_variant_builder_add: first make the value
  // from the format, then add it to the builder.
  static const auto make = TAVRO_LATE_LOOKUP(gio(), g_variant_new_va);
  static const auto add = TAVRO_LATE_LOOKUP(gio(), g_variant_builder_add_value);
  // Both functions must be there before anything is made. With only the first, a value would be
  // created that no builder takes over, and it would leak.
  if (make == nullptr || add == nullptr) return;
  va_list args;
  va_start(args, format_string);
  GVariant* value = make(format_string, nullptr, &args);
  va_end(args);
  // The builder takes over the value's floating reference, so it must not be released here.
  add(builder, value);
}
