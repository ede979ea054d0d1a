// libFuzzer target: any bytes given to the layout readers give a layout or a typed error, never a
// crash; what is read writes back and reads again to the same layout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "docking/layout_json.h"
#include "docking/popout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro::docking;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto saved = parse_layout_file(text)) {
    auto again = parse_layout_file(layout_file_text(saved->name, saved->layout));
    if (!again || !same_layout(again->layout, saved->layout)) std::abort();
  }
  if (auto tree = tree_from_node_text(text)) {
    auto again = tree_from_node_text(layout_node_text(*tree));
    if (!again || !same_layout(*again, *tree)) std::abort();
  }
  (void)restore_popouts(text);
  return 0;
}
