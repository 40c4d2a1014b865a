#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ScratchDir.h"

namespace testing_support {

// A PostgreSQL server of the test's own (Debian's postgresql package): a cluster made by initdb in a scratch
// folder, listening on a free port of 127.0.0.1, with the game's schema loaded and a login `game` (password
// `game-secret`) in its role; stopped and removed at the end. The server refuses to run as root, so a root
// test runs it as the package's `postgres` user.
class PgServer {
 public:
  static constexpr const char* kPassword = "game-secret";

  PgServer() : dir_("pg") {
    const bool root = ::geteuid() == 0;
    if (root) {
      const passwd* postgres = ::getpwnam("postgres");
      if (!postgres) throw std::runtime_error("no postgres user to run the server as");
      uid_ = postgres->pw_uid;
      gid_ = postgres->pw_gid;
      if (::chown(dir_.path().c_str(), uid_, gid_) != 0) throw std::runtime_error("cannot hand the folder over");
    }
    port_ = FreePort();
    std::ofstream(pwfile()) << "admin-secret\n";
    Chown(pwfile());
    Run({Bin("initdb"), "-D", data(), "-U", "numbrook_admin", "--pwfile", pwfile(), "--auth-local=trust",
         "--auth-host=scram-sha-256", "-E", "UTF8", "--no-sync"});
    // Quick: the tests' own cluster needs no durability across a crash of the machine, only of the server
    // (a commit is acknowledged once its record is written, so a killed server keeps what it acknowledged).
    std::ofstream(data() + "/postgresql.auto.conf", std::ios::app)
        << "fsync = off\nfull_page_writes = off\nmax_connections = 200\nshared_buffers = 16MB\n";
    Start();
    Admin(Slurp(NUMBROOK_SCHEMA_SQL));
    Admin("CREATE ROLE game LOGIN PASSWORD '" + std::string(kPassword) + "' IN ROLE numbrook_game");
  }
  ~PgServer() {
    try {
      Run({Bin("pg_ctl"), "-D", data(), "-m", "immediate", "-w", "stop"});
    } catch (...) {  // already stopped
    }
  }
  PgServer(const PgServer&) = delete;
  PgServer& operator=(const PgServer&) = delete;

  int port() const { return port_; }
  const std::filesystem::path& folder() const { return dir_.path(); }
  // The game's connection string; `password` empty: none in the string.
  std::string Url(const std::string& password = kPassword) const {
    return "postgresql://game" + (password.empty() ? "" : ":" + password) + "@127.0.0.1:" + std::to_string(port_) +
           "/postgres?connect_timeout=2";
  }

  void Start() {
    Run({Bin("pg_ctl"), "-D", data(), "-l", data() + "/../server.log", "-w", "-t", "30", "-o",
         "-p " + std::to_string(port_) + " -k " + dir_.path().string() + " -c listen_addresses=127.0.0.1", "start"});
  }
  // A clean stop, or (`kill`) the postmaster's immediate exit, as when it is killed: sessions are cut mid-statement.
  void Stop(bool kill = false) { Run({Bin("pg_ctl"), "-D", data(), "-m", kill ? "immediate" : "fast", "-w", "stop"}); }

  // Runs `sql` (one or more statements) as the superuser over the folder's socket; the first row's first value.
  std::string Admin(const std::string& sql) const;
  long long Count(const std::string& table) const { return std::stoll(Admin("SELECT count(*) FROM " + table)); }

  // Gives the postgres user a file or folder the test made, when the server runs as that user.
  void Chown(const std::filesystem::path& path) const {
    if (uid_ != 0 && ::chown(path.c_str(), uid_, gid_) != 0) throw std::runtime_error("cannot chown " + path.string());
  }

 private:
  std::string data() const { return (dir_.path() / "data").string(); }
  std::string pwfile() const { return (dir_.path() / "pwfile").string(); }

  static std::string Bin(const std::string& name) {
    std::string found;
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql"))
      if (std::filesystem::exists(version.path() / "bin" / name) && version.path().string() > found)
        found = version.path().string();
    if (found.empty()) throw std::runtime_error("no PostgreSQL server installed (the postgresql package)");
    return found + "/bin/" + name;
  }

  static std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  static int FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ::close(s);
      throw std::runtime_error("no free port");
    }
    ::close(s);
    return ntohs(address.sin_port);
  }

  // Runs a program of the server's (as the postgres user when root), its output to the folder's log.
  void Run(const std::vector<std::string>& args) const {
    const std::string log = (dir_.path() / "tools.log").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
      }
      if (uid_ != 0 && (::setgid(gid_) != 0 || ::setuid(uid_) != 0)) ::_exit(126);
      std::vector<char*> argv;
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      throw std::runtime_error(args[0] + " failed; see " + log + ":\n" + Slurp(log));
  }

  ScratchDir dir_;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
  int port_ = 0;
};

}  // namespace testing_support
