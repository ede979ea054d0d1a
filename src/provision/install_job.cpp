#include "provision/install_job.h"

#include <sys/stat.h>

#include <limits>
#include <thread>

#include "provision/unpack.h"

namespace tavro::provision {
namespace job {

void sleep_for(std::chrono::nanoseconds pause) { std::this_thread::sleep_for(pause); }

bool is_retryable(const InstallError& e) {
  if (std::holds_alternative<InstallError::Http>(e.v)) return true;
  if (auto* d = std::get_if<InstallError::Download>(&e.v))
    return std::holds_alternative<DownloadError::Http>(d->error.v);
  return false;
}

std::chrono::nanoseconds retry_pause(const RetryPolicy& policy, std::uint32_t retries) {
  using Rep = std::chrono::nanoseconds::rep;
  const Rep base = policy.base_delay.count();
  const Rep factor = retries >= 32 ? static_cast<Rep>(UINT32_MAX) : static_cast<Rep>(1) << retries;
  if (base > 0 && factor > std::numeric_limits<Rep>::max() / base)
    return std::chrono::nanoseconds::max();
  return std::chrono::nanoseconds(base * factor);
}

}  // namespace job

namespace component {
std::optional<ArchiveKind> archive_kind(std::string_view url) {
  if (url.ends_with(".tar.xz")) return ArchiveKind::TarXz;
  if (url.ends_with(".zip")) return ArchiveKind::Zip;
  return std::nullopt;
}
}  // namespace component

namespace install {
namespace {

namespace fs = std::filesystem;

InstallError io(IoError e) { return InstallError{InstallError::Io{std::move(e)}}; }

std::expected<void, InstallError> fetch(const ManifestSource& s, const std::string& url,
                                        const fs::path& dest, const std::string& sha256,
                                        std::uint64_t size, download::ProgressSpan span,
                                        const download::ProgressSink& progress) {
  download::Request req;
  req.address = url;
  req.destination = dest;
  req.expected_sha256 = sha256;
  req.span = span;
  req.progress = progress;
  // The catalogue's size bounds what is accepted.
  req.max_size = size;
  auto r = download::download_file(s.client, req);
  if (!r) return std::unexpected(InstallError{InstallError::Download{r.error()}});
  return {};
}

void remove_logged(const fs::path& p, std::string_view target) {
  std::error_code ec;
  fs::remove(p, ec);
  if (ec) base::log::warn(target, fmt::format("could not remove {}: {}", p.string(), ec.message()));
}

bool is_reserved(std::string_view n) {
  return n == "install.json.tmp" || n == "download.zip" || n == "install.json";
}

}  // namespace

std::expected<void, IoError> make_executable(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return std::unexpected(IoError::from_errno(errno, path.string()));
  if (::chmod(path.c_str(), (st.st_mode & 07777) | 0700) != 0)
    return std::unexpected(IoError::from_errno(errno, path.string()));
  return {};
}

std::expected<InstalledEngine, InstallError> install_engine(
    const ManifestSource& source, const EngineAsset& b, const download::ProgressSink& progress) {
  if (auto r = check_safe_name(b.id); !r) return std::unexpected(r.error());
  if (auto r = component::check_executable_name(b.executable); !r)
    return std::unexpected(r.error());
  DataDirs dirs{source.data_dir};
  if (auto r = dirs.resolve(); !r) return std::unexpected(io(r.error()));
  fs::path folder = dirs.engines() / b.id;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return std::unexpected(io(IoError::from_errno(ec.value(), folder.string())));
  fs::path program = folder / b.executable;

  std::uint64_t total = b.size;
  for (const auto* c : component::pending_components(b.components, dirs)) total += c->size;
  std::uint64_t base = 0;

  if (b.url.ends_with(".zip")) {
    fs::path archive = folder / "download.zip";
    if (auto r = fetch(source, b.url, archive, b.sha256, b.size, {base, total}, progress); !r)
      return std::unexpected(r.error());
    auto unpacked = component::extract_executable(archive, folder, b.executable);
    remove_logged(archive, "tavro_engine::install");
    if (!unpacked) return std::unexpected(unpacked.error());
  } else {
    if (auto r = fetch(source, b.url, program, b.sha256, b.size, {base, total}, progress); !r)
      return std::unexpected(r.error());
  }
  if (!fs::is_regular_file(program, ec))
    return std::unexpected(InstallError{InstallError::NoExecutable{b.executable}});
  base += b.size;

  for (const auto& c : b.components) {
    for (const auto& f : c.files)
      if (is_reserved(f.install_as) || f.install_as == b.executable)
        return std::unexpected(InstallError{InstallError::UnsafeName{f.install_as}});
    fs::path cfolder = dirs.components() / c.id;
    if (auto r = check_safe_name(c.id); !r) return std::unexpected(r.error());
    for (const auto& f : c.files)
      if (auto r = check_safe_name(f.install_as); !r) return std::unexpected(r.error());
    bool installed = component::read_meta(cfolder, c);
    if (!installed) {
      fs::create_directories(cfolder, ec);
      if (ec) return std::unexpected(io(IoError::from_errno(ec.value(), cfolder.string())));
      auto kind = component::archive_kind(c.url);
      if (!kind)
        return std::unexpected(
            InstallError{InstallError::Zip{fmt::format("{}: not a .tar.xz or .zip", c.url)}});
      bool is_zip = *kind == component::ArchiveKind::Zip;
      fs::path archive = cfolder / (is_zip ? "download.zip" : "download.tar.xz");
      if (auto r = fetch(source, c.url, archive, c.sha256, c.size, {base, total}, progress); !r)
        return std::unexpected(r.error());
      auto unpacked = component::install_component(is_zip, archive, c.files, cfolder);
      remove_logged(archive, "tavro_engine::component");
      if (!unpacked) return std::unexpected(unpacked.error());
      if (auto w = component::write_atomic(cfolder / "component.json", c.serialize()); !w)
        return std::unexpected(io(w.error()));
      base += c.size;
    }
    if (auto r = component::link_into_engine(cfolder, c.files, folder); !r)
      return std::unexpected(io(r.error()));
  }
  if (auto r = make_executable(program); !r) return std::unexpected(io(r.error()));

  InstalledEngine rec;
  rec.id = b.id;
  rec.version = b.version;
  rec.build = b.build;
  rec.priority = b.priority;
  rec.backend = b.backend;
  rec.requires_ = b.requires_;
  rec.config = b.config;
  rec.env = b.env;
  rec.executable = program;
  rec.installed_at = now_seconds();
  rec.verified = false;
  for (const auto& c : b.components) rec.components.push_back(c.id);
  auto text = rec.serialize();
  if (!text) return std::unexpected(io(io_error(to_string(text.error()))));
  if (auto w = component::write_atomic(folder / "install.json", *text); !w)
    return std::unexpected(io(w.error()));
  return rec;
}

std::expected<InstalledEngine, InstallError> install_engine_task(
    const ManifestSource& source, const EngineAsset& build, const download::ProgressSink& progress,
    const job::RetryPolicy& policy, const job::Sleeper& sleeper) {
  return job::with_retries<InstalledEngine>(
      "engine", policy, [&] { return install_engine(source, build, progress); }, sleeper);
}

}  // namespace install
}  // namespace tavro::provision
