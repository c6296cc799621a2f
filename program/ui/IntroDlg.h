#pragma once
#include <wx/frame.h>
#include <wx/timer.h>

#include <chrono>

class CMainFrame;
class wxGauge;

// The splash window of the start: the splash picture under a progress bar.
// It closes at a click, or once the element catalog is loaded and 3 s have passed (at its
// timer or a mouse move), and then shows the main window.
class IntroDlg : public wxFrame {
public:
  explicit IntroDlg(CMainFrame* owner);

  // One progress step: steps + 1, the bar at the larger of steps × 100 and the milliseconds
  // since the start (range 0 to 3000).
  void StepProgress();
  // Stops the timer, shows the main window and closes the splash.
  void Cancel();
  // Whether the splash picture loaded; the splash is not shown without it.
  bool HasPicture() const { return hasPicture_; }

  // Bar position for steps made and milliseconds since the start: max(steps × 100, ms),
  // held in the bar's range 0 to 3000.
  static int ProgressPosition(int steps, long long elapsedMs);
  int GetSteps() const { return steps_; }
  // Timer tick, elapsedMs after the start: a progress step, then the close once the
  // catalog is loaded and more than 3000 ms have passed.
  void OnTimerTick(long long elapsedMs);
  // Mouse move: the close under the same condition.
  void OnMouseMoved(long long elapsedMs);

  static constexpr int kPeriodMs = 3000;

private:
  long long ElapsedMs() const;
  bool MayClose(long long elapsedMs) const;
  void BindMouse(wxWindow* w);

  CMainFrame* owner_;
  wxGauge* gauge_ = nullptr;
  wxTimer timer_;
  std::chrono::steady_clock::time_point start_;
  int steps_ = 1;
  bool hasPicture_ = false;
};
