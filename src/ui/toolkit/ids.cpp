/*
 * Hashes texts or raw number bytes into ids; a lone text starts from seed 0, and a pair chains two
 * hashes.
 */
#include "ui/toolkit/ids.h"

#include "ui/toolkit/internals.h"

namespace tavro::ui::toolkit {

Id id(std::string_view text) { return id(0, text); }
Id id(Id seed, std::string_view text) { return hash_text(text, seed); }
Id id_pair(std::string_view a, std::string_view b) { return id(id(a), b); }
Id id(Id seed, std::uint64_t value) { return hash_bytes(&value, sizeof value, seed); }

}  // namespace tavro::ui::toolkit
