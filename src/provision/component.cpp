#include "provision/component.h"

#include "base/try.h"
#include "provision/record_reader.h"

namespace tavro::provision {
namespace {

std::string pad(int level) { return std::string(static_cast<std::size_t>(level) * 2, ' '); }

// A line feed, the indentation of `level`, then `close`.
void close_at(std::string& out, int level, char close) {
  out.push_back('\n');
  out.append(static_cast<std::size_t>(level) * 2, ' ');
  out.push_back(close);
}

// A member that must be present and a string.
std::expected<std::string, ReadError> need_string(const Fields& fields, std::string_view name) {
  const base::json::Value* v = TAVRO_TRY(fields.need(name));
  return worded(base::json::as_string(*v, name));
}

void key(std::string& out, int level, std::string_view name, bool first) {
  out += first ? "\n" : ",\n";
  out += pad(level);
  base::json::append_quoted(out, name);
  out += ": ";
}

}  // namespace

std::expected<License, ReadError> License::deserialize(const base::json::Value& v) {
  auto f = Fields::pick(v, "struct License", {"name", "url"}, true, 2);
  if (!f) return std::unexpected(f.error());
  auto name = TAVRO_TRY(need_string(*f, "name"));
  auto url = TAVRO_TRY(need_string(*f, "url"));
  return License{std::move(name), std::move(url)};
}

std::expected<ComponentFile, ReadError> ComponentFile::deserialize(const base::json::Value& v) {
  auto f = Fields::pick(v, "struct ComponentFile", {"path", "install_as", "sha256"}, true, 3);
  if (!f) return std::unexpected(f.error());
  auto path = TAVRO_TRY(need_string(*f, "path"));
  auto install_as = TAVRO_TRY(need_string(*f, "install_as"));
  auto sha256 = TAVRO_TRY(need_string(*f, "sha256"));
  return ComponentFile{std::move(path), std::move(install_as), std::move(sha256)};
}

std::expected<Component, ReadError> Component::deserialize(const base::json::Value& v) {
  auto f = Fields::pick(v, "struct Component",
                        {"id", "name", "url", "sha256", "size", "license", "files"}, true, 7);
  if (!f) return std::unexpected(f.error());
  for (auto n : {"id", "name", "url", "sha256", "size", "license", "files"})
    if (auto r = f->need(n); !r) return std::unexpected(r.error());
  Component c;
  auto id = TAVRO_TRY(need_string(*f, "id"));
  auto name = TAVRO_TRY(need_string(*f, "name"));
  auto url = TAVRO_TRY(need_string(*f, "url"));
  auto sha256 = TAVRO_TRY(need_string(*f, "sha256"));
  c.id = std::move(id);
  c.name = std::move(name);
  c.url = std::move(url);
  c.sha256 = std::move(sha256);
  auto size = worded(base::json::as_u64(*f->get("size"), "size"));
  if (!size) return std::unexpected(size.error());
  c.size = *size;
  auto lic = License::deserialize(*f->get("license"));
  if (!lic) return std::unexpected(lic.error());
  c.license = std::move(*lic);
  const base::json::Value& files = *f->get("files");
  if (files.kind != base::json::Value::Kind::Array)
    return std::unexpected(
        read_error(ReadError::Kind::WrongType, std::string("invalid type: ") +
                                                   std::string(base::json::kind_name(files.kind)) +
                                                   ", expected a sequence for `files`"));
  for (const auto& item : files.items) {
    auto file = ComponentFile::deserialize(item);
    if (!file) return std::unexpected(file.error());
    c.files.push_back(std::move(*file));
  }
  return c;
}

std::expected<Component, ReadError> Component::parse(std::string_view bytes) {
  auto doc = base::json::parse(bytes);
  if (!doc)
    return std::unexpected(
        read_error(ReadError::Kind::NotJson, base::json::to_string(doc.error())));
  return deserialize(*doc);
}

void Component::serialize_into(std::string& out, int level) const {
  out += "{";
  key(out, level + 1, "id", true);
  base::json::append_quoted(out, id);
  key(out, level + 1, "name", false);
  base::json::append_quoted(out, name);
  key(out, level + 1, "url", false);
  base::json::append_quoted(out, url);
  key(out, level + 1, "sha256", false);
  base::json::append_quoted(out, sha256);
  key(out, level + 1, "size", false);
  out += std::to_string(size);
  key(out, level + 1, "license", false);
  out += "{";
  key(out, level + 2, "name", true);
  base::json::append_quoted(out, license.name);
  key(out, level + 2, "url", false);
  base::json::append_quoted(out, license.url);
  close_at(out, level + 1, '}');
  key(out, level + 1, "files", false);
  if (files.empty()) {
    out += "[]";
  } else {
    out += "[";
    for (std::size_t i = 0; i < files.size(); ++i) {
      out += i == 0 ? "\n" : ",\n";
      out += pad(level + 2);
      out += '{';
      key(out, level + 3, "path", true);
      base::json::append_quoted(out, files[i].path);
      key(out, level + 3, "install_as", false);
      base::json::append_quoted(out, files[i].install_as);
      key(out, level + 3, "sha256", false);
      base::json::append_quoted(out, files[i].sha256);
      close_at(out, level + 2, '}');
    }
    close_at(out, level + 1, ']');
  }
  close_at(out, level, '}');
}

std::string Component::serialize() const {
  std::string out;
  serialize_into(out, 0);
  return out;
}

}  // namespace tavro::provision
