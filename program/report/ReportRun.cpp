/*
 * Derives the run's output road and paths from plain values, and prepares the user's private cache
 * folder. ChooseReportOutput, UserCacheFolder and ReportDocumentPath only compute.
 * MakePrivateFolder creates, checks and tightens folders on disk, and gives the failure reason in
 * the interface language.
 */
#include "report/ReportRun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/MONTAK.h"
#include "report/Protocol.h"

ReportOutput ChooseReportOutput(int browser, bool inWindow, bool ribbonMode) {
  ReportOutput out;
  const int target = inWindow ? Protocol::kReportView : browser;
  // Only inWindow makes a ribbon-mode run internal. In classic mode, a stored target up to the
  // report view is internal too.
  out.internal = inWindow || (!ribbonMode && target <= Protocol::kReportView);
  // The printing target is tested on the stored browser value first, so it wins even when inWindow
  // forced the report view.
  if (browser == Protocol::kReportViewAndPrint)
    out.action = ReportAction::kReportWindowPdf;
  else if (out.internal && target == Protocol::kReportView)
    out.action = ReportAction::kReportWindow;
  else if (browser == Protocol::kWord)
    out.action = ReportAction::kWord;
  else if (browser == Protocol::kOfficeWriter)
    out.action = ReportAction::kWriter;
  else
    out.action = ReportAction::kBrowserProgram;
  return out;
}

std::string NoWordText(bool english) {
  return english ? "MS Word does not exist on this system." : "MS Word gibt es auf diesem System nicht.";
}

std::string UserCacheFolder(const char* xdgCacheHome, const char* home) {
  // A relative or empty XDG_CACHE_HOME is passed over, and the home folder is used instead.
  if (xdgCacheHome && *xdgCacheHome && std::filesystem::path(xdgCacheHome).is_absolute())
    return (std::filesystem::path(xdgCacheHome) / "montak").string();
  if (home && *home) return (std::filesystem::path(home) / ".cache" / "montak").string();
  return {};
}

bool MakePrivateFolder(const std::string& folder, std::string* reason) {
  auto fail = [reason](const std::string& why) {
    if (reason) *reason = why;
    return false;
  };
  // The reasons in the interface language; the system's own (strerror) as the system gives them.
  const bool english = theApp().GuiLanguage == kLanguageEnglish;
  const std::filesystem::path path(folder);
  if (!path.is_absolute()) return fail(english ? "not an absolute path" : "kein absoluter Pfad");
  // Missing parents are the user's too (0700); existing ones stay as they are.
  std::filesystem::path made;
  // Each prefix of the path is created from the root down. EEXIST is passed over, so existing
  // parents keep their mode, e.g. /, /home, /home/u, then the new ones at 0700.
  for (const std::filesystem::path& part : path) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return fail(std::strerror(errno));
  }
  // Opened without following a link, so that the checks and the mode are the folder's own.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // O_NOFOLLOW fails a final link with ELOOP, and a file gives ENOTDIR; both count as not a folder
  // of its own.
  if (fd < 0)
    return fail(errno == ELOOP || errno == ENOTDIR ? (english ? "not a folder of its own" : "kein eigener Ordner")
                                                   : std::strerror(errno));
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  std::string why = ok ? "" : std::strerror(errno);
  if (ok && info.st_uid != ::geteuid()) {
    ok = false;
    why = english ? "the folder belongs to another user" : "der Ordner geh\xC3\xB6rt einem anderen Benutzer";
  }
  // Only the permission bits are compared, and fchmod acts on the opened folder itself, not by
  // name.
  if (ok && (info.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
    ok = false;
    why = std::strerror(errno);
  }
  ::close(fd);
  // The descriptor is closed on every path after open; on failure, fail stores why and yields
  // false.
  return ok || fail(why);
}

std::string ReportDocumentPath(const std::string& documentPath, const std::string& reportFolder) {
  if (!documentPath.empty()) return documentPath;
  if (!reportFolder.empty()) return (std::filesystem::path(reportFolder) / "mtktemp.mtk").string();
  return {};
}
