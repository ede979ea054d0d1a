#pragma once
// app/core/applied_commands.h: the sink that carries every command out on the App at once, in the
// order given (App::apply), so that whatever reads the view after a push sees its effect. The
// shell hands one to the panels and the dock it draws; tests use it to drive the interface's
// functions over a real App.
//
// Not for the interface below the shell: a panel is handed a CommandSink and never the App.
//
//   app::AppliedCommands commands(app);
//   dock_view::draw_dock(ui, app.view(), commands, dock, docking::WindowRef::main());
#include "app/core/app.h"
#include "app/core/command.h"

namespace tavro::app {

class AppliedCommands final : public CommandSink {
 public:
  explicit AppliedCommands(App& app) : app_(app) {}
  void push(Command command) override { app_.apply(command); }

 private:
  App& app_;
};

}  // namespace tavro::app
