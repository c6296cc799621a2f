#pragma once
// A local HTTPS server on 127.0.0.1 (tests/app/https_server.py) with a certificate made for
// the test: a CA and a server certificate for 127.0.0.1 signed by it, and a second CA that
// signed nothing. The server runs from Start until the object goes.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class LocalHttpsServer {
public:
  LocalHttpsServer() = default;
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;
  ~LocalHttpsServer() {
    if (pid_ > 0) kill(pid_, SIGTERM);
    if (server_) pclose(server_);
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  // Makes the certificates in folder and starts the server; false (with a test failure)
  // when a step fails.
  bool Start(const std::filesystem::path& folder) {
    folder_ = folder;
    std::filesystem::create_directories(folder_);
    const std::string f = folder_.string() + "/";
    const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
    std::ofstream(f + "ext.cnf") << "subjectAltName=IP:127.0.0.1\n";
    const std::string steps[] = {
        "openssl req -x509 " + ec + "-keyout " + f + "ca.key -out " + f + "ca.pem -days 2 -subj /CN=TestCA",
        "openssl req -x509 " + ec + "-keyout " + f + "other.key -out " + f + "other.pem -days 2 -subj /CN=OtherCA",
        "openssl req " + ec + "-keyout " + f + "server.key -out " + f + "server.csr -subj /CN=127.0.0.1",
        "openssl x509 -req -in " + f + "server.csr -CA " + f + "ca.pem -CAkey " + f +
            "ca.key -CAcreateserial -days 2 -out " + f + "server.pem -extfile " + f + "ext.cnf",
    };
    for (const std::string& step : steps)
      if (std::system((step + " >/dev/null 2>&1").c_str()) != 0) {
        ADD_FAILURE() << step;
        return false;
      }
    const std::string script = std::string(MONTAK_SOURCE_DIR) + "/tests/app/https_server.py";
    server_ = popen(("exec python3 " + script + " " + f + "server.pem " + f + "server.key").c_str(), "r");
    if (!server_ || std::fscanf(server_, "%d %d", &port_, &pid_) != 2) {
      ADD_FAILURE() << "the HTTPS server did not start";
      return false;
    }
    return true;
  }

  int Port() const { return port_; }
  std::string CaFile() const { return folder_.string() + "/ca.pem"; }
  std::string OtherCaFile() const { return folder_.string() + "/other.pem"; }
  // Base address of one kind of page (see https_server.py), and its update page.
  std::string Base(const std::string& kind, const std::string& scheme = "https") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + "/" + kind;
  }
  std::string Url(const std::string& kind, const std::string& scheme = "https") const {
    return Base(kind, scheme) + "/MONTAK2021_025/update.htm";
  }

private:
  std::filesystem::path folder_;
  FILE* server_ = nullptr;
  int port_ = 0;
  int pid_ = 0;
};

// A socket on 127.0.0.1 that listens but never accepts: a connection is made and the TLS
// handshake never ends, so only a timeout or a cancel ends a transfer to it.
class SilentListener {
public:
  SilentListener() {
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket_, 4) != 0 || getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "no listening socket";
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;
  ~SilentListener() {
    if (socket_ >= 0) close(socket_);
  }
  // "https://127.0.0.1:<port>", or 0 as the port when the socket could not be made.
  std::string Base() const { return "https://127.0.0.1:" + std::to_string(port_); }

private:
  int socket_ = -1;
  int port_ = 0;
};
