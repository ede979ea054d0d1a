#pragma once
// net/curl_library.h: libcurl, opened by file name on its first use rather than linked: the
// library and the TLS, name and login libraries under it (about two dozen) then cost a start of
// the program nothing, and stay out of the names every library loaded later is linked against
// (the OpenGL driver among them, whose own names are looked up past each library loaded before
// it). Only the HTTP transport and the crash reporter call it.
//
//   const auto& curl = net::CurlLibrary::get();
//   if (!curl.ok) return unavailable();
//   CURL* easy = curl.easy_init();

#include <curl/curl.h>

namespace tavro::net {

struct CurlLibrary {
  using EasyInitFn = CURL* (*)();
  using EasySetoptFn = CURLcode (*)(CURL*, CURLoption, ...);
  using EasyPerformFn = CURLcode (*)(CURL*);
  using EasyGetinfoFn = CURLcode (*)(CURL*, CURLINFO, ...);
  using EasyResetFn = void (*)(CURL*);
  using EasyCleanupFn = void (*)(CURL*);
  using EasyStrerrorFn = const char* (*)(CURLcode);
  using SlistAppendFn = curl_slist* (*)(curl_slist*, const char*);
  using SlistFreeAllFn = void (*)(curl_slist*);
  using ShareInitFn = CURLSH* (*)();
  using ShareSetoptFn = CURLSHcode (*)(CURLSH*, CURLSHoption, ...);
  using ShareCleanupFn = CURLSHcode (*)(CURLSH*);

  // Whether the library was opened, has every function below and was set up.
  bool ok = false;
  EasyInitFn easy_init = nullptr;
  EasySetoptFn easy_setopt = nullptr;
  EasyPerformFn easy_perform = nullptr;
  EasyGetinfoFn easy_getinfo = nullptr;
  EasyResetFn easy_reset = nullptr;
  EasyCleanupFn easy_cleanup = nullptr;
  EasyStrerrorFn easy_strerror = nullptr;
  SlistAppendFn slist_append = nullptr;
  SlistFreeAllFn slist_free_all = nullptr;
  ShareInitFn share_init = nullptr;
  ShareSetoptFn share_setopt = nullptr;
  ShareCleanupFn share_cleanup = nullptr;

  // The library, opened and set up (curl_global_init) by the first call, from any thread.
  static const CurlLibrary& get();

 private:
  CurlLibrary();
};

// What an absent libcurl makes of every exchange.
inline constexpr const char* CURL_UNAVAILABLE = "the HTTP library (libcurl) is not available";

}  // namespace tavro::net
