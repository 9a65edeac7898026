#pragma once
// A real HTTPS server on 127.0.0.1 for tests: `openssl s_server -HTTP` in a folder of its own, with
// a certificate made for the test and trusted only through the CA file it names. Each request for a
// path is answered with the file of that path, which holds the whole HTTP answer (status line,
// headers, body), so a test can serve any status, a wrong length or a body cut short.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/ScratchFolder.h"

class HTTPSTestServer {
 public:
  HTTPSTestServer() {
    if (dir_.empty()) return;
    const std::string command = "cd '" + dir_ +
                                "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem"
                                " -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return;
    // A port found free may be taken by another test process before the server binds it; then the
    // server exits at once and another port is tried.
    for (int attempt = 0; attempt < 5 && !ready_; ++attempt) start();
  }

  ~HTTPSTestServer() { stop(); }

  HTTPSTestServer(const HTTPSTestServer&) = delete;
  HTTPSTestServer& operator=(const HTTPSTestServer&) = delete;

  bool ready() const { return ready_; }
  int port() const { return port_; }
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  std::string caFile() const { return dir_ + "/cert.pem"; }

  // The whole answer to a GET of `path` ("/a/b.xml"), bytes as given.
  void setRawAnswer(const std::string& path, const std::string& raw) {
    const std::filesystem::path file = std::filesystem::path(dir_) / path.substr(1);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << raw;
  }

  // An answer with a status and a body whose length is announced.
  void setAnswer(const std::string& path, int status, const std::string& body,
                 const std::string& contentType = "text/xml") {
    setRawAnswer(path, "HTTP/1.0 " + std::to_string(status) + " Status\r\nContent-Type: " + contentType +
                           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  }

  // Announces `announced` bytes but sends only `body`, then closes: a transfer cut short.
  void setCutShortAnswer(const std::string& path, const std::string& body, size_t announced) {
    setRawAnswer(path, "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(announced) +
                           "\r\n\r\n" + body);
  }

  // A port on which nothing listens (for refused connections).
  static int freePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port = ntohs(address.sin_port);
    }
    close(s);
    return port;
  }

 private:
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

  void start() {
    stop();
    port_ = freePort();
    if (port_ == 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(dir_.c_str()) != 0) _exit(127);
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      const std::string accept = "127.0.0.1:" + std::to_string(port_);
      execlp("openssl", "openssl", "s_server", "-HTTP", "-quiet", "-accept", accept.c_str(), "-cert", "cert.pem",
             "-key", "key.pem", static_cast<char*>(nullptr));
      _exit(127);
    }
    // Ready once it accepts a connection and is still running; bounded wait.
    for (int i = 0; i < 100; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      if (canConnect(port_)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    ready_ = canConnect(port_);
  }

  static bool canConnect(int port) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(s);
    return ok;
  }

  ScratchFolder folder_;
  const std::string dir_ = folder_.path();
  int port_ = 0;
  pid_t pid_ = -1;
  bool ready_ = false;
};
