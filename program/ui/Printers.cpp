#include "ui/Printers.h"

#include <cups/cups.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/gtk/print.h>
#include <wx/math.h>
#include <wx/modalhook.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/log.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/CommandStrings.h"
#include "app/MONTAK.h"
#include "app/PaperCodes.h"
#include "base/RuntimeLibrary.h"
#include "document/MONTAKDoc.h"
#include "ui/CommandIds.h"
#include "ui/MainFrmBars.h"

// GTK's print backends, which its modules derive from: the type, and the answer to a
// backend's request for a password (null auth_info: none is given). Exported by libgtk-3 for
// its print backend modules, without a public header.
extern "C" {
GType gtk_print_backend_get_type(void);
void gtk_print_backend_set_password(GObject* backend, gchar** auth_info_required, gchar** auth_info,
                                    gboolean store_auth_info);
}

namespace {

// The requests for a password the print backends made in this run.
int& PasswordRequests() {
  static int requests = 0;
  return requests;
}

// In place of GTK's own answer to a print backend's "request-password" (its password dialog,
// which waits for a person): the dialog for a user at the window; a print run asks nobody and
// gives no password at once, so that the printing system refuses the job.
void RequestPassword(GObject* backend, gpointer required, gpointer defaults, gpointer display, gpointer visible,
                     const gchar* prompt, gboolean canStore) {
  ++PasswordRequests();
  if (!theApp().PrintRun) {
    g_signal_chain_from_overridden_handler(backend, required, defaults, display, visible, prompt, canStore);
    return;
  }
  gtk_print_backend_set_password(backend, static_cast<gchar**>(required), nullptr, FALSE);
}

// Installs RequestPassword once, where the signal is the one it answers (four pointers, the
// prompt and whether the password may be stored).
void AnswerPasswordRequests() {
  static const bool installed = [] {
    const GType type = gtk_print_backend_get_type();
    g_type_class_ref(type);  // the signal is made with the class, which stays
    GSignalQuery query{};
    g_signal_query(g_signal_lookup("request-password", type), &query);
    const GType expected[] = {G_TYPE_POINTER, G_TYPE_POINTER, G_TYPE_POINTER, G_TYPE_POINTER, G_TYPE_STRING,
                              G_TYPE_BOOLEAN};
    if (query.signal_id == 0 || query.n_params != 6) return false;
    for (guint i = 0; i < 6; ++i)
      if ((query.param_types[i] & ~G_SIGNAL_TYPE_STATIC_SCOPE) != expected[i]) return false;
    g_signal_override_class_handler("request-password", type, G_CALLBACK(RequestPassword));
    return true;
  }();
  (void)installed;
}

// wx's messages while a job is sent (its "Error while printing: ..." box), kept back: they
// are passed on afterwards unless the job's fate tells the user itself.
class KeptPrintMessages : public wxLog {
public:
  KeptPrintMessages() : before_(wxLog::SetActiveTarget(this)) {}
  ~KeptPrintMessages() override { wxLog::SetActiveTarget(before_); }
  KeptPrintMessages(const KeptPrintMessages&) = delete;
  KeptPrintMessages& operator=(const KeptPrintMessages&) = delete;
  // The kept messages to the target before, once it is active again.
  void PassOn() {
    wxLog::SetActiveTarget(before_);
    for (const auto& [level, text] : kept_) wxLogGeneric(level, "%s", text);
    kept_.clear();
  }

protected:
  void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override {
    kept_.emplace_back(level, text);
  }

private:
  wxLog* before_;
  std::vector<std::pair<wxLogLevel, wxString>> kept_;
};

// The deadline of the waits on the printing system while a PrintingSystemWaits lives.
std::optional<std::chrono::steady_clock::time_point>& WaitsDeadline() {
  static std::optional<std::chrono::steady_clock::time_point> deadline;
  return deadline;
}

// Runs GLib's main loop (the toolkit's events go on) until done() holds, at most limit, and
// not beyond the deadline of the waits (a print run's waits share one from the first).
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  if (theApp().PrintRun && !WaitsDeadline()) static const PrintingSystemWaits run;
  auto deadline = std::chrono::steady_clock::now() + limit;
  if (WaitsDeadline()) deadline = std::min(deadline, *WaitsDeadline());
  // A tick wakes the loop, so that the limit holds while nothing else happens.
  const guint tick = g_timeout_add(50, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  while (!done() && std::chrono::steady_clock::now() < deadline) g_main_context_iteration(nullptr, TRUE);
  g_source_remove(tick);
  return done();
}

// While it lives, the GTK print operation that wx's print dialog is about to run (shown or
// not) is named and followed: wx names no job (GTK then calls it "<program> job #<n>"), and
// wx's print ends when the job's data are sent, before the printing system has said whether
// it took the job. GTK asks it about the job from then on.
class PrintJobWatch : public wxModalDialogHook {
public:
  explicit PrintJobWatch(wxString name) : name_(std::move(name)) { Register(); }
  ~PrintJobWatch() override {
    Unregister();
    if (operation_) {
      g_signal_handlers_disconnect_by_data(operation_, this);
      g_object_unref(operation_);
    }
  }
  PrintJobWatch(const PrintJobWatch&) = delete;
  PrintJobWatch& operator=(const PrintJobWatch&) = delete;

  // The printing system has answered about the job sent: it took it (the job waits, prints
  // or has printed), or it did not. Without a followed job there is nothing to wait for.
  bool Answered() const {
    if (!operation_) return true;
    const GtkPrintStatus status = gtk_print_operation_get_status(operation_);
    return status >= GTK_PRINT_STATUS_PENDING;
  }
  // The printing system gave the job a state of its own in its queue (waiting, held,
  // printing): it took the job. A job it did not take, or had printed before it was asked,
  // goes from sending straight to its end.
  bool Queued() const { return queued_; }
  // The job was ended unprinted (cancelled or aborted in the queue, or not sent whole).
  bool Aborted() const {
    return operation_ && gtk_print_operation_get_status(operation_) == GTK_PRINT_STATUS_FINISHED_ABORTED;
  }
  // The printing system has ended the job, printed or not.
  bool Ended() const {
    if (!operation_) return true;
    const GtkPrintStatus status = gtk_print_operation_get_status(operation_);
    return status == GTK_PRINT_STATUS_FINISHED || status == GTK_PRINT_STATUS_FINISHED_ABORTED;
  }
  // The job waits in the queue with an issue: held, or its printer stopped.
  bool Held() const {
    return operation_ && gtk_print_operation_get_status(operation_) == GTK_PRINT_STATUS_PENDING_ISSUE;
  }
  std::string PrinterName() const {
    GtkPrintSettings* settings = operation_ ? gtk_print_operation_get_print_settings(operation_) : nullptr;
    const char* name = settings ? gtk_print_settings_get_printer(settings) : nullptr;
    return name ? name : "";
  }

protected:
  int Enter(wxDialog* dialog) override {
    // The dialog shares the print data, and with it the operation, of the printer's job.
    if (auto* print = dynamic_cast<wxGtkPrintDialog*>(dialog); print && !operation_)
      if (auto* native = static_cast<wxGtkPrintNativeData*>(print->GetPrintDialogData().GetPrintData().GetNativeData()))
        if (GtkPrintOperation* job = native->GetPrintJob()) {
          gtk_print_operation_set_job_name(job, name_.utf8_str());
          gtk_print_operation_set_track_print_status(job, TRUE);
          // Kept past wx's print, which lets the operation go when the data are sent.
          operation_ = GTK_PRINT_OPERATION(g_object_ref(job));
          g_signal_connect(job, "status-changed", G_CALLBACK(StatusChanged), this);
        }
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

private:
  static void StatusChanged(GtkPrintOperation* operation, gpointer data) {
    const GtkPrintStatus status = gtk_print_operation_get_status(operation);
    if (status == GTK_PRINT_STATUS_PENDING || status == GTK_PRINT_STATUS_PENDING_ISSUE ||
        status == GTK_PRINT_STATUS_PRINTING)
      static_cast<PrintJobWatch*>(data)->queued_ = true;
  }

  wxString name_;
  GtkPrintOperation* operation_ = nullptr;
  bool queued_ = false;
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
    // A paper or bin the dialog gave back as it was given stays the application's code: a
    // driver's code that wx numbers no paper or bin for (a custom paper, an old tray) went
    // to the dialog as another, and is no choice of the user's.
    const wxPrintData given = GetPrintData();
    PrinterSettings settings = PrinterSettingsOf(data, theApp().Printer.value_or(PrinterSettings{}));
    if (const std::optional<PrinterSettings>& before = theApp().Printer) {
      if (data.GetPaperId() == given.GetPaperId()) settings.PaperSize = before->PaperSize;
      if (data.GetBin() == given.GetBin()) settings.PaperSource = before->PaperSource;
    }
    kept_ = data;
    theApp().Printer = settings;
  }

private:
  wxPrintData kept_;
};

// The one printer of the run.
RunPrinter& Run() {
  static RunPrinter printer;
  return printer;
}

// A listing as GTK fills it. A wait that ends before GTK's print backends have listed
// their printers leaves it to them: they free it when they are done.
struct ListingInProgress {
  PrinterListing listing;
  bool withVirtual = true;
  bool done = false;
  bool abandoned = false;
};

gboolean AddPrinter(GtkPrinter* printer, gpointer data) {
  auto* list = static_cast<ListingInProgress*>(data);
  const char* name = gtk_printer_get_name(printer);
  if (list->abandoned || !name || (!list->withVirtual && gtk_printer_is_virtual(printer))) return FALSE;
  list->listing.names.emplace_back(name);
  if (gtk_printer_is_default(printer)) list->listing.defaultName = name;
  if (!gtk_printer_is_accepting_jobs(printer)) list->listing.notAccepting.emplace_back(name);
  return FALSE;  // go on with the next printer
}

void ListingDone(gpointer data) {
  auto* list = static_cast<ListingInProgress*>(data);
  if (list->abandoned)
    delete list;
  else
    list->done = true;
}

// CUPS's own functions that find and reach its scheduler, and ask it about its queues.
struct CupsFunctions {
  decltype(&cupsServer) Server;
  decltype(&ippPort) Port;
  decltype(&cupsUser) User;
  decltype(&httpConnect2) Connect;
  decltype(&httpClose) Close;
  decltype(&httpSetTimeout) SetTimeout;
  decltype(&httpAssembleURI) AssembleUri;
  decltype(&ippNewRequest) NewRequest;
  decltype(&ippAddString) AddString;
  decltype(&ippAddStrings) AddStrings;
  decltype(&ippAddBoolean) AddBoolean;
  decltype(&cupsDoRequest) DoRequest;
  decltype(&ippFirstAttribute) FirstAttribute;
  decltype(&ippNextAttribute) NextAttribute;
  decltype(&ippGetName) GetName;
  decltype(&ippGetGroupTag) GetGroupTag;
  decltype(&ippGetCount) GetCount;
  decltype(&ippGetInteger) GetInteger;
  decltype(&ippGetString) GetString;
  decltype(&ippDelete) Delete;
};

const CupsFunctions* CupsLibrary() {
  static RuntimeLibrary library(MONTAK_CUPS_SONAME);
  static const RuntimeFunctions<CupsFunctions> functions([](CupsFunctions& f, std::string& why) {
    return library.Find("cupsServer", f.Server, &why) && library.Find("ippPort", f.Port, &why) &&
           library.Find("cupsUser", f.User, &why) && library.Find("httpConnect2", f.Connect, &why) &&
           library.Find("httpClose", f.Close, &why) && library.Find("httpSetTimeout", f.SetTimeout, &why) &&
           library.Find("httpAssembleURI", f.AssembleUri, &why) && library.Find("ippNewRequest", f.NewRequest, &why) &&
           library.Find("ippAddString", f.AddString, &why) && library.Find("ippAddStrings", f.AddStrings, &why) &&
           library.Find("ippAddBoolean", f.AddBoolean, &why) && library.Find("cupsDoRequest", f.DoRequest, &why) &&
           library.Find("ippFirstAttribute", f.FirstAttribute, &why) &&
           library.Find("ippNextAttribute", f.NextAttribute, &why) && library.Find("ippGetName", f.GetName, &why) &&
           library.Find("ippGetGroupTag", f.GetGroupTag, &why) && library.Find("ippGetCount", f.GetCount, &why) &&
           library.Find("ippGetInteger", f.GetInteger, &why) && library.Find("ippGetString", f.GetString, &why) &&
           library.Find("ippDelete", f.Delete, &why);
  });
  return functions.Get(nullptr);
}

// A job this program sent, followed in its printer's queue as the scheduler tells it: GTK
// tells a job held, or waiting at a stopped printer, as one that waits for a printer at
// work, so its own following cannot say the job will not print. The job is the newest of
// the user's on the printer that bears the job's name and was made since the sending.
class QueueWatch {
public:
  QueueWatch(std::string printer, std::string title, std::time_t sentAt)
      : printer_(std::move(printer)), title_(std::move(title)), sentAt_(sentAt) {}

  // What the queue says now of the job (asked at most every half second, each time at most
  // kAskWithin and not beyond the waits' deadline); unknown when it did not tell. A scheduler
  // that did not answer once is not asked again.
  QueueVerdict Verdict() {
    const auto now = std::chrono::steady_clock::now();
    if (given_up_ || now < nextAsk_) return verdict_;
    nextAsk_ = now + kAskEvery;
    auto within = kAskWithin;
    if (WaitsDeadline())
      within = std::min(within, std::chrono::duration_cast<std::chrono::milliseconds>(*WaitsDeadline() - now));
    QueuedJob job;
    if (within.count() <= 0 || !Ask(within, job)) {
      given_up_ = true;
      return verdict_;
    }
    verdict_ = JudgeQueuedJob(job);
    return verdict_;
  }

private:
  static constexpr std::chrono::milliseconds kAskEvery{500};
  static constexpr std::chrono::milliseconds kAskWithin = std::chrono::seconds(2);

  // The job's state and its printer's, asked on one connection; false when the scheduler
  // could not be reached or did not answer within.
  bool Ask(std::chrono::milliseconds within, QueuedJob& job) {
    const CupsFunctions* cups = CupsLibrary();
    if (!cups || printer_.empty()) return false;
    http_t* http = cups->Connect(cups->Server(), cups->Port(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                                 static_cast<int>(within.count()), nullptr);
    if (!http) return false;
    // A scheduler that stops answering ends the request (the callback's 0) instead of holding it.
    cups->SetTimeout(http, static_cast<double>(within.count()) / 1000.0, [](http_t*, void*) { return 0; }, nullptr);
    char uri[HTTP_MAX_URI];
    cups->AssembleUri(HTTP_URI_CODING_ALL, uri, static_cast<int>(sizeof uri), "ipp", nullptr, "localhost", cups->Port(),
                      ("/printers/" + printer_).c_str());
    const bool answered = AskJob(*cups, http, uri, job) && (job.JobState == 0 || AskPrinter(*cups, http, uri, job));
    cups->Close(http);
    return answered;
  }

  bool AskJob(const CupsFunctions& cups, http_t* http, const char* uri, QueuedJob& job) {
    ipp_t* request = cups.NewRequest(IPP_OP_GET_JOBS);
    cups.AddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.AddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.User());
    cups.AddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    cups.AddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    static const char* const kWanted[] = {"job-id", "job-name", "job-state", "job-state-reasons", "time-at-creation"};
    cups.AddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 5, nullptr, kWanted);
    ipp_t* response = cups.DoRequest(http, request, "/");  // it frees the request
    if (!response) return false;
    // The jobs follow one another, each a group of its own (or parted by a separator).
    struct Seen {
      int id = 0;
      std::string name;
      std::time_t made = 0;
      QueuedJob job;
    } seen;
    int newest = 0;
    ipp_tag_t group = IPP_TAG_ZERO;
    auto take = [&] {
      // A second less for the clocks' rounding.
      if (seen.id > newest && seen.name == title_ && seen.made + 1 >= sentAt_ && (jobId_ == 0 || seen.id == jobId_)) {
        newest = seen.id;
        job.JobState = seen.job.JobState;
        job.JobReasons = seen.job.JobReasons;
      }
      seen = Seen{};
    };
    for (ipp_attribute_t* a = cups.FirstAttribute(response); a; a = cups.NextAttribute(response)) {
      const char* name = cups.GetName(a);
      if (!name || cups.GetGroupTag(a) != group) {
        take();
        group = cups.GetGroupTag(a);
        if (!name) continue;
      }
      const std::string_view key(name);
      if (key == "job-id") seen.id = cups.GetInteger(a, 0);
      else if (key == "job-state") seen.job.JobState = cups.GetInteger(a, 0);
      else if (key == "time-at-creation") seen.made = cups.GetInteger(a, 0);
      else if (key == "job-name") {
        const char* text = cups.GetString(a, 0, nullptr);
        seen.name = text ? text : "";
      } else if (key == "job-state-reasons")
        for (int i = 0; i < cups.GetCount(a); ++i)
          if (const char* reason = cups.GetString(a, i, nullptr)) seen.job.JobReasons.emplace_back(reason);
    }
    take();
    cups.Delete(response);
    if (newest) jobId_ = newest;  // the same job from now on
    return true;
  }

  static bool AskPrinter(const CupsFunctions& cups, http_t* http, const char* uri, QueuedJob& job) {
    ipp_t* request = cups.NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.AddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.AddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.User());
    static const char* const kWanted[] = {"printer-state"};
    cups.AddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, kWanted);
    ipp_t* response = cups.DoRequest(http, request, "/");
    if (!response) return false;
    for (ipp_attribute_t* a = cups.FirstAttribute(response); a; a = cups.NextAttribute(response))
      if (const char* name = cups.GetName(a); name && std::string_view(name) == "printer-state")
        job.PrinterState = cups.GetInteger(a, 0);
    cups.Delete(response);
    return true;
  }

  const std::string printer_;
  const std::string title_;
  const std::time_t sentAt_;
  int jobId_ = 0;
  bool given_up_ = false;
  QueueVerdict verdict_ = QueueVerdict::kUnknown;
  std::chrono::steady_clock::time_point nextAsk_{};
};

// The search for the default printer, as GTK fills it: the printer with a reference of its
// own, null when none is marked default. Like a listing, a search abandoned before GTK's
// print backends are done is left to them to free.
struct DefaultPrinterSearch {
  GtkPrinter* printer = nullptr;
  bool done = false;
  bool abandoned = false;
};

gboolean TakeDefaultPrinter(GtkPrinter* printer, gpointer data) {
  auto* search = static_cast<DefaultPrinterSearch*>(data);
  if (search->abandoned || search->printer || !gtk_printer_is_default(printer)) return FALSE;
  search->printer = GTK_PRINTER(g_object_ref(printer));
  return TRUE;  // found: the listing stops
}

void DefaultPrinterSearchDone(gpointer data) {
  auto* search = static_cast<DefaultPrinterSearch*>(data);
  if (!search->abandoned) {
    search->done = true;
    return;
  }
  if (search->printer) g_object_unref(search->printer);
  delete search;
}

// How long the printing system may take to give a printer's details (its PPD).
constexpr int kDetailsWithinSeconds = 10;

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
  gtk_printer_request_details(printer);
  RunUntil([&wait] { return wait.done; }, std::chrono::seconds(kDetailsWithinSeconds));
  g_signal_handler_disconnect(printer, handler);
  return wait.acquired || gtk_printer_has_details(printer);
}

// wx's number of GTK's default paper (the one of the locale), wxPAPER_NONE for a paper wx
// does not know.
int GtkDefaultPaper() {
  GtkPaperSize* paper = gtk_paper_size_new(nullptr);
  const wxSize tenths(wxRound(gtk_paper_size_get_width(paper, GTK_UNIT_MM) * 10),
                      wxRound(gtk_paper_size_get_height(paper, GTK_UNIT_MM) * 10));
  gtk_paper_size_free(paper);
  const wxPrintPaperType* type = wxThePrintPaperDatabase ? wxThePrintPaperDatabase->FindPaperType(tenths) : nullptr;
  return type ? type->GetId() : wxPAPER_NONE;
}

}  // namespace

int DefaultPrinterPaper() {
  // Not GTK's own wait: a scheduler that does not answer would hold the program for ever.
  auto* search = new DefaultPrinterSearch;
  gtk_enumerate_printers(TakeDefaultPrinter, search, DefaultPrinterSearchDone, FALSE);
  RunUntil([search] { return search->done; }, kPrintingSystemAnswers);
  GtkPrinter* printer = search->printer;
  if (!search->done) {
    search->abandoned = true;  // GTK frees it, with the printer's reference
    return wxPAPER_NONE;
  }
  delete search;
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

wxPrintData GetApplicationPrintData() {
  TakePrinterDefaults();  // the first print of a run asks the printer for its paper
  return Run().GetPrintData();
}

void SetApplicationPrintData(const wxPrintData& data) { Run().SetPrintData(data); }

PrinterListing ListPrinters(bool withVirtual, std::chrono::milliseconds limit) {
  auto* list = new ListingInProgress;
  list->withVirtual = withVirtual;
  // Not GTK's own wait: it waits for ever for a scheduler that does not answer.
  gtk_enumerate_printers(AddPrinter, list, ListingDone, FALSE);
  RunUntil([list] { return list->done; }, limit);
  PrinterListing listing = list->listing;
  listing.answered = list->done;
  if (list->done)
    delete list;
  else
    list->abandoned = true;
  return listing;
}

std::string NotPrintedMessage(const std::string& name, const std::string& printer, PrintFate fate) {
  const bool english = theApp().GuiLanguage == kLanguageEnglish;
  const std::string seconds = std::to_string(kPrintingSystemAnswers.count());
  const std::string quoted = "\"" + printer + "\"";
  const std::string notPrinted = english ? name + " was not printed" + (printer.empty() ? "" : " on " + quoted) + ": "
                                           : name + " wurde nicht " + (printer.empty() ? "" : "auf " + quoted + " ") +
                                                 "gedruckt: ";
  if (fate == PrintFate::kNoAnswer)
    return notPrinted + (english ? "the printing system did not answer within " + seconds + " s."
                                   : "Das Drucksystem hat nicht innerhalb von " + seconds + " s geantwortet.");
  if (fate == PrintFate::kAborted)
    return notPrinted + (english ? "the printing system ended the job without printing it (the printer failed, or "
                                   "the job was cancelled)."
                                 : "Das Drucksystem hat den Auftrag beendet, ohne ihn zu drucken (der Drucker ist "
                                   "ausgefallen, oder der Auftrag wurde abgebrochen).");
  if (fate == PrintFate::kHeld)
    return notPrinted + (english ? "the printing system holds the job in the printer's queue; it prints once it is "
                                   "released there."
                                 : "Das Drucksystem h\xC3\xA4lt den Auftrag in der Warteschlange des Druckers "
                                   "zur\xC3\xBC" "ck; er wird gedruckt, sobald er dort freigegeben wird.");
  if (fate == PrintFate::kNeedsPassword)
    return notPrinted + (english ? "the printer asks for a password, and printing from the command line asks nobody. "
                                   "Print it from the program's window."
                                 : "Der Drucker verlangt ein Kennwort, und Drucken von der Befehlszeile fragt niemanden. "
                                   "Drucken Sie aus dem Programmfenster.");
  if (fate == PrintFate::kStopped)
    return notPrinted + (english ? "the printer is stopped; the job waits in its queue until the printer is started "
                                   "again."
                                 : "Der Drucker ist angehalten; der Auftrag wartet in seiner Warteschlange, bis der "
                                   "Drucker wieder gestartet wird.");
  return notPrinted + (english ? "the printing system refused the job." : "Das Drucksystem hat den Auftrag abgelehnt.");
}

bool NotPrintedByPrintingSystem(PrintFate fate) {
  return fate == PrintFate::kRefused || fate == PrintFate::kNoAnswer || fate == PrintFate::kAborted ||
         fate == PrintFate::kHeld || fate == PrintFate::kStopped || fate == PrintFate::kNeedsPassword;
}

std::vector<std::string> EnumeratePrinters(std::string* defaultPrinter, bool withVirtual) {
  PrinterListing listing = ListPrinters(withVirtual);
  if (defaultPrinter) *defaultPrinter = listing.defaultName;
  return listing.names;
}

bool PrintingSystemRuns() {
  const CupsFunctions* cups = CupsLibrary();
  if (!cups) return false;
  // Where CUPS looks for its scheduler (its socket, or host and port); a scheduler that is
  // there takes the connection at once, also one that is stopped and answers nothing.
  constexpr int kConnectWithinMs = 5000;
  http_t* http = cups->Connect(cups->Server(), cups->Port(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                               kConnectWithinMs, nullptr);
  if (!http) return false;
  cups->Close(http);
  return true;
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

bool GtkPrinterSystem::GetDefaultPaper(std::int16_t& paperSize, std::int16_t& paperSource) {
  wxPrintData defaults;
  if (!defaults.IsOk()) return false;
  // wx numbers papers and bins in its own order; the setup keeps the drivers' codes. A
  // paper the drivers do not number counts as none: the setup keeps its own. wx on GTK
  // names no paper before a print job: the default printer's own paper stands in, so a new
  // document takes the paper it will be printed on; only without a default printer that
  // names one, GTK's default paper (the locale's), so that the printer defaults (landscape)
  // hold.
  int paper = defaults.GetPaperId();
  if (paper == wxPAPER_NONE) paper = DefaultPrinterPaper();
  if (paper == wxPAPER_NONE) paper = GtkDefaultPaper();
  const std::int16_t size = PaperSizeOfWxPaper(paper);
  if (size == 0) return false;
  paperSize = size;
  paperSource = PaperSourceOfWxBin(defaults.GetBin());
  return true;
}

bool SelectPrinterByName(const std::string& name) {
  GtkPrinterSystem system;
  return theApp().SelectPrinter(name, system);
}

void TakePrinterDefaults() {
  GtkPrinterSystem system;
  theApp().TakePrinterDefaults(system);
}

void AwaitPrinterPage(CMONTAKDoc& document) {
  // The printer defaults' orientation is known without asking.
  document.Layout.Landscape = true;
  document.Layout.PaperAwaited = true;
  if (theApp().PrinterDefaultsAsked) TakeAwaitedPrinterPage(document);
}

void TakeAwaitedPrinterPage(CMONTAKDoc& document) {
  if (!document.Layout.PaperAwaited) return;
  document.Layout.PaperAwaited = false;
  TakePrinterDefaults();
  // A new document is printed in the orientation of the printer defaults, on the printer
  // settings' paper.
  CMONTAKApp& app = theApp();
  app.SetPrinterOrientation(app.PrinterSetup.Landscape);
  DocumentPrinter active(document);
  app.CopyPrinterSettingsToDocument(&active);
}

DocumentPrinter::DocumentPrinter(CMONTAKDoc& document) : document_(document) { TakeAwaitedPrinterPage(document); }

PaperSetup DocumentPrinter::GetPaperSetup() const { return document_.Layout.GetPaperSetup(); }

void DocumentPrinter::SetPaperSetup(const PaperSetup& setup) { document_.Layout.SetPaperSetup(setup); }

void DocumentPrinter::UpdatePrinterPaperMetrics() { document_.UpdatePrinterPaperMetrics(); }

bool TakePrinterPage(CMONTAKDoc& document) {
  // The page a new document waited for is no change of it.
  TakeAwaitedPrinterPage(document);
  const PaperSetup before = document.Layout.GetPaperSetup();
  DocumentPrinter active(document);
  theApp().CopyPrinterSettingsToDocument(&active);
  if (document.Layout.GetPaperSetup() == before) return false;
  document.MarkEdited(CMONTAKDoc::EditReach::kFile);
  return true;
}

namespace {

// GTK's page-setup dialog, shown for the print setup, takes the command's name as its title:
// wx gives it no title of its own, and GTK's "Page Setup" named the program's other dialog.
gboolean TitlePrintSetup(GSignalInvocationHint*, guint, const GValue* values, gpointer title) {
  GObject* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (GTK_IS_PAGE_SETUP_UNIX_DIALOG(object)) gtk_window_set_title(GTK_WINDOW(object), static_cast<const char*>(title));
  return TRUE;
}

}  // namespace

std::string PrintSetupTitle() {
  return InterfaceStrings().GetRibbonLabel(cmd::kPreviewPrintSetup).value_or("Print Setup");
}

bool ShowPrintSetupDialog(wxWindow* parent, wxPrintData& data) {
  wxPageSetupDialogData setup(data);
  wxPageSetupDialog dialog(parent, &setup);
  const std::string title = PrintSetupTitle();
  const guint show = g_signal_lookup("show", GTK_TYPE_WIDGET);
  const gulong hook = g_signal_add_emission_hook(show, 0, &TitlePrintSetup, const_cast<char*>(title.c_str()), nullptr);
  const int answer = dialog.ShowModal();
  g_signal_remove_emission_hook(show, hook);
  if (answer != wxID_OK) return false;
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

PrintingSystemWaits::PrintingSystemWaits(std::chrono::milliseconds limit) : first_(!WaitsDeadline()) {
  if (first_) WaitsDeadline() = std::chrono::steady_clock::now() + limit;
}

PrintingSystemWaits::~PrintingSystemWaits() {
  if (first_) WaitsDeadline().reset();
}

PrintFate PrintFollowedJob(wxPrinter& printer, wxWindow* parent, wxPrintout& printout, bool prompt,
                           std::string* printerName) {
  AnswerPasswordRequests();
  const int passwordRequests = PasswordRequests();
  const auto passwordAsked = [passwordRequests] { return PasswordRequests() != passwordRequests; };
  const PrintJobWatch job(printout.GetTitle());
  const std::time_t sentAt = std::time(nullptr);
  bool sent = false;
  {
    KeptPrintMessages kept;
    sent = printer.Print(parent, &printout, prompt);
    // A job that failed for the password asked is told by its fate (a print run), or was the
    // user's cancel: the toolkit's "Canceled by user" is no error.
    if (sent || !passwordAsked()) kept.PassOn();
  }
  const std::string name = job.PrinterName();
  if (printerName) *printerName = name;
  if (!sent && passwordAsked()) return theApp().PrintRun ? PrintFate::kNeedsPassword : PrintFate::kCancelled;
  if (!sent) return wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? PrintFate::kCancelled : PrintFate::kFailed;
  // A job not printed after the printing system asked a print run for a password: that is
  // why (the job held for its authentication, or refused).
  const auto told = [&passwordAsked](PrintFate fate) {
    return fate != PrintFate::kPrinted && theApp().PrintRun && passwordAsked() ? PrintFate::kNeedsPassword : fate;
  };
  // The job's end and the printers' listing after it, within one limit from the sending.
  const PrintingSystemWaits waits;
  // Followed to its end: a job the printing system took may still fail in its queue, and one
  // held, or at a stopped printer, waits there for a person: that is told at once.
  QueueWatch queue(name, printout.GetTitle().utf8_string(), sentAt);
  QueueVerdict verdict = QueueVerdict::kUnknown;
  const auto decided = [](QueueVerdict v) {
    return v == QueueVerdict::kPrinted || v == QueueVerdict::kEndedUnprinted || v == QueueVerdict::kHeld ||
           v == QueueVerdict::kPrinterStopped;
  };
  const bool ended = RunUntil(
      [&] {
        if (job.Ended()) return true;
        // Until GTK has its answer the scheduler is not asked: one that answers nothing would
        // hold the program for each question.
        if (job.Answered()) verdict = queue.Verdict();
        return decided(verdict);
      },
      kPrintingSystemAnswers);
  if (!job.Ended()) {
    switch (verdict) {
      case QueueVerdict::kPrinted: return told(PrintFate::kPrinted);
      case QueueVerdict::kEndedUnprinted: return told(PrintFate::kAborted);
      case QueueVerdict::kHeld: return told(PrintFate::kHeld);
      case QueueVerdict::kPrinterStopped: return told(PrintFate::kStopped);
      default: break;
    }
  }
  if (!ended) return told(!job.Answered() ? PrintFate::kNoAnswer : job.Held() ? PrintFate::kHeld : PrintFate::kPrinted);
  if (job.Aborted()) return told(job.Queued() ? PrintFate::kAborted : PrintFate::kRefused);
  if (job.Queued()) return told(PrintFate::kPrinted);
  // GTK tells a job the printing system took and printed at once from one it refused only by
  // the printer: one that takes no jobs refused it.
  const PrinterListing listing = ListPrinters();
  if (!listing.answered) return told(PrintFate::kNoAnswer);
  const bool refusing =
      std::find(listing.notAccepting.begin(), listing.notAccepting.end(), name) != listing.notAccepting.end();
  return told(refusing ? PrintFate::kRefused : PrintFate::kPrinted);
}
