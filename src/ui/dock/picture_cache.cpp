/*
 * Loads pictures through background jobs and moves each one through the states of a variant kept
 * in a map. An entry starts as Loading, polling makes it Decoded or Failed, taking the uploads
 * moves the pixels out and leaves Uploading, and the caller's report makes it ready or Failed.
 * Entries are not erased, so a failed picture is not tried again by later lookups. The map has no
 * lock: jobs work on copies and answer through a future, so the cache's methods belong on one
 * thread.
 */
#include "ui/dock/picture_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// A side longer than this fails inside the decoder, whatever texture limit the caller passes.
#define STBI_MAX_DIMENSIONS 65536
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wduplicated-branches"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "base/log.h"

namespace tavro::ui::dock {
namespace {
constexpr std::string_view PICTURE_CACHE_TARGET = "tavro_app::dock_view::pictures";
using Result = std::variant<DecodedPicture, PictureProblem>;

// The task carries the result, or an exception, into the future. Unlike a future from std::async,
// this one does not block when destroyed, so dropping the cache does not wait for a running job.
std::future<Result> run_on_thread(std::function<Result()> work) {
  std::packaged_task<Result()> task(std::move(work));
  auto future = task.get_future();
  std::thread(std::move(task)).detach();
  return future;
}

// The whole file, from a regular file only; the open does not wait on a FIFO's writer.
std::variant<std::vector<std::uint8_t>, PictureProblem> read_regular(
    const std::filesystem::path& path) {
  // O_NOCTTY keeps a terminal's path from becoming the controlling terminal, and O_CLOEXEC keeps
  // the descriptor out of programs the process starts.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return PictureProblem::unreadable;
  struct stat st {};
  // Asking the descriptor rather than the path makes the checks describe the very file that is
  // read, even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return PictureProblem::unreadable;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return PictureProblem::not_a_file;
  }
  // Checked before the buffer is allocated; a file of exactly 67108864 bytes still passes.
  if (static_cast<std::uintmax_t>(st.st_size) > PICTURE_FILE_LIMIT) {
    ::close(fd);
    return PictureProblem::too_large;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  // A read may return fewer bytes than asked for, so each pass resumes at `got`. Bytes added to
  // the file after fstat are not read.
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      // A signal interrupted the call before it read anything, so it is simply repeated.
      if (errno == EINTR) continue;
      ::close(fd);
      return PictureProblem::unreadable;
    }
    if (n == 0) break;  // the file shrank while it was read
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // Cuts off the zero-filled tail that is left when the file shrank.
  bytes.resize(got);
  return bytes;
}
}  // namespace

std::string_view to_string(PictureProblem p) {
  switch (p) {
    case PictureProblem::unreadable:
      return "unreadable";
    case PictureProblem::not_a_file:
      return "not-a-file";
    case PictureProblem::too_large:
      return "too-large";
    case PictureProblem::undecodable:
      return "undecodable";
    case PictureProblem::too_big:
      return "too-big";
  }
  return "unreadable";
}

Result load_picture(const std::filesystem::path& path, int texture_limit) {
  auto read = read_regular(path);
  if (auto* p = std::get_if<PictureProblem>(&read)) return *p;
  const auto& bytes = std::get<std::vector<std::uint8_t>>(read);
  // The decoder takes its length as an int. An empty file ends here too, as undecodable rather
  // than unreadable.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX))
    return PictureProblem::undecodable;
  const int len = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // A PNG names its size in its first chunk; the decoder refuses large ones without saying why.
  if (bytes.size() >= 24 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
    // PNG stores integers with the high byte first: the bytes 00 00 20 00 give 0x2000, which is
    // 8192.
    auto be32 = [&](std::size_t at) {
      return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
             (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    };
    // The signature takes 8 bytes, the chunk's length 4 and its type 4, so the width starts at 16
    // and the height at 20; both end within the 24 bytes tested above.
    const std::uint32_t pw = be32(16), ph = be32(20);
    if (pw > static_cast<std::uint32_t>(texture_limit) ||
        ph > static_cast<std::uint32_t>(texture_limit))
      return PictureProblem::too_big;
  }
  if (stbi_info_from_memory(bytes.data(), len, &w, &h, &channels) == 0)
    return PictureProblem::undecodable;
  // The size is checked before a single pixel is decoded.
  if (w <= 0 || h <= 0 || w > texture_limit || h > texture_limit) return PictureProblem::too_big;
  // Widened to 64 bits before multiplying, so the product cannot wrap. 16384 x 8192 x 4 is exactly
  // 2^29 and passes; 16384 x 16384 x 4 is 2^30 and is refused.
  if (static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) * 4 > PICTURE_DECODE_LIMIT)
    return PictureProblem::too_big;
  // The final 4 asks for RGBA whatever the file holds, which is why the copy below counts four
  // bytes a pixel and ignores `channels`.
  unsigned char* pixels = stbi_load_from_memory(bytes.data(), len, &w, &h, &channels, 4);
  if (pixels == nullptr) return PictureProblem::undecodable;
  DecodedPicture out;
  out.width = w;
  out.height = h;
  out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(pixels);
  return out;
}

PictureCache::PictureCache(int texture_limit, Runner runner)
    : texture_limit_(texture_limit > 0 ? texture_limit : DEFAULT_TEXTURE_LIMIT),
      runner_(runner ? std::move(runner) : Runner(run_on_thread)) {}

std::optional<ReadyPicture> PictureCache::lookup(const std::string& path, bool tile) {
  PictureKey key{path, tile};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    // The job captures copies of the limit and the path, never the cache itself, so it can outlive
    // it.
    const int limit = texture_limit_;
    std::filesystem::path file(path);
    entries_.emplace(std::move(key),
                     Loading{runner_([file, limit] { return load_picture(file, limit); })});
    return std::nullopt;
  }
  // Decoded, Uploading and Failed entries answer nothing, just like one still loading.
  if (const auto* ready = std::get_if<ReadyPicture>(&it->second)) return *ready;
  return std::nullopt;
}

std::vector<PictureFailure> PictureCache::poll() {
  std::vector<PictureFailure> out;
  for (auto& [key, entry] : entries_) {
    if (auto* loading = std::get_if<Loading>(&entry)) {
      // A zero timeout only asks for the status. A runner that returns a deferred future would
      // never count as ready here.
      if (loading->job.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
      // get() uses up the future, so the entry must leave Loading in this same pass; assigning it
      // also destroys what `loading` points to.
      Result r = loading->job.get();
      if (auto* p = std::get_if<PictureProblem>(&r)) {
        entry = Failed{*p};
      } else {
        entry = Decoded{std::move(std::get<DecodedPicture>(r))};
      }
    }
    // Tested outside the branch above, so failures recorded by upload_failed are reported as well.
    if (auto* failed = std::get_if<Failed>(&entry); failed && !failed->reported) {
      failed->reported = true;
      base::log::warn(PICTURE_CACHE_TARGET, "could not show background " + key.path + ": " +
                                                std::string(to_string(failed->problem)));
      out.push_back({key, failed->problem});
    }
  }
  return out;
}

std::vector<PendingUpload> PictureCache::take_uploads() {
  std::vector<PendingUpload> out;
  for (auto& [key, entry] : entries_) {
    if (auto* d = std::get_if<Decoded>(&entry)) {
      // The pixels are moved, not copied, and Uploading keeps the next call from handing them out
      // again. The entry stays there until set_texture or upload_failed is called with its key.
      out.push_back({key, std::move(d->picture)});
      entry = Uploading{};
    }
  }
  return out;
}

void PictureCache::set_texture(const PictureKey& key, ReadyPicture picture) {
  entries_[key] = picture;
}

void PictureCache::upload_failed(const PictureKey& key) {
  // The new Failed starts unreported, so the next poll returns it once.
  entries_[key] = Failed{PictureProblem::too_big};
}

// A finished job still counts until poll takes it in; pictures waiting for a texture do not.
bool PictureCache::busy() const {
  for (const auto& [key, entry] : entries_) {
    if (std::holds_alternative<Loading>(entry)) return true;
  }
  return false;
}

}  // namespace tavro::ui::dock
