#include "thumbnailer/thumbnail_error.h"

#include <fmt/format.h>

#include "app/base/overloaded.h"

namespace tavro::thumbnailer {

std::string to_string(const ThumbnailError& error) {
  return std::visit(
      overloaded{
          [](const ReadFailed& e) { return e.text; },
          [](const TooLarge&) { return std::string("the file is larger than a preview reads"); },
          [](const NoPosition&) { return std::string("the file holds no position to draw"); },
          [](const SizeFailed& e) {
            return fmt::format("a thumbnail cannot be drawn at {} pixels", e.pixels);
          },
          [](const EncodeFailed& e) {
            return fmt::format("the image could not be encoded: {}", e.text);
          },
      },
      error);
}

}  // namespace tavro::thumbnailer
