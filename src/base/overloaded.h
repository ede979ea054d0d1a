#pragma once
// base/overloaded.h: `overloaded`, so that std::visit takes one lambda per alternative.
//   std::visit(overloaded{[](const A& a) { ... }, [](const B& b) { ... }}, value);

namespace tavro::base {

// Builds a visitor for std::visit out of lambdas.
template <class... Fs>
struct overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
overloaded(Fs...) -> overloaded<Fs...>;

}  // namespace tavro::base
