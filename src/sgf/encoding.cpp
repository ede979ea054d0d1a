/*
 * Turns raw bytes into UTF-8 by choosing one row of a static table and running the decoder that
 * row calls for. decode_record picks the row from a byte order mark, a CA label, a validity check
 * or ICU's detector, and decode_with does the decoding and counts replacements. CA labels and the
 * detector's names both pass through encoding_for_label, so a name the table lacks is not chosen
 * that way. The replacement count is what lets decode_record weigh a declared encoding against
 * another candidate. The table is the only state shared between calls, and it is constant.
 */
#include "sgf/encoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucsdet.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "base/text.h"
#include "base/utf8.h"
#include "sgf/text.h"

namespace tavro::sgf {
namespace {

struct EncodingInfo {
  std::string_view name;
  char const* icu;  // converter name; nullptr for the ones decoded here
  // Lower case only: encoding_for_label lowers the caller's label and then compares for equality,
  // so a capital here would never match.
  std::vector<std::string_view> labels;
};

// Built once, on the first call, so pointers to its rows stay valid. The names view string
// literals, which lets an Encoding be kept freely. Rows may share a converter, as GBK and gb18030
// do, yet compare as different encodings.
std::vector<EncodingInfo> const& encodings() {
  static std::vector<EncodingInfo> const table{
      {"UTF-8",
       nullptr,
       {"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8"}},
      {"IBM866", "IBM866", {"866", "cp866", "csibm866", "ibm866"}},
      {"ISO-8859-2",
       "ISO-8859-2",
       {"csisolatin2", "iso-8859-2", "iso-ir-101", "iso8859-2", "iso88592", "iso_8859-2",
        "iso_8859-2:1987", "l2", "latin2"}},
      {"ISO-8859-3",
       "ISO-8859-3",
       {"csisolatin3", "iso-8859-3", "iso-ir-109", "iso8859-3", "iso88593", "iso_8859-3",
        "iso_8859-3:1988", "l3", "latin3"}},
      {"ISO-8859-4",
       "ISO-8859-4",
       {"csisolatin4", "iso-8859-4", "iso-ir-110", "iso8859-4", "iso88594", "iso_8859-4",
        "iso_8859-4:1988", "l4", "latin4"}},
      {"ISO-8859-5",
       "ISO-8859-5",
       {"csisolatincyrillic", "cyrillic", "iso-8859-5", "iso-ir-144", "iso8859-5", "iso88595",
        "iso_8859-5", "iso_8859-5:1988"}},
      {"ISO-8859-6",
       "ISO-8859-6",
       {"arabic", "asmo-708", "csiso88596e", "csiso88596i", "csisolatinarabic", "ecma-114",
        "iso-8859-6", "iso-8859-6-e", "iso-8859-6-i", "iso-ir-127", "iso8859-6", "iso88596",
        "iso_8859-6", "iso_8859-6:1987"}},
      {"ISO-8859-7",
       "ISO-8859-7",
       {"csisolatingreek", "ecma-118", "elot_928", "greek", "greek8", "iso-8859-7", "iso-ir-126",
        "iso8859-7", "iso88597", "iso_8859-7", "iso_8859-7:1987", "sun_eu_greek"}},
      {"ISO-8859-8",
       "ISO-8859-8",
       {"csiso88598e", "csisolatinhebrew", "hebrew", "iso-8859-8", "iso-8859-8-e", "iso-ir-138",
        "iso8859-8", "iso88598", "iso_8859-8", "iso_8859-8:1988", "visual"}},
      {"ISO-8859-8-I", "ISO-8859-8", {"csiso88598i", "iso-8859-8-i", "logical"}},
      {"ISO-8859-10",
       "ISO-8859-10",
       {"csisolatin6", "iso-8859-10", "iso-ir-157", "iso8859-10", "iso885910", "l6", "latin6"}},
      {"ISO-8859-13", "ISO-8859-13", {"iso-8859-13", "iso8859-13", "iso885913"}},
      {"ISO-8859-14", "ISO-8859-14", {"iso-8859-14", "iso8859-14", "iso885914"}},
      {"ISO-8859-15",
       "ISO-8859-15",
       {"csisolatin9", "iso-8859-15", "iso8859-15", "iso885915", "iso_8859-15", "l9"}},
      {"ISO-8859-16", "ISO-8859-16", {"iso-8859-16"}},
      {"KOI8-R", "KOI8-R", {"cskoi8r", "koi", "koi8", "koi8-r", "koi8_r"}},
      {"KOI8-U", "KOI8-U", {"koi8-ru", "koi8-u"}},
      {"macintosh", "macintosh", {"csmacintosh", "mac", "macintosh", "x-mac-roman"}},
      {"windows-874",
       "windows-874",
       {"dos-874", "iso-8859-11", "iso8859-11", "iso885911", "tis-620", "windows-874"}},
      {"windows-1250", "windows-1250", {"cp1250", "windows-1250", "x-cp1250"}},
      {"windows-1251", "windows-1251", {"cp1251", "windows-1251", "x-cp1251"}},
      {"windows-1252",
       nullptr,
       {"ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819", "iso-8859-1",
        "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1",
        "us-ascii", "windows-1252", "x-cp1252"}},
      {"windows-1253", "windows-1253", {"cp1253", "windows-1253", "x-cp1253"}},
      {"windows-1254",
       "windows-1254",
       {"cp1254", "csisolatin5", "iso-8859-9", "iso-ir-148", "iso8859-9", "iso88599", "iso_8859-9",
        "iso_8859-9:1989", "l5", "latin5", "windows-1254", "x-cp1254"}},
      {"windows-1255", "windows-1255", {"cp1255", "windows-1255", "x-cp1255"}},
      {"windows-1256", "windows-1256", {"cp1256", "windows-1256", "x-cp1256"}},
      {"windows-1257", "windows-1257", {"cp1257", "windows-1257", "x-cp1257"}},
      {"windows-1258", "windows-1258", {"cp1258", "windows-1258", "x-cp1258"}},
      {"x-mac-cyrillic", "x-mac-cyrillic", {"x-mac-cyrillic", "x-mac-ukrainian"}},
      {"GBK",
       "GB18030",
       {"chinese", "csgb2312", "csiso58gb231280", "gb2312", "gb_2312", "gb_2312-80", "gbk",
        "iso-ir-58", "x-gbk"}},
      {"gb18030", "GB18030", {"gb18030"}},
      {"Big5", "Big5-HKSCS", {"big5", "big5-hkscs", "cn-big5", "csbig5", "x-x-big5"}},
      {"EUC-JP", "EUC-JP", {"cseucpkdfmtjapanese", "euc-jp", "x-euc-jp"}},
      {"ISO-2022-JP", "ISO-2022-JP", {"csiso2022jp", "iso-2022-jp"}},
      {"Shift_JIS",
       "windows-31j",
       {"csshiftjis", "ms932", "ms_kanji", "shift-jis", "shift_jis", "sjis", "windows-31j",
        "x-sjis"}},
      {"EUC-KR",
       "windows-949",
       {"cseuckr", "csksc56011987", "euc-kr", "iso-ir-149", "korean", "ks_c_5601-1987",
        "ks_c_5601-1989", "ksc5601", "ksc_5601", "windows-949"}},
      {"replacement",
       nullptr,
       {"csiso2022kr", "hz-gb-2312", "iso-2022-cn", "iso-2022-cn-ext", "iso-2022-kr",
        "replacement"}},
      {"UTF-16BE", "UTF-16BE", {"unicodefffe", "utf-16be"}},
      {"UTF-16LE",
       "UTF-16LE",
       {"csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicodefeff", "utf-16", "utf-16le"}},
      {"x-user-defined", nullptr, {"x-user-defined"}},
  };
  return table;
}

// Null for a name that is not in the table, such as "utf-8" in lower case; decode_with then falls
// back to UTF-8.
EncodingInfo const* info_of(Encoding e) {
  for (auto const& i : encodings())
    if (i.name == e.name) return &i;
  return nullptr;
}

// The white space around a CA label: ASCII's, without the vertical tab.
constexpr std::string_view LABEL_SPACE = "\t\n\f\r ";

void append_utf8(std::string& out, char32_t cp) { ::tavro::base::text::append_utf8(out, cp); }

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// A declared encoding is passed over only when more than one character in this many is lost.
constexpr std::size_t DECLARED_LOSS_SHARE = 50;

// The standard's UTF-8 decoder: each maximal invalid subpart becomes one U+FFFD.
std::string decode_utf8(std::string_view bytes, std::size_t& replaced) {
  return ::tavro::base::text::replace_invalid_utf8(
      bytes, ::tavro::base::text::Replacement::MaximalSubpart, &replaced);
}

// Indexed by byte minus 0x80, for bytes 0x80 to 0x9F: byte 0x80 takes entry 0, U+20AC. Entries
// such as 0x0081 repeat the byte's own value, so every byte has a character and no replacement is
// needed.
constexpr std::array<char16_t, 32> WINDOWS_1252_HIGH{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string decode_single_byte_windows_1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) {
    // Where char is signed, a byte such as 0xE9 is negative; without the cast it would pass the
    // test below and be copied raw, leaving invalid UTF-8.
    auto b = static_cast<unsigned char>(c);
    if (b < 0x80)
      out.push_back(c);
    else if (b < 0xA0)
      append_utf8(out, WINDOWS_1252_HIGH[b - 0x80]);
    else
      append_utf8(out, b);
  }
  return out;
}

std::string decode_user_defined(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    // High bytes land in the private use area, one code point each: 0x80 gives U+F780 and 0xFF
    // gives U+F7FF, so the original byte can be worked out again.
    if (b < 0x80)
      out.push_back(c);
    else
      append_utf8(out, 0xF780 + b - 0x80);
  }
  return out;
}

// Counts every replacement and writes U+FFFD (some converters would write U+001A).
void count_and_replace(void const* context, UConverterToUnicodeArgs* args, char const*, int32_t,
                       UConverterCallbackReason reason, UErrorCode* err) {
  if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to do
  auto* counter = static_cast<std::size_t*>(const_cast<void*>(context));
  ++*counter;
  // On entry `err` holds the conversion error that led here. It has to be cleared first, since ICU
  // functions return at once on a failure code and a failure left in it would stop the conversion.
  UChar const fffd = 0xFFFD;
  *err = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &fffd, 1, 0, err);
}

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};

// Converts in rounds: ICU fills a UTF-16 buffer, the units are appended to `out` as UTF-8, and an
// overflow starts the next round where `src` stopped. 200,000 bytes that each give one unit take
// four rounds, three of 65,536 units and one of 3,392. The callback raises `replaced` along the
// way.
std::string decode_icu(char const* icu_name, std::string_view bytes, std::size_t& replaced) {
  UErrorCode err = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> conv(ucnv_open(icu_name, &err));
  if (U_FAILURE(err) || !conv)
    return decode_single_byte_windows_1252(bytes);  // data missing: keep every byte readable
  UConverterToUCallback old_action;
  void const* old_context;
  // Must be set before converting: ICU's default callback also substitutes characters but would
  // not count them.
  ucnv_setToUCallBack(conv.get(), count_and_replace, &replaced, &old_action, &old_context, &err);
  // The converter fills a buffer of its own size at a time (a full one comes back as an
  // overflow and the loop goes on), so a large record costs no second copy of itself in UTF-16.
  std::vector<UChar> buffer(std::min<std::size_t>(bytes.size() + 16, std::size_t{1} << 16));
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  char const* src = bytes.data();
  char const* const src_end = bytes.data() + bytes.size();
  while (true) {
    UChar* target = buffer.data();
    // The overflow code of the round before would make ucnv_toUnicode return without doing
    // anything.
    err = U_ZERO_ERROR;
    // Flush is true in every round because all the input is already present between `src` and
    // `src_end`; the converter keeps its own state and moves `src` on.
    ucnv_toUnicode(conv.get(), &target, buffer.data() + buffer.size(), &src, src_end, nullptr, true,
                   &err);
    auto produced = static_cast<int32_t>(target - buffer.data());
    if (produced > 0) {
      int32_t len = 0;
      UErrorCode e2 = U_ZERO_ERROR;
      std::size_t const at = out.size();
      // Three bytes per UTF-16 unit is the upper bound: a unit on its own takes at most three, and
      // a surrogate pair takes four for two units. The string is cut back to the real length
      // afterwards.
      out.resize(at + static_cast<std::size_t>(produced) * 3);
      u_strToUTF8WithSub(out.data() + at, produced * 3, &len, buffer.data(), produced, 0xFFFD,
                         nullptr, &e2);
      out.resize(at + static_cast<std::size_t>(len));
    }
    if (err == U_BUFFER_OVERFLOW_ERROR) continue;
    if (err == U_TRUNCATED_CHAR_FOUND) {
      out.append(REPLACEMENT);
      ++replaced;
    }
    break;
  }
  return out;
}

// True when at least a quarter of the bytes are NUL, as in UTF-16 text that is mostly ASCII.
bool nul_share_suggests_utf16(std::string_view bytes) {
  // Without this, empty input would pass the test below, since 0 * 4 >= 0.
  if (bytes.size() < 2) return false;
  const auto nul = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\0'));
  // In 100 bytes, 25 NULs are enough. Pure ASCII as UTF-16 has 50, so up to half of the characters
  // may be something else.
  return nul * 4 >= bytes.size();
}

// Encodings in which a character can take more than one byte. A single-byte encoding decodes
// almost any bytes without a replacement, so its clean decoding proves nothing.
bool multi_byte(Encoding e) {
  // A multi-byte encoding added to the table belongs here as well, or decode_record will not
  // switch to it from a declared one.
  static constexpr std::array<std::string_view, 10> names{
      "UTF-8",       "GBK",       "gb18030", "Big5",     "EUC-JP",
      "ISO-2022-JP", "Shift_JIS", "EUC-KR",  "UTF-16BE", "UTF-16LE"};
  return std::find(names.begin(), names.end(), e.name) != names.end();
}

// The first CA label in the first 4096 bytes that the standard knows.
std::optional<std::pair<Encoding, std::string>> declared_encoding(std::string_view bytes) {
  auto window = bytes.substr(0, std::min<std::size_t>(bytes.size(), 4096));
  // An unknown label does not end the search; it goes on one byte later. The three bytes must be
  // adjacent, so a CA written in UTF-16 is not found here.
  for (std::size_t at = window.find("CA["); at != std::string_view::npos;
       at = window.find("CA[", at + 1)) {
    auto close = window.find(']', at + 3);
    if (close == std::string_view::npos) continue;
    auto label = window.substr(at + 3, close - at - 3);
    if (!base::text::is_valid_utf8(label)) continue;
    if (auto e = encoding_for_label(label)) return std::pair{*e, std::string(label)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Encoding> encoding_for_label(std::string_view label) {
  label = base::text::trim(label, LABEL_SPACE);
  if (label.empty() || label.size() > 40) return std::nullopt;
  std::string lower(label);
  for (auto& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // The result views the table's name, not the caller's label, so it remains valid after the label
  // is gone.
  for (auto const& i : encodings())
    for (auto l : i.labels)
      if (l == lower) return Encoding{i.name};
  return std::nullopt;
}

// `count` stays 0 for windows-1252 and x-user-defined, since these give every byte a character; a
// count of 0 there says nothing about whether the choice was right.
std::string decode_with(Encoding encoding, std::string_view bytes, std::size_t* replaced) {
  std::size_t count = 0;
  std::string out;
  auto const* info = info_of(encoding);
  if (info == nullptr || info->name == "UTF-8") {
    out = decode_utf8(bytes, count);
  } else if (info->name == "windows-1252") {
    out = decode_single_byte_windows_1252(bytes);
  } else if (info->name == "x-user-defined") {
    out = decode_user_defined(bytes);
  } else if (info->name == "replacement") {
    if (!bytes.empty()) {
      out = std::string(REPLACEMENT);
      count = 1;
    }
  } else {
    // `icu` is not null here: the four rows without a converter name are all handled by the
    // branches above, and a new one needs its own branch.
    out = decode_icu(info->icu, bytes, count);
  }
  if (replaced != nullptr) *replaced = count;
  return out;
}

Encoding detect_encoding(std::string_view bytes) {
  UErrorCode err = U_ZERO_ERROR;
  UCharsetDetector* det = ucsdet_open(&err);
  if (U_FAILURE(err)) return Encoding{"windows-1252"};
  auto const length = static_cast<int32_t>(std::min<std::size_t>(bytes.size(), 0x7FFFFFFF));
  // The detector refers to `bytes` without copying them, and it owns the matches, so it is closed
  // only after the loop has read their names.
  ucsdet_setText(det, bytes.data(), length, &err);
  int32_t count = 0;
  UCharsetMatch const** matches = ucsdet_detectAll(det, &count, &err);
  Encoding result{"windows-1252"};
  // A record is mostly ASCII: in UTF-16 every other byte of it is NUL. Without that pattern a
  // UTF-16 guess is the detector reading noise, and the next guess is taken.
  const bool nul_pattern = nul_share_suggests_utf16(bytes);
  for (int32_t i = 0; U_SUCCESS(err) && matches != nullptr && i < count; ++i) {
    UErrorCode name_err = U_ZERO_ERROR;
    char const* name = ucsdet_getName(matches[i], &name_err);
    if (U_FAILURE(name_err) || name == nullptr) continue;
    const std::string_view n(name);
    if (n.starts_with("UTF-32")) continue;
    if (n.starts_with("UTF-16") && !nul_pattern) continue;
    // Names the table does not know are passed over. "replacement" is refused because a guess of
    // ISO-2022-KR, say, would shrink the whole record to one U+FFFD.
    if (auto e = encoding_for_label(name); e && e->name != "replacement") {
      result = *e;
      break;
    }
  }
  ucsdet_close(det);
  return result;
}

DecodedText decode_record(std::string_view bytes) {
  DecodedText out;
  // A byte order mark decides alone (a doubled UTF-8 mark is dropped as well).
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    bytes.remove_prefix(3);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    out.encoding = Encoding{"UTF-8"};
    out.text = decode_with(out.encoding, bytes, &out.replacements);
    return out;
  }
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    // Both sides are char, so the comparison holds whether char is signed or not; against the int
    // 0xFF it would fail where char is signed.
    out.encoding = Encoding{bytes[0] == '\xFF' ? "UTF-16LE" : "UTF-16BE"};
    out.text = decode_with(out.encoding, bytes.substr(2), &out.replacements);
    return out;
  }
  if (auto declared = declared_encoding(bytes)) {
    out.encoding = declared->first;
    out.declared = declared->second;
    out.text = decode_with(out.encoding, bytes, &out.replacements);
    // "replacement" leaves here because its count of 1 on a text of one character would otherwise
    // fail the share test below.
    if (out.replacements == 0 || out.encoding.name == "replacement") return out;
    // The declaration does not fit the bytes. A stray byte or two in a declared encoding only
    // costs those characters; when the declared one loses more than a small share of the text,
    // take a multi-byte decoding that keeps every character, when there is one.
    if (out.replacements * DECLARED_LOSS_SHARE <= base::text::count_code_points(out.text))
      return out;
    // With 500 characters, 10 losses give 500 <= 500 and the declared decoding stays; 11 give 550
    // and lead here.
    Encoding other = base::text::is_valid_utf8(bytes) ? Encoding{"UTF-8"} : detect_encoding(bytes);
    if (other == out.encoding || !multi_byte(other)) return out;
    std::size_t other_replaced = 0;
    std::string other_text = decode_with(other, bytes, &other_replaced);
    if (other_replaced == 0) {
      out.text = std::move(other_text);
      out.encoding = other;
      out.replacements = 0;
      out.declared_overridden = true;
    }
    return out;
  }
  if (base::text::is_valid_utf8(bytes)) {
    out.encoding = Encoding{"UTF-8"};
    out.text = std::string(bytes);
    return out;
  }
  out.encoding = detect_encoding(bytes);
  out.text = decode_with(out.encoding, bytes, &out.replacements);
  return out;
}

DecodedText decode_record_taking(std::string&& bytes) {
  // A marked record is left to decode_record, which strips the mark; EF BB BF is itself valid
  // UTF-8 and would otherwise stay in the text.
  if (!bytes.starts_with("\xEF\xBB\xBF") && !bytes.starts_with("\xFF\xFE") &&
      !bytes.starts_with("\xFE\xFF")) {
    auto declared = declared_encoding(bytes);
    // Another declared encoding blocks the shortcut even when the bytes are plain ASCII, so they
    // go through its decoder and the result reports that encoding.
    if ((!declared || declared->first.name == "UTF-8") && base::text::is_valid_utf8(bytes)) {
      DecodedText out;
      out.encoding = Encoding{"UTF-8"};
      if (declared) out.declared = std::move(declared->second);
      out.text = std::move(bytes);
      return out;
    }
  }
  return decode_record(std::string_view(bytes));
}

namespace import {
std::string decode_text(std::string_view bytes) { return decode_record(bytes).text; }
}  // namespace import

}  // namespace tavro::sgf
