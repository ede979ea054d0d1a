#include "app/analysis/engine_death.h"

#include "i18n/localizer.h"

namespace tavro::analysis {

std::string death_text(const engine::state::Dead& dead) {
  if (dead.cause == engine::DeathCause::NotAnswering)
    return i18n::tr("wizard-engine-not-answering");
  return dead.message;
}

}  // namespace tavro::analysis
