/*
 * Words each kind of thumbnail failure by visiting the variant; there is no catch-all handler, so
 * a new alternative does not compile until it gets a text here.
 */
#include "thumbnailer/thumbnail_error.h"

#include <fmt/format.h>

#include "base/overloaded.h"

namespace tavro::thumbnailer {

std::string to_string(const ThumbnailError& error) {
  return std::visit(base::overloaded{
                        [](const thumbnail_error::Read& e) { return e.text; },
                        [](const thumbnail_error::TooLarge&) {
                          // These are the same words that read_error_text uses for this case, so a
                          // change to one needs the other.
                          return std::string("the file is larger than a preview reads");
                        },
                        [](const thumbnail_error::NoPosition&) {
                          return std::string("the file holds no position to draw");
                        },
                        [](const thumbnail_error::Size& e) {
                          return fmt::format("a thumbnail cannot be drawn at {} pixels", e.pixels);
                        },
                        [](const thumbnail_error::Encode& e) {
                          return fmt::format("the image could not be encoded: {}", e.text);
                        },
                    },
                    error);
}

}  // namespace tavro::thumbnailer
