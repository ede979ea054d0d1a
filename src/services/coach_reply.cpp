/*
 * Turns the bytes of a coach reply, or of an error body, into typed values. Both parsers take the
 * same path: parse the JSON, demand an object at the top, look fields up with find, and convert
 * each through as_string and worded. The first failure is returned as a ReadError and nothing
 * partial comes back. Fields that are not looked up are ignored.
 */
#include "base/json.h"
#include "services/coach.h"
#include "services/field_words.h"

namespace tavro::services::coach {
namespace {

// The result points into the parsed document, so it is valid only as long as that document lives.
// If a name occurs twice among the members, the first one wins.
const base::json::Value* find(const base::json::Value& object, std::string_view name) {
  for (const auto& [key, value] : object.members)
    if (key == name) return &value;
  return nullptr;
}

}  // namespace

std::expected<Reply, ReadError> parse_reply(std::string_view bytes) {
  auto doc = base::json::parse(bytes);
  if (!doc)
    return std::unexpected(
        read_error(ReadError::Kind::NotJson, base::json::to_string(doc.error())));
  if (doc->kind != base::json::Value::Kind::Object)
    return std::unexpected(read_error(ReadError::Kind::WrongType, "expected an object"));
  Reply r;
  const auto* advice = find(*doc, "advice");
  if (advice == nullptr)
    return std::unexpected(read_error(ReadError::Kind::Missing, "missing field `advice`"));
  auto a = worded(base::json::as_string(*advice, "`advice`"));
  if (!a) return std::unexpected(a.error());
  r.advice = *a;
  const auto* model = find(*doc, "model");
  if (model == nullptr)
    return std::unexpected(read_error(ReadError::Kind::Missing, "missing field `model`"));
  auto m = worded(base::json::as_string(*model, "`model`"));
  if (!m) return std::unexpected(m.error());
  r.model = *m;
  // An absent sheet and a null one both leave r.sheet at its default. A sheet that is present but
  // fails to convert fails the whole reply.
  if (const auto* sheet = find(*doc, "sheet");
      sheet != nullptr && sheet->kind != base::json::Value::Kind::Null) {
    auto s = worded(base::json::as_string(*sheet, "`sheet`"));
    if (!s) return std::unexpected(s.error());
    r.sheet = *s;
  }
  return r;
}

std::expected<ErrorBody, ReadError> parse_error_body(std::string_view bytes) {
  auto doc = base::json::parse(bytes);
  if (!doc)
    return std::unexpected(
        read_error(ReadError::Kind::NotJson, base::json::to_string(doc.error())));
  if (doc->kind != base::json::Value::Kind::Object)
    return std::unexpected(read_error(ReadError::Kind::WrongType, "expected an object"));
  const auto* error = find(*doc, "error");
  if (error == nullptr)
    return std::unexpected(read_error(ReadError::Kind::Missing, "missing field `error`"));
  // Checked before the inner lookup, so {"error":"busy"} is reported as a wrong type and not as a
  // missing message.
  if (error->kind != base::json::Value::Kind::Object)
    return std::unexpected(read_error(ReadError::Kind::WrongType, "`error` is not an object"));
  const auto* message = find(*error, "message");
  if (message == nullptr)
    return std::unexpected(read_error(ReadError::Kind::Missing, "missing field `message`"));
  auto m = worded(base::json::as_string(*message, "`message`"));
  if (!m) return std::unexpected(m.error());
  return ErrorBody{*m};
}

}  // namespace tavro::services::coach
