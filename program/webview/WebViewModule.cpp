// The web view module (montak.webview.so): wx's web view on WebKitGTK for the report
// windows, loaded by the program when it makes its first report view (ui/WebModule.h).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>
#include <wx/webview.h>
#include <wx/weakref.h>

#include <memory>
#include <string>

#include "ui/WebModule.h"

namespace {

constexpr const char* kBlankPage = "about:blank";

// WebKit's context menu gives way to the owner's.
gboolean OnContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return TRUE;
}

void DeleteContextMenuHandler(gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); }

// A message of the page's script (kWebMessageHandler) goes to the owner as text.
void OnScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
  (*static_cast<std::function<void(const std::string&)>*>(data))(text ? text : "");
  g_free(text);
}

void DeleteMessageHandler(gpointer data, GClosure*) {
  delete static_cast<std::function<void(const std::string&)>*>(data);
}

// A new web view on parent showing url, zooming the page's layout, its page's script able to
// send messages (kWebMessageHandler). The handler is registered with WebKit directly: wx's
// AddScriptMessageHandler runs a script in the page and waits for it, that is for WebKit's
// web process to start and show its first page, before the view is even shown.
wxWebView* NewView(wxWindow* parent, const wxString& url) {
  wxWebView* view = wxWebView::New(parent, wxID_ANY, url);
  auto* native = view ? static_cast<WebKitWebView*>(view->GetNativeBackend()) : nullptr;
  if (!native) return view;
  view->SetZoomType(wxWEBVIEW_ZOOM_TYPE_LAYOUT);
  webkit_user_content_manager_register_script_message_handler(webkit_web_view_get_user_content_manager(native),
                                                              kWebMessageHandler);
  return view;
}

// The page's web process ended: the owner hears it, whatever the reason.
void OnProcessEnded(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
}

void DeleteProcessEndedHandler(gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); }

// One asynchronous call into the page (a script, the page's source): WebKit answers through
// the pending state, which the call and WebKit's callback share, so that it lives until both
// have let go (an answer after the call was let go goes to no one). A page that never answers
// keeps that small state.
class PageCall : public WebCall {
public:
  using Done = std::function<void(bool ok, const std::string& text)>;
  struct Pending {
    Done done;
    GCancellable* cancellable = g_cancellable_new();
    ~Pending() { g_object_unref(cancellable); }
    void End(bool ok, const std::string& text) {
      if (done) done(ok, text);
      done = nullptr;
    }
  };
  explicit PageCall(Done done) : pending_(std::make_shared<Pending>()) { pending_->done = std::move(done); }
  ~PageCall() override {
    pending_->done = nullptr;
    g_cancellable_cancel(pending_->cancellable);
  }
  GCancellable* Cancellable() const { return pending_->cancellable; }
  // WebKit's share of the state, for its callback (which deletes it).
  gpointer CallbackData() const { return new std::shared_ptr<Pending>(pending_); }

private:
  std::shared_ptr<Pending> pending_;
};

void OnScriptValue(GObject* source, GAsyncResult* result, gpointer data) {
  const std::unique_ptr<std::shared_ptr<PageCall::Pending>> shared(static_cast<std::shared_ptr<PageCall::Pending>*>(data));
  PageCall::Pending* pending = shared->get();
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
  if (value) {
    char* text = jsc_value_to_string(value);
    pending->End(true, text ? text : "");
    g_free(text);
    g_object_unref(value);
  } else {
    pending->End(false, error && error->message ? error->message : "");
  }
  if (error) g_error_free(error);
}

void OnPageSource(GObject* source, GAsyncResult* result, gpointer data) {
  const std::unique_ptr<std::shared_ptr<PageCall::Pending>> shared(static_cast<std::shared_ptr<PageCall::Pending>*>(data));
  PageCall::Pending* pending = shared->get();
  GError* error = nullptr;
  gsize length = 0;
  guchar* bytes = webkit_web_resource_get_data_finish(WEBKIT_WEB_RESOURCE(source), result, &length, &error);
  if (bytes)
    pending->End(true, std::string(reinterpret_cast<const char*>(bytes), length));
  else
    pending->End(false, error && error->message ? error->message : "");
  g_free(bytes);
  if (error) g_error_free(error);
}

// The view PrepareView made for the next CreateView; it goes with its holder.
wxWeakRef<wxWebView>& PreparedView() {
  static wxWeakRef<wxWebView> prepared;
  return prepared;
}

// One print job of WebKit's print operation: its signals reach done once.
class PrintJob : public WebCall {
public:
  PrintJob(WebKitPrintOperation* operation, GtkPrintSettings* settings, GtkPageSetup* page,
           std::function<void(bool, const std::string&)> done)
      : operation_(operation), settings_(settings), page_(page), done_(std::move(done)) {
    g_signal_connect(operation_, "finished", G_CALLBACK(OnFinished), this);
    g_signal_connect(operation_, "failed", G_CALLBACK(OnFailed), this);
  }
  ~PrintJob() override {
    g_signal_handlers_disconnect_by_data(operation_, this);
    g_object_unref(page_);
    g_object_unref(settings_);
    g_object_unref(operation_);
  }
  void Start() { webkit_print_operation_print(operation_); }

private:
  static void OnFinished(WebKitPrintOperation*, gpointer data) { static_cast<PrintJob*>(data)->End(false, {}); }
  static void OnFailed(WebKitPrintOperation*, GError* error, gpointer data) {
    static_cast<PrintJob*>(data)->End(true, error && error->message ? error->message : "");
  }
  void End(bool failed, const std::string& error) {
    if (ended_) return;
    ended_ = true;
    if (done_) done_(failed, error);
  }

  WebKitPrintOperation* operation_;
  GtkPrintSettings* settings_;
  GtkPageSetup* page_;
  std::function<void(bool, const std::string&)> done_;
  bool ended_ = false;
};

GtkPageSetup* GtkPageSetupOf(const WebPdfPage& page) {
  GtkPageSetup* setup = gtk_page_setup_new();
  GtkPaperSize* size = gtk_paper_size_new_custom("montak", "MONTAK", page.WidthMm, page.HeightMm, GTK_UNIT_MM);
  gtk_page_setup_set_paper_size(setup, size);
  gtk_paper_size_free(size);
  gtk_page_setup_set_orientation(setup,
                                 page.Landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE : GTK_PAGE_ORIENTATION_PORTRAIT);
  gtk_page_setup_set_top_margin(setup, page.MarginTopInch, GTK_UNIT_INCH);
  gtk_page_setup_set_bottom_margin(setup, page.MarginBottomInch, GTK_UNIT_INCH);
  gtk_page_setup_set_left_margin(setup, page.MarginLeftInch, GTK_UNIT_INCH);
  gtk_page_setup_set_right_margin(setup, page.MarginRightInch, GTK_UNIT_INCH);
  return setup;
}

class WebKitModule : public WebModule {
public:
  wxWebView* CreateView(wxWindow* parent, const std::string& url, WebViewEvents events) const override {
    const wxString page = url.empty() ? wxString(kBlankPage) : wxString::FromUTF8(url);
    wxWebView* view = PreparedView().get();
    PreparedView().Release();
    if (view && view->Reparent(parent)) {
      view->Show();
      if (page != kBlankPage) view->LoadURL(page);
    } else {
      if (view) view->Destroy();
      view = NewView(parent, page);
    }
    if (!view) return nullptr;
    auto* native = static_cast<WebKitWebView*>(view->GetNativeBackend());
    if (events.Loaded)
      view->Bind(wxEVT_WEBVIEW_LOADED, [loaded = events.Loaded](wxWebViewEvent& event) {
        event.Skip();
        loaded(event.GetURL().utf8_string(), event.GetTarget().utf8_string());
      });
    if (events.Failed)
      view->Bind(wxEVT_WEBVIEW_ERROR, [failed = events.Failed](wxWebViewEvent& event) {
        event.Skip();
        failed(event.GetInt() == wxWEBVIEW_NAV_ERR_USER_CANCELLED);
      });
    if (events.Message && native)
      g_signal_connect_data(webkit_web_view_get_user_content_manager(native),
                            (std::string("script-message-received::") + kWebMessageHandler).c_str(),
                            G_CALLBACK(OnScriptMessage),
                            new std::function<void(const std::string&)>(std::move(events.Message)),
                            DeleteMessageHandler, GConnectFlags(0));
    if (events.ProcessEnded && native)
      g_signal_connect_data(native, "web-process-terminated", G_CALLBACK(OnProcessEnded),
                            new std::function<void()>(std::move(events.ProcessEnded)), DeleteProcessEndedHandler,
                            GConnectFlags(0));
    if (events.ContextMenu && native)
      g_signal_connect_data(native, "context-menu", G_CALLBACK(OnContextMenu),
                            new std::function<void()>(events.ContextMenu), DeleteContextMenuHandler,
                            GConnectFlags(0));
    return view;
  }

  void PrepareView(wxWindow* holder) const override {
    if (PreparedView() || !holder) return;
    wxWebView* view = NewView(holder, kBlankPage);
    if (!view) return;
    view->Hide();
    PreparedView() = view;
  }

  void ReleaseView(wxWebView* view) const override {
    // WebKit's signals go now; the owner's wx handlers check themselves whether their owner
    // still lives.
    if (auto* native = view ? static_cast<WebKitWebView*>(view->GetNativeBackend()) : nullptr) {
      g_signal_handlers_disconnect_matched(native, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                           reinterpret_cast<gpointer>(OnContextMenu), nullptr);
      g_signal_handlers_disconnect_matched(native, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                           reinterpret_cast<gpointer>(OnProcessEnded), nullptr);
      g_signal_handlers_disconnect_matched(webkit_web_view_get_user_content_manager(native), G_SIGNAL_MATCH_FUNC, 0,
                                           0, nullptr, reinterpret_cast<gpointer>(OnScriptMessage), nullptr);
    }
  }

  void PostScript(wxWebView* view, const std::string& script) const override {
    // No answer is asked for: nothing is called back, whether or not the view is still there.
    if (auto* native = view ? static_cast<WebKitWebView*>(view->GetNativeBackend()) : nullptr)
      webkit_web_view_evaluate_javascript(native, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  std::unique_ptr<WebCall> EvaluateScript(wxWebView* view, const std::string& script,
                                          PageCall::Done done) const override {
    auto* native = view ? static_cast<WebKitWebView*>(view->GetNativeBackend()) : nullptr;
    if (!native) return nullptr;
    auto call = std::make_unique<PageCall>(std::move(done));
    webkit_web_view_evaluate_javascript(native, script.c_str(), -1, nullptr, nullptr, call->Cancellable(),
                                        OnScriptValue, call->CallbackData());
    return call;
  }

  std::unique_ptr<WebCall> ReadPageSource(wxWebView* view, PageCall::Done done) const override {
    auto* native = view ? static_cast<WebKitWebView*>(view->GetNativeBackend()) : nullptr;
    WebKitWebResource* resource = native ? webkit_web_view_get_main_resource(native) : nullptr;
    if (!resource) return nullptr;
    auto call = std::make_unique<PageCall>(std::move(done));
    webkit_web_resource_get_data(resource, call->Cancellable(), OnPageSource, call->CallbackData());
    return call;
  }

  void AddPageScript(wxWebView* view, const std::string& script) const override {
    auto* native = view ? static_cast<WebKitWebView*>(view->GetNativeBackend()) : nullptr;
    if (!native) return;
    WebKitUserScript* added =
        webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END, nullptr, nullptr);
    webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(native), added);
    webkit_user_script_unref(added);
  }

  std::unique_ptr<WebCall> PrintToPdf(wxWebView* view, const std::string& fileUri, const WebPdfPage& page,
                                          std::function<void(bool, const std::string&)> done) const override {
    auto* native = view ? static_cast<WebKitWebView*>(view->GetNativeBackend()) : nullptr;
    if (!native) return nullptr;
    WebKitPrintOperation* operation = webkit_print_operation_new(native);
    GtkPrintSettings* settings = gtk_print_settings_new();
    // GTK names its file printer in the toolkit's language ("In Datei drucken" in a German run).
    gtk_print_settings_set_printer(settings, g_dgettext("gtk30", "Print to File"));
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, fileUri.c_str());
    GtkPageSetup* setup = GtkPageSetupOf(page);
    webkit_print_operation_set_print_settings(operation, settings);
    webkit_print_operation_set_page_setup(operation, setup);
    auto job = std::make_unique<PrintJob>(operation, settings, setup, std::move(done));
    job->Start();
    return job;
  }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const WebModule* MontakWebModule() {
  static const WebKitModule module;
  return &module;
}
