/*
 * Tests where setup puts things. PlacesFor builds a SetupPlaces from the scope and an environment
 * lookup, so the tests can pass fixed variables instead of the process environment. OnDisk then
 * adds DESTDIR to system-wide paths only. DesktopFolderFromUserDirs reads the user's desktop
 * folder from user-dirs text, and IsBelow is the path test behind the removal checks.
 */
#include "SetupPaths.h"

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;

namespace {
// The map is copied into the lambda, so the lookup stays valid after Env returns; names not in the
// map read as unset.
EnvLookup Env(std::map<std::string, std::string> vars) {
  return [vars](const char* name) -> std::optional<std::string> {
    const auto it = vars.find(name);
    return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
}

TEST(SetupPaths, PlacesByScope) {
  const SetupPlaces sys = PlacesFor(InstallScope::kSystem, Env({{"HOME", "/home/u"}}));
  EXPECT_EQ(sys.folder, "/opt/montak");
  EXPECT_EQ(sys.dataRoot, "/usr/local/share");
  EXPECT_EQ(sys.OnDisk("/opt/montak/MONTAK"), "/opt/montak/MONTAK");
  EXPECT_FALSE(sys.DesktopLink().has_value());

  // A trailing slash on DESTDIR gives no doubled separator: "/tmp/stage/" and "/opt/montak/MONTAK"
  // join to "/tmp/stage/opt/montak/MONTAK".
  const SetupPlaces dest = PlacesFor(InstallScope::kSystem, Env({{"DESTDIR", "/tmp/stage/"}}));
  EXPECT_EQ(dest.OnDisk("/opt/montak/MONTAK"), "/tmp/stage/opt/montak/MONTAK");
  EXPECT_EQ(dest.OnDisk(dest.ProgramEntry()), "/tmp/stage/usr/local/share/applications/montak.desktop");

  const SetupPlaces user = PlacesFor(InstallScope::kUser, Env({{"HOME", "/home/u"}, {"DESTDIR", "/tmp/stage"}}));
  EXPECT_EQ(user.folder, "/home/u/.local/share/montak");
  EXPECT_EQ(user.MimePackage(), "/home/u/.local/share/mime/packages/montak.xml");
  EXPECT_EQ(user.OnDisk(user.folder), user.folder);  // DESTDIR is for system-wide paths only

  const SetupPlaces xdg = PlacesFor(InstallScope::kUser, Env({{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/d"}}));
  EXPECT_EQ(xdg.folder, "/d/montak");
  // XDG_DATA_HOME is used only when it is absolute; "d" falls back to HOME/.local/share.
  const SetupPlaces relative = PlacesFor(InstallScope::kUser, Env({{"HOME", "/home/u"}, {"XDG_DATA_HOME", "d"}}));
  EXPECT_EQ(relative.folder, "/home/u/.local/share/montak");
  // User id 0 installs system-wide, and user id 1000 installs for the user.
  EXPECT_EQ(ScopeOfUser(0), InstallScope::kSystem);
  EXPECT_EQ(ScopeOfUser(1000), InstallScope::kUser);
}

// $HOME in the value becomes the home folder, so "$HOME/Desktop" gives /home/u/Desktop. A value
// naming home itself, a relative value, or a line behind # gives no desktop folder, and CR LF line
// ends are accepted.
TEST(SetupPaths, DesktopFolderFromUserDirs) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<fs::path> folder;
  } cases[] = {
      {"home relative", "# c\nXDG_DOWNLOAD_DIR=\"$HOME/Dl\"\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", fs::path("/home/u/Desktop")},
      {"absolute", "XDG_DESKTOP_DIR=\"/data/desk\"\r\n", fs::path("/data/desk")},
      {"home itself means none", "XDG_DESKTOP_DIR=\"$HOME/\"\n", std::nullopt},
      {"no desktop line", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
      {"relative is no folder", "XDG_DESKTOP_DIR=\"Desktop\"\n", std::nullopt},
      {"commented out", "#XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DesktopFolderFromUserDirs(c.text, "/home/u"), c.folder);
  }
}

// The path must lie strictly below the base, compared by component without resolving "..": equal
// paths, /opt/montakx and relative paths are not below.
TEST(SetupPaths, IsBelow) {
  EXPECT_TRUE(IsBelow("/opt/montak/a", "/opt/montak"));
  EXPECT_TRUE(IsBelow("/opt/montak/a/b", "/opt/montak/"));
  EXPECT_FALSE(IsBelow("/opt/montak", "/opt/montak"));
  EXPECT_FALSE(IsBelow("/opt/montak/../x", "/opt/montak"));
  EXPECT_FALSE(IsBelow("/opt/montakx/a", "/opt/montak"));
  EXPECT_FALSE(IsBelow("opt/montak/a", "/opt/montak"));
}
}  // namespace
