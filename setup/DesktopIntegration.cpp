/*
 * Builds the desktop entries, the KDE print service menu and the shared-mime-info package as text,
 * and reads an Exec key back into arguments. An Exec value gets two layers: QuoteExecArgument's
 * quoting and doubled %, then EscapeDesktopValue's string escapes; ExecArguments undoes them in
 * reverse order.
 */
#include "DesktopIntegration.h"

namespace {
// Any of these characters, or an empty argument, makes QuoteExecArgument put the argument in
// double quotes.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

// A lone % starts a field code in Exec, so each % is doubled: 50% becomes 50%%.
std::string DoublePercent(std::string_view s) {
  std::string out;
  for (char c : s) {
    out.push_back(c);
    if (c == '%') out.push_back('%');
  }
  return out;
}

// The value of key in the group, string escapes undone.
std::optional<std::string> EntryValue(std::string_view text, std::string_view key, std::string_view group) {
  // A header line sets inGroup only when the line is exactly [group]; any other header ends the
  // group.
  bool inGroup = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() == '[') {
      inGroup = line.size() == group.size() + 2 && line.substr(1, group.size()) == group && line.back() == ']';
      continue;
    }
    // The key is matched as a prefix; a longer key such as Name[de] or ExecX then fails the = test
    // below and the line is skipped.
    if (!inGroup || line.substr(0, key.size()) != key) continue;
    std::string_view rest = line.substr(key.size());
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty() || rest.front() != '=') continue;
    rest.remove_prefix(1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    std::string value;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] != '\\' || i + 1 == rest.size()) { value.push_back(rest[i]); continue; }
      const char e = rest[++i];
      // Any other escaped character stands for itself, so a doubled backslash gives one backslash.
      value.push_back(e == 's' ? ' ' : e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e);
    }
    return value;
  }
  return std::nullopt;
}
}  // namespace

std::string QuoteExecArgument(std::string_view arg) {
  // /usr/bin/montak stays as it is, while /opt/My Apps/montak comes back in double quotes.
  if (!arg.empty() && arg.find_first_of(kReserved) == std::string_view::npos) return DoublePercent(arg);
  std::string out = "\"";
  for (char c : arg) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return DoublePercent(out);
}

// Trace for the argument a"b: QuoteExecArgument gives "a\"b", this gives "a\\"b" in the file,
// EntryValue turns it back into "a\"b" and ExecArguments into a"b.
std::string EscapeDesktopValue(std::string_view value) {
  std::string out;
  for (char c : value) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else out.push_back(c);
  }
  return out;
}

std::string ProgramDesktopEntry(const std::filesystem::path& program,
                                const std::optional<std::filesystem::path>& workFolder) {
  std::string t = "[Desktop Entry]\nType=Application\nVersion=1.0\nName=MONTAK Design\n";
  // %f is appended after the quoting, so it stays a single % and remains a field code.
  t += "Exec=" + EscapeDesktopValue(QuoteExecArgument(program.string()) + " %f") + "\n";
  if (workFolder) t += "Path=" + EscapeDesktopValue(workFolder->string()) + "\n";
  t += "Icon=" + std::string(kProgramIconName) + "\nTerminal=false\n";
  t += "MimeType=" + std::string(kMimeType) + ";\nCategories=Science;Engineering;\n";
  return t;
}

std::string PrintServiceMenuEntry(const std::filesystem::path& program) {
  // KDE reads service menus from kio/servicemenus (KIO 5.85 and later); the service type
  // names them to the older ones.
  std::string t = "[Desktop Entry]\nType=Service\nName=MONTAK Design\n";
  // Actions=Print names the group [Desktop Action Print] written below, which ExecArguments can
  // read by that name.
  t += "MimeType=" + std::string(kMimeType) + ";\nX-KDE-ServiceTypes=KonqPopupMenu/Plugin\nActions=Print;\n\n";
  // The drawing on the default printer, no window; the program says why when it cannot.
  t += "[Desktop Action Print]\nName=Print drawing\nName[de]=Zeichnung drucken\nIcon=document-print\n";
  t += "Exec=" + EscapeDesktopValue(QuoteExecArgument(program.string()) + " -p %f") + "\n";
  return t;
}

std::string UninstallDesktopEntry(const std::filesystem::path& setup) {
  std::string t = "[Desktop Entry]\nType=Application\nVersion=1.0\nName=MONTAK Design - Deinstallieren Uninstall\n";
  t += "Exec=" + EscapeDesktopValue(QuoteExecArgument(setup.string()) + " -u") + "\n";
  t += "Path=" + EscapeDesktopValue(setup.parent_path().string()) + "\n";
  t += "Icon=" + std::string(kProgramIconName) + "\nTerminal=false\nCategories=Science;Engineering;\n";
  return t;
}

std::string MimePackageXml() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"" + std::string(kMimeType) + "\">\n"
         "    <comment>MONTAK Design Document</comment>\n"
         "    <glob pattern=\"*.mtk\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

std::optional<std::vector<std::string>> ExecArguments(std::string_view desktopEntry, std::string_view group) {
  const std::optional<std::string> exec = EntryValue(desktopEntry, "Exec", group);
  if (!exec) return std::nullopt;
  std::vector<std::string> args;
  std::string arg;
  bool inArg = false, quoted = false, fieldCode = false;
  const std::string& s = *exec;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // Inside quotes a backslash takes the next character literally, %% gives %, and a closing
    // quote ends the quoting but not the argument, so "a"b reads as ab.
    if (quoted) {
      if (c == '\\' && i + 1 < s.size()) arg.push_back(s[++i]);
      else if (c == '"') quoted = false;
      else if (c == '%' && i + 1 < s.size() && s[i + 1] == '%') { arg.push_back('%'); ++i; }
      else arg.push_back(c);
      continue;
    }
    if (c == ' ' || c == '\t') {
      // An argument holding a field code anywhere is dropped whole: "-p %f" yields only -p.
      if (inArg && !fieldCode) args.push_back(arg);
      arg.clear(); inArg = false; fieldCode = false;
      continue;
    }
    // Setting inArg here keeps an empty "" as an empty argument.
    if (c == '"') { quoted = true; inArg = true; continue; }
    if (c == '%' && i + 1 < s.size()) {
      if (s[i + 1] == '%') arg.push_back('%');
      else fieldCode = true;  // %f, %u, ...: given by the launcher
      ++i; inArg = true;
      continue;
    }
    arg.push_back(c);
    inArg = true;
  }
  if (quoted) return std::nullopt;
  if (inArg && !fieldCode) args.push_back(arg);
  if (args.empty()) return std::nullopt;
  return args;
}
