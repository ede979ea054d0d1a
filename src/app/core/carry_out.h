#pragma once
// app/core/carry_out.h: how the App carries out each kind of command (command.h), one overload a
// kind; `Core::apply` picks the overload of the command's alternative. Each overload sits beside
// the part of the App it drives.
//
// For the App's own folder only: the interface hands commands to a sink and never calls these.
//
//   carry_out(app, command::Perform{keymap::Action::Save});
#include "app/core/command.h"

namespace tavro::app::core {

class Core;

// One specialization a kind of command, each beside the part of the App it drives; the Core
// befriends them all, as they are its own steps.
template <class C>
void carry_out(Core& app, const C& c);

// the command table (app_apply.cpp)
template <>
void carry_out(Core& app, const actions::Plain& c);
template <>
void carry_out(Core& app, const actions::Zoom& c);
template <>
void carry_out(Core& app, const actions::PlayAs& c);
template <>
void carry_out(Core& app, const actions::StandardLayout& c);
template <>
void carry_out(Core& app, const actions::Area& c);
template <>
void carry_out(Core& app, const actions::EngineSetup& c);
template <>
void carry_out(Core& app, const command::Perform& c);

// the documented scenes (scenes.cpp)
template <>
void carry_out(Core& app, const command::PrepareScenes& c);
template <>
void carry_out(Core& app, const command::StageScene& c);

}  // namespace tavro::app::core
