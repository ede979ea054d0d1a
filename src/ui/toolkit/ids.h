#pragma once
// ui/toolkit/ids.h: toolkit ids hashed from fixed texts, the same hash ImGui uses for its own ids.
//
//   gui::id("keyboard held")                 // a fixed entry
//   gui::id(viewport, "keyboard held")       // combined with an owner's id
//   gui::id_pair("window", "logs")           // the pair ("window", key)

#include <cstdint>
#include <string_view>

namespace tavro::ui::toolkit {

using Id = std::uint32_t;

Id id(std::string_view text);
Id id(Id seed, std::string_view text);
// The id of the pair (a, b): b hashed with the id of a as its seed.
Id id_pair(std::string_view a, std::string_view b);
// Two ids combined (an owner's id with a number or another id).
Id id(Id seed, std::uint64_t value);

}  // namespace tavro::ui::toolkit
