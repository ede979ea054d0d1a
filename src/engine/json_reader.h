#pragma once
// engine/json_reader.h: a small strict pull reader of JSON text, for the engine's answer lines and
// the stand-in engine's queries. It reads in place (no tree), refuses anything outside RFC 8259,
// bounds nesting at 128 levels, and reports errors with the byte offset. The record readers on
// top of it refuse repeated known keys and wrong types and skip unknown keys whole.
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/detail/json_keys.h"
#include "engine/json_value.h"

namespace tavro::engine {

// The reader's error: a message naming the key, type or record at fault, and the byte offset.
struct JsonReadError {
  std::string message;
  std::size_t offset = 0;
  bool operator==(const JsonReadError&) const = default;
};
std::string to_string(const JsonReadError& e);  // "<message> at byte <offset>"

// Thrown only inside the engine's readers and caught at their entry points; it never leaves them.
struct JsonFailure {
  JsonReadError error;
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : s_(text) {}

  [[noreturn]] void fail(std::string message) const;
  [[noreturn]] void fail_at(std::string message, std::size_t offset) const;

  void skip_ws() {
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++pos_;
    }
  }
  // The next significant byte, or 0 at the end of the text.
  char peek() {
    skip_ws();
    return pos_ < s_.size() ? s_[pos_] : '\0';
  }
  [[nodiscard]] std::size_t offset() const { return pos_; }

  // Consumes `null` when it is next; false otherwise (nothing consumed but blanks).
  bool take_null() {
    // The usual answer without a call: a value other than null starts right here.
    if (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c != 'n' && c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    }
    return take_null_slow();
  }
  // '{' is next or fails naming the record ("struct Response").
  void begin_object(std::string_view record);
  // Reads the next key of an object opened with begin_object, with its ':'; false at '}'.
  // The view is valid until the next call (escaped keys are decoded into an internal buffer).
  bool next_key(std::string_view& key);
  // next_key that first tries whether the text goes on with ,"<expected's key>": (the key that
  // usually comes next), which takes three word compares instead of a scan. `matched` tells
  // whether it did; the outcome is that of next_key either way.
  bool next_key(std::string_view& key, const detail::KeyGuess& expected, bool& matched) {
    if (std::endian::native == std::endian::little && expected.span != 0 && !fresh_ &&
        s_.size() - pos_ >= 24) {
      // The 24 bytes from pos_ are readable.
      const char* const p = s_.data() + pos_;
      const std::uint64_t differ =
          ((detail::first_bytes(p, 8) ^ expected.word[0]) & expected.mask[0]) |
          ((detail::first_bytes(p + 8, 8) ^ expected.word[1]) & expected.mask[1]) |
          ((detail::first_bytes(p + 16, 8) ^ expected.word[2]) & expected.mask[2]);
      if (differ == 0) {
        key = std::string_view(p + 2, expected.span - 4);
        key_code_ = expected.code;
        pos_ += expected.span;
        matched = true;
        return true;
      }
    }
    matched = false;
    return next_key(key);
  }
  // The code of the key that next_key read last (its decoded text).
  [[nodiscard]] const detail::KeyCode& key_code() const { return key_code_; }
  void begin_array(std::string_view what);
  // True when another element follows (consumes the ',' between elements); false at ']'.
  bool next_element();

  std::string read_string(std::string_view key);
  void read_string_into(std::string& out, std::string_view key);
  bool read_bool(std::string_view key);
  std::uint32_t read_u32(std::string_view key);
  std::uint64_t read_u64(std::string_view key);
  std::int64_t read_i64(std::string_view key);
  double read_double(std::string_view key);
  float read_float(std::string_view key);
  // A whole array of numbers appended to `out` (the array's '[' is next): each element rounded to
  // the nearest float, or an unsigned 32-bit integer. Same results and errors as reading the
  // elements one by one with next_element and read_float / read_u32.
  void read_f32_array_into(std::vector<float>& out, std::string_view key);
  void read_u32_array_into(std::vector<std::uint32_t>& out, std::string_view key);
  // A whole array of strings appended to `out`, as next_element and read_string_into would.
  void read_string_array_into(std::vector<std::string>& out, std::string_view key);
  void skip_value();
  // Any JSON value as a tree (objects keep one value per key: a repeated key is an error).
  JsonValue read_value();
  // Only blanks, tabs, carriage returns and newlines may follow.
  void expect_end();

 private:
  struct Number {
    bool negative = false;
    bool integral = true;        // no fraction and no exponent
    std::uint64_t mantissa = 0;  // the digits as an integer (when they fit)
    int digits = 0;              // significant digits counted in the mantissa
    bool mantissa_exact = true;  // every digit fits in the mantissa
    int exp10 = 0;               // value = mantissa * 10^exp10
    std::size_t begin = 0, end = 0;
  };
  Number scan_number(std::string_view key);
  // The common short form of a number at pos_ ('-' or a digit), read without a byte-by-byte
  // loop; false (nothing consumed) for any other form, which scan_number then reads exactly.
  bool scan_short_number(Number& n);
  bool skip_short_number();  // the same, for a value that is skipped
  std::uint64_t to_u64(const Number& n, std::size_t at, std::string_view key);
  double to_double(const Number& n, std::string_view key);
  [[gnu::noinline]] double read_double_general(std::string_view key);
  [[gnu::noinline]] std::uint32_t read_u32_general(std::string_view key);
  float to_float(const Number& n, std::string_view key);
  void scan_string(std::string& out);
  void skip_string();
  std::string_view scan_key();
  // A plain key of at most sixteen bytes at pos_ (its opening quote) with ':' right after its
  // closing quote, read with word loads: sets key, key_code_ and pos_ past the ':'. False, with
  // nothing consumed, for any other form.
  bool take_plain_key(std::string_view& key);
  [[noreturn]] void type_error(std::string_view key, std::string_view expected);

  bool take_null_slow();
  std::string_view s_;
  std::size_t pos_ = 0;
  std::string key_buf_;
  detail::KeyCode key_code_;
  bool fresh_ = false;  // a container was just opened: no ',' before its first entry
  int depth_ = 0;
};

}  // namespace tavro::engine
