#include "provision/bundle.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "base/file_read.h"
#include "base/overloaded.h"
#include "provision/download.h"
#include "provision/record_reader.h"
#include "provision/records.h"

namespace tavro::provision {
namespace {

namespace fs = std::filesystem;

// 64u << 20 is 67,108,864 bytes (64 MiB). read_bytes applies this cap to the index and signature
// files as well as to the catalogues.
constexpr std::uintmax_t MAX_CATALOGUE = 64u << 20;

std::expected<std::string, BundleError> read_bytes(const fs::path& p) {
  auto bytes = base::fileio::read_file(p, MAX_CATALOGUE);
  if (bytes) return std::move(*bytes);
  if (bytes.error().kind == base::fileio::ReadError::Kind::TooLarge)
    return std::unexpected(
        BundleError{BundleError::Io{io_error(fmt::format("{} is too large", p.string()))}});
  return std::unexpected(
      BundleError{BundleError::Io{IoError::from_errno(bytes.error().err, p.string())}});
}

// Changes ASCII letters only, whatever the locale. check_file needs it so that a catalogue digest
// written "AB12" compares equal to "ab12".
std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

// A new BundleError alternative needs its own lambda here, or the visit does not compile.
std::string to_string(const BundleError& e) {
  return std::visit(
      base::overloaded{
          [](const BundleError::Io& x) { return x.error.message(); },
          [](const BundleError::CatalogueRefused& x) { return to_string(x.error); },
          [](const BundleError::InvalidBundle& x) { return "bundle.json: " + x.message; },
          [](const BundleError::NotInSignedManifest& x) {
            return fmt::format("{} is not in the signed manifest", x.id);
          },
          [](const BundleError::DoesNotMatch& x) {
            return fmt::format("{} does not match the signed manifest", x.id);
          },
      },
      e.v);
}

namespace bundle {

// Stops at the first fault. A bundle.json that cannot be read gives Io; a problem with its
// content, from broken JSON to a wrongly typed member, gives InvalidBundle with the reader's text.
std::expected<BundleIndex, BundleError> read_index(const fs::path& folder) {
  auto bytes = read_bytes(folder / "bundle.json");
  if (!bytes) return std::unexpected(bytes.error());
  auto invalid = [](std::string m) {
    return std::unexpected(BundleError{BundleError::InvalidBundle{std::move(m)}});
  };
  auto doc = base::json::parse(*bytes);
  if (!doc) return invalid(base::json::to_string(doc.error()));
  auto f = Fields::pick(*doc, "struct BundleIndex", {"channel", "katago_tag", "engines", "model"});
  if (!f) return invalid(to_string(f.error()));
  BundleIndex index;
  // Each pair ties a member name to the string it fills, so the required text members share one
  // read path.
  for (auto [name, out] :
       {std::pair{"channel", &index.channel}, std::pair{"katago_tag", &index.katago_tag},
        std::pair{"model", &index.model}}) {
    auto v = f->need(name);
    if (!v) return invalid(to_string(v.error()));
    auto s = worded(base::json::as_string(**v, name));
    if (!s) return invalid(to_string(s.error()));
    *out = std::move(*s);
  }
  auto list = f->need("engines");
  if (!list) return invalid(to_string(list.error()));
  if ((*list)->kind != base::json::Value::Kind::Array)
    return invalid("invalid type, expected a sequence for `engines`");
  // Order and repeats are kept as listed, and an empty array is accepted.
  for (const auto& item : (*list)->items) {
    auto s = worded(base::json::as_string(item, "engines"));
    if (!s) return invalid(to_string(s.error()));
    index.engines.push_back(std::move(*s));
  }
  return index;
}

std::string path_to_file_url(const fs::path& path) {
  std::string out = "file://";
  // The unsigned type matters: std::isalnum is undefined for the negative values a plain char can
  // hold for bytes above 0x7F.
  for (unsigned char c : path.native()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~')
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", static_cast<unsigned>(c));
  }
  return out;
}

std::expected<std::string, BundleError> check_file(const fs::path& path, std::uint64_t size,
                                                   std::string_view sha256, std::string_view id) {
  std::error_code ec;
  auto length = fs::file_size(path, ec);
  if (ec)
    return std::unexpected(
        BundleError{BundleError::Io{IoError::from_errno(ec.value(), path.string())}});
  // Comparing sizes needs no read of the content, so a truncated file is refused before the
  // costlier hash.
  if (length != size)
    return std::unexpected(BundleError{BundleError::DoesNotMatch{std::string(id)}});
  auto digest = download::sha256_file(path);
  if (!digest) return std::unexpected(BundleError{BundleError::Io{digest.error()}});
  if (*digest != lower(sha256))
    return std::unexpected(BundleError{BundleError::DoesNotMatch{std::string(id)}});
  // Resolves links and `..`, so the URL names the real file and not a link to it.
  auto canonical = fs::canonical(path, ec);
  if (ec)
    return std::unexpected(
        BundleError{BundleError::Io{IoError::from_errno(ec.value(), path.string())}});
  if (!canonical.is_absolute())
    return std::unexpected(BundleError{
        BundleError::InvalidBundle{fmt::format("{} is not an absolute path", canonical.string())}});
  return path_to_file_url(canonical);
}

}  // namespace bundle

namespace manifest {

std::expected<LoadedBundle, BundleError> load_manifests(const fs::path& folder,
                                                        std::span<const PublicKey> keys) {
  auto index = bundle::read_index(folder);
  if (!index) return std::unexpected(index.error());
  auto refused = [](ManifestError e) {
    return std::unexpected(BundleError{BundleError::CatalogueRefused{std::move(e)}});
  };

  auto engines_bytes = read_bytes(folder / "engines.json");
  if (!engines_bytes) return std::unexpected(engines_bytes.error());
  auto engines_sig = read_bytes(folder / "engines.json.sig");
  if (!engines_sig) return std::unexpected(engines_sig.error());
  // The signature covers raw bytes, so the buffer verified here must be the very one parsed next;
  // reading the file again in between would break that tie.
  if (auto ok = verify_any(*engines_bytes, *engines_sig, keys); !ok) return refused(ok.error());
  auto engines = parse_engine_manifest(*engines_bytes);
  if (!engines) return refused(engines.error());

  auto models_bytes = read_bytes(folder / "models.json");
  if (!models_bytes) return std::unexpected(models_bytes.error());
  auto models_sig = read_bytes(folder / "models.json.sig");
  if (!models_sig) return std::unexpected(models_sig.error());
  if (auto ok = verify_any(*models_bytes, *models_sig, keys); !ok) return refused(ok.error());
  auto models = parse_model_manifest(*models_bytes);
  if (!models) return refused(models.error());

  LoadedBundle out;
  out.folder = folder;
  out.index = *index;
  // Results follow the index's order, and catalogue entries the index does not list are left out.
  // A failing id is recorded with its reason and the loop goes on.
  for (const auto& id : index->engines) {
    auto it = std::find_if(engines->engines.begin(), engines->engines.end(),
                           [&](const EngineAsset& e) { return e.id == id; });
    if (it == engines->engines.end()) {
      out.set_aside.emplace_back(id, BundleError{BundleError::NotInSignedManifest{id}});
      continue;
    }
    // The id names a file in the bundle: it must be a plain name.
    if (!install::check_safe_name(id)) {
      out.set_aside.emplace_back(id, BundleError{BundleError::DoesNotMatch{id}});
      continue;
    }
    auto url = bundle::check_file(folder / "engines" / (id + ".zip"), it->size, it->sha256, id);
    if (!url) {
      out.set_aside.emplace_back(id, url.error());
      continue;
    }
    // Edits a copy because the release tag search below still reads the original URLs in
    // engines->engines.
    EngineAsset copy = *it;
    copy.url = *url;
    out.engines.push_back(std::move(copy));
  }
  if (const ModelAsset* m = models->find(index->model)) {
    // A model is stored under the file name taken from its URL, not under its id, so that name
    // must pass check_safe_name before it is joined to the folder.
    std::string name = url_file_name(m->url);
    if (!install::check_safe_name(name)) {
      out.set_aside.emplace_back(m->id, BundleError{BundleError::DoesNotMatch{m->id}});
    } else if (auto url = bundle::check_file(folder / "models" / name, m->size, m->sha256, m->id);
               url) {
      ModelAsset copy = *m;
      copy.url = *url;
      out.model = std::move(copy);
    } else {
      out.set_aside.emplace_back(m->id, url.error());
    }
  } else {
    out.set_aside.emplace_back(index->model,
                               BundleError{BundleError::NotInSignedManifest{index->model}});
  }
  // The index's tag is only the fallback. The first catalogue engine, bundled or not, whose
  // second-to-last URL segment starts with 'v' and contains "-tavro." replaces it:
  // "x/v1.2-tavro.3/a.zip" splits into x, v1.2-tavro.3 and a.zip, giving v1.2-tavro.3.
  out.release_tag = index->katago_tag;
  for (const auto& e : engines->engines) {
    auto parts = std::vector<std::string_view>();
    std::string_view u = e.url;
    while (true) {
      // For the last segment p is npos, so substr takes the whole rest and the loop ends. A
      // trailing slash yields an empty last segment.
      auto p = u.find('/');
      parts.push_back(u.substr(0, p));
      if (p == std::string_view::npos) break;
      u.remove_prefix(p + 1);
    }
    if (parts.size() >= 2) {
      auto folder_part = parts[parts.size() - 2];
      if (folder_part.starts_with('v') && folder_part.find("-tavro.") != std::string_view::npos) {
        out.release_tag = std::string(folder_part);
        break;
      }
    }
  }
  return out;
}

}  // namespace manifest

}  // namespace tavro::provision
