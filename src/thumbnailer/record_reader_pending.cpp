#include "thumbnailer/record_reader.h"

namespace tavro::thumbnailer {

// Stand-in used while the build has no record readers: every file is refused.
PreviewOutcome read_preview(const std::filesystem::path&) {
  return PreviewReadFailure{"this build cannot read game records"};
}

}  // namespace tavro::thumbnailer
