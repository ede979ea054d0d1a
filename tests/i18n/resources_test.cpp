// Checks of the carried message files: the file set, the id conventions, the comment headers,
// the fingerprints of the translations, and the ids the code asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "i18n/assets.h"
#include "i18n/fluent.h"
#include "i18n/overlay.h"
#include "support/files.h"

namespace tavro::i18n {
namespace {

std::map<std::string, const fluent::Message*> english_messages(
    std::vector<fluent::ParseResult>& keep) {
  std::map<std::string, const fluent::Message*> out;
  for (auto& [name, text] : assets::files_of_language("en")) {
    keep.push_back(fluent::parse(text));
  }
  for (auto& parsed : keep)
    for (auto& e : parsed.resource.body)
      if (auto* m = std::get_if<fluent::Message>(&e)) out[m->id] = m;
  return out;
}

// The files every language carries, and the files only English has.
const std::set<std::string> TRANSLATED_FILES{
    "areas.ftl",  "board.ftl",    "errors.ftl",  "files.ftl",    "katago.ftl",    "menu.ftl",
    "report.ftl", "review.ftl",   "servers.ftl", "settings.ftl", "translate.ftl", "units.ftl",
    "wizard.ftl", "training.ftl", "coach.ftl",   "welcome.ftl",  "shapes.ftl",
};
bool english_only_file(const std::string& name) {
  static const std::set<std::string> files{
      "credits.ftl",
      "fields.ftl",
      "help.ftl",
  };
  return files.contains(name) || (name.starts_with("help-") && name.ends_with(".ftl"));
}

// The file a message id belongs in, by its first word.
std::string file_for(std::string_view id) {
  if (id == "areas-coach") return "coach.ftl";
  std::string first(id.substr(0, id.find('-')));
  if (first == "shape") return "shapes.ftl";
  return first + ".ftl";
}

TEST(Assets, TableLookups) {
  EXPECT_EQ(assets::languages(),
            (std::vector<std::string>{"de", "en", "es", "ja", "ko", "zh-Hans", "zh-Hant"}));
  auto en = assets::files_of_language("en");
  ASSERT_FALSE(en.empty());
  EXPECT_EQ(en.front().first, "areas.ftl");
  EXPECT_EQ(en.back().first, "wizard.ftl");
  EXPECT_TRUE(
      std::any_of(en.begin(), en.end(), [](const auto& f) { return f.first == "board.ftl"; }));
  for (std::size_t i = 1; i < en.size(); ++i) EXPECT_LT(en[i - 1].first, en[i].first);
  EXPECT_EQ(assets::get("en/menu.ftl"), assets::get("en\\menu.ftl"));
  EXPECT_TRUE(assets::get("en/menu.ftl"));
  EXPECT_FALSE(assets::get("EN/menu.ftl"));
  EXPECT_TRUE(assets::files_of_language("fr").empty());
  EXPECT_TRUE(assets::files_of_language("").empty());
  EXPECT_TRUE(assets::files_of_language("zh").empty());
  // Every file of the resource folder is embedded, and nothing else.
  std::size_t on_disk = 0;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(TAVRO_SOURCE_DIR) / "resources/i18n/de"))
    on_disk += entry.path().extension() == ".ftl";
  EXPECT_EQ(assets::files_of_language("de").size(), on_disk);
  for (std::size_t i = 1; i < assets::table().size(); ++i)
    EXPECT_LT(assets::table()[i - 1].path, assets::table()[i].path);
}

// The pages start-up gives back are read again as they were: every file, its first and last byte
// included, and the files of the folder on disk.
TEST(Assets, FilesReadAfterTheirPagesWentBackAreWhole) {
  std::vector<std::string> before;
  for (const auto& f : assets::table()) before.emplace_back(f.bytes);
  assets::release_pages();
  ASSERT_EQ(assets::table().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(assets::table()[i].bytes, before[i]) << assets::table()[i].path;
  const auto menu = assets::get("en/menu.ftl");
  ASSERT_TRUE(menu);
  EXPECT_EQ(std::string(*menu), tavro::testing::read_file(std::filesystem::path(TAVRO_SOURCE_DIR) /
                                                          "resources/i18n/en/menu.ftl"));
}

TEST(Resources, EveryFileParsesAndFollowsTheConventions) {
  std::set<std::string> english_ids;
  for (const std::string& tag : assets::languages()) {
    for (auto& [name, text] : assets::files_of_language(tag)) {
      SCOPED_TRACE(tag + "/" + name);
      if (tag == "en") {
        EXPECT_TRUE(TRANSLATED_FILES.contains(name) || english_only_file(name)) << "unknown file";
      } else {
        EXPECT_TRUE(TRANSLATED_FILES.contains(name)) << "not a translated file";
      }
      auto parsed = fluent::parse(text);
      EXPECT_TRUE(parsed.errors.empty()) << fluent::errors_text(parsed.errors);
      EXPECT_TRUE(text.starts_with("### Scenes: "));
      for (auto& e : parsed.resource.body) {
        auto* m = std::get_if<fluent::Message>(&e);
        if (!m) continue;
        std::string expected = file_for(m->id);
        bool in_its_file =
            name == expected || (expected == "help.ftl" && name.starts_with("help-"));
        EXPECT_TRUE(in_its_file) << m->id << " belongs in " << expected;
        ASSERT_TRUE(m->comment) << m->id;
        if (tag == "en") {
          EXPECT_TRUE(english_ids.insert(m->id).second) << "defined twice: " << m->id;
          for (const auto& line : m->comment->lines) EXPECT_FALSE(line.starts_with("@")) << m->id;
        } else {
          ASSERT_EQ(m->comment->lines.size(), 2u) << m->id;
          EXPECT_TRUE(m->comment->lines[0].starts_with("@source ")) << m->id;
          EXPECT_EQ(m->comment->lines[1], "@by machine") << m->id;
        }
      }
    }
  }
}

TEST(Resources, TranslationsHoldOnlyEnglishIdsAndCurrentFingerprints) {
  std::vector<fluent::ParseResult> keep;
  auto english = english_messages(keep);
  for (const std::string& tag : assets::languages()) {
    if (tag == "en") continue;
    for (auto& [name, text] : assets::files_of_language(tag)) {
      SCOPED_TRACE(tag + "/" + name);
      // The translated files are written in the canonical layout.
      auto parsed = fluent::parse(text);
      EXPECT_EQ(fluent::serialize(parsed.resource), text);
      for (auto& e : parsed.resource.body) {
        auto* m = std::get_if<fluent::Message>(&e);
        if (!m) continue;
        auto it = english.find(m->id);
        ASSERT_NE(it, english.end()) << "not in English: " << m->id;
        EXPECT_EQ(m->comment->lines[0], "@source " + message_fingerprint(*it->second)) << m->id;
        // A translation uses no variable English lacks.
        auto vars = [](const fluent::Message& msg) {
          std::string s = fluent::serialize_entries({fluent::Entry(msg)});
          std::set<std::string> out;
          for (std::size_t p = s.find('$'); p != std::string::npos; p = s.find('$', p + 1)) {
            std::size_t q = p + 1;
            while (q < s.size() &&
                   (std::isalnum(static_cast<unsigned char>(s[q])) || s[q] == '_' || s[q] == '-'))
              ++q;
            out.insert(s.substr(p, q - p));
          }
          return out;
        };
        for (const auto& v : vars(*m)) EXPECT_TRUE(vars(*it->second).count(v)) << m->id << " " << v;
      }
    }
  }
}

// A string literal of the sources, with where it stands.
struct Literal {
  std::string text;
  std::string file;
  std::size_t line = 0;
  std::string before;  // the code just before the opening quote, on the same line
};

// Every string literal of a C++ source, also those quoted inside comments ("menu-open" in a usage
// note names an id as much as code does). Raw strings and character literals are skipped.
void literals_of(const std::string& s, const std::string& file, std::vector<Literal>& out) {
  constexpr auto npos = std::string::npos;
  std::size_t counted = 0;
  std::size_t line = 1;
  auto add = [&](std::size_t open, std::size_t close, bool in_comment) {
    line +=
        static_cast<std::size_t>(std::count(s.begin() + static_cast<std::ptrdiff_t>(counted),
                                            s.begin() + static_cast<std::ptrdiff_t>(open), '\n'));
    counted = open;
    std::size_t start = s.rfind('\n', open);
    start = start == npos ? 0 : start + 1;
    out.push_back({s.substr(open + 1, close - open - 1), file, line,
                   in_comment ? std::string() : s.substr(start, open - start)});
  };
  // The closing quote of the literal opened at `open`, before `limit` and on the same line.
  auto closing = [&](std::size_t open, std::size_t limit) {
    for (std::size_t k = open + 1; k < limit; ++k) {
      if (s[k] == '\\') {
        ++k;
      } else if (s[k] == '"') {
        return k;
      } else if (s[k] == '\n') {
        break;
      }
    }
    return npos;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '/' && i + 1 < s.size() && (s[i + 1] == '/' || s[i + 1] == '*')) {
      const bool block = s[i + 1] == '*';
      std::size_t end = s.find(block ? "*/" : "\n", i + 2);
      if (end == npos) end = s.size();
      for (std::size_t q = s.find('"', i); q < end;) {
        std::size_t close = closing(q, end);
        if (close == npos) break;
        add(q, close, true);
        q = s.find('"', close + 1);
      }
      i = block ? end + 1 : end;
    } else if (c == '\'') {
      // A character literal ('"', '\''); after a letter or digit a digit separator (1'000).
      if (i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1]))) continue;
      std::size_t close = s.find('\'', i + (i + 1 < s.size() && s[i + 1] == '\\' ? 3 : 2));
      if (close != npos && close - i <= 8) i = close;
    } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
               (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
      std::size_t paren = s.find('(', i + 2);
      if (paren == npos) break;
      std::string terminator = ")" + s.substr(i + 2, paren - i - 2) + "\"";
      std::size_t end = s.find(terminator, paren);
      if (end == npos) break;
      i = end + terminator.size() - 1;
    } else if (c == '"') {
      std::size_t close = closing(i, s.size());
      if (close == npos) continue;
      add(i, close, false);
      i = close;
    }
  }
}

std::vector<Literal> source_literals() {
  std::vector<Literal> out;
  const std::filesystem::path root = std::filesystem::path(TAVRO_SOURCE_DIR) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    literals_of(tavro::testing::read_file(entry.path()),
                std::filesystem::relative(entry.path(), root).string(), out);
  }
  return out;
}

// The first words that name a message file.
const std::set<std::string> MESSAGE_PREFIXES{
    "areas",     "board", "coach",   "credits", "errors",  "fields",   "files",
    "katago",    "menu",  "report",  "review",  "servers", "settings", "training",
    "translate", "units", "welcome", "wizard",  "help",    "shape",
};

// Literals that look like message ids but name something else.
const std::map<std::string, std::string> NOT_MESSAGE_IDS{
    {"settings-analysis", "a documented scene of --screenshots"},
    {"settings-display", "a documented scene of --screenshots"},
    {"settings-general", "a documented scene of --screenshots"},
    {"settings-keys", "a documented scene of --screenshots"},
    {"settings-theme", "a documented scene of --screenshots"},
    {"katago-home", "a folder of the data directory"},
    {"shape-help-open", "the toolkit memory id of the shape help request"},
};

// The message id a literal names, or nothing: lower-case words joined by "-", optionally with an
// attribute, whose first word names a message file or which is handed straight to a lookup.
std::optional<std::string> message_id_of(const Literal& literal) {
  static const std::regex id_form("[a-z][a-z0-9]*(-[a-z0-9A-Z]+)+(\\.[a-z][a-z-]*)?");
  static const std::regex lookup_call(
      "\\b(tr|lookup|message|info|warn|error|show_info|show_warning|show_error)[a-z_]*\\(\\s*$");
  if (!std::regex_match(literal.text, id_form)) return std::nullopt;
  if (NOT_MESSAGE_IDS.contains(literal.text)) return std::nullopt;
  std::string first = literal.text.substr(0, literal.text.find('-'));
  if (MESSAGE_PREFIXES.contains(first) || std::regex_search(literal.before, lookup_call))
    return literal.text;
  return std::nullopt;
}

// The ids of one language's messages, with ".attribute" forms for their attributes.
std::set<std::string> ids_of_language(const std::string& tag) {
  std::set<std::string> out;
  for (auto& [name, text] : assets::files_of_language(tag)) {
    auto parsed = fluent::parse(text);
    for (auto& e : parsed.resource.body) {
      if (auto* m = std::get_if<fluent::Message>(&e)) {
        out.insert(m->id);
        for (const auto& a : m->attributes) out.insert(m->id + "." + a.id);
      }
    }
  }
  return out;
}

TEST(Resources, MessageIdsAreToldFromOtherLiterals) {
  auto id = [](std::string text, std::string before = "") {
    return message_id_of(Literal{std::move(text), "x.cpp", 1, std::move(before)});
  };
  EXPECT_EQ(id("files-saved"), "files-saved");
  EXPECT_EQ(id("menu-title-file.access-key"), "menu-title-file.access-key");
  EXPECT_EQ(id("gui-logs-title", "  auto t = i18n::tr("), "gui-logs-title");
  EXPECT_EQ(id("app-copy-failed", "notices_.warn("), "app-copy-failed");
  EXPECT_FALSE(id("errors-"));            // a prefix that code completes
  EXPECT_FALSE(id("files"));              // one word
  EXPECT_FALSE(id("dgs-game", "open("));  // not handed to a lookup
  EXPECT_FALSE(id("Files-saved"));        // not an id's form
  EXPECT_FALSE(id("settings-theme"));     // a scene name
  EXPECT_FALSE(id("files-saved %s"));

  std::vector<Literal> found;
  literals_of(
      "// tr(\"menu-open\") in a note\n"
      "char q = '\"'; auto s = R\"(\"files-raw\")\";\n"
      "x = tr(\"board-a\", \"b\\\"c\");\n",
      "f.cpp", found);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].text, "menu-open");
  EXPECT_EQ(found[1].text, "board-a");
  EXPECT_EQ(found[1].line, 3u);
  EXPECT_EQ(found[1].before, "x = tr(");
  EXPECT_EQ(found[2].text, "b\\\"c");
}

// Every message id the sources name has its English text, and a translated file's id has its
// text in every language: a missing one would show on screen as "[id]" or fall back to English.
TEST(Resources, EveryIdTheSourcesNameHasItsTexts) {
  std::map<std::string, std::set<std::string>> ids_of;
  for (const auto& tag : assets::languages()) ids_of[tag] = ids_of_language(tag);
  std::size_t seen = 0;
  for (const Literal& literal : source_literals()) {
    auto id = message_id_of(literal);
    if (!id) continue;
    ++seen;
    std::string where = literal.file + ":" + std::to_string(literal.line) + ": " + *id;
    EXPECT_TRUE(ids_of["en"].contains(*id)) << where << " has no English text";
    if (!TRANSLATED_FILES.contains(file_for(*id))) continue;
    for (const auto& [tag, ids] : ids_of) {
      if (tag == "en") continue;
      EXPECT_TRUE(ids.contains(*id)) << where << " has no text in " << tag;
    }
  }
  EXPECT_GT(seen, 400u);  // the scan found the sources
}

// Every message id the messages' and the error words' code names exists in English.
TEST(Resources, IdsNamedInTheSourcesExist) {
  std::vector<fluent::ParseResult> keep;
  auto english = english_messages(keep);
  std::regex literal("\"((errors|units|board|fields|menu)-[a-z0-9-]+)\"");
  std::size_t seen = 0;
  std::vector<std::filesystem::directory_entry> sources;
  for (const char* folder : {"src/i18n", "src/describe"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TAVRO_SOURCE_DIR) / folder)) {
      sources.push_back(entry);
    }
  }
  for (const auto& entry : sources) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string s = tavro::testing::read_file(entry.path());
    for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it) {
      std::string id = (*it)[1];
      if (id.ends_with("-")) continue;  // a prefix that code completes
      ++seen;
      EXPECT_TRUE(english.count(id)) << entry.path().filename() << ": " << id;
    }
  }
  EXPECT_GT(seen, 40u);
}

// Every message id the code of this component asks for exists in English.
TEST(Resources, IdsTheCodeUsesExist) {
  std::vector<fluent::ParseResult> keep;
  auto english = english_messages(keep);
  const char* ids[] = {
      "board-vertex-kanji",
      "units-moves",
      "units-list-separator",
      "units-detail-separator",
      "units-clause-separator",
      "units-sentence-separator",
      "units-lead-even",
      "units-lead-black",
      "units-lead-white",
      "units-lead-stdev",
      "units-percent",
      "units-visits-short-k",
      "units-visits-short-m",
      "units-visits-per-second",
      "units-visits-idle",
      "units-size",
      "units-size-binary",
      "units-count-k",
      "units-count-m",
      "units-count-b",
      "units-duration-ms",
      "units-duration-s",
      "units-duration-m-s",
      "units-duration-h-m",
      "units-clock-m-s",
      "units-clock-h-m-s",
      "units-pass",
      "units-rank",
      "errors-io",
      "errors-task-failed",
      "errors-sgf-warning",
      "errors-import-warning",
      "errors-sgf-error",
      "errors-import-malformed",
      "errors-game",
      "errors-command",
      "errors-settings-unreadable",
      "errors-settings-damaged",
      "errors-settings-not-cleared",
      "errors-settings-no-directory",
      "errors-settings-url-refused",
      "errors-install-io",
      "errors-install-zip",
      "errors-install-no-executable",
      "errors-install-http",
      "errors-install-unsafe-name",
      "errors-manifest-signature-encoding",
      "errors-manifest-signature-mismatch",
      "errors-manifest-json",
      "errors-manifest-version",
      "errors-manifest-url",
      "errors-download-http",
      "errors-download-io",
      "errors-download-checksum",
      "errors-download-canceled",
      "errors-server-not-found",
      "errors-server-needs-password",
      "errors-server-bad-password",
      "errors-server-hidden",
      "errors-server-http",
      "errors-server-network",
      "errors-server-malformed",
      "errors-server-keychain",
      "errors-layout-json",
      "errors-layout-unknown-split",
      "errors-layout-fraction",
      "errors-layout-unknown-half",
      "errors-layout-fixed-size",
      "errors-layout-not-a-node",
      "errors-stage-no-place",
      "errors-stage-io",
      "errors-stage-no-binary",
      "errors-stage-ditto-not-started",
      "errors-stage-ditto-failed",
      "errors-stage-no-application",
      "errors-stage-task-failed",
      "fields-sgf-SZ",
      "menu-app-window",
  };
  for (const char* id : ids) EXPECT_TRUE(english.count(id)) << id;
}

}  // namespace
}  // namespace tavro::i18n
