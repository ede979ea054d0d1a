#include "ui/help/figures.h"

#include "i18n/localizer.h"

namespace tavro::help::examples {

// The same for every figure and width: a zoom of 1.5 gives 144 pixels.
float figure_height(FigureId /*figure*/, float /*width*/, float zoom) { return 96.0F * zoom; }

void draw_figure(FigureId figure, gui::Painter& painter, const gui::Rect& area, gui::Color frame,
                 gui::Color text) {
  painter.rect_stroke(area, 6, 1, frame);
  const std::string label = i18n::tr(
      "help-figure-placeholder",
      {{"chapter", static_cast<int>(figure.chapter)}, {"number", static_cast<int>(figure.number)}});
  gui::TextLayout layout;
  layout.width = area.max.x - area.min.x;
  layout.align = gui::Align::Center;
  const float mid = (area.min.y + area.max.y) / 2;
  painter.text({area.min.x, mid - 8}, gui::FontRole::Small, 0, label, text, layout);
}

void step_dot_info(gui::Context& ui, gui::Id id, const gui::Rect& dot, bool current,
                   std::size_t index) {
  const StepDotInfo info = step_dot_widget_info(current, index);
  gui::AccessNode node = gui::make_node(id, gui::Role::Button, info.label, {}, dot);
  // The current step is exposed as the node's checked state, taken from the widget info.
  node.checked = info.selected;
  ui.access().add(std::move(node));
}

}  // namespace tavro::help::examples
