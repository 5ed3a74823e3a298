#pragma once
// Servers on 127.0.0.1 for the HTTP client's tests: a real one (cpp-httplib, on its own thread),
// a socket that accepts connections and never answers, and a port nobody listens on.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/http_client.h"

namespace engine::test {

// What the server saw of the last request.
struct SeenRequest {
  std::string method;
  std::string path;
  std::string body;
  httplib::Headers headers;
};

class LocalServer {
 public:
  LocalServer() {
    server_.Post("/receive/rest/event", [this](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.set_content("ok " + std::to_string(req.body.size()), "text/plain");
    });
    server_.Put("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.set_content(req.body, "application/octet-stream");
    });
    server_.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.set_content("hello", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    // /bytes?n=N answers N bytes with their length announced; /stream?n=N sends them in chunks of
    // 64 KiB with no length, as a server streaming a reply would.
    server_.Get("/bytes", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(requested_size(req), 'b'), "application/octet-stream");
    });
    server_.Get("/stream", [](const httplib::Request& req, httplib::Response& res) {
      const std::size_t total = requested_size(req);
      res.set_chunked_content_provider(
          "application/octet-stream", [total](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= total) {
              sink.done();
              return true;
            }
            const std::string chunk(std::min<std::size_t>(64 << 10, total - offset), 's');
            return sink.write(chunk.data(), chunk.size());
          });
    });
    server_.set_tcp_nodelay(true);             // a reply written in pieces must not wait on a delayed ACK
    server_.set_payload_max_length(64 << 20);  // Debian's build refuses bodies past a few megabytes
    port_ = server_.bind_to_any_port("127.0.0.1");  // listening from here on: connections queue
    if (port_ <= 0) ADD_FAILURE() << "the test server could not bind";
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is lost on a server whose loop has not started yet, and the join would hang.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    server_.stop();
    thread_.join();
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  SeenRequest last_seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  int request_count() const {
    std::lock_guard lock(mutex_);
    return count_;
  }

 private:
  static std::size_t requested_size(const httplib::Request& req) {
    return req.has_param("n") ? std::stoull(req.get_param_value("n")) : 0;
  }
  void record(const httplib::Request& req) {
    std::lock_guard lock(mutex_);
    seen_ = SeenRequest{req.method, req.path, req.body, req.headers};
    ++count_;
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  SeenRequest seen_;
  int count_ = 0;
};

// A listening socket that nobody accepts from: the kernel completes the connection, the request
// goes out, and no reply ever comes.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ADD_FAILURE() << "the silent server could not listen";
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(fd_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A loopback port that was free a moment ago and has nobody listening: connecting is refused.
inline int closed_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Polls the way the frame loop does until the ticket is done, with a short pause between polls and
// a bound of a few real seconds so a fault fails the test instead of hanging it. Returns the polls.
inline int poll_until_done(HttpClient& http, const HttpTicket& ticket) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int polls = 0;
  while (!ticket.done() && std::chrono::steady_clock::now() < give_up) {
    http.poll();
    ++polls;
    if (!ticket.done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(ticket.done()) << "no result within the bound";
  return polls;
}

}  // namespace engine::test
