/*
 * Checks load_picture on its own and then the cache built round it, using real files in a
 * temporary directory. The loader runs over a table of paths, and each must give either a decoded
 * picture or one exact problem. The cache tests hand in their own runner and so decide when a
 * job's future is ready. Control then goes from lookup, which starts a job, to poll, which
 * collects finished jobs and returns the failures, to take_uploads, and last to set_texture or
 * upload_failed with the upload's key.
 */
#include "ui/dock/picture_cache.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <fstream>

#include "app/harness/harness.h"

namespace tavro::ui::dock {
namespace {
namespace fs = std::filesystem;

// Runs a job in place, so a lookup's answer is there at the next poll.
PictureCache::Runner in_place() {
  // The value is set before the future is returned, so the future is ready at once and stays valid
  // after the local promise is gone.
  return [](std::function<std::variant<DecodedPicture, PictureProblem>()> work) {
    std::promise<std::variant<DecodedPicture, PictureProblem>> p;
    p.set_value(work());
    return p.get_future();
  };
}

// A PNG header claiming the size, without its pixels (enough for the size check).
std::string png_header(std::uint32_t w, std::uint32_t h) {
  std::string s("\x89PNG\r\n\x1a\n", 8);
  // Appends the high byte first: 30000 is 0x7530 and goes in as 00 00 75 30.
  auto be = [&](std::uint32_t v) {
    for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (i * 8)) & 0xff));
  };
  // The length covers the chunk's data alone: 4 bytes of width, 4 of height and the 5 below.
  be(13);
  s += "IHDR";
  be(w);
  be(h);
  // The length must be given, or the string would end at the first zero byte with two of its five
  // bytes.
  s += std::string("\x08\x06\x00\x00\x00", 5);
  be(0);  // the CRC is not looked at before the size
  return s;
}

void write_png(const fs::path& path, int w, int h) {
  FILE* f = std::fopen(path.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // One row serves the whole picture, at four bytes a pixel.
  std::vector<png_byte> row(static_cast<std::size_t>(w) * 4, 200);
  for (int y = 0; y < h; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

class PictureCacheTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's files.
  fs::path dir = fs::temp_directory_path() / ("tavro-pictures-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  fs::path file(const std::string& name, const std::string& bytes) {
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // path is used.
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir / name;
  }
};

TEST_F(PictureCacheTest, BadPicturesFailWithoutWaitingOrDecoding) {
  // A plain open of a fifo for reading waits for a writer, so a loader that tried it would hang
  // here.
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path big = dir / "big.png";
  {
    std::ofstream out(big, std::ios::binary);
    out << png_header(1, 1);
    // Seeking past the end makes the file PICTURE_FILE_LIMIT + 11 bytes long without writing the
    // gap. Its header claims only 1 × 1, so the pixel size cannot be what fails.
    out.seekp(static_cast<std::streamoff>(PICTURE_FILE_LIMIT) + 10);
    out << 'x';
  }
  write_png(dir / "ok.png", 4, 2);
  std::string jpeg_start("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00",
                         20);
  // The bytes ff and fe occur in no UTF-8 text, so the name must reach the file system
  // unconverted.
  const std::string non_utf8_name = std::string("bild-\xff\xfe.png");
  write_png(dir / non_utf8_name, 3, 3);
  // No problem means the picture must decode. too_large is about the file's bytes, too_big about
  // its pixels: huge.png has 33 bytes but claims 30000 × 30000.
  struct Case {
    fs::path path;
    std::optional<PictureProblem> problem;
  } cases[] = {
      {dir / "missing.png", PictureProblem::unreadable},
      {fifo, PictureProblem::not_a_file},
      {"/dev/zero", PictureProblem::not_a_file},
      {dir, PictureProblem::not_a_file},
      {big, PictureProblem::too_large},
      {file("huge.png", png_header(30000, 30000)), PictureProblem::too_big},
      {file("cut.jpg", jpeg_start), PictureProblem::undecodable},
      {file("text.png", "not a picture"), PictureProblem::undecodable},
      {file("empty.png", ""), PictureProblem::undecodable},
      {dir / "ok.png", std::nullopt},
      {dir / non_utf8_name, std::nullopt},
  };
  for (const auto& c : cases) {
    auto r = load_picture(c.path, DEFAULT_TEXTURE_LIMIT);
    if (c.problem) {
      ASSERT_TRUE(std::holds_alternative<PictureProblem>(r)) << c.path;
      EXPECT_EQ(std::get<PictureProblem>(r), *c.problem) << c.path;
    } else {
      ASSERT_TRUE(std::holds_alternative<DecodedPicture>(r)) << c.path;
    }
  }
  const auto ok = std::get<DecodedPicture>(load_picture(dir / "ok.png", 8192));
  EXPECT_EQ(ok.width, 4);
  EXPECT_EQ(ok.height, 2);
  // 4 × 2 pixels of four bytes each.
  EXPECT_EQ(ok.rgba.size(), 32U);
  // Within the decoding limit but over the texture limit.
  EXPECT_EQ(std::get<PictureProblem>(load_picture(dir / "ok.png", 3)), PictureProblem::too_big);
}

TEST_F(PictureCacheTest, LoadsOnceAndReportsAFailureOnce) {
  write_png(dir / "wood.png", 8, 8);
  PictureCache cache(DEFAULT_TEXTURE_LIMIT, in_place());
  const std::string wood = (dir / "wood.png").string();
  EXPECT_FALSE(cache.lookup(wood, false));  // the first ask starts the job
  EXPECT_FALSE(cache.lookup(wood, true));   // tiled is a texture of its own
  EXPECT_FALSE(cache.lookup(dir.string() + "/gone.png", false));
  // Entries count from the first ask, before any poll and whether or not the load succeeds.
  EXPECT_EQ(cache.size(), 3U);
  auto failures = cache.poll();
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures[0].problem, PictureProblem::unreadable);
  EXPECT_TRUE(cache.poll().empty());  // reported once
  auto uploads = cache.take_uploads();
  ASSERT_EQ(uploads.size(), 2U);
  EXPECT_NE(uploads[0].key, uploads[1].key);
  EXPECT_TRUE(cache.take_uploads().empty());
  int texture = 0;
  cache.set_texture(uploads[0].key, ReadyPicture{&texture, 8, 8});
  // The key tells which of the two variants came first, so the test does not depend on the order
  // of uploads.
  const auto ready = cache.lookup(uploads[0].key.path, uploads[0].key.tile);
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->texture, &texture);
  // A failed upload comes out of the next poll like a failed load. With that, all three entries
  // are settled and the cache is idle.
  cache.upload_failed(uploads[1].key);
  EXPECT_EQ(cache.poll().size(), 1U);
  EXPECT_FALSE(cache.busy());
}

TEST_F(PictureCacheTest, ALookupNeverWaitsForItsJob) {
  write_png(dir / "slow.png", 2, 2);
  std::promise<std::variant<DecodedPicture, PictureProblem>> never;
  // The job itself is dropped and the test keeps the promise. A promise gives out its future once,
  // so this runner serves a single lookup.
  PictureCache cache(DEFAULT_TEXTURE_LIMIT, [&](auto) { return never.get_future(); });
  EXPECT_FALSE(cache.lookup((dir / "slow.png").string(), false));
  EXPECT_TRUE(cache.poll().empty());
  EXPECT_TRUE(cache.busy());
  never.set_value(PictureProblem::undecodable);
  EXPECT_EQ(cache.poll().size(), 1U);
}

}  // namespace
}  // namespace tavro::ui::dock
