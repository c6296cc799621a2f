#pragma once
#include "ui/MainFrm.h"

#include <wx/weakref.h>

#include <memory>

#include "app/StartupHost.h"
#include "base/HeldMessages.h"

// Start-up's requests answered with the program's windows.
class WxStartupHost : public StartupHost {
public:
  bool AskLanguage(int& choice, bool& standard) override;
  void UseResources(const std::string& archive) override;
  void UseToolkitLanguage(const std::string& code) override;
  bool CreateMainWindow(bool hidden) override;
  void ShowSplash() override;
  void StepProgress() override;
  void SetCatalogLoaded() override;
  bool NewDocument() override;
  bool OpenDocument(const std::string& path) override;
  bool PrintDocument(const std::string& printer) override;
  void RefreshMainWindow() override;
  void CloseMainWindow() override;
  void CheckForUpdates() override;

  // False: the start asks no update server (tests that start the program).
  bool CheckUpdatesAtStart = true;

  // From here on the messages of the start are held back (HeldMessages over the sink in
  // force)...
  void HoldMessages();
  // ...until the start is over: with a main window that stays, they are shown once it is on
  // the screen, painted and the splash window has gone, above it; otherwise (a failed start,
  // an init-only or print run) at once.
  void ShowHeldMessages();
  // Whether messages are still held.
  bool HoldsMessages() const { return held_messages_ && held_messages_->Holding(); }
  // Whether a message is held that ShowHeldMessages would show.
  bool HoldsAnyMessage() const { return HoldsMessages() && held_messages_->HeldCount() > 0; }
  // Adds a line to the last message held (HeldMessages::AddToLast).
  void AddToLastHeldMessage(const std::string& line) {
    if (HoldsMessages()) held_messages_->AddToLast(line);
  }
  // Whether the start closed the main window (an init-only or print run ends with its start).
  bool MainWindowClosed() const { return mainWindowCloses_; }

  // From the first idle time with the main window on the screen and painted on, a report
  // window's web view is kept ready (CBrowserView::PrepareWebView) whenever the program is
  // idle in its main loop and no report window is waiting for its page: the first report
  // window, and each one after, shows its page without waiting for WebKit to start. The
  // program's normal start asks for it; tests that start the program do not.
  void KeepReportViewReady();

  // The main window is on the screen and painted before the input sheet's page is made: the
  // sheet the start shows waits for the first idle time with the window painted
  // (CMainFrame::HoldInputSheet). The program's normal start asks for it, before the main
  // window is made; tests that start the program need not.
  void HoldInputSheet() { holdInputSheet_ = true; }

  // The main window once created (null after it is gone).
  CMainFrame* GetMainFrame() const { return frame_.get(); }
  // Whether the main window is on the screen and paints (the start holds its painting until
  // it is on the screen).
  bool MainWindowPaints() const;

private:
  // The start's update check, at the first idle time with the main window on the screen and
  // painted.
  void CheckForUpdatesOnScreen(wxIdleEvent& event);
  void ThawOnScreen(wxIdleEvent& event);
  void PrepareReportViewWhenIdle(wxIdleEvent& event);
  void ShowHeldMessagesOnScreen(wxIdleEvent& event);
  void ShowInputSheetOnScreen(wxIdleEvent& event);

  wxWeakRef<CMainFrame> frame_;
  // The main window's GDK window while the start holds its painting.
  struct _GdkWindow* held_ = nullptr;
  std::unique_ptr<HeldMessages> held_messages_;
  bool mainWindowCloses_ = false;  // the start closed it (an init-only or print run)
  bool paintedBefore_ = false;     // an idle time with the main window painted has passed
  bool holdInputSheet_ = false;
  bool sheetWindowPainted_ = false;  // the main window was painted before the held sheet came
};
