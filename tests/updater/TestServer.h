#pragma once

// A small HTTP (or HTTPS) server on 127.0.0.1 in a thread of the test
// process, so update tests need nothing the suite does not start itself. Each
// connection runs the handler on its own thread; handlers that stall check
// stopping() and return when the server goes.

#include <openssl/ssl.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace cartolo::test {

struct Request {
    std::string path;
    std::map<std::string, std::string> headers; // names in lower case
};

class Connection {
public:
    Connection(int fd, SSL *tls, const std::atomic_bool &stopping) : m_fd(fd), m_tls(tls), m_stopping(stopping) {}
    bool send(std::string_view bytes);
    bool stopping() const { return m_stopping.load(); }
    // Sleeps in small steps; false when the server stops meanwhile.
    bool wait(int milliseconds) const;

private:
    int m_fd;
    SSL *m_tls;
    const std::atomic_bool &m_stopping;
};

class TestServer {
public:
    using Handler = std::function<void(const Request &, Connection &)>;

    explicit TestServer(Handler handler, bool https = false);
    ~TestServer();
    TestServer(const TestServer &) = delete;
    TestServer &operator=(const TestServer &) = delete;

    std::string url() const; // http(s)://127.0.0.1:PORT
    std::vector<Request> requests() const;

private:
    void serve();
    void handle(int fd);

    Handler m_handler;
    std::shared_ptr<SSL_CTX> m_tls;
    int m_listen = -1;
    int m_port = 0;
    std::atomic_bool m_stopping{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::thread> m_connections;
    std::vector<Request> m_requests;
};

// A complete response with Content-Length.
std::string response(int status, std::string_view body, std::string_view contentType = "application/octet-stream",
                     std::string_view extraHeaders = {});

// Serves fixed bodies by path ("/latest.json"); 404 for the rest.
TestServer::Handler files(std::map<std::string, std::string> bodies);

// A listening socket that never accepts and whose queue is full, so a
// connection attempt waits until it times out.
class DeafPort {
public:
    DeafPort();
    ~DeafPort();
    std::string url() const;

private:
    int m_listen = -1;
    int m_port = 0;
    std::vector<int> m_fillers;
};

} // namespace cartolo::test
