#pragma once
// Stands in for an office that stops answering, as the export to LibreOffice Writer starts
// it: it listens on the socket of the pipe it is asked to accept on (one only its user may
// open) and then stops itself (SIGSTOP), so a connection is taken but never answered.
#include <filesystem>
#include <fstream>

constexpr const char* kStoppedOffice = R"(#!/usr/bin/python3
import os, signal, socket, sys
accept = next(a for a in sys.argv[1:] if a.startswith("--accept=pipe,name="))
os.umask(0o077)
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind("/tmp/OSL_PIPE_%d_%s" % (os.getuid(), accept[len("--accept=pipe,name="):].split(";")[0]))
listener.listen(8)
os.kill(os.getpid(), signal.SIGSTOP)
)";

// The stand-in written as an executable program at path.
inline void WriteStoppedOffice(const std::filesystem::path& path) {
  { std::ofstream(path) << kStoppedOffice; }
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}
