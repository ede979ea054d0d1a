#include "i18n/localizer.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <variant>

#include "base/log.h"
#include "i18n/assets.h"
#include "i18n/bundle.h"
#include "i18n/generation.h"
#include "i18n/numbers.h"
#include "i18n/preload.h"
#include "i18n/pseudo.h"

namespace tavro::i18n {
namespace {

constexpr std::string_view TARGET = "tavro_app::i18n";

// Builds one bundle; syntax errors of each text are appended to `warnings` for the caller to log.
std::shared_ptr<fluent::Bundle> build_bundle(const LanguageId& language,
                                             std::span<const std::string> texts,
                                             std::vector<std::string>& warnings) {
  auto bundle = std::make_shared<fluent::Bundle>(language);
  bundle->set_number_formatter(&numbers::format_number);
  for (const std::string& text : texts) {
    fluent::ParseResult parsed = fluent::parse(text);
    if (!parsed.errors.empty()) warnings.push_back(fluent::errors_text(parsed.errors));
    bundle->add_resource(std::move(parsed.resource));
  }
  return bundle;
}

// The manual's files ("help-…", English only) are parsed at the first look-up of one of their
// messages, not with the interface's: most runs never open the manual, and its pages are half the
// English text.
constexpr std::string_view MANUAL_FILE_PREFIX = "help-";
constexpr std::string_view MANUAL_MESSAGE_PREFIX = "help-";

bool localizer_manual_file(std::string_view name) { return name.starts_with(MANUAL_FILE_PREFIX); }

// The texts of the carried files of a language: the interface's or the manual's.
std::vector<std::string> localizer_texts_of(std::string_view tag, bool manual) {
  std::vector<std::string> texts;
  for (auto& [name, text] : assets::files_of_language(tag)) {
    if (localizer_manual_file(name) == manual) texts.push_back(std::move(text));
  }
  return texts;
}

void log_syntax_warnings(const std::vector<std::string>& warnings) {
  for (const std::string& w : warnings)
    base::log::warn(TARGET, "a locale file has syntax errors; its good messages are kept",
                    {base::log::field("errors", w)});
}

class Localizer {
 public:
  Localizer() {
    requested_ = {english()};
    // The carried English files parse cleanly (the resource tests check it), and logging from
    // inside the first use could re-enter it, so these warnings are dropped.
    std::vector<std::string> warnings;
    rebuild_locked(warnings);
  }

  std::optional<std::string> lookup(std::string_view key, std::span<const Arg> args) const {
    if (args.empty()) return lookup_plain(key);
    return lookup_with_args(key, args);
  }

  // A message reads the same for the same arguments until the chain changes, and a frame asks for
  // hundreds of them: each thread keeps the texts it looked up, with the chain's epoch they were
  // looked up in. A text that formatted with errors is not kept, so its warning is logged each
  // time, as before.
  std::optional<std::string> lookup_plain(std::string_view key) const {
    thread_local Memo memo;
    return kept_or_formatted(memo, key, key, {});
  }

  // The same for a message with arguments, kept under its key and every argument's name and value
  // (a text only while it is short: a long one is formatted each time rather than copied).
  std::optional<std::string> lookup_with_args(std::string_view key,
                                              std::span<const Arg> args) const {
    constexpr std::size_t KEPT_TEXT_MOST = 256;
    thread_local Memo memo;
    thread_local std::string probe;
    probe.clear();
    const auto put_text = [&](std::string_view t) {
      const auto size = static_cast<std::uint32_t>(t.size());
      probe.append(reinterpret_cast<const char*>(&size), sizeof size);
      probe.append(t);
    };
    const auto put = [&](const auto& value) {
      probe.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    put_text(key);
    for (const Arg& a : args) {
      put_text(a.name);
      if (const auto* text = std::get_if<std::string_view>(&a.value)) {
        if (text->size() > KEPT_TEXT_MOST) return lookup_formatted(key, args, nullptr);
        probe.push_back('t');
        put_text(*text);
      } else {
        const FluentNumber& n = std::get<FluentNumber>(a.value);
        probe.push_back('n');
        put(n.value);
        put(n.minimum_fraction_digits.value_or(UINT32_MAX));
        put(n.maximum_fraction_digits.value_or(UINT32_MAX));
        probe.push_back(n.use_grouping ? 'g' : '-');
      }
    }
    return kept_or_formatted(memo, probe, key, args);
  }

  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
  };
  // The texts one thread looked up in one chain.
  struct Memo {
    const Localizer* owner = nullptr;
    std::uint64_t epoch = 0;
    std::unordered_map<std::string, std::optional<std::string>, KeyHash, std::equal_to<>> texts;
  };

  std::optional<std::string> kept_or_formatted(Memo& memo, std::string_view memo_key,
                                               std::string_view key,
                                               std::span<const Arg> args) const {
    constexpr std::size_t MEMO_MOST = 8192;
    const std::uint64_t epoch = texts_epoch_.load(std::memory_order_acquire);
    if (memo.owner != this || memo.epoch != epoch) {
      memo.texts.clear();
      memo.owner = this;
      memo.epoch = epoch;
    }
    if (auto it = memo.texts.find(memo_key); it != memo.texts.end()) return it->second;
    bool clean = true;
    std::optional<std::string> text = lookup_formatted(key, args, &clean);
    if (clean) {
      if (memo.texts.size() >= MEMO_MOST) memo.texts.clear();
      memo.texts.emplace(std::string(memo_key), text);
    }
    return text;
  }

  std::optional<std::string> lookup_formatted(std::string_view key, std::span<const Arg> args,
                                              bool* clean) const {
    std::string_view id = key;
    std::optional<std::string_view> attribute;
    if (std::size_t dot = key.find('.'); dot != std::string_view::npos) {
      id = key.substr(0, dot);
      attribute = key.substr(dot + 1);
    }
    std::vector<std::string> errors;
    std::optional<std::string> text = find_and_format(id, attribute, args, errors);
    if (!text && id.starts_with(MANUAL_MESSAGE_PREFIX)) {
      load_manual();
      text = find_and_format(id, attribute, args, errors);
    }
    if (clean != nullptr) *clean = errors.empty();
    if (!errors.empty()) {
      // Logged after the lock is released, so that a log layer may itself look texts up.
      std::string joined;
      for (const std::string& e : errors) joined += (joined.empty() ? "" : "; ") + e;
      base::log::warn(TARGET, "a message formatted with errors",
                      {base::log::field("id", key), base::log::field("errors", joined)});
    }
    return text;
  }

  std::optional<std::string> find_and_format(std::string_view id,
                                             std::optional<std::string_view> attribute,
                                             std::span<const Arg> args,
                                             std::vector<std::string>& errors) const {
    std::shared_lock lock(mutex_);
    for (const auto& bundle : chain_) {
      const fluent::Message* m = bundle->message(id);
      if (!m) continue;
      const fluent::Pattern* pattern = nullptr;
      if (attribute) {
        for (const fluent::Attribute& a : m->attributes) {
          if (a.id == *attribute) {
            pattern = &a.value;
            break;
          }
        }
      } else if (m->value) {
        pattern = &*m->value;
      }
      if (!pattern) continue;
      if (pattern->elements.size() == 1 && !pattern->elements[0].is_placeable)
        return pattern->elements[0].text;
      std::string out;
      bundle->format_pattern(*pattern, args, out, errors);
      return out;
    }
    return std::nullopt;
  }

  LanguageId current() const {
    std::shared_lock lock(mutex_);
    return chain_.front()->locale();
  }

  std::vector<LanguageId> locales() const {
    std::shared_lock lock(mutex_);
    std::vector<LanguageId> out;
    for (const auto& b : chain_) {
      // The manual's bundles repeat the languages of the chain's own.
      if (b != english_manual_ && b != pseudo_manual_) out.push_back(b->locale());
    }
    return out;
  }

  void set_languages(std::vector<LanguageId> requested) {
    std::vector<std::string> warnings;
    {
      std::unique_lock lock(mutex_);
      requested_ = std::move(requested);
      rebuild_locked(warnings);
    }
    log_syntax_warnings(warnings);
  }

  void set_overlay(std::vector<std::pair<LanguageId, std::string>> entries) {
    std::vector<std::string> warnings;
    {
      std::unique_lock lock(mutex_);
      overlay_.clear();
      for (auto& [language, text] : entries) overlay_[language.to_string()] = std::move(text);
      rebuild_locked(warnings);
    }
    log_syntax_warnings(warnings);
  }

  // Parses the carried files of the languages a request would choose (the pseudo-locale aside)
  // ahead of their use, outside the lock: lookups meanwhile go on with the chain in force.
  LanguageId preload(const std::vector<LanguageId>& requested) {
    std::vector<LanguageId> available;
    for (const std::string& tag : assets::languages()) {
      if (auto id = LanguageId::parse(tag)) available.push_back(*id);
    }
    std::sort(available.begin(), available.end());
    available.erase(std::unique(available.begin(), available.end()), available.end());
    const std::vector<LanguageId> negotiated = negotiate(requested, available, english());
    for (const LanguageId& language : negotiated) {
      const std::string tag = language.to_string();
      {
        std::shared_lock lock(mutex_);
        if (carried_.contains(tag)) continue;
      }
      std::vector<std::string> texts = localizer_texts_of(tag, false);
      if (texts.empty()) continue;
      std::vector<std::string> warnings;
      std::shared_ptr<const fluent::Bundle> bundle = build_bundle(language, texts, warnings);
      std::unique_lock lock(mutex_);
      carried_.emplace(tag, std::move(bundle));
    }
    return negotiated.empty() ? english() : negotiated.front();
  }

  std::vector<std::string> overlay_tags() const {
    std::shared_lock lock(mutex_);
    std::vector<std::string> out;
    for (const auto& [tag, text] : overlay_) out.push_back(tag);
    return out;
  }

 private:
  static LanguageId english() { return LanguageId{"en", "", "", {}}; }

  void rebuild_locked(std::vector<std::string>& warnings) {
    std::vector<LanguageId> available;
    for (const std::string& tag : assets::languages()) {
      if (auto id = LanguageId::parse(tag)) available.push_back(*id);
    }
    for (const auto& [tag, text] : overlay_) {
      if (auto id = LanguageId::parse(tag)) available.push_back(*id);
    }
    const LanguageId pseudo{"en", "", "XA", {}};
    if (std::find(requested_.begin(), requested_.end(), pseudo) != requested_.end())
      available.push_back(pseudo);
    std::sort(available.begin(), available.end());
    available.erase(std::unique(available.begin(), available.end()), available.end());

    std::vector<LanguageId> negotiated = negotiate(requested_, available, english());
    std::vector<std::shared_ptr<const fluent::Bundle>> chain;
    auto english_texts = [] { return localizer_texts_of("en", false); };
    for (const LanguageId& language : negotiated) {
      std::string tag = language.to_string();
      if (auto it = overlay_.find(tag); it != overlay_.end()) {
        std::vector<std::string> one{it->second};
        chain.push_back(build_bundle(language, one, warnings));
      }
      if (auto carried = carried_bundle(language, pseudo, english_texts, warnings))
        chain.push_back(std::move(carried));
    }
    if (chain.empty() || chain.back()->locale() != english()) {
      chain.push_back(carried_bundle(english(), pseudo, english_texts, warnings));
    }
    if (manual_loaded_.load(std::memory_order_acquire)) append_manual_locked(chain, warnings);
    chain_ = std::move(chain);
    generation_.fetch_add(1, std::memory_order_relaxed);
    texts_epoch_.fetch_add(1, std::memory_order_release);
  }

 public:
  std::uint64_t generation() const { return generation_.load(std::memory_order_relaxed); }

 private:
  // The bundle of the files carried inside the program for a language (the pseudo-locale's made
  // from the English ones), or none when it carries none. They never change while the program
  // runs, so each is parsed once and shared by every chain built afterwards; only the overlays,
  // which the user edits, are parsed again on each rebuild.
  template <typename EnglishTexts>
  std::shared_ptr<const fluent::Bundle> carried_bundle(const LanguageId& language,
                                                       const LanguageId& pseudo,
                                                       const EnglishTexts& english_texts,
                                                       std::vector<std::string>& warnings) {
    std::string tag = language.to_string();
    if (auto it = carried_.find(tag); it != carried_.end()) return it->second;
    std::shared_ptr<const fluent::Bundle> bundle;
    if (language == pseudo) {
      std::vector<std::string> texts;
      for (const std::string& text : english_texts())
        texts.push_back(pseudo::transform_resource(text));
      bundle = build_bundle(language, texts, warnings);
    } else if (language == english()) {
      bundle = build_bundle(language, english_texts(), warnings);
    } else {
      std::vector<std::string> texts = localizer_texts_of(tag, false);
      if (!texts.empty()) bundle = build_bundle(language, texts, warnings);
    }
    carried_.emplace(std::move(tag), bundle);
    return bundle;
  }

  // Parses the manual's files once (a thread that comes meanwhile waits for them), outside the
  // chain's lock: look-ups of the interface's messages go on.
  void load_manual() const {
    if (manual_loaded_.load(std::memory_order_acquire)) return;
    std::lock_guard once(manual_mutex_);
    if (manual_loaded_.load(std::memory_order_acquire)) return;
    std::vector<std::string> warnings;
    auto english_manual = build_bundle(english(), localizer_texts_of("en", true), warnings);
    {
      std::unique_lock lock(mutex_);
      english_manual_ = std::move(english_manual);
      manual_loaded_.store(true, std::memory_order_release);
      append_manual_locked(chain_, warnings);
      texts_epoch_.fetch_add(1, std::memory_order_release);
    }
    log_syntax_warnings(warnings);
  }

  // The manual after the chain's bundles: the pseudo-locale's (made from the English files on its
  // first use) before the English one when the chain holds the pseudo-locale.
  void append_manual_locked(std::vector<std::shared_ptr<const fluent::Bundle>>& chain,
                            std::vector<std::string>& warnings) const {
    const LanguageId pseudo{"en", "", "XA", {}};
    const bool with_pseudo = std::any_of(chain.begin(), chain.end(),
                                         [&](const auto& b) { return b->locale() == pseudo; });
    if (with_pseudo && !pseudo_manual_) {
      std::vector<std::string> texts;
      for (const std::string& text : localizer_texts_of("en", true))
        texts.push_back(pseudo::transform_resource(text));
      pseudo_manual_ = build_bundle(pseudo, texts, warnings);
    }
    if (with_pseudo) chain.push_back(pseudo_manual_);
    if (english_manual_) chain.push_back(english_manual_);
  }

  mutable std::shared_mutex mutex_;
  std::map<std::string, std::shared_ptr<const fluent::Bundle>> carried_;
  std::vector<LanguageId> requested_;
  std::map<std::string, std::string> overlay_;
  mutable std::vector<std::shared_ptr<const fluent::Bundle>> chain_;
  std::atomic<std::uint64_t> generation_{0};
  // Changes with the chain, also when the manual joins it: the kept texts' epoch.
  mutable std::atomic<std::uint64_t> texts_epoch_{0};
  // The manual's bundles, once a look-up asked for one of its messages.
  mutable std::mutex manual_mutex_;
  mutable std::atomic<bool> manual_loaded_{false};
  mutable std::shared_ptr<const fluent::Bundle> english_manual_;
  mutable std::shared_ptr<const fluent::Bundle> pseudo_manual_;
};

Localizer& instance() {
  static Localizer localizer;
  return localizer;
}

}  // namespace

std::shared_ptr<fluent::Bundle> make_bundle(const LanguageId& language,
                                            std::span<const std::string> texts) {
  std::vector<std::string> warnings;
  auto bundle = build_bundle(language, texts, warnings);
  log_syntax_warnings(warnings);
  return bundle;
}

std::optional<std::string> lookup(std::string_view key, std::span<const Arg> args) {
  return instance().lookup(key, args);
}
std::optional<std::string> lookup(std::string_view key, std::initializer_list<Arg> args) {
  return instance().lookup(key, std::span<const Arg>(args.begin(), args.size()));
}
std::string tr(std::string_view key, std::span<const Arg> args) {
  if (auto text = instance().lookup(key, args)) return std::move(*text);
  std::string out;
  out.reserve(key.size() + 2);
  out += '[';
  out += key;
  out += ']';
  return out;
}
std::string tr(std::string_view key, std::initializer_list<Arg> args) {
  return tr(key, std::span<const Arg>(args.begin(), args.size()));
}
LanguageId current_language() { return instance().current(); }
void set_languages(std::vector<LanguageId> requested) {
  instance().set_languages(std::move(requested));
}
LanguageId preload_languages(const std::vector<LanguageId>& requested) {
  return instance().preload(requested);
}
void set_overlay(std::vector<std::pair<LanguageId, std::string>> entries) {
  instance().set_overlay(std::move(entries));
}
std::vector<std::string> available_languages() { return instance().overlay_tags(); }
std::vector<LanguageId> chain_locales() { return instance().locales(); }
std::uint64_t chain_generation() { return instance().generation(); }

}  // namespace tavro::i18n
