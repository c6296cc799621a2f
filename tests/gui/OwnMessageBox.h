#pragma once
// The program's own message box shown with a text as its modal run shows it, and measured once
// it is on the screen and has drawn itself: the toolkit sizes a window again when it maps it.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <string>

#include "GuiTesting.h"
#include "app/SettingsChoices.h"
#include "ui/MessageDlg.h"

// What the shown box measured; drawn is false when it did not draw itself in 20 s.
struct ShownOwnBox {
  bool drawn = false;
  wxRect box;         // on the screen, without the window manager's frame
  wxRect label;       // the text, in the box
  wxSize lines;       // the label's lines, as its font writes them
  int lineHeight = 0;
  int textBottom = 0;  // the bottom of the text and of the whole text below a shortened one
  int buttonTop = 0;   // the top of the first button shown, in the box
  int buttonHeight = 0;
  std::string shown;  // the text as the label shows it
};

// Shows text in the program's box with the buttons of type, measures it (and keeps its
// picture, when named) and closes it as its Cancel (No) does.
inline ShownOwnBox ShowOwnMessageBox(const std::string& text, int type, const std::string& picture = {}) {
  ShownOwnBox shown;
  const auto realRun = MessageDlg::RunModal;
  MessageDlg::RunModal = [&shown, &picture, realRun](MessageDlg& dialog) {
    auto* window = static_cast<GtkWidget*>(dialog.GetHandle());
    bool drawn = false;
    const auto draws = +[](GtkWidget*, cairo_t*, gpointer flag) -> gboolean {
      *static_cast<bool*>(flag) = true;
      return FALSE;
    };
    const gulong watch = g_signal_connect_after(window, "draw", G_CALLBACK(draws), &drawn);
    int ticks = 0;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      if (!(gtk_widget_get_mapped(window) && drawn) && ++ticks < 1000) return;
      look.Stop();
      shown.drawn = drawn;
      shown.box = dialog.GetScreenRect();
      auto* label = static_cast<wxStaticText*>(dialog.FindWindow(1132));
      shown.label = label->GetRect();
      shown.shown = label->GetLabelText().utf8_string();
      wxClientDC dc(label);
      dc.SetFont(label->GetFont());
      shown.lines = dc.GetMultiLineTextExtent(label->GetLabelText());
      shown.lineHeight = label->GetCharHeight();
      shown.textBottom = shown.label.GetBottom();
      for (const wxWindow* child : dialog.GetChildren())
        if (dynamic_cast<const wxTextCtrl*>(child) && child->IsShown())
          shown.textBottom = std::max(shown.textBottom, child->GetRect().GetBottom());
      for (const int id : {wxID_OK, wxID_YES})
        if (const wxWindow* button = dialog.FindWindow(id); button && button->IsShown()) {
          shown.buttonTop = button->GetPosition().y;
          shown.buttonHeight = button->GetSize().y;
          break;
        }
      if (!picture.empty()) SaveWindowPicture(dialog, picture);
      dialog.EndModal(kMessageCancel);
    });
    look.Start(20);
    const int result = realRun(dialog);
    g_signal_handler_disconnect(window, watch);
    return result;
  };
  MessageDlg dialog(nullptr);
  dialog.SetText(text);
  dialog.SetType(type);
  dialog.ShowModal();
  MessageDlg::RunModal = realRun;
  return shown;
}

// The box of text on the screen is as high as its text's lines: the label within a line of
// them, the buttons right under it (or under the whole text, below a text shortened in the
// middle), the whole box on the screen with the title bar above it.
inline void ExpectOwnBoxAsHighAsItsText(const std::string& text, int type, const std::string& picture = {}) {
  SCOPED_TRACE(text);
  const ShownOwnBox shown = ShowOwnMessageBox(text, type, picture);
  ASSERT_TRUE(shown.drawn);
  EXPECT_FALSE(shown.shown.empty());
  EXPECT_GE(shown.label.height, shown.lines.y);
  EXPECT_LE(shown.label.height, shown.lines.y + shown.lineHeight) << shown.shown;
  EXPECT_LE(shown.lines.x, shown.label.width) << shown.shown;
  EXPECT_GE(shown.buttonTop, shown.textBottom);
  EXPECT_LE(shown.buttonTop - shown.textBottom, shown.buttonHeight);
  const wxRect screen = wxDisplay(0u).GetGeometry();
  constexpr int kTitleBar = 40;
  EXPECT_TRUE(screen.Contains(shown.box)) << shown.box.x << "," << shown.box.y << " " << shown.box.width << "x"
                                          << shown.box.height;
  EXPECT_LE(shown.box.height, screen.height - kTitleBar);
}
