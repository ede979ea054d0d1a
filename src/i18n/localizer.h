#pragma once
// i18n/localizer.h: the process-wide localizer. Every text the interface shows comes from here.
//
//   std::string title = i18n::tr("menu-title-file");
//   std::string moves = i18n::tr("units-moves", {{"count", 12}});
//   i18n::set_languages({*i18n::LanguageId::parse("de")});
//
// Requested languages become a chain of bundles tried in order; English always ends the chain, so
// a message a translation lacks shows in English. Lookups may come from any thread; a change of
// languages or overlay replaces the whole chain at once.

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/args.h"
#include "i18n/language.h"

namespace tavro::i18n {

namespace fluent {
class Bundle;
}

inline constexpr std::string_view DEFAULT_LANGUAGE = "en";
inline constexpr std::string_view PSEUDO_LOCALE = "en-XA";

// The text of a message ("menu-title-file") or attribute ("menu-title-file.access-key"), or nothing
// when no bundle of the chain holds it.
std::optional<std::string> lookup(std::string_view key, std::span<const Arg> args);
std::optional<std::string> lookup(std::string_view key, std::initializer_list<Arg> args = {});

// As lookup, but a missing message gives "[" key "]".
std::string tr(std::string_view key, std::span<const Arg> args);
std::string tr(std::string_view key, std::initializer_list<Arg> args = {});

// The locale of the first bundle: the interface language in force.
LanguageId current_language();

// Rebuilds the chain for the requested languages, in order of preference.
void set_languages(std::vector<LanguageId> requested);

// Replaces the user's edited messages, one resource text per language, and rebuilds the chain for
// the remembered request. A later entry with the same tag wins.
void set_overlay(std::vector<std::pair<LanguageId, std::string>> entries);

// The tags of the overlay, in byte order.
std::vector<std::string> available_languages();

// The locales of the chain's bundles, in order (for tests and diagnostics).
std::vector<LanguageId> chain_locales();

// One bundle: NUMBER registered, numbers written by numbers::format_number, no isolation marks.
// Resources with syntax errors are logged once and their good entries kept.
std::shared_ptr<fluent::Bundle> make_bundle(const LanguageId& language,
                                            std::span<const std::string> texts);

}  // namespace tavro::i18n
