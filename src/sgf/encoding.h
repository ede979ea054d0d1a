#pragma once
// sgf/encoding.h: turns the bytes of any record into UTF-8 text.
// Order: a byte order mark wins; else an encoding named by a CA property in the first 4096
// bytes; else UTF-8 when the bytes are valid UTF-8; else a statistical guess. Never fails:
// malformed sequences become U+FFFD.
//   std::string text = sgf::import::decode_text(bytes);
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::sgf {

// An encoding of the web's Encoding Standard, by its name ("UTF-8", "Shift_JIS", "GBK", ...).
struct Encoding {
  std::string_view name;
  friend bool operator==(Encoding const&, Encoding const&) = default;
};

// The standard's label matching: ASCII white space around the label ignored, case ignored.
[[nodiscard]] std::optional<Encoding> encoding_for_label(std::string_view label);

// Decodes with the standard's decoder for `encoding` (no byte order mark handling); malformed
// sequences become U+FFFD. `replaced` (when given) receives how many replacements were made.
[[nodiscard]] std::string decode_with(Encoding encoding, std::string_view bytes,
                                      std::size_t* replaced = nullptr);

// The detector's guess for bytes that are not UTF-8 (never UTF-32, nor UTF-16 unless at least a
// quarter of the bytes are NUL).
[[nodiscard]] Encoding detect_encoding(std::string_view bytes);

// How a record's bytes were decoded, so that the caller can refuse to write a lossy decoding
// back over the original without asking.
struct DecodedText {
  std::string text;
  Encoding encoding{"UTF-8"};           // the encoding used
  std::optional<std::string> declared;  // the CA label that chose an encoding, as written
  // The declared encoding decoded with replacements while `encoding` decoded cleanly, so the
  // declared one was passed over.
  bool declared_overridden = false;
  // Replacement characters made by decoding (bytes that do not belong to `encoding`).
  std::size_t replacements = 0;

  [[nodiscard]] bool lossy() const { return replacements > 0; }
};

// decode_text with the facts of how it was done. Unlike the plain decision order, a declared
// encoding that loses more than one character in fifty gives way to a clean multi-byte decoding
// (valid UTF-8, or the detector's guess) when there is one; the result says so. A stray bad byte
// in declared text only becomes U+FFFD. The detector's UTF-16 guess needs the NUL bytes of
// UTF-16 text.
[[nodiscard]] DecodedText decode_record(std::string_view bytes);
// decode_record of bytes the caller is done with: bytes that are their own decoding (valid UTF-8
// without a mark, undeclared or declared as UTF-8) become the text as they are, not copied.
[[nodiscard]] DecodedText decode_record_taking(std::string&& bytes);

namespace import {
// The text of a record's bytes (decode_record's text).
[[nodiscard]] std::string decode_text(std::string_view bytes);
}  // namespace import

}  // namespace tavro::sgf
