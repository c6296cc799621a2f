/*
 * Decides where an installation goes from the effective uid and the environment, which arrives
 * through an EnvLookup so callers can supply it. PlacesFor fills SetupPlaces for the scope. A user
 * run reads HOME, the XDG variables and user-dirs.dirs, and a system run reads DESTDIR. OnDisk
 * then maps named paths to disk, and IsBelow compares paths lexically.
 */
#include "SetupPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "base/TextFile.h"

namespace fs = std::filesystem;

namespace {
// An absolute directory from the environment; a relative or empty value counts as unset,
// as the base-directory rules say.
std::optional<fs::path> AbsoluteVar(const EnvLookup& env, const char* name) {
  const std::optional<std::string> v = env(name);
  // Only the first character is checked: "/x" counts, "x/y" and "" do not.
  if (!v || v->empty() || (*v)[0] != '/') return std::nullopt;
  return fs::path(*v);
}

fs::path Home(const EnvLookup& env) {
  if (auto home = AbsoluteVar(env, "HOME")) return *home;
  // Falls back to the password entry of the effective uid, then to "/".
  if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return "/";
}
}  // namespace

EnvLookup ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    // The value is copied when a name is looked up, not when the lookup is made.
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
}

fs::path SetupPlaces::OnDisk(const fs::path& named) const {
  if (scope != InstallScope::kSystem || destDir.empty()) return named;
  // Example: destDir "/d" and named "/a/b" give "/d/a/b"; a user run or an empty destDir gets the
  // path unchanged.
  return destDir / named.relative_path();
}

std::optional<fs::path> SetupPlaces::DesktopLink() const {
  if (!desktopFolder) return std::nullopt;
  return *desktopFolder / "montak.desktop";
}

InstallScope ScopeOfUser(unsigned effectiveUid) {
  return effectiveUid == 0 ? InstallScope::kSystem : InstallScope::kUser;
}

SetupPlaces PlacesFor(InstallScope scope, const EnvLookup& env) {
  SetupPlaces p;
  p.scope = scope;
  if (scope == InstallScope::kSystem) {
    p.folder = "/opt/montak";
    p.dataRoot = "/usr/local/share";
    if (const std::optional<std::string> d = env("DESTDIR"); d && !d->empty())
      p.destDir = fs::absolute(*d).lexically_normal();
    return p;
  }
  const fs::path home = Home(env);
  p.dataRoot = AbsoluteVar(env, "XDG_DATA_HOME").value_or(home / ".local" / "share");
  p.folder = p.dataRoot / "montak";
  const fs::path config = AbsoluteVar(env, "XDG_CONFIG_HOME").value_or(home / ".config");
  std::string bytes;
  // The desktop folder stays unset when the file cannot be read or names none.
  if (ReadFileBytes(config / "user-dirs.dirs", bytes)) p.desktopFolder = DesktopFolderFromUserDirs(bytes, home);
  return p;
}

std::optional<fs::path> DesktopFolderFromUserDirs(std::string_view text, const fs::path& home) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    constexpr std::string_view key = "XDG_DESKTOP_DIR=\"";
    // The size check rejects a line that is only XDG_DESKTOP_DIR=", whose last quote is the
    // opening one; the first line with the key decides and later lines are not read.
    if (line.substr(0, key.size()) != key || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string_view value = line.substr(key.size(), line.size() - key.size() - 1);
    fs::path folder;
    if (value.substr(0, 5) == "$HOME") {
      value.remove_prefix(5);
      while (!value.empty() && value.front() == '/') value.remove_prefix(1);
      if (value.empty()) return std::nullopt;  // the home folder itself: no desktop
      // Example: "$HOME/Desktop" with home "/h" gives "/h/Desktop"; slashes after $HOME are
      // skipped.
      folder = home / std::string(value);
    } else if (!value.empty() && value.front() == '/') {
      folder = std::string(value);
    } else {
      // A value neither under $HOME nor absolute gives no desktop folder.
      return std::nullopt;
    }
    folder = folder.lexically_normal();
    // Neither the home folder nor the root counts as a desktop folder.
    if (folder == home.lexically_normal() || folder.relative_path().empty()) return std::nullopt;
    return folder;
  }
  return std::nullopt;
}

bool IsBelow(const fs::path& path, const fs::path& folder) {
  const fs::path p = path.lexically_normal();
  fs::path f = folder.lexically_normal();
  // Strips the trailing slash so "/a/" compares as "/a"; the root keeps its own.
  if (!f.has_filename() && f.has_relative_path()) f = f.parent_path();  // "/opt/montak/"
  if (!p.is_absolute() || !f.is_absolute()) return false;
  const fs::path rel = p.lexically_relative(f);
  // "." means the same path, which is not below; empty means the two have no relation.
  if (rel.empty() || rel == ".") return false;
  // Example: "/a/b/../c" is below "/a"; "/ab" against "/a" gives "../ab" and is not.
  return *rel.begin() != "..";
}
