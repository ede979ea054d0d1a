#include "settings/records.h"

#include "settings/json_codec.h"

namespace tavro::settings::detail {

template <>
struct Record<FeedGame> {
  static constexpr std::string_view name = "FeedGame";
  static constexpr auto fields() {
    using R = FeedGame;
    return std::tuple{
        required("id", &R::id),         required("width", &R::width),
        required("height", &R::height), required("stones", &R::stones),
        field("last", &R::last),        required("label", &R::label),
        field("winrate", &R::winrate),  required("ended", &R::ended),
        field("result", &R::result),
    };
  }
};

template <>
struct Record<Snapshot> {
  static constexpr std::string_view name = "Snapshot";
  static constexpr auto fields() {
    using R = Snapshot;
    return std::tuple{required("status", &R::status), field("message", &R::message),
                      required("games", &R::games)};
  }
};

template <>
struct Record<Account> {
  static constexpr std::string_view name = "Account";
  static constexpr auto fields() {
    return std::tuple{required("name", &Account::name), required("password", &Account::password)};
  }
};

template <>
struct Record<Reply> {
  static constexpr std::string_view name = "Reply";
  static constexpr auto fields() {
    using R = Reply;
    return std::tuple{required("advice", &R::advice), required("model", &R::model),
                      field("sheet", &R::sheet)};
  }
};

template <>
struct Record<ErrorDetail> {
  static constexpr std::string_view name = "ErrorDetail";
  static constexpr auto fields() { return std::tuple{required("message", &ErrorDetail::message)}; }
};

template <>
struct Record<ErrorBody> {
  static constexpr std::string_view name = "ErrorBody";
  static constexpr auto fields() { return std::tuple{required("error", &ErrorBody::error)}; }
};

template <class T>
std::expected<T, RecordError> read_record_text(std::string_view json) {
  auto parsed = parse_json(json, ParseOptions{.keep_duplicates = true, .max_depth = 64});
  if (!parsed) {
    return std::unexpected(RecordError{std::move(parsed.error()), {}});
  }
  auto read = read_from<T>(*parsed, Mode::Strict);
  if (!read) {
    return std::unexpected(
        RecordError{std::move(read.error().message), std::move(read.error().path)});
  }
  return std::move(*read);
}

}  // namespace tavro::settings::detail

namespace tavro::settings {

std::expected<FeedGame, RecordError> read_feed_game(std::string_view json) {
  return detail::read_record_text<FeedGame>(json);
}

std::expected<Snapshot, RecordError> read_snapshot(std::string_view json) {
  return detail::read_record_text<Snapshot>(json);
}

std::expected<Account, RecordError> read_account(std::string_view json) {
  return detail::read_record_text<Account>(json);
}

std::expected<Reply, RecordError> read_reply(std::string_view json) {
  return detail::read_record_text<Reply>(json);
}

std::expected<ErrorBody, RecordError> read_error_body(std::string_view json) {
  return detail::read_record_text<ErrorBody>(json);
}

std::string to_json_text(const Snapshot& snapshot) {
  return detail::write_to_json(snapshot).dump(-1, ' ', false, detail::J::error_handler_t::replace);
}

}  // namespace tavro::settings
