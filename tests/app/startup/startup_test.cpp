/*
 * Checks what happens before the window opens: reading the command line and environment, choosing
 * which log records are kept, picking the folder to start in and preparing the sample record for
 * screenshots. Most tests are tables of inputs and expected results run through one function.
 * Values from the environment go into parse_args as its starting state, and the arguments then
 * replace or clear them. The logging and screenshot tests change things the whole process shares,
 * the log layers and TMPDIR, and clear them again at their end.
 */
#include "app/startup/startup.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/startup/scene_record.h"
#include "base/log.h"
#include "base/log_ring.h"
#include "support/files.h"

namespace tavro::app::startup {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Parses arguments that should lead to a normal run. Any other result fails the test but still
// gives back empty arguments, so the checks that follow can go on.
StartupArgs run_of(const Args& args, StartupArgs initial = {}) {
  auto r = parse_args(args, std::move(initial));
  EXPECT_TRUE(std::holds_alternative<parsed::Run>(r)) << (args.empty() ? "" : args[0]);
  return std::holds_alternative<parsed::Run>(r) ? std::get<parsed::Run>(r).args : StartupArgs{};
}

TEST(ParseArgs, HelpVersionAndUnknownOptionsStopTheLoop) {
  struct Case {
    Args args;
    std::size_t kind;  // ParseResult index
    std::string unknown;
  };
  // The first argument that decides wins: "-h" before "--bogus" asks for help, the other way round
  // the unknown option is reported. After "--" nothing is an option any more, so "--help" there is
  // a name and the program runs.
  const Case cases[] = {
      {{"--help"}, 1, ""},       {{"-h", "--bogus"}, 1, ""},   {{"--bogus", "-h"}, 3, "--bogus"},
      {{"-V"}, 2, ""},           {{"--version", "-h"}, 2, ""}, {{"a.sgf", "-x", "--help"}, 3, "-x"},
      {{"-"}, 3, "-"},           {{"--HELP"}, 3, "--HELP"},    {{"-psn"}, 3, "-psn"},
      {{"--", "--help"}, 0, ""},
  };
  for (const auto& c : cases) {
    auto r = parse_args(c.args);
    EXPECT_EQ(r.index(), c.kind) << c.args[0];
    if (c.kind == 3) {
      EXPECT_EQ(std::get<parsed::UnknownOption>(r).argument, c.unknown);
    }
  }
}

TEST(ParseArgs, ValuesPositionalsAndTheEnvironment) {
  // One record is opened at most, and the last one named wins: the link clears x.sgf here, and
  // b.sgf clears the link below.
  auto a = run_of({"--move", "+12", "--data-dir", "d", "x.sgf", "HTTPS://Example.org/g"});
  EXPECT_EQ(a.move, 12u);
  EXPECT_EQ(a.data_dir, fs::path("d"));
  EXPECT_EQ(a.link, "HTTPS://Example.org/g");
  EXPECT_EQ(a.sgf, std::nullopt);

  a = run_of({"https://x/y", "b.sgf"});
  EXPECT_EQ(a.sgf, fs::path("b.sgf"));
  EXPECT_EQ(a.link, std::nullopt);

  // An empty argument names no record: nothing is opened for it, and it does not replace the one
  // named before it.
  a = run_of({""});
  EXPECT_EQ(a.sgf, std::nullopt);
  EXPECT_EQ(a.link, std::nullopt);
  a = run_of({"b.sgf", ""});
  EXPECT_EQ(a.sgf, fs::path("b.sgf"));
  // "--" ends the options only; a link after it is still seen as a link.
  a = run_of({"--", "", "https://x/y"});
  EXPECT_EQ(a.link, "https://x/y");
  EXPECT_EQ(a.sgf, std::nullopt);

  // A bad number is still used up as the option's value: "12a" sets no move and is not taken for a
  // file name either.
  a = run_of({"--move", "12a", "x.sgf"});
  EXPECT_EQ(a.move, std::nullopt);
  EXPECT_EQ(a.sgf, fs::path("x.sgf"));
  // An option at the end without its value clears the 3 set before it rather than keeping it.
  a = run_of({"--move", "3", "--move"});
  EXPECT_EQ(a.move, std::nullopt);

  // Only the first "--" is special. "--help" and the second "--" are both names, and the later one
  // stays.
  a = run_of({"--", "--help", "--"});
  EXPECT_EQ(a.sgf, fs::path("--"));

  a = run_of({"-psn_0_1234", "--new-instance", "--clear-settings", "--screenshots", "out"});
  EXPECT_TRUE(a.flags.new_instance);
  EXPECT_TRUE(a.flags.clear_settings);
  EXPECT_EQ(a.screenshots, fs::path("out"));

  auto env = args_from_environment("/env/dir", "de");
  EXPECT_EQ(run_of({}, env).locale, "de");
  // Naming the option without a value drops even what the environment gave; leaving the option out
  // keeps it.
  EXPECT_EQ(run_of({"--locale"}, env).locale, std::nullopt);
  EXPECT_EQ(run_of({"--locale", "ko"}, env).locale, "ko");
  EXPECT_EQ(run_of({}, env).data_dir, fs::path("/env/dir"));
  EXPECT_EQ(run_of({"--data-dir"}, env).data_dir, std::nullopt);
  // A locale that is not UTF-8 and an empty folder name both count as not set.
  EXPECT_EQ(args_from_environment(nullptr, "\xff").locale, std::nullopt);
  EXPECT_EQ(args_from_environment("", nullptr).data_dir, std::nullopt);
}

TEST(ParseMove, DecimalUnsigned32WithOptionalPlus) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> value;
  };
  // 4294967295 is 2^32 - 1, the largest value that fits; one more gives nothing instead of
  // wrapping round to 0. One plus sign is allowed, and no blanks.
  const Case cases[] = {{"0", 0u},
                        {"+7", 7u},
                        {"4294967295", 4294967295u},
                        {"4294967296", std::nullopt},
                        {"", std::nullopt},
                        {"+", std::nullopt},
                        {"-", std::nullopt},
                        {"-1", std::nullopt},
                        {"1 ", std::nullopt},
                        {"0x10", std::nullopt},
                        {"++1", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(parse_move(c.text), c.value) << c.text;
}

TEST(LogFilter, DirectivesByTargetAndLevel) {
  using L = base::log::Level;
  struct Case {
    const char* spec;
    L level;
    const char* target;
    bool allowed;
  };
  // An empty filter lets only errors through. The most exact directive decides: with debug,
  // tavro_app=warn and tavro_app::runtime=trace, an info record of tavro_app::app falls under warn
  // and is dropped, while the target tavro matches neither name and gets the general debug.
  const Case cases[] = {
      {"", L::Warn, "tavro", false},
      {"", L::Error, "tavro", true},
      {"nonsense,=x", L::Warn, "tavro", false},
      {"info", L::Info, "tavro_app::app", true},
      {"info", L::Debug, "tavro_app::app", false},
      {"tavro_app::single_instance=debug", L::Debug, "tavro_app::single_instance", true},
      {"tavro_app::single_instance=debug", L::Info, "tavro_app::app", false},
      {"debug, tavro_app=warn, tavro_app::runtime=trace", L::Info, "tavro_app::app", false},
      {"debug, tavro_app=warn, tavro_app::runtime=trace", L::Trace, "tavro_app::runtime", true},
      {"debug, tavro_app=warn, tavro_app::runtime=trace", L::Debug, "tavro", true},
      {"WARN", L::Warn, "x", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LogFilter::parse(c.spec).allows(c.level, c.target), c.allowed)
        << c.spec << " " << c.target;
  }
  // The most detailed level that any directive asks for, here the trace of `a` although the
  // general level is warn.
  EXPECT_EQ(LogFilter::parse("warn,a=trace").lowest(), L::Trace);
  EXPECT_EQ(LogFilter::parse("").lowest(), L::Error);
}

// The Logs window's ring keeps every record from info up whatever TAVRO_LOG says (the terminal
// prints only errors by default), and what the filter lets through below that.
TEST(LogFilter, TheRingKeepsInfoAndAboveWhateverTheTerminalPrints) {
  using L = base::log::Level;
  struct Case {
    const char* spec;
    std::vector<L> kept;
  };
  const Case cases[] = {
      {"", {L::Info, L::Warn, L::Error}},
      {"error", {L::Info, L::Warn, L::Error}},
      {"debug", {L::Debug, L::Info, L::Warn, L::Error}},
      {"tavro_test_ring=trace", {L::Trace, L::Debug, L::Info, L::Warn, L::Error}},
      {"tavro_other=trace", {L::Info, L::Warn, L::Error}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec);
    // A new ring for each case, so that records kept in an earlier case are not counted again.
    auto ring = std::make_shared<base::LogRing>();
    install_logging(LogFilter::parse(c.spec), ring);
    for (L level : {L::Trace, L::Debug, L::Info, L::Warn, L::Error})
      base::log::emit(level, "tavro_test_ring", "a record");
    std::vector<L> kept;
    for (const auto& r : ring->snapshot()) {
      // Other code may log into the same ring, so only this test's target is counted.
      if (r.target == "tavro_test_ring") kept.push_back(r.level);
    }
    EXPECT_EQ(kept, c.kept);
  }
  // At most the newest 2,000 of them.
  auto ring = std::make_shared<base::LogRing>();
  install_logging(LogFilter::parse(""), ring);
  for (int i = 0; i < 2100; ++i) base::log::info("tavro_test_ring", "record " + std::to_string(i));
  const auto records = ring->snapshot();
  ASSERT_EQ(records.size(), 2000U);
  // Of the records 0 to 2099 the oldest 100 have been pushed out, which leaves 100 to 2099.
  EXPECT_EQ(records.front().message, "record 100");
  // The log layers belong to the whole process; without this, later tests would go on writing into
  // this ring.
  base::log::remove_all_layers();
}

TEST(LaunchFolder, TheCurrentFolderUnlessItIsAPlaceNobodyKeepsRecordsIn) {
  using P = std::optional<fs::path>;
  struct Case {
    P cwd, exe, home, system_root;
    P expected;
  };
  // Refused are the root, the home folder itself (with or without a final slash), the program's
  // own folder and anything inside the system folder. A folder below home is fine. "/windows" is
  // not inside "/win": whole path parts are compared, not the leading letters.
  const Case cases[] = {
      {fs::path("/home/u/games"),
       fs::path("/usr/bin/tavro"),
       fs::path("/home/u"),
       {},
       fs::path("/home/u/games")},
      {fs::path("/"), {}, {}, {}, {}},
      {fs::path("/home/u/"), {}, fs::path("/home/u"), {}, {}},
      {fs::path("/opt/tavro"), fs::path("/opt/tavro/tavro"), {}, {}, {}},
      {fs::path("/win/system32"), {}, {}, fs::path("/win"), {}},
      {fs::path("/windows"), {}, {}, fs::path("/win"), fs::path("/windows")},
      {{}, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(launch_folder(c.cwd, c.exe, c.home, c.system_root), c.expected)
        << (c.cwd ? c.cwd->string() : "-");
  }
}

TEST(Screenshots, AFreshPrivateFolderWithTheSampleRecord) {
  // mkdtemp writes the chosen name over the X's, so the text must be writable; `base` is made from
  // the result.
  std::string tmpl = (fs::temp_directory_path() / "tavro-main-XXXXXX").string();
  fs::path base = ::mkdtemp(tmpl.data());
  ::setenv("TMPDIR", base.c_str(), 1);
  Startup a, b;
  ASSERT_TRUE(screenshots::prepare(a));
  ASSERT_TRUE(screenshots::prepare(b));
  ASSERT_TRUE(a.data_dir && b.data_dir);
  EXPECT_NE(*a.data_dir, *b.data_dir);  // never a shared fixed folder
  // The new folders follow TMPDIR, which keeps all the test leaves behind under `base`, removed at
  // the end.
  EXPECT_EQ(a.data_dir->parent_path(), base);
  struct stat st {};
  ASSERT_EQ(::stat(a.data_dir->c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(a.sgf, *a.data_dir / "reviewed.sgf");
  EXPECT_EQ(tavro::testing::read_file(*a.sgf), screenshots::sample_record());

  Startup given;
  // A folder the user named is used as it is, with its missing parents made. The link is cleared
  // because the sample record is opened in its place.
  given.data_dir = base / "deep" / "er";
  given.link = "https://x";
  ASSERT_TRUE(screenshots::prepare(given));
  EXPECT_TRUE(fs::exists(base / "deep" / "er" / "reviewed.sgf"));
  EXPECT_EQ(given.link, std::nullopt);
  ::unsetenv("TMPDIR");
  fs::remove_all(base);
}

// The build puts the record file into the program unchanged: every byte, no terminator added.
TEST(Screenshots, TheBuiltInSampleIsItsRecordFileByteForByte) {
  const std::string file =
      tavro::testing::read_file(fs::path(TAVRO_SOURCE_DIR) / "src/app/startup/sample_record.sgf");
  const std::string_view built_in = screenshots::sample_record_text();
  ASSERT_EQ(built_in.size(), file.size());
  EXPECT_TRUE(built_in == file);  // not EXPECT_EQ: a difference would print 150 kB twice
}

TEST(Screenshots, TheSampleIsBuiltInUnderFiveMilliseconds) {
  const auto start = std::chrono::steady_clock::now();
  const auto sgf = screenshots::sample_record();
  const auto took = std::chrono::steady_clock::now() - start;
  // Measured once by the wall clock, so a very busy machine can fail this without any change in
  // the code.
  EXPECT_LT(took, std::chrono::milliseconds(5));
  EXPECT_GT(sgf.size(), 100'000u);  // the stored analysis of every position
}

TEST(Screenshots, SampleRecordHas83MovesOnDistinctPoints) {
  auto sgf = screenshots::sample_record();
  std::set<std::string> points;
  std::size_t moves = 0, analysed = 0;
  // Steps from one ";" to the next, as each starts a node. The ++i moves past the one just found;
  // without it the loop would find the same one for ever.
  for (std::size_t i = 0; (i = sgf.find(';', i)) != std::string::npos; ++i) {
    if (sgf.compare(i + 1, 2, "B[") == 0 || sgf.compare(i + 1, 2, "W[") == 0) {
      ++moves;
      // In ";B[dd]" with i at the ";", the two letters of the point begin at i + 3.
      points.insert(sgf.substr(i + 3, 2));
    }
    // The node's text runs up to the next ";". For the last node `next` is npos, and substr stops
    // at the end of the text.
    auto next = sgf.find(';', i + 1);
    if (sgf.substr(i, next - i).find("SBKV[") != std::string::npos) ++analysed;
  }
  EXPECT_EQ(moves, 83u);
  // As many different points as moves: no move is played twice on one point.
  EXPECT_EQ(points.size(), 83u);
  EXPECT_EQ(analysed, 84u);  // the root and every move
  EXPECT_NE(sgf.find("KM[6.5]"), std::string::npos);
  EXPECT_NE(sgf.find("RE[B+R]"), std::string::npos);
}

}  // namespace
}  // namespace tavro::app::startup
