#include "settings/keyring.h"

#include <libsecret/secret.h>

#include <optional>

#include "base/log.h"
#include "late_libs/library.h"

namespace tavro::settings {

namespace {

constexpr std::string_view LOG_TARGET = "tavro_settings::keyring";

const SecretSchema* schema() {
  static const SecretSchema s = [] {
    SecretSchema value{};
    value.name = "app.tavro.Secret";
    value.flags = SECRET_SCHEMA_NONE;
    value.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    value.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    value.attributes[2] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
    return value;
  }();
  return &s;
}

// Why the keyring cannot be asked when its library is missing; none when it is there.
std::optional<std::string> library_missing() {
  auto& library = late_libs::secret();
  if (library.available()) return std::nullopt;
  return "the keyring's library " + std::string(library.file_name()) +
         " is missing: " + library.error();
}

std::string take_error(GError* error) {
  std::string text =
      error != nullptr && error->message != nullptr ? error->message : "keyring error";
  if (error != nullptr) {
    g_error_free(error);
  }
  return text;
}

}  // namespace

std::expected<void, std::string> MemorySecretStore::store(std::string_view service,
                                                          std::string_view account,
                                                          std::string_view secret) {
  std::lock_guard lock(mutex_);
  secrets_[{std::string(service), std::string(account)}] = std::string(secret);
  return {};
}

std::expected<std::optional<std::string>, std::string> MemorySecretStore::lookup(
    std::string_view service, std::string_view account) {
  std::lock_guard lock(mutex_);
  const auto it = secrets_.find({std::string(service), std::string(account)});
  if (it == secrets_.end()) {
    return std::optional<std::string>();
  }
  return std::optional<std::string>(it->second);
}

std::expected<void, std::string> MemorySecretStore::remove(std::string_view service,
                                                           std::string_view account) {
  std::lock_guard lock(mutex_);
  secrets_.erase({std::string(service), std::string(account)});
  return {};
}

std::expected<void, std::string> DesktopKeyring::store(std::string_view service,
                                                       std::string_view account,
                                                       std::string_view secret) {
  const std::string s(service);
  const std::string a(account);
  const std::string value(secret);
  const std::string label = "Tavro: " + s + " (" + a + ")";
  if (auto missing = library_missing()) return std::unexpected(*missing);
  GError* error = nullptr;
  const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                 value.c_str(), nullptr, &error, "service",
                                                 s.c_str(), "account", a.c_str(), nullptr);
  if (ok == FALSE) {
    return std::unexpected(take_error(error));
  }
  return {};
}

std::expected<std::optional<std::string>, std::string> DesktopKeyring::lookup(
    std::string_view service, std::string_view account) {
  const std::string s(service);
  const std::string a(account);
  if (auto missing = library_missing()) return std::unexpected(*missing);
  GError* error = nullptr;
  gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "service", s.c_str(),
                                             "account", a.c_str(), nullptr);
  if (error != nullptr) {
    return std::unexpected(take_error(error));
  }
  if (found == nullptr) {
    return std::optional<std::string>();
  }
  std::string value(found);
  secret_password_free(found);
  return std::optional<std::string>(std::move(value));
}

std::expected<void, std::string> DesktopKeyring::remove(std::string_view service,
                                                        std::string_view account) {
  const std::string s(service);
  const std::string a(account);
  if (auto missing = library_missing()) return std::unexpected(*missing);
  GError* error = nullptr;
  secret_password_clear_sync(schema(), nullptr, &error, "service", s.c_str(), "account", a.c_str(),
                             nullptr);
  if (error != nullptr) {
    return std::unexpected(take_error(error));
  }
  return {};
}

KeyringWithFallback::KeyringWithFallback(std::unique_ptr<SecretStore> primary)
    : primary_(std::move(primary)) {}

void KeyringWithFallback::give_up(const std::string& why) {
  primary_failed_ = true;
  base::log::warn(LOG_TARGET,
                  "the desktop keyring did not answer; secrets are kept in memory for this run",
                  {base::log::field("reason", why)});
}

std::expected<void, std::string> KeyringWithFallback::store(std::string_view service,
                                                            std::string_view account,
                                                            std::string_view secret) {
  std::lock_guard lock(mutex_);
  if (!primary_failed_ && primary_) {
    auto stored = primary_->store(service, account, secret);
    if (stored) {
      return stored;
    }
    give_up(stored.error());
  }
  return memory_.store(service, account, secret);
}

std::expected<std::optional<std::string>, std::string> KeyringWithFallback::lookup(
    std::string_view service, std::string_view account) {
  std::lock_guard lock(mutex_);
  if (auto in_memory = memory_.lookup(service, account); in_memory && *in_memory) {
    return in_memory;
  }
  if (!primary_failed_ && primary_) {
    auto found = primary_->lookup(service, account);
    if (found) {
      return found;
    }
    give_up(found.error());
  }
  return std::optional<std::string>();
}

std::expected<void, std::string> KeyringWithFallback::remove(std::string_view service,
                                                             std::string_view account) {
  std::lock_guard lock(mutex_);
  (void)memory_.remove(service, account);
  if (!primary_failed_ && primary_) {
    auto removed = primary_->remove(service, account);
    if (!removed) {
      give_up(removed.error());
    }
  }
  return {};
}

bool KeyringWithFallback::persistent() const {
  std::lock_guard lock(mutex_);
  return !primary_failed_ && primary_ && primary_->persistent();
}

std::unique_ptr<SecretStore> make_secret_store() {
  return std::make_unique<KeyringWithFallback>(std::make_unique<DesktopKeyring>());
}

}  // namespace tavro::settings
