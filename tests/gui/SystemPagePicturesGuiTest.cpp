// The system page's picture, its buttons (Zoom, Recalculate, the corbel's Detail, Help, Photo
// and PDF), the hidden length spin and the page's colours, on the input sheet of a main
// window. The picture window and the browser are replaced by recorders.
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/imagjpeg.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/tooltip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/LookColor.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "input/SystemPage2.h"
#include "input/SystemPageElements.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "ui/MainFrm.h"
#include "ui/PopupDlg.h"
#include "GuiTesting.h"
#include "../ScratchFolder.h"
#include "RequiredJoint.h"

namespace {

struct Shown {
  std::string path;
  double zoom = 0.0;
};

class SystemPagePicturesGui : public ::testing::Test {
protected:
  void SetUp() override {
    // An English classic main window with the shipped materials and element catalog.
    ResetApp();
    UseLanguage(kLanguageEnglish);
    theApp().DecimalSeparator = '.';
    theApp().Settings.RibbonMode = false;
    frame_ = new CMainFrame();
    frame_->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
    frame_->SetSize(1280, 1000);
    frame_->Show();
    ASSERT_TRUE(frame_->NewDocument());
    const std::filesystem::path root = MONTAK_SOURCE_DIR;
    theApp().LoadMaterials(root / "material" / "material.txt");
    theApp().LoadElementCatalog(root / "section" / "montak.txt");
    Settle();
    SystemPageElements::ShowPicture = [this](wxWindow* parent, const std::string& path, double zoom) {
      EXPECT_NE(parent, nullptr);
      pictures_.push_back({path, zoom});
    };
    SystemPageElements::ShowHelp = [this](wxWindow*, int control, int jointCase) {
      help_.push_back({control, jointCase});
    };
    folder_ = ScratchPath("install");
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    SystemPageElements::ShowPicture = defaultPicture_;
    SystemPageElements::ShowHelp = defaultHelp_;
    if (frame_) {
      frame_->GetDocument()->SetModifiedFlag(false);
      frame_->Close(true);
      Settle();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    ResetApp();
  }
  SystemPage2& Select(JointSystemCode system) {
    frame_->Systems().SelectJointSystem(system, SystemSelection::kView);
    frame_->ShowInputSheet();
    Settle();
    frame_->GetDocument()->SetModifiedFlag(false);
    return FindJointSystem(system)->CorbelPage() ? *frame_->Sheets().m_pCorbelPage : *frame_->Sheets().m_pSystemPage;
  }
  static wxWindow* Control(SystemPage2& page, int id) {
    return page.GetWindow() ? page.GetWindow()->FindWindow(id) : nullptr;
  }
  static void Click(SystemPage2& page, int id) {
    wxWindow* button = Control(page, id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    Settle();
  }
  static void Choose(SystemPage2& page, int id, int index) {
    auto* choice = dynamic_cast<wxChoice*>(Control(page, id));
    ASSERT_NE(choice, nullptr) << id;
    ASSERT_LT(index, static_cast<int>(choice->GetCount()));
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, id);
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->GetEventHandler()->ProcessEvent(event);
    Settle();
  }
  static void Spin(SystemPage2& page, int id, bool up) {
    auto* spin = dynamic_cast<wxSpinButton*>(Control(page, id));
    ASSERT_NE(spin, nullptr) << id;
    wxSpinEvent event(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, id);
    event.SetEventObject(spin);
    spin->GetEventHandler()->ProcessEvent(event);
  }
  CJoint& Joint() { return *frame_->GetDocument()->GetCurrentJoint(); }
  // A picture of width × height pixels at path (folders made).
  static void WritePicture(const std::string& path, int width, int height) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 60, 40);
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_JPEG)) << path;
  }

  CMainFrame* frame_ = nullptr;
  std::filesystem::path folder_;
  std::vector<Shown> pictures_;
  std::vector<std::pair<int, int>> help_;
  MessageRecorder messages_;
  decltype(SystemPageElements::ShowPicture) defaultPicture_ = SystemPageElements::ShowPicture;
  decltype(SystemPageElements::ShowHelp) defaultHelp_ = SystemPageElements::ShowHelp;
};

// With the bundled data no element picture exists: the control stays empty. A picture in
// the install folder is shown (scaled to the page's width when wider); a broken file
// leaves the control as it was.
TEST_F(SystemPagePicturesGui, ThePictureIsShownAndKeptOnABrokenFile) {
  SystemPage2& page = Select(kWSC);
  auto* picture = dynamic_cast<wxStaticBitmap*>(Control(page, 1080));
  ASSERT_NE(picture, nullptr);
  page.SelectElement();
  EXPECT_FALSE(picture->GetBitmap().IsOk());

  theApp().Settings.SetExePath(folder_.string());
  page.SelectElement();
  // The path of the page's picture: the small picture of the type chosen by the run.
  std::string path;
  Click(page, 1192);
  ASSERT_EQ(pictures_.size(), 1u);
  path = pictures_[0].path;  // the large picture
  const std::string bmpFolder = (folder_ / "bmp").string();
  EXPECT_EQ(path.rfind(bmpFolder, 0), 0u) << path;
  EXPECT_NE(path.find("big"), std::string::npos) << path;
  EXPECT_EQ(pictures_[0].zoom, 1.0);
  // The small picture sits beside the large one without "big".
  std::string small = path;
  small.erase(small.find("big"), 3);
  WritePicture(small, 60, 40);
  page.SelectElement();
  ASSERT_TRUE(picture->GetBitmap().IsOk());
  EXPECT_EQ(picture->GetBitmap().GetWidth(), 60);
  EXPECT_EQ(picture->GetBitmap().GetHeight(), 40);

  // Wider than the page: scaled down to its width, the proportions kept.
  const int pageWidth = page.GetWindow()->GetClientSize().GetWidth();
  ASSERT_GT(pageWidth, 100);
  WritePicture(small, 4000, 1000);
  page.SelectElement();
  EXPECT_LT(picture->GetBitmap().GetWidth(), pageWidth);
  EXPECT_NEAR(picture->GetBitmap().GetHeight(), picture->GetBitmap().GetWidth() / 4.0, 1.0);
  const int scaledWidth = picture->GetBitmap().GetWidth();

  // A broken file: the control keeps its picture, no message.
  { std::ofstream(small, std::ios::binary | std::ios::trunc) << "no picture"; }
  page.SelectElement();
  EXPECT_EQ(picture->GetBitmap().GetWidth(), scaledWidth);
  std::filesystem::remove(small);
  page.SelectElement();
  EXPECT_EQ(picture->GetBitmap().GetWidth(), scaledWidth);
  EXPECT_TRUE(messages_.warnings.empty()) << ::testing::PrintToString(messages_.warnings);

  // A click on the picture opens the large picture as Zoom does.
  wxMouseEvent down(wxEVT_LEFT_DOWN);
  down.SetEventObject(picture);
  picture->GetEventHandler()->ProcessEvent(down);
  ASSERT_EQ(pictures_.size(), 2u);
  EXPECT_EQ(pictures_[1].path, path);
  EXPECT_EQ(pictures_[1].zoom, 1.0);
  SaveWindowPicture(*frame_, "system-page-wall.png");
}

// Detail, Help and PDF belong to the corbel; Photo to a corbel element that is not a base
// type (45 is a base type, 46 not).
TEST_F(SystemPagePicturesGui, CorbelButtonsFollowTheElementType) {
  SystemPage2& page = Select(kCOR);
  ASSERT_NE(Joint().GetConcrete(), nullptr);
  page.SelectElement();  // a design run: the page has a picture path
  struct Case {
    const char* name;
    int typeCode;
    bool photo;
    int helpCase;
  };
  const Case cases[] = {
      {"base type 45", 45, false, 0},
      {"type 46", 46, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Joint().Element.MontakType = c.typeCode;
    page.LoadElementDimensions();
    for (int id : {1122, 1123, 1124}) {
      ASSERT_NE(Control(page, id), nullptr) << id;
      EXPECT_TRUE(Control(page, id)->IsShown()) << id;
    }
    ASSERT_NE(Control(page, 1126), nullptr);
    EXPECT_EQ(Control(page, 1126)->IsShown(), c.photo);
    EXPECT_TRUE(Control(page, 1075)->IsShown());

    pictures_.clear();
    help_.clear();
    Click(page, 1122);
    Click(page, 1126);
    Click(page, 1123);
    ASSERT_EQ(pictures_.size(), 2u);
    // Detail: drawing 0 or 1 for a base type (d5 against the effective d5), else 2; zoom 0.5.
    const Montak& m = Joint().Element;
    const int drawing = m.IsCorbelBaseType() ? (m.b - m.GetEffectiveD5() < 0.001 ? 0 : 1) : 2;
    EXPECT_EQ(pictures_[0].path, theApp().Settings.GetDetailDrawingPath(JointSystemCode::kCorbel, drawing));
    EXPECT_EQ(pictures_[0].zoom, 0.5);
    EXPECT_EQ(pictures_[1].path, theApp().Settings.GetPhotoPath(JointSystemCode::kCorbel));
    EXPECT_EQ(pictures_[1].zoom, 1.0);
    ASSERT_EQ(help_.size(), 1u);
    EXPECT_EQ(help_[0], std::make_pair(1123, c.helpCase));
  }
  SaveWindowPicture(*frame_, "system-page-corbel.png");
  // The wall page has none of the corbel's buttons.
  SystemPage2& wall = Select(kWWA);
  for (int id : {1122, 1123, 1124, 1126}) {
    wxWindow* button = Control(wall, id);
    EXPECT_TRUE(button == nullptr || !button->IsShown()) << id;
  }
}

// The maker's detail sheet (bmp/Corbel/Dwg_T38.pdf) is not shipped: its PDF button is
// disabled then, as the Detail and Photo pictures are missing too, and enabled where the
// sheet lies in the program's folder.
TEST_F(SystemPagePicturesGui, CorbelPdfButtonOnlyWithTheShippedSheet) {
  const std::string exePath = theApp().Settings.ExePath;
  theApp().Settings.ExePath = folder_.string() + "/";
  SystemPage2& page = Select(kCOR);
  page.SelectElement();
  wxWindow* pdf = Control(page, 1124);
  ASSERT_NE(pdf, nullptr);
  EXPECT_TRUE(pdf->IsShown());
  EXPECT_FALSE(pdf->IsEnabled());
  std::filesystem::create_directories(folder_ / "bmp" / "Corbel");
  std::ofstream(folder_ / "bmp" / "Corbel" / "Dwg_T38.pdf") << "%PDF-1.4\n";
  page.SelectElement();
  EXPECT_TRUE(pdf->IsEnabled());
  theApp().Settings.ExePath = exePath;
}

// Recalculate and Zoom carry bitmaps of 27 × 30 pixels; Recalculate's tooltip is its
// string with the two parts swapped, Zoom has none. Recalculate is hidden by every layout
// and makes one design run (each joint of the document, one per system, designed once).
TEST_F(SystemPagePicturesGui, BitmapButtonsAndTooltips) {
  SystemPage2& page = Select(kWWA);
  for (int id : {1191, 1192}) {
    SCOPED_TRACE(id);
    auto* button = dynamic_cast<wxBitmapButton*>(Control(page, id));
    ASSERT_NE(button, nullptr);
    const wxBitmap bitmap = button->GetBitmapLabel();
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetWidth(), 27);
    EXPECT_EQ(bitmap.GetHeight(), 30);
  }
  EXPECT_FALSE(Control(page, 1191)->IsShown());
  wxToolTip* tip = Control(page, 1191)->GetToolTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->GetTip().utf8_string(), "Recalc\nRecalc MONTAK\xC2\xAE rebend connection");
  EXPECT_EQ(Control(page, 1192)->GetToolTip(), nullptr);

  const int before = frame_->GetDocument()->GetDesignRunCount();
  Click(page, 1191);
  RequireJointOfEverySystem(*frame_->GetDocument());
  constexpr int kJointsPerRun = kSystemCount;
  EXPECT_EQ(frame_->GetDocument()->GetDesignRunCount(), before + kJointsPerRun);
  EXPECT_TRUE(frame_->GetDocument()->IsModified());
}

// The hidden spin passes its steps to the length spin: 0.1 m within 0.6 … 1000 m.
TEST_F(SystemPagePicturesGui, TheHiddenSpinStepsTheLength) {
  SystemPage2& page = Select(kWWA);
  wxWindow* spin = Control(page, 1078);
  ASSERT_NE(spin, nullptr);
  EXPECT_FALSE(spin->IsShown());
  struct Case {
    const char* name;
    double from;
    bool up;
    double to;
  };
  const Case cases[] = {
      {"up", 2.0, true, 2.1},
      {"down", 2.0, false, 1.9},
      {"up at the upper bound", 1000.0, true, 1000.0},
      {"down at the lower bound", 0.6, false, 0.6},
      {"down near the lower bound", 0.65, false, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Joint().SetLength(c.from);
    Spin(page, 1078, c.up);
    EXPECT_NEAR(Joint().GetLength(), c.to, 1e-9);
  }
}

// Colours: the look's dialog colour on the page (again after a look change), the error
// text green, the bottom strip light grey, the group titles white on grey.
TEST_F(SystemPagePicturesGui, ColoursOfThePage) {
  SystemPage2& page = Select(kWSC);
  auto colour = [](ColorRef c) { return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
  EXPECT_EQ(page.GetWindow()->GetBackgroundColour(), colour(GetLookColor(0)));
  EXPECT_EQ(Control(page, 1194)->GetForegroundColour(), wxColour(0, 151, 95));
  EXPECT_EQ(Control(page, 1196)->GetBackgroundColour(), wxColour(240, 240, 240));
  for (int id : {1167, 1170, 1171, 1193}) {
    SCOPED_TRACE(id);
    ASSERT_NE(Control(page, id), nullptr);
    EXPECT_EQ(Control(page, id)->GetForegroundColour(), *wxWHITE);
    EXPECT_EQ(Control(page, id)->GetBackgroundColour(), wxColour(155, 155, 155));
  }
  int look = 361;
  while (look < 368 && LookColorOf(look, 0) == GetLookColor(0)) ++look;
  ASSERT_NE(LookColorOf(look, 0), GetLookColor(0));
  theApp().Settings.ApplicationLook = look;
  frame_->Bars().ApplyLook(look);
  EXPECT_EQ(page.GetWindow()->GetBackgroundColour(), colour(LookColorOf(look, 0)));
}

// "Shear reinforcement" shows the shear page, the sheet's second page.
TEST_F(SystemPagePicturesGui, TheShearButtonShowsTheShearPage) {
  SystemPage2& page = Select(kWSC);
  PropSheet& sheet = frame_->Sheets().m_inputSheet;
  ASSERT_GT(sheet.GetPageCount(), 1);
  EXPECT_TRUE(Control(page, 1010)->IsShown());
  Click(page, 1010);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_NE(sheet.GetActivePage(), &page);
}

// Zoom opens the picture window, modal, parented to the page; it is answered here.
TEST_F(SystemPagePicturesGui, ZoomOpensThePictureWindow) {
  SystemPageElements::ShowPicture = defaultPicture_;
  class Hook : public wxModalDialogHook {
  public:
    int popups = 0;
    wxWindow* parent = nullptr;

  protected:
    int Enter(wxDialog* dialog) override {
      if (dynamic_cast<PopupDlg*>(dialog)) {
        ++popups;
        parent = dialog->GetParent();
      }
      return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
  } hook;
  hook.Register();
  SystemPage2& page = Select(kWSC);
  page.SelectElement();
  Click(page, 1192);
  hook.Unregister();
  EXPECT_EQ(hook.popups, 1);
  EXPECT_EQ(hook.parent, page.GetWindow());
}

}  // namespace
