// libsecret, opened on first use (library.h): the desktop keyring. The keyring's calls take their
// attributes as variable arguments; each is passed on to the form that takes them as a table.
// Missing, nothing is stored or found (the keyring's own caller checks `secret().available()`
// first, so that it can say why).
#include <libsecret/secret.h>

#include <cstdarg>

#include "late_libs/forward.h"

using tavro::late_libs::secret;

namespace {

// The attributes named after the last fixed argument, as the library's table (null when the
// library is missing or they do not fit the schema).
GHashTable* attributes(const SecretSchema* schema, va_list args) {
  static const auto build = TAVRO_LATE_LOOKUP(secret(), secret_attributes_buildv);
  return build != nullptr ? build(schema, args) : nullptr;
}

// `call` with the table of the attributes named after the last fixed argument, or `failed` when
// there is none.
template <typename Result, typename Call>
Result with_attributes(const SecretSchema* schema, va_list args, Result failed, Call call) {
  static const auto unref = TAVRO_LATE_LOOKUP(secret(), g_hash_table_unref);
  GHashTable* table = attributes(schema, args);
  if (table == nullptr) return failed;
  const Result result = call(table);
  if (unref != nullptr) unref(table);
  return result;
}

}  // namespace

extern "C" gboolean secret_password_store_sync(const SecretSchema* schema, const gchar* collection,
                                               const gchar* label, const gchar* password,
                                               GCancellable* cancellable, GError** error, ...) {
  static const auto store = TAVRO_LATE_LOOKUP(secret(), secret_password_storev_sync);
  if (store == nullptr) return FALSE;
  va_list args;
  va_start(args, error);
  const gboolean ok = with_attributes(schema, args, FALSE, [&](GHashTable* table) {
    return store(schema, table, collection, label, password, cancellable, error);
  });
  va_end(args);
  return ok;
}

extern "C" gchar* secret_password_lookup_sync(const SecretSchema* schema, GCancellable* cancellable,
                                              GError** error, ...) {
  static const auto lookup = TAVRO_LATE_LOOKUP(secret(), secret_password_lookupv_sync);
  if (lookup == nullptr) return nullptr;
  va_list args;
  va_start(args, error);
  gchar* found =
      with_attributes(schema, args, static_cast<gchar*>(nullptr),
                      [&](GHashTable* table) { return lookup(schema, table, cancellable, error); });
  va_end(args);
  return found;
}

extern "C" gboolean secret_password_clear_sync(const SecretSchema* schema,
                                               GCancellable* cancellable, GError** error, ...) {
  static const auto clear = TAVRO_LATE_LOOKUP(secret(), secret_password_clearv_sync);
  if (clear == nullptr) return FALSE;
  va_list args;
  va_start(args, error);
  const gboolean ok = with_attributes(schema, args, FALSE, [&](GHashTable* table) {
    return clear(schema, table, cancellable, error);
  });
  va_end(args);
  return ok;
}

TAVRO_LATE_VOID(secret(), secret_password_free, (gchar * password), (password))
