#pragma once
// What a command line tool (pdfinfo, pdftotext) writes to its standard output.
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

inline std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 256> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    pclose(pipe);
  }
  return out;
}

// pdfimages' list of the images of a PDF file, a row of words each: page num type width height
// color comp bpc enc interp object ID x-ppi y-ppi size ratio.
inline std::vector<std::vector<std::string>> PdfImageRows(const std::string& pdf) {
  std::istringstream list(RunCommand("pdfimages -list '" + pdf + "'"));
  std::vector<std::vector<std::string>> rows;
  std::string line;
  for (int heading = 0; heading < 2; ++heading) std::getline(list, line);
  while (std::getline(list, line)) {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string word; words >> word;) row.push_back(word);
    if (row.size() >= 14) rows.push_back(row);
  }
  return rows;
}
