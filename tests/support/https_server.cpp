/*
 * Runs a small HTTP/1.1 server, over TLS or plain TCP, inside the test process and answers with
 * scripted replies, including deliberately broken ones. The constructor starts an accept thread,
 * which starts one thread per connection; that thread loops over reading a request, logging it,
 * choosing a Reply and writing it. Routes, queued replies, the request log and the connection list
 * sit in State under one mutex, and the condition variable announces both a new log entry and
 * stopping. Socket calls block, so stop() first shuts the descriptors down to wake them, then
 * joins the threads, and closes the sockets last.
 */
#include "support/https_server.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tavro::testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

// The sizes are compared first because this form of std::equal takes b to be at least as long as
// a.
bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, and plain char may be signed, hence
           // the casts.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

[[noreturn]] void openssl_failed(const char* what) {
  throw std::runtime_error(std::string("test certificates: ") + what + " failed");
}

// The test CA and the server certificate, made once per process.
struct Certificates {
  EVP_PKEY* ca_key = nullptr;
  X509* ca_cert = nullptr;
  EVP_PKEY* server_key = nullptr;
  X509* server_cert = nullptr;
  std::string ca_pem;
  std::filesystem::path folder;
  std::filesystem::path ca_path;

  // The CA certificate has to exist before the server certificate, which takes its issuer name and
  // authority key identifier from it.
  Certificates() {
    ca_key = EVP_EC_gen("P-256");
    server_key = EVP_EC_gen("P-256");
    if (!ca_key || !server_key) openssl_failed("key generation");
    // A null issuer asks make() for a self-signed CA, so the CA key is both the subject key and
    // the signer.
    ca_cert = make(ca_key, ca_key, nullptr, "Tavro Test CA", 1);
    server_cert = make(server_key, ca_key, ca_cert, "127.0.0.1", 2);

    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, ca_cert);
    char* data = nullptr;
    // data points into the BIO's own buffer, so the text must be copied before BIO_free.
    long size = BIO_get_mem_data(bio, &data);
    ca_pem.assign(data, static_cast<std::size_t>(size));
    BIO_free(bio);

    std::string pattern =
        (std::filesystem::temp_directory_path() / "tavro-test-ca-XXXXXX").string();
    // mkdtemp replaces the X characters in place, which is why it needs a writable buffer and why
    // pattern holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data())) openssl_failed("mkdtemp");
    folder = pattern;
    ca_path = folder / "ca.pem";
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before anyone can ask for its path.
    std::ofstream(ca_path, std::ios::binary) << ca_pem;
  }
  ~Certificates() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    X509_free(server_cert);
    X509_free(ca_cert);
    EVP_PKEY_free(server_key);
    EVP_PKEY_free(ca_key);
  }

  // ctx gives OpenSSL the subject and issuer certificates, which values such as "hash" and
  // "keyid:always" are computed from. X509_add_ext stores a copy, so ext is still owned here and
  // must be freed; -1 appends it.
  static void add_extension(X509* cert, X509V3_CTX* ctx, int nid, const char* value) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, ctx, nid, value);
    if (!ext) openssl_failed("certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }

  // Builds and signs one certificate: a CA when issuer is null, otherwise a server certificate
  // issued by it. The caller owns the result and frees it with X509_free.
  static X509* make(EVP_PKEY* key, EVP_PKEY* signer, X509* issuer, const char* common_name,
                    long serial) {
    X509* cert = X509_new();
    // The version field counts from zero, so 2 means X.509 v3, the version that permits
    // extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Validity starts an hour in the past and runs for 30 days from now; both offsets are in
    // seconds.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 60L * 60 * 24 * 30);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Tavro tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(common_name), -1, -1, 0);
    // The issuer name is copied, so in the self-signed case both entries must already have been
    // added for issuer and subject to match.
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
    // "hash" digests the subject's public key, so X509_set_pubkey must come earlier. The CA needs
    // this identifier too, since the server certificate's authority key identifier refers to it.
    add_extension(cert, &ctx, NID_subject_key_identifier, "hash");
    if (!issuer) {
      add_extension(cert, &ctx, NID_basic_constraints, "critical,CA:TRUE");
      add_extension(cert, &ctx, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
      add_extension(cert, &ctx, NID_authority_key_identifier, "keyid:always");
      add_extension(cert, &ctx, NID_basic_constraints, "critical,CA:FALSE");
      add_extension(cert, &ctx, NID_key_usage, "critical,digitalSignature");
      add_extension(cert, &ctx, NID_ext_key_usage, "serverAuth");
      // Clients connect by IP address, and this is the entry that their host check compares with
      // the address.
      add_extension(cert, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
    }
    // The signature covers every field set above, so nothing in the certificate may change after
    // this. X509_sign returns the signature size, or 0 on failure.
    if (X509_sign(cert, signer, EVP_sha256()) == 0) openssl_failed("signing");
    return cert;
  }
};

Certificates& certificates() {
  // Initialisation of a local static is thread-safe, so servers created on different threads share
  // one set. If the constructor throws, the next call tries again.
  static Certificates certs;
  return certs;
}

// Gives the reason phrase for the status line. A code unknown to Beast gets a neutral word: 299 is
// sent as "HTTP/1.1 299 Status".
std::string reason_of(int status) {
  auto text = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)));
  if (text.empty() || text == "<unknown-status>") return "Status";
  return std::string(text);
}

// With repeated headers the earliest in the list wins. The value is returned as a copy, so it does
// not depend on the list's lifetime.
std::optional<std::string> find_header(
    const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
  for (const auto& [k, v] : headers)
    if (iequals(k, name)) return v;
  return std::nullopt;
}

}  // namespace

const std::filesystem::path& ca_file() { return certificates().ca_path; }
const std::string& ca_pem() { return certificates().ca_pem; }

std::optional<std::string> Request::header(std::string_view name) const {
  return find_header(headers, name);
}

Reply Reply::text(int status, std::string body, std::string content_type) {
  Reply r;
  r.status = status;
  r.body = std::move(body);
  r.headers.emplace_back("Content-Type", std::move(content_type));
  return r;
}
// Adds no headers itself; write_reply() then sends "Content-Length: 0".
Reply Reply::empty(int status) {
  Reply r;
  r.status = status;
  return r;
}
// size is announced to the client as Content-Length, so source has to deliver that many bytes in
// total, or the client sees a short body.
Reply Reply::streamed(std::uint64_t size, BodySource source) {
  Reply r;
  r.source = std::move(source);
  r.source_size = size;
  r.headers.emplace_back("Content-Type", "application/octet-stream");
  return r;
}
// write_reply() tests for this ending before it looks at status, headers or body, so those fields
// have no effect. A delay still counts, because serve() waits before it calls write_reply().
Reply Reply::silence() {
  Reply r;
  r.ending = Ending::silent;
  return r;
}
Reply Reply::dropped() {
  Reply r;
  r.ending = Ending::drop;
  return r;
}
// Appends without replacing: with_header("Content-Type", ...) on a text() reply sends two such
// headers. The result refers to the object itself, so a chain begun on a temporary must be copied
// within the same expression.
Reply& Reply::with_header(std::string name, std::string value) {
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}
Reply& Reply::with_delay(std::chrono::milliseconds d) {
  delay = d;
  return *this;
}
Reply& Reply::with_pace(std::chrono::milliseconds d) {
  pace = d;
  return *this;
}
Reply& Reply::as_chunked(std::size_t chunk) {
  chunked = true;
  // A chunk of size zero marks the end of a chunked body, so 0 is raised to 1.
  chunk_size = std::max<std::size_t>(chunk, 1);
  return *this;
}
// There is a single ending field, so whichever ending setter is called last decides. A count
// beyond the body's size sends the whole body and then drops the connection.
Reply& Reply::close_after_body(std::uint64_t bytes) {
  ending = Ending::close_after_body;
  close_after = bytes;
  return *this;
}
Reply& Reply::stall_after_headers() {
  ending = Ending::stall_after_headers;
  return *this;
}
Reply& Reply::endless() {
  ending = Ending::endless_body;
  return *this;
}

// A Range header that cannot be parsed is ignored and answered with 200 and the whole data. That
// covers other units, lists with a comma, and the suffix form "bytes=-5", where the empty first
// number makes std::stoull throw.
Reply range_reply(const Request& request, std::string_view data) {
  auto range = request.header("range");
  if (!range) return Reply::text(200, std::string(data), "application/octet-stream");
  std::string_view spec = *range;
  std::uint64_t first = 0;
  std::optional<std::uint64_t> last;
  if (spec.substr(0, 6) != "bytes=")
    return Reply::text(200, std::string(data), "application/octet-stream");
  spec.remove_prefix(6);
  auto dash = spec.find('-');
  if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos)
    return Reply::text(200, std::string(data), "application/octet-stream");
  try {
    first = std::stoull(std::string(spec.substr(0, dash)));
    // With nothing after the dash, as in "4-", last stays unset and the range runs to the end of
    // the data.
    if (dash + 1 < spec.size()) last = std::stoull(std::string(spec.substr(dash + 1)));
  } catch (const std::exception&) {
    return Reply::text(200, std::string(data), "application/octet-stream");
  }
  // For empty data every parsed start lands here, so data.size() - 1 below cannot wrap around.
  if (first >= data.size()) {
    Reply r = Reply::empty(416);
    r.with_header("Content-Range", "bytes */" + std::to_string(data.size()));
    return r;
  }
  // Both ends are inclusive. For 10 bytes and "8-20", end is min(20, 9) = 9 and the length is 9 -
  // 8 + 1 = 2.
  std::uint64_t end = std::min<std::uint64_t>(last.value_or(data.size() - 1), data.size() - 1);
  Reply r = Reply::text(206, std::string(data.substr(first, end - first + 1)),
                        "application/octet-stream");
  r.with_header("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(end) +
                                     "/" + std::to_string(data.size()));
  return r;
}

// Everything the server's threads share. options, tls, listen_fd and port are set before the
// accept thread starts and stay unchanged afterwards, so they are read without the mutex.
struct LocalHttpsServer::State {
  ServerOptions options;
  asio::io_context io;  // only owns the sockets; all I/O is synchronous on the server's threads
  // Null for plain HTTP; serve_connection() chooses the kind of stream by it.
  std::unique_ptr<asio::ssl::context> tls;
  // Declared after io and therefore destroyed before it, as an asio socket object must not outlive
  // its context. The same holds for the sockets in connections.
  tcp::acceptor acceptor{io};
  // Lets stop() shut the listener down by number while the accept thread is blocked inside the
  // acceptor object.
  int listen_fd = -1;
  std::uint16_t port = 0;
  std::thread accept_thread;

  // One accepted client and its thread. The thread keeps a raw pointer to this object, so it lives
  // behind a unique_ptr and is destroyed only after the join.
  struct Connection {
    tcp::socket socket;
    int fd = -1;
    std::thread thread;
    std::atomic<bool> done{false};
    // fd is read from the member socket, which is declared first and so is already initialised.
    explicit Connection(tcp::socket s) : socket(std::move(s)), fd(socket.native_handle()) {}
  };

  // Guards every field below it. It is not held while a handler runs or while bytes are read or
  // written, so a slow client cannot block the others.
  mutable std::mutex mutex;
  mutable std::condition_variable changed;  // new request recorded, or stopping
  bool stopping = false;
  // Set together with stopping; the threads watch stopping, while this flag turns a second stop()
  // into a no-op.
  bool stopped = false;
  std::list<std::unique_ptr<Connection>> connections;
  std::size_t accepted = 0;
  std::vector<Request> log;

  struct Route {
    std::string method;
    std::string path;
    Handler handler;
  };
  std::vector<Route> routes;
  std::vector<Reply> queue;
  Handler fallback;

  // Waits `d` unless the server stops first; false when stopping.
  bool pause(std::chrono::milliseconds d) {
    std::unique_lock lock(mutex);
    // wait_for returns the predicate's value, hence the negation. New requests notify the same
    // condition variable, but the predicate is still false then, so the wait goes on to its
    // deadline.
    return !changed.wait_for(lock, d, [&] { return stopping; });
  }
  bool is_stopping() {
    std::lock_guard lock(mutex);
    return stopping;
  }

  // Picks the reply under the mutex but calls the handler after releasing it. A handler may
  // therefore call the server's own methods, which lock the same mutex, and may run on several
  // connection threads at once, so any state it shares needs its own protection.
  Reply reply_for(const Request& request) {
    Handler handler;
    {
      std::lock_guard lock(mutex);
      if (!queue.empty()) {
        Reply r = std::move(queue.front());
        queue.erase(queue.begin());
        return r;
      }
      for (const auto& route : routes)
        if (route.method == request.method && route.path == request.path) {
          handler = route.handler;
          break;
        }
      // A route that was registered with an empty handler also ends up at the fallback.
      if (!handler) handler = fallback;
    }
    if (!handler) return Reply::text(404, "not found");
    try {
      return handler(request);
    } catch (const std::exception& e) {
      // A std::exception from a handler reaches the client as a 500 with its message, and the
      // connection thread carries on.
      return Reply::text(500, std::string("handler failed: ") + e.what());
    }
  }

  // Runs on accept_thread until accept fails, which is also how shutting down the listener in
  // stop() ends it.
  void accept_loop() {
    for (;;) {
      boost::system::error_code ec;
      tcp::socket socket(io);
      acceptor.accept(socket, ec);
      // Taken after the blocking accept and held until the connection is in the list, so stop()
      // sees a connection either fully registered or not at all. When stopping is already set, the
      // new socket is closed on return.
      std::lock_guard lock(mutex);
      if (ec || stopping) return;
      // Join connections that have finished, so a long test does not pile up threads.
      for (auto it = connections.begin(); it != connections.end();) {
        // done is set as the thread's last step, so this join is brief even though the mutex is
        // held.
        if ((*it)->done) {
          (*it)->thread.join();
          it = connections.erase(it);
        } else {
          ++it;
        }
      }
      // Turns off Nagle's algorithm, so small writes such as single chunks go out at once without
      // waiting for acknowledgements. A failure here is ignored.
      socket.set_option(tcp::no_delay(true), ec);
      auto conn = std::make_unique<Connection>(std::move(socket));
      Connection* raw = conn.get();
      // Numbers start at 1. The id is captured by value because accepted goes on changing.
      std::size_t id = ++accepted;
      raw->thread = std::thread([this, raw, id] {
        serve_connection(*raw, id);
        // The socket stays open until the connection is joined, so stop() never shuts down a
        // descriptor number that has been reused by someone else.
        boost::system::error_code ignored;
        // Tells the client that the connection is over while the descriptor itself stays open.
        raw->socket.shutdown(tcp::socket::shutdown_both, ignored);
        raw->done = true;
      });
      connections.push_back(std::move(conn));
    }
  }

  void serve_connection(Connection& conn, std::size_t id) {
    if (tls) {
      // The TLS stream only refers to the socket, so the socket outlives it and conn.fd stays
      // valid for stop().
      asio::ssl::stream<tcp::socket&> stream(conn.socket, *tls);
      boost::system::error_code ec;
      stream.handshake(asio::ssl::stream_base::server, ec);
      // A client that rejects the certificate makes the handshake fail. Its connection has been
      // counted, but no request is logged.
      if (ec) return;
      serve(stream, id);
    } else {
      serve(conn.socket, id);
    }
  }

  template <class Stream>
  bool send(Stream& stream, std::string_view bytes) {
    boost::system::error_code ec;
    // asio::write repeats partial writes until everything is sent or an error occurs.
    asio::write(stream, asio::buffer(bytes.data(), bytes.size()), ec);
    return !ec;
  }

  // Blocks until the client closes, the connection fails or the server stops.
  template <class Stream>
  void hold(Stream& stream) {
    char sink[512];
    for (;;) {
      boost::system::error_code ec;
      // Anything the client sends meanwhile is read and discarded. stop() shuts the socket down,
      // which makes this read return.
      stream.read_some(asio::buffer(sink), ec);
      if (ec || is_stopping()) return;
    }
  }

  template <class Stream>
  void serve(Stream& stream, std::size_t id) {
    // Outlives the loop because a read may take in bytes beyond the current message; they belong
    // to the next request on this connection. The parser is made anew each time, as it handles a
    // single message.
    beast::flat_buffer buffer;
    for (;;) {
      http::request_parser<http::string_body> parser;
      // Headers over 64 KiB or a body over 256 MiB make the read fail, and the connection then
      // ends without a reply.
      parser.header_limit(64 * 1024);
      parser.body_limit(256ull * 1024 * 1024);
      boost::system::error_code ec;
      // The header is read on its own so that "Expect: 100-continue" can be answered before the
      // body; such a client holds the body back while it waits for that answer.
      http::read_header(stream, buffer, parser, ec);
      if (ec) return;
      {
        auto expect = parser.get()[http::field::expect];
        if (iequals(std::string_view(expect.data(), expect.size()), "100-continue") &&
            !send(stream, "HTTP/1.1 100 Continue\r\n\r\n"))
          return;
      }
      // A request without a body is already complete after its header, and ec is then still clear
      // from the read above.
      if (!parser.is_done()) http::read(stream, buffer, parser, ec);
      if (ec) return;
      const auto& message = parser.get();

      Request request;
      request.method = std::string(message.method_string());
      request.target = std::string(message.target());
      // Splits at the first question mark. Without one, q is npos and substr(0, npos) yields the
      // whole target.
      auto q = request.target.find('?');
      request.path = request.target.substr(0, q);
      if (q != std::string::npos) request.query = request.target.substr(q + 1);
      for (const auto& field : message)
        request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
      request.body = message.body();
      request.arrival = Clock::now();
      request.connection = id;
      bool keep_alive = message.keep_alive();
      {
        std::lock_guard lock(mutex);
        // Logged before a reply is chosen, so wait_for_requests() also sees requests whose reply
        // is delayed, silent or dropped.
        log.push_back(request);
      }
      changed.notify_all();

      Reply reply = reply_for(request);
      if (reply.delay.count() > 0 && !pause(reply.delay)) return;
      // write_reply() takes keep_alive by reference and may clear it when the reply's own headers
      // or framing call for a close.
      if (!write_reply(stream, request, reply, keep_alive)) return;
      if (!keep_alive) return;
    }
  }

  // Sends one reply; true when the connection can serve another request.
  template <class Stream>
  bool write_reply(Stream& stream, const Request& request, const Reply& reply, bool& keep_alive) {
    if (reply.ending == Ending::drop) return false;
    if (reply.ending == Ending::silent) {
      hold(stream);
      return false;
    }
    const bool endless = reply.ending == Ending::endless_body;
    const bool use_source = static_cast<bool>(reply.source);
    // Also used for HEAD, whose Content-Length is the one a GET would have.
    const std::uint64_t size = use_source ? reply.source_size : reply.body.size();
    const bool head_only = request.method == "HEAD";

    std::string head =
        "HTTP/1.1 " + std::to_string(reply.status) + " " + reason_of(reply.status) + "\r\n";
    for (const auto& [k, v] : reply.headers) head += k + ": " + v + "\r\n";
    // A Content-Length given by the test is sent unchanged and does not alter how many body bytes
    // follow.
    const bool has_length = find_header(reply.headers, "content-length").has_value();
    if (reply.chunked) {
      head += "Transfer-Encoding: chunked\r\n";
    } else if (!has_length && !endless) {
      head += "Content-Length: " + std::to_string(size) + "\r\n";
    }
    if (auto c = find_header(reply.headers, "connection"); c && iequals(*c, "close"))
      keep_alive = false;
    // With neither a length nor chunks, closing the connection is the only thing that can mark the
    // end of the body.
    if (endless && !reply.chunked) {
      keep_alive = false;
      if (!find_header(reply.headers, "connection")) head += "Connection: close\r\n";
    }
    head += "\r\n";
    if (!send(stream, head)) return false;
    if (head_only && reply.ending == Ending::complete) return true;
    if (reply.ending == Ending::stall_after_headers) {
      hold(stream);
      return false;
    }

    // With a 10-byte body, close_after 4 gives a limit of 4 and close_after 20 gives 10. The
    // Content-Length above still says 10, which is how the client notices the early end.
    const std::uint64_t limit =
        reply.ending == Ending::close_after_body ? std::min(reply.close_after, size) : size;
    // chunk_size is a public field and can be 0 without as_chunked(); a piece of 0 bytes would
    // never advance offset.
    const std::size_t piece = std::max<std::size_t>(reply.chunk_size, 1);
    std::string buf(piece, '\0');
    std::uint64_t offset = 0;
    for (;;) {
      // Checked for every piece, so an endless body stops even when the client keeps reading.
      if (is_stopping()) return false;
      std::size_t n = 0;
      if (endless) {
        if (use_source) {
          n = reply.source(offset, buf.data(), piece);
          if (n == 0) return false;
        } else {
          std::string_view pattern =
              reply.body.empty() ? std::string_view("x") : std::string_view(reply.body);
          // Indexing by the absolute offset keeps the pattern unbroken across pieces. With body
          // "abc" and pieces of 4096, the second piece starts at 4096 % 3 = 1, the letter b.
          for (std::size_t i = 0; i < piece; ++i) buf[i] = pattern[(offset + i) % pattern.size()];
          n = piece;
        }
      } else {
        if (offset >= limit) break;
        // The last piece may be shorter: 10 bytes in pieces of 3 go out as 3, 3, 3 and 1.
        std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(piece, limit - offset));
        if (use_source) {
          n = reply.source(offset, buf.data(), want);
          if (n == 0) return false;  // the source ended early: the client sees a short body
        } else {
          std::copy_n(reply.body.data() + offset, want, buf.data());
          n = want;
        }
      }
      std::string_view data(buf.data(), n);
      bool ok;
      if (reply.chunked) {
        char size_line[32];
        // Chunk sizes are written in hexadecimal: 777 bytes are announced as "309".
        int len = std::snprintf(size_line, sizeof size_line, "%zx\r\n", n);
        ok = send(stream, std::string_view(size_line, static_cast<std::size_t>(len))) &&
             send(stream, data) && send(stream, "\r\n");
      } else {
        ok = send(stream, data);
      }
      if (!ok) return false;
      offset += n;
      // The pause follows the last piece too, before the closing chunk is sent.
      if (reply.pace.count() > 0 && !pause(reply.pace)) return false;
    }
    // Returns before the zero-size chunk, so a chunked body looks cut off even when all its bytes
    // were sent.
    if (reply.ending == Ending::close_after_body) return false;
    if (reply.chunked && !send(stream, "0\r\n\r\n")) return false;
    return true;
  }
};

// The order matters: TLS is set up before a client can connect, and the accept thread starts last
// because it reads the fields set here.
LocalHttpsServer::LocalHttpsServer(ServerOptions options) : state_(std::make_shared<State>()) {
  State& s = *state_;
  s.options = options;
  if (options.tls) {
    Certificates& certs = certificates();
    s.tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    SSL_CTX* ctx = s.tls->native_handle();
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    // OpenSSL takes its own references to the certificate and key, so Certificates still owns and
    // frees its own.
    if (SSL_CTX_use_certificate(ctx, certs.server_cert) != 1 ||
        SSL_CTX_use_PrivateKey(ctx, certs.server_key) != 1)
      openssl_failed("server certificate");
  }
  // Port 0 lets the system pick a free port, so servers running side by side do not collide.
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  s.acceptor.open(endpoint.protocol());
  s.acceptor.set_option(tcp::acceptor::reuse_address(true));
  s.acceptor.bind(endpoint);
  s.acceptor.listen(64);
  s.listen_fd = s.acceptor.native_handle();
  // The real port number is known only after bind. The socket is already listening, so a client
  // may connect before the accept thread first runs.
  s.port = s.acceptor.local_endpoint().port();
  s.accept_thread = std::thread([&s] { s.accept_loop(); });
}

LocalHttpsServer::~LocalHttpsServer() { stop(); }

void LocalHttpsServer::stop() {
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    // A second call returns here at once; it does not wait for a first call that is still joining.
    if (s.stopped) return;
    s.stopping = true;
    s.stopped = true;
    // Wakes the blocking accept and every blocking read or write; the sockets are closed only
    // after their threads have been joined.
    ::shutdown(s.listen_fd, SHUT_RDWR);
    for (auto& conn : s.connections) ::shutdown(conn->fd, SHUT_RDWR);
  }
  // Shutting down sockets does not wake threads waiting in pause(); this does.
  s.changed.notify_all();
  // Once this thread has ended no connection can be added, so the pass over the list below is
  // complete. The mutex must be free here, since the accept loop takes it before it can exit.
  if (s.accept_thread.joinable()) s.accept_thread.join();
  std::list<std::unique_ptr<State::Connection>> connections;
  {
    std::lock_guard lock(s.mutex);
    // A connection accepted just before stopping was not in the list when the sockets were shut.
    for (auto& conn : s.connections) ::shutdown(conn->fd, SHUT_RDWR);
    // The list is moved out so that the joins run without the mutex, which connection threads
    // still need in is_stopping() and pause().
    connections.swap(s.connections);
  }
  for (auto& conn : connections)
    if (conn->thread.joinable()) conn->thread.join();
  // Destroying the connections closes their sockets, now that no thread uses them.
  connections.clear();
  boost::system::error_code ec;
  s.acceptor.close(ec);
}

std::uint16_t LocalHttpsServer::port() const { return state_->port; }
std::string LocalHttpsServer::base_url() const {
  return std::string(state_->options.tls ? "https" : "http") +
         "://127.0.0.1:" + std::to_string(state_->port);
}
std::string LocalHttpsServer::url(std::string_view target) const {
  return base_url() + std::string(target);
}

void LocalHttpsServer::set_handler(Handler handler) {
  std::lock_guard lock(state_->mutex);
  state_->fallback = std::move(handler);
}
void LocalHttpsServer::route(std::string method, std::string path, Reply reply) {
  // The lambda keeps the reply and returns a copy for each request, so one route can answer any
  // number of times.
  route(std::move(method), std::move(path),
        [reply = std::move(reply)](const Request&) { return reply; });
}
void LocalHttpsServer::route(std::string method, std::string path, Handler handler) {
  std::lock_guard lock(state_->mutex);
  // Registering the same method and path again replaces the handler, so a test can change an
  // answer midway.
  for (auto& r : state_->routes)
    if (r.method == method && r.path == path) {
      r.handler = std::move(handler);
      return;
    }
  state_->routes.push_back({std::move(method), std::move(path), std::move(handler)});
}
// A queued reply goes to whichever request comes next, on any connection and for any method or
// path.
void LocalHttpsServer::enqueue(Reply reply) {
  std::lock_guard lock(state_->mutex);
  state_->queue.push_back(std::move(reply));
}

std::vector<Request> LocalHttpsServer::requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->log;
}
std::size_t LocalHttpsServer::request_count() const {
  std::lock_guard lock(state_->mutex);
  return state_->log.size();
}
bool LocalHttpsServer::wait_for_requests(std::size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(state_->mutex);
  // Tests the current log size, so requests that arrived before the call count, while those
  // removed by clear_requests() do not.
  return state_->changed.wait_for(lock, timeout, [&] { return state_->log.size() >= n; });
}
// Includes connections whose TLS handshake failed, and is not reset by clear_requests().
std::size_t LocalHttpsServer::connections_accepted() const {
  std::lock_guard lock(state_->mutex);
  return state_->accepted;
}
void LocalHttpsServer::clear_requests() {
  std::lock_guard lock(state_->mutex);
  state_->log.clear();
}

}  // namespace tavro::testing
