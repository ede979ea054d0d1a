// libFuzzer target: any bytes in a language's overlay file give rows or a file moved aside, never
// a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "i18n/assets.h"
#include "i18n/overlay.h"

// One English message stands in for the embedded message files.
namespace tavro::i18n::assets::detail {
const EmbeddedFile EMBEDDED[] = {
    {"en/fuzz.ftl", "### Scenes: main\n\n# A message.\nfuzz-hello = Hello, { $name }!\n"}};
const std::size_t EMBEDDED_COUNT = 1;
}  // namespace tavro::i18n::assets::detail

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  static const fs::path folder =
      fs::temp_directory_path() / ("tavro-overlay-fuzz-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  {
    std::ofstream out(folder / "de.ftl", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  tavro::i18n::overlay::OverlayStore store{folder};
  auto records = tavro::i18n::overlay::load_records(store, "de");
  auto catalogue = tavro::i18n::overlay::english_catalogue();
  (void)tavro::i18n::overlay::submission_messages(catalogue, records);
  (void)tavro::i18n::overlay::read_folder(store);
  return 0;
}
