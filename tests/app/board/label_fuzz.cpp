// Fuzz target of the Label tool's sequence: any bytes become a label text (its first line) and
// the labels already on the board (the other lines): empty, huge numbers, 10,000 characters,
// invalid UTF-8, kana and hangul. Nothing may crash; a successor grows by a few bytes at most;
// a free label is the text itself when it is free, else the text or a label not in use.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/board/board_labels.h"

using namespace tavro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= bytes.size()) {
    const auto end = std::min(bytes.find('\n', from), bytes.size());
    lines.emplace_back(bytes.substr(from, end - from));
    from = end + 1;
  }
  std::string text = lines.front();
  // A first byte of 0x01 stands for a long label: the rest of the line said 10,000 times over.
  if (!text.empty() && text.front() == '\x01') {
    const std::string unit = text.substr(1).empty() ? std::string("A") : text.substr(1);
    text.clear();
    while (text.size() < 10'000) text += unit;
  }
  const std::vector<std::string> used(lines.begin() + 1, lines.end());

  const std::string next = app::board::label::next(text);
  if (next.size() > text.size() + 4) std::abort();
  (void)app::board::label::next(next);

  const std::string free = app::board::label::next_free(text, used);
  const bool taken = std::find(used.begin(), used.end(), text) != used.end();
  if (!taken && free != text) std::abort();
  if (taken && free != text && std::find(used.begin(), used.end(), free) != used.end())
    std::abort();
  return 0;
}
