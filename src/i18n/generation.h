#pragma once
// i18n/generation.h: a number that changes whenever the localizer's chain of bundles is rebuilt
// (a change of languages or of the user's edited messages): what a cache of texts compares to
// know it is stale.
//
//   if (cache.generation != i18n::chain_generation()) rebuild(cache);

#include <cstdint>

namespace tavro::i18n {

std::uint64_t chain_generation();

}  // namespace tavro::i18n
