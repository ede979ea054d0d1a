// The one formatting function that the program's libraries call, compiled into the program so
// that a run does not load the shared formatting library (see CMakeLists.txt).
#define FMT_HEADER_ONLY
#include <fmt/format.h>

namespace tavro::thumbnailer::detail {

// Taking the address emits the inline definition in this object, ahead of every library.
extern std::string (*const vformat_in_program)(fmt::string_view, fmt::format_args);
std::string (*const vformat_in_program)(fmt::string_view, fmt::format_args) = &fmt::vformat;

}  // namespace tavro::thumbnailer::detail
