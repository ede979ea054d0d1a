#include "net/curl_library.h"

#include <dlfcn.h>

#include <utility>

namespace tavro::net {
namespace {

// Looks a function up by its name into its slot; true when it was found.
template <typename Fn>
bool find(void* lib, std::pair<const char*, Fn*> wanted) {
  *wanted.second = reinterpret_cast<Fn>(dlsym(lib, wanted.first));
  return *wanted.second != nullptr;
}

// The same for each; true when all were found.
template <typename... Fn>
bool find_all(void* lib, std::pair<const char*, Fn*>... wanted) {
  return (find(lib, wanted) && ...);
}

}  // namespace

CurlLibrary::CurlLibrary() {
  void* lib = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
  if (lib == nullptr) return;
  using GlobalInitFn = CURLcode (*)(long);
  GlobalInitFn global_init = nullptr;
  const bool found = find_all(
      lib, std::pair{"curl_global_init", &global_init}, std::pair{"curl_easy_init", &easy_init},
      std::pair{"curl_easy_setopt", &easy_setopt}, std::pair{"curl_easy_perform", &easy_perform},
      std::pair{"curl_easy_getinfo", &easy_getinfo}, std::pair{"curl_easy_reset", &easy_reset},
      std::pair{"curl_easy_cleanup", &easy_cleanup},
      std::pair{"curl_easy_strerror", &easy_strerror},
      std::pair{"curl_slist_append", &slist_append},
      std::pair{"curl_slist_free_all", &slist_free_all}, std::pair{"curl_share_init", &share_init},
      std::pair{"curl_share_setopt", &share_setopt},
      std::pair{"curl_share_cleanup", &share_cleanup});
  ok = found && global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  // The library stays open for the rest of the run: its handles may live as long.
}

const CurlLibrary& CurlLibrary::get() {
  static const CurlLibrary library;
  return library;
}

}  // namespace tavro::net
