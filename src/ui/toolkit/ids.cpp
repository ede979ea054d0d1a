#include "ui/toolkit/ids.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace tavro::ui::toolkit {

// ImHashStr reads up to a NUL for a size of 0, so the empty text is hashed as data.
Id id(std::string_view text) { return id(0, text); }
Id id(Id seed, std::string_view text) {
  return text.empty() ? ImHashData(text.data(), 0, seed)
                      : ImHashStr(text.data(), text.size(), seed);
}
Id id_pair(std::string_view a, std::string_view b) { return id(id(a), b); }
Id id(Id seed, std::uint64_t value) { return ImHashData(&value, sizeof value, seed); }

}  // namespace tavro::ui::toolkit
