/*
 * Dispatches on the read outcome: both failure kinds become errors without any drawing, and a
 * record goes on to draw_position if it holds a position.
 */
#include "thumbnailer/preview.h"

#include "base/overloaded.h"

namespace tavro::thumbnailer {

std::expected<Picture, ThumbnailError> draw_board(const PreviewOutcome& outcome,
                                                  std::uint32_t requested) {
  return std::visit(
      base::overloaded{
          [](const PreviewReadFailure& f) -> std::expected<Picture, ThumbnailError> {
            return std::unexpected(ThumbnailError{thumbnail_error::Read{f.text}});
          },
          [](const PreviewTooLarge&) -> std::expected<Picture, ThumbnailError> {
            return std::unexpected(ThumbnailError{thumbnail_error::TooLarge{}});
          },
          [requested](const PreviewRecord& r) -> std::expected<Picture, ThumbnailError> {
            // This check must come before the dereference below, because an absent position is a
            // normal outcome of a successful read.
            if (!r.position) return std::unexpected(ThumbnailError{thumbnail_error::NoPosition{}});
            return draw_position(*r.position, requested);
          },
      },
      outcome);
}

}  // namespace tavro::thumbnailer
