#pragma once
// docking/experience.h: the three built-in experiences and their standard layouts, embedded as
// layout-file texts.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "docking/layout_json.h"
#include "docking/tree.h"

namespace tavro::docking {

enum class Experience : std::uint8_t { simple = 0, advanced = 1, developer = 2 };
inline constexpr std::array<Experience, 3> ALL_EXPERIENCES = {
    Experience::simple, Experience::advanced, Experience::developer};

const char* to_string(Experience e);  // "simple", "advanced", "developer"
std::optional<Experience> experience_from_string(std::string_view name);

// The embedded layout-file text of an experience.
std::string_view standard_layout_text(Experience e);
// The experience's standard layout, a new tree each call. A text that does not parse is a
// defect of the build and stops the program.
DockTree standard_layout(Experience e);

// Whether switching to a standard layout must first ask the user: true when the current
// arrangement equals none of the three standard layouts and none of the saved layouts, so it
// would be lost. The experience asked for plays no part.
bool standard_layout_needs_question(const DockTree& current,
                                    const std::vector<SavedLayout>& saved_layouts);

}  // namespace tavro::docking
