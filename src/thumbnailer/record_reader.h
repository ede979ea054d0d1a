#pragma once
// thumbnailer/record_reader.h: reads a record file for a preview, through the program's
// record readers (at most 16 MiB, regular files only, any of SGF, GIB, NGF and UGF), and
// gives the final position of the main line of its first game.

#include <filesystem>

#include "thumbnailer/preview.h"

namespace tavro::thumbnailer {

[[nodiscard]] PreviewOutcome read_preview(const std::filesystem::path& path);

}  // namespace tavro::thumbnailer
