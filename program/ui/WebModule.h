#pragma once
// The web view of the report windows lives in a module of its own beside the program
// (kWebModuleFile), loaded when the first report view is made: WebKit and the libraries it
// brings stay out of the program's start. The module holds only what needs WebKit or wx's
// web view library (making the view, its events, printing its page into a PDF file); the
// report view itself stays in the program and talks to the view through its virtual
// functions. Only wx and the standard library are named here, so that the module builds on
// this header alone.
#include <functional>
#include <memory>
#include <string>

class wxWebView;
class wxWindow;

// The paper of the page printed into a PDF file and its margins.
struct WebPdfPage {
  double WidthMm = 210.0;
  double HeightMm = 297.0;
  bool Landscape = false;
  double MarginTopInch = 0.0;
  double MarginBottomInch = 0.0;
  double MarginLeftInch = 0.0;
  double MarginRightInch = 0.0;
};

// What a web view tells its owner; each one may be left unset.
struct WebViewEvents {
  // A load has ended: url, and target "" for the page itself or an inner frame's name.
  std::function<void(const std::string& url, const std::string& target)> Loaded;
  // A load failed; cancelled when another load took its place.
  std::function<void(bool cancelled)> Failed;
  // A right click in the page (WebKit's own menu is refused).
  std::function<void()> ContextMenu;
  // The page's script sent message (kWebMessageHandler.postMessage), as wx hands it over.
  std::function<void(const std::string& message)> Message;
  // The page's web process ended (it crashed, was killed or ran out of memory): the view
  // shows nothing and answers nothing until a page is loaded again.
  std::function<void()> ProcessEnded;
};

// The name the page's script sends its messages to the view by:
// window.webkit.messageHandlers.montak.postMessage(...).
inline constexpr const char* kWebMessageHandler = "montak";

// A call into a view's page while it runs (a print into a PDF file, a script, reading the
// page's source); destroying it lets go of the call, whose end is then told to no one.
class WebCall {
public:
  virtual ~WebCall() = default;
};

class WebModule {
public:
  virtual ~WebModule() = default;
  // A web view on parent showing url, zooming the page's layout: the view PrepareView made,
  // when there is one, else a new one.
  virtual wxWebView* CreateView(wxWindow* parent, const std::string& url, WebViewEvents events) const = 0;
  // Makes a hidden web view on holder for the next CreateView to take, unless one is ready:
  // WebKit starts its web process for it (a second or more) while the program goes on, and
  // the view that takes it shows its page without that wait. The view goes with holder.
  virtual void PrepareView(wxWindow* holder) const = 0;
  // The view tells its owner nothing more (before the owner goes).
  virtual void ReleaseView(wxWebView* view) const = 0;
  // Runs script in the view's page without waiting for it: the page runs it after what it
  // was asked before, and before what it is asked after.
  virtual void PostScript(wxWebView* view, const std::string& script) const = 0;
  // Runs script in each page the view loads from now on, as soon as its document has been
  // read (its pictures may still be loading).
  virtual void AddPageScript(wxWebView* view, const std::string& script) const = 0;
  // Runs script in the view's page; done(ok, value) gets the script's value as text once it
  // has run (ok false, value the reason, when it failed). Null without a page. Nothing waits:
  // the caller keeps its own time limit.
  virtual std::unique_ptr<WebCall> EvaluateScript(wxWebView* view, const std::string& script,
                                                  std::function<void(bool ok, const std::string& value)> done) const = 0;
  // Reads the source of the view's page; done(ok, source) as for EvaluateScript.
  virtual std::unique_ptr<WebCall> ReadPageSource(wxWebView* view,
                                                  std::function<void(bool ok, const std::string& source)> done) const = 0;
  // Prints the view's page into the PDF file at fileUri on page; done(failed, error) is called
  // once when the job has ended. Null when the view has no page to print.
  virtual std::unique_ptr<WebCall> PrintToPdf(wxWebView* view, const std::string& fileUri,
                                                  const WebPdfPage& page,
                                                  std::function<void(bool failed, const std::string& error)> done) const = 0;
};

// The module's file beside the program and the C function it exports, which gives its one
// WebModule.
inline constexpr const char* kWebModuleFile = "montak.webview.so";
inline constexpr const char* kWebModuleEntry = "MontakWebModule";
using WebModuleEntry = const WebModule* (*)();

// The module, loaded from the program's folder at the first call; null, and error says why,
// when it cannot be loaded. A failed load is not tried again.
const WebModule* LoadWebModule(std::string* error = nullptr);
