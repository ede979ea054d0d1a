// A second process for the stored-login tests: "set KEY VALUE", "get KEY" or "kind" on the
// program's login store, printing what it found on standard output.

#include <chrono>
#include <cstdio>
#include <string>

#include "servers/logins.h"
#include "settings/keyring.h"

int main(int argc, char** argv) {
  using namespace tavro::servers;
  if (argc < 2) return 2;
  auto store = make_login_store(std::make_shared<tavro::settings::DesktopKeyring>(),
                                std::chrono::milliseconds(5000));
  std::string command = argv[1];
  if (command == "kind") {
    std::printf("%s\n", store->persistent() ? "keyring" : "memory");
    return 0;
  }
  if (command == "set" && argc == 4) {
    auto r = secrets::store_kgs_login(*store, argv[2], argv[3]);
    std::printf("%s\n", r ? "stored" : to_string(r.error()).c_str());
    return r ? 0 : 1;
  }
  if (command == "get") {
    auto r = secrets::kgs_login(*store);
    if (!r) {
      std::printf("error %s\n", to_string(r.error()).c_str());
      return 1;
    }
    if (!*r) {
      std::printf("none\n");
    } else {
      std::printf("%s|%s\n", (*r)->name.c_str(), (*r)->password.c_str());
    }
    return 0;
  }
  return 2;
}
