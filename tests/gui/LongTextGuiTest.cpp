// Typing a long text key by key, as GTK receives the keys, into the project settings'
// description.
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "GuiTesting.h"
#include "document/MONTAKDoc.h"
#include "document/ProjectSettings.h"
#include "ui/PrInfo.h"

namespace {

// One key press and release of keyval sent to the toplevel window of widget, as the X server
// delivers them (GTK hands them to the focused widget), then what they caused is handled.
void PressKey(GtkWidget* widget, guint keyval) {
  GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
  GdkDisplay* display = gdk_window_get_display(window);
  GdkDevice* keyboard = gdk_seat_get_keyboard(gdk_display_get_default_seat(display));
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count);
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->key.window = GDK_WINDOW(g_object_ref(window));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    if (count > 0) {
      event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
      event->key.group = static_cast<guint8>(keys[0].group);
    }
    gdk_event_set_device(event, keyboard);
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  g_free(keys);
  wxTheApp->ProcessPendingEvents();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  wxTheApp->ProcessIdle();
}

// Types text (letters, blanks, "\n" for Return) into the text control, which gets the focus.
void TypeKeys(wxTextCtrl& edit, const std::string& text) {
  edit.SetFocus();
  Settle();
  for (const char c : text) PressKey(static_cast<GtkWidget*>(edit.GetHandle()), c == '\n' ? GDK_KEY_Return : gdk_unicode_to_keyval(c));
}

// A text of n letters in words of five, without line breaks.
std::string Words(size_t n) {
  std::string text(n, 'a');
  for (size_t i = 0; i < n; ++i) text[i] = i % 6 == 5 ? ' ' : static_cast<char>('a' + i % 26);
  return text;
}

}  // namespace

class LongTextGui : public EnglishClassicFrameTest {
protected:
  // The ribbon interface's pane of the project settings on the document.
  PrInfo* OpenPane() {
    theApp().Settings.RibbonMode = true;
    theApp().Settings.AutoProject = false;
    EXPECT_TRUE(SendCommand(*frame_, cmd::kSettingsProject));
    Settle();
    return frame_->m_projectInfoDlg;
  }
  MessageRecorder messages_;
};

// Keys typed into the description go in up to its limit of 3072 characters and no further
// (each key past it is refused at once, the text unchanged); OK stores the text, line breaks
// as the two characters "\n".
TEST_F(LongTextGui, TypedDescriptionStopsAtItsLimit) {
  PrInfo* dialog = OpenPane();
  ASSERT_NE(dialog, nullptr);
  wxTextCtrl& description = Edit(*dialog, 1090);
  description.ChangeValue(wxString());
  TypeKeys(description, "Wall\n" + Words(200));
  EXPECT_EQ(description.GetValue().utf8_string(), "Wall\n" + Words(200));

  // Near the limit (set as the program sets it), the keys that fit, then none.
  const std::string start = "Wall\n" + Words(3000);
  description.ChangeValue(wxString::FromUTF8(start));
  description.SetInsertionPointEnd();
  const std::string typed = Words(150);
  TypeKeys(description, typed);
  const std::string kept = start + typed.substr(0, kDescriptionLimit - start.size());
  ASSERT_EQ(kept.size(), static_cast<size_t>(kDescriptionLimit));
  EXPECT_EQ(description.GetValue().utf8_string(), kept);
  Press(*dialog, wxID_OK);
  EXPECT_EQ(doc_->Layout.Description, "Wall\\n" + kept.substr(5));
  EXPECT_TRUE(messages_.warnings.empty());
}

// A description the document already holds over the limit is shown whole, not cut; OK then
// refuses it with the limit message and stores nothing.
TEST_F(LongTextGui, LongerStoredDescriptionIsShownWholeAndRefused) {
  doc_->Layout.Description = Words(kDescriptionLimit + 10);
  PrInfo* dialog = OpenPane();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Edit(*dialog, 1090).GetValue().utf8_string(), Words(kDescriptionLimit + 10));
  doc_->Layout.Company = "Alt";
  Edit(*dialog, 1086).ChangeValue("Neu");
  Press(*dialog, wxID_OK);
  EXPECT_EQ(messages_.warnings, std::vector<std::string>{"Enter no more than 3072 characters."});
  EXPECT_EQ(doc_->Layout.Company, "Alt");
}
