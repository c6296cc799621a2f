// The system page after the shear-reinforcement page, for every joint system: back by the
// shear page's "System" button, clicked through the X server (xdotool), or by choosing a
// system without a shear page while the shear page shows. The system page shows the
// system's drawing and makes the system's text layers current, however often the shear
// page was shown: a text placed then is on the system drawing, and stays there (on screen,
// and in the DXF export) once saved and opened again; Save brings back the user's own
// display switches, never the shear page's. In a process and on a display of its own
// (RealInput.h).
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/print.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>

#include "GuiTesting.h"
#include "RealInput.h"
#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "drawing/DisplayFlags.h"
#include "drawing/DrawUserTxt.h"
#include "drawing/Layer.h"
#include "input/PropSheet.h"
#include "input/SystemPage2.h"
#include "input/TextPage.h"
#include "model/JointSystems.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "ui/PreviewFrame.h"

namespace {

constexpr int kShearButton = 1010;   // the system page's "Shear reinforcement..."
constexpr int kSystemButton = 1203;  // the shear page's "System"
constexpr int kTextContent = 1207;   // the text page's content

class ShearPageRealInputGui : public ClassicFrameRealInput {
protected:
  void SetUp() override {
    if (InAProcessOfItsOwn()) {
      folder_ = std::filesystem::temp_directory_path() / ("montak_shearpage_" + std::to_string(::getpid()));
      std::filesystem::create_directories(folder_);
    }
    ClassicFrameRealInput::SetUp();
  }
  void TearDown() override {
    ClassicFrameRealInput::TearDown();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  SystemPage2& SystemPage() {
    const auto system = FindJointSystem(frame_->GetDocument()->GetSelSystem());
    return system && system->CorbelPage() ? *frame_->Sheets().m_pCorbelPage : *frame_->Sheets().m_pSystemPage;
  }
  // A button of a page of the input sheet pressed, as its click sends it (the page's buttons
  // lie below the test display's screen, in the pane's scrolled part).
  void ClickPageButton(CPropPage& page, int id) {
    ASSERT_NE(page.GetWindow(), nullptr) << id;
    Press(*page.GetWindow(), id);
  }
  // A text placed through the text page (Text... and the page's Apply).
  void PlaceText(const std::string& content) {
    ASSERT_TRUE(SendCommand(*frame_, cmd::kText));
    auto* page = dynamic_cast<TextPage*>(frame_->Sheets().m_pTextPage.get());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor([page] { return page->GetWindow() && page->GetWindow()->IsShownOnScreen(); }, 30));
    auto* edit = dynamic_cast<wxTextCtrl*>(page->Control(kTextContent));
    ASSERT_NE(edit, nullptr);
    edit->SetValue(wxString::FromUTF8(content));
    page->OnApply();
  }
  static const DrawUserTxt* UserText(CMONTAKDoc& doc, const std::string& content) {
    for (DrawObj* object : doc.GetDrawings())
      if (auto* text = dynamic_cast<DrawUserTxt*>(object); text && text->Content == content) return text;
    return nullptr;
  }

  std::filesystem::path folder_;
};

TEST_F(ShearPageRealInputGui, TheSystemPageAfterTheShearPageShowsTheSystemsDrawingAndTakesItsTexts) {
  if (RanInAProcessOfItsOwn()) return;
  CMONTAKDoc* doc = frame_->GetDocument();
  // The user's own display switches: the dimensions off.
  ASSERT_TRUE(SendCommand(*frame_, cmd::kDrawDim));
  const DisplayFlags own = doc->CurrentDisplay;
  ASSERT_FALSE(own == DisplayFlags::SystemPreset());
  const JointSystem slabD = *FindJointSystem(JointSystemCode::kSlabSlabD);
  for (const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    // The system's own shear page, or that of slab–slab d for a system without one.
    const JointSystem& sheared = system.shearPage ? system : slabD;
    // The input pane again (the text page took its place).
    ASSERT_TRUE(SendCommand(*frame_, cmd::kSystemDialogBar));
    // A second visit showed the shear preset over the user's own switches.
    for (int visit = 0; visit < 2; ++visit) {
      frame_->Systems().SelectJointSystem(sheared.code, SystemSelection::kEdit);
      ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
      ClickPageButton(SystemPage(), kShearButton);
      ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsShearPageVisible(); }, 30));
      EXPECT_TRUE(doc->CurrentDisplay == DisplayFlags::ShearPreset());
      if (system.shearPage) {
        ClickPageButton(*frame_->Sheets().m_pLoadPage, kSystemButton);
      } else {
        frame_->Systems().SelectJointSystem(system.code, SystemSelection::kEdit);  // the dialog bar's system list
      }
      ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
      // The system's drawing (h, ls, B1 and the verifications) and text layers.
      EXPECT_TRUE(doc->CurrentDisplay == DisplayFlags::SystemPreset());
      EXPECT_FALSE(theApp().ShearPageActive);
      EXPECT_TRUE(doc->GetLayer("SystemTxt")->Active);
      EXPECT_FALSE(doc->GetLayer("ShearSectionTxt")->Active);
      EXPECT_TRUE(doc->SavedDisplay == own);
    }
    PlaceText(std::string("Mark ") + system.key.text);
    const DrawUserTxt* text = UserText(*doc, std::string("Mark ") + system.key.text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Layer, "SystemTxt");
  }

  const std::string path = (folder_ / "marks.mtk").string();
  frame_->AskPath = [path](bool) { return path; };
  ASSERT_TRUE(frame_->SaveDocumentAs());
  // Save shows the user's own switches.
  EXPECT_TRUE(doc->CurrentDisplay == own);
  ASSERT_TRUE(SendCommand(*frame_, cmd::kFileClose2));
  ASSERT_TRUE(frame_->OpenDocument(path));
  doc = frame_->GetDocument();
  ASSERT_NE(doc, nullptr);
  const std::string dxf = (folder_ / "marks.dxf").string();
  ASSERT_TRUE(doc->ExportDxf(dxf));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(dxf, bytes));
  for (const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    const std::string content = std::string("Mark ") + system.key.text;
    const DrawUserTxt* text = UserText(*doc, content);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Layer, "SystemTxt");
    EXPECT_TRUE(doc->GetLayer(text->Layer)->Active);
    // Once in the export: as a text of a shown layer.
    std::size_t count = 0;
    for (std::size_t at = bytes.find(content); at != std::string::npos; at = bytes.find(content, at + 1)) ++count;
    EXPECT_EQ(count, 1u);
  }
}

// Back from the shear-reinforcement page, every road out of the program shows the system's
// drawing, as a document that never saw the shear page shows it: the DXF export byte for
// byte as before the visit and as the same project saved and opened fresh, and the print
// preview's Print with the system's display switches and text layers.
TEST_F(ShearPageRealInputGui, EveryRoadShowsTheSystemsDrawingBackFromTheShearPage) {
  if (RanInAProcessOfItsOwn()) return;
  const JointSystem slabD = *FindJointSystem(JointSystemCode::kSlabSlabD);
  auto dxf = [this](const std::string& name) {
    const std::string path = (folder_ / name).string();
    std::string bytes;
    EXPECT_TRUE(frame_->GetDocument()->ExportDxf(path));
    EXPECT_TRUE(ReadFileBytes(path, bytes));
    return bytes;
  };
  for (const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    const std::string key = system.key.text;
    const JointSystem& sheared = system.shearPage ? system : slabD;
    ASSERT_TRUE(SendCommand(*frame_, cmd::kSystemDialogBar));  // the input pane
    frame_->Systems().SelectJointSystem(system.code, SystemSelection::kEdit);
    ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
    const std::string before = dxf(key + "-before.dxf");

    if (!system.shearPage) frame_->Systems().SelectJointSystem(sheared.code, SystemSelection::kEdit);
    ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
    ClickPageButton(SystemPage(), kShearButton);
    ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsShearPageVisible(); }, 30));
    if (system.shearPage) {
      ClickPageButton(*frame_->Sheets().m_pLoadPage, kSystemButton);
    } else {
      frame_->Systems().SelectJointSystem(system.code, SystemSelection::kEdit);
    }
    ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
    const std::string after = dxf(key + "-after.dxf");
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after == before) << "the DXF export differs after the shear page";

    // The preview and its Print.
    CMONTAKDoc* doc = frame_->GetDocument();
    int prints = 0;
    frame_->Printer().RunPrinter = [&](wxPrintout&) {
      ++prints;
      EXPECT_TRUE(doc->CurrentDisplay == DisplayFlags::SystemPreset());
      EXPECT_TRUE(doc->GetLayer("SystemTxt")->Active);
      EXPECT_FALSE(doc->GetLayer("ShearSectionTxt")->Active);
      return false;
    };
    ASSERT_TRUE(SendCommand(*frame_, cmd::kFilePrintPreview));
    ASSERT_TRUE(WaitFor([this] { return frame_->Printer().GetPreviewFrame() != nullptr; }, 30));
    EXPECT_TRUE(doc->CurrentDisplay == DisplayFlags::SystemPreset());
    frame_->Printer().GetPreviewFrame()->DoCommand(PreviewFrame::kPrint);
    EXPECT_EQ(prints, 1);
    ASSERT_TRUE(WaitFor([this] { return frame_->Printer().GetPreviewFrame() == nullptr && !frame_->Printing; }, 30));

    // The same project saved and opened fresh.
    const std::string path = (folder_ / (key + ".mtk")).string();
    frame_->AskPath = [path](bool) { return path; };
    ASSERT_TRUE(frame_->SaveDocumentAs());
    ASSERT_TRUE(SendCommand(*frame_, cmd::kFileClose2));
    ASSERT_TRUE(frame_->OpenDocument(path));
    ASSERT_TRUE(SendCommand(*frame_, cmd::kSystemDialogBar));
    ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
    const std::string fresh = dxf(key + "-fresh.dxf");
    EXPECT_EQ(fresh.size(), after.size());
    EXPECT_TRUE(fresh == after) << "the DXF export differs from the project opened fresh";
  }
}

}  // namespace
