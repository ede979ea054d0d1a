// libFuzzer target: any bytes, with any of the record extensions as the hint, are read into a
// record or refused with a typed error; a record read back from its own saved text still reads.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/files/record.h"
#include "app/files/save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr const char* NAMES[] = {"a.sgf", "a.gib", "a.ngf", "a.ugf", "a.ugi", "a.txt"};
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto r = tavro::app::files::read_record(bytes, NAMES[data[0] % 6]);
  if (!r) {
    (void)tavro::app::files::load_error_kind(r.error());
    return 0;
  }
  tavro::app::files::Document d = tavro::app::files::Document::fresh();
  auto snap = tavro::app::files::SaveSnapshot::take(r->game, &r->analysis, d);
  auto text = tavro::app::files::record_text(snap, tavro::review::payload::IncludeMaps::Yes);
  if (text && !tavro::app::files::read_record(*text, "a.sgf")) __builtin_trap();
  return 0;
}
