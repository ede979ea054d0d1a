#include "net/curl_library.h"

#include <dlfcn.h>

namespace tavro::net {
namespace {

template <typename Fn>
void find(void* lib, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(dlsym(lib, name));
}

}  // namespace

CurlLibrary::CurlLibrary() {
  void* lib = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
  if (lib == nullptr) return;
  using GlobalInitFn = CURLcode (*)(long);
  GlobalInitFn global_init = nullptr;
  find(lib, "curl_global_init", global_init);
  find(lib, "curl_easy_init", easy_init);
  find(lib, "curl_easy_setopt", easy_setopt);
  find(lib, "curl_easy_perform", easy_perform);
  find(lib, "curl_easy_getinfo", easy_getinfo);
  find(lib, "curl_easy_reset", easy_reset);
  find(lib, "curl_easy_cleanup", easy_cleanup);
  find(lib, "curl_easy_strerror", easy_strerror);
  find(lib, "curl_slist_append", slist_append);
  find(lib, "curl_slist_free_all", slist_free_all);
  find(lib, "curl_share_init", share_init);
  find(lib, "curl_share_setopt", share_setopt);
  find(lib, "curl_share_cleanup", share_cleanup);
  ok = global_init != nullptr && easy_init != nullptr && easy_setopt != nullptr &&
       easy_perform != nullptr && easy_getinfo != nullptr && easy_reset != nullptr &&
       easy_cleanup != nullptr && easy_strerror != nullptr && slist_append != nullptr &&
       slist_free_all != nullptr && share_init != nullptr && share_setopt != nullptr &&
       share_cleanup != nullptr && global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  // The library stays open for the rest of the run: its handles may live as long.
}

const CurlLibrary& CurlLibrary::get() {
  static const CurlLibrary library;
  return library;
}

}  // namespace tavro::net
