/*
 * Opens a shared library on the first call of function(), available() or error() and looks
 * functions up in it by name. All three go through open(), whose call_once makes concurrent first
 * callers wait until handle_ and error_ are settled; afterwards both are only read, so no lock is
 * needed. A failed open is logged once and remembered, not tried again.
 */
#include "late_libs/library.h"

#include <dlfcn.h>

#include "base/log.h"

namespace tavro::late_libs {
namespace {
constexpr std::string_view TARGET = "tavro_base::late_libs";
}  // namespace

void Library::open() {
  std::call_once(once_, [this] {
    // RTLD_NOW resolves the library's functions here, so an unmet dependency shows as a failed
    // open, not later in a call.
    handle_ = ::dlopen(file_name_, RTLD_NOW | RTLD_LOCAL);
    if (handle_ != nullptr) return;
    const char* why = ::dlerror();
    error_ = why != nullptr ? why : "cannot be opened";
    base::log::error(
        TARGET, "a system library could not be opened; what needs it fails",
        {base::log::field("library", std::string(file_name_)), base::log::field("error", error_)});
  });
}

void* Library::function(const char* name) {
  open();
  if (handle_ == nullptr) return nullptr;
  void* found = ::dlsym(handle_, name);
  if (found == nullptr) {
    base::log::error(TARGET, "a system library lacks a function; what needs it fails",
                     {base::log::field("library", std::string(file_name_)),
                      base::log::field("function", std::string(name))});
  }
  return found;
}

bool Library::available() {
  open();
  return handle_ != nullptr;
}

std::string Library::error() {
  open();
  return error_;
}

// The libraries stay open for the rest of the run: what they made may live as long.
Library& crypto() {
  static Library library("libcrypto.so.3");
  return library;
}

Library& archive() {
  static Library library("libarchive.so.13");
  return library;
}

Library& secret() {
  static Library library("libsecret-1.so.0");
  return library;
}

Library& gio() {
  static Library library("libgio-2.0.so.0");
  return library;
}

}  // namespace tavro::late_libs
