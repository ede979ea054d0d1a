/*
 * Builds a fixed engine and model offer from literal values, with only the system and processor
 * taken from the machine passed in. It fills the same type as a real check does, so whatever shows
 * offers needs no special case.
 */
#include "app/updates/staged_offer.h"

#include <array>
#include <string_view>

#include "provision/gpu.h"

namespace tavro::app::updates::scenes {

namespace {
// The discard port of this computer: nothing listens there.
constexpr std::string_view NOWHERE = "http://127.0.0.1:9/";
// Indexed by the machine's `os` number, so the order is part of the meaning: 0 is linux, 2 is
// windows.
constexpr std::array<std::string_view, 3> SYSTEMS{"linux", "macos", "windows"};
}  // namespace

EngineOffer staged_offer(const std::optional<provision::Machine>& machine) {
  provision::EngineAsset engine;
  // Newer than the build the scenes show running (1.16.4).
  engine.id = "katago-1.17.2-eigen";
  engine.version = "1.17.2";
  engine.backend = provision::Backend::Eigen;
  // The range check guards the array: an `os` of 3 or more leaves both fields at their defaults.
  if (machine && machine->os < SYSTEMS.size()) {
    engine.os = std::string(SYSTEMS[machine->os]);
    engine.arch = machine->arm64 ? "arm64" : "x64";
  }
  engine.url = std::string(NOWHERE) + "katago.zip";
  engine.sha256 = "00";
  engine.executable = "katago";
  engine.size = 38'000'000;

  provision::ModelAsset model;
  model.id = "kata1-b18c384nbt-s9996604416-d4316597426";
  model.upload_time = "2026-07-31T17:48:14Z";
  model.url = std::string(NOWHERE) + "model.bin.gz";
  model.sha256 = "00";
  model.size = 97'000'000;
  model.elo = 13600.0;
  model.elo_margin = 20.0;

  EngineOffer offer;
  offer.engine = std::move(engine);
  offer.model = std::move(model);
  return offer;
}

}  // namespace tavro::app::updates::scenes
