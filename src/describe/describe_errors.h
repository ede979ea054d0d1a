#pragma once
// describe/describe_errors.h: the words for the errors of the game model, the record readers and
// the settings file (target tavro_i18n_describe, which links those components).
//
//   notice(describe::sgf_warning(warning, record_text));

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/command.h"
#include "game/game.h"
#include "i18n/describe.h"
#include "settings/settings_file.h"
#include "sgf/import/common.h"
#include "sgf/parser.h"
#include "sgf/value.h"

namespace tavro::describe {

// The keyword of a value kind for $type ("number", "point-text", ... "other").
std::string_view property_value_type_names(const sgf::ValueKind& kind);

// `record_text` is the whole text the warning came from (its offset is counted in it).
std::string sgf_warning(const sgf::Warning& warning, std::string_view record_text);
// `line`: where the unclosed value starts, counted from 1, when the caller knows it.
std::string sgf_error(const sgf::SgfError& error, std::optional<std::size_t> line = std::nullopt);
std::string malformed(const sgf::Malformed& error);
std::string game_error(const game::GameError& error);
std::string command_error(const game::CommandError& error);
std::string settings_warning(const settings::SettingsWarning& warning);

}  // namespace tavro::describe
