#pragma once
// ui/toolkit/format_literal.h: text to show inside a toolkit format string (a slider's, say) as it
// is, its "%" doubled.
//
//   ImGui::SliderFloat("##o", &v, 0, 100, ("%.0f" + gui::format_literal(unit)).c_str());
#include <string>
#include <string_view>

namespace tavro::ui::toolkit {

inline std::string format_literal(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (char c : text) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

}  // namespace tavro::ui::toolkit
