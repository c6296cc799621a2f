// The engineer's journey through the program in one run, driven by events as the user drives
// it: the first start asks the language (English); a new document; each of the seven joint
// systems chosen from the dialog bar with its geometry, materials and loads typed into the
// input pages, an element picked from the result list, shear reinforcement by bars and by
// shear elements for the wall–slab and slab–slab systems, a picture of the window for each
// system; the element edited by a double click in the drawing; the report in its three forms
// and both report languages (read by html5lib); the report and the drawing printed to PDF;
// the DXF export (ezdxf's audit, LibreCAD's conversion); save, close, reopen and save again;
// a restart in German in the classic interface that reopens the file. The cold start to the
// first painted main window and the peak memory are logged, not asserted.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/evtloop.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "app/SettingsStore.h"
#include "cairo/CairoDevice.h"
#include "document/DrawnValueEdit.h"
#include "document/MONTAKDoc.h"
#include "document/MONTAKView.h"
#include "input/EditOneDlg.h"
#include "input/MontakDlg.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "document/SystemPageRules.h"
#include "input/LoadPage.h"
#include "report/Protocol.h"
#include "ui/BrowserView.h"
#include "ui/ResourceSet.h"
#include "input/SystemPage2.h"
#include "model/Joint.h"
#include "model/Material.h"
#include "ui/LanguageDlg.h"
#include "ui/MainFrm.h"
#include "ui/WxStartupHost.h"
#include "GuiTesting.h"

namespace {

// Seconds since this process started (from /proc: its start in clock ticks after boot).
double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  // The command name (field 2) is in parentheses and may hold blanks: read past its ')'.
  std::getline(stat, field, ')');
  for (int i = 3; i <= 22; ++i) stat >> field;
  const double started = std::stod(field) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  std::ifstream uptime("/proc/uptime");
  double now = 0.0;
  uptime >> now;
  return now - started;
}

// The first start: the language dialog as the user answers it, English chosen and kept as
// the standard, OK.
class FirstStartHost : public WxStartupHost {
public:
  bool AskLanguage(int& choice, bool& standard) override {
    ++asked;
    CLanguageDlg dialog(nullptr, true, choice);
    dialog.GetLanguageButton(kLanguageEnglish)->SetValue(true);
    dialog.GetStandardBox()->SetValue(true);
    if (!dialog.TransferDataFromWindow()) return false;
    choice = dialog.GetChoice();
    standard = dialog.IsStandard();
    return true;
  }
  int asked = 0;
};

// A value typed into an edit of a page and committed with Enter.
void TypeAndEnter(wxWindow& page, int id, const std::string& text) {
  auto* edit = dynamic_cast<wxTextCtrl*>(page.FindWindow(id));
  ASSERT_NE(edit, nullptr) << id;
  edit->SetValue(wxString::FromUTF8(text));
  wxCommandEvent enter(wxEVT_TEXT_ENTER, id);
  enter.SetEventObject(edit);
  edit->GetEventHandler()->ProcessEvent(enter);
  Settle();
}

// An entry of a choice picked as the user picks it.
void Choose(wxWindow& page, int id, const std::string& entry) {
  auto* combo = dynamic_cast<wxChoice*>(page.FindWindow(id));
  ASSERT_NE(combo, nullptr) << id;
  const int index = combo->FindString(wxString::FromUTF8(entry));
  ASSERT_NE(index, wxNOT_FOUND) << entry;
  combo->SetSelection(index);
  wxCommandEvent choice(wxEVT_CHOICE, id);
  choice.SetEventObject(combo);
  choice.SetInt(index);
  combo->GetEventHandler()->ProcessEvent(choice);
  Settle();
}

// One realistic joint of each system: the values as typed (lengths in mm, the joint length
// in m, forces in kN/m), only where the system's page shows the edit.
struct JointInput {
  const char* name;
  const char* length;
  const char* b1;
  const char* b2;
  const char* ved;
  const char* concrete;
};
const JointInput kJoints[7] = {
    {"wall-wall a", "3.5", "240", "200", "60", "C30/37"},
    {"wall-wall b", "4", "300", "250", "80", "C30/37"},
    {"wall-slab c", "5", "250", "220", "45", "C25/30"},
    {"slab-slab d", "6", "240", "240", "50", "C30/37"},
    {"wall-slab e", "4.5", "300", "250", "55", "C30/37"},
    {"slab-slab f", "5.5", "260", "220", "40", "C25/30"},
    {"corbel", "2", "300", "360", "120", "C35/45"},
};


// Where the drawing shows a value of the edit codes first … last: the first point of the window, on a
// grid of 3 pixels, where the view's hit test would give the value. Measured on a device
// of our own, as the window measures for its mouse.
std::optional<wxPoint> FindDrawnValue(CMONTAKDoc& doc, CMONTAKView& view, wxWindow& canvas, int first, int last) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cr = cairo_create(surface);
  std::optional<wxPoint> found;
  {
    CairoDevice device(cr, DeviceCaps{});
    view.SetDevice(&device);
    doc.RebuildLayerMap();
    const wxSize size = canvas.GetClientSize();
    for (int y = 0; y < size.y && !found; y += 3) {
      for (int x = 0; x < size.x && !found; x += 3) {
        DevicePoint p{x, y};
        for (DrawObj* obj : doc.Drawings) {
          if (!obj) continue;
          const std::optional<Region> region = obj->GetRegion(view, true, &p);
          if (region && region->Contains(p) && obj->GetHitObject() && obj->GetHitObject()->EditCode >= first &&
              obj->GetHitObject()->EditCode <= last) {
            found = wxPoint(x, y);
            break;
          }
        }
      }
    }
    for (DrawObj* obj : doc.Drawings)
      if (obj) obj->EditCode = -1;
    view.SetDevice(nullptr);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return found;
}

// Runs the event loop until done() or the time is up; done() at the end.
bool WaitFor(const std::function<bool()>& done, int seconds = 60) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done() && std::chrono::steady_clock::now() < end) {
    wxGUIEventLoop loop;
    wxTimer tick;
    tick.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.ScheduleExit(); });
    tick.StartOnce(20);
    loop.Run();
  }
  return done();
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The document file's text without the line of the view record (the window placement).
std::string WithoutViewRecord(const std::string& bytes) {
  const std::string marker("[\0V\0I\0E\0W\0S\0]\0", 14);
  const std::size_t at = bytes.find(marker);
  if (at == std::string::npos) return bytes;
  // The record's title, its caption, the count, then the line of the view: four line ends on.
  std::size_t end = at;
  for (int line = 0; line < 4 && end != std::string::npos; ++line) end = bytes.find(std::string("\n\0", 2), end + 2);
  if (end == std::string::npos) return bytes;
  return bytes.substr(0, at) + bytes.substr(end);
}

// What the journey entered, back in a reopened document.
void ExpectJourneyValues(CMONTAKDoc& doc, const std::vector<std::string>& picked) {
  EXPECT_EQ(doc.SelJoint, 0);
  EXPECT_DOUBLE_EQ(doc.GetJoint(0)->selds, 0.008);
  EXPECT_DOUBLE_EQ(doc.GetJoint(0)->sele, 0.15);
  for (int system = 0; system < 7; ++system) {
    SCOPED_TRACE(kJoints[system].name);
    const CJoint* joint = doc.GetJoint(system);
    ASSERT_NE(joint, nullptr);
    // The concrete is the document's, the last one chosen (the corbel's).
    ASSERT_NE(joint->GetConcrete(), nullptr);
    EXPECT_EQ(joint->GetConcrete()->GetName(), kJoints[6].concrete);
    EXPECT_EQ(joint->ElementName, picked[system]);
    if (system >= 2 && system <= 5) {
      EXPECT_EQ(joint->ShearReinfType, system % 2 == 0 ? kShearReinfBars : kShearReinfQsr);
    }
  }
  EXPECT_EQ(doc.Layout.Engineer, "J. Engineer");
  EXPECT_EQ(doc.Layout.Description, "Construction joints, level 2");
  EXPECT_EQ(doc.Report.ImgWidth, 500);
  EXPECT_EQ(doc.Report.Precision, 3);
}

}  // namespace

TEST(EngineerJourney, FromTheFirstStartThroughEverySystem) {
  MessageRecorder messages;
  const auto folder = std::filesystem::temp_directory_path() / ("montak_engineer_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    // A first start: no language stored; the classic interface.
    SettingsStore store(SettingsStore::DefaultPath());
    store.Load();
    store.SetString(CMONTAKApp::SettingsKey(), "Start", "");
    store.SetInt(CMONTAKApp::SettingsKey(), "Ribbons", 0);
    ASSERT_TRUE(store.Save());
  }
  ResetApp();
  FirstStartHost host;
  host.CheckUpdatesAtStart = false;
  ASSERT_TRUE(theApp().InitInstance({}, host));
  EXPECT_EQ(host.asked, 1);
  EXPECT_EQ(theApp().GuiLanguage, kLanguageEnglish);
  wxWeakRef<CMainFrame> frame = host.GetMainFrame();
  ASSERT_TRUE(frame);
  if (IntroDlg* splash = frame->GetSplash()) splash->Destroy();
  frame->Show();
  frame->Update();
  Settle();
  std::printf("[journey] cold start to the first painted main window: %.3f s\n", SecondsSinceProcessStart());
  frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };

  // A new document; each system from the dialog bar, its values through the input pages.
  ASSERT_TRUE(SendCommand(*frame, cmd::kFileNew2));
  Settle();
  CMONTAKDoc* doc = frame->GetActiveDoc();
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(frame->GetDialogBar(), nullptr);
  auto* systems = dynamic_cast<wxChoice*>(frame->GetDialogBar()->FindWindow(1015));
  ASSERT_NE(systems, nullptr);
  std::vector<std::string> picked;
  for (int system = 0; system < 7; ++system) {
    const JointInput& in = kJoints[system];
    SCOPED_TRACE(in.name);
    systems->SetSelection(system);
    wxCommandEvent choice(wxEVT_CHOICE, systems->GetId());
    choice.SetEventObject(systems);
    choice.SetInt(system);
    systems->GetEventHandler()->ProcessEvent(choice);
    Settle();
    ASSERT_EQ(doc->SelJoint, system);
    frame->ShowInputSheet();
    Settle();
    SystemPage2* page = system == 6 ? frame->m_pCorbelPage.get() : frame->m_pSystemPage.get();
    ASSERT_TRUE(page && page->GetWindow());
    wxWindow& window = *page->GetWindow();
    const auto shown = [&window](int id) { return window.FindWindow(id) && window.FindWindow(id)->IsShown(); };
    if (shown(kCtlLengthEdit)) TypeAndEnter(window, kCtlLengthEdit, in.length);
    if (shown(kCtlB1Edit)) TypeAndEnter(window, kCtlB1Edit, in.b1);
    if (shown(kCtlB2Edit)) TypeAndEnter(window, kCtlB2Edit, in.b2);
    if (shown(kCtlVEdEdit)) TypeAndEnter(window, kCtlVEdEdit, in.ved);
    Choose(window, kCtlConcrete, in.concrete);
    CJoint* joint = doc->GetCurrentJoint();
    ASSERT_NE(joint, nullptr);
    if (shown(kCtlB2Edit) && system != 6) {
      EXPECT_NEAR(joint->B2, std::stod(in.b2) / 1000.0, 1e-12);
    }
    EXPECT_TRUE(messages.warnings.empty()) << ::testing::PrintToString(messages.warnings);
    messages.warnings.clear();

    // An element picked from the result list: the other row where there are more.
    auto* results = dynamic_cast<wxListCtrl*>(window.FindWindow(1044));
    ASSERT_NE(results, nullptr);
    ASSERT_GE(results->GetItemCount(), 1);
    const long row = results->GetItemCount() > 1 ? 1 : 0;
    const std::string name = results->GetItemText(row).utf8_string();
    wxListEvent select(wxEVT_LIST_ITEM_SELECTED, 1044);
    select.SetEventObject(results);
    select.m_itemIndex = row;
    results->GetEventHandler()->ProcessEvent(select);
    Settle();
    EXPECT_EQ(doc->GetCurrentJoint()->Element.GetName(), name);
    picked.push_back(doc->GetCurrentJoint()->ElementName);

    // Shear reinforcement by bars, then by shear elements, for the wall–slab and slab–slab
    // systems; the even ones keep the bars, the odd ones the shear elements.
    if (system >= 2 && system <= 5) {
      auto* load = dynamic_cast<LoadPage*>(frame->m_pLoadPage.get());
      ASSERT_NE(load, nullptr);
      const int index = frame->m_inputSheet.GetPageIndex(load);
      ASSERT_GE(index, 0);
      ASSERT_TRUE(frame->m_inputSheet.SetActivePage(index));
      Settle();
      ASSERT_NE(load->GetWindow(), nullptr);
      auto* kinds = static_cast<wxListBox*>(load->Control(1172));
      ASSERT_NE(kinds, nullptr);
      const int kept = system % 2 == 0 ? kShearReinfBars : kShearReinfQsr;
      for (int kind : {static_cast<int>(kShearReinfBars), static_cast<int>(kShearReinfQsr), kept}) {
        kinds->SetSelection(kind);
        wxCommandEvent pick(wxEVT_LISTBOX, 1172);
        pick.SetEventObject(kinds);
        pick.SetInt(kind);
        kinds->GetEventHandler()->ProcessEvent(pick);
        Settle();
        EXPECT_EQ(doc->GetCurrentJoint()->ShearReinfType, kind);
        EXPECT_FALSE(static_cast<wxTextCtrl*>(load->Control(1190))->GetValue().empty()) << kind;
      }
      frame->m_inputSheet.SetActivePage(0);
      Settle();
    }
    EXPECT_TRUE(messages.warnings.empty()) << ::testing::PrintToString(messages.warnings);
    messages.warnings.clear();
    frame->HideInputSheet();
    Settle();
    SaveWindowPicture(*frame, "journey-system-" + std::to_string(system + 1) + ".png");
  }

  // One value edited by a double click on it in the drawing of wall–wall a: the element's
  // diameter and spacing, looked for on the screen where the view's own hit test finds it.
  systems->SetSelection(0);
  wxCommandEvent wallWall(wxEVT_CHOICE, systems->GetId());
  wallWall.SetEventObject(systems);
  wallWall.SetInt(0);
  systems->GetEventHandler()->ProcessEvent(wallWall);
  Settle();
  ASSERT_EQ(doc->SelJoint, 0);
  theApp().View.DirectInput = true;
  CMONTAKView* view = frame->GetActiveDrawingView();
  ASSERT_NE(view, nullptr);
  DrawingWindow* canvas = frame->GetActiveChildFrame()->GetDrawingWindow();
  ASSERT_NE(canvas, nullptr);
  const std::optional<wxPoint> at = FindDrawnValue(*doc, *view, *canvas, kEditElementChoice, kEditElementChoice);
  ASSERT_TRUE(at.has_value());
  int editors = 0;
  EditOneDlg::RunModal = [&editors](wxDialog& dialog) {
    ++editors;
    dialog.Show();
    Settle();
    auto& editor = dynamic_cast<MontakDlg&>(dialog);
    editor.GetDiameterList()->SetSelection(0);
    editor.GetSpacingList()->SetSelection(1);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.GetEventHandler()->ProcessEvent(ok);
    Settle();
    return wxID_OK;
  };
  doc->SetModifiedOnly(false);
  wxMouseEvent dclick(wxEVT_LEFT_DCLICK);
  dclick.SetEventObject(canvas);
  dclick.SetPosition(*at);
  canvas->GetEventHandler()->ProcessEvent(dclick);
  Settle();
  EditOneDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };
  EXPECT_EQ(editors, 1);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_DOUBLE_EQ(doc->GetJoint(0)->selds, 0.008);
  EXPECT_DOUBLE_EQ(doc->GetJoint(0)->sele, 0.15);
  picked[0] = doc->GetJoint(0)->ElementName;
  EXPECT_TRUE(messages.warnings.empty()) << ::testing::PrintToString(messages.warnings);

  // The page layout's texts and report settings.
  doc->Layout.SetEngineer("J. Engineer");
  doc->Layout.SetDescription("Construction joints, level 2");
  doc->Report.ImgWidth = 500;
  doc->Report.Precision = 3;

  // The report in each form and both report languages: a loaded report window each time,
  // its page read by html5lib.
  frame->DocumentsFolder = [&folder] { return folder.string(); };
  frame->StartBrowser = [](const std::string&, const std::string&) { return true; };
  doc->Report.Browser = Protocol::kReportView;
  for (int language : {kLanguageEnglish, kLanguageGerman}) {
    for (int form : {Protocol::kShortForm, Protocol::kShortFormWithDrawing, Protocol::kFullForm}) {
      SCOPED_TRACE(::testing::Message() << "language " << language << ", form " << form);
      theApp().ReportLanguage = language;
      doc->Report.ProtocolType = form;
      ASSERT_TRUE(SendCommand(*frame, 1010));
      CBrowserView* report = frame->GetReportView();
      ASSERT_NE(report, nullptr);
      EXPECT_TRUE(WaitFor([&] { return report->IsNavigationDone(); }));
      const std::string check = MONTAK_PYTHON " " MONTAK_SOURCE_DIR "/tests/report/check_report_html.py '" +
                                report->GetReportPath() + "' 2>&1";
      ToolOutput(check);
      EXPECT_TRUE(frame->CloseReportWindows());
      Settle();
    }
  }
  theApp().ReportLanguage = kLanguageEnglish;

  // The report printed to PDF from its window: the verification lines with their ✔.
  ASSERT_TRUE(SendCommand(*frame, 1010));
  CBrowserView* report = frame->GetReportView();
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(WaitFor([&] { return report->IsNavigationDone(); }));
  const std::string reportPdf = (folder / "report.pdf").string();
  frame->AskPdfPath = [&reportPdf](const std::string&) { return reportPdf; };
  ASSERT_TRUE(SendCommand(*frame, 32887));
  ASSERT_TRUE(std::filesystem::exists(reportPdf));
  EXPECT_NE(ToolOutput("pdftotext -q '" + reportPdf + "' -").find("\xE2\x9C\x94"), std::string::npos);
  EXPECT_TRUE(frame->CloseReportWindows());
  Settle();

  // The drawing printed to PDF: its title block.
  const std::string drawingPdf = (folder / "drawing.pdf").string();
  frame->AskPdfPath = [&drawingPdf](const std::string&) { return drawingPdf; };
  ASSERT_TRUE(SendCommand(*frame, 32887));
  ASSERT_TRUE(std::filesystem::exists(drawingPdf));
  EXPECT_NE(ToolOutput("pdftotext -q '" + drawingPdf + "' -").find("Structural member:"), std::string::npos);

  // The DXF export: ezdxf's audit finds nothing, LibreCAD converts it.
  const std::string dxf = (folder / "joints.dxf").string();
  frame->DxfDialog = [&dxf](const std::string&) { return dxf; };
  ASSERT_TRUE(SendCommand(*frame, cmd::kExportDxf));
  ASSERT_TRUE(std::filesystem::exists(dxf));
  ToolOutput(MONTAK_PYTHON " " MONTAK_SOURCE_DIR "/tests/jointpictures/dxf_audit.py --strict '" + dxf + "' 2>&1");
  ToolOutput("cd '" + folder.string() + "' && QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a '" + dxf +
             "' >/dev/null 2>&1");
  EXPECT_TRUE(std::filesystem::exists(folder / "joints.pdf"));

  // Save, close, reopen: the same file again, byte for byte.
  const std::string saved = (folder / "Journey.mtk").string();
  frame->AskPath = [&saved](bool) { return saved; };
  ASSERT_TRUE(SendCommand(*frame, cmd::kFileSaveAs2));
  ASSERT_FALSE(doc->IsModified());
  const std::string first = FileBytes(saved);
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(SendCommand(*frame, cmd::kFileClose2));
  Settle();
  EXPECT_EQ(frame->GetDocument(), nullptr);
  ASSERT_TRUE(SendCommand(*frame, cmd::kFileOpen2));
  Settle();
  doc = frame->GetDocument();
  ASSERT_NE(doc, nullptr);
  ExpectJourneyValues(*doc, picked);
  // Saved again under the same name: the same bytes but for the record of the view's
  // window, whose placement the reopened window gives anew.
  ASSERT_TRUE(SendCommand(*frame, cmd::kFileSaveAs2));
  EXPECT_EQ(WithoutViewRecord(FileBytes(saved)), WithoutViewRecord(first));

  frame->Destroy();
  Settle();
  theApp().ExitInstance();
  // A restart in German (the stored language) and the classic interface: the file reopens
  // with nothing lost.
  {
    SettingsStore store(SettingsStore::DefaultPath());
    store.Load();
    store.SetString(CMONTAKApp::SettingsKey(), "Start", "-de");
    store.SetInt(CMONTAKApp::SettingsKey(), "Ribbons", 0);
    ASSERT_TRUE(store.Save());
  }
  ResetApp();
  ResetResourceSet();
  FirstStartHost restart;
  restart.CheckUpdatesAtStart = false;
  ASSERT_TRUE(theApp().InitInstance({}, restart));
  EXPECT_EQ(restart.asked, 0);
  EXPECT_EQ(theApp().GuiLanguage, kLanguageGerman);
  wxWeakRef<CMainFrame> german = restart.GetMainFrame();
  ASSERT_TRUE(german);
  if (IntroDlg* splash = german->GetSplash()) splash->Destroy();
  german->Show();
  Settle();
  EXPECT_EQ(german->GetMenuBar() != nullptr, true);
  german->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
  german->AskPath = [&saved](bool) { return saved; };
  ASSERT_TRUE(SendCommand(*german, cmd::kFileOpen2));
  Settle();
  ASSERT_NE(german->GetDocument(), nullptr);
  ExpectJourneyValues(*german->GetDocument(), picked);
  SaveWindowPicture(*german, "journey-german-classic.png");
  german->Destroy();
  Settle();
  theApp().ExitInstance();

  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf("[journey] peak resident memory of the test process: %ld MB\n", usage.ru_maxrss / 1024);
  std::error_code ignored;
  if (!std::getenv("MONTAK_KEEP")) std::filesystem::remove_all(folder, ignored);
  ResetApp();
}
