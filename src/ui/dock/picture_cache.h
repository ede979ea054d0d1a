#pragma once
// ui/dock/picture_cache.h: background pictures, read and decoded away from the interface
// thread and kept by (path, tile).
//
// Not here: where a picture is painted (background_math.h, ui/dock_draw), the choice of a picture
// (image_dialog.h).
//
// A picture is accepted only from a regular file of at most 64 MiB (a FIFO, a device or a folder
// is refused without being waited on), decoded as PNG or JPEG into 8-bit RGBA when its size fits
// the texture limit and the decoding memory limit. The frame asks `lookup` every time it paints:
// the first ask starts the job and answers nothing; later asks answer the picture once it is
// ready. `poll` collects finished jobs (never waiting) and answers the failures that are new, once
// each, for the caller's notice. Decoded pixels wait for the window to upload them
// (`take_uploads`), which then hands back the texture (`set_texture`).
//
//   PictureCache cache;
//   if (auto pic = cache.lookup(path, tile)) painter.image(pic->texture, r, uv, tint);
//   for (auto& failure : cache.poll()) notices.warn(...failure...);

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tavro::ui::dock {

inline constexpr std::uintmax_t PICTURE_FILE_LIMIT = 64ULL << 20;
inline constexpr std::uint64_t PICTURE_DECODE_LIMIT = 1ULL << 29;  // bytes of decoded pixels
inline constexpr int DEFAULT_TEXTURE_LIMIT = 8192;

enum class PictureProblem : std::uint8_t {
  unreadable,   // cannot be opened or read
  not_a_file,   // a folder, a FIFO, a device
  too_large,    // a file over 64 MiB
  undecodable,  // not a PNG or JPEG picture, or a damaged one
  too_big,      // more pixels than a texture or the decoding limit holds
};
// The variant of the failure message ("unreadable", "not-a-file", ...).
std::string_view to_string(PictureProblem p);

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};
// Reads and decodes one file (the job's work; also for tests).
std::variant<DecodedPicture, PictureProblem> load_picture(const std::filesystem::path& path,
                                                          int texture_limit);

struct PictureKey {
  std::string path;
  bool tile = false;
  auto operator<=>(const PictureKey&) const = default;
};

struct ReadyPicture {
  void* texture = nullptr;
  float width = 0;
  float height = 0;
};

struct PictureFailure {
  PictureKey key;
  PictureProblem problem;
};

struct PendingUpload {
  PictureKey key;
  DecodedPicture picture;
};

class PictureCache {
 public:
  // How a job runs; by default on a thread of its own (tests run it in place).
  using Runner = std::function<std::future<std::variant<DecodedPicture, PictureProblem>>(
      std::function<std::variant<DecodedPicture, PictureProblem>()>)>;
  explicit PictureCache(int texture_limit = DEFAULT_TEXTURE_LIMIT, Runner runner = {});

  // The picture when it is ready; starts its job on the first ask. Never waits.
  std::optional<ReadyPicture> lookup(const std::string& path, bool tile);
  // Finished jobs taken in; the failures not reported before.
  std::vector<PictureFailure> poll();
  // Decoded pictures waiting for a texture.
  std::vector<PendingUpload> take_uploads();
  void set_texture(const PictureKey& key, ReadyPicture picture);
  // A picture whose upload failed counts as too big.
  void upload_failed(const PictureKey& key);
  [[nodiscard]] bool busy() const;
  [[nodiscard]] std::size_t size() const { return entries_.size(); }

 private:
  struct Loading {
    std::future<std::variant<DecodedPicture, PictureProblem>> job;
  };
  struct Decoded {
    DecodedPicture picture;
  };
  struct Failed {
    PictureProblem problem;
    bool reported = false;
  };
  struct Uploading {};
  using Entry = std::variant<Loading, Decoded, Uploading, ReadyPicture, Failed>;
  int texture_limit_;
  Runner runner_;
  std::map<PictureKey, Entry> entries_;
};

}  // namespace tavro::ui::dock
