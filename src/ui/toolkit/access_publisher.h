#pragma once
// ui/toolkit/access_publisher.h: what carries the windows' accessibility trees to the desktop.
//
// The host asks it before each pass of a window whether a reader listens (the tree then holds
// the nodes only a reader needs) and which default actions a reader asked of the window's nodes,
// hands it the window's tree after the pass, and tells it when a window closes. The publisher
// lives above the toolkit (ui/atspi); tests drive one with a headless context the same way.

#include <optional>
#include <string_view>

#include "ui/toolkit/context.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::toolkit {

class AccessPublisher {
 public:
  virtual ~AccessPublisher() = default;
  // Whether an assistive technology listens now.
  [[nodiscard]] virtual bool listening() const = 0;
  // The oldest default action asked of the window's nodes and not yet taken; one a pass (the
  // publisher asks for another frame while more wait).
  [[nodiscard]] virtual std::optional<Id> take_action(Id window) = 0;
  // The window's tree as its last pass left it (after the pass's plug-ins ran).
  virtual void publish(Id window, std::string_view title, const Context& ui) = 0;
  // The window has closed.
  virtual void closed(Id window) = 0;
};

// Makes the widget `id` of the window act in its next pass as if the keyboard activated it (a
// button pressed, a check box toggled, a row chosen): a reader's default action.
void activate_for_reader(Context& ui, Id widget);

// Before a pass of `ui`: whether to build the reader's nodes, and the action asked since. The
// node's owner sees it asked (AccessTree::default_action_asked) and the widget under its id is
// activated, so that either way it takes the path of a click.
inline void prepare_pass(AccessPublisher* publisher, Context& ui) {
  if (publisher == nullptr) return;
  const bool listening = publisher->listening();
  ui.access().set_listening(listening);
  if (!listening) return;
  if (const auto id = publisher->take_action(ui.window_id())) {
    ui.access().request_default_action(*id);
    activate_for_reader(ui, *id);
  }
}

}  // namespace tavro::ui::toolkit
