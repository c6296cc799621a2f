#pragma once
// What a command line tool (pdfinfo, pdftotext) writes to its standard output.
#include <array>
#include <cstdio>
#include <string>

inline std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 256> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    pclose(pipe);
  }
  return out;
}
