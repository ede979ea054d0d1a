#pragma once
// base/try.h: TAVRO_TRY, which hands the error of a failed std::expected up to the caller, so that
// a run of fallible steps reads as straight-line code.
#include <expected>
#include <utility>

// TAVRO_TRY(expr): evaluates `expr`, a std::expected. On failure the enclosing function returns
// std::unexpected(error), so the error converts to the error type the function returns; on
// success the whole expression is the value (moved out), or nothing for std::expected<void, E>.
//
//   std::expected<int, std::string> twice(std::string_view text) {
//     int n = TAVRO_TRY(parse_int(text));
//     TAVRO_TRY(check_range(n));  // std::expected<void, std::string>
//     return 2 * n;
//   }
//
// `expr` is evaluated once and copied or moved into a temporary, so a named std::expected is
// left as it was. Built on a GNU statement expression (g++ and clang).

namespace tavro::base::detail {

template <class E>
auto try_value(std::expected<void, E>&&) -> void {}

template <class T, class E>
auto try_value(std::expected<T, E>&& r) -> T {
  return std::move(*r);
}

}  // namespace tavro::base::detail

#define TAVRO_TRY_CONCAT_(a, b) a##b
#define TAVRO_TRY_NAME_(n) TAVRO_TRY_CONCAT_(tavro_try_result_, n)
#define TAVRO_TRY_(name, expr)                                                \
  __extension__({                                                             \
    auto name = (expr);                                                       \
    if (!name.has_value()) return ::std::unexpected(std::move(name).error()); \
    ::tavro::base::detail::try_value(std::move(name));                        \
  })
#define TAVRO_TRY(...) TAVRO_TRY_(TAVRO_TRY_NAME_(__COUNTER__), (__VA_ARGS__))
