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

// Types text (letters, blanks, "\n" for Return) into the text control, which gets the focus.
void TypeKeys(wxTextCtrl& edit, const std::string& text) {
  edit.SetFocus();
  Settle();
  for (const char c : text) PressGtkKey(static_cast<GtkWidget*>(edit.GetHandle()), c == '\n' ? GDK_KEY_Return : gdk_unicode_to_keyval(c));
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
    return frame_->Dialogs().m_projectInfoDlg;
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
