// The pipe on which the export reaches LibreOffice is the user's own: another user of the
// machine, listening first where the export connects, never receives the connection.
// Another user is the user nobody, run through setpriv; so the tests need root.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/OfficeWriter.h"
#include "ScopedEnv.h"
#include "ScratchFolder.h"

namespace {

// Listens as another user on the socket of a pipe name and says the socket's path, then "connected"
// for every connection it receives, until a connection sends "quit".
constexpr const char* kSquatter = R"(
import hashlib, os, socket, sys
uid, kind, value = int(sys.argv[1]), sys.argv[2], sys.argv[3]
if kind == "profile":  # the name the export computed from the user and the profile
    value = "montak_writer_" + hashlib.sha1(("%d:%s" % (uid, value)).encode()).hexdigest()[:12]
path = "/tmp/OSL_PIPE_%d_%s" % (uid, value)
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(path)
os.chmod(path, 0o777)
listener.listen(8)
print(path, flush=True)
while True:
    connection, _ = listener.accept()
    data = connection.recv(4)
    connection.close()
    if data == b"quit":
        break
    print("connected", flush=True)
os.unlink(path)
)";

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class OfficePipe : public ::testing::Test {
protected:
  void SetUp() override {
    if (::geteuid() != 0 || !std::filesystem::exists("/usr/bin/setpriv"))
      GTEST_SKIP() << "another user is needed: the test runs as root with setpriv";
    folder = ScratchPath("pipe");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "runtime");
    std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    programs = FindWriterPrograms();
    programs.Script = std::string(MONTAK_SOURCE_DIR) + "/office/WriterExport.py";
    ASSERT_FALSE(programs.Office.empty()) << "soffice (libreoffice-writer-nogui) is not installed";
    ASSERT_FALSE(programs.Python.empty());
    { std::ofstream(folder / "squatter.py") << kSquatter; }
    report = folder / "report.htm";
    std::ofstream(report, std::ios::binary) << "<html><body><p>Wall A</p></body></html>";
  }
  void TearDown() override {
    if (squatter) Stop();
    std::filesystem::remove_all(folder);
  }

  // The squatter, as user nobody, on the pipe of kind "profile" (the name computed from
  // the profile) or "name" (a name as it is); the socket's path.
  std::string Squat(const std::string& kind, const std::string& value) {
    const std::string command = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups -- " +
                                std::string(MONTAK_PYTHON) + " '" + (folder / "squatter.py").string() + "' " +
                                std::to_string(::getuid()) + " " + kind + " '" + value + "'";
    squatter = ::popen(command.c_str(), "r");
    if (!squatter) return {};
    char line[4096] = {};
    if (!std::fgets(line, sizeof line, squatter)) return {};
    socketPath = line;
    if (!socketPath.empty() && socketPath.back() == '\n') socketPath.pop_back();
    return socketPath;
  }
  // Ends the squatter; what it said after the path: one "connected" line per connection.
  std::string Stop() {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      [[maybe_unused]] const ssize_t sent = ::write(fd, "quit", 4);
    }
    ::close(fd);
    std::string said;
    char line[4096];
    while (std::fgets(line, sizeof line, squatter)) said += line;
    ::pclose(squatter);
    squatter = nullptr;
    std::filesystem::remove(socketPath);
    return said;
  }
  // The export as CWriter::Open runs it, headless in a profile of its own, storing the
  // document at odt.
  int Export(const std::filesystem::path& odt, std::string& errors) {
    std::vector<std::string> arguments = WriterScriptArguments(CWriter(), programs, report.string());
    arguments.insert(arguments.end() - 1,
                     {"--headless", "--profile=" + (folder / "profile").string(), "--save=" + odt.string()});
    return RunAndWait(arguments, errors);
  }

  ScopedEnv env{"XDG_RUNTIME_DIR"};
  std::filesystem::path folder;
  std::filesystem::path report;
  WriterPrograms programs;
  FILE* squatter = nullptr;
  std::string socketPath;
};

// Another user listens first on the pipe the export used to name from the user's id and
// the profile: the export reaches its own office all the same, and the other user gets
// nothing.
TEST_F(OfficePipe, AnotherUserCannotListenFirstOnTheForeseeableName) {
  ASSERT_FALSE(Squat("profile", (folder / "profile").string()).empty());
  std::string errors;
  EXPECT_EQ(Export(folder / "report.odt", errors), 0) << errors;
  EXPECT_TRUE(std::filesystem::exists(folder / "report.odt"));
  EXPECT_EQ(Stop(), "");
}

// Another user learned the name of an earlier run (it stands in /tmp while the office
// runs) and listens on it once that office has gone: the export never connects to a socket
// that is not the user's own and starts its office on a new name.
TEST_F(OfficePipe, ASocketOfAnotherUserIsNeverConnectedTo) {
  std::string errors;
  ASSERT_EQ(Export(folder / "first.odt", errors), 0) << errors;
  const std::filesystem::path record = folder / "profile" / "montak-writer-pipe";
  std::string name = ReadAll(record);
  while (!name.empty() && name.back() == '\n') name.pop_back();
  ASSERT_EQ(name.rfind("montak_writer_", 0), 0u) << name;
  EXPECT_EQ(std::filesystem::status(record).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::remove("/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + name);  // a clean end leaves none

  ASSERT_FALSE(Squat("name", name).empty());
  EXPECT_EQ(Export(folder / "second.odt", errors), 0) << errors;
  EXPECT_TRUE(std::filesystem::exists(folder / "second.odt"));
  EXPECT_EQ(Stop(), "");
  std::string renamed = ReadAll(record);
  EXPECT_NE(renamed.substr(0, name.size()), name);
}

}  // namespace
