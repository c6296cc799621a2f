#include "ui/Printers.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/gtk/print.h>
#include <wx/math.h>
#include <wx/modalhook.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <memory>
#include <utility>

#include "app/MONTAK.h"
#include "app/PaperCodes.h"
#include "document/MONTAKDoc.h"

namespace {

// While it lives, the GTK print operation that wx's print dialog is about to run (shown or
// not) is named: wx names no job, and GTK then calls it "<program> job #<n>".
class PrintJobName : public wxModalDialogHook {
public:
  explicit PrintJobName(wxString name) : name_(std::move(name)) { Register(); }
  ~PrintJobName() override { Unregister(); }
  PrintJobName(const PrintJobName&) = delete;
  PrintJobName& operator=(const PrintJobName&) = delete;

protected:
  int Enter(wxDialog* dialog) override {
    // The dialog shares the print data, and with it the operation, of the printer's job.
    if (auto* print = dynamic_cast<wxGtkPrintDialog*>(dialog))
      if (auto* native = static_cast<wxGtkPrintNativeData*>(print->GetPrintDialogData().GetPrintData().GetNativeData()))
        if (GtkPrintOperation* job = native->GetPrintJob()) gtk_print_operation_set_job_name(job, name_.utf8_str());
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

private:
  wxString name_;
};


// The printer of the run as wx's print dialogs know it: the print data they last gave (the
// printing system's own data, quality), with the application's printer settings laid over it
// when it is used, and made the application's settings when a dialog gives new data.
class RunPrinter {
public:
  wxPrintData GetPrintData() const {
    wxPrintData data = kept_;
    if (theApp().Printer) ApplyPrinterSettings(data, *theApp().Printer);
    return data;
  }
  void SetPrintData(const wxPrintData& data) {
    kept_ = data;
    theApp().Printer = PrinterSettingsOf(data, theApp().Printer.value_or(PrinterSettings{}));
  }

private:
  wxPrintData kept_;
};

// The one printer of the run.
RunPrinter& Run() {
  static RunPrinter printer;
  return printer;
}

struct PrinterList {
  std::vector<std::string> names;
  std::string defaultName;
  bool withVirtual = true;
};

gboolean AddPrinter(GtkPrinter* printer, gpointer data) {
  auto* list = static_cast<PrinterList*>(data);
  const char* name = gtk_printer_get_name(printer);
  if (!name || (!list->withVirtual && gtk_printer_is_virtual(printer))) return FALSE;
  list->names.emplace_back(name);
  if (gtk_printer_is_default(printer)) list->defaultName = name;
  return FALSE;  // go on with the next printer
}

// The default printer, with a reference of its own; null when none is marked default.
gboolean TakeDefaultPrinter(GtkPrinter* printer, gpointer data) {
  if (!gtk_printer_is_default(printer)) return FALSE;
  *static_cast<GtkPrinter**>(data) = GTK_PRINTER(g_object_ref(printer));
  return TRUE;  // found: the listing stops
}

// How long the printing system may take to give a printer's details (its PPD).
constexpr guint kDetailsWithinSeconds = 10;

// The printer's details (the paper it prints on by default among them), fetched when GTK
// has not got them yet; false when they did not come in time.
bool WaitForDetails(GtkPrinter* printer) {
  if (gtk_printer_has_details(printer)) return true;
  struct Wait {
    bool done = false;
    bool acquired = false;
  } wait;
  const gulong handler = g_signal_connect(printer, "details-acquired", G_CALLBACK(+[](GtkPrinter*, gboolean success, gpointer data) {
    auto* w = static_cast<Wait*>(data);
    w->done = true;
    w->acquired = success;
  }), &wait);
  bool late = false;
  const guint timer = g_timeout_add_seconds(kDetailsWithinSeconds, +[](gpointer data) -> gboolean {
    *static_cast<bool*>(data) = true;
    return G_SOURCE_REMOVE;
  }, &late);
  gtk_printer_request_details(printer);
  while (!wait.done && !late) g_main_context_iteration(nullptr, TRUE);
  if (!late) g_source_remove(timer);
  g_signal_handler_disconnect(printer, handler);
  return wait.acquired || gtk_printer_has_details(printer);
}

}  // namespace

int DefaultPrinterPaper() {
  GtkPrinter* printer = nullptr;
  gtk_enumerate_printers(TakeDefaultPrinter, &printer, nullptr, TRUE);
  if (!printer) return wxPAPER_NONE;
  int id = wxPAPER_NONE;
  if (WaitForDetails(printer))
    if (GtkPageSetup* setup = gtk_printer_get_default_page_size(printer)) {
      GtkPaperSize* paper = gtk_page_setup_get_paper_size(setup);
      const wxSize tenths(wxRound(gtk_paper_size_get_width(paper, GTK_UNIT_MM) * 10),
                          wxRound(gtk_paper_size_get_height(paper, GTK_UNIT_MM) * 10));
      if (const wxPrintPaperType* type = wxThePrintPaperDatabase ? wxThePrintPaperDatabase->FindPaperType(tenths) : nullptr)
        id = type->GetId();
      g_object_unref(setup);
    }
  g_object_unref(printer);
  return id;
}

void ApplyPrinterSettings(wxPrintData& data, const PrinterSettings& settings) {
  data.SetPrinterName(wxString::FromUTF8(settings.DeviceName));
  data.SetOrientation(settings.Orientation == kOrientationLandscape ? wxLANDSCAPE : wxPORTRAIT);
  const int paper = WxPaperOfPaperSize(settings.PaperSize);
  if (paper != kWxPaperNone) data.SetPaperId(static_cast<wxPaperSize>(paper));
  data.SetBin(static_cast<wxPrintBin>(WxBinOfPaperSource(settings.PaperSource)));
}

PrinterSettings PrinterSettingsOf(const wxPrintData& data, PrinterSettings base) {
  base.DeviceName = data.GetPrinterName().utf8_string();
  base.Orientation = data.GetOrientation() == wxLANDSCAPE ? kOrientationLandscape : kOrientationPortrait;
  if (const std::int16_t size = PaperSizeOfWxPaper(data.GetPaperId()); size != 0) base.PaperSize = size;
  base.PaperSource = PaperSourceOfWxBin(data.GetBin());
  return base;
}

wxPrintData GetApplicationPrintData() { return Run().GetPrintData(); }

void SetApplicationPrintData(const wxPrintData& data) { Run().SetPrintData(data); }

std::vector<std::string> EnumeratePrinters(std::string* defaultPrinter, bool withVirtual) {
  PrinterList list;
  list.withVirtual = withVirtual;
  gtk_enumerate_printers(AddPrinter, &list, nullptr, TRUE);
  if (defaultPrinter) *defaultPrinter = list.defaultName;
  return list.names;
}

std::string GtkPrinterSystem::GetDefaultPrinterName() {
  std::string name;
  EnumeratePrinters(&name);
  return name;
}

bool GtkPrinterSystem::SelectPrinterByName(const std::string& name, PrinterSettings& settings) {
  if (name.empty()) return false;
  for (const std::string& known : EnumeratePrinters())
    if (known == name) {
      settings.DeviceName = name;
      return true;
    }
  return false;
}

bool SelectPrinterByName(const std::string& name) {
  GtkPrinterSystem system;
  return theApp().SelectPrinter(name, system);
}

PaperSetup DocumentPrinter::GetPaperSetup() const { return document_.Layout.GetPaperSetup(); }

void DocumentPrinter::SetPaperSetup(const PaperSetup& setup) { document_.Layout.SetPaperSetup(setup); }

void DocumentPrinter::UpdatePrinterPaperMetrics() { document_.UpdatePrinterPaperMetrics(); }

bool TakePrinterPage(CMONTAKDoc& document) {
  const PaperSetup before = document.Layout.GetPaperSetup();
  DocumentPrinter active(document);
  theApp().CopyPrinterSettingsToDocument(&active);
  if (document.Layout.GetPaperSetup() == before) return false;
  document.SetModifiedFlag(true);
  return true;
}

bool ShowPrintSetupDialog(wxWindow* parent, wxPrintData& data) {
  wxPageSetupDialogData setup(data);
  wxPageSetupDialog dialog(parent, &setup);
  if (dialog.ShowModal() != wxID_OK) return false;
  data = dialog.GetPageSetupDialogData().GetPrintData();
  return true;
}

bool RunPrintSetup(wxWindow* parent, CMONTAKDoc* active, const PrintSetupDialog& dialog) {
  CMONTAKApp& app = theApp();
  std::unique_ptr<DocumentPrinter> document;
  if (active) {
    document = std::make_unique<DocumentPrinter>(*active);
    // The dialog opens on the document's setup.
    if (!app.Printer) app.Printer = PrinterSettings{};
    app.Printer->SetPaperSetup(document->GetPaperSetup());
  }
  app.CopyPrinterSettingsToDocument(document.get());
  wxPrintData data = GetApplicationPrintData();
  if (!dialog(parent, data)) return false;
  SetApplicationPrintData(data);
  // GTK names no printer for the system default one: the user's printer stays then.
  if (!app.Printer->DeviceName.empty()) app.UserPrinter = app.Printer->DeviceName;
  if (active) TakePrinterPage(*active);
  return true;
}

bool PrintNamedJob(wxPrinter& printer, wxWindow* parent, wxPrintout& printout, bool prompt) {
  const PrintJobName name(printout.GetTitle());
  return printer.Print(parent, &printout, prompt);
}
