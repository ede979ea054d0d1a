/*
 * Checks TAVRO_TRY, which yields the value of a std::expected or returns its error from the
 * enclosing function. Small functions act as sources of values and errors, others use the macro on
 * them, and the tests look at what the outer function returns.
 */
#include "base/try.h"

#include <gtest/gtest.h>

#include <charconv>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

namespace {

// The example the helper's header gives.
std::expected<int, std::string> parse_int(std::string_view text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // from_chars succeeds on a leading number and stops there, so the end is compared as well;
  // otherwise "12x" would pass as 12.
  if (ec != std::errc() || end != text.data() + text.size())
    return std::unexpected("not a number: " + std::string(text));
  return n;
}
std::expected<void, std::string> check_range(int n) {
  if (n < 0 || n > 100) return std::unexpected(std::string("out of range"));
  return {};
}
std::expected<int, std::string> twice(std::string_view text) {
  // For "x" the function returns here and the range check is not reached; "101" parses and fails
  // on the next line.
  int n = TAVRO_TRY(parse_int(text));
  TAVRO_TRY(check_range(n));  // std::expected<void, std::string>
  return 2 * n;
}

TEST(Try, ValueErrorAndVoid) {
  struct Case {
    std::string_view text;
    std::expected<int, std::string> want;
  };
  const Case cases[] = {
      {"21", 42},
      {"x", std::unexpected(std::string("not a number: x"))},
      {"101", std::unexpected(std::string("out of range"))},
  };
  for (const Case& c : cases) EXPECT_EQ(twice(c.text), c.want) << c.text;
}

// The error converts to the enclosing function's error type.
struct Wrapped {
  std::string text;
  Wrapped(std::string t) : text(std::move(t)) {}  // NOLINT: converting on purpose
};
std::expected<int, Wrapped> wrapped(std::string_view text) {
  return TAVRO_TRY(parse_int(text)) + 1;
}

TEST(Try, ErrorConvertsToTheReturnedType) {
  EXPECT_EQ(wrapped("1").value(), 2);
  EXPECT_EQ(wrapped("?").error().text, "not a number: ?");
}

// Move-only values are moved out; a named expected is copied and left as it was.
std::expected<std::unique_ptr<int>, std::string> boxed(int n) { return std::make_unique<int>(n); }
std::expected<int, std::string> unbox(int n) {
  // A unique_ptr cannot be copied, so this compiles only if the macro moves the value out.
  std::unique_ptr<int> p = TAVRO_TRY(boxed(n));
  return *p;
}
std::expected<std::string, std::string> twice_named(
    const std::expected<std::string, std::string>& e) {
  std::string a = TAVRO_TRY(e);
  std::string b = TAVRO_TRY(e);
  return a + b;
}

TEST(Try, MovesTemporariesAndCopiesNamedValues) {
  EXPECT_EQ(unbox(7).value(), 7);
  std::expected<std::string, std::string> named = std::string("ab");
  EXPECT_EQ(twice_named(named).value(), "abab");
  EXPECT_EQ(named.value(), "ab");
}

// Nested uses, each evaluated once, the first failure returned.
int g_calls = 0;
std::expected<int, std::string> counted(int n) {
  ++g_calls;
  if (n < 0) return std::unexpected(std::string("negative"));
  return n;
}
std::expected<int, std::string> nested(int a, int b) {
  // The inner call runs first: nested(1, 2) counts 1, then 1 + 2, so two calls. With a = -1 the
  // inner one fails and the outer is not made.
  return TAVRO_TRY(counted(TAVRO_TRY(counted(a)) + b));
}

TEST(Try, NestsAndEvaluatesOnce) {
  g_calls = 0;
  EXPECT_EQ(nested(1, 2).value(), 3);
  EXPECT_EQ(g_calls, 2);
  g_calls = 0;
  EXPECT_EQ(nested(-1, 2).error(), "negative");
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(nested(1, -5).error(), "negative");
}

TEST(Try, WorksInsideLambdas) {
  // The return type must be written out, as an error and an int could not be deduced to one type.
  auto f = [](std::string_view t) -> std::expected<int, std::string> {
    return TAVRO_TRY(parse_int(t)) * 3;
  };
  EXPECT_EQ(f("3").value(), 9);
  EXPECT_FALSE(f("").has_value());
}

}  // namespace
