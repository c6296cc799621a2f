// The application's printer state: its printer settings, the user's printer, and the
// copies between the settings and the active document's printer setup.
//
// Nothing here reads or changes the system's printer settings: the system's default
// printer is never switched on this platform (PDF files are written directly), so saving
// and restoring it change nothing.
#include "app/PrinterState.h"

#include <algorithm>

#include "app/MONTAK.h"

void PrinterSettings::SetPaperSetup(const PaperSetup& setup) {
  Orientation = setup.Landscape ? kOrientationLandscape : kOrientationPortrait;
  PaperSize = setup.PaperSize;
  PaperSource = setup.PaperSource;
}

QueueVerdict JudgeQueuedJob(const QueuedJob& job) {
  switch (job.JobState) {
    case kIppJobCompleted: return QueueVerdict::kPrinted;
    case kIppJobCancelled:
    case kIppJobAborted: return QueueVerdict::kEndedUnprinted;
    case kIppJobStopped: return QueueVerdict::kPrinterStopped;
    case kIppJobHeld: {
      const bool arriving =
          std::find(job.JobReasons.begin(), job.JobReasons.end(), "job-incoming") != job.JobReasons.end();
      return arriving ? QueueVerdict::kUnderWay : QueueVerdict::kHeld;
    }
    case kIppJobPending:
      return job.PrinterState == kIppPrinterStopped ? QueueVerdict::kPrinterStopped : QueueVerdict::kUnderWay;
    case kIppJobProcessing: return QueueVerdict::kUnderWay;
    default: return QueueVerdict::kUnknown;
  }
}

void CMONTAKApp::SaveDefaultPrinter() {}

bool CMONTAKApp::RestoreDefaultPrinter() { return true; }

void CMONTAKApp::SetPrinterOrientation(bool landscape) {
  if (Printer) Printer->Orientation = landscape ? kOrientationLandscape : kOrientationPortrait;
}

void CMONTAKApp::ApplyDocumentPrinterSettings(const PrinterDocument* active) {
  if (!active) return;
  if (!Printer) Printer = PrinterSettings{};
  Printer->SetPaperSetup(active->GetPaperSetup());
}

void CMONTAKApp::CopyPrinterSettingsToDocument(PrinterDocument* active) {
  if (!active) return;
  active->UpdatePrinterPaperMetrics();
  if (Printer) active->SetPaperSetup(Printer->GetPaperSetup());
}

void CMONTAKApp::TakePrinterDefaults(PrinterSystem& system) {
  if (PrinterDefaultsAsked) return;
  PrinterDefaultsAsked = true;
  std::int16_t paperSize = 0;
  std::int16_t paperSource = 0;
  if (!system.GetDefaultPaper(paperSize, paperSource)) return;
  PrinterSetup = PaperSetup{true, paperSize, paperSource};
  if (Printer) return;
  Printer = PrinterSettings{};
  Printer->SetPaperSetup(PrinterSetup);
}

bool CMONTAKApp::SelectPrinter(const std::string& name, PrinterSystem& system) {
  if (UserPrinter.empty()) UserPrinter = system.GetDefaultPrinterName();
  PrinterSettings selected = Printer.value_or(PrinterSettings{});
  if (!system.SelectPrinterByName(name, selected)) return false;
  Printer = selected;
  return true;
}
