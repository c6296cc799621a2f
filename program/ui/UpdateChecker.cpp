#include "ui/UpdateChecker.h"

#include <wx/app.h>
#include <wx/utils.h>

#include "app/MONTAK.h"
#include "app/UpdateCheck.h"
#include "base/Messages.h"

UpdateChecker::UpdateChecker() {
  OpenUpdateAddress = [](const std::string& url) { return wxLaunchDefaultBrowser(wxString::FromUTF8(url)); };
  // The about box's button runs the check of this window.
  update::SetCheckForUpdates([this](bool show) { CheckForUpdates(show); });
}

void UpdateChecker::CheckForUpdates(bool show) {
  theApp().Settings.UpdateAvailable = false;
  update::CheckRequest request = update::MakeCheckRequest(theApp().Settings);
  request.options = UpdateFetchOptions;
  // The worker hands the result to the application's queue; it reaches this window only
  // while the window lives (the token goes with it).
  std::weak_ptr<int> token = updateToken_;
  updateCheck_ = update::StartCheck(std::move(request), [this, token, show](const update::CheckResult& result) {
    wxTheApp->CallAfter([this, token, show, result] {
      if (token.lock()) OnUpdateCheckDone(result, show);
    });
  });
}

void UpdateChecker::OnUpdateCheckDone(const update::CheckResult& result, bool show) {
  update::ApplyResult(theApp().Settings, result);
  if (show)
    for (const std::string& text : update::DiagnosticTexts(result)) ShowWarning(text);
  if (OnUpdateCheckApplied) OnUpdateCheckApplied();
}

void UpdateChecker::OnOpenUpdatePage() {
  const AppSettings& settings = theApp().Settings;
  if (settings.UpdatePageBase < 0) return;
  // Only a valid https address is handed to the browser.
  const std::string url = settings.GetUpdateUrl(settings.UpdatePageBase);
  if (!update::IsHttpsUrl(url) || !OpenUpdateAddress || !OpenUpdateAddress(url))
    ShowWarning("Error, cannot open file " + url);
}

void UpdateChecker::Stop() {
  update::SetCheckForUpdates(nullptr);
  updateToken_.reset();
  updateCheck_.reset();
}
