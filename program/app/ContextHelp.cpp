#include "app/ContextHelp.h"

#include <cstdio>

namespace {

constexpr int kCorbelHelpButton = 1123;

std::string FolderOf(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

std::string PercentEncoded(const std::string& path) {
  std::string out;
  for (unsigned char c : path) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

std::string ContextHelpTopic(int controlId, int jointCase) {
  if (controlId != kCorbelHelpButton) return "intro.htm";
  return jointCase == 3 ? "systems.htm#corbel3" : "systems.htm#corbel";
}

std::string HelpTopicFile(const std::string& helpFilePath, const std::string& topic) {
  return FolderOf(helpFilePath) + topic.substr(0, topic.find('#'));
}

std::string HelpTopicUri(const std::string& helpFilePath, const std::string& topic) {
  const std::string::size_type hash = topic.find('#');
  const std::string anchor = hash == std::string::npos ? std::string() : topic.substr(hash);
  return "file://" + PercentEncoded(HelpTopicFile(helpFilePath, topic)) + anchor;
}
