// The engineer's journey through the program in one run, driven by events as the user drives
// it: the first start asks the language (English); a new document; each of the seven joint
// systems chosen from the dialog bar with its geometry, materials and loads typed into the
// input pages, an element picked from the result list, shear reinforcement by bars and by
// shear elements for the wall–slab and slab–slab systems, a picture of the window for each
// system; the element edited by a double click in the drawing; two user texts placed with the
// text page; the report in its three forms and both report languages (read by html5lib), its
// numbers compared with what the input pages show; the report and the drawing printed to PDF;
// the DXF export (ezdxf's audit, LibreCAD's conversion); save, close, reopen and save again;
// the ribbon switched on in the view settings and a restart into it, where the file is opened,
// a system chosen, its page, report and save run through the ribbon's commands; German and
// the classic interface switched on from there and a restart that reopens the file. Every
// window on the way is checked not to be empty and to show no word of the other language.
// The cold start to the first painted main window and the peak memory are logged, not
// asserted.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/webview.h>
#include <wx/radiobut.h>
#include <wx/evtloop.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "app/ProcessFigures.h"
#include "app/SettingsStore.h"
#include "app/CommandStrings.h"
#include "app/WorkMode.h"
#include "cairo/CairoDevice.h"
#include "inputrules/DrawnValueEdit.h"
#include "document/MONTAKDoc.h"
#include "view/MONTAKView.h"
#include "drawing/DrawUserTxt.h"
#include "input/TextPage.h"
#include "ui/MainFrmBars.h"
#include "ui/SettingsDlgs.h"
#include "input/EditOneDlg.h"
#include "input/MontakDlg.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "inputrules/SystemPageRules.h"
#include "input/LoadPage.h"
#include "report/Protocol.h"
#include "ui/BrowserView.h"
#include "input/ResourceSet.h"
#include "input/SystemPage2.h"
#include "model/Joint.h"
#include "model/Material.h"
#include "ui/LanguageDlg.h"
#include "ui/MainFrm.h"
#include "ui/WxStartupHost.h"
#include "GuiTesting.h"
#include "RequiredJoint.h"

namespace {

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
  int keptShear;  // the shear reinforcement the journey leaves, where the system has its page
};
const JointInput kJoints[] = {
    {"wall-wall a", "3.5", "240", "200", "60", "C30/37", kShearReinfNone},
    {"wall-wall b", "4", "300", "250", "80", "C30/37", kShearReinfNone},
    {"wall-slab c", "5", "250", "220", "45", "C25/30", kShearReinfBars},
    {"slab-slab d", "6", "240", "240", "50", "C30/37", kShearReinfQsr},
    {"wall-slab e", "4.5", "300", "250", "55", "C30/37", kShearReinfBars},
    {"slab-slab f", "5.5", "260", "220", "40", "C25/30", kShearReinfQsr},
    {"corbel", "2", "300", "360", "120", "C35/45", kShearReinfNone},
};
static_assert(std::extent_v<decltype(kJoints)> == kSystemCount, "one input per joint system");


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
        for (DrawObj* obj : doc.GetDrawings()) {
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
    for (DrawObj* obj : doc.GetDrawings())
      if (obj) obj->EditCode = -1;
    view.SetDevice(nullptr);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return found;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// --- User texts ---

// Two texts the engineer places with the text page: content, insertion point as typed (m),
// the entries of the height and colour lists, italic; and what the text then holds.
struct UserTextInput {
  const char* content;
  const char* x;
  const char* y;
  int heightChoice;
  int colourChoice;
  bool italic;
  double height;  // m: entry 3 is 5.0 mm, entry 0 1.8 mm
  ColorRef colour;  // entry 1 red (0x0000FF as COLORREF), entry 0 black
};
const UserTextInput kUserTexts[2] = {
    {"Construction joint, level 2", "0.5", "1.2", 3, 1, false, 0.005, 0x0000FF},
    {"Checked: J. Engineer", "-0.4", "0.8", 0, 0, true, 0.0018, 0x000000},
};

// The user texts of the document in their order.
std::vector<const DrawUserTxt*> UserTexts(CMONTAKDoc& doc) {
  std::vector<const DrawUserTxt*> texts;
  for (DrawObj* obj : doc.GetDrawings())
    if (obj && typeid(*obj) == typeid(DrawUserTxt)) texts.push_back(static_cast<const DrawUserTxt*>(obj));
  return texts;
}

void ExpectUserTexts(CMONTAKDoc& doc) {
  const std::vector<const DrawUserTxt*> texts = UserTexts(doc);
  ASSERT_EQ(texts.size(), std::size(kUserTexts));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const UserTextInput& in = kUserTexts[i];
    SCOPED_TRACE(in.content);
    EXPECT_EQ(texts[i]->Content, in.content);
    // The page keeps the point as a float.
    EXPECT_NEAR(texts[i]->At.x, std::stod(in.x), 1e-6);
    EXPECT_NEAR(texts[i]->At.y, std::stod(in.y), 1e-6);
    EXPECT_DOUBLE_EQ(texts[i]->Height, in.height);
    EXPECT_EQ(texts[i]->Color, in.colour);
    EXPECT_EQ(texts[i]->Italic, in.italic);
  }
}

// What the journey entered, back in a reopened document.
void ExpectJourneyValues(CMONTAKDoc& doc, const std::vector<std::string>& picked) {
  EXPECT_EQ(doc.GetSelSystem(), kWWA);
  EXPECT_DOUBLE_EQ(doc.GetJoint(kWWA)->selds, 0.008);
  EXPECT_DOUBLE_EQ(doc.GetJoint(kWWA)->sele, 0.15);
  for (std::size_t at = 0; const JointSystemCode system : JointSystemCodes()) {  // the inputs in row order
    SCOPED_TRACE(kJoints[at].name);
    const CJoint* joint = &RequiredJoint(doc, system);
    // The concrete is the document's, the last one chosen (the corbel's).
    ASSERT_NE(joint->GetConcrete(), nullptr);
    EXPECT_EQ(joint->GetConcrete()->GetName(), std::end(kJoints)[-1].concrete);
    EXPECT_EQ(joint->ElementName, picked[at]);
    if (FindJointSystem(system)->shearPage) {
      EXPECT_EQ(joint->ShearReinfType, kJoints[at].keptShear);
    }
    ++at;
  }
  EXPECT_EQ(doc.Layout.Engineer, "J. Engineer");
  EXPECT_EQ(doc.Layout.Description, "Construction joints, level 2");
  EXPECT_EQ(doc.Report.ImgWidth, 500);
  EXPECT_EQ(doc.Report.Precision, 3);
  ExpectUserTexts(doc);
}

// An entry of a list picked by its index, as the user picks it.
void ChooseIndex(wxWindow& page, int id, int index) {
  auto* combo = dynamic_cast<wxChoice*>(page.FindWindow(id));
  ASSERT_NE(combo, nullptr) << id;
  ASSERT_LT(index, static_cast<int>(combo->GetCount())) << id;
  combo->SetSelection(index);
  wxCommandEvent choice(wxEVT_CHOICE, id);
  choice.SetEventObject(combo);
  choice.SetInt(index);
  combo->GetEventHandler()->ProcessEvent(choice);
  Settle();
}

// --- Windows that must not be empty ---

// The shown controls inside a window.
int ShownControls(wxWindow& window) {
  int count = 0;
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsShown()) continue;
    ++count;
    count += ShownControls(*child);
  }
  return count;
}

// The pixels of a window's picture that differ from its most common colour (the background).
int DrawnPixels(wxWindow& window) {
  window.Refresh();
  Settle();
  auto* widget = static_cast<GtkWidget*>(window.GetHandle());
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  if (width < 2 || height < 2) return 0;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::map<std::uint32_t, int> counts;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      ++counts[reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFFu];
  cairo_surface_destroy(surface);
  int most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  return width * height - most;
}

// The characters of text a report window's page shows, as its script reads them.
long ShownTextLength(CBrowserView& report) {
  wxString result;
  if (!report.GetWebView() || !report.GetWebView()->RunScript("document.body.innerText.length", &result)) return 0;
  long length = 0;
  return result.ToLong(&length) ? length : 0;
}

// --- Texts of the interface language ---

// The labels a window shows (static texts, buttons, check boxes, radio buttons, panes), not
// what the user typed.
void CollectLabels(wxWindow& window, std::vector<std::string>& labels) {
  for (wxWindow* child : window.GetChildren()) {
    if (!dynamic_cast<wxTextCtrl*>(child) && !dynamic_cast<wxListCtrl*>(child) && !dynamic_cast<wxChoice*>(child) &&
        !dynamic_cast<wxListBox*>(child) && !child->GetLabel().empty())
      labels.push_back(child->GetLabel().utf8_string());
    CollectLabels(*child, labels);
  }
}

void CollectMenuLabels(wxMenu& menu, std::vector<std::string>& labels) {
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (item->IsSeparator()) continue;
    labels.push_back(item->GetItemLabelText().utf8_string());
    if (item->GetSubMenu()) CollectMenuLabels(*item->GetSubMenu(), labels);
  }
}

// What the frame's menus, toolbars, dialog bar and ribbon show.
std::vector<std::string> FrameLabels(CMainFrame& frame) {
  std::vector<std::string> labels;
  if (wxMenuBar* menus = frame.GetMenuBar()) {
    for (std::size_t i = 0; i < menus->GetMenuCount(); ++i) {
      labels.push_back(menus->GetMenuLabelText(i).utf8_string());
      CollectMenuLabels(*menus->GetMenu(i), labels);
    }
  }
  if (wxToolBar* tools = frame.Bars().GetMainToolBar())
    for (std::size_t i = 0; i < tools->GetToolsCount(); ++i)
      labels.push_back(tools->GetToolShortHelp(tools->GetToolByPos(static_cast<int>(i))->GetId()).utf8_string());
  if (wxWindow* bar = frame.Bars().GetDialogBar()) CollectLabels(*bar, labels);
  if (wxRibbonBar* ribbon = frame.Bars().GetRibbonBar()) {
    for (std::size_t i = 0; i < ribbon->GetPageCount(); ++i) {
      wxRibbonPage* page = ribbon->GetPage(static_cast<int>(i));
      labels.push_back(page->GetLabel().utf8_string());
      for (wxWindow* child : page->GetChildren())
        if (dynamic_cast<wxRibbonPanel*>(child)) labels.push_back(child->GetLabel().utf8_string());
    }
  }
  return labels;
}

// German words an English run must not show, and English ones a German run must not.
const char* const kGermanWords[] = {"Datei", "Ansicht", "Bearbeiten", "Wand", "Decke", "Bewehrung", "Schub",
                                    "Speichern", "Bauteil", "Drucken", "Einstellungen", "Hilfe", "Fenster",
                                    "Berechnung", "Darstellung", "Sprache", "Eingabe", "Schließen", "Öffnen",
                                    "Zuletzt", "Betonierfuge", "Ergebnis"};
const char* const kEnglishWords[] = {"File", "View", "Edit", "Wall", "Slab", "Reinforcement", "Shear", "Save",
                                     "Print", "Settings", "Help", "Window", "Open", "Close", "Recent", "Joint"};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The labels that hold a word of the other language: German words anywhere in a label
// (they join into compounds), English words as whole words.
std::vector<std::string> ForeignLabels(const std::vector<std::string>& labels, int language) {
  std::vector<std::string> foreign;
  for (const std::string& label : labels) {
    bool found = false;
    if (language == kLanguageEnglish) {
      for (const char* word : kGermanWords) found = found || Lower(label).find(Lower(word)) != std::string::npos;
    } else {
      for (const char* word : kEnglishWords) {
        const std::string w(word);
        for (std::size_t at = label.find(w); at != std::string::npos && !found; at = label.find(w, at + 1)) {
          const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(label[at - 1]));
          const std::size_t end = at + w.size();
          const bool endsWord = end == label.size() || !std::isalpha(static_cast<unsigned char>(label[end]));
          found = startsWord && endsWord;
        }
      }
    }
    if (found) foreign.push_back(label);
  }
  return foreign;
}

// --- Report numbers ---

// The text of a report page as a browser shows it (html5lib), one line.
std::string ReportText(const std::string& path) {
  return ToolOutput(MONTAK_PYTHON " " + std::string(MONTAK_SOURCE_DIR) + "/tests/report/report_text.py '" + path + "'");
}

// A number as the report writes it: fixed decimals, the report language's separator.
std::string ReportNumber(double value, int decimals, int language) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text(buffer);
  if (language == kLanguageGerman)
    for (char& c : text)
      if (c == '.') c = ',';
  return text;
}

double ReadReportNumber(const std::string& text, int language) {
  std::string number = text;
  if (language == kLanguageGerman)
    for (char& c : number)
      if (c == ',') c = '.';
  return std::stod(number);
}

// What the system page shows of the joint: its edits as they stand, the concrete chosen, and
// the selected row of the result list (the element and its resistance vRd, kN/m).
struct PageValues {
  std::string length, b1, b2, ved, concrete, element, resistance;
};

PageValues ReadSystemPage(wxWindow& page) {
  PageValues v;
  const auto edit = [&page](int id) {
    auto* control = dynamic_cast<wxTextCtrl*>(page.FindWindow(id));
    return control && control->IsShown() ? control->GetValue().utf8_string() : std::string();
  };
  v.length = edit(kCtlLengthEdit);
  v.b1 = edit(kCtlB1Edit);
  v.b2 = edit(kCtlB2Edit);
  v.ved = edit(kCtlVEdEdit);
  if (auto* concrete = dynamic_cast<wxChoice*>(page.FindWindow(kCtlConcrete)))
    v.concrete = concrete->GetStringSelection().utf8_string();
  if (auto* results = dynamic_cast<wxListCtrl*>(page.FindWindow(1044))) {
    const long row = results->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row >= 0) {
      v.element = results->GetItemText(row, 0).utf8_string();
      v.resistance = results->GetItemText(row, 2).utf8_string();
    }
  }
  return v;
}

// The report's full form of the joint against what its page shows, numbers written as the
// report writes them with its precision of 3 decimals: the length, the thicknesses (whole
// millimetres), the load, the concrete, the element, and the utilisation line
// "vEd / vRd = 60.000 / 173.994 = 0.345", whose vRd is the page's resistance (shown with 2
// decimals) and whose quotient is vEd / vRd.
void ExpectReportShowsThePage(const std::string& report, const PageValues& page, int language) {
  SCOPED_TRACE(report.substr(0, 2000));
  const double ved = std::stod(page.ved);
  EXPECT_NE(report.find("L = " + ReportNumber(std::stod(page.length), 3, language) + " m"), std::string::npos);
  EXPECT_NE(report.find("B2 = " + page.b2 + " mm"), std::string::npos) << page.b2;
  // B1 where the report gives it (not for slab–slab joints, whose page shows it disabled).
  const std::size_t b1 = report.find("B1 = ");
  if (b1 != std::string::npos) {
    EXPECT_EQ(report.substr(b1, 5 + page.b1.size() + 3), "B1 = " + page.b1 + " mm") << page.b1;
  }
  EXPECT_NE(report.find("vEd = " + ReportNumber(ved, 3, language) + " kN/m"), std::string::npos) << page.ved;
  EXPECT_NE(report.find(page.concrete + ":"), std::string::npos) << page.concrete;
  EXPECT_NE(report.find(": " + page.element), std::string::npos) << page.element;
  const std::string marker = "vEd / vRd = ";
  const std::size_t at = report.find(marker);
  ASSERT_NE(at, std::string::npos);
  char vedText[32] = {}, vrdText[32] = {}, utilisationText[32] = {};
  ASSERT_EQ(std::sscanf(report.c_str() + at + marker.size(), "%31s / %31s = %31s", vedText, vrdText, utilisationText), 3);
  EXPECT_EQ(std::string(vedText), ReportNumber(ved, 3, language));
  const double vRd = ReadReportNumber(vrdText, language);
  EXPECT_NEAR(vRd, std::stod(page.resistance), 0.005 + 1e-9) << page.resistance;
  EXPECT_EQ(std::string(utilisationText), ReportNumber(ReadReportNumber(vedText, language) / vRd, 3, language));
}

// --- The ribbon and restarts ---

// A button of the ribbon clicked: it must be on the ribbon.
void RibbonClick(CMainFrame& frame, int command) {
  wxRibbonBar* ribbon = frame.Bars().GetRibbonBar();
  ASSERT_NE(ribbon, nullptr);
  ASSERT_NE(FindRibbonButtonBar(ribbon, command), nullptr) << command;
  wxRibbonButtonBarEvent click(wxEVT_RIBBONBUTTONBAR_CLICKED, WxCommandId(command));
  click.SetEventObject(ribbon);
  ribbon->GetEventHandler()->ProcessEvent(click);
  Settle();
}

// The end of a run the restart closed: its main window is gone (else destroyed here) and the
// application ends as the program would before the restarted one begins.
void ExpectRunEnded(wxWeakRef<CMainFrame>& frame) {
  EXPECT_FALSE(frame) << "the restart closes this run's main window";
  if (frame) frame->Destroy();
  Settle();
  theApp().ExitInstance();
}

// The program started again as the restart starts it: the arguments after the program's
// path, the stored settings; the main window shown once the splash is gone.
CMainFrame* Restart(FirstStartHost& host, const std::vector<std::string>& started) {
  ResetApp();
  ResetResourceSet();
  host.CheckUpdatesAtStart = false;
  if (started.empty()) return nullptr;
  if (!theApp().InitInstance(std::vector<std::string>(started.begin() + 1, started.end()), host)) return nullptr;
  CMainFrame* frame = host.GetMainFrame();
  if (!frame) return nullptr;
  if (IntroDlg* splash = frame->GetSplash()) splash->Destroy();
  frame->Show();
  Settle();
  return frame;
}

}  // namespace

TEST(EngineerJourney, FromTheFirstStartThroughEverySystem) {
  MessageRecorder messages;
  const auto folder = std::filesystem::temp_directory_path() / ("montak_engineer_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    // A first start: no language stored; the classic interface; no recent files (the
    // earlier tests' windows put theirs into this file of the test program's).
    SettingsStore store(SettingsStore::DefaultPath());
    store.Load();
    store.RemoveKey(CMONTAKApp::RecentFileListKey());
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
  ASSERT_NE(frame->Bars().GetDialogBar(), nullptr);
  // English menus, toolbar and dialog bar: no German word among them.
  EXPECT_EQ(ForeignLabels(FrameLabels(*frame), kLanguageEnglish), std::vector<std::string>{});
  auto* systems = dynamic_cast<wxChoice*>(frame->Bars().GetDialogBar()->FindWindow(1015));
  ASSERT_NE(systems, nullptr);
  std::vector<std::string> picked;
  for (std::size_t at = 0; const JointSystemCode system : JointSystemCodes()) {  // the list's entries in row order
    const JointInput& in = kJoints[at];
    SCOPED_TRACE(in.name);
    systems->SetSelection(static_cast<int>(at));
    wxCommandEvent choice(wxEVT_CHOICE, systems->GetId());
    choice.SetEventObject(systems);
    choice.SetInt(static_cast<int>(at));
    systems->GetEventHandler()->ProcessEvent(choice);
    Settle();
    ASSERT_EQ(doc->GetSelSystem(), system);
    frame->ShowInputSheet();
    Settle();
    SystemPage2* page = FindJointSystem(system)->CorbelPage() ? frame->Sheets().m_pCorbelPage.get() : frame->Sheets().m_pSystemPage.get();
    ASSERT_TRUE(page && page->GetWindow());
    wxWindow& window = *page->GetWindow();
    const auto shown = [&window](int id) { return window.FindWindow(id) && window.FindWindow(id)->IsShown(); };
    // The page has its controls, labelled in English.
    EXPECT_GE(ShownControls(window), 20);
    std::vector<std::string> pageLabels;
    CollectLabels(window, pageLabels);
    EXPECT_EQ(ForeignLabels(pageLabels, kLanguageEnglish), std::vector<std::string>{});
    if (shown(kCtlLengthEdit)) TypeAndEnter(window, kCtlLengthEdit, in.length);
    if (shown(kCtlB1Edit)) TypeAndEnter(window, kCtlB1Edit, in.b1);
    if (shown(kCtlB2Edit)) TypeAndEnter(window, kCtlB2Edit, in.b2);
    if (shown(kCtlVEdEdit)) TypeAndEnter(window, kCtlVEdEdit, in.ved);
    Choose(window, kCtlConcrete, in.concrete);
    CJoint* joint = &RequiredJoint(*doc, system);
    ASSERT_EQ(doc->GetCurrentJoint(), joint);
    if (shown(kCtlB2Edit)) {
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
    if (FindJointSystem(system)->shearPage) {
      auto* load = dynamic_cast<LoadPage*>(frame->Sheets().m_pLoadPage.get());
      ASSERT_NE(load, nullptr);
      const int index = frame->Sheets().m_inputSheet.GetPageIndex(load);
      ASSERT_GE(index, 0);
      ASSERT_TRUE(frame->Sheets().m_inputSheet.SetActivePage(index));
      Settle();
      ASSERT_NE(load->GetWindow(), nullptr);
      EXPECT_GE(ShownControls(*load->GetWindow()), 5);
      std::vector<std::string> loadLabels;
      CollectLabels(*load->GetWindow(), loadLabels);
      EXPECT_EQ(ForeignLabels(loadLabels, kLanguageEnglish), std::vector<std::string>{});
      auto* kinds = static_cast<wxListBox*>(load->Control(1172));
      ASSERT_NE(kinds, nullptr);
      const int kept = in.keptShear;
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
      frame->Sheets().m_inputSheet.SetActivePage(0);
      Settle();
    }
    EXPECT_TRUE(messages.warnings.empty()) << ::testing::PrintToString(messages.warnings);
    messages.warnings.clear();
    frame->Sheets().HideInputSheet();
    Settle();
    // Zoom All, as the engineer presses it after adding reinforcement, so the picture holds
    // the whole drawing.
    frame->GetActiveChildFrame()->GetDrawingWindow()->OnViewCommand(CMONTAKView::kZoomAll);
    Settle();
    SaveWindowPicture(*frame, "journey-system-" + std::to_string(at + 1) + ".png");
    // The drawing view shows the joint.
    ASSERT_NE(frame->GetActiveChildFrame(), nullptr);
    EXPECT_GT(DrawnPixels(*frame->GetActiveChildFrame()->GetDrawingWindow()), 2000);
    ++at;
  }

  // One value edited by a double click on it in the drawing of wall–wall a: the element's
  // diameter and spacing, looked for on the screen where the view's own hit test finds it.
  systems->SetSelection(0);
  wxCommandEvent wallWall(wxEVT_CHOICE, systems->GetId());
  wallWall.SetEventObject(systems);
  wallWall.SetInt(0);
  systems->GetEventHandler()->ProcessEvent(wallWall);
  Settle();
  ASSERT_EQ(doc->GetSelSystem(), kWWA);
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
  doc->SetModifiedFlag(false);
  wxMouseEvent dclick(wxEVT_LEFT_DCLICK);
  dclick.SetEventObject(canvas);
  dclick.SetPosition(*at);
  canvas->GetEventHandler()->ProcessEvent(dclick);
  Settle();
  EditOneDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };
  EXPECT_EQ(editors, 1);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_DOUBLE_EQ(doc->GetJoint(kWWA)->selds, 0.008);
  EXPECT_DOUBLE_EQ(doc->GetJoint(kWWA)->sele, 0.15);
  picked[0] = doc->GetJoint(kWWA)->ElementName;
  EXPECT_TRUE(messages.warnings.empty()) << ::testing::PrintToString(messages.warnings);

  // User texts: the text page opened by its command; the first text placed by the page's
  // Apply, the second by the sheet's own Apply of the classic interface, which applies what
  // was typed (the first text not again) and closes the sheet.
  const std::size_t drawings = doc->GetDrawings().GetCount();
  ASSERT_TRUE(SendCommand(*frame, cmd::kText));
  Settle();
  auto* textPage = dynamic_cast<TextPage*>(frame->Sheets().m_pTextPage.get());
  ASSERT_NE(textPage, nullptr);
  ASSERT_NE(textPage->GetWindow(), nullptr);
  ASSERT_TRUE(frame->Sheets().IsTextPageVisible());
  wxWindow& textWindow = *textPage->GetWindow();
  EXPECT_GE(ShownControls(textWindow), 10);
  std::vector<std::string> textLabels;
  CollectLabels(textWindow, textLabels);
  EXPECT_EQ(ForeignLabels(textLabels, kLanguageEnglish), std::vector<std::string>{});
  SaveWindowPicture(*frame, "journey-text-page.png");
  for (const UserTextInput& in : kUserTexts) {
    SCOPED_TRACE(in.content);
    static_cast<wxTextCtrl*>(textPage->Control(1207))->SetValue(wxString::FromUTF8(in.content));
    static_cast<wxTextCtrl*>(textPage->Control(1000))->SetValue(in.x);
    static_cast<wxTextCtrl*>(textPage->Control(1001))->SetValue(in.y);
    ChooseIndex(textWindow, 1211, in.heightChoice);
    ChooseIndex(textWindow, 1212, in.colourChoice);
    static_cast<wxCheckBox*>(textPage->Control(1064))->SetValue(in.italic);
    if (&in == &kUserTexts[0]) {
      Press(textWindow, 1206);
      EXPECT_EQ(doc->GetDrawings().GetCount(), drawings + 1);
      // The drawing shows it at once, the page stays open.
      EXPECT_FALSE(frame->IsFrozen());
      EXPECT_TRUE(frame->Sheets().IsTextPageVisible());
      EXPECT_GT(DrawnPixels(*frame->GetActiveChildFrame()->GetDrawingWindow()), 2000);
    } else {
      wxWindow* sheet = frame->Sheets().m_textSheet.GetWindow();
      ASSERT_NE(sheet, nullptr);
      ASSERT_NE(sheet->FindWindow(PropSheet::kDefaultButtonId), nullptr);
      EXPECT_EQ(sheet->FindWindow(PropSheet::kDefaultButtonId)->GetLabel(), "Apply");
      Press(*sheet, PropSheet::kDefaultButtonId);
    }
  }
  EXPECT_FALSE(frame->Sheets().IsTextPageVisible());
  EXPECT_EQ(doc->GetDrawings().GetCount(), drawings + std::size(kUserTexts));
  ExpectUserTexts(*doc);
  SaveWindowPicture(*frame, "journey-user-texts.png");
  EXPECT_TRUE(messages.warnings.empty()) << ::testing::PrintToString(messages.warnings);

  // The page layout's texts and report settings.
  doc->Layout.SetEngineer("J. Engineer");
  doc->Layout.SetDescription("Construction joints, level 2");
  doc->Report.ImgWidth = 500;
  doc->Report.Precision = 3;

  // The report in each form and both report languages: a loaded report window each time,
  // its page read by html5lib.
  frame->Reports().ReportFolder = [&folder] { return folder.string(); };
  frame->Reports().StartBrowser = [](const std::string&, const std::string&) { return true; };
  doc->Report.Browser = Protocol::kReportView;
  // What the input page of wall–wall a shows, for the report to repeat.
  const auto pageOf = [&frame, &doc] {
    frame->ShowInputSheet();
    Settle();
    const auto system = FindJointSystem(doc->GetSelSystem());
    SystemPage2* page = system && system->CorbelPage() ? frame->Sheets().m_pCorbelPage.get() : frame->Sheets().m_pSystemPage.get();
    const PageValues values = page && page->GetWindow() ? ReadSystemPage(*page->GetWindow()) : PageValues{};
    frame->Sheets().HideInputSheet();
    Settle();
    return values;
  };
  const PageValues wallWallPage = pageOf();
  EXPECT_EQ(wallWallPage.element, doc->GetJoint(kWWA)->Element.GetName());
  for (int language : {kLanguageEnglish, kLanguageGerman}) {
    for (int form : {Protocol::kShortForm, Protocol::kShortFormWithDrawing, Protocol::kFullForm}) {
      SCOPED_TRACE(::testing::Message() << "language " << language << ", form " << form);
      doc->Report.Language = language;
      doc->Report.ProtocolType = form;
      ASSERT_TRUE(SendCommand(*frame, 1010));
      CBrowserView* report = frame->Reports().GetReportView();
      ASSERT_NE(report, nullptr);
      EXPECT_TRUE(WaitFor([&] { return report->IsNavigationDone(); }));
      const std::string check = MONTAK_PYTHON " " + std::string(MONTAK_SOURCE_DIR) + "/tests/report/check_report_html.py '" +
                                report->GetReportPath() + "' 2>&1";
      ToolOutput(check);
      // The window shows the page; the full form repeats what the page shows.
      EXPECT_GT(ShownTextLength(*report), 200);
      if (form == Protocol::kFullForm) ExpectReportShowsThePage(ReportText(report->GetReportPath()), wallWallPage, language);
      EXPECT_TRUE(frame->Reports().CloseReportWindows());
      Settle();
    }
  }
  doc->Report.Language = kLanguageEnglish;

  // The same for wall–slab c with its shear bars, chosen from the dialog bar.
  const auto chooseSystem = [&systems](int entry) {  // the dialog bar list's entry
    systems->SetSelection(entry);
    wxCommandEvent choice(wxEVT_CHOICE, systems->GetId());
    choice.SetEventObject(systems);
    choice.SetInt(entry);
    systems->GetEventHandler()->ProcessEvent(choice);
    Settle();
  };
  chooseSystem(2);
  ASSERT_EQ(doc->GetSelSystem(), kWSC);
  const PageValues wallSlabPage = pageOf();
  doc->Report.ProtocolType = Protocol::kFullForm;
  ASSERT_TRUE(SendCommand(*frame, 1010));
  ASSERT_NE(frame->Reports().GetReportView(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return frame->Reports().GetReportView()->IsNavigationDone(); }));
  ExpectReportShowsThePage(ReportText(frame->Reports().GetReportView()->GetReportPath()), wallSlabPage, kLanguageEnglish);
  EXPECT_TRUE(frame->Reports().CloseReportWindows());
  Settle();
  chooseSystem(0);

  // The report printed to PDF from its window: the verification lines with their ✔.
  ASSERT_TRUE(SendCommand(*frame, 1010));
  CBrowserView* report = frame->Reports().GetReportView();
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(WaitFor([&] { return report->IsNavigationDone(); }));
  const std::string reportPdf = (folder / "report.pdf").string();
  frame->Printer().AskPdfPath = [&reportPdf](const std::string&) { return reportPdf; };
  ASSERT_TRUE(SendCommand(*frame, 32887));
  ASSERT_TRUE(std::filesystem::exists(reportPdf));
  EXPECT_NE(ToolOutput("pdftotext -q '" + reportPdf + "' -").find("\xE2\x9C\x94"), std::string::npos);
  EXPECT_TRUE(frame->Reports().CloseReportWindows());
  Settle();

  // The drawing printed to PDF: its title block.
  const std::string drawingPdf = (folder / "drawing.pdf").string();
  frame->Printer().AskPdfPath = [&drawingPdf](const std::string&) { return drawingPdf; };
  ASSERT_TRUE(SendCommand(*frame, 32887));
  ASSERT_TRUE(std::filesystem::exists(drawingPdf));
  // In the order the page draws its texts: the system drawing with the journey's own texts
  // reaches down to the title block at 1/10, and a layout of the page would merge the lines.
  const std::string drawingText = ToolOutput("pdftotext -raw -q '" + drawingPdf + "' -");
  EXPECT_NE(drawingText.find("Structural member:"), std::string::npos);
  // The system page is shown: its drawing is printed, not the shear reinforcement's that
  // the report pictures showed last.
  EXPECT_NE(drawingText.find("Wall\xE2\x80\x93wall joint a"), std::string::npos) << drawingText;

  // The DXF export: ezdxf's audit finds nothing, LibreCAD converts it.
  const std::string dxf = (folder / "joints.dxf").string();
  frame->DxfDialog = [&dxf](const std::string&) { return dxf; };
  ASSERT_TRUE(SendCommand(*frame, cmd::kExportDxf));
  ASSERT_TRUE(std::filesystem::exists(dxf));
  ToolOutput(MONTAK_PYTHON " " + std::string(MONTAK_SOURCE_DIR) + "/tests/jointpictures/dxf_audit.py --strict '" + dxf +
             "' 2>&1");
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
  // Saved again under the same name: the same file, byte for byte.
  ASSERT_TRUE(SendCommand(*frame, cmd::kFileSaveAs2));
  EXPECT_EQ(FileBytes(saved), first);

  // The ribbon interface switched on in the view settings, the restart question answered
  // Yes: the settings are saved and the program starts again, here as a new start with the
  // arguments the restart gave.
  std::vector<std::string> started;
  frame->StartProcess = [&started](const std::vector<std::string>& arguments) {
    started = arguments;
    return true;
  };
  int settingsDialogs = 0;
  SettingsDlg::RunModal = [&settingsDialogs](wxDialog& dialog) {
    ++settingsDialogs;
    dialog.Show();
    Settle();
    auto* ribbons = dynamic_cast<wxCheckBox*>(dialog.FindWindow(WxCommandId(32901)));
    if (!ribbons) return static_cast<int>(wxID_CANCEL);
    EXPECT_FALSE(ribbons->GetValue());
    ribbons->SetValue(true);
    Press(dialog, wxID_OK);
    return static_cast<int>(wxID_OK);
  };
  messages.answer = true;
  ASSERT_TRUE(SendCommand(*frame, cmd::kSettingsApplication));
  Settle();
  messages.answer = false;
  SettingsDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };
  EXPECT_EQ(settingsDialogs, 1);
  // The restart opens the saved document again.
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[2], saved);
  ExpectRunEnded(frame);

  // The English ribbon run: the file opened, a system chosen, its input page, the report and
  // the save, all through the ribbon's commands.
  FirstStartHost ribbonStart;
  wxWeakRef<CMainFrame> ribbonFrame = Restart(ribbonStart, started);
  ASSERT_TRUE(ribbonFrame);
  EXPECT_EQ(ribbonStart.asked, 0);
  EXPECT_EQ(theApp().GuiLanguage, kLanguageEnglish);
  EXPECT_TRUE(theApp().Settings.RibbonMode);
  ASSERT_NE(ribbonFrame->Bars().GetRibbonBar(), nullptr);
  EXPECT_EQ(ribbonFrame->GetMenuBar(), nullptr);
  ribbonFrame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
  ribbonFrame->AskPath = [&saved](bool) { return saved; };
  ribbonFrame->Reports().ReportFolder = [&folder] { return folder.string(); };
  ribbonFrame->Reports().StartBrowser = [](const std::string&, const std::string&) { return true; };
  // Every ribbon button has its English title; pages and panels show no German word. The
  // categories are made when first shown: every one is made here first.
  wxRibbonBar* ribbon = ribbonFrame->Bars().GetRibbonBar();
  for (std::size_t page = 0; page < ribbon->GetPageCount(); ++page) MakeRibbonPage(*ribbon, page);
  for (wxRibbonButtonBar* bar : RibbonButtonBars(ribbon))
    for (std::size_t i = 0; i < bar->GetButtonCount(); ++i) {
      const int command = CommandOfWxId(bar->GetItemId(bar->GetItem(i)));
      EXPECT_FALSE(ribbonFrame->Bars().GetLocalizedRibbonLabel(command).empty()) << command << " " << InterfaceStrings().GetRibbonLabel(command).value_or("(none)");
    }
  EXPECT_EQ(ForeignLabels(FrameLabels(*ribbonFrame), kLanguageEnglish), std::vector<std::string>{});
  RibbonClick(*ribbonFrame, cmd::kFileOpen2);
  doc = ribbonFrame->GetDocument();
  ASSERT_NE(doc, nullptr);
  ExpectJourneyValues(*doc, picked);
  // Slab–slab d from the wall–slab gallery's list; the input category shows its page.
  ASSERT_TRUE(SendCommand(*ribbonFrame, 32818));
  ASSERT_EQ(doc->GetSelSystem(), kSSD);
  // The user picks the input category (page 1 of the ribbon, category 2).
  ribbon->SetActivePage(static_cast<size_t>(kCategoryInput - 1));
  wxRibbonBarEvent inputCategory(wxEVT_RIBBONBAR_PAGE_CHANGED, ribbon->GetId(), ribbon->GetPage(kCategoryInput - 1));
  inputCategory.SetEventObject(ribbon);
  ribbon->GetEventHandler()->ProcessEvent(inputCategory);
  Settle();
  ASSERT_TRUE(ribbonFrame->Sheets().IsSystemPageVisible());
  wxWindow& slabPage = *ribbonFrame->Sheets().m_pSystemPage->GetWindow();
  EXPECT_GE(ShownControls(slabPage), 20);
  std::vector<std::string> slabLabels;
  CollectLabels(slabPage, slabLabels);
  EXPECT_EQ(ForeignLabels(slabLabels, kLanguageEnglish), std::vector<std::string>{});
  EXPECT_EQ(ReadSystemPage(slabPage).b2, kJoints[3].b2);
  const PageValues slabSlabPage = ReadSystemPage(slabPage);
  ASSERT_NE(ribbonFrame->GetActiveChildFrame(), nullptr);
  EXPECT_GT(DrawnPixels(*ribbonFrame->GetActiveChildFrame()->GetDrawingWindow()), 2000);
  SaveWindowPicture(*ribbonFrame, "journey-ribbon-input.png");
  // The report button: the report category and a loaded report window.
  doc->Report.ProtocolType = Protocol::kFullForm;
  RibbonClick(*ribbonFrame, 1010);
  CBrowserView* ribbonReport = ribbonFrame->Reports().GetReportView();
  ASSERT_NE(ribbonReport, nullptr);
  ASSERT_TRUE(WaitFor([&] { return ribbonReport->IsNavigationDone(); }));
  EXPECT_GT(ShownTextLength(*ribbonReport), 200);
  ExpectReportShowsThePage(ReportText(ribbonReport->GetReportPath()), slabSlabPage, kLanguageEnglish);
  // Back to wall–wall a and saved with the ribbon's Save.
  ASSERT_TRUE(SendCommand(*ribbonFrame, 32811));
  ASSERT_EQ(doc->GetSelSystem(), kWWA);
  doc->Report.ProtocolType = Protocol::kFullForm;
  RibbonClick(*ribbonFrame, cmd::kFileSave2);
  EXPECT_FALSE(doc->IsModified());

  // German and the classic interface: the ribbons switched off in the view settings' pane
  // (the question answered No: the switch waits for the next start), then the language
  // chosen from the ribbon's language list, Yes to the restart.
  started.clear();
  ribbonFrame->StartProcess = [&started](const std::vector<std::string>& arguments) {
    started = arguments;
    return true;
  };
  RibbonClick(*ribbonFrame, cmd::kSettingsApplication);
  auto* viewSettings = dynamic_cast<ViewSettingsDlg*>(ribbonFrame->Dialogs().m_viewSettingsDlg.get());
  ASSERT_NE(viewSettings, nullptr);
  auto* ribbonsBox = dynamic_cast<wxCheckBox*>(viewSettings->FindWindow(WxCommandId(32901)));
  ASSERT_NE(ribbonsBox, nullptr);
  EXPECT_TRUE(ribbonsBox->GetValue());
  ribbonsBox->SetValue(false);
  Press(*viewSettings, wxID_OK);
  EXPECT_TRUE(started.empty());
  // The view settings marked the document modified: the language switch saves it first.
  messages.answer = true;
  ASSERT_TRUE(SendCommand(*ribbonFrame, cmd::kLanguageGerman));
  Settle();
  messages.answer = false;
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[1], "-de");
  EXPECT_EQ(started[2], saved);
  ExpectRunEnded(ribbonFrame);

  // The German classic run reopens the file with nothing lost.
  FirstStartHost restart;
  wxWeakRef<CMainFrame> german = Restart(restart, started);
  ASSERT_TRUE(german);
  EXPECT_EQ(restart.asked, 0);
  EXPECT_EQ(theApp().GuiLanguage, kLanguageGerman);
  EXPECT_FALSE(theApp().Settings.RibbonMode);
  EXPECT_EQ(german->Bars().GetRibbonBar(), nullptr);
  EXPECT_NE(german->GetMenuBar(), nullptr);
  german->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
  german->AskPath = [&saved](bool) { return saved; };
  ASSERT_TRUE(SendCommand(*german, cmd::kFileOpen2));
  Settle();
  ASSERT_NE(german->GetDocument(), nullptr);
  ExpectJourneyValues(*german->GetDocument(), picked);
  // German menus, toolbar, dialog bar and input page: no English word among them.
  EXPECT_EQ(ForeignLabels(FrameLabels(*german), kLanguageGerman), std::vector<std::string>{});
  german->ShowInputSheet();
  Settle();
  ASSERT_NE(german->Sheets().m_pSystemPage->GetWindow(), nullptr);
  std::vector<std::string> germanLabels;
  CollectLabels(*german->Sheets().m_pSystemPage->GetWindow(), germanLabels);
  EXPECT_GE(germanLabels.size(), 10u);
  EXPECT_EQ(ForeignLabels(germanLabels, kLanguageGerman), std::vector<std::string>{});
  ASSERT_NE(german->GetActiveChildFrame(), nullptr);
  EXPECT_GT(DrawnPixels(*german->GetActiveChildFrame()->GetDrawingWindow()), 2000);
  SaveWindowPicture(*german, "journey-german-classic.png");
  german->Destroy();
  Settle();
  theApp().ExitInstance();

  std::printf("[journey] peak resident memory of the test process: %ld MB\n", PeakResidentMegabytes());
  std::error_code ignored;
  if (!std::getenv("MONTAK_KEEP")) std::filesystem::remove_all(folder, ignored);
  ResetApp();
}
