// Fuzz target of the KGS archive page reader and its text functions: any page gives a page.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "servers/kgs.h"

using namespace tavro::servers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view page(reinterpret_cast<const char*>(data), size);
  (void)kgs::parse_archive_page(page, "anna", std::nullopt);
  (void)kgs::parse_archive_page(page, "anna", std::pair<int, unsigned>{2024, 3});
  (void)kgs::row_time(page);
  (void)kgs::player_cell(page);
  (void)kgs::is_record_path(page);
  (void)kgs::parse_month_cursor(page);
  (void)percent_encode(page);
  return 0;
}
