// The user-text page while the text it edits goes away: deleted by the text commands, or
// with its document when another one is made or opened. Apply then never reaches the text
// that is gone (the checked build runs these tests under AddressSanitizer); the page places
// a new text in the document there is. And Enter on the page's Apply button applies.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "document/MONTAKDoc.h"
#include "document/UserTexts.h"
#include "drawing/DrawUserTxt.h"
#include "input/TextPage.h"
#include "GuiTesting.h"

namespace {

constexpr int kApply = 1206;
constexpr int kContent = 1207;

class TextPageGui : public EnglishClassicFrameTest {
protected:
  void SetUp() override {
    EnglishClassicFrameTest::SetUp();
    if (HasFatalFailure()) return;
    page_ = dynamic_cast<TextPage*>(frame_->Sheets().m_pTextPage.get());
    ASSERT_NE(page_, nullptr);
  }

  // A user text placed through the page in create mode.
  DrawUserTxt* PlaceText(const std::string& content) {
    frame_->ShowTextPage(nullptr);
    Settle();
    if (!page_->GetWindow()) return nullptr;
    Content()->SetValue(wxString::FromUTF8(content));
    page_->OnApply();
    return UserTextOf(*frame_->GetDocument(), content);
  }

  static DrawUserTxt* UserTextOf(CMONTAKDoc& doc, const std::string& content) {
    for (DrawObj* object : doc.GetDrawings())
      if (auto* text = dynamic_cast<DrawUserTxt*>(object); text && text->Content == content) return text;
    return nullptr;
  }
  static int UserTextCount(CMONTAKDoc& doc) {
    int count = 0;
    for (DrawObj* object : doc.GetDrawings()) count += dynamic_cast<DrawUserTxt*>(object) != nullptr;
    return count;
  }

  wxTextCtrl* Content() const { return static_cast<wxTextCtrl*>(page_->Control(kContent)); }

  TextPage* page_ = nullptr;
};

// The page opened for a text (Edit text on the selected text); the text goes by one road;
// Apply then places a new text with what the page holds in the document the frame has now,
// and the text that is gone is not touched (it is freed: the checked build would report a
// read of it).
TEST_F(TextPageGui, ApplyAfterTheEditedTextWentPlacesANewOne) {
  const std::string saved = (std::filesystem::temp_directory_path() /
                             ("montak_textpage_" + std::to_string(::getpid()) + ".mtk")).string();
  struct Road {
    const char* name;
    std::function<void(CMainFrame&, DrawUserTxt&)> remove;
  };
  const Road roads[] = {
      {"Delete text on the selected text",
       [](CMainFrame& frame, DrawUserTxt& text) {
         text.Selected = true;
         SendCommand(frame, cmd::kTextDelete);
       }},
      {"Delete text from the text's own menu",
       [](CMainFrame& frame, DrawUserTxt& text) {
         frame.ContextMenuObject = &text;
         SendCommand(frame, cmd::kTextDelete);
       }},
      {"New", [](CMainFrame& frame, DrawUserTxt&) { ASSERT_TRUE(frame.NewDocument()); }},
      {"Open", [&saved](CMainFrame& frame, DrawUserTxt&) { ASSERT_TRUE(frame.OpenDocument(saved)); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    // The file Open reads holds no user text.
    ASSERT_TRUE(frame_->GetDocument()->OnSaveDocument(saved));
    DrawUserTxt* text = PlaceText("Joint A");
    ASSERT_NE(text, nullptr);
    text->Selected = true;
    SendCommand(*frame_, cmd::kTextEdit);
    text->Selected = false;
    Settle();
    ASSERT_EQ(page_->EditedText(), text);
    Content()->SetValue("Joint B");
    road.remove(*frame_, *text);
    Settle();
    CMONTAKDoc& doc = *frame_->GetDocument();
    EXPECT_EQ(page_->EditedText(), nullptr);
    const int texts = UserTextCount(doc);
    EXPECT_EQ(UserTextOf(doc, "Joint A"), nullptr);
    page_->OnApply();
    EXPECT_EQ(UserTextCount(doc), texts + 1);
    EXPECT_NE(UserTextOf(doc, "Joint B"), nullptr);
    // The next road starts from a document without user texts.
    ASSERT_TRUE(frame_->NewDocument());
    Settle();
  }
  std::filesystem::remove(saved);
}

// Enter on Apply places the text; in the content field it moves on to the next field, as
// in every page, and places nothing.
TEST_F(TextPageGui, EnterOnApplyApplies) {
  frame_->ShowTextPage(nullptr);
  Settle();
  ASSERT_NE(page_->GetWindow(), nullptr);
  Content()->SetValue("Joint C");
  Content()->SetFocus();
  Settle();
  PressGtkKey(static_cast<GtkWidget*>(Content()->GetHandle()), GDK_KEY_Return);
  Settle();
  EXPECT_NE(wxWindow::FindFocus(), Content());
  EXPECT_EQ(UserTextOf(*doc_, "Joint C"), nullptr);
  wxWindow* apply = page_->Control(kApply);
  ASSERT_NE(apply, nullptr);
  apply->SetFocus();
  Settle();
  ASSERT_EQ(wxWindow::FindFocus(), apply);
  PressGtkKey(static_cast<GtkWidget*>(apply->GetHandle()), GDK_KEY_Return);
  Settle();
  EXPECT_NE(UserTextOf(*doc_, "Joint C"), nullptr);
}

}  // namespace
