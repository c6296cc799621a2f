#pragma once
// The application's printer settings and the active document's side of them. The settings
// are those the print dialogs and the printer device use: the chosen printer's name, the
// orientation and the printer drivers' paper size and paper source codes (PaperCodes.h
// translates them to the GUI toolkit's). The GUI keeps them on the toolkit's print data.
#include <cstdint>
#include <string>
#include <vector>

#include "app/PaperSetup.h"

inline constexpr int kOrientationPortrait = 1;
inline constexpr int kOrientationLandscape = 2;

struct PrinterSettings {
  std::string DeviceName;  // empty: the printing system's default printer
  int Orientation = kOrientationPortrait;
  std::int16_t PaperSize = kPaperA4;
  std::int16_t PaperSource = kPaperSourceAuto;

  // The setup these settings print: landscape for orientation 2, the two codes as they are.
  PaperSetup GetPaperSetup() const { return {Orientation == kOrientationLandscape, PaperSize, PaperSource}; }
  // Orientation 2 for a landscape setup, else 1; the paper size and source of the setup.
  void SetPaperSetup(const PaperSetup& setup);
};

// The active document as the printer operations reach it: its printer setup and its paper
// metrics (paper size, printer offsets and resolution from the printer).
class PrinterDocument {
public:
  virtual ~PrinterDocument() = default;
  virtual PaperSetup GetPaperSetup() const = 0;
  virtual void SetPaperSetup(const PaperSetup& setup) = 0;
  virtual void UpdatePrinterPaperMetrics() = 0;
};

// The printing system as printer selection asks it.
class PrinterSystem {
public:
  virtual ~PrinterSystem() = default;
  // The name of the system's default printer; empty when there is none.
  virtual std::string GetDefaultPrinterName() = 0;
  // Makes settings those of the named printer (its name, and what the system tells of it);
  // false, settings unchanged, when the system knows no printer of that name.
  virtual bool SelectPrinterByName(const std::string& name, PrinterSettings& settings) = 0;
  // The paper size and paper source the default printer prints on by default (the drivers'
  // codes); false when the system names none.
  virtual bool GetDefaultPaper(std::int16_t& paperSize, std::int16_t& paperSource) = 0;
};

// A job as the printing system's queue tells of it: its state and the reasons beside it
// (job-state, job-state-reasons of IPP, RFC 8011 5.3.7 and 5.3.8), and the state of the
// printer it waits for (printer-state, 5.4.11). A state of 0: the queue did not tell.
struct QueuedJob {
  int JobState = 0;
  std::vector<std::string> JobReasons;
  int PrinterState = 0;
};

// IPP's numbers of those states.
inline constexpr int kIppJobPending = 3;
inline constexpr int kIppJobHeld = 4;
inline constexpr int kIppJobProcessing = 5;
inline constexpr int kIppJobStopped = 6;
inline constexpr int kIppJobCancelled = 7;
inline constexpr int kIppJobAborted = 8;
inline constexpr int kIppJobCompleted = 9;
inline constexpr int kIppPrinterStopped = 5;

// What a queued job's state says of its printing.
enum class QueueVerdict {
  kUnknown,         // the queue did not tell (the job was not found)
  kUnderWay,        // waiting for a printer at work, arriving, or printing
  kPrinted,         // completed
  kEndedUnprinted,  // cancelled or aborted
  kHeld,            // held in the queue until someone releases it
  kPrinterStopped,  // its printer is stopped: it waits until someone starts the printer again
};
// A held job whose data are still arriving (job-incoming) is under way: the scheduler
// releases it itself; any other held job waits for a person, as does a job pending at a
// stopped printer or whose processing stopped.
QueueVerdict JudgeQueuedJob(const QueuedJob& job);
