#pragma once
// The document's report read as the engineer reads it: its text without tags, and the shear
// forces it prints.
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "document/MONTAKDoc.h"

// The report's verification text after its frame, markup stripped to what a reader sees.
inline std::string ReadableReport(CMONTAKDoc& doc) {
  doc.Report.Buffer.clear();
  doc.Report.WriteProtocol();
  const std::string& html = doc.Report.Buffer;
  std::string text;
  for (std::size_t i = 0; i < html.size(); ++i) {
    const bool tag = html[i] == '<' && i + 1 < html.size() && (std::isalpha(static_cast<unsigned char>(html[i + 1])) ||
                                                            html[i + 1] == '/' || html[i + 1] == '!');
    if (!tag) {
      text += html[i];
      continue;
    }
    i = html.find('>', i);
    if (i == std::string::npos) break;
  }
  return text;
}

// The shear forces the report gives for its joint: the first number after the "=" of each
// line that names vEd or vEd.max before it (the input data's "vEd = …", the check's
// "vEd / vRd = …", the shear design's "vEd.max = …" and "vEd.max / vRd.c = …").
inline std::vector<double> ReportedLoads(const std::string& report) {
  static const std::regex load(R"(vEd(\.max)?\s*(/[^=\n]*)?\s*=\s*(-?[0-9]+(\.[0-9]+)?))");
  std::vector<double> loads;
  for (auto it = std::sregex_iterator(report.begin(), report.end(), load); it != std::sregex_iterator(); ++it)
    loads.push_back(std::stod((*it)[3].str()));
  return loads;
}
