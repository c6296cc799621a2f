/*
 * Tests the install record, which lists what an installation created so that uninstalling can
 * remove it. WriteInstallRecord writes a fixed first line, an [UNINSTALL] section of key=value
 * lines, a [CREATED] section with one kind letter and path per line, and [END]. ReadInstallRecord
 * reads that back, or returns false with a reason. MayRemove is a second check on each recorded
 * entry: whatever the record holds, it decides from the run's SetupPlaces whether a path of that
 * kind may be removed.
 */
#include "InstallRecord.h"

#include <gtest/gtest.h>

#include "SetupPaths.h"
#include "Uninstallation.h"

namespace {
TEST(InstallRecord, WrittenRecordReadsBack) {
  InstallRecord r;
  r.displayVersion = "2021";
  r.installLocation = "/opt/montak";
  r.scope = "system";
  // Created entries are written in the order they were added: D, then F, then I.
  r.Add(CreatedKind::kFolder, "/opt/montak");
  r.Add(CreatedKind::kFile, "/opt/montak/a b.txt");
  r.Add(CreatedKind::kFile, "/opt/montak/a b.txt");  // once only
  r.Add(CreatedKind::kIntegration, "/usr/local/share/applications/montak.desktop");
  r.Add(CreatedKind::kDatabase, "/usr/local/share/mime/mime.cache");
  const std::string text = WriteInstallRecord(r);
  EXPECT_EQ(text.rfind("MONTAK Design install record\r\n[UNINSTALL]\r\nDisplayName=MONTAK® Design\r\n"
                       "DisplayVersion=2021\r\nPublisher=Q-Tan Dededuz GmbH\r\n", 0), 0u);
  // With no size set here, the record still writes EstimatedSize=40000 after the install location.
  EXPECT_NE(text.find("InstallLocation=/opt/montak\r\nEstimatedSize=40000\r\n"), std::string::npos);
  // A path with a blank is kept whole, since the path is the rest of the line after the kind
  // letter.
  EXPECT_NE(text.find("[CREATED]\r\nD /opt/montak\r\nF /opt/montak/a b.txt\r\nI /usr"), std::string::npos);
  InstallRecord back;
  std::string reason;
  ASSERT_TRUE(ReadInstallRecord(text, back, reason)) << reason;
  EXPECT_EQ(back.created, r.created);
  EXPECT_EQ(back.installLocation, r.installLocation);
  EXPECT_EQ(back.scope, "system");
}

// Each record must be refused with a reason: a wrong first line, no Scope key, no [END], a
// relative path, an unknown kind letter, or a size that is no number.
TEST(InstallRecord, BrokenRecords) {
  // Lines here end in LF alone; each case breaks one rule of an otherwise readable record.
  const std::string head = "MONTAK Design install record\n[UNINSTALL]\nInstallLocation=/opt/montak\nEstimatedSize=1\n";
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"other file", "hello\n"},
      {"no scope", head + "[CREATED]\n[END]\n"},
      {"no END", head + "Scope=user\n[CREATED]\nF /opt/montak/x\n"},
      {"relative path", head + "Scope=user\n[CREATED]\nF opt/x\n[END]\n"},
      {"unknown kind", head + "Scope=user\n[CREATED]\nX /opt/x\n[END]\n"},
      {"bad size", "MONTAK Design install record\n[UNINSTALL]\nInstallLocation=/o\nEstimatedSize=x\nScope=user\n[CREATED]\n[END]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstallRecord r;
    std::string reason;
    EXPECT_FALSE(ReadInstallRecord(c.text, r, reason));
    EXPECT_FALSE(reason.empty());
  }
}

// Whatever the record says, only the installation's own paths are removed.
TEST(InstallRecord, MayRemove) {
  // A user install whose folder lies below the data root, with a desktop folder for the link.
  SetupPlaces p;
  p.scope = InstallScope::kUser;
  p.folder = "/home/u/.local/share/montak";
  p.dataRoot = "/home/u/.local/share";
  p.desktopFolder = "/home/u/Desktop";
  // File paths count only when strictly below the install folder, checked without resolving "..",
  // so a path that leaves through "../other" is refused. Integration paths must be the
  // installation's own entries, icon and service menu, and database files are never removed.
  // Folders may be the install folder, a folder above it such as /home/u/.local, or the
  // applications folder, but no other.
  struct Case {
    const char* name;
    CreatedKind kind;
    const char* path;
    bool may;
  } cases[] = {
      {"file in folder", CreatedKind::kFile, "/home/u/.local/share/montak/language/a.txt", true},
      {"file leaving folder", CreatedKind::kFile, "/home/u/.local/share/montak/../other/a", false},
      {"file elsewhere", CreatedKind::kFile, "/home/u/.bashrc", false},
      {"menu entry", CreatedKind::kIntegration, "/home/u/.local/share/applications/montak.desktop", true},
      {"other menu entry", CreatedKind::kIntegration, "/home/u/.local/share/applications/firefox.desktop", false},
      {"desktop link", CreatedKind::kIntegration, "/home/u/Desktop/montak.desktop", true},
      {"document icon", CreatedKind::kIntegration,
       "/home/u/.local/share/icons/hicolor/scalable/mimetypes/application-x-montak.svg", true},
      {"print service menu", CreatedKind::kIntegration, "/home/u/.local/share/kio/servicemenus/montak-print.desktop",
       true},
      // The databases are every program's: an older record's database files stay.
      {"database file", CreatedKind::kDatabase, "/home/u/.local/share/mime/mime.cache", false},
      {"desktop database", CreatedKind::kDatabase, "/home/u/.local/share/applications/mimeinfo.cache", false},
      {"other package", CreatedKind::kDatabase, "/home/u/.local/share/mime/packages/other.xml", false},
      {"database outside", CreatedKind::kDatabase, "/home/u/.local/share/other", false},
      {"folder itself", CreatedKind::kFolder, "/home/u/.local/share/montak", true},
      {"folder above (if empty)", CreatedKind::kFolder, "/home/u/.local", true},
      {"applications folder", CreatedKind::kFolder, "/home/u/.local/share/applications", true},
      {"foreign folder", CreatedKind::kFolder, "/home/u/Documents", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MayRemove({c.kind, c.path}, p), c.may);
  }
}
}  // namespace
