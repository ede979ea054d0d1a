// Lookups from many threads while the languages and the overlay change. Run under
// ThreadSanitizer to check the locking (cmake -DCMAKE_CXX_FLAGS=-fsanitize=thread).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::i18n {
namespace {

LanguageId id(std::string_view tag) { return LanguageId::parse(tag).value(); }

// Four readers look up texts without pause while this thread swaps languages and overlay. A text
// starting with "[" and the id means the lookup found no message, so a reader that met a half-made
// change would raise the count.
TEST(LocalizerThreads, LookupsWhileLanguagesChange) {
  std::atomic<bool> stop{false};
  std::atomic<int> bad{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        std::string a = tr("units-moves", {{"count", 3}});
        std::string b = units::size(123456);
        std::string c = tr("errors-io", {{"kind", "not-found"}});
        if (a.starts_with("[units-") || b.empty() || c.starts_with("[errors-")) ++bad;
        (void)current_language();
      }
    });
  }
  const char* tags[] = {"de", "ja", "en-XA", "zh-TW", "es", "ko", "en"};
  // Round 7 wraps round to "de"; the overlay is set in rounds 0 and 5.
  for (int round = 0; round < 8; ++round) {
    set_languages({id(tags[round % 7])});
    if (round % 5 == 0) set_overlay({{id("de"), "units-moves = viele\n"}});
  }
  // Must come before the joins, as the readers loop until they see it.
  stop = true;
  for (auto& t : readers) t.join();
  EXPECT_EQ(bad.load(), 0);
  set_overlay({});
  set_languages({id("en")});
}

}  // namespace
}  // namespace tavro::i18n
