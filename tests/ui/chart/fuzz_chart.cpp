// libFuzzer target: arbitrary bytes as a line, its analysis, the filter and the classes.
#include "fuzz_chart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (tavro::ui::chart::fuzz::run({data, size}) != 0) __builtin_trap();
  return 0;
}
