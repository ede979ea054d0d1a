#pragma once
// A folder of engine components shipped beside a program, as an installer leaves it: its index,
// its catalogues signed with a key of the test's own, each build a zip holding its "katago", and
// the model. Made under the harness's data folder, with the harness pointed at it.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../provision/archive_writer.h"
#include "../../provision/test_keys.h"
#include "app/harness/harness.h"
#include "support/files.h"
#include "support/sha.h"

namespace tavro::testing {

struct Build {
  std::string id;
  std::string backend;  // "eigenavx2" ranks above "eigen" on a computer with AVX2
  std::string script;   // the build's "katago"
};

inline std::string read_all(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A shipped folder beside a program at `h.data_dir/opt/tavro/tavro`: its index, its catalogues
// signed with a key of the test's own, each build a zip holding its "katago", and the model.
struct Shipped {
  provision::testing::TestKey key;
  std::filesystem::path folder;

  Shipped(app::harness::Harness& h, const std::vector<Build>& builds,
          const std::string& model_bytes) {
    const std::filesystem::path program = h.write_file("opt/tavro/tavro", "");
    folder = program.parent_path() / "bundled";
    std::filesystem::create_directories(folder / "engines");
    std::filesystem::create_directories(folder / "models");
    std::string engines = R"({"manifest_version":1,"engines":[)";
    std::string ids;
    for (std::size_t i = 0; i < builds.size(); ++i) {
      const auto& b = builds[i];
      const std::filesystem::path zip = folder / "engines" / (b.id + ".zip");
      {
        provision::testing::ArchiveWriter w(zip, true);
        w.file("katago", b.script, 0755);
      }
      const std::string bytes = read_all(zip);
      engines += fmt::format(
          R"({}{{"id":"{}","version":"1.16.4","build":1,"backend":"{}","os":"linux","arch":"x64",)"
          R"("url":"https://h/katago/v1.16.4-tavro.1/{}.zip","sha256":"{}","size":{},)"
          R"("executable":"katago"}})",
          i ? "," : "", b.id, b.backend, b.id, tavro::testing::sha_hex(bytes), bytes.size());
      ids += fmt::format(R"({}"{}")", i ? "," : "", b.id);
    }
    engines += "]}";
    tavro::testing::write_file(folder / "models" / "shipped-model.bin.gz", model_bytes);
    const std::string models =
        fmt::format(R"({{"manifest_version":1,"models":[{{"id":"shipped-model","upload_time":"t",)"
                    R"("url":"https://h/shipped-model.bin.gz","sha256":"{}","size":{}}}]}})",
                    tavro::testing::sha_hex(model_bytes), model_bytes.size());
    sign("engines.json", engines);
    sign("models.json", models);
    tavro::testing::write_file(
        folder / "bundle.json",
        fmt::format(R"({{"channel":"stable","katago_tag":"v1.16.4-tavro.1","engines":[{}],)"
                    R"("model":"shipped-model"}})",
                    ids));
    h.services.program_path = program;
    h.services.release_keys = {key.public_key()};
    // A computer with AVX2 and no graphics card: both processor builds run, the AVX2 one first.
    h.services.detect_machine = [] {
      provision::Machine m;
      m.avx2 = true;
      return m;
    };
    h.services.first_run_at_start = true;
  }
  void sign(const std::string& name, const std::string& bytes) {
    tavro::testing::write_file(folder / name, bytes);
    tavro::testing::write_file(folder / (name + ".sig"), key.sign(bytes) + "\n");
  }
};

}  // namespace tavro::testing
