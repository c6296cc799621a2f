#include "ui/WxMessageSink.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/msgdlg.h>

#include <algorithm>

#include "app/MONTAK.h"
#include "ui/MessageDlg.h"

namespace {

// The room of the window manager's icon and buttons in a title bar, in pixels.
constexpr int kTitleBarButtons = 120;

// GTK's message box is as wide as its text: with a short text the window manager cut the
// title ("MONT…Design"). When one is shown it is made at least as wide as its title in the
// title bar's bolder face with the buttons beside it.
gboolean WidenToTitle(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
  GObject* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (!GTK_IS_MESSAGE_DIALOG(object)) return TRUE;
  GtkWidget* widget = GTK_WIDGET(object);
  const gchar* title = gtk_window_get_title(GTK_WINDOW(widget));
  if (!title) return TRUE;
  PangoLayout* layout = gtk_widget_create_pango_layout(widget, title);
  int width = 0;
  pango_layout_get_pixel_size(layout, &width, nullptr);
  g_object_unref(layout);
  int requested = -1;
  gtk_widget_get_size_request(widget, &requested, nullptr);
  gtk_widget_set_size_request(widget, std::max(requested, width * 5 / 4 + kTitleBarButtons), -1);
  return TRUE;
}

void WidenMessageBoxesToTheirTitles() {
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  g_signal_add_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), 0, &WidenToTitle, nullptr, nullptr);
}

int Box(const std::string& text, long style) {
  WidenMessageBoxesToTheirTitles();
  return wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(CMONTAKApp::kTitle), style);
}
}  // namespace

void WxMessageSink::Warning(const std::string& text) { Box(text, wxOK | wxICON_EXCLAMATION); }
void WxMessageSink::Info(const std::string& text) { Box(text, wxOK | wxICON_INFORMATION); }
// The program's own message box with Yes and No.
bool WxMessageSink::Question(const std::string& text) { return AskYesNo(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, text); }
