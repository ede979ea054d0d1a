#pragma once
// app/services/open_url.h: handing an address to the desktop's opener (xdg-open), as an argument
// vector, never through a shell. Only https addresses, and file addresses for the program's own
// folders, are opened.
#include <expected>
#include <string>
#include <string_view>

namespace tavro::services {

// Whether `open_url` accepts the address (https://…, or file://… when `allow_file`).
bool openable(std::string_view url, bool allow_file);

// Starts the opener and reaps it on a thread of its own; the error names why it did not start.
std::expected<void, std::string> open_url(const std::string& url, bool allow_file = false);

}  // namespace tavro::services
