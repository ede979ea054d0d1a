#pragma once
// i18n/preload.h: the program's own messages of a language made ready ahead of their use.
//
//   std::thread([r = requested] { (void)i18n::preload_languages(r); }).detach();  // window opens
//   ...
//   i18n::set_languages(requested);   // finds the parsed files
#include <vector>

#include "i18n/language.h"

namespace tavro::i18n {

// Parses the program's own messages of the languages a request would choose, so that a later
// set_languages with it finds them ready (e.g. on a worker while the window opens). The chain in
// force does not change. Returns the language the request puts first (without the overlay's).
LanguageId preload_languages(const std::vector<LanguageId>& requested);

}  // namespace tavro::i18n
