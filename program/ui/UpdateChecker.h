#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/UpdateCheck.h"

// The update check of the main window: the silent check at start, the diagnostic check of
// the about box and Updates (33036). The frame owns it for the whole run.
class UpdateChecker {
public:
  // Sets the browser's default and lets the about box's button run the check.
  UpdateChecker();
  UpdateChecker(const UpdateChecker&) = delete;
  UpdateChecker& operator=(const UpdateChecker&) = delete;

  // Asks the update server, on a worker thread, whether an update of the running version is
  // announced; the result comes back through the event queue (OnUpdateCheckDone). show: the
  // diagnostic boxes with the page and the result. A check still running is cancelled.
  void CheckForUpdates(bool show);
  // Sets the settings' update flags from a check's result; with show, the diagnostic boxes.
  void OnUpdateCheckDone(const update::CheckResult& result, bool show);
  // Updates (33036): the page where the last check found the update, in the default browser.
  void OnOpenUpdatePage();
  // As the frame goes: a running check is left to end by itself, its result no longer
  // arrives, and the about box's button runs none.
  void Stop();

  // Opens an https address in the default browser (false: it could not); tests put their own.
  std::function<bool(const std::string& url)> OpenUpdateAddress;
  // The transfer settings of the checks (tests trust a local server's CA).
  update::FetchOptions UpdateFetchOptions;
  // Called on the UI thread after each check's result was applied (tests wait for it).
  std::function<void()> OnUpdateCheckApplied;

private:
  std::shared_ptr<update::CheckHandle> updateCheck_;
  // Results posted by a worker arrive only while this lives.
  std::shared_ptr<int> updateToken_ = std::make_shared<int>(0);
};
