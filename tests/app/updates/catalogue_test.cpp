// Catalogue slots, download sizes of the chosen setup, and the signed fetch of a catalogue.
#include "app/updates/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app/core/services.h"
#include "net/http.h"
#include "provision/signature.h"

namespace fs = std::filesystem;
using namespace tavro::app::core;
using namespace tavro::app::updates;
using tavro::app::engine_window::CatalogueClient;
using tavro::provision::Component;
using tavro::provision::EngineAsset;
using tavro::provision::ModelAsset;

namespace {
// Name, address and hash all follow from fixed text or the id, so two components made here differ
// only by id and size until a test changes a field.
Component component(std::string id, std::uint64_t size) {
  Component c;
  c.id = std::move(id);
  c.name = c.id;
  c.url = "https://example.invalid/" + c.id;
  c.sha256 = std::string(64, 'a');
  c.size = size;
  c.license = {"MIT", "https://example.invalid/license"};
  return c;
}

// A data folder, one build with two components, one model, and a reader that counts its calls. The
// reader captures this, so a copied fixture would go on counting in the original; the tests build
// it in place.
struct Fixture {
  // The process id keeps test programs running side by side out of each other's folder. Tests
  // within one process share the path in turn, so it is cleared both before and after each.
  fs::path dir = fs::temp_directory_path() / ("tavro-sizes-" + std::to_string(::getpid()));
  EngineAsset build;
  ModelAsset model;
  // Goes up before the file is opened, so looking up a missing record counts as well.
  int reads = 0;
  FileReader reader = [this](const fs::path& p) {
    ++reads;
    return read_small_file(p);
  };
  Fixture() {
    // A killed run leaves its folder behind, and its process id can come round again; old records
    // would then count as installed components.
    fs::remove_all(dir);
    build.id = "cuda-1";
    // With both components missing the build costs 60 + 5 + 5 = 70 million bytes; with both in
    // place only the archive's 60 million remain.
    build.size = 60'000'000;
    build.components = {component("cudnn", 5'000'000), component("cublas", 5'000'000)};
    model.id = "b18";
    model.size = 97'000'000;
  }
  ~Fixture() { fs::remove_all(dir); }
  // Stores the text unchanged as the component's record, so a caller can write a matching
  // description, a differing one or no JSON at all.
  void install(const Component& c, const std::string& text) {
    fs::create_directories(dir / "components" / c.id);
    // The stream is a temporary and closes at the end of the statement, so the record is complete
    // on disk before the test goes on to read it.
    std::ofstream(dir / "components" / c.id / "component.json") << text;
  }
};
}  // namespace

TEST(DownloadSizes, TotalsOfTheChosenSetup) {
  Fixture f;
  for (const auto& c : f.build.components) f.install(c, c.serialize());
  struct Case {
    bool engine, engine_installed, model, model_installed;
    std::uint64_t total;
  } cases[] = {
      {false, false, false, false, 0},
      {true, false, true, false, 157'000'000},  // archive 60 MB, both components there, model 97 MB
      {true, true, true, false, 97'000'000},    // the build installed already
      {true, true, true, true, 0},
  };
  for (const auto& c : cases) {
    // A new record for each case, so nothing remembered from the case before can stand in for a
    // computation.
    CatalogueRecord record;
    SetupChoice choice;
    // The build stays usable even when it is not chosen: its own size must be listed in every
    // case, also where the total is 0.
    choice.usable = {f.build};
    if (c.engine) choice.engine = f.build;
    choice.engine_installed = c.engine_installed;
    if (c.model) choice.model = f.model;
    choice.model_installed = c.model_installed;
    refresh_download_sizes(record, f.dir, choice, 0, f.reader);
    EXPECT_EQ(record.sizes.total, c.total);
    EXPECT_EQ(record.sizes.build_sizes.at("cuda-1"), 60'000'000U);
    EXPECT_EQ(record.sizes.installed_components.size(), 2U);
  }
}

TEST(DownloadSizes, ABadComponentRecordCountsAsNotInstalled) {
  Fixture f;
  auto other = f.build.components[1];
  // One differing hash is enough to reject the record; id, name, address, licence and size still
  // agree.
  other.sha256 = std::string(64, 'b');
  f.install(f.build.components[0], "{ not json");       // unreadable
  f.install(f.build.components[1], other.serialize());  // another description
  CatalogueRecord record;
  // By position: usable builds, chosen engine, whether it is installed, chosen model, whether it
  // is installed.
  SetupChoice choice{{f.build}, f.build, false, std::nullopt, false};
  refresh_download_sizes(record, f.dir, choice, 0, f.reader);
  // 60 million for the archive and 5 million for each component, since neither record was
  // accepted.
  EXPECT_EQ(record.sizes.total, 70'000'000U);
  EXPECT_TRUE(record.sizes.installed_components.empty());
  // A component name that would leave the components folder is never looked up.
  EXPECT_FALSE(component_installed(f.dir, component("../x", 1), f.reader));
}

TEST(DownloadSizes, AnUnchangedFrameReadsNoFile) {
  Fixture f;
  CatalogueRecord record;
  SetupChoice choice{{f.build}, f.build, false, f.model, false};
  refresh_download_sizes(record, f.dir, choice, 7, f.reader);
  // Without this the zero after the second call would prove nothing: the first call has to have
  // read the records.
  EXPECT_GT(f.reads, 0);
  f.reads = 0;
  refresh_download_sizes(record, f.dir, choice, 7, f.reader);
  EXPECT_EQ(f.reads, 0);
  // Any input change recomputes: the frame's figure, the revision, the choice.
  refresh_download_sizes(record, f.dir, choice, 8, f.reader);
  // Record and choice are the same as before; the step from 7 to 8 alone brings the files to be
  // read again.
  EXPECT_GT(f.reads, 0);
  f.reads = 0;
  // The figure stays at 8 from here on, so what differs for the next refresh is the record, whose
  // revision goes up when a slot is set.
  set_model_catalog(record, tavro::app::updates::catalogue_state::Empty{});
  refresh_download_sizes(record, f.dir, choice, 8, f.reader);
  EXPECT_GT(f.reads, 0);
}

TEST(CatalogueSlots, RevisionAndHeldValue) {
  CatalogueRecord r;
  set_engine_catalog(r, tavro::app::updates::catalogue_state::Loaded<EngineAsset>{{}});
  set_model_catalog(r, tavro::app::updates::catalogue_state::Failed{"offline"});
  EXPECT_EQ(r.revision, 2U);
  // Nothing is held as long as no check is running.
  EXPECT_FALSE(r.engines.held);
  set_engine_catalog(r, tavro::app::updates::catalogue_state::Checking{});
  EXPECT_TRUE(catalogue_checking(r));
  // Set while the slot is checking: the state stays Checking and the value waits in held, yet the
  // revision still moves.
  set_engine_catalog(r, tavro::app::updates::catalogue_state::Failed{"late"});
  EXPECT_TRUE(
      std::holds_alternative<tavro::app::updates::catalogue_state::Checking>(r.engines.state));
  ASSERT_TRUE(r.engines.held);
  EXPECT_EQ(std::get<tavro::app::updates::catalogue_state::Failed>(*r.engines.held).error, "late");
  // Four sets, four steps: both slots share one counter, and the held value counts too.
  EXPECT_EQ(r.revision, 4U);
}

namespace {
// A catalogue server: each address it knows answers with its status and body, or fails as set.
class CatalogueServer final : public tavro::net::HttpTransport {
 public:
  using Answer = std::expected<tavro::net::HttpResponse, tavro::net::HttpError>;
  std::map<std::string, Answer> answers;
  // Written before the lookup, so addresses the server does not know appear here as well, in the
  // order they were asked.
  std::vector<std::string> asked;

  // The head callback is never called; the answer comes whole.
  Answer perform(const tavro::net::HttpRequest& request, const tavro::net::HeadCallback&) override {
    asked.push_back(request.url);
    auto it = answers.find(request.url);
    // An address without an entry is a network failure, not a 404, so a case with no answers acts
    // as a server that cannot be reached.
    if (it == answers.end())
      return std::unexpected(
          tavro::net::HttpError{tavro::net::HttpError::Kind::Network, "connection refused"});
    return it->second;
  }
  // Only perform gives answers; code that opened a session of its own would get an error.
  std::expected<std::unique_ptr<tavro::net::HttpTransport>, tavro::net::HttpError> new_session()
      override {
    return std::unexpected(tavro::net::HttpError{});
  }
};

tavro::net::HttpResponse answer(std::uint16_t status, std::string body) {
  tavro::net::HttpResponse r;
  r.status = status;
  r.body = std::move(body);
  return r;
}
}  // namespace

// Only a catalogue whose signature verifies is taken; each refusal reads as the lists show it:
// the transport's words, the status with the address it was for, or the catalogue error's words.
TEST(CatalogueClient, TakesOnlyASignedCatalogueAndSaysWhyNot) {
  const std::string url = "https://catalogues.example/katago/stable.json";
  // Well formed, but no key verifies it (there are none).
  const std::string zeros = std::string(86, 'A') + "==";
  using Error = tavro::net::HttpError;
  // asked is the exact list in order. The signature, at the same address with .sig added, is asked
  // for only once the catalogue itself has come with a 200.
  struct Case {
    const char* name;
    std::map<std::string, CatalogueServer::Answer> answers;
    std::vector<std::string> asked;
    std::string why;
  } cases[] = {
      {"no answer", {}, {url}, "connection refused"},
      {"a body too large",
       {{url, std::unexpected(Error{Error::Kind::TooLarge, "response too large", 0, 200, 8})}},
       {url},
       "response too large"},
      {"the catalogue is not there", {{url, answer(404, "")}}, {url}, "404 Not Found for " + url},
      {"no signature",
       {{url, answer(200, "{}")}, {url + ".sig", answer(410, "")}},
       {url, url + ".sig"},
       "410 Gone for " + url + ".sig"},
      {"a signature no key verifies",
       {{url, answer(200, "{}")}, {url + ".sig", answer(200, zeros)}},
       {url, url + ".sig"},
       "signature does not match"},
      {"a signature that is not base64",
       {{url, answer(200, "{}")}, {url + ".sig", answer(200, "%%%")}},
       {url, url + ".sig"},
       "bad signature encoding: invalid length 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One server for each case, because its whole list of asked addresses is compared at the end.
    auto server = std::make_shared<CatalogueServer>();
    server->answers = c.answers;
    CatalogueClient catalogue;
    catalogue.client.transport = server;
    int ran = 0;
    // Does the work at once in the calling thread, so got is filled by the time fetch_signed
    // returns and no waiting is needed.
    catalogue.run = [&](std::function<void()> work) {
      ++ran;
      work();
    };
    std::optional<tavro::runtime::Outcome<std::string>> got;
    catalogue.fetch_signed(url, tavro::provision::manifest::verification_keys(),
                           [&](tavro::runtime::Outcome<std::string> o) { got = o; });
    // Catalogue and signature are fetched in one piece of work, not one each.
    EXPECT_EQ(ran, 1);
    ASSERT_TRUE(got);
    ASSERT_FALSE(*got);
    EXPECT_EQ(got->error(), c.why);
    EXPECT_EQ(server->asked, c.asked);
  }
}

TEST(SipHash13, DependsOnEveryByteAndItsPlace) {
  auto hash = [](std::string_view s) {
    SipHash13 h;
    h.write(s);
    return h.finish();
  };
  EXPECT_NE(hash("ab"), hash("ba"));
  // The explicit length makes a string of one zero byte; from the bare literal a string_view would
  // be empty and equal to the other side.
  EXPECT_NE(hash(""), hash(std::string_view("\0", 1)));
  // SipHash takes its input in words of eight bytes, so this compares one full word with a word
  // and one byte left over.
  EXPECT_NE(hash("12345678"), hash("123456789"));
  // Two hashers made separately must agree, so a new one may not start from a random key.
  EXPECT_EQ(hash("same"), hash("same"));
}
