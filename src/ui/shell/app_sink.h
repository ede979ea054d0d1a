#pragma once
// ui/shell/app_sink.h: the sink the frame hands the interface: each command is carried out by the
// App at once, in the order pushed, so that whatever draws after a push sees its effect.
//
// Not for previews or tests that only look at the commands (app::DroppedCommands,
// app::RecordedCommands in app/core/command.h).
//
//   AppSink sink(app);
//   menus::apply_output(app.view(), sink, out);
#include "app/core/app.h"
#include "app/core/command.h"

namespace tavro::ui::shell {

class AppSink final : public app::core::CommandSink {
 public:
  explicit AppSink(app::core::App& app) : app_(app) {}
  void push(app::core::Command command) override { app_.apply(command); }

 private:
  app::core::App& app_;
};

}  // namespace tavro::ui::shell
