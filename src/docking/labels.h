#pragma once
// docking/labels.h: how areas are named to the user and to screen readers. Message lookup is the
// application's: it is passed in as a function answering none when no language has the message.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "docking/tree.h"

namespace tavro::docking {

using MessageArgs = std::vector<std::pair<std::string, std::string>>;
using MessageLookup =
    std::function<std::optional<std::string>(std::string_view id, const MessageArgs& args)>;

// The kind's title in the interface language, or "[" id "]" when no language has it.
std::string editor_title(const Editor& editor, const MessageLookup& lookup);
// The accessible name of an area body ("Board area"): `areas-area-label` with $editor set to the
// kind's id, so that each variant chooses its own words.
std::string area_label(const Editor& editor, const MessageLookup& lookup);
// The message that translates one of the toolkit's English handle names, or none.
std::optional<const char*> accessible_handle_message(std::string_view toolkit_label);

}  // namespace tavro::docking
