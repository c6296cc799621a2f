#include "app/SettingsStore.h"

#include "base/TextFile.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace {

// A value's text or a name as it stands on its line: backslash, line ends escaped; for a
// name also '=' (the name ends at the first bare one) and '[' (a line that starts with a
// bare '[' and ends with ']' is a key's header).
std::string Escape(const std::string& s, bool name = false) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (name && (c == '=' || c == '[')) out += {'\\', c};
    else out.push_back(c);
  }
  return out;
}

// Position of the first '=' on a line that no backslash escapes.
std::size_t FindBareEquals(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\') ++i;
    else if (line[i] == '=') return i;
  }
  return std::string::npos;
}

std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char n = s[++i];
      out.push_back(n == 'n' ? '\n' : n == 'r' ? '\r' : n);
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Home folder of the user running the program, from the password database; empty when
// the user has no entry or the entry no home.
std::filesystem::path HomeFromPasswordDatabase() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  int error = 0;
  while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
         buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  if (error != 0 || found == nullptr || entry.pw_dir == nullptr || *entry.pw_dir == '\0') return {};
  return entry.pw_dir;
}

}  // namespace

std::filesystem::path SettingsStore::DefaultPath() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".config";
  } else if (const std::filesystem::path user = HomeFromPasswordDatabase(); !user.empty()) {
    base = user / ".config";
  } else {
    return {};  // nowhere of the user's own: the settings are not kept
  }
  return base / "MONTAK" / "settings.conf";
}

bool SettingsStore::Load(std::string* error) {
  keys_.clear();
  std::string bytes;
  if (!ReadFileBytes(file_, bytes, error)) {
    std::error_code ec;
    return !std::filesystem::exists(file_, ec) && !ec;  // a missing file is an empty store
  }
  std::istringstream in(bytes);
  std::string line, key;
  bool inKey = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      key = line.substr(1, line.size() - 2);
      keys_[key];
      inKey = true;
      continue;
    }
    const auto eq = FindBareEquals(line);
    if (!inKey || eq == std::string::npos || eq + 2 >= line.size() || line[eq + 2] != ':') continue;
    const char type = line[eq + 1];
    if (type != 's' && type != 'i' && type != 'b') continue;
    keys_[key][Unescape(line.substr(0, eq))] = Value{type, Unescape(line.substr(eq + 3))};
  }
  return true;
}

bool SettingsStore::Save(std::string* error) const {
  std::ostringstream out;
  for (const auto& [key, values] : keys_) {
    out << '[' << key << "]\n";
    for (const auto& [name, v] : values) {
      out << Escape(name, true) << '=' << v.type << ':' << Escape(v.text) << '\n';
    }
  }
  if (file_.empty()) {
    if (error) *error = "no settings file";
    return false;
  }
  const std::string bytes = out.str();
  if (!FitsOpenLimit(bytes.size(), error)) return false;  // it could not be read again
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  return WriteFileAtomically(file_, bytes, error);
}

void SettingsStore::TakeChanges(const SettingsStore& base, const SettingsStore& changed) {
  for (const auto& [key, values] : changed.keys_) {
    const auto old = base.keys_.find(key);
    for (const auto& [name, value] : values) {
      if (old != base.keys_.end()) {
        const auto was = old->second.find(name);
        if (was != old->second.end() && was->second == value) continue;
      }
      keys_[key][name] = value;
    }
  }
  for (const auto& [key, values] : base.keys_) {
    const auto now = changed.keys_.find(key);
    for (const auto& [name, value] : values)
      if (now == changed.keys_.end() || now->second.count(name) == 0) RemoveValue(key, name);
  }
}

const SettingsStore::Value* SettingsStore::Find(const std::string& key, const std::string& name, char type) const {
  const auto k = keys_.find(key);
  if (k == keys_.end()) return nullptr;
  const auto v = k->second.find(name);
  if (v == k->second.end() || v->second.type != type) return nullptr;
  return &v->second;
}

std::optional<std::string> SettingsStore::GetString(const std::string& key, const std::string& name) const {
  if (const Value* v = Find(key, name, 's')) return v->text;
  return std::nullopt;
}

std::optional<std::int64_t> SettingsStore::GetInt(const std::string& key, const std::string& name) const {
  const Value* v = Find(key, name, 'i');
  long long n = 0;
  if (v && ParseInteger(v->text, n)) return n;
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> SettingsStore::GetBinary(const std::string& key, const std::string& name) const {
  const Value* v = Find(key, name, 'b');
  if (!v || v->text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < v->text.size(); i += 2) {
    const int hi = HexDigit(v->text[i]), lo = HexDigit(v->text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return bytes;
}

void SettingsStore::SetString(const std::string& key, const std::string& name, const std::string& value) {
  keys_[key][name] = Value{'s', value};
}

void SettingsStore::SetInt(const std::string& key, const std::string& name, std::int64_t value) {
  keys_[key][name] = Value{'i', std::to_string(value)};
}

void SettingsStore::SetBinary(const std::string& key, const std::string& name, const std::vector<std::uint8_t>& value) {
  static const char* hex = "0123456789abcdef";
  std::string text;
  for (std::uint8_t b : value) {
    text.push_back(hex[b >> 4]);
    text.push_back(hex[b & 15]);
  }
  keys_[key][name] = Value{'b', text};
}

void SettingsStore::RemoveValue(const std::string& key, const std::string& name) {
  if (auto k = keys_.find(key); k != keys_.end()) k->second.erase(name);
}

void SettingsStore::RemoveKey(const std::string& key) {
  for (auto it = keys_.begin(); it != keys_.end();) {
    if (it->first == key || it->first.rfind(key + "\\", 0) == 0) it = keys_.erase(it);
    else ++it;
  }
}
