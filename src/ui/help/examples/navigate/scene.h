#pragma once
// ui/help/examples/navigate/scene.h: the navigation chapter's figures: stepping (0), the
// remembered line (1), the keys between variations (2) and autoplay (5); the chapter's other
// figures show their placeholder until they are built.
#include <cstdint>

#include "ui/help/examples/figure.h"

namespace tavro::help::examples::navigate {

inline constexpr float STEPPING_HEIGHT = 290;
void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

}  // namespace tavro::help::examples::navigate
