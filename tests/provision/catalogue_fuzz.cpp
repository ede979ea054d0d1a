// libFuzzer target: any bytes given to the catalogue and record readers give a record or a typed
// error, never a crash; an installation record that reads writes back and reads to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "provision/component.h"
#include "provision/records.h"
#include "provision/signature.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro::provision;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)manifest::parse_engine_manifest(text);
  (void)manifest::parse_model_manifest(text);
  (void)Component::parse(text);
  if (auto engine = InstalledEngine::parse(text)) {
    if (auto written = engine->serialize()) {
      auto again = InstalledEngine::parse(*written);
      if (!again || !(*again == *engine)) std::abort();
    }
  }
  if (auto model = InstalledModel::parse(text)) {
    if (auto written = model->serialize()) {
      auto again = InstalledModel::parse(*written);
      if (!again || !(*again == *model)) std::abort();
    }
  }
  return 0;
}
