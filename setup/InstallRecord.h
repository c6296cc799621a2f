#pragma once
// The install record "install-record.txt" in the installation folder, in place of the
// uninstall entry of the system: its values, and every path the installation created, so
// the uninstallation removes exactly that. UTF-16LE, CR LF:
//
//   MONTAK Design install record
//   [UNINSTALL]
//   DisplayName=MONTAK® Design
//   ...
//   [CREATED]
//   D /opt/montak
//   F /opt/montak/MONTAK
//   I /usr/local/share/applications/montak.desktop
//   [END]
//
// Paths are named as files name them (without DESTDIR), one a line after the kind letter.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum class CreatedKind : char {
  kFolder = 'D',       // a folder the installation made
  kFile = 'F',         // a file in the installation folder
  kIntegration = 'I',  // a menu entry, the desktop link, the document type, an icon
  kDatabase = 'M',     // a MIME database file, in records of older installers (never removed)
};

struct CreatedPath {
  CreatedKind kind = CreatedKind::kFile;
  std::filesystem::path path;
  bool operator==(const CreatedPath&) const = default;
};

struct InstallRecord {
  std::string displayName = "MONTAK® Design";
  std::string displayVersion = "2021";
  std::string publisher = "Q-Tan Dededuz GmbH";
  std::string urlInfoAbout = "https://www.montak.example/";
  std::filesystem::path installLocation;  // the folder, without a trailing "/"
  int estimatedSize = 40000;              // KiB, as the uninstall entry gave it
  std::string scope;                      // "system" or "user"
  std::vector<CreatedPath> created;       // in the order they were made

  // Adds a path once (a reinstall over a recorded installation keeps the old entries).
  void Add(CreatedKind kind, const std::filesystem::path& path);
};

constexpr std::string_view kRecordFileName = "install-record.txt";

// The record as text (UTF-8, CR LF). Paths holding a line break cannot be recorded and
// are never made (the list's words hold none).
std::string WriteInstallRecord(const InstallRecord& record);
// Reads a decoded record; false, with the reason, when the header, a value, a kind letter
// or "[END]" is wrong or a recorded path is not absolute.
bool ReadInstallRecord(std::string_view text, InstallRecord& record, std::string& reason);
bool LoadInstallRecord(const std::filesystem::path& file, InstallRecord& record, std::string& reason);
