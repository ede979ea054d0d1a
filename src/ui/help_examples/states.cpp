/*
 * Keeps the Demo and the figure states tied to one language and message generation: refresh()
 * compares the pair with the current one and, on a difference, drops the states and builds the
 * Demo again.
 */
#include "ui/help_examples/states.h"

#include "i18n/generation.h"
#include "i18n/localizer.h"

namespace tavro::ui::help_examples {

namespace {
struct NoState {};
}  // namespace

ExampleStates::ExampleStates() : ExampleStates(&demo::sample_game) {}

ExampleStates::ExampleStates(DemoFactory factory) : factory_(std::move(factory)) {}

void ExampleStates::refresh() {
  std::string language = i18n::current_language().to_string();
  const std::uint64_t generation = i18n::chain_generation();
  if (demo_ && language == language_ && generation == generation_) return;
  states_.clear();
  demo_ = std::make_unique<Demo>(factory_());
  ++builds_;
  // Stored last, so if factory_ throws, the next refresh() tries again.
  language_ = std::move(language);
  generation_ = generation;
}

const Demo& ExampleStates::demo() {
  // Only a missing Demo is built here; state_for still holds a reference into states_ that a full
  // check could clear.
  if (!demo_) refresh();
  if (!demo_) TAVRO_FATAL("the demo was just built");
  return *demo_;
}

const Demo& shared_demo(ExampleStates& states) {
  states.refresh();
  (void)states.state<NoState>(DEMO_KEY);
  return states.demo();
}

}  // namespace tavro::ui::help_examples
