#include "app/SettingsStore.h"

#include "base/TextFile.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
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
std::size_t FindBareEquals(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\') ++i;
    else if (line[i] == '=') return i;
  }
  return std::string::npos;
}

std::string Unescape(std::string_view s) {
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

// The first buffer for a password-database entry when the system suggests no size (it
// grows while the entry does not fit).
constexpr std::size_t kPasswordEntryBuffer = 16384;

// Home folder of the user running the program, from the password database; empty when
// the user has no entry or the entry no home.
std::filesystem::path HomeFromPasswordDatabase() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : kPasswordEntryBuffer);
  passwd entry{};
  passwd* found = nullptr;
  int error = 0;
  while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
         buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  if (error != 0 || found == nullptr || entry.pw_dir == nullptr || *entry.pw_dir == '\0') return {};
  return entry.pw_dir;
}

// How long a save waits for another program that holds the settings file's lock (which it
// holds for one read and write of a small file).
constexpr auto kLockWait = std::chrono::seconds(10);

std::string MegabytesText(std::uintmax_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

// The size of the file at path; none when there is no such file or it cannot be examined.
std::optional<std::uintmax_t> FileSize(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(info.st_size);
}

std::string TooLargeText() {
  return "the file is larger than the " + MegabytesText(SettingsStore::kMaxBytes) + " settings can take";
}

// An exclusive flock of an open lock file, let go with the file's descriptor.
class LockHold {
public:
  ~LockHold() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Take(const std::filesystem::path& lockFile, std::string* error) {
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
      if (error) *error = lockFile.string() + ": " + std::strerror(errno);
      return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        if (error) *error = lockFile.string() + ": " + std::strerror(errno);
        return false;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        if (error) *error = lockFile.string() + ": another program holds the settings file's lock";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

private:
  int fd_ = -1;
};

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
  if (const auto size = FileSize(file_); size && *size > kMaxBytes) {
    if (error) *error = TooLargeText();
    return false;
  }
  std::string bytes;
  if (!ReadFileBytes(file_, bytes, error)) {
    std::error_code ec;
    return !std::filesystem::exists(file_, ec) && !ec;  // a missing file is an empty store
  }
  if (bytes.size() > kMaxBytes) {  // it grew since it was measured
    if (error) *error = TooLargeText();
    return false;
  }
  // The lines are read in place, one view a line.
  std::map<std::string, Value>* values = nullptr;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line(bytes.data() + start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      values = &keys_[std::string(line.substr(1, line.size() - 2))];
      continue;
    }
    const auto eq = FindBareEquals(line);
    if (!values || eq == std::string::npos || eq + 2 >= line.size() || line[eq + 2] != ':') continue;
    const char type = line[eq + 1];
    if (type != 's' && type != 'i' && type != 'b') continue;
    (*values)[Unescape(line.substr(0, eq))] = Value{type, Unescape(line.substr(eq + 3))};
  }
  return true;
}

bool SettingsStore::SetAsideIfTooLarge(std::string* note) {
  const auto size = FileSize(file_);
  if (!size || *size <= kMaxBytes) return false;
  const std::string what = "The settings file " + file_.string() + " is larger than the " +
                           MegabytesText(kMaxBytes) + " settings can take; the default settings are used";
  // link() takes no name that is there already: an older file set aside stays.
  for (int i = 1; i <= 100; ++i) {
    std::filesystem::path aside = file_;
    aside += i == 1 ? std::string(".too-large") : ".too-large." + std::to_string(i);
    if (::link(file_.c_str(), aside.c_str()) == 0) {
      ::unlink(file_.c_str());
      if (note) *note = what + ", and the file was kept as " + aside.string() + ".";
      return true;
    }
    if (errno != EEXIST) break;
  }
  if (note) *note = what + " and are not saved; the file stays as it is.";
  return true;
}

namespace {

// The folder of the settings file, made where it is missing; false with the reason.
bool MakeFolderOf(const std::filesystem::path& file, std::string* error) {
  if (file.empty()) {
    if (error) *error = "no settings file";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    if (error) *error = file.parent_path().string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

bool SettingsStore::Update(const std::function<void(SettingsStore&)>& merge, std::string* error) {
  if (!MakeFolderOf(file_, error)) return false;
  std::filesystem::path lockFile = file_;
  lockFile += ".lock";
  LockHold lock;
  if (!lock.Take(lockFile, error) || !Load(error)) return false;
  merge(*this);
  return Save(error);
}

bool SettingsStore::Save(std::string* error) const {
  std::ostringstream out;
  for (const auto& [key, values] : keys_) {
    out << '[' << key << "]\n";
    for (const auto& [name, v] : values) {
      out << Escape(name, true) << '=' << v.type << ':' << Escape(v.text) << '\n';
    }
  }
  const std::string bytes = out.str();
  if (bytes.size() > kMaxBytes) {  // it could not be read again
    if (error) *error = "the settings take more than " + MegabytesText(kMaxBytes);
    return false;
  }
  if (!MakeFolderOf(file_, error)) return false;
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
