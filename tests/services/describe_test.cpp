#include <gtest/gtest.h>

#include "describe/describe_services.h"

namespace tavro::describe {
namespace {

using services::self_update::StagingError;
using services::self_update::StagingStep;

TEST(DescribeStagingError, EnglishTexts) {
  struct Case {
    StagingError error;
    const char* text;
  } cases[] = {
      {{StagingError::NoPlace{}}, "this install has no place to stage an update"},
      {{StagingError::NoBinary{}}, "the update contains no Tavro.AI program"},
      {{StagingError::Io{StagingStep::Copying, "disk full"}},
       "the release could not be copied into place: disk full"},
      {{StagingError::Io{StagingStep::OpeningDownload, "gone"}},
       "the downloaded file could not be opened: gone"},
      {{StagingError::Io{StagingStep::ReadingArchive, "bad"}},
       "the update archive could not be read: bad"},
      {{StagingError::Io{StagingStep::ReadingEntry, "bad"}},
       "a file in the update archive could not be read: bad"},
      {{StagingError::Io{StagingStep::Unpacking, "x"}}, "the update could not be unpacked: x"},
      {{StagingError::Io{StagingStep::KeepingFiles, "x"}},
       "your own files in the install folder could not be kept: x"},
      {{StagingError::Io{StagingStep::Executable, "x"}},
       "the program file could not be made runnable: x"},
      {{StagingError::Io{StagingStep::StagingFolder, "x"}},
       "the staging folder could not be created: x"},
      {{StagingError::Io{StagingStep::UnpackedFolder, "x"}},
       "the unpacked update could not be read: x"},
  };
  for (const auto& c : cases) EXPECT_EQ(staging_error(c.error), c.text);
}

}  // namespace
}  // namespace tavro::describe
