/*
 * Runs a loopback HTTP or HTTPS server, and a port that never answers, inside the test process.
 * One thread accepts; each connection then gets its own thread, which reads the request head, logs
 * it, lets the handler reply and closes the socket. A mutex guards the request log and the thread
 * list, and an atomic flag tells the threads to end. The destructor waits for them, so a handler
 * must return once that flag is set.
 */
#include "TestServer.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace cartolo::test {

namespace {

// The port in address is zero, so the kernel picks a free one, which getsockname then reads back
// into port. A failed step throws.
int listenOnLoopback(int backlog, int &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(fd, backlog) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    port = ntohs(address.sin_port);
    return fd;
}

// A throwaway self-signed certificate for 127.0.0.1: no client trusts it.
std::shared_ptr<SSL_CTX> selfSignedContext()
{
    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    EVP_PKEY *key = EVP_EC_gen("P-256");
    X509 *certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour before now until an hour after.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME *name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same and the key signs its own certificate. Signing comes last
    // because it covers the fields set above.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX_use_certificate(context.get(), certificate);
    SSL_CTX_use_PrivateKey(context.get(), key);
    // The context holds its own references to both, so they outlive these calls.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return context;
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

bool Connection::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        // A write may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a plain send
        // to a closed peer return an error instead of raising SIGPIPE, which would end the test
        // process.
        const long n = m_tls ? SSL_write(m_tls, bytes.data(), int(bytes.size()))
                             : ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// Looks at the flag about every 10 ms, so a long wait ends soon after the server begins to stop.
bool Connection::wait(int milliseconds) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (stopping())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !stopping();
}

TestServer::TestServer(Handler handler, bool https) : m_handler(std::move(handler))
{
    if (https)
        m_tls = selfSignedContext();
    // The context and the socket must exist before the thread starts, as serve uses them at once.
    // The port is therefore known when the constructor returns.
    m_listen = listenOnLoopback(64, m_port);
    m_thread = std::thread([this] { serve(); });
}

TestServer::~TestServer()
{
    // The flag is set first and the accept thread joined next; after that no new connection thread
    // can appear.
    m_stopping = true;
    ::shutdown(m_listen, SHUT_RDWR);
    m_thread.join();
    ::close(m_listen);
    // The threads are taken out under the lock but joined without it: one of them may still need
    // the mutex to log its request, and joining while holding it would deadlock.
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(m_mutex);
        connections.swap(m_connections);
    }
    for (auto &t : connections)
        t.join();
}

std::string TestServer::url() const
{
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port);
}

// Returns a copy, so the caller can read it while connections go on adding to the log.
std::vector<Request> TestServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void TestServer::serve()
{
    while (!m_stopping) {
        pollfd p{m_listen, POLLIN, 0};
        // Wakes at least every 50 ms, so the flag is noticed even when no client connects.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Finished threads stay in the list until the destructor joins them.
        std::lock_guard lock(m_mutex);
        m_connections.emplace_back([this, fd] { handle(fd); });
    }
}

void TestServer::handle(int fd)
{
    // A receive gives up after 200 ms, which lets the read loop look at the stop flag while a
    // client is silent.
    timeval timeout{0, 200 * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    SSL *tls = nullptr;
    if (m_tls) {
        tls = SSL_new(m_tls.get());
        SSL_set_fd(tls, fd);
        // When the handshake fails, as when a client rejects the certificate, nothing is logged
        // and the handler does not run.
        if (SSL_accept(tls) != 1) {
            SSL_free(tls);
            ::close(fd);
            return;
        }
    }
    // The request head, up to the blank line.
    std::string head;
    char buffer[4096];
    // Reading also ends at 64 KiB, on a closed connection, on an error or when the server stops. A
    // request body is not waited for.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && !m_stopping) {
        const long n = tls ? SSL_read(tls, buffer, sizeof buffer) : ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0)
            head.append(buffer, size_t(n));
        else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            break;
    }
    Request request;
    const size_t lineEnd = head.find("\r\n");
    if (lineEnd != std::string::npos) {
        const std::string line = head.substr(0, lineEnd);
        // The path lies between the first and the last space: "GET /latest.json HTTP/1.1" gives
        // /latest.json.
        const size_t a = line.find(' '), b = line.rfind(' ');
        if (a != std::string::npos && b > a)
            request.path = line.substr(a + 1, b - a - 1);
        size_t start = lineEnd + 2;
        // An empty line, where end equals start, closes the headers.
        for (size_t end; (end = head.find("\r\n", start)) != std::string::npos && end > start; start = end + 2) {
            const std::string header = head.substr(start, end - start);
            const size_t colon = header.find(':');
            if (colon != std::string::npos)
                request.headers[lower(header.substr(0, colon))] = header.substr(header.find_first_not_of(' ', colon + 1));
        }
        {
            // Logged before the handler runs, so a test can see a request whose reply is still
            // stalled. The lock is released first, so a slow handler does not hold up the others.
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
        }
        Connection connection(fd, tls, m_stopping);
        m_handler(request, connection);
    }
    if (tls) {
        // Sends the TLS closing notice before the socket goes.
        SSL_shutdown(tls);
        SSL_free(tls);
    }
    ::close(fd);
}

std::string response(int status, std::string_view body, std::string_view contentType, std::string_view extraHeaders)
{
    // Only the blank line follows extraHeaders, so each header in it must bring its own \r\n.
    std::string out = "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: " + std::string(contentType)
        + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n"
        + std::string(extraHeaders) + "\r\n";
    out += body;
    return out;
}

TestServer::Handler files(std::map<std::string, std::string> bodies)
{
    // Connections on several threads may call this handler at once; they only read the map it
    // owns.
    return [bodies = std::move(bodies)](const Request &request, Connection &connection) {
        const auto it = bodies.find(request.path);
        connection.send(it == bodies.end() ? response(404, "not found", "text/plain") : response(200, it->second));
    };
}

DeafPort::DeafPort()
{
    m_listen = listenOnLoopback(0, m_port);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(std::uint16_t(m_port));
    // Nobody accepts, so finished connections stay queued. With a backlog of 0, four attempts are
    // more than the queue holds.
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because connecting to a full queue would otherwise hang here. The sockets
        // stay open until the destructor, which keeps the queue full.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        m_fillers.push_back(fd);
    }
    // Gives the kernel time to complete the handshakes that fill the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

DeafPort::~DeafPort()
{
    for (int fd : m_fillers)
        ::close(fd);
    ::close(m_listen);
}

std::string DeafPort::url() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

} // namespace cartolo::test
