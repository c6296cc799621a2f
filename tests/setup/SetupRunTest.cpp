// Silent runs of the built setup: from the built installation medium, and from small
// media made for one fault each, into a temporary tree (HOME, XDG_* and DESTDIR point into
// it). As root the system-wide runs go below DESTDIR, and the per-user runs are made as the
// user nobody through setpriv; nothing is ever written to the real /opt, /usr/local or ~.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "CommandOutput.h"
#include "InstallList.h"
#include "InstallRecord.h"
#include "ScratchFolder.h"
#include "SetupPaths.h"
#include "SetupTexts.h"
#include "base/TextFile.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
// The user and group ID handed to ChownTree, the same number setpriv switches to in RunProgram, so
// a tree chowned to it can be written by the per-user runs made as nobody.
constexpr uid_t kNobody = 65534;
const fs::path kMedium = MONTAK_SETUP_MEDIUM;

// Status is the child's exit code, or -1 when the pipe or the spawn failed or the child ended by a
// signal; out holds standard output and standard error interleaved as they arrived.
struct RunResult {
  int status = -1;
  std::string out;
};

// Starts argv[0] by its path (posix_spawn, no PATH search) with exactly the given environment, so
// callers must pass an absolute program path; with asNobody the command is wrapped in setpriv,
// which drops to the nobody IDs and clears supplementary groups before running it.
RunResult RunProgram(std::vector<std::string> argv, const std::map<std::string, std::string>& env, bool asNobody) {
  if (asNobody)
    argv.insert(argv.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
  // The char pointers point into argv's and envText's strings, so those vectors must stay alive
  // and unchanged until posix_spawn has copied them.
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  std::vector<std::string> envText;
  for (const auto& [k, v] : env) envText.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  int pipeFds[2];
  // Pipe failure returns a default RunResult: status -1, empty output, nothing started.
  if (::pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output and standard error both go into the same pipe, so messages keep their relative
  // order in run.out.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  // Standard input is /dev/null, so a child that reads from it, for example after its ENTER
  // prompt, gets end of file at once instead of waiting on the test's terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  RunResult run;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) run.out.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  // When the spawn failed, the loop above ended at once (no writer is left) and status stays -1.
  if (started != 0) return run;
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal counts as -1, which no test expects, so such a run fails its status
  // check.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string FileBytes(const fs::path& p) {
  std::string bytes;
  ReadFileBytes(p, bytes);
  return bytes;
}

// Every path below root with its kind, mode, owner and bytes.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    struct stat st {};
    ::lstat(e.path().c_str(), &st);
    // st_mode carries the file type bits as well as permissions, so a file turned into a folder or
    // a changed mode shows; times are left out, so rewriting identical bytes is no change.
    std::string v = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid);
    if (S_ISREG(st.st_mode)) v += " " + FileBytes(e.path());
    if (S_ISLNK(st.st_mode)) v += " -> " + fs::read_symlink(e.path()).string();
    tree[e.path().lexically_relative(root).string()] = v;
  }
  return tree;
}

// The iterator skips root itself, so root is changed first; lchown changes links rather than their
// targets, and the uid is used as the group too.
void ChownTree(const fs::path& root, uid_t uid) {
  ::lchown(root.c_str(), uid, uid);
  for (const auto& e : fs::recursive_directory_iterator(root)) ::lchown(e.path().c_str(), uid, uid);
}

// Reads the English text file again on each call; tests compare setup output with these strings,
// so they follow whatever the shipped table says.
std::string Text(int n) {
  return SetupText(LoadSetupTexts(fs::path(MONTAK_SETUP_TEXTS) / SetupTextFileName(kSetupEnglish)), n);
}

void WriteUtf16(const fs::path& p, const std::string& text) {
  // ASSERT in a void helper only leaves this helper on failure; the calling test records the
  // failure and goes on.
  ASSERT_TRUE(WriteFileAtomically(p, EncodeUtf16LE(text)));
}

// The paths the MIME and desktop database tools make from the packages and entries of a data
// folder (relative to the tree).
bool IsDatabasePath(const std::string& relative) {
  // Examples: "home/.local/share/mime/globs2" gives true, "…/mime/packages/other.xml" false, and
  // the bare "…/mime" folder false, since nothing follows it; the first "mime" component decides.
  const fs::path p(relative);
  for (auto it = p.begin(); it != p.end(); ++it)
    if (*it == "mime") return std::next(it) != p.end() && *std::next(it) != "packages";
  // Outside a mime folder only the desktop database's cache counts, e.g.
  // "…/applications/mimeinfo.cache".
  return p.filename() == "mimeinfo.cache" && p.parent_path().filename() == "applications";
}

// After an uninstallation the tree is as before, but for the MIME and desktop databases: they
// are every program's, rebuilt and never removed, so where the installation made them they
// remain (with the folders that hold them), naming nothing of MONTAK's.
void ExpectAsBeforeButTheDatabases(const std::map<std::string, std::string>& before,
                                   const std::map<std::string, std::string>& after) {
  // Every path that existed before must still exist with identical mode, owner, bytes or link
  // text.
  for (const auto& [path, state] : before) {
    const auto it = after.find(path);
    EXPECT_TRUE(it != after.end() && it->second == state) << path;
  }
  // Each new path must itself be a database file or be a folder that holds a new database file,
  // checked with IsBelow on both paths made absolute by a leading slash; a new "mime" folder
  // passes only through the second rule.
  for (const auto& [path, state] : after) {
    if (before.count(path)) continue;
    bool holdsDatabase = false;
    for (const auto& [other, ignored] : after)
      holdsDatabase = holdsDatabase || (!before.count(other) && IsDatabasePath(other) && IsBelow("/" + other, "/" + path));
    EXPECT_TRUE(IsDatabasePath(path) || holdsDatabase) << path << " remains";
    // The state includes file bytes, so this finds any lowercase "montak" left in a surviving
    // database, for example a glob line for the MONTAK type.
    EXPECT_EQ(state.find("montak"), std::string::npos) << path;
  }
}

// Another program's document type and menu entry, as its installer adds them to a data folder
// (owned by owner), with both databases rebuilt.
void AddOtherProgram(const fs::path& share, uid_t owner) {
  fs::create_directories(share / "mime" / "packages");
  fs::create_directories(share / "applications");
  std::ofstream(share / "mime" / "packages" / "other.xml")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"application/x-other\"><comment>Other</comment><glob pattern=\"*.oth\"/></mime-type>\n"
         "</mime-info>\n";
  std::ofstream(share / "applications" / "other.desktop")
      << "[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/true %f\nMimeType=application/x-other;\n";
  // Both tools are run as the test user with their output discarded; their results are checked
  // only through the TypeLookup queries later.
  RunCommand("update-mime-database '" + (share / "mime").string() + "' >/dev/null 2>&1");
  RunCommand("update-desktop-database '" + (share / "applications").string() + "' >/dev/null 2>&1");
  // Runs last, so the files the tools just made are handed to owner as well; for a per-user run as
  // nobody the setup must be able to rewrite these databases.
  ChownTree(share, owner);
}

// What gio, as the desktop's programs use it, makes of a data folder (and of no other): the
// type of a file by its name, and the program that opens a type.
class TypeLookup {
public:
  // env -i drops the test's whole environment; the share goes into XDG_DATA_HOME for per-user
  // lookups and into XDG_DATA_DIRS otherwise, with an empty "none" folder in the other slot, so
  // /usr/share and the real home are never searched.
  TypeLookup(const fs::path& share, bool perUser, const fs::path& scratch) : scratch_(scratch) {
    fs::create_directories(scratch / "none");
    env_ = "env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 HOME='" + scratch.string() + "' XDG_DATA_HOME='" +
           (perUser ? share : scratch / "none").string() + "' XDG_DATA_DIRS='" +
           (perUser ? scratch / "none" : share).string() + "' ";
  }
  std::string TypeOf(const std::string& fileName) const {
    const fs::path file = scratch_ / fileName;
    // The file holds plain text, so any type other than text comes only from the name's glob in
    // the share.
    std::ofstream(file) << "data\n";
    const std::string out = RunCommand(env_ + "gio info -a standard::content-type '" + file.string() + "' 2>&1");
    const std::size_t at = out.find("standard::content-type: ");
    // The prefix "standard::content-type: " is 24 characters; for "standard::content-type:
    // application/x-montak\n" the result is "application/x-montak"; without the prefix the whole
    // gio output is returned so a failing check shows gio's message.
    return at == std::string::npos ? out : out.substr(at + 24, out.find('\n', at) - at - 24);
  }
  // The desktop entry gio opens the type with, empty for none.
  std::string DefaultProgram(const std::string& type) const {
    const std::string out = RunCommand(env_ + "gio mime " + type + " 2>&1");
    // The mark uses typographic quotes around the type, as the C.UTF-8 locale given in env_ prints
    // them.
    const std::string mark = "Default application for \u201c" + type + "\u201d: ";
    const std::size_t at = out.find(mark);
    return at == std::string::npos ? std::string() : out.substr(at + mark.size(), out.find('\n', at) - at - mark.size());
  }

private:
  fs::path scratch_;
  std::string env_;
};

bool Validates(const fs::path& desktopFile) {
  // Only output that is exactly "status=0\n" passes, so a validator warning fails the check even
  // when the exit status is 0.
  return RunCommand("desktop-file-validate '" + desktopFile.string() + "' 2>&1; echo status=$?") == "status=0\n";
}

class SetupRun : public ::testing::Test {
protected:
  void SetUp() override {
    // Removing the tree first clears anything a previous, aborted run left behind, so each test
    // starts from the same empty layout.
    root_ = ScratchPath("tree");
    fs::remove_all(root_);
    home_ = root_ / "home";
    dest_ = root_ / "dest";
    fs::create_directories(home_ / ".config");
    fs::create_directories(dest_);
    // The program's settings file: never touched by the installer.
    fs::create_directories(home_ / ".config" / "MONTAK");
    // Every Snapshot includes this file, so any test that compares trees also proves the setup
    // left it alone.
    std::ofstream(home_ / ".config" / "MONTAK" / "settings.conf") << "[Settings]\nLanguage=1\n";
    // Records whether the real system paths already exist so TearDown can check that no run
    // changed them either way.
    realOptThere_ = fs::exists("/opt/montak");
    realEntryThere_ = fs::exists("/usr/local/share/applications/montak.desktop");
  }
  void TearDown() override {
    // EXPECT rather than ASSERT so the tree is still removed below even when a real path appeared.
    EXPECT_EQ(fs::exists("/opt/montak"), realOptThere_);
    EXPECT_EQ(fs::exists("/usr/local/share/applications/montak.desktop"), realEntryThere_);
    fs::remove_all(root_);
  }

  static bool IsRoot() { return ::geteuid() == 0; }
  // Per-user runs: as nobody when the tests run as root.
  bool PerUserAsNobody() const { return IsRoot(); }

  // These five variables are the child's entire environment: no DISPLAY, so windowed runs cannot
  // open a window, and DESTDIR points into the tree.
  std::map<std::string, std::string> Env() const {
    return {{"PATH", "/usr/bin:/bin"},
            {"HOME", home_.string()},
            {"XDG_DATA_HOME", (home_ / ".local" / "share").string()},
            {"XDG_CONFIG_HOME", (home_ / ".config").string()},
            {"DESTDIR", dest_.string()}};
  }
  // The setup path becomes argv[0]; callers pass absolute paths built from kMedium, root_ or the
  // installed folder.
  RunResult Setup(const fs::path& setup, std::vector<std::string> args, bool asNobody = false) const {
    args.insert(args.begin(), setup.string());
    return RunProgram(args, Env(), asNobody);
  }

  // The installation of this run's scope: system-wide below DESTDIR as root, else per user.
  fs::path FolderNamed() const { return IsRoot() ? fs::path("/opt/montak") : home_ / ".local/share/montak"; }
  // As root the setup names /opt/montak but writes below DESTDIR, so checks of files on disk must
  // use this path while messages and records use FolderNamed.
  fs::path FolderOnDisk() const { return IsRoot() ? dest_ / "opt/montak" : FolderNamed(); }

  // A small medium: the built setup, its English texts, the source mark, two files and
  // the given list.
  fs::path SmallMedium(const std::string& list) {
    // copy_file fails when the target exists, so a test can build only one small medium; SetUp's
    // cleanup makes each test's first call succeed.
    const fs::path m = root_ / "medium";
    fs::create_directories(m / "data");
    fs::copy_file(MONTAK_SETUP_PROGRAM, m / "setup");
    for (const char* t : {"setuplanguage.en.txt", "info.de.txt"})
      fs::copy_file(fs::path(MONTAK_SETUP_TEXTS) / (t == std::string("info.de.txt") ? "info.de.txt" : t), m / t);
    // A script that exits 0, standing where the program goes, so the listed MONTAK entry has a
    // source with execute bits.
    std::ofstream(m / "MONTAK") << "#!/bin/sh\nexit 0\n";
    fs::permissions(m / "MONTAK", fs::perms(0755));
    std::ofstream(m / "data" / "a.txt") << "a";
    // The list is stored UTF-16LE like the shipped files.txt.
    WriteUtf16(m / "files.txt", list);
    return m;
  }
  // The [FILES] count is 4 plus extraCount, so callers adding lines must pass their number:
  // SmallList("missing.txt \\missing.txt\n", 1) declares 5 and lists the four fixed files plus the
  // extra one.
  static std::string SmallList(const std::string& extraFiles = "", int extraCount = 0) {
    return "list\n[SUBDIR]\nfolders\n1\n\\data\n[FILES]\nsource target\n" + std::to_string(4 + extraCount) +
           "\nsetup \\setup\nfiles.txt \\files.txt\nMONTAK \\MONTAK\ndata\\a.txt \\data\\a.txt\n" + extraFiles +
           "[END]\n";
  }

  fs::path root_, home_, dest_;
  bool realOptThere_ = false, realEntryThere_ = false;
};

// Each listed file arrives byte for byte, with the source's read and execute bits and
// writable by its owner.
void ExpectListedFiles(const fs::path& medium, const fs::path& folderDisk) {
  InstallList list;
  std::string reason;
  // Only for the full medium: the size check keeps a small test list from passing as the real one.
  ASSERT_TRUE(LoadInstallList(medium / "files.txt", list, reason)) << reason;
  ASSERT_GT(list.files.size(), 20u);
  for (const InstallFile& f : list.files) {
    SCOPED_TRACE(f.target);
    const fs::path source = medium / ListEntryPath(f.source, false);
    const fs::path target = folderDisk / ListEntryPath(f.target, true);
    ASSERT_TRUE(fs::is_regular_file(target));
    EXPECT_TRUE(FileBytes(source) == FileBytes(target));
    // Execute and read bits come from the source, write for the owner is always added: a 0444
    // source gives 0644, a 0755 source gives 0755.
    const fs::perms expected = (fs::status(source).permissions() & fs::perms(0555)) | fs::perms::owner_write;
    EXPECT_EQ(fs::status(target).permissions(), expected);
  }
}

TEST_F(SetupRun, MediumHoldsTheProgramAndItsFolders) {
  for (const char* p : {"setup", "MONTAK", "montak.webview.so", "montak.en.xrs", "files.txt", "info.de.txt", "setuplanguage.en.txt", "setuplanguage.de.txt",
                        "setuplanguage.hr.txt", "cright.hr.txt", "icons/montak.svg", "language", "material", "section",
                        "help", "helpger", "helphr", "bmp", "office"})
    EXPECT_TRUE(fs::exists(kMedium / p)) << p;
  InstallList list;
  std::string reason;
  ASSERT_TRUE(LoadInstallList(kMedium / "files.txt", list, reason)) << reason;
  std::size_t files = 0;
  // Every regular file on the medium, files.txt included, must be counted by the list, so a
  // shipped file missing from files.txt changes the count.
  for (const auto& e : fs::recursive_directory_iterator(kMedium)) files += e.is_regular_file();
  EXPECT_EQ(list.files.size(), files);
  EXPECT_EQ(list.version, "2021");
}

TEST_F(SetupRun, HelpNeedsNoDisplay) {
  const RunResult r = Setup(kMedium / "setup", {"-h"});
  EXPECT_EQ(r.status, 0);
  // rfind with position 0 is a prefix test: the help output must start with this line.
  EXPECT_EQ(r.out.rfind("\nInstalls or uninstalls MONTAK Design\n", 0), 0u);
  // Env has no DISPLAY, so this shows help text is printed to the console with no window.
  EXPECT_NE(r.out.find("/opt/montak)\n\nPress ENTER to continue\n"), std::string::npos);
}

// Without "-s" setup opens windows; without a display it says so on the console and changes
// nothing, and an invalid command line still gets text 8.
TEST_F(SetupRun, WindowedRunWithoutDisplayChangesNothing) {
  const fs::path m = SmallMedium(SmallList());
  const auto before = Snapshot(root_);
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string text;
  } cases[] = {
      {"install", {}, "The setup wizard needs a display"},
      {"uninstall", {"-u"}, "The setup wizard needs a display"},
      {"invalid", {"-x"}, Text(8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = Setup(m / "setup", c.args);
    // All three cases end with status 2, both the display complaint and the invalid switch.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find(c.text), std::string::npos) << r.out;
  }
  // Neither install nor uninstall wrote anything when the window could not open.
  EXPECT_EQ(Snapshot(root_), before);
}

TEST_F(SetupRun, SystemWideInstallReinstallUninstall) {
  if (!IsRoot()) GTEST_SKIP() << "system-wide runs need root";
  const auto before = Snapshot(root_);
  const RunResult r = Setup(kMedium / "setup", {"-s"});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("\nPlease wait, processing...\n"), std::string::npos);
  EXPECT_NE(r.out.find(Text(2)), std::string::npos);
  const fs::path folder = dest_ / "opt/montak";
  ExpectListedFiles(kMedium, folder);

  // The protocol is UTF-16LE with CRLF line ends, so it is decoded before its lines are matched.
  const std::string log = DecodeUtf16LE(FileBytes(folder / "protocol.txt"));
  EXPECT_EQ(log.rfind("Installing MONTAK Design\r\nMaking Target Directory:  /opt/montak/\r\n"
                      "Making Target Directory:  /opt/montak/bmp\r\n", 0), 0u);
  EXPECT_NE(log.find("\r\nCopying File:  MONTAK  to:  /opt/montak/MONTAK\r\n"), std::string::npos);
  EXPECT_NE(log.find("\r\nAdding Items to the Applications Menu\r\nRegistering the Document Type (succeeded)\r\nEnd of Installation\r\n"),
            std::string::npos);
  // The desktop link exists only for per-user runs, so a system-wide protocol must never mention
  // it.
  EXPECT_EQ(log.find("desktop link"), std::string::npos);  // none system-wide

  InstallRecord record;
  std::string reason;
  ASSERT_TRUE(LoadInstallRecord(folder / "install-record.txt", record, reason)) << reason;
  EXPECT_EQ(record.installLocation, "/opt/montak");
  EXPECT_EQ(record.displayVersion, "2021");
  EXPECT_EQ(record.scope, "system");
  // Looks for an exact kind-and-path pair among the record's created entries.
  const auto has = [&](CreatedKind k, const fs::path& p) {
    return std::find(record.created.begin(), record.created.end(), CreatedPath{k, p}) != record.created.end();
  };
  EXPECT_TRUE(has(CreatedKind::kFolder, "/opt"));
  EXPECT_TRUE(has(CreatedKind::kFile, "/opt/montak/MONTAK"));
  EXPECT_TRUE(has(CreatedKind::kIntegration, "/usr/local/share/applications/montak-uninstall.desktop"));
  EXPECT_TRUE(has(CreatedKind::kIntegration, "/usr/local/share/kio/servicemenus/montak-print.desktop"));
  // The databases are every program's: none of their files is the installation's.
  for (const CreatedPath& c : record.created) EXPECT_NE(c.kind, CreatedKind::kDatabase) << c.path;

  // DESTDIR holds the integration files at the paths they would have in the system.
  const fs::path share = dest_ / "usr/local/share";
  EXPECT_TRUE(Validates(share / "applications/montak.desktop"));
  EXPECT_TRUE(Validates(share / "applications/montak-uninstall.desktop"));
  EXPECT_NE(FileBytes(share / "applications/montak.desktop").find("\nExec=/opt/montak/MONTAK %f\n"), std::string::npos);
  EXPECT_NE(FileBytes(share / "applications/montak-uninstall.desktop").find("\nExec=/opt/montak/setup -u\n"),
            std::string::npos);
  EXPECT_NE(FileBytes(share / "kio/servicemenus/montak-print.desktop").find("\nExec=/opt/montak/MONTAK -p %f\n"),
            std::string::npos);
  // xmllint prints nothing on success, so "0\n" is just the echoed exit status.
  EXPECT_EQ(RunCommand("xmllint --noout '" + (share / "mime/packages/montak.xml").string() + "' 2>&1; echo $?"), "0\n");
  EXPECT_NE(FileBytes(share / "mime/globs2").find(":application/x-montak:*.mtk"), std::string::npos);
  EXPECT_TRUE(fs::exists(share / "icons/hicolor/scalable/mimetypes/application-x-montak.svg"));
  // A project file is of the type, and the desktop database names the program for it (gio
  // itself takes no entry whose program is missing, and this one is below DESTDIR).
  const TypeLookup gio(share, false, root_ / "gio");
  EXPECT_EQ(gio.TypeOf("project.mtk"), "application/x-montak");
  EXPECT_NE(FileBytes(share / "applications/mimeinfo.cache").find("\napplication/x-montak=montak.desktop;\n"),
            std::string::npos);
  // The gio scratch folder is removed before the snapshot so it neither counts as installed nor
  // trips the later comparisons.
  fs::remove_all(root_ / "gio");
  const auto installed = Snapshot(root_);

  // An older installation is there: without -au nothing changes.
  const RunResult again = Setup(kMedium / "setup", {"-s"});
  EXPECT_EQ(again.status, 1);
  // Text 63 is followed by the command that would remove the older installation, here the
  // installed setup with -u.
  EXPECT_NE(again.out.find(Text(63) + " /opt/montak/setup -u"), std::string::npos);
  EXPECT_EQ(Snapshot(root_), installed);

  // With -au it is removed by its own setup, waited for, and the installation follows.
  const RunResult reinstall = Setup(kMedium / "setup", {"-s", "-au", "-t5"});
  ASSERT_EQ(reinstall.status, 0) << reinstall.out;
  // The uninstall messages of the older setup appear in this run's output, so it ran as a child
  // and its output was passed on.
  EXPECT_NE(reinstall.out.find("Uninstalling MONTAK Design\nDeleting File:  /opt/montak/"), std::string::npos);
  ExpectListedFiles(kMedium, folder);

  // Uninstalls with the setup copied into the installation, not the one on the medium.
  const RunResult un = Setup(folder / "setup", {"-s", "-u"});
  ASSERT_EQ(un.status, 0) << un.out;
  EXPECT_NE(un.out.find("Deleting File:  /opt/montak/MONTAK\n"), std::string::npos);
  EXPECT_NE(un.out.find("Removing Directory:  /opt/montak\n"), std::string::npos);
  EXPECT_NE(un.out.find("Deleting Menu Items\nRemoving the Document Type\nEnd of Uninstallation\n" + Text(9)),
            std::string::npos);
  ExpectAsBeforeButTheDatabases(before, Snapshot(root_));
}

TEST_F(SetupRun, PerUserInstallWithDesktopLinkAndRemoteUninstall) {
  // Makes the desktop folder $HOME/Desktop, which the run reads to place the link there.
  std::ofstream(home_ / ".config" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n";
  fs::create_directories(home_ / "Desktop");
  // As root the whole tree goes to nobody before the snapshot, so the setup run as nobody can
  // write to the home and the snapshot already holds the new owners.
  if (PerUserAsNobody()) ChownTree(root_, kNobody);
  const auto before = Snapshot(root_);
  const RunResult r = Setup(kMedium / "setup", {"-s"}, PerUserAsNobody());
  ASSERT_EQ(r.status, 0) << r.out;
  const fs::path share = home_ / ".local/share";
  ExpectListedFiles(kMedium, share / "montak");
  const fs::path link = home_ / "Desktop" / "montak.desktop";
  EXPECT_TRUE(Validates(link));
  EXPECT_NE(FileBytes(link).find("\nPath=" + (share / "montak").string() + "\n"), std::string::npos);
  // Checks the owner-execute bit only; other bits are not tested.
  EXPECT_EQ(fs::status(link).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  EXPECT_TRUE(Validates(share / "applications/montak.desktop"));
  EXPECT_NE(FileBytes(share / "mime/globs2").find(":application/x-montak:*.mtk"), std::string::npos);
  // KDE shows a user's own service menu only when it is executable.
  const fs::path printMenu = share / "kio/servicemenus/montak-print.desktop";
  EXPECT_NE(FileBytes(printMenu).find("\nExec=" + (share / "montak/MONTAK").string() + " -p %f\n"), std::string::npos);
  EXPECT_EQ(fs::status(printMenu).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  const TypeLookup gio(share, true, root_ / "gio");
  EXPECT_EQ(gio.TypeOf("project.mtk"), "application/x-montak");
  EXPECT_EQ(gio.DefaultProgram("application/x-montak"), "montak.desktop");
  fs::remove_all(root_ / "gio");
  EXPECT_NE(DecodeUtf16LE(FileBytes(share / "montak/protocol.txt")).find("\r\nCreating desktop link\r\n"),
            std::string::npos);
  // A per-user run must not touch the DESTDIR folder even though DESTDIR is set in its
  // environment.
  EXPECT_FALSE(fs::exists(dest_ / "opt"));  // DESTDIR is for system-wide installations

  const RunResult reinstall = Setup(kMedium / "setup", {"-s", "-au"}, PerUserAsNobody());
  ASSERT_EQ(reinstall.status, 0) << reinstall.out;
  // The reinstalled folder's own setup removes the installation, desktop link included.
  const RunResult un = Setup(share / "montak" / "setup", {"-s", "-u"}, PerUserAsNobody());
  ASSERT_EQ(un.status, 0) << un.out;
  EXPECT_NE(un.out.find("Deleting Desktop Link\n"), std::string::npos);
  ExpectAsBeforeButTheDatabases(before, Snapshot(root_));

  // A fresh installation, then -ru run from the medium's setup rather than the installed one must
  // also leave the tree as before.
  ASSERT_EQ(Setup(kMedium / "setup", {"-s"}, PerUserAsNobody()).status, 0);
  const RunResult remote = Setup(kMedium / "setup", {"-s", "-ru"}, PerUserAsNobody());
  ASSERT_EQ(remote.status, 0) << remote.out;
  ExpectAsBeforeButTheDatabases(before, Snapshot(root_));
}

// Another program adds its document type after MONTAK was installed; the uninstallation
// leaves that type known and its program the one that opens it, per user and system-wide.
TEST_F(SetupRun, UninstallKeepsTheTypesOfOtherPrograms) {
  struct Case {
    const char* name;
    bool perUser;
  };
  // The per-user case always runs; the system-wide case needs root.
  std::vector<Case> cases = {{"per user", true}};
  if (IsRoot()) cases.push_back({"system-wide", false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The per-user case as root runs the setup as nobody, so the tree is chowned and the other
    // program's files are handed to nobody too.
    const bool asNobody = c.perUser && PerUserAsNobody();
    if (asNobody) ChownTree(root_, kNobody);
    const fs::path share = c.perUser ? home_ / ".local/share" : dest_ / "usr/local/share";
    const fs::path folder = c.perUser ? share / "montak" : dest_ / "opt/montak";
    const RunResult r = Setup(kMedium / "setup", {"-s"}, asNobody);
    ASSERT_EQ(r.status, 0) << r.out;
    // Installed after MONTAK, so the databases the uninstallation rebuilds contain the other
    // program's type too.
    AddOtherProgram(share, asNobody ? kNobody : ::geteuid());
    const RunResult un = Setup(folder / "setup", {"-s", "-u"}, asNobody);
    ASSERT_EQ(un.status, 0) << un.out;
    const TypeLookup gio(share, c.perUser, root_ / "gio");
    EXPECT_EQ(gio.TypeOf("drawing.oth"), "application/x-other");
    EXPECT_EQ(gio.DefaultProgram("application/x-other"), "other.desktop");
    // NE rather than a fixed type: any type but MONTAK's is accepted for the .mtk name after
    // removal.
    EXPECT_NE(gio.TypeOf("project.mtk"), "application/x-montak");
    EXPECT_EQ(gio.DefaultProgram("application/x-montak"), "");
    EXPECT_TRUE(fs::exists(share / "mime/packages/other.xml"));
    EXPECT_FALSE(fs::exists(share / "mime/packages/montak.xml"));
    // The share is removed so the next case starts without this case's databases.
    fs::remove_all(share);
    fs::remove_all(root_ / "gio");
  }
}

TEST_F(SetupRun, ListEntryLeavingTheFolderChangesNothing) {
  // The extra target climbs out of the folder with "..". The list declares 5 files and the a.txt
  // entry precedes the bad line, yet nothing is copied, so the whole list is checked before any
  // copy.
  const fs::path m = SmallMedium(SmallList("data\\a.txt \\..\\x\n", 1));
  const auto before = Snapshot(root_);
  const RunResult r = Setup(m / "setup", {"-s"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(Text(3)), std::string::npos);
  EXPECT_EQ(Snapshot(root_), before);
}

TEST_F(SetupRun, UnreadableListChangesNothing) {
  const fs::path m = SmallMedium("no list at all\n");
  const auto before = Snapshot(root_);
  // A list that cannot be read as one still gives status 1.
  EXPECT_EQ(Setup(m / "setup", {"-s"}).status, 1);
  // Also with no list file at all the run must fail without writing.
  fs::remove(m / "files.txt");
  const auto withoutList = Snapshot(root_);
  const RunResult r = Setup(m / "setup", {"-s"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(Text(3)), std::string::npos);
  EXPECT_EQ(Snapshot(root_).size(), withoutList.size());
  EXPECT_EQ(Snapshot(root_), withoutList);
  // Guards that the two snapshots really differ by files.txt, so the equality above is no empty
  // check.
  EXPECT_NE(before, withoutList);
}

TEST_F(SetupRun, UnreadableListLeavesTheOlderInstallation) {
  const fs::path m = SmallMedium(SmallList());
  ASSERT_EQ(Setup(m / "setup", {"-s"}).status, 0);
  // A list cut off inside [SUBDIR], written after the installation so the older installation is
  // intact when -au asks to replace it.
  WriteUtf16(m / "files.txt", "list\n[SUBDIR]\nc\n1\n");
  const auto installed = Snapshot(root_);
  const RunResult r = Setup(m / "setup", {"-s", "-au"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(Text(3)), std::string::npos);
  // The list is read before the older installation is removed, so a bad list leaves it untouched.
  EXPECT_EQ(Snapshot(root_), installed);
}

TEST_F(SetupRun, SourcesComeFromTheSetupFolder) {
  const fs::path m = SmallMedium(SmallList());
  fs::remove(m / "info.de.txt");
  // Status 1 and text 5 show the missing file counts as missing because it is absent beside the
  // setup.
  const RunResult r = Setup(m / "setup", {"-s"});  // the current folder holds no medium either way
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(Text(5)), std::string::npos);
}

TEST_F(SetupRun, ReadOnlySourceArrivesWritableAndProgramExecutable) {
  const fs::path m = SmallMedium(SmallList());
  fs::permissions(m / "data" / "a.txt", fs::perms(0444));
  ASSERT_EQ(Setup(m / "setup", {"-s"}).status, 0);
  // The 0444 source arrives as 0444 with owner write added, 0644; the script's 0755 is kept.
  EXPECT_EQ(fs::status(FolderOnDisk() / "data" / "a.txt").permissions(), fs::perms(0644));
  EXPECT_EQ(fs::status(FolderOnDisk() / "MONTAK").permissions(), fs::perms(0755));
}

TEST_F(SetupRun, ForeignFolderIsRefused) {
  const fs::path m = SmallMedium(SmallList());
  // A folder with content but no installation where the installation would go.
  fs::create_directories(FolderOnDisk());
  std::ofstream(FolderOnDisk() / "mine.txt") << "mine";
  const auto before = Snapshot(root_);
  const RunResult r = Setup(m / "setup", {"-s"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("holds no installation of MONTAK Design"), std::string::npos);
  EXPECT_EQ(Snapshot(root_), before);
}

TEST_F(SetupRun, SwitchesAreWholeWords) {
  const fs::path m = SmallMedium(SmallList());
  const auto before = Snapshot(root_);
  // Each argument holds a valid switch inside a longer word: "-u" ends "/tmp/a-u", "-t50" extends
  // "-t5" accepted above, and "-su" joins "-s" and "-u". All are rejected with text 8.
  for (const char* arg : {"/tmp/a-u", "-t50", "-su"}) {
    SCOPED_TRACE(arg);
    const RunResult r = Setup(m / "setup", {"-s", arg});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find(Text(8)), std::string::npos);
  }
  EXPECT_EQ(Snapshot(root_), before);
}

TEST_F(SetupRun, FailedCopyIsNoSuccessAndStillUninstalls) {
  const fs::path m = SmallMedium(SmallList("missing.txt \\missing.txt\n", 1));
  const auto before = Snapshot(root_);
  const RunResult r = Setup(m / "setup", {"-s"});
  EXPECT_EQ(r.status, 1);
  // The path in the message is the named one, e.g. /opt/montak/missing.txt as root, not the
  // DESTDIR path on disk.
  EXPECT_NE(r.out.find(" ERROR: cannot copy file: " + (FolderNamed() / "missing.txt").string()), std::string::npos);
  EXPECT_NE(r.out.find("INSTALLATION ERROR:\n1.) Do you have root rights?\n Quit and restart setup with sudo."),
            std::string::npos);
  // Text 2, printed after the successful installation above, must be absent here.
  EXPECT_EQ(r.out.find(Text(2)), std::string::npos);
  EXPECT_EQ(FileBytes(FolderOnDisk() / "data" / "a.txt"), "a");  // the rest is copied
  // The partial installation still carries a setup and record enough to be removed completely.
  const RunResult un = Setup(FolderOnDisk() / "setup", {"-s", "-u"});
  EXPECT_EQ(un.status, 0) << un.out;
  ExpectAsBeforeButTheDatabases(before, Snapshot(root_));
}

TEST_F(SetupRun, UninstallRemovesOnlyItsOwnPaths) {
  const fs::path m = SmallMedium(SmallList());
  ASSERT_EQ(Setup(m / "setup", {"-s"}).status, 0);
  // A record that names paths of others: a file beside the folder and a folder above it.
  const fs::path victim = FolderOnDisk().parent_path() / "victim.txt";
  std::ofstream(victim) << "keep";
  const fs::path recordFile = FolderOnDisk() / "install-record.txt";
  std::string text = DecodeUtf16LE(FileBytes(recordFile));
  const std::string named = (FolderNamed().parent_path() / "victim.txt").string();
  // Appends three entries before [END]: the victim named directly as a file, named through ".."
  // from inside the folder, and named as an integration entry.
  text.replace(text.find("[END]"), 5,
               "F " + named + "\r\nF " + (FolderNamed() / ".." / "victim.txt").string() + "\r\nI " + named + "\r\n[END]");
  // Written back in UTF-16LE, the encoding the record was read from.
  WriteUtf16(recordFile, text);
  const RunResult un = Setup(FolderOnDisk() / "setup", {"-s", "-u"});
  EXPECT_EQ(un.status, 0) << un.out;
  EXPECT_EQ(FileBytes(victim), "keep");
  // The record's own paths are still removed, folder included; only the foreign ones are kept.
  EXPECT_FALSE(fs::exists(FolderOnDisk()));
}

TEST_F(SetupRun, UninstallNeedsAnInstallation) {
  const fs::path m = SmallMedium(SmallList());
  const auto before = Snapshot(root_);
  const RunResult r = Setup(m / "setup", {"-s", "-u"});  // no protocol.txt beside it
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(Text(10)), std::string::npos);
  EXPECT_EQ(Snapshot(root_), before);
}

// The installation waits for the older installation's removal and goes on only when it
// succeeded.
TEST_F(SetupRun, FailedRemovalOfTheOlderInstallationStops) {
  const fs::path m = SmallMedium(SmallList());
  ASSERT_EQ(Setup(m / "setup", {"-s"}).status, 0);
  // A record the older setup cannot read, so its uninstallation fails.
  WriteUtf16(FolderOnDisk() / "install-record.txt", "broken\n");
  const auto installed = Snapshot(root_);
  const RunResult r = Setup(m / "setup", {"-s", "-au"});
  EXPECT_EQ(r.status, 1);
  // The older setup's error text reaches this run's output.
  EXPECT_NE(r.out.find("(not an install record)"), std::string::npos);  // the older setup's own answer
  EXPECT_NE(r.out.find("The older installation could not be removed: " + (FolderNamed() / "setup").string() + " -u"),
            std::string::npos);
  EXPECT_EQ(Snapshot(root_), installed);
}

TEST_F(SetupRun, OlderInstallationOthersMayWriteIsNotRun) {
  const fs::path m = SmallMedium(SmallList());
  ASSERT_EQ(Setup(m / "setup", {"-s"}).status, 0);
  // Adds write permission for others to the installed folder only; its contents stay as installed.
  fs::permissions(FolderOnDisk(), fs::perms::others_write, fs::perm_options::add);
  const auto installed = Snapshot(root_);
  const RunResult r = Setup(m / "setup", {"-s", "-au"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("not owned by the installing user alone"), std::string::npos);
  EXPECT_EQ(Snapshot(root_), installed);
}
}  // namespace
