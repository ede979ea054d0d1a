/*
 * Pins the JSON form of a component record: the exact text written, the shapes accepted on reading
 * and the message for refused input. The value from sample() is the common reference, compared
 * with the golden text and with what parse returns for the object, mixed and positional forms.
 */
#include "provision/component.h"

#include <gtest/gtest.h>

namespace tavro::provision {
namespace {

// The upper case digest comes back unchanged in the golden text, so neither writing nor reading
// folds its case.
Component sample() {
  return Component{
      "cudnn",
      "cuDNN",
      "https://h/c.tar.xz",
      "AA",
      42,
      License{"NVIDIA SLA", "https://h/l"},
      {ComponentFile{"lib/libcudnn.so.9", "libcudnn.so.9", "bb"}, ComponentFile{"b", "c", "d"}}};
}

TEST(Component, GoldenRecordAndRoundTrip) {
  const char* golden = R"({
  "id": "cudnn",
  "name": "cuDNN",
  "url": "https://h/c.tar.xz",
  "sha256": "AA",
  "size": 42,
  "license": {
    "name": "NVIDIA SLA",
    "url": "https://h/l"
  },
  "files": [
    {
      "path": "lib/libcudnn.so.9",
      "install_as": "libcudnn.so.9",
      "sha256": "bb"
    },
    {
      "path": "b",
      "install_as": "c",
      "sha256": "d"
    }
  ]
})";
  // The whole text is compared, so field order, the indent of two spaces and the lack of a final
  // newline are all fixed.
  EXPECT_EQ(sample().serialize(), golden);
  auto back = Component::parse(golden);
  ASSERT_TRUE(back) << to_string(back.error());
  EXPECT_EQ(*back, sample());

  Component empty = sample();
  empty.files.clear();
  std::string text = empty.serialize();
  // An empty list is written closed on one line, not spread over two.
  EXPECT_NE(text.find("\"files\": []"), std::string::npos);
  auto e = Component::parse(text);
  ASSERT_TRUE(e);
  EXPECT_EQ(*e, empty);
}

TEST(Component, ReadingRules) {
  // The unknown key "new" is skipped, and one list may mix a file given as an array with one given
  // as an object.
  auto extra = Component::parse(
      R"({"id":"cudnn","name":"cuDNN","url":"https://h/c.tar.xz","sha256":"AA","size":42,"new":1,)"
      R"("license":{"name":"NVIDIA SLA","url":"https://h/l"},"files":[["lib/libcudnn.so.9","libcudnn.so.9","bb"],)"
      R"({"path":"b","install_as":"c","sha256":"d"}]})");
  ASSERT_TRUE(extra) << to_string(extra.error());
  EXPECT_EQ(*extra, sample());

  Component other_url = sample();
  other_url.url = "https://h/other.tar.xz";
  // Shows that equality looks at the url, without which the comparisons with sample() would prove
  // less.
  EXPECT_NE(other_url, sample());

  auto positional = Component::parse(
      R"(["cudnn","cuDNN","https://h/c.tar.xz","AA",42,["NVIDIA SLA","https://h/l"],)"
      R"([["lib/libcudnn.so.9","libcudnn.so.9","bb"],["b","c","d"]]])");
  ASSERT_TRUE(positional) << to_string(positional.error());
  EXPECT_EQ(*positional, sample());

  struct Case {
    const char* in;
    const char* message_part;
  };
  // The first row has six values where seven are needed. Keys are case sensitive: in the last row
  // "ID" counts as unknown, so `id` is reported missing.
  const Case cases[] = {
      {R"(["a","b","c","d",1,["n","u"]])", "struct Component with 7 elements"},
      {R"(["a","b","c","d",1,["n"],[]])", "struct License with 2 elements"},
      {R"(["a","b","c","d",1,["n","u"],[["p","i"]]])", "struct ComponentFile with 3 elements"},
      {R"("x")", "struct Component"},
      {R"(["a","b","c","d",1,"lic",[]])", "struct License"},
      {R"({"id":"a","id":"a","name":"b","url":"c","sha256":"d","size":1,"license":["n","u"],"files":[]})",
       "duplicate field `id`"},
      {R"({"id":"a","name":"b","url":"c","sha256":"d","license":["n","u"],"files":[]})",
       "missing field `size`"},
      {R"({"id":"a","name":"b","url":"c","sha256":"d","size":1,"license":["n","u"],"files":[{"path":"p","install_as":"i"}]})",
       "missing field `sha256`"},
      {R"({"ID":"a","name":"b","url":"c","sha256":"d","size":1,"license":["n","u"],"files":[]})",
       "missing field `id`"},
  };
  for (const auto& c : cases) {
    auto r = Component::parse(c.in);
    ASSERT_FALSE(r) << c.in;
    // Just a part of the message is matched, which leaves the rest of the wording free to change.
    EXPECT_NE(to_string(r.error()).find(c.message_part), std::string::npos)
        << c.in << ": " << to_string(r.error());
  }
}

}  // namespace
}  // namespace tavro::provision
