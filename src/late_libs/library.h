#pragma once
// late_libs/library.h: system libraries opened by file name on the first call of one of their
// functions rather than linked. A linked library is loaded and relocated before main() and stays
// in the names every library loaded later is linked against (the OpenGL driver among them, whose
// own names are looked up past each library loaded before it); these four serve work no start
// needs: hashes and signatures of downloads, archives of engines and updates, the desktop keyring
// and the desktop's file dialogs.
//
// The library's own functions keep their names: this library defines each function the program
// calls (crypto.cpp, archive.cpp, secret.cpp, gio.cpp), and each passes its call on to the
// library's. When the library or the function is missing, the call fails as the library's own
// failures do (a null pointer, 0 or the library's fatal status) without reaching it, and the
// first such call logs which library could not be opened.

#include <mutex>
#include <string>

namespace tavro::late_libs {

class Library {
 public:
  explicit Library(const char* file_name) : file_name_(file_name) {}
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // The library's function `name`, the library opened at the first call; null when either is
  // missing.
  void* function(const char* name);
  // Whether the library could be opened (opening it when it is not yet).
  bool available();
  // Why it could not be opened (the loader's words), empty while it could.
  std::string error();
  const char* file_name() const { return file_name_; }

 private:
  void open();

  const char* file_name_;
  std::once_flag once_;
  void* handle_ = nullptr;
  std::string error_;
};

// OpenSSL's libcrypto: SHA-256 and Ed25519.
Library& crypto();
// libarchive: reading tar, zip and their compressions.
Library& archive();
// libsecret: the desktop keyring (it brings GLib with it).
Library& secret();
// GIO, with GObject and GLib under it: the file dialogs' portal over D-Bus.
Library& gio();

}  // namespace tavro::late_libs
