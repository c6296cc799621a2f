#pragma once
// Where an installation goes. As root it is system-wide: the folder /opt/montak and the
// desktop integration below /usr/local/share, both below DESTDIR when that is set (file
// contents name the paths without it). Otherwise it is per user: the folder
// $XDG_DATA_HOME/montak and the integration below $XDG_DATA_HOME (default ~/.local/share),
// with a desktop link in the desktop folder that user-dirs.dirs names.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class InstallScope { kUser, kSystem };

// Looks up an environment variable; nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const char*)>;
EnvLookup ProcessEnvironment();

struct SetupPlaces {
  InstallScope scope = InstallScope::kUser;
  std::filesystem::path folder;     // installation folder, as files name it
  std::filesystem::path dataRoot;   // integration root (applications/, mime/, icons/)
  std::filesystem::path destDir;    // system-wide only: prefix of every path on disk
  std::optional<std::filesystem::path> desktopFolder;  // per user only

  // The path on disk of a path as files name it.
  std::filesystem::path OnDisk(const std::filesystem::path& named) const;

  std::filesystem::path ApplicationsFolder() const { return dataRoot / "applications"; }
  std::filesystem::path ProgramEntry() const { return ApplicationsFolder() / "montak.desktop"; }
  std::filesystem::path UninstallEntry() const { return ApplicationsFolder() / "montak-uninstall.desktop"; }
  std::filesystem::path PrintServiceMenu() const { return dataRoot / "kio/servicemenus/montak-print.desktop"; }
  std::filesystem::path MimeFolder() const { return dataRoot / "mime"; }
  std::filesystem::path MimePackage() const { return dataRoot / "mime" / "packages" / "montak.xml"; }
  std::filesystem::path ProgramIcon() const { return dataRoot / "icons/hicolor/scalable/apps/montak.svg"; }
  std::filesystem::path DocumentIcon() const {
    return dataRoot / "icons/hicolor/scalable/mimetypes/application-x-montak.svg";
  }
  std::optional<std::filesystem::path> DesktopLink() const;
};

// The scope of a run: system-wide for root.
InstallScope ScopeOfUser(unsigned effectiveUid);

// The places of a scope with the default folder.
SetupPlaces PlacesFor(InstallScope scope, const EnvLookup& env);

// The desktop folder of a user-dirs.dirs text (XDG_DESKTOP_DIR="$HOME/Desktop" or an
// absolute path); nullopt without that line, or when it names the home folder itself.
std::optional<std::filesystem::path> DesktopFolderFromUserDirs(std::string_view text,
                                                               const std::filesystem::path& home);

// True when path lies strictly below folder, compared name by name after removing "."
// and ".." lexically.
bool IsBelow(const std::filesystem::path& path, const std::filesystem::path& folder);
