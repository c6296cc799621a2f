#include "ui/BrowserView.h"

#include <cairo.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/cmndata.h>
#include <wx/evtloop.h>
#include <wx/fdrepdlg.h>
#include "ui/FileDialog.h"
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/menu.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/AppSettings.h"
#include "app/MONTAK.h"
#include "app/PaperCodes.h"
#include "app/SavePath.h"
#include "app/UpdateCheck.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "base/TextHelpers.h"
#include "document/MONTAKDoc.h"
#include "document/ReportPrintHeader.h"
#include "model/Language.h"
#include "report/PdfPictures.h"
#include "report/PdfStamp.h"
#include "report/PopplerLibrary.h"
#include "report/ReportRun.h"
#include "report/ReportViewRules.h"
#include "ui/DisplayPlace.h"
#include "ui/CommandIds.h"
#include "ui/MainFrmBars.h"
#include "ui/Printers.h"
#include "ui/WebModule.h"
#include "view/MONTAKView.h"

std::function<void(bool inWindow, bool withImages)> CBrowserView::RunReport;
std::function<bool()> CBrowserView::MakeCurrent;
CBrowserView::TimeLimits CBrowserView::Waits;

namespace {

// The report view's commands.
constexpr int kZoomAll = CMONTAKView::kZoomAll;
constexpr int kZoomIn = CMONTAKView::kZoomEnlarge;
constexpr int kZoomOut = CMONTAKView::kZoomShrink;
constexpr int kReload = cmd::kReportReload;
constexpr int kPrint = cmd::kFilePrintFramework;
constexpr int kPrintReport = cmd::kReportPrint;
constexpr int kDirectPrint = cmd::kFilePrintDirect;
constexpr int kPreview = cmd::kReportPreview;
constexpr int kPdf = cmd::kExportPdf;
constexpr int kPdfBrowser = cmd::kExportPdfReport;
constexpr int kPlain = cmd::kReportPlain;
constexpr int kFramed = cmd::kReportFramed;
constexpr int kSelectAll = cmd::kReportSelectAll;
constexpr int kCopy = cmd::kEditCopy;
constexpr int kFind = cmd::kEditFind;
constexpr int kSource = cmd::kReportSource;
constexpr int kOpenBrowser = cmd::kReportBrowser;
constexpr int kOpenWord = cmd::kReportWord;
constexpr int kOpenWriter = cmd::kReportWriter;
// The context menu 135, shown once WebKit's own has been refused.
constexpr int kMenuReport = 135;
constexpr int kContextMenu = -kMenuReport;

constexpr const char* kBlankPage = "about:blank";

bool English() { return theApp().GuiLanguage == kLanguageEnglish; }

bool HasReportPath(const std::string& path) { return path.size() >= 4; }

// A new file of the temporary folder for one print job (the caller removes it).
std::string TemporaryPdfPath() { return wxFileName::CreateTempFileName("montak-report").utf8_string(); }

std::tm Today() {
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  return today;
}

// The cairo context behind a device context: the printer's own, or a graphics context's
// (a preview's memory device context), in the device context's logical units.
cairo_t* CairoContextOf(wxDC& dc) {
  if (auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext())) return cr;
  if (wxGraphicsContext* gc = dc.GetGraphicsContext()) return static_cast<cairo_t*>(gc->GetNativeContext());
  return nullptr;
}

// wx's print preview whose Print (the preview window's button) prints as the report's Print
// does: the job named after the printout's title (not GTK's "<program> job #<n>"), followed in
// the printing system's queue, and a job it did not print told.
class NamedPrintPreview : public wxPrintPreview {
public:
  using wxPrintPreview::wxPrintPreview;
  bool Print(bool interactive) override {
    wxPrintout* printout = GetPrintoutForPrinting();
    if (!printout) return false;
    wxPrinter printer(&GetPrintDialogData());
    std::string printerName;
    const PrintFate fate = PrintFollowedJob(printer, GetFrame(), *printout, interactive, &printerName);
    if (fate == PrintFate::kFailed && wxPrinter::GetLastError() == wxPRINTER_ERROR)
      ShowWarning(English() ? "Printing failed." : "Drucken fehlgeschlagen.");
    else if (NotPrintedByPrintingSystem(fate))
      ShowWarning(NotPrintedMessage(printout->GetTitle().utf8_string(), printerName, fate));
    return fate == PrintFate::kPrinted;
  }
};

// The pages of a PDF file (read whole when made, so the file may go) drawn on the printer's
// pages, each scaled to fit the sheet.
class PdfPrintout : public wxPrintout {
public:
  PdfPrintout(const std::string& path, const wxString& title) : wxPrintout(title) {
    // Without poppler-glib the printout has no pages: not IsOk().
    if (!poppler_) return;
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    GBytes* data = g_bytes_new(bytes.data(), bytes.size());
    document_ = poppler_->DocumentNewFromBytes(data, nullptr, nullptr);
    g_bytes_unref(data);
  }
  ~PdfPrintout() override {
    if (document_) g_object_unref(document_);
  }
  bool IsOk() const { return document_ && PageCount() > 0; }
  int PageCount() const { return document_ ? poppler_->DocumentGetNPages(document_) : 0; }
  bool HasPage(int page) override { return page >= 1 && page <= PageCount(); }
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override {
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = PageCount();
  }
  bool OnPrintPage(int number) override {
    wxDC* dc = GetDC();
    if (!dc || !HasPage(number)) return false;
    PopplerPage* page = poppler_->DocumentGetPage(document_, number - 1);
    if (!page) return false;
    // One logical unit is one printer pixel, counted from the printable area's corner.
    MapScreenSizeToDevice();
    cairo_t* cr = CairoContextOf(*dc);
    const wxRect paper = GetPaperRectPixels();
    double width = 0;
    double height = 0;
    poppler_->PageGetSize(page, &width, &height);
    if (cr && width > 0 && height > 0 && paper.width > 0 && paper.height > 0) {
      const double scale = std::min(paper.width / width, paper.height / height);
      cairo_save(cr);
      cairo_translate(cr, paper.x, paper.y);
      cairo_scale(cr, scale, scale);
      poppler_->PageRenderForPrinting(page, cr);
      cairo_restore(cr);
    }
    g_object_unref(page);
    return cr != nullptr;
  }

private:
  const PopplerFunctions* poppler_ = PopplerLibrary();
  PopplerDocument* document_ = nullptr;
};

// The application's printer and paper for a print job of the report, upright: the
// printer's orientation is the drawing's (landscape by default), the report's pages are
// portrait.
wxPrintData PrintDataOfApp() {
  TakePrinterDefaults();  // the first print of a run asks the printer for its paper
  wxPrintData data;
  data.SetOrientation(wxPORTRAIT);
  if (const auto& printer = theApp().Printer) {
    if (!printer->DeviceName.empty()) data.SetPrinterName(wxString::FromUTF8(printer->DeviceName));
    data.SetPaperId(static_cast<wxPaperSize>(WxPaperOfPaperSize(printer->PaperSize)));
  } else {
    data.SetPaperId(wxPAPER_A4);
  }
  return data;
}

// The page WebKit prints on: the application's paper upright and the page setup's margins.
WebPdfPage PdfPageOf(const PageStampSetup& stamp) {
  const wxPrintData data = PrintDataOfApp();
  WebPdfPage page;
  if (const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId())) {
    page.WidthMm = paper->GetWidth() / 10.0;
    page.HeightMm = paper->GetHeight() / 10.0;
  }
  page.Landscape = data.GetOrientation() == wxLANDSCAPE;
  page.MarginTopInch = stamp.MarginTop;
  page.MarginBottomInch = stamp.MarginBottom;
  page.MarginLeftInch = stamp.MarginLeft;
  page.MarginRightInch = stamp.MarginRight;
  return page;
}

// The report laid out for printed pages of width × height CSS pixels, run in the page just
// before it is printed. WebKit repeats neither a table head nor a fixed block on its pages
// and lets a heading end a page, so the pages are made here: block after block of the
// body, a block that would run over the page's end starts a new page, together with the
// headings (or tables of heading rows only), line breaks and anchors just above it, and
// each new page begins with a copy of the report's page header (its first table, the rule
// and the table after it). A block higher than a page is cut: a table between its rows, the
// heading rows staying with the rows below them, a text between its lines. Line breaks and
// empty anchors with nothing but a page break (or the report's end) after them are not
// printed, so that they make no page of their own; the pages the report breaks itself begin
// with their own header. The page as shown is kept and
// put back by kPrintPagesUndoScript once the print has ended.
constexpr const char* kPrintPagesScript = R"JS((function (pageWidth, pageHeight) {
  var root = document.documentElement, body = document.body;
  if (!body || window.montakPrintPages) return 0;
  window.montakPrintPages = { body: body.innerHTML, style: root.getAttribute('style'),
                              x: window.scrollX, y: window.scrollY };
  root.style.width = pageWidth + 'px';
  var first = body.querySelector(':scope > table'), header = [];
  if (first) {
    var rule = first.nextElementSibling, second = rule ? rule.nextElementSibling : null;
    if (rule && rule.tagName === 'HR' && second && second.tagName === 'TABLE') header = [first, rule, second];
  }
  function top(e) { return e.getBoundingClientRect().top + window.scrollY; }
  function bottom(e) { return e.getBoundingClientRect().bottom + window.scrollY; }
  function breaksBefore(e) {
    var s = window.getComputedStyle(e);
    return s.pageBreakBefore === 'always' || s.breakBefore === 'page';
  }
  var headings = 'h1,h2,h3,h4,h5,h6';
  function headingRow(r) { return r.parentNode.tagName === 'THEAD' || r.querySelector(headings); }
  // A heading, a line break, an anchor, or a table of nothing but heading rows.
  function staysWithNext(e) {
    if (!e) return false;
    if (e.tagName === 'TABLE')
      return e.rows.length > 0 && Array.prototype.every.call(e.rows, function (r) { return r.querySelector(headings); });
    return /^H[1-6]$/.test(e.tagName) || blank(e);
  }
  // A line break or an anchor without text: nothing printed.
  function blank(e) { return e.tagName === 'BR' || (e.tagName === 'A' && !e.textContent.trim()); }
  function newPage(before) {
    var page = document.createElement('div');
    page.className = 'montak-print-page';
    page.style.cssText = 'break-before:page; page-break-before:always; margin:0; padding:0; border:0';
    header.forEach(function (h) { page.appendChild(h.cloneNode(true)); });
    before.parentNode.insertBefore(page, before);
    return page;
  }
  // The rows of table from the first that ends below limit go to a table of their own after
  // it (with a copy of a head of column titles); that table, or null when no row but heading
  // rows would stay.
  function split(table, limit) {
    var rows = table.rows, i = 0;
    while (i < rows.length && bottom(rows[i]) <= limit) ++i;
    while (i > 0 && headingRow(rows[i - 1])) --i;
    if (i === 0 || i >= rows.length) return null;
    var row = rows[i], section = row.parentNode, rest = table.cloneNode(false);
    if (table.tHead && !table.tHead.querySelector(headings)) rest.appendChild(table.tHead.cloneNode(true));
    var part = section.cloneNode(false);
    while (row) { var next = row.nextElementSibling; part.appendChild(row); row = next; }
    rest.appendChild(part);
    for (var s = section.nextElementSibling; s; s = section.nextElementSibling) rest.appendChild(s);
    table.parentNode.insertBefore(rest, table.nextSibling);
    return rest;
  }
  // The text of block e from its first line that ends below limit goes to a copy of e after
  // it (the elements around that line's first letter are cut there too); that copy, or null
  // when no line would stay or none would go.
  function cut(e, limit) {
    var walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT), range = document.createRange();
    // The bottom of the line of letter i of node; a blank without a box of its own (collapsed
    // white space) takes the next letter's.
    function lineBottom(node, i) {
      for (; i < node.length; ++i) {
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        var boxes = range.getClientRects();
        if (boxes.length) return boxes[boxes.length - 1].bottom + window.scrollY;
      }
      return -Infinity;
    }
    var above = false;
    for (var node = walker.nextNode(); node; node = walker.nextNode()) {
      var first = 0, end = node.length;
      while (first < end) {
        var middle = (first + end) >> 1;
        if (lineBottom(node, middle) > limit) end = middle; else first = middle + 1;
      }
      if (first >= node.length) { above = above || lineBottom(node, 0) > -Infinity; continue; }
      if (first === 0 && !above) return null;
      range.setStart(node, first);
      range.setEnd(e, e.childNodes.length);
      var rest = e.cloneNode(false);
      rest.appendChild(range.extractContents());
      e.parentNode.insertBefore(rest, e.nextSibling);
      return rest;
    }
    return null;
  }
  // A new page holds a block of at most room pixels below its header; a block at the top of
  // a page's body (bodyTop, below the page's header) cannot be helped by another page
  // before it.
  var room = pageHeight - (header.length ? bottom(header[2]) - top(header[0]) : 0);
  var pageTop = 0, bodyTop = 0, pages = 0;
  function startPage(before) {
    var page = newPage(before);
    pageTop = top(page);
    bodyTop = top(before);
    ++pages;
    return page;
  }
  // The top of the body of the page the report breaks at e: below the copy of the page header
  // that follows e, else e's own.
  function bodyTopAfterBreak(e) {
    var h = e.nextElementSibling;
    while (h && blank(h)) h = h.nextElementSibling;
    for (var i = 0; i < header.length && h && h.isEqualNode(header[i]); ++i) h = h.nextElementSibling;
    return header.length && i === header.length && h ? top(h) : top(e);
  }
  // Line breaks and empty anchors just before a page break, or at the report's end, print
  // nothing, but they may run over a page's end (a line break's own box has no height) and
  // make a page of their own: they are not printed.
  function hideBlanksBefore(e) {
    for (var b = e ? e.previousElementSibling : body.lastElementChild; b && blank(b); b = b.previousElementSibling)
      b.style.display = 'none';
  }
  Array.prototype.forEach.call(body.children, function (e) { if (breaksBefore(e)) hideBlanksBefore(e); });
  hideBlanksBefore(null);
  var e = header.length ? header[2].nextElementSibling : body.firstElementChild;
  if (e) bodyTop = top(e);
  for (; e && pages < 10000; e = e.nextElementSibling) {
    if (breaksBefore(e)) {
      pageTop = top(e) - (parseFloat(window.getComputedStyle(e).marginTop) || 0);
      bodyTop = bodyTopAfterBreak(e);
      continue;
    }
    var limit = pageTop + pageHeight;
    if (bottom(e) <= limit) continue;
    var at = e;
    while (staysWithNext(at.previousElementSibling) && top(at.previousElementSibling) > pageTop + 1)
      at = at.previousElementSibling;
    var movable = top(at) > Math.max(pageTop, bodyTop) + 1;
    if (movable && bottom(e) - top(at) <= room) { e = startPage(at); continue; }
    // Higher than a page: the rows of a table that fit stay on this page, and the lines of a
    // text.
    var rest = e.tagName === 'TABLE' ? split(e, limit) : cut(e, limit);
    if (rest) { e = startPage(rest); continue; }
    if (movable) { e = startPage(at); continue; }
    // WebKit breaks the block where it must.
    while (bottom(e) > pageTop + pageHeight) pageTop += pageHeight;
    bodyTop = pageTop;
  }
  return pages;
}))JS";
// WebKit decodes a large picture while the page is shown and prints a picture not yet
// decoded as nothing: the print waits until every picture of the page is decoded. A drawing
// of the report (a JPEG file whose name has one of kReportPictureEndings), with its size
// given and shown, is not decoded for the print: the print shows stand-in k of
// report/PdfPictures.h in its place (a style sheet for print only), which
// the file then replaces in the PDF. The page says when it is ready to print
// (kWebMessageHandler), in lines: kPicturesMessage, the page's title, then "!" and the address
// of each picture that could not be decoded (a file missing or damaged), then "=" and the
// file's URL, a tab and its address for each stand-in k in turn.
constexpr const char* kPreparePicturesScript = R"JS((function (standInFirst, standInColour, drawing) {
  var decoded = [], standIns = [], css = '';
  Array.prototype.forEach.call(document.images, function (p) {
    var name = p.getAttribute('src') || p.src || '?';
    try { name = decodeURIComponent(name); } catch (e) {}
    if (/^file:/i.test(p.src) && drawing.test(p.src) && p.hasAttribute('width') && p.hasAttribute('height') &&
        p.getClientRects().length) {
      var k = standIns.length, canvas = document.createElement('canvas');
      canvas.width = 1;
      canvas.height = standInFirst + k;
      var context = canvas.getContext('2d');
      context.fillStyle = standInColour;
      context.fillRect(0, 0, canvas.width, canvas.height);
      var url = canvas.toDataURL('image/png'), standIn = new Image();
      standIn.src = url;
      decoded.push(standIn.decode().then(function () { return ''; }, function () { return '!' + name; }));
      p.setAttribute('data-montak-stand-in', k);
      css += 'img[data-montak-stand-in="' + k + '"] { content: url(' + url + '); }\n';
      standIns.push('=' + p.src + '\t' + name);
    } else {
      decoded.push(p.decode().then(function () { return ''; }, function () { return '!' + name; }));
    }
  });
  if (css) {
    var style = document.createElement('style');
    style.id = 'montak-stand-ins';
    style.media = 'print';
    style.textContent = css;
    (document.head || document.documentElement).appendChild(style);
  }
  Promise.all(decoded).then(function (missing) {
    var lines = ['pictures', document.title].concat(missing.filter(function (n) { return n; }), standIns);
    window.webkit.messageHandlers.montak.postMessage(lines.join('\n'));
  });
  return 0;
}))JS";
// Run as soon as a page's document has been read (with the test of DrawingFileTest): its
// pictures but the report's drawings are decoded as they arrive, so that
// kPreparePicturesScript finds them decoded or being decoded. A picture that cannot be
// decoded is named by kPreparePicturesScript.
constexpr const char* kDecodeOnLoadScript = R"JS((function (drawing) {
  Array.prototype.forEach.call(document.images, function (p) {
    if (!drawing.test(p.src)) p.decode().catch(function () {});
  });
}))JS";
constexpr const char* kPicturesMessage = "pictures";
constexpr const char* kPrintPagesUndoScript = R"JS((function () {
  var kept = window.montakPrintPages;
  if (kept) {
    delete window.montakPrintPages;
    document.body.innerHTML = kept.body;
    if (kept.style === null) document.documentElement.removeAttribute('style');
    else document.documentElement.setAttribute('style', kept.style);
  }
  var standIns = document.getElementById('montak-stand-ins');
  if (standIns) standIns.parentNode.removeChild(standIns);
  Array.prototype.forEach.call(document.querySelectorAll('img[data-montak-stand-in]'), function (p) {
    p.removeAttribute('data-montak-stand-in');
  });
  if (kept) window.scrollTo(kept.x, kept.y);
})())JS";

// A JavaScript expression: the test of an address that names one of the report's drawings
// (kReportPictureEndings).
std::string DrawingFileTest() {
  std::string test = "/(";
  for (const char* ending : kReportPictureEndings) {
    if (test.size() > 2) test += '|';
    for (const char* c = ending; *c; ++c) test += *c == '.' ? std::string("\\.") : std::string(1, *c);
  }
  return test + ")$/";
}

// The call of kPreparePicturesScript with the stand-ins of report/PdfPictures.h.
std::string PreparePicturesScript() {
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", kStandInRgb[0], kStandInRgb[1], kStandInRgb[2]);
  return std::string(kPreparePicturesScript) + "(" + std::to_string(kStandInFirstHeight) + ", '" + colour + "', " +
         DrawingFileTest() + ")";
}

// The call of kPrintPagesScript for page. WebKit lays a printed page out 1.25 times as wide
// as its printable width in points (a CSS pixel is printed 0.8 point wide) and cuts pages of
// the printable area's shape from that layout; the pages made here are a little shorter,
// so that a block WebKit measures a pixel higher still fits.
std::string PrintPagesScriptFor(const WebPdfPage& page) {
  const double paperWidth = (page.Landscape ? page.HeightMm : page.WidthMm) / 25.4;
  const double paperHeight = (page.Landscape ? page.WidthMm : page.HeightMm) / 25.4;
  const double width = paperWidth - page.MarginLeftInch - page.MarginRightInch;
  const double height = paperHeight - page.MarginTopInch - page.MarginBottomInch;
  if (!(width > 0.0) || !(height > 0.0)) return {};
  const double layoutWidth = width * 72.0 * 1.25;
  const double pageHeight = std::floor(layoutWidth * height / width) * 0.99;
  return std::string(kPrintPagesScript) + "(" + std::to_string(static_cast<int>(layoutWidth)) + ", " +
         std::to_string(static_cast<int>(pageHeight)) + ")";
}

// Why a print stopped at the page's pictures: those that could not be decoded (one a line),
// or none named when the page did not answer in time.
std::string MissingPicturesText(const std::string& missing) {
  const std::string seconds = std::to_string(CBrowserView::Waits.PicturesMs / 1000);
  if (missing.empty())
    return English() ? "the report's pictures were not ready after " + seconds + " s"
                     : "die Bilder des Protokolls waren nach " + seconds + " s nicht fertig";
  std::string names = missing;
  for (auto at = names.find('\n'); at != std::string::npos; at = names.find('\n', at)) names.replace(at, 1, ", ");
  return (English() ? "the report's pictures could not be shown: " : "die Bilder des Protokolls konnten nicht angezeigt werden: ") +
         names;
}

// The page's web process ended (a crash, a kill, too little memory): what the view says.
std::string PageEndedText() {
  return English() ? "the report view's page ended unexpectedly (its web process was ended, perhaps for want of "
                     "memory); the report was loaded again"
                   : "die Seite der Protokollansicht wurde unerwartet beendet (ihr Web-Prozess endete, vielleicht "
                     "aus Speichermangel); das Protokoll wurde neu geladen";
}

// The page's web process does not answer (stopped, or busy without end).
std::string PageSilentText(int waitedMs) {
  const std::string seconds = std::to_string(waitedMs / 1000);
  return English() ? "the report view's page did not answer within " + seconds +
                         " s (its web process is stopped or busy); close the report window and show the report again"
                   : "die Seite der Protokollansicht hat in " + seconds +
                         " s nicht geantwortet (ihr Web-Prozess ist angehalten oder ausgelastet); schließen Sie das "
                         "Protokollfenster und zeigen Sie das Protokoll erneut an";
}

// A message's text from a text that goes inside a sentence.
std::string Sentence(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}

// Whether the view that made a callback still lives.
bool Alive(const std::weak_ptr<bool>& alive) {
  const std::shared_ptr<bool> flag = alive.lock();
  return flag && *flag;
}

}  // namespace

CBrowserView::CBrowserView(wxWindow* parent, CMONTAKDoc* doc) : wxPanel(parent, wxID_ANY), document_(doc) {
  theApp().PageSetup.SaveRegistry();
  // The web view comes from its module, loaded with the first report view.
  std::string error;
  if (const WebModule* module = LoadWebModule(&error)) {
    const std::weak_ptr<bool> alive = alive_;
    WebViewEvents events;
    events.Loaded = [this, alive](const std::string& url, const std::string& target) {
      if (Alive(alive)) OnLoaded(url, target);
    };
    events.Failed = [this, alive](bool cancelled) {
      if (Alive(alive)) OnLoadError(cancelled);
    };
    events.ContextMenu = [this, alive] {
      if (Alive(alive)) CallAfter([this] { OnCommand(kContextMenu); });
    };
    events.Message = [this, alive](const std::string& message) {
      const std::size_t lineEnd = message.find('\n');
      if (!Alive(alive) || message.compare(0, lineEnd, kPicturesMessage) != 0) return;
      picturesAnswered_ = true;
      picturesAnswer_ = lineEnd == std::string::npos ? std::string() : message.substr(lineEnd + 1);
      WakeWait();
    };
    events.ProcessEnded = [this, alive] {
      if (Alive(alive)) OnProcessEnded();
    };
    web_ = module->CreateView(this, kBlankPage, std::move(events));
  }
  if (web_) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(web_, 1, wxEXPAND);
    SetSizer(sizer);
  } else {
    ShowWarning((English() ? "The report view cannot be shown: " : "Die Protokollansicht kann nicht angezeigt werden: ") +
                error);
  }
  Bind(wxEVT_MENU, [this](wxCommandEvent& event) { OnCommand(CommandOfWxId(event.GetId())); });
}

CBrowserView::~CBrowserView() {
  *alive_ = false;
  if (waitLoop_ && wxEventLoopBase::GetActive() == waitLoop_) waitLoop_->Exit();
  if (web_) {
    if (const WebModule* module = LoadWebModule()) module->ReleaseView(web_);
    // Closing during a load stops it.
    if (!navigationDone_ && web_->IsBusy()) web_->Stop();
  }
  theApp().PageSetup.RestoreRegistry();
}

void CBrowserView::SetReportPath(const std::string& path, const std::string& shown) {
  reportPath_ = path;
  shownPath_ = shown.empty() ? path : shown;
}
bool CBrowserView::IsNavigationDone() const { return navigationDone_; }
const std::string& CBrowserView::GetReportPath() const { return reportPath_; }

void CBrowserView::InitialUpdate() {
  navigationDone_ = false;
  navigateCount_ = 0;
  framedAvailable_ = framedShown_ = false;
  NavigateReport();
  if (framedAvailable_) framedShown_ = true;
}

void CBrowserView::WhenLoaded(std::function<void()> then) { whenLoaded_ = std::move(then); }

void CBrowserView::DecodePicturesOnLoad() {
  if (const WebModule* module = LoadWebModule(); module && web_) module->AddPageScript(web_, std::string(kDecodeOnLoadScript) + "(" + DrawingFileTest() + ");");
}

void CBrowserView::PrepareWebView(wxWindow* holder) {
  if (const WebModule* module = LoadWebModule()) module->PrepareView(holder);
}

void CBrowserView::NavigateTo(const std::string& uri) {
  navigationDone_ = false;
  // A new load starts a new web process for a page whose process ended.
  processEnded_ = false;
  requestedUri_ = uri;
  // Without a web view there is nothing to wait for.
  if (!web_) {
    navigationDone_ = true;
    return;
  }
  // The page is laid out at the program's zoom from the start.
  ApplyZoom();
  // The page shown, asked for again (a report made anew), is read again whole: WebKit would
  // show the pictures it kept of the first load, which the new run has replaced. A page still
  // loading is loaded anew: a reload would reload the page shown before it.
  if (uri != kBlankPage && loadedUri_ == uri && web_->GetCurrentURL().utf8_string() == uri)
    web_->Reload(wxWEBVIEW_RELOAD_NO_CACHE);
  else
    web_->LoadURL(wxString::FromUTF8(uri));
}

void CBrowserView::NavigateReport() {
  if (!HasReportPath(reportPath_)) return;
  framedAvailable_ = IsFramedReportPath(shownPath_);
  NavigateTo(FileUri(shownPath_));
  ++navigateCount_;
}

void CBrowserView::NavigateUri(const std::string& uri) { NavigateTo(uri); }

void CBrowserView::OnLoaded(const std::string& url, const std::string& target) {
  // An inner frame's load is not the page's.
  if (!target.empty()) return;
  // The empty page the view starts with is not the page asked for.
  if (url == kBlankPage && requestedUri_ != kBlankPage) return;
  loadedUri_ = url;
  navigationDone_ = true;
  WakeWait();
  // Not inside WebKit's signal: what follows may wait for the page in turn.
  if (whenLoaded_) CallAfter([then = std::move(whenLoaded_)] { then(); });
  whenLoaded_ = nullptr;
}

void CBrowserView::OnLoadError(bool cancelled) {
  // A load that was replaced by another one is no failure of the page.
  if (cancelled) return;
  navigationDone_ = true;
  whenLoaded_ = nullptr;
  WakeWait();
}

void CBrowserView::OnProcessEnded() {
  processEnded_ = true;
  WakeWait();
  // Not inside WebKit's signal; a print or a PDF under way tells of it itself.
  CallAfter([this] {
    if (!printing_) ShowPageAgain(true);
  });
}

void CBrowserView::ShowPageAgain(bool tell) {
  if (!processEnded_ || !web_) return;
  NavigateTo(requestedUri_.empty() ? std::string(kBlankPage) : requestedUri_);
  if (tell) ShowWarning(Sentence(PageEndedText()));
}

bool CBrowserView::RunLoop(const std::function<bool()>& done, int timeoutMs) {
  if (done()) return true;
  // A page whose web process has ended answers nothing.
  if (processEnded_) return false;
  const std::weak_ptr<bool> alive = alive_;
  wxGUIEventLoop loop;
  wxEventLoopBase* outer = waitLoop_;
  waitLoop_ = &loop;
  bool timedOut = false;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    timedOut = true;
    if (wxEventLoopBase::GetActive() == &loop) loop.Exit();
  });
  timer.StartOnce(timeoutMs);
  // Each event that may end the wait (WakeWait) ends the loop; it runs again until done or
  // the time is up. A view closed meanwhile is not touched again.
  while (true) {
    loop.Run();
    if (alive.expired() || !*alive.lock()) return false;
    if (done() || timedOut || processEnded_) break;
  }
  timer.Stop();
  waitLoop_ = outer;
  // The wait around this one looks again at what it waits for.
  if (outer) WakeWait();
  return done();
}

void CBrowserView::WakeWait() {
  if (!waitLoop_) return;
  if (wxEventLoopBase::GetActive() == waitLoop_)
    waitLoop_->Exit();
  else  // another loop runs inside the wait: wake it once that one has ended
    CallAfter([this] { WakeWait(); });
}

bool CBrowserView::WaitForLoad() { return RunLoop([this] { return navigationDone_; }, Waits.LoadMs); }

bool CBrowserView::WaitForAnswer(
    const std::function<std::unique_ptr<WebCall>(std::function<void(bool, const std::string&)>)>& start,
    std::string* answer) {
  bool answered = false;
  bool ok = false;
  const std::weak_ptr<bool> alive = alive_;
  // The call is let go before this returns: its answer never comes later.
  std::unique_ptr<WebCall> call = start([&, this, alive](bool good, const std::string& text) {
    answered = true;
    ok = good;
    *answer = text;
    if (Alive(alive)) WakeWait();
  });
  if (!call) return false;
  return RunLoop([&answered] { return answered; }, Waits.AnswerMs) && ok;
}

bool CBrowserView::AskPage(const std::string& script, std::string* value) {
  const WebModule* module = LoadWebModule();
  if (!web_ || !module) return false;
  return WaitForAnswer([&](auto done) { return module->EvaluateScript(web_, script, std::move(done)); }, value);
}

bool CBrowserView::Answers() {
  std::string value;
  return AskPage("0", &value);
}

bool CBrowserView::ReadPageSource(std::string* source) {
  const WebModule* module = LoadWebModule();
  if (!web_ || !module) return false;
  return WaitForAnswer([&](auto done) { return module->ReadPageSource(web_, std::move(done)); }, source);
}

void CBrowserView::SetZoom(int percent) {
  theApp().BrowserZoomScale = percent;
  ApplyZoom();
}

void CBrowserView::ApplyZoom() {
  if (web_) web_->SetZoomFactor(theApp().BrowserZoomScale / 100.0f);
}

void CBrowserView::ShowVariant(bool framed) {
  if (!framedAvailable_) return;
  framedShown_ = framed;
  NavigateTo(FileUri(framed ? shownPath_ : PlainReportPath(shownPath_)));
  WaitForLoad();
  ApplyZoom();
}

void CBrowserView::WriteSetup() {
  BrowserPageSetup& setup = theApp().PageSetup;
  if (!document_ || !SetupBrowserPrintHeader(document_->Layout, ReportHeaderInputsOf(*document_, Today()), setup))
    setup.WriteToRegistry();
}

bool CBrowserView::PrintPageToPdf(const std::string& pdfPath, std::string* title, std::string* error) {
  const WebModule* module = LoadWebModule();
  if (!web_ || !module) return false;
  const PageStampSetup stamp = PageStampSetupOf(theApp().PageSetup, HeaderFooterFields{});
  bool ended = false;
  bool failed = false;
  const std::weak_ptr<bool> alive = alive_;
  const WebPdfPage page = PdfPageOf(stamp);
  // The pages are laid out at the page's own size, whatever the view's zoom.
  web_->SetZoomFactor(1.0f);
  // WebKit decodes the pictures while the pages are laid out; a page whose pictures are not
  // all there is not printed without them.
  const bool asked = PreparePrint(page);
  // Whether the page answers at all is asked with its pictures (after them, as the page runs
  // what it is asked in turn), so that a page that does not answer is known when their wait
  // ends: the print is given up within the time its message names, not a call's wait later.
  bool answers = false;
  std::unique_ptr<WebCall> probe =
      asked ? module->EvaluateScript(web_, "0", [&answers, this, alive](bool, const std::string&) {
        answers = true;
        if (Alive(alive)) WakeWait();
      })
            : nullptr;
  std::string missing;
  std::vector<std::filesystem::path> standIns;
  const bool pictures = asked && WaitForPictures(title, &missing, &standIns);
  probe.reset();  // its answer never comes later
  if (!Alive(alive)) return false;
  if (!pictures) {
    // A page that did not answer in time is not waited for once more; the page's layout is put
    // back without waiting (a page that does not answer takes it when it answers again).
    pageSilent_ = missing.empty() && !processEnded_ && !answers;
    module->PostScript(web_, kPrintPagesUndoScript);
    ApplyZoom();
    *error = processEnded_ ? PageEndedText() : pageSilent_ ? PageSilentText(Waits.PicturesMs) : MissingPicturesText(missing);
    return false;
  }
  std::unique_ptr<WebCall> job =
      module->PrintToPdf(web_, FileUri(pdfPath), page, [&, this, alive](bool jobFailed, const std::string&) {
        ended = true;
        failed = jobFailed;
        if (Alive(alive)) WakeWait();
      });
  const bool done = job && RunLoop([&ended] { return ended; }, Waits.PrintMs);
  job.reset();
  if (!Alive(alive)) return false;
  // The page is put back as it was shown while the PDF is finished.
  module->PostScript(web_, kPrintPagesUndoScript);
  ApplyZoom();
  std::error_code sizeError;
  if (processEnded_) {
    *error = PageEndedText();
    return false;
  }
  if (!done && !Answers()) {
    pageSilent_ = true;
    *error = PageSilentText(Waits.PrintMs);
    return false;
  }
  if (!done || failed || std::filesystem::file_size(std::filesystem::path(pdfPath), sizeError) == 0 || sizeError) {
    *error = English() ? "the page could not be printed" : "die Seite konnte nicht gedruckt werden";
    return false;
  }
  if (standIns.empty()) return true;
  // The JPEG pictures take their stand-ins' places.
  return PutJpegPictures(pdfPath, pdfPath, standIns, error);
}

bool CBrowserView::PreparePrint(const WebPdfPage& page) {
  picturesAnswered_ = false;
  picturesAnswer_.clear();
  const WebModule* module = LoadWebModule();
  if (!web_ || !module) return false;
  // One request, not waited for: the pictures are decoded while the pages are laid out (a
  // failed layout does not stop the print); the page's answer comes when its pictures are.
  const std::string pagesScript = PrintPagesScriptFor(page);
  module->PostScript(web_, PreparePicturesScript() + ";\n" +
                               (pagesScript.empty() ? "" : "try { " + pagesScript + "; } catch (e) {}\n"));
  return true;
}

bool CBrowserView::WaitForPictures(std::string* title, std::string* missing,
                                   std::vector<std::filesystem::path>* standIns) {
  missing->clear();
  standIns->clear();
  // The page's answer ends the wait, else the time.
  if (!RunLoop([this] { return picturesAnswered_; }, Waits.PicturesMs)) return false;
  const std::size_t titleEnd = std::min(picturesAnswer_.find('\n'), picturesAnswer_.size());
  *title = picturesAnswer_.substr(0, titleEnd);
  std::size_t at = titleEnd;
  while (at < picturesAnswer_.size()) {
    const std::size_t end = std::min(picturesAnswer_.find('\n', at + 1), picturesAnswer_.size());
    const std::string line = picturesAnswer_.substr(at + 1, end - at - 1);
    at = end;
    if (line.empty()) continue;
    std::string name = line.substr(1);
    if (line[0] == '=') {
      // A stand-in's file must be a whole JPEG picture.
      const std::size_t tab = std::min(name.find('\t'), name.size());
      const wxString url = wxString::FromUTF8(name.substr(0, tab));
      const std::filesystem::path file = wxFileName::URLToFileName(url).GetFullPath().utf8_string();
      name = tab < name.size() ? name.substr(tab + 1) : name;
      std::string bytes;
      JpegSize size;
      if (ReadFileBytes(file, bytes) && ReadJpegSize(bytes, &size)) {
        standIns->push_back(file);
        continue;
      }
    }
    *missing += (missing->empty() ? "" : "\n") + name;
  }
  return missing->empty();
}

bool CBrowserView::MakePrintPdf(const std::string& pdfPath, bool forPrint) {
  // A report of an earlier input is never printed: it is made again first, and when that
  // fails (said by the run) nothing is printed.
  if (MakeCurrent && !MakeCurrent()) return false;
  if (!HasReportPath(reportPath_)) return false;
  WriteSetup();
  const std::weak_ptr<bool> alive = alive_;
  printing_ = true;
  pageSilent_ = false;
  const bool framed = framedAvailable_ && framedShown_;
  if (framed) ShowVariant(false);
  bool written = false;
  std::string error;
  if (WaitForLoad()) {
    const std::string pagePdf = TemporaryPdfPath();
    HeaderFooterFields fields;
    if (PrintPageToPdf(pagePdf, &fields.WindowTitle, &error)) {
      // The report of a document never saved lies in the cache under a temporary name,
      // which the print does not show.
      // The address is the report's own, not that of the copy shown, and only as far as the
      // footer of the page layout names it: the project and the file's name, never the
      // folders of the engineer's disk, in a print that goes to others.
      if (!document_ || !document_->GetPathName().empty()) {
        const std::string report = PlainReportPath(reportPath_);
        fields.Url = document_ ? document_->Layout.GetFooterFileText(report)
                               : std::filesystem::path(report).filename().string();
      }
      fields.Date = PrintDateText(Today(), document_ ? document_->Report.Language : theApp().GuiLanguage);
      PageStampSetup stamp = PageStampSetupOf(theApp().PageSetup, fields);
      if (document_) stamp.Metadata = PdfMetadataOf(*document_);
      written = StampHeaderFooter(pagePdf, pdfPath, stamp, &error);
    }
    std::remove(pagePdf.c_str());
  } else if (!processEnded_) {
    // A page that never loaded is told as one that stopped answering once loaded.
    pageSilent_ = true;
    error = PageSilentText(Waits.LoadMs);
  }
  if (!Alive(alive)) return written;
  printing_ = false;
  // A page whose web process ended is loaded again (which the one message says); a page that
  // does not answer is not waited for once more.
  if (processEnded_ && error.empty()) error = PageEndedText();
  if (framed && !pageSilent_) {
    ShowVariant(true);
  } else if (framed) {
    framedShown_ = true;
    NavigateTo(FileUri(shownPath_));
  } else {
    ShowPageAgain(false);
  }
  // A PDF made for a print job has a temporary name the engineer never asked for: the report
  // was not printed.
  if (!written && !error.empty() && forPrint)
    ShowWarning((English() ? "The report was not printed: " : "Der Bericht wurde nicht gedruckt: ") + error);
  else if (!written && !error.empty())
    ShowWarning((English() ? "Cannot write the PDF file " : "PDF-Datei kann nicht geschrieben werden: ") + pdfPath +
                " (" + error + ")");
  return written;
}

std::string CBrowserView::PageTitle() {
  if (!web_) return {};
  // WebKit may tell the title a moment after the load: the page itself knows it.
  std::string title = web_->GetCurrentTitle().utf8_string();
  if (title.empty() && !AskPage("document.title", &title)) title.clear();
  return title;
}

bool CBrowserView::PrintToPdf(const std::string& pdfPath) { return MakePrintPdf(pdfPath); }

wxString CBrowserView::JobTitle() {
  return document_ ? wxString::FromUTF8(document_->GetTitleName()) : wxString::FromUTF8(PageTitle());
}

void CBrowserView::PrintReport(bool prompt) {
  const std::string pdf = TemporaryPdfPath();
  if (!MakePrintPdf(pdf, true)) {
    std::remove(pdf.c_str());
    return;
  }
  PdfPrintout printout(pdf, JobTitle());
  std::remove(pdf.c_str());
  if (!printout.IsOk()) return;
  wxPrintDialogData dialogData(PrintDataOfApp());
  wxPrinter printer(&dialogData);
  // A job the printing system refused or did not answer about is a failed print too.
  std::string printerName;
  const PrintFate fate = PrintFollowedJob(printer, this, printout, prompt, &printerName);
  if (fate == PrintFate::kFailed && wxPrinter::GetLastError() == wxPRINTER_ERROR)
    ShowWarning(English() ? "Printing failed." : "Drucken fehlgeschlagen.");
  else if (NotPrintedByPrintingSystem(fate))
    ShowWarning(NotPrintedMessage(JobTitle().utf8_string(), printerName, fate));
}

void CBrowserView::PrintPreview() {
  const std::string pdf = TemporaryPdfPath();
  if (!MakePrintPdf(pdf, true)) {
    std::remove(pdf.c_str());
    return;
  }
  const wxString title = JobTitle();
  auto* preview = new NamedPrintPreview(new PdfPrintout(pdf, title), new PdfPrintout(pdf, title),
                                     new wxPrintDialogData(PrintDataOfApp()));
  std::remove(pdf.c_str());
  if (!preview->IsOk()) {
    delete preview;
    return;
  }
  // The window has its size and place from the start, wholly on the screen: made at the
  // default size, GTK laid out its bar of buttons in a window 43 pixels high before it grew
  // and warned of the buttons' negative content height.
  wxWindow* parent = wxGetTopLevelParent(this);
  const wxRect place = CentredInWorkArea(DisplayWorkArea(parent), wxSize(900, 700));
  auto* frame = new wxPreviewFrame(preview, parent,
                                   wxString::FromUTF8(CMONTAKApp::kTitle) +
                                       (English() ? " - Print Preview" : " - Druckvorschau"),
                                   place.GetPosition(), place.GetSize());
  frame->Initialize();
  frame->Show();
}

void CBrowserView::AskPdf() {
  std::filesystem::path proposed = std::filesystem::path(PlainReportPath(reportPath_)).replace_extension(".pdf");
  CFileDialog dialog(this, English() ? "Save PDF" : "PDF speichern", wxString::FromUTF8(proposed.parent_path().string()),
                     wxString::FromUTF8(proposed.filename().string()), "PDF (*.pdf)|*.pdf",
                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return;
  const std::string pdf = WithExtensionAsked(dialog.GetPath().utf8_string(), ".pdf");
  if (!pdf.empty()) PrintToPdf(pdf);
}

int CBrowserView::FindText(const std::string& text) {
  if (!web_) return 0;
  const long found = web_->Find(wxString::FromUTF8(text));
  return found == wxNOT_FOUND ? 0 : static_cast<int>(found);
}

void CBrowserView::ShowFind() {
  auto* data = new wxFindReplaceData(wxFR_DOWN);
  auto* dialog = new wxFindReplaceDialog(this, data, English() ? "Find" : "Suchen");
  auto find = [this](wxFindDialogEvent& event) { FindText(event.GetFindString().utf8_string()); };
  dialog->Bind(wxEVT_FIND, find);
  dialog->Bind(wxEVT_FIND_NEXT, find);
  dialog->Bind(wxEVT_FIND_CLOSE, [dialog, data](wxFindDialogEvent&) {
    dialog->Destroy();
    delete data;
  });
  dialog->Show();
}

void CBrowserView::ShowSource() {
  if (!web_) return;
  std::string page;
  if (!ReadPageSource(&page)) {
    // A page whose web process ended is loaded again, and that says so itself.
    if (!processEnded_) ShowWarning(Sentence(PageSilentText(Waits.AnswerMs)));
    return;
  }
  // The report's file is UTF-16LE with its byte-order mark; other pages are UTF-8.
  const wxString source =
      wxString::FromUTF8(page.rfind("\xFF\xFE", 0) == 0 ? DecodeUtf16LE(std::string_view(page).substr(2)) : page);
  auto* frame = new wxFrame(wxGetTopLevelParent(this), wxID_ANY,
                            (English() ? "HTML source - " : "HTML-Quelle - ") + web_->GetCurrentURL(),
                            wxDefaultPosition, wxSize(800, 600));
  auto* text = new wxTextCtrl(frame, wxID_ANY, source, wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
  text->SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)));
  sourceWindow_ = frame;
  frame->Bind(wxEVT_DESTROY, [this, frame](wxWindowDestroyEvent& event) {
    if (event.GetEventObject() == frame && sourceWindow_ == frame) sourceWindow_ = nullptr;
    event.Skip();
  });
  frame->Show();
}

std::unique_ptr<wxMenu> CBrowserView::CreateContextMenu() const {
  std::unique_ptr<wxMenu> menu(LoadPopupMenu(kMenuReport));
  if (!menu) menu = std::make_unique<wxMenu>();
  for (wxMenuItem* item : menu->GetMenuItems())
    if (!item->IsSeparator()) item->Enable(IsCommandEnabled(CommandOfWxId(item->GetId())));
  if (wxMenuItem* word = menu->FindItem(WxCommandId(kOpenWord)))
    word->SetHelp(NoWordText(English()));
  return menu;
}

void CBrowserView::ShowContextMenu() {
  const std::unique_ptr<wxMenu> menu = CreateContextMenu();
  PopupMenu(menu.get(), ScreenToClient(wxGetMousePosition()));
}

bool CBrowserView::IsCommandEnabled(int command) const {
  const int zoom = theApp().BrowserZoomScale;
  switch (command) {
    case kZoomAll: return CanReportZoomAll(zoom);
    case kZoomIn: return CanReportZoomIn(zoom);
    case kZoomOut: return CanReportZoomOut(zoom);
    case kReload: return document_ && !document_->GetPathName().empty() && RunReport != nullptr;
    case kPlain: return framedAvailable_ && framedShown_;
    case kFramed: return framedAvailable_ && !framedShown_;
    case kOpenWord: return false;  // Word does not exist here
    case kPrint:
    case kPrintReport:
    case kDirectPrint:
    case kPdf:
    case kPdfBrowser: return HasReportPath(reportPath_);
    case kOpenBrowser:
    case kOpenWriter: return document_ != nullptr;
    default: return true;
  }
}

bool CBrowserView::IsCommandChecked(int command) const {
  if (command == kPlain) return framedAvailable_ && !framedShown_;
  if (command == kFramed) return framedAvailable_ && framedShown_;
  return false;
}

void CBrowserView::OnCommand(int command) {
  switch (command) {
    case kContextMenu: ShowContextMenu(); return;
    case kZoomAll: SetZoom(kReportZoomAll); return;
    case kZoomIn: SetZoom(ReportZoomIn(theApp().BrowserZoomScale)); return;
    case kZoomOut: SetZoom(ReportZoomOut(theApp().BrowserZoomScale)); return;
    case kReload:
      if (IsCommandEnabled(kReload)) RunReport(true, true);
      return;
    case kPlain:
      if (IsCommandEnabled(kPlain)) ShowVariant(false);
      return;
    case kFramed:
      if (IsCommandEnabled(kFramed)) ShowVariant(true);
      return;
    case kSelectAll:
      if (web_) web_->SelectAll();
      return;
    case kCopy:
      if (web_) web_->Copy();
      return;
    case kFind: ShowFind(); return;
    case kSource: ShowSource(); return;
    case kPrint:
    case kPrintReport:
      if (HasReportPath(reportPath_)) PrintReport(true);
      return;
    case kDirectPrint:
      if (HasReportPath(reportPath_)) PrintReport(false);
      return;
    case kPreview:
      if (HasReportPath(reportPath_)) PrintPreview();
      return;
    case kPdf:
    case kPdfBrowser:
      if (HasReportPath(reportPath_)) AskPdf();
      return;
    case kOpenBrowser:
    case kOpenWriter:
      // The main frame's report run with that output target.
      if (wxWindow* frame = wxGetTopLevelParent(this)) {
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
      }
      return;
    default: return;
  }
}

bool CBrowserView::CheckUpdatePage(const std::string& url) {
  NavigateTo(url);
  if (!WaitForLoad()) return false;
  std::string text;
  if (!AskPage("document.body ? document.body.innerText : ''", &text)) return false;
  const std::string title = theApp().Settings.GetUpdateTitle();
  return !title.empty() && text.find(title) != std::string::npos;
}

void CBrowserView::TestUpdatePages() {
  const AppSettings& settings = theApp().Settings;
  std::string url = settings.GetUpdateUrl(1);
  bool found = update::IsHttpsUrl(url) && CheckUpdatePage(url);
  if (!found) {
    url = settings.GetUpdateUrl(0);
    found = update::IsHttpsUrl(url) && CheckUpdatePage(url);
  }
  ShowWarning(url + (found ? " is found" : " is not found"));
}

namespace {

// The modal dialog that runs now; null when none does.
wxDialog* RunningModalDialog() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal() && dialog->IsShown()) return dialog;
  return nullptr;
}

// The least room beside a dialog that shows a page.
constexpr int kLeastBesideWidth = 240, kLeastBesideHeight = 180;

// The largest room of the screen beside the dialog (left, right, above or below it), at most
// as large as wanted.
wxRect BesideDialog(const wxDialog& dialog, const wxSize& wanted) {
  const int display = wxDisplay::GetFromWindow(&dialog);
  const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
  const wxRect d = dialog.GetScreenRect();
  const wxRect rooms[] = {
      {area.x, area.y, d.x - area.x, area.height},
      {d.GetRight() + 1, area.y, area.GetRight() - d.GetRight(), area.height},
      {area.x, area.y, area.width, d.y - area.y},
      {area.x, d.GetBottom() + 1, area.width, area.GetBottom() - d.GetBottom()},
  };
  wxRect best;
  for (const wxRect& room : rooms)
    if (room.width > 0 && room.height > 0 &&
        static_cast<long>(room.width) * room.height > static_cast<long>(best.width) * best.height)
      best = room;
  // No room of use beside it: in the middle of the screen.
  if (best.width < kLeastBesideWidth || best.height < kLeastBesideHeight) return CentredInWorkArea(area, wanted);
  // Beside it against the dialog, not at the screen's far edge.
  const wxSize size(std::min(best.width, wanted.x), std::min(best.height, wanted.y));
  const int x = best.x + best.width == d.x ? d.x - size.x : best.x;
  const int y = best.y + best.height == d.y ? d.y - size.y : best.y;
  return {wxPoint(x, y), size};
}

// The name of the program's own HTML windows, by which ClosePageWindows finds them.
constexpr const char* kPageWindowName = "montak-page";

}  // namespace

void ClosePageWindows() {
  for (wxWindow* window : std::vector<wxWindow*>(wxTopLevelWindows.begin(), wxTopLevelWindows.end()))
    if (window->GetName() == kPageWindowName && !window->IsBeingDeleted()) window->Destroy();
}

void InstallBrowserWindowHooks() {
  theApp().OpenInOwnWindow = [](const std::string& uri) {
    // Opened from a modal dialog (the project's contents, a page's help), the window stands
    // beside the dialog, not over it, and takes its input and its close box while the dialog
    // runs: it is a group of windows of its own, which the dialog's hold on the program's
    // windows does not reach.
    const wxSize wanted(900, 700);
    wxDialog* modal = RunningModalDialog();
    // Else in the middle of the main window's screen, wholly on it (where the desktop put it,
    // its lower part could lie below the screen's edge).
    const wxRect place =
        modal ? BesideDialog(*modal, wanted) : CentredInWorkArea(DisplayWorkArea(wxTheApp->GetTopWindow()), wanted);
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(CMONTAKApp::kTitle), place.GetPosition(),
                              place.GetSize(), wxDEFAULT_FRAME_STYLE, kPageWindowName);
    if (modal) {
      // wx lets the close box close a frame while a modal dialog runs only for a window that
      // counts as a dialog.
      frame->SetExtraStyle(frame->GetExtraStyle() | wxTOPLEVEL_EX_DIALOG);
      GtkWindowGroup* group = gtk_window_group_new();
      gtk_window_group_add_window(group, GTK_WINDOW(frame->GetHandle()));
      g_object_unref(group);
    }
    auto* view = new CBrowserView(frame, nullptr);
    // Escape closes the window, as it closes the program's other windows.
    frame->Bind(wxEVT_CHAR_HOOK, [frame](wxKeyEvent& event) {
      if (event.GetKeyCode() == WXK_ESCAPE)
        frame->Close();
      else
        event.Skip();
    });
    view->NavigateUri(uri);
    frame->Show();
    // The page has the keyboard: without a focused window in it the frame, though active,
    // never saw the keys (Escape did not close it until the page was clicked).
    if (wxWebView* web = view->GetWebView()) web->SetFocus();
    return true;
  };
  theApp().OpenWithDefaultApplication = [](const std::string& path) {
    return wxLaunchDefaultApplication(wxString::FromUTF8(path));
  };
}
