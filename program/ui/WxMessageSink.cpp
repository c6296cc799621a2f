#include "ui/WxMessageSink.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdio>

#include "app/MONTAK.h"
#include "base/TextHelpers.h"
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

// Each label of a message box's text area, walked with what is done to it (the hook's data).
using LabelSetting = void (*)(GtkLabel*);

void SetLabels(GtkWidget* widget, gpointer setting) {
  if (GTK_IS_LABEL(widget))
    reinterpret_cast<LabelSetting>(setting)(GTK_LABEL(widget));
  else if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(GTK_CONTAINER(widget), &SetLabels, setting);
}

gboolean SetLabelsOfBox(GSignalInvocationHint*, guint, const GValue* values, gpointer setting) {
  GObject* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (GTK_IS_MESSAGE_DIALOG(object))
    SetLabels(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(object)), setting);
  return TRUE;
}

// GTK's message box breaks its lines only between words: a word wider than the screen (a
// long path) made the box wider than the screen. Its labels break a word where it reaches the
// line's end, so the whole text stays readable.
void BreakLongWords(GtkLabel* label) { gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD_CHAR); }

// A message box's text is selectable (it can be copied with the mouse), and GTK selects the
// whole of a selectable label that takes the keyboard focus: the question then showed as
// selected text, and Tab went through the text before the buttons. The text takes no focus;
// the buttons have the keyboard.
void KeepFocusOff(GtkLabel* label) {
  gtk_widget_set_can_focus(GTK_WIDGET(label), FALSE);
  gtk_label_select_region(label, 0, 0);
}

// The letter a button's label underlines ("_No": n), or GDK_KEY_VoidSymbol. The label is
// looked for inside the button: a stock button ("gtk-no") shows its own.
void FindMnemonic(GtkWidget* widget, gpointer key) {
  if (GTK_IS_LABEL(widget))
    *static_cast<guint*>(key) = gtk_label_get_mnemonic_keyval(GTK_LABEL(widget));
  else if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(GTK_CONTAINER(widget), &FindMnemonic, key);
}

guint MnemonicKey(GtkWidget* button) {
  guint key = GDK_KEY_VoidSymbol;
  FindMnemonic(button, &key);
  return key == GDK_KEY_VoidSymbol ? key : gdk_keyval_to_lower(key);
}

// A message box takes the underlined letter of its buttons without Alt, as the message boxes
// of Windows do (N for No); GTK's own take it only with Alt.
gboolean PressButtonOfLetter(GtkWidget* box, GdkEventKey* event, gpointer) {
  if (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK | GDK_META_MASK)) return FALSE;
  const guint key = gdk_keyval_to_lower(event->keyval);
  for (const int response : {GTK_RESPONSE_YES, GTK_RESPONSE_NO, GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL}) {
    GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), response);
    if (!button || !GTK_IS_BUTTON(button) || !gtk_widget_is_visible(button) || !gtk_widget_is_sensitive(button))
      continue;
    if (MnemonicKey(button) == key) {
      gtk_button_clicked(GTK_BUTTON(button));
      return TRUE;
    }
  }
  return FALSE;
}

gboolean TakeLettersWithoutAlt(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
  GObject* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (!GTK_IS_MESSAGE_DIALOG(object) || g_object_get_data(object, "montak-letters")) return TRUE;
  g_object_set_data(object, "montak-letters", object);
  g_signal_connect(object, "key-press-event", G_CALLBACK(&PressButtonOfLetter), nullptr);
  return TRUE;
}

// The whole text of the message on the screen when its box shows it shortened (a long path),
// else empty.
std::string& WholeText() {
  static std::string whole;
  return whole;
}

// A box whose text was shortened offers the whole text below it, folded: "Whole text" opens it
// in a selectable field a quarter of the screen high at most, which scrolls.
gboolean AddWholeText(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
  GObject* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (!GTK_IS_MESSAGE_DIALOG(object) || WholeText().empty() || g_object_get_data(object, "montak-whole")) return TRUE;
  g_object_set_data(object, "montak-whole", object);
  GtkWidget* label = gtk_label_new(WholeText().c_str());
  gtk_label_set_selectable(GTK_LABEL(label), TRUE);
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
  gtk_label_set_max_width_chars(GTK_LABEL(label), 50);
  gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
  gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
  GdkRectangle area{0, 0, 0, 480};
  if (GdkMonitor* monitor = gdk_display_get_monitor(gdk_display_get_default(), 0))
    gdk_monitor_get_workarea(monitor, &area);
  gtk_scrolled_window_set_max_content_height(GTK_SCROLLED_WINDOW(scrolled), std::max(60, area.height / 4));
  gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(scrolled), TRUE);
  gtk_container_add(GTK_CONTAINER(scrolled), label);
  const int language = theApp().GuiLanguage;
  GtkWidget* expander = gtk_expander_new(language == ::kLanguageEnglish    ? "Whole text"
                                         : language == ::kLanguageCroatian ? "Cijeli tekst"
                                                                           : "Ganzer Text");
  gtk_container_add(GTK_CONTAINER(expander), scrolled);
  gtk_widget_set_name(expander, "montak-whole-text");
  gtk_container_add(GTK_CONTAINER(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(object))), expander);
  gtk_widget_show_all(expander);
  return TRUE;
}

void PrepareMessageBoxes() {
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  const guint show = g_signal_lookup("show", GTK_TYPE_WIDGET);
  g_signal_add_emission_hook(show, 0, &WidenToTitle, nullptr, nullptr);
  g_signal_add_emission_hook(show, 0, &TakeLettersWithoutAlt, nullptr, nullptr);
  g_signal_add_emission_hook(show, 0, &SetLabelsOfBox, reinterpret_cast<gpointer>(&BreakLongWords), nullptr);
  g_signal_add_emission_hook(show, 0, &AddWholeText, nullptr, nullptr);
  g_signal_add_emission_hook(show, 0, &SetLabelsOfBox, reinterpret_cast<gpointer>(&KeepFocusOff), nullptr);
}

int Box(const std::string& text, long style) {
  // A print run is started by a file manager or a script: what it says goes to its standard
  // error too, where a script finds why it failed.
  if (theApp().PrintRun) std::fprintf(stderr, "%s\n", text.c_str());
  PrepareMessageBoxes();
  // A long path, broken over its lines, made the box taller than a small screen (OK below
  // it): it is shortened in the middle, and the box offers the whole text folded below.
  const std::string shown = ShortenLongWords(text, kLongestMessageWord);
  WholeText() = shown == text ? std::string() : text;
  const int answer = wxMessageBox(wxString::FromUTF8(shown), wxString::FromUTF8(CMONTAKApp::kTitle), style);
  WholeText().clear();
  return answer;
}
}  // namespace

int YesNoCancelBox(const std::string& question) { return Box(question, wxYES_NO | wxCANCEL | wxICON_QUESTION); }

void WxMessageSink::Warning(const std::string& text) { Box(text, wxOK | wxICON_EXCLAMATION); }
void WxMessageSink::Info(const std::string& text) { Box(text, wxOK | wxICON_INFORMATION); }
// The program's own message box with Yes and No.
bool WxMessageSink::Question(const std::string& text) { return AskYesNo(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, text); }
