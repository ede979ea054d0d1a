#pragma once
// servers/game_list.h: a followed player's games as the cache holds them. A list read from disk is
// kept packed (fixed-size records whose texts lie in one block beside them) until it first changes;
// `GameList` reads either form through the same accessors without building a `GameSummary` per
// game.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "servers/records.h"

namespace tavro::servers {

// A text of a packed game: where it starts in its list's text block and how long it is; `size`
// NONE stands for an absent optional text.
struct PackedText {
  static constexpr std::uint32_t NONE = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t at = 0;
  std::uint32_t size = NONE;
};

struct PackedGame {
  static constexpr std::uint8_t HAS_ENDED = 1;
  static constexpr std::uint8_t HAS_KOMI = 2;
  static constexpr std::uint8_t HAS_MOVES = 4;

  std::int64_t ended = 0;
  PackedText id;
  PackedText black_name;
  PackedText black_rank;
  PackedText white_name;
  PackedText white_rank;
  PackedText result;
  PackedText locator;
  float komi = 0;
  std::uint32_t moves = 0;
  std::uint8_t size = 19;
  std::uint8_t handicap = 0;
  std::uint8_t flags = 0;
};

// Packed games and the text block they point into; `owner` keeps the memory of both alive.
struct PackedList {
  const PackedGame* games = nullptr;
  std::size_t count = 0;
  const char* text = nullptr;
  std::shared_ptr<const void> owner;
};

// One game of a list, read in place.
class GameRef {
 public:
  explicit GameRef(const GameSummary* full) : full_(full) {}
  GameRef(const PackedGame* packed, const char* text) : packed_(packed), text_(text) {}

  std::string_view id() const { return full_ ? std::string_view(full_->id) : at(packed_->id); }
  std::optional<std::int64_t> ended() const {
    if (full_) return full_->ended;
    if ((packed_->flags & PackedGame::HAS_ENDED) == 0) return std::nullopt;
    return packed_->ended;
  }
  std::string_view black_name() const {
    return full_ ? std::string_view(full_->black.name) : at(packed_->black_name);
  }
  std::optional<std::string_view> black_rank() const {
    return full_ ? view(full_->black.rank) : opt_at(packed_->black_rank);
  }
  std::string_view white_name() const {
    return full_ ? std::string_view(full_->white.name) : at(packed_->white_name);
  }
  std::optional<std::string_view> white_rank() const {
    return full_ ? view(full_->white.rank) : opt_at(packed_->white_rank);
  }
  std::optional<std::string_view> result() const {
    return full_ ? view(full_->result) : opt_at(packed_->result);
  }
  std::uint8_t size() const { return full_ ? full_->size : packed_->size; }
  std::uint8_t handicap() const { return full_ ? full_->handicap : packed_->handicap; }
  std::optional<float> komi() const {
    if (full_) return full_->komi;
    if ((packed_->flags & PackedGame::HAS_KOMI) == 0) return std::nullopt;
    return packed_->komi;
  }
  std::optional<std::uint32_t> moves() const {
    if (full_) return full_->moves;
    if ((packed_->flags & PackedGame::HAS_MOVES) == 0) return std::nullopt;
    return packed_->moves;
  }
  std::string_view locator() const {
    return full_ ? std::string_view(full_->locator) : at(packed_->locator);
  }

  GameSummary summary() const;

 private:
  std::string_view at(PackedText t) const { return {text_ + t.at, t.size}; }
  std::optional<std::string_view> opt_at(PackedText t) const {
    if (t.size == PackedText::NONE) return std::nullopt;
    return at(t);
  }
  static std::optional<std::string_view> view(const std::optional<std::string>& s) {
    if (!s) return std::nullopt;
    return std::string_view(*s);
  }

  const GameSummary* full_ = nullptr;
  const PackedGame* packed_ = nullptr;
  const char* text_ = nullptr;
};

// A list of games, newest first, as a view: valid while its cache lives and until the cache next
// changes that player's games (like a reference into a container).
class GameList {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = GameRef;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = GameRef;

    iterator() = default;
    iterator(const GameList* list, std::size_t i) : list_(list), i_(i) {}
    GameRef operator*() const { return (*list_)[i_]; }
    iterator& operator++() {
      ++i_;
      return *this;
    }
    iterator operator++(int) {
      auto old = *this;
      ++i_;
      return old;
    }
    bool operator==(const iterator& other) const { return i_ == other.i_; }

   private:
    const GameList* list_ = nullptr;
    std::size_t i_ = 0;
  };

  GameList() = default;
  explicit GameList(const std::vector<GameSummary>& full) : full_(&full) {}
  explicit GameList(const PackedList& packed)
      : packed_(packed.games), count_(packed.count), text_(packed.text) {}

  std::size_t size() const { return full_ ? full_->size() : count_; }
  bool empty() const { return size() == 0; }
  GameRef operator[](std::size_t i) const {
    return full_ ? GameRef(&(*full_)[i]) : GameRef(packed_ + i, text_);
  }
  GameRef front() const { return (*this)[0]; }
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, size()}; }

  // Every game as a record of its own.
  std::vector<GameSummary> summaries() const;

 private:
  const std::vector<GameSummary>* full_ = nullptr;
  const PackedGame* packed_ = nullptr;
  std::size_t count_ = 0;
  const char* text_ = nullptr;
};

}  // namespace tavro::servers
