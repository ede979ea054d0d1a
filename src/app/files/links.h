#pragma once
// app/files/links.h: loading a game record from a web link: the download (through the shared
// client of the Go servers, with its pacing, retries, time and size limits), the reading, and the
// names the game opens under ("site: Black vs White").
//   auto loaded = files::links::load_link(record_link, *client);   // blocking worker
#include <expected>
#include <string>
#include <tuple>
#include <variant>

#include "app/files/record.h"
#include "servers/client.h"
#include "servers/link.h"

namespace tavro::app::files::links {

struct LinkLoaded {
  OpenedRecord record;
  std::string site, black, white;
};

// The site's name, and the players' names from the record or the "Black"/"White" words.
std::tuple<std::string, std::string, std::string> unnamed_players(const servers::RecordLink& link,
                                                                  const game::GameInfo& info);
// Why a link gave no record: nothing at the address, another failure of the download, or a body
// that is no record the reader can read.
namespace link_error {
struct NotFound {
  friend bool operator==(const NotFound&, const NotFound&) = default;
};
struct Download {
  servers::Error error;
};
struct NotARecord {
  LoadError error;
};
}  // namespace link_error
using LinkError = std::variant<link_error::NotFound, link_error::Download, link_error::NotARecord>;

// The words on screen: "files-url-not-found", the servers' words, or the reader's clause.
std::string describe(const LinkError& error);

// Downloads and reads the record.
std::expected<LinkLoaded, LinkError> load_link(const servers::RecordLink& link,
                                               servers::HttpClient& client);

}  // namespace tavro::app::files::links

namespace tavro::app::files::links {
// The line under the link field for text that is no record link; the text exactly as typed.
std::string not_a_link_text(std::string_view typed);
}  // namespace tavro::app::files::links
