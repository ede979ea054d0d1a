#include "services/text.h"

#include <sys/utsname.h>

namespace tavro::services::text {

std::string os_version() {
  utsname u{};
  if (::uname(&u) != 0) return {};
  return u.release;
}

}  // namespace tavro::services::text
