#include "sgf/encoding.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <malloc.h>
#include <time.h>

#include <stdexcept>

#include "sgf/parser.h"

namespace tavro::sgf {

void PrintTo(Encoding const& e, std::ostream* os) { *os << e.name; }

namespace {

// Encodes UTF-8 text into a legacy encoding with the C library's converter (fixtures are made
// at test time rather than committed as opaque bytes).
std::string encode(std::string const& utf8, char const* to) {
  iconv_t cd = iconv_open(to, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("no converter for ") + to);
  std::string out(utf8.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t in_left = utf8.size();
  char* o = out.data();
  std::size_t out_left = out.size();
  std::size_t r = iconv(cd, &in, &in_left, &o, &out_left);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1))
    throw std::runtime_error(std::string("cannot encode into ") + to);
  out.resize(out.size() - out_left);
  return out;
}

std::string record(std::string const& ca, std::string const& black, std::string const& white,
                   std::string const& comment) {
  std::string ca_prop = ca.empty() ? "" : "CA[" + ca + "]";
  return "(;GM[1]FF[4]" + ca_prop + "SZ[19]PB[" + black + "]PW[" + white + "]C[" + comment +
         "]\n;B[pd]C[" + comment + "]\n;W[dp]C[" + comment + "])\n";
}

struct LegacyCase {
  char const* iconv_name;
  char const* label;  // the CA value declaring it
  Encoding expected;  // what the detector should find without CA
  std::string black, white, comment;
};

std::vector<LegacyCase> legacy_cases() {
  return {
      {"GB2312",
       "GB2312",
       {"gb18030"},
       "古力",
       "常昊",
       "这是一盘非常精彩的对局，黑棋在中盘取得了优势，白棋最后认输了。"},
      {"GBK",
       "GBK",
       {"gb18030"},
       "柯洁",
       "芈昱廷",
       "黑棋的布局很扎实，白棋在右下角的打入过于冒险，最终被黑棋吃掉。"},
      {"BIG5",
       "Big5",
       {"Big5"},
       "周俊勳",
       "林海峰",
       "這是一盤非常精彩的對局，黑棋在中盤取得了優勢，白棋最後認輸了。"},
      {"SHIFT_JIS",
       "Shift_JIS",
       {"Shift_JIS"},
       "井山裕太",
       "一力遼",
       "黒の布石は堅実で、白の右下への打ち込みは無理気味でした。結局黒が優勢になりました。"},
      {"EUC-KR",
       "EUC-KR",
       {"EUC-KR"},
       "이세돌",
       "박정환",
       "흑의 포석은 튼튼했고 백의 우하귀 침입은 무리였습니다. 결국 흑이 우세해졌습니다."},
      {"CP1252",
       "windows-1252",
       {"windows-1252"},
       "Müller",
       "Gaël Décembre",
       "Très belle partie, où les noirs ont gagné grâce à une attaque précise."},
  };
}

TEST(Encoding, DeclaredLegacyEncodingsDecode) {
  for (auto const& c : legacy_cases()) {
    auto text = record(c.label, c.black, c.white, c.comment);
    auto bytes = encode(text, c.iconv_name);
    auto d = decode_record(bytes);
    EXPECT_EQ(d.text, text) << c.label;
    EXPECT_EQ(d.declared, std::optional<std::string>(c.label));
    EXPECT_FALSE(d.lossy()) << c.label;
  }
}

TEST(Encoding, UndeclaredLegacyEncodingsAreDetected) {
  for (auto const& c : legacy_cases()) {
    auto text = record("", c.black, c.white, c.comment);
    auto bytes = encode(text, c.iconv_name);
    auto d = decode_record(bytes);
    EXPECT_EQ(d.encoding, c.expected) << c.label << " detected as " << d.encoding.name;
    EXPECT_EQ(d.text, text) << c.label;
  }
}

TEST(Encoding, LabelMatching) {
  EXPECT_EQ(encoding_for_label(" shift_jis "), Encoding{"Shift_JIS"});
  EXPECT_EQ(encoding_for_label("SJIS"), Encoding{"Shift_JIS"});
  EXPECT_EQ(encoding_for_label("latin1"), Encoding{"windows-1252"});
  EXPECT_EQ(encoding_for_label("gb2312"), Encoding{"GBK"});
  EXPECT_EQ(encoding_for_label("ISO-2022-KR"), Encoding{"replacement"});
  EXPECT_EQ(encoding_for_label("utf8"), Encoding{"UTF-8"});
  EXPECT_EQ(encoding_for_label("foo"), std::nullopt);
  EXPECT_EQ(encoding_for_label("\xc2\xa0utf-8"),
            std::nullopt);  // only ASCII white space is ignored
}

TEST(Encoding, Utf8WithAndWithoutByteOrderMark) {
  std::string text = "(;GM[1]PB[柯洁]C[ünïcödé])";
  EXPECT_EQ(import::decode_text(text), text);
  EXPECT_EQ(import::decode_text("\xEF\xBB\xBF" + text), text);
}

// Bytes handed over decode as the same bytes looked at do; those that are their own decoding
// (valid UTF-8 without a mark, undeclared or declared so) become the text without a copy.
TEST(Encoding, HandedOverBytesDecodeAsViewedOnesAndUtf8IsKept) {
  const std::string sjis =
      encode(record("Shift_JIS", "井山裕太", "一力遼", "黒の勝ち"), "SHIFT_JIS");
  struct Case {
    std::string bytes;
    bool kept;
  };
  for (const Case& c : {
           Case{"(;GM[1]PB[柯洁]C[ünïcödé, long enough to live on the heap])", true},
           Case{"(;CA[utf-8]GM[1]PB[Müller]C[long enough to live on the heap])", true},
           Case{"\xEF\xBB\xBF(;GM[1]PB[Müller]C[long enough to live on the heap])", false},
           Case{"(;CA[UTF-8]PB[M\xFCller]C[a Latin-1 byte in declared UTF-8, not valid])", false},
           Case{"(;GM[1]PB[M\xFCller]C[a Latin-1 byte in undeclared text, not valid])", false},
           Case{sjis, false},
       }) {
    const DecodedText viewed = decode_record(std::string_view(c.bytes));
    std::string handed = c.bytes;
    const char* buffer = handed.data();
    const DecodedText d = decode_record_taking(std::move(handed));
    EXPECT_EQ(d.text, viewed.text) << c.bytes;
    EXPECT_EQ(d.encoding, viewed.encoding) << c.bytes;
    EXPECT_EQ(d.declared, viewed.declared) << c.bytes;
    EXPECT_EQ(d.declared_overridden, viewed.declared_overridden) << c.bytes;
    EXPECT_EQ(d.replacements, viewed.replacements) << c.bytes;
    EXPECT_EQ(d.text.data() == buffer, c.kept) << c.bytes;
  }
}

TEST(Encoding, CaseAndWhiteSpaceOfTheLabelDoNotMatter) {
  std::string text = record(" shift_jis ", "井山裕太", "一力遼", "黒の勝ち");
  EXPECT_EQ(import::decode_text(encode(text, "SHIFT_JIS")), text);
}

TEST(Encoding, UnknownLabelIsPassedOverForALaterOne) {
  std::string text = "(;CA[foo]GM[1]CA[UTF-8]PB[Müller])";
  auto d = decode_record(text);
  EXPECT_EQ(d.declared, std::optional<std::string>("UTF-8"));
  EXPECT_EQ(d.text, text);
}

TEST(Encoding, DeclarationOutsideTheFirst4096BytesIsNotSeen) {
  std::string pad(4096, ' ');
  std::string sjis = encode("井山裕太", "SHIFT_JIS");
  auto d = decode_record("(;" + pad + "CA[Shift_JIS]PB[" + sjis + "])");
  EXPECT_EQ(d.declared, std::nullopt);
  std::string pad2(4096 - 8, ' ');
  auto d2 = decode_record(pad2 + "CA[Shift_JIS]");  // the bracket closes at byte 4098
  EXPECT_EQ(d2.declared, std::nullopt);
  std::string pad3(4096 - 13, ' ');
  auto d3 = decode_record(pad3 + "CA[Shift_JIS]");  // closes at byte 4095, inside
  EXPECT_EQ(d3.declared, std::optional<std::string>("Shift_JIS"));
}

TEST(Encoding, Utf16WithByteOrderMark) {
  std::string text = "(;GM[1]CA[UTF-8]PB[이세돌]PW[Müller])";
  std::string le = "\xFF\xFE" + encode(text, "UTF-16LE");
  std::string be = "\xFE\xFF" + encode(text, "UTF-16BE");
  EXPECT_EQ(import::decode_text(le), text);
  EXPECT_EQ(import::decode_text(be), text);
  // A dangling odd byte becomes a replacement character, nothing is lost before it.
  EXPECT_EQ(import::decode_text(le + "x"), text + "\xEF\xBF\xBD");
}

TEST(Encoding, ReplacementEncodingGivesOneReplacementCharacter) {
  auto d = decode_record("(;CA[ISO-2022-KR]GM[1])");
  EXPECT_EQ(d.text, "\xEF\xBF\xBD");
  EXPECT_FALSE(parse(d.text).has_value());
}

TEST(Encoding, InvalidUtf8DeclaredAsUtf8BecomesReplacement) {
  // A lone continuation byte in declared UTF-8: that character is lost and the rest kept, never
  // the whole text read again in a single-byte guess.
  auto d = decode_record("(;CA[UTF-8]C[a\x80z])");
  EXPECT_TRUE(d.lossy());
  EXPECT_FALSE(d.declared_overridden);
  EXPECT_EQ(d.encoding, Encoding{"UTF-8"});
  EXPECT_EQ(d.text, "(;CA[UTF-8]C[a\xEF\xBF\xBDz])");
  // The parser goes on over replacement characters all the same.
  auto c = parse(d.text);
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(*c->games[0].first_value("C"), "a\xEF\xBF\xBDz");
}

// UTF-8 Chinese text with a stray byte after every n-th character.
std::string with_stray_bytes(const std::string& utf8, std::size_t every) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    out.push_back(utf8[i]);
    const bool ends_char =
        i + 1 == utf8.size() || (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) != 0x80;
    if (ends_char && ++chars % every == 0) out.push_back('\x80');
  }
  return out;
}

// When a declared encoding is kept and when it gives way to a clean multi-byte decoding.
TEST(Encoding, DeclaredEncodingGivesWayOnlyToACleanMultiByteDecoding) {
  const std::string paragraph =
      "这是一盘非常精彩的对局，黑棋在中盘取得了优势，白棋最后认输了。黑棋的布局很扎实，白棋在右下角"
      "的打入过于冒险，最终被黑棋吃掉。";
  const std::string comment = paragraph + paragraph + paragraph;
  struct Case {
    const char* what;
    std::string bytes;
    Encoding expected;
    bool overridden;
    bool lossy;
  };
  const Case cases[] = {
      {"one stray byte", "(;CA[UTF-8]PB[柯洁]PW[Lee\x80]C[中文评论])", {"UTF-8"}, false, true},
      {"1 % stray bytes",
       record("UTF-8", "柯洁", "申真谞", with_stray_bytes(comment, 100)),
       {"UTF-8"},
       false,
       true},
      {"5 % stray bytes",
       record("UTF-8", "柯洁", "申真谞", with_stray_bytes(comment, 20)),
       {"UTF-8"},
       false,
       true},
      {"50 % stray bytes",
       record("UTF-8", "柯洁", "申真谞", with_stray_bytes(comment, 2)),
       {"UTF-8"},
       false,
       true},
      {"GBK declared as GB2312",
       encode(record("GB2312", "柯洁", "芈昱廷", comment), "GBK"),
       {"GBK"},
       false,
       false},
      {"Shift_JIS declared as UTF-8",
       encode(record("UTF-8", "井山裕太", "一力遼",
                     "黒の布石は堅実で、白の右下への打ち込みは無理気味でした。"),
              "SHIFT_JIS"),
       {"Shift_JIS"},
       true,
       false},
  };
  for (const auto& c : cases) {
    auto d = decode_record(c.bytes);
    EXPECT_EQ(d.encoding, c.expected) << c.what;
    EXPECT_EQ(d.declared_overridden, c.overridden) << c.what;
    EXPECT_EQ(d.lossy(), c.lossy) << c.what;
    auto parsed = parse(d.text);
    ASSERT_TRUE(parsed.has_value()) << c.what;
  }
  auto d = decode_record("(;CA[UTF-8]PB[柯洁]PW[Lee\x80]C[中文评论])");
  auto game = parse(d.text)->games[0];
  EXPECT_EQ(*game.first_value("PB"), "柯洁");
  EXPECT_EQ(*game.first_value("PW"), "Lee\xEF\xBF\xBD");
  EXPECT_EQ(*game.first_value("C"), "中文评论");
}

// Without a declaration and without a byte order mark a record is never taken for UTF-16: a
// short record of UTF-8 and GBK names still reads as a game.
TEST(Encoding, NoUtf16GuessWithoutItsNulBytes) {
  const std::string bytes = "(;GM[1]FF[4]SZ[19]PB[柯洁]PW[" + encode("芈昱廷", "GBK") +
                            "]KM[7.5];B[pd];W[dp];B[pp];W[dd])";
  auto d = decode_record(bytes);
  EXPECT_FALSE(d.encoding.name.starts_with("UTF-16")) << d.encoding.name;
  auto parsed = parse(d.text);
  ASSERT_TRUE(parsed.has_value()) << d.encoding.name;
  EXPECT_EQ(parsed->games.size(), 1u);
}

TEST(Encoding, WrongDeclarationDoesNotLoseTheText) {
  // GBK bytes declared as UTF-8: decoding as declared would replace every Chinese character.
  std::string text = record("UTF-8", "柯洁", "申真谞",
                            "这是一盘非常精彩的对局，黑棋在中盘取得了优势，白棋最后认输了。");
  auto bytes = encode(text, "GBK");
  std::size_t replaced = 0;
  (void)decode_with(Encoding{"UTF-8"}, bytes, &replaced);
  ASSERT_GT(replaced, 0u);
  auto d = decode_record(bytes);
  EXPECT_TRUE(d.declared_overridden);
  EXPECT_FALSE(d.lossy());
  EXPECT_EQ(d.encoding, Encoding{"gb18030"});
  EXPECT_EQ(d.text, text);
}

TEST(Encoding, LossyDecodingIsReported) {
  // A byte order mark decides alone; bytes that do not belong to it are replaced and counted,
  // so a caller can refuse to write the text back over the original without asking.
  auto d = decode_record("\xEF\xBB\xBF(;C[a\x80\x81z])");
  EXPECT_TRUE(d.lossy());
  EXPECT_EQ(d.replacements, 2u);
  EXPECT_EQ(d.text, "(;C[a\xEF\xBF\xBD\xEF\xBF\xBDz])");
  // Replacement characters that the record itself holds are not a loss.
  auto held = decode_record("(;C[\xEF\xBF\xBD])");
  EXPECT_FALSE(held.lossy());
}

TEST(Encoding, WindowsCodePageHighBytes) {
  EXPECT_EQ(decode_with(Encoding{"windows-1252"}, "\x80\x81\x9f\xe9"), "\u20ac\u0081\u0178\u00e9");
  EXPECT_EQ(decode_with(Encoding{"x-user-defined"}, "a\x80"), "a\uf780");
}

TEST(Encoding, Utf8DecoderReplacesMaximalSubparts) {
  std::size_t n = 0;
  EXPECT_EQ(decode_with(Encoding{"UTF-8"}, "a\xF0\x9F\x98z", &n), "a\xEF\xBF\xBDz");
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(decode_with(Encoding{"UTF-8"}, "\xC0\xAF", &n), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(decode_with(Encoding{"UTF-8"}, "\xED\xA0\x80", &n),
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

double thread_seconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A record of nothing but bytes that fit no encoding well, under every declaration: a 10 MB one
// takes about four times as long as one of 2.5 MB (never the square), and the text stays whole.
// The allocator's costs are kept out of the comparison: every block comes from the heap, which
// keeps what it grew, so the large record's fresh mappings (page faults counted in its time
// alone) don't pass for a slower decoder.
TEST(Encoding, InvalidBytesDecodeInLinearTimeUnderEveryDeclaration) {
  const char* labels[] = {"UTF-8",        "IBM866",         "ISO-8859-2",   "ISO-8859-5",
                          "ISO-8859-8-I", "KOI8-R",         "macintosh",    "windows-874",
                          "windows-1250", "windows-1252",   "windows-1258", "x-mac-cyrillic",
                          "GBK",          "gb18030",        "Big5",         "EUC-JP",
                          "ISO-2022-JP",  "Shift_JIS",      "EUC-KR",       "UTF-16BE",
                          "UTF-16LE",     "x-user-defined", "ISO-2022-KR"};
  const std::string noise = "\xFF\xFE\x80\x81\xA0\xC0\xE0\xF0\xF8\x1B\x24\x8E\xFD";
  auto bytes_of = [&](const char* label, std::size_t size) {
    std::string b = std::string("(;CA[") + label + "]C[";
    while (b.size() < size) b += noise;
    return b;
  };
  mallopt(M_MMAP_THRESHOLD, 512 << 20);
  mallopt(M_TRIM_THRESHOLD, 1024 << 20);
  (void)decode_record(bytes_of("UTF-8", 10 << 20));  // the heap grown once
  for (const char* label : labels) {
    const std::string small = bytes_of(label, (10 << 20) / 4), big = bytes_of(label, 10 << 20);
    auto seconds = [](const std::string& b) {
      const double start = thread_seconds();
      auto d = decode_record(b);
      const double took = thread_seconds() - start;
      EXPECT_FALSE(d.text.empty());
      return took;
    };
    const double one = seconds(small), four = seconds(big);
    // A linear decoder takes four times as long; the square would be sixteen.
    EXPECT_LT(four, 8 * one + 0.05) << label << ": " << one << " s, then " << four << " s";
  }
}

}  // namespace
}  // namespace tavro::sgf
