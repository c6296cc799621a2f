#pragma once
// The application's printer state on wx's print data, the printers GTK knows, and the
// print-setup command. The state itself is the application object's (theApp().Printer,
// UserPrinter); this file carries it to and from wx's print data and dialogs.
#include <wx/cmndata.h>

#include <functional>
#include <string>
#include <vector>

#include "app/PrinterState.h"

class CMONTAKDoc;
class wxPrinter;
class wxPrintout;
class wxWindow;

// Orientation, paper and bin (the drivers' codes translated to wx's) and the printer's name
// laid over data. A paper code wx does not know leaves data's paper.
void ApplyPrinterSettings(wxPrintData& data, const PrinterSettings& settings);
// The settings of data: base with data's printer name, orientation, paper and bin; a paper
// that the drivers do not number keeps base's paper size.
PrinterSettings PrinterSettingsOf(const wxPrintData& data, PrinterSettings base = {});

// The print data the print dialogs and the printer use: what the dialogs last gave (the
// printing system's own data, quality), with the application's printer settings over it.
wxPrintData GetApplicationPrintData();
// The print data a dialog gave: kept, and made the application's printer settings.
void SetApplicationPrintData(const wxPrintData& data);

// Prints printout on printer as wxPrinter::Print does (prompt: with the print dialog), the
// printing system's job named after the printout's title (the document's name) instead of
// GTK's "<program> job #<n>". False when cancelled or failed (wxPrinter::GetLastError).
bool PrintNamedJob(wxPrinter& printer, wxWindow* parent, wxPrintout& printout, bool prompt);

// The printers of the printing system as GTK lists them (synchronously), and the name of
// its default printer (empty when none is marked default). Without withVirtual, GTK's own
// printers that are no device ("Print to File") are left out.
std::vector<std::string> EnumeratePrinters(std::string* defaultPrinter = nullptr, bool withVirtual = true);

// The default paper of the printing system's default printer (its PPD's or its media
// default, as GTK's print backend reads them), as wx numbers papers: wxPAPER_NONE without a
// default printer, for a paper wx does not know, or when the printer's details do not come
// within seconds.
int DefaultPrinterPaper();

// The printing system as the application object's printer selection asks it, on GTK's list.
class GtkPrinterSystem : public PrinterSystem {
public:
  std::string GetDefaultPrinterName() override;
  // The name is checked against GTK's list; the setup stays (GTK gives a printer's own
  // paper only for a print job).
  bool SelectPrinterByName(const std::string& name, PrinterSettings& settings) override;
};

// Makes the named printer the application's printer without a dialog (the first time the
// default printer becomes the user's printer). False when GTK does not know it.
bool SelectPrinterByName(const std::string& name);

// A document as the printer operations reach it.
class DocumentPrinter : public PrinterDocument {
public:
  explicit DocumentPrinter(CMONTAKDoc& document) : document_(document) {}
  PaperSetup GetPaperSetup() const override;
  void SetPaperSetup(const PaperSetup& setup) override;
  void UpdatePrinterPaperMetrics() override;

private:
  CMONTAKDoc& document_;
};

// The application's printer settings (orientation, paper, bin) become the document's page.
// Save writes that page: a page that changed is a change of the document (marked modified,
// true).
bool TakePrinterPage(CMONTAKDoc& document);

// The print-setup dialog on data; false when cancelled. wx's page-setup dialog: printer,
// paper and orientation.
using PrintSetupDialog = std::function<bool(wxWindow* parent, wxPrintData& data)>;
bool ShowPrintSetupDialog(wxWindow* parent, wxPrintData& data);

// Print setup (57606): the active document's setup (null: none) into the printer settings
// and back, the dialog, its printer kept as the user's printer, the settings into the
// document again (TakePrinterPage). False when the dialog was cancelled.
bool RunPrintSetup(wxWindow* parent, CMONTAKDoc* active, const PrintSetupDialog& dialog = ShowPrintSetupDialog);
