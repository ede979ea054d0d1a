/*
 * Fetches a link's body, parses it as a game record and pairs the result with a site name and two
 * player names ready for display. Each stage that can fail maps to its own LinkError alternative,
 * which describe later turns into one translated text.
 */
#include "app/files/links.h"

#include "app/files/text.h"
#include "describe/describe_servers.h"
#include "i18n/localizer.h"

namespace tavro::app::files::links {

std::tuple<std::string, std::string, std::string> unnamed_players(const servers::RecordLink& link,
                                                                  const game::GameInfo& info) {
  auto name = [](const std::optional<std::string>& n, const char* fallback) {
    // A name of nothing but white space counts as missing, yet a real name is returned untrimmed,
    // with its outer spaces.
    if (n && !base::text::trim_unicode(*n).empty()) return *n;
    return i18n::tr(fallback);
  };
  return {link.server, name(info.black, "files-url-unnamed-black"),
          name(info.white, "files-url-unnamed-white")};
}

std::string describe(const LinkError& error) {
  if (std::holds_alternative<link_error::NotFound>(error)) return i18n::tr("files-url-not-found");
  if (const auto* d = std::get_if<link_error::Download>(&error))
    return describe::server_error(d->error);
  // std::get cannot throw here, since the two other alternatives have been ruled out above.
  return load_error_clause(std::get<link_error::NotARecord>(error).error);
}

std::expected<LinkLoaded, LinkError> load_link(const servers::RecordLink& link,
                                               servers::HttpClient& client) {
  servers::client::RequestFlags flags;
  flags.redirects = "http,https";
  auto body = servers::client::send_with_retry(client, link.url, flags);
  if (!body) {
    // NotFound is split off from the other download failures so that describe can give it its own
    // wording.
    if (std::holds_alternative<servers::error::NotFound>(body.error()))
      return std::unexpected(link_error::NotFound{});
    return std::unexpected(link_error::Download{std::move(body.error())});
  }
  auto record = read_record(*body, link.file_name);
  if (!record) return std::unexpected(link_error::NotARecord{std::move(record.error())});
  // The names are copied out before the record is moved into the result below.
  auto [site, black, white] = unnamed_players(link, record->game.info());
  return LinkLoaded{std::move(*record), std::move(site), std::move(black), std::move(white)};
}

}  // namespace tavro::app::files::links

namespace tavro::app::files::links {
std::string not_a_link_text(std::string_view typed) {
  return i18n::tr("files-url-not-a-link", {{"link", typed}});
}
}  // namespace tavro::app::files::links
