// Model names and model file headers.
#include "engine/model_info.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

#include "engine_fixture.h"

using namespace tavro::engine::model_info;

TEST(ModelInfo, Names) {
  auto a = parse_model_name("kata1-b28c512nbt-s123-d456");
  EXPECT_EQ(a, (ModelInfo{"kata1", "b28c512nbt", 123, 456}));
  EXPECT_EQ(blocks_and_channels(a), (std::pair<std::uint32_t, std::uint32_t>{28, 512}));
  EXPECT_EQ(parse_model_name("b18c384nbt-s5"),
            (ModelInfo{std::nullopt, "b18c384nbt", 5, std::nullopt}));
  EXPECT_EQ(parse_model_name("model-s7"), (ModelInfo{std::nullopt, std::nullopt, 7, std::nullopt}));
  // A part that starts with s but holds no number is passed over, and the search goes on to s9.
  EXPECT_EQ(parse_model_name("x-sx-s9").steps, 9U);
  EXPECT_EQ(parse_model_name("x-s+9").steps, 9U);
  // A plus sign is accepted before the digits, but a dash leaves the s without a number.
  EXPECT_FALSE(parse_model_name("x-s-9").steps);
  // The network part needs digits after the c; letters or nothing there leave it unset.
  EXPECT_FALSE(parse_model_name("b28cx").network);
  EXPECT_FALSE(parse_model_name("b28c").network);
  // 99999999999 does not fit 32 bits (at most 4294967295), so there is no pair at all instead of a
  // wrapped number.
  EXPECT_FALSE(
      blocks_and_channels(ModelInfo{std::nullopt, "b99999999999c1", std::nullopt, std::nullopt}));
  EXPECT_EQ(file_stem("kata1-b18c384nbt-s9-d1.bin.gz"), "kata1-b18c384nbt-s9-d1");
}

TEST(ModelInfo, Files) {
  tavro::engine::testing::TempDir dir;
  // Writing a name again replaces the earlier file. gzclose must come before the file is
  // described, as it flushes the compressed data.
  auto write_gz = [&](const std::string& name, const std::string& body) {
    auto p = dir / name;
    gzFile f = gzopen(p.c_str(), "wb");
    gzwrite(f, body.data(), static_cast<unsigned>(body.size()));
    gzclose(f);
    return p;
  };
  auto p =
      write_gz("kata1-b18c384nbt-s9-d1.bin.gz", "kata1-b18c384nbt\n8\n  trunk \n18\n384\nmore\n");
  // The header lines are name, version, trunk, blocks and channels; blanks around "trunk" do no
  // harm and later lines are ignored.
  auto d = describe_model_file(p);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->version, 8U);
  EXPECT_EQ(d->blocks, 18U);
  EXPECT_EQ(d->channels, 384U);
  EXPECT_EQ(d->info.steps, 9U);  // from the file name
  EXPECT_EQ(d->info.prefix, "kata1");
  auto p2 = write_gz("kata1-b18c384nbt-s9-d1.bin.gz", "kata1-b18c384nbt-s5\n8\ntrunk\n18\n384\n");
  EXPECT_EQ(describe_model_file(p2)->info.steps, 5U);                             // the header wins
  EXPECT_FALSE(describe_model_file(write_gz("x.bin.gz", "name\n8\n18\n384\n")));  // no trunk
  // The same layout in an uncompressed .bin file is refused, with an error that has no message,
  // while the missing file below carries the system's text.
  auto plain = dir / "plain.bin";
  std::ofstream(plain) << "name\n8\ntrunk\n18\n384\n";
  auto r = describe_model_file(plain);
  ASSERT_FALSE(r);
  EXPECT_FALSE(r.error().message);
  auto missing = describe_model_file(dir / "missing.bin.gz");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message, "No such file or directory");
}
