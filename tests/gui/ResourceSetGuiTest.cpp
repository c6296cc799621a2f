// The resources of a run: the English archive or the German set built in, never both, and
// every object of each set loads through the toolkit with every control it names.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/ribbon/bar.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xh_ribbon.h>
#include <wx/xrc/xmlres.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GuiTesting.h"
#include "../ScratchFolder.h"
#include "app/CommandStrings.h"
#include "app/SettingsStore.h"
#include "document/MONTAKDoc.h"
#include "archive/ResourceArchive.h"
#include "ui/MainFrmBars.h"
#include "input/ResourceSet.h"
#include "input/StaticTextXmlHandler.h"
#include "ui/WxStartupHost.h"

namespace {

namespace fs = std::filesystem;

// The English archive as the build leaves it: the file name is appended straight to the program
// folder's text, with no separator added.
std::string BuiltArchive() { return AppSettings::ProgramFolder() + "montak.en.xrs"; }

// Reads the whole file as bytes. A file that does not open gives an empty string, which the size
// check in the start-up cases catches.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Counts what wx would log (a message box in the program).
class LogCount : public wxLog {
public:
  // Becomes the active log target on construction and restores the earlier one on destruction, so
  // instances must end in the reverse order they were made.
  LogCount() : previous_(wxLog::SetActiveTarget(this)) {}
  ~LogCount() override { wxLog::SetActiveTarget(previous_); }
  int count = 0;

protected:
  // Counts warnings and anything more severe (errors, fatal errors). Lower wx levels are more
  // severe; info and debug records are dropped uncounted, and no record is passed on.
  void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override {
    if (level <= wxLOG_Warning) ++count;
  }

private:
  wxLog* previous_;
};

}  // namespace

// Which set a start-up gives, and what the run then finds.
TEST(ResourceSetGui, StartUpCases) {
  // Builds a scratch folder of archives that cannot be used: a truncated copy of the real archive
  // and a plain text file with the archive's extension.
  const fs::path folder = ScratchPath("archives");
  fs::create_directories(folder);
  const fs::path corrupt = folder / "corrupt.xrs";
  {
    std::string bytes = ReadFile(BuiltArchive());
    // The real archive must hold more than 100 bytes, so its first half is a non-empty but broken
    // zip.
    ASSERT_GT(bytes.size(), 100u);
    std::ofstream(corrupt, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  const fs::path notZip = folder / "text.xrs";
  std::ofstream(notZip) << "montak";
  // One start-up: the archive path handed to the host, the set it must yield, and two texts that
  // tell the English set from the German one.
  struct Case {
    const char* name;
    std::string archive;
    ResourceSet set;
    const char* shortName;  // of 33037
    const char* fileMenu;   // the first menu of menu bar 130
  };
  const Case cases[] = {
      {"with the archive: English", BuiltArchive(), ResourceSet::Archive, "New joint system", "&File"},
      {"missing: German", (folder / "missing.xrs").string(), ResourceSet::BuiltIn, "Neues Bauteil", "&Datei"},
      {"a folder in its place: German", folder.string(), ResourceSet::BuiltIn, "Neues Bauteil", "&Datei"},
      {"corrupt zip: German", corrupt.string(), ResourceSet::BuiltIn, "Neues Bauteil", "&Datei"},
      {"not a zip: German", notZip.string(), ResourceSet::BuiltIn, "Neues Bauteil", "&Datei"},
      {"none named (German run): German", "", ResourceSet::BuiltIn, "Neues Bauteil", "&Datei"},
  };
  // Each case starts from a reset resource set and application, so one case's choice of set cannot
  // carry into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetResourceSet();
    ResetApp();
    // English is asked for every time, so a German result shows the resources fell back, not the
    // language.
    theApp().GuiLanguage = kLanguageEnglish;
    // The recorder and log counter are made before the host, so they see everything start-up
    // reports and outlive the host's destruction.
    MessageRecorder messages;
    LogCount log;
    WxStartupHost host;
    // An empty path is the case where no archive is named at all.
    host.UseResources(c.archive);
    EXPECT_EQ(RunResourceSet(), c.set);
    EXPECT_EQ(theApp().GuiLanguage, kLanguageEnglish);  // the language texts stay English
    EXPECT_EQ(RunCommandStrings().GetRibbonLabel(33037), c.shortName);
    std::unique_ptr<wxMenuBar> bar(LoadMenuBar(130));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetMenuLabel(0), c.fileMenu);
    // No per-id fallback: the strings German alone has are not found in English.
    EXPECT_EQ(RunCommandStrings().Find(33006) == nullptr, c.set == ResourceSet::Archive);
    EXPECT_TRUE(messages.warnings.empty());
    EXPECT_TRUE(messages.infos.empty());
    EXPECT_EQ(log.count, 0);
  }
  // The scratch archives are removed after all cases ran.
  fs::remove_all(folder);
}

// The real start-up: "-en" takes the archive beside the program, "-hr" finds none and "-de"
// asks for none; both stay German.
TEST(ResourceSetGui, StartUpByLanguageSwitch) {
  struct Case {
    const char* args;
    ResourceSet set;
    int language;
  };
  const Case cases[] = {{"-en", ResourceSet::Archive, kLanguageEnglish},
                        {"-hr", ResourceSet::BuiltIn, kLanguageCroatian},
                        {"-de", ResourceSet::BuiltIn, kLanguageGerman}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ResetResourceSet();
    WxStartupHost host;
    // A failed start stops the whole loop, since the checks below need a running frame.
    ASSERT_TRUE(StartWithRibbon(host, c.args));
    EXPECT_EQ(RunResourceSet(), c.set);
    EXPECT_EQ(theApp().GuiLanguage, c.language);
    if (c.set == ResourceSet::Archive) {
      EXPECT_EQ(theApp().ResourceModule, BuiltArchive());
      EXPECT_EQ(RunCommandStrings().GetRibbonLabel(33053), "Print joint system");
    } else {
      EXPECT_EQ(theApp().ResourceModule, "");
    }
    // The document is marked unmodified so closing asks nothing. Settle then runs the closed
    // frame's pending events before the next start.
    if (CMainFrame* frame = host.GetMainFrame()) {
      frame->GetDocument()->SetModifiedFlag(false);
      frame->Close(true);
    }
    Settle();
  }
  ResetApp();
}

// Every dialog, panel, menu bar, menu, toolbar and ribbon of each set loads through the
// toolkit and holds every control, item and tool its document names.
TEST(ResourceSetGui, EveryObjectOfEachSetLoadsWithItsControls) {
  // Ribbon and toolbar resources name pictures by "montak:" identifiers, which load only once this
  // art provider is in place.
  LoadBarResources();  // the program's art provider for the "montak:" pictures
  ResourceArchive english;
  std::string error;
  ASSERT_TRUE(ReadResourceArchive(BuiltArchive(), english, error)) << error;
  // Set name maps to file name, which maps to document text. English comes from the archive's
  // documents; German from every .xrc file in two source folders.
  std::map<std::string, std::map<std::string, std::string>> sets;
  sets["English"] = english.Documents;
  for (const char* folder : {"program/ui/resources", "program/input/resources"})
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(MONTAK_SOURCE_DIR) / folder))
      if (entry.path().extension() == ".xrc") sets["German"][entry.path().filename().string()] = ReadFile(entry.path());
  // One hidden frame serves as parent for every window loaded below.
  auto* frame = new wxFrame(nullptr, wxID_ANY, "resources");
  for (const auto& [set, documents] : sets) {
    SCOPED_TRACE(set);
    // Each set gets its own resource object, so objects of the same name in the two sets do not
    // replace each other.
    wxXmlResource resources(wxXRC_USE_LOCALE);
    resources.InitAllHandlers();
    resources.AddHandler(new wxRibbonXmlHandler);
    std::vector<std::pair<std::string, std::string>> objects;  // name, class
    std::map<std::string, std::vector<std::string>> named;     // object → names inside
    for (const auto& [file, text] : documents) {
      wxMemoryInputStream stream(text.data(), text.size());
      // LoadDocument takes ownership of the document, and it is edited in memory before being
      // handed over.
      auto* document = new wxXmlDocument;
      ASSERT_TRUE(document->Load(stream, "UTF-8")) << file;
      // Each element under the root is a top-level object, recorded with its name and class.
      for (wxXmlNode* object = document->GetRoot()->GetChildren(); object; object = object->GetNext()) {
        if (object->GetType() != wxXML_ELEMENT_NODE) continue;
        const std::string name = object->GetAttribute("name").utf8_string();
        objects.emplace_back(name, object->GetAttribute("class").utf8_string());
        // Depth-first walk. The stack holds heads of sibling lists, and each popped list is walked
        // to its end, pushing every object's children.
        std::vector<wxXmlNode*> stack{object->GetChildren()};
        while (!stack.empty()) {
          wxXmlNode* node = stack.back();
          stack.pop_back();
          for (; node; node = node->GetNext()) {
            // Property nodes are skipped together with their contents, so only nested objects are
            // searched.
            if (node->GetName() != "object") continue;
            const wxString kind = node->GetAttribute("class");
            wxString inner = node->GetAttribute("name");
            // A command id as name becomes its wx id, as the program loads its bars.
            if (long command = 0; inner.ToLong(&command)) {
              inner = wxString::Format("%d", WxCommandId(static_cast<int>(command)));
              node->DeleteAttribute("name");
              node->AddAttribute("name", inner);
            }
            // Unnamed objects and ribbon pages and panels are not checked. Each name found is
            // filed under its top-level object.
            if (!inner.empty() && kind != "page" && kind != "panel") named[name].push_back(inner.utf8_string());
            stack.push_back(node->GetChildren());
          }
        }
      }
      resources.LoadDocument(document, file);
    }
    // A floor on the count keeps an empty archive or folder from passing with no object checked.
    ASSERT_GE(objects.size(), 15u);
    for (const auto& [name, kind] : objects) {
      SCOPED_TRACE(name);
      const std::vector<std::string>& inners = named[name];  // clang 14 captures no structured binding
      // Runs the given finder on each recorded name's id, with one expectation per name that
      // reports the missing one.
      const auto has = [&](auto find) {
        for (const std::string& inner : inners) EXPECT_TRUE(find(wxXmlResource::GetXRCID(inner))) << inner;
      };
      // Each class is loaded by its own wx call. Windows are destroyed after the check, and menus
      // and menu bars are freed by their unique_ptr.
      if (kind == "wxDialog") {
        wxDialog dialog;
        ASSERT_TRUE(resources.LoadDialog(&dialog, frame, name));
        has([&](int id) { return dialog.FindWindow(id) != nullptr; });
      } else if (kind == "wxPanel") {
        wxPanel* panel = resources.LoadPanel(frame, name);
        ASSERT_NE(panel, nullptr);
        has([&](int id) { return panel->FindWindow(id) != nullptr; });
        panel->Destroy();
      } else if (kind == "wxMenuBar") {
        std::unique_ptr<wxMenuBar> bar(resources.LoadMenuBar(name));
        ASSERT_NE(bar, nullptr);
        has([&](int id) { return bar->FindItem(id) != nullptr; });
      } else if (kind == "wxMenu") {
        std::unique_ptr<wxMenu> menu(resources.LoadMenu(name));
        ASSERT_NE(menu, nullptr);
        has([&](int id) { return menu->FindItem(id) != nullptr; });
      } else if (kind == "wxToolBar") {
        wxToolBar* bar = resources.LoadToolBar(frame, name);
        ASSERT_NE(bar, nullptr);
        has([&](int id) { return bar->FindById(id) != nullptr; });
        bar->Destroy();
      } else if (kind == "wxRibbonBar") {
        auto* ribbon = dynamic_cast<wxRibbonBar*>(resources.LoadObject(frame, name, "wxRibbonBar"));
        ASSERT_NE(ribbon, nullptr);
        // Ribbons are checked only for their page count, since their named pages and panels were
        // left out above.
        EXPECT_GE(ribbon->GetPageCount(), 5u);
        ribbon->Destroy();
      } else {
        // Any other top-level class fails, so a new kind of object cannot go unchecked.
        ADD_FAILURE() << "a top-level object of kind " << kind;
      }
    }
  }
  frame->Destroy();
  Settle();
}

// The static texts of the resources are made as wx's own handler makes them: label,
// alignment and the resource's own "no resizing"; a new label resizes a text as wx's does.
TEST(ResourceSetGui, StaticTextsAsWxMakesThem) {
  // Three static texts: one with a mnemonic ampersand, one right-aligned, and one that must not
  // resize itself.
  static const char kText[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
<object class="wxPanel" name="statictexts"><object class="wxBoxSizer"><orient>wxVERTICAL</orient>
<object class="sizeritem"><object class="wxStaticText" name="plaintext"><label>Bauteil &amp;B1 =</label></object></object>
<object class="sizeritem"><object class="wxStaticText" name="righttext"><label>mm</label><style>wxALIGN_RIGHT</style></object></object>
<object class="sizeritem"><object class="wxStaticText" name="fixedtext"><label>kN/m</label><style>wxST_NO_AUTORESIZE</style></object></object>
</object></object></resource>)";
  auto* frame = new wxFrame(nullptr, wxID_ANY, "static texts");
  {
    wxXmlResource resources;
    resources.InitAllHandlers();
    // InsertHandler places the program's handler ahead of wx's own, so it is the one that makes
    // the wxStaticText objects.
    resources.InsertHandler(new StaticTextXmlHandler);
    // The terminating null of the literal is left out of the stream.
    wxMemoryInputStream stream(kText, sizeof kText - 1);
    auto* document = new wxXmlDocument;
    ASSERT_TRUE(document->Load(stream, "UTF-8"));
    ASSERT_TRUE(resources.LoadDocument(document, "statictexts.xrc"));
    wxPanel* panel = resources.LoadPanel(frame, "statictexts");
    ASSERT_TRUE(panel);
    auto* plain = dynamic_cast<wxStaticText*>(panel->FindWindow(XRCID("plaintext")));
    auto* right = dynamic_cast<wxStaticText*>(panel->FindWindow(XRCID("righttext")));
    auto* fixed = dynamic_cast<wxStaticText*>(panel->FindWindow(XRCID("fixedtext")));
    ASSERT_TRUE(plain && right && fixed);
    // The label keeps the ampersand; the label text shows it stripped.
    EXPECT_EQ(plain->GetLabel(), "Bauteil &B1 =");
    EXPECT_EQ(plain->GetLabelText(), "Bauteil B1 =");
    EXPECT_FALSE(plain->HasFlag(wxST_NO_AUTORESIZE));
    EXPECT_TRUE(right->HasFlag(wxALIGN_RIGHT));
    EXPECT_FALSE(right->HasFlag(wxST_NO_AUTORESIZE));
    EXPECT_TRUE(fixed->HasFlag(wxST_NO_AUTORESIZE));
    // Each text is made at its label's size.
    for (wxStaticText* text : {plain, right, fixed}) {
      SCOPED_TRACE(text->GetLabel().utf8_string());
      EXPECT_EQ(text->GetSize(), text->GetBestSize());
    }
    // A longer label with a non-ASCII character makes the plain text grow. The fixed one keeps its
    // size despite the new label.
    const wxString longer = wxString::FromUTF8("Betondeckung cv2 \u2265 und noch mehr");
    const wxSize plainBefore = plain->GetSize(), fixedBefore = fixed->GetSize();
    plain->SetLabel(longer);
    fixed->SetLabel(longer);
    EXPECT_GT(plain->GetSize().x, plainBefore.x);
    EXPECT_EQ(plain->GetSize(), plain->GetBestSize());
    EXPECT_EQ(fixed->GetSize(), fixedBefore);
    // The document is unloaded while the resource object still exists. The inner block ends that
    // object before the frame is destroyed.
    resources.Unload("statictexts.xrc");
  }
  frame->Destroy();
}
