// The English resource archive against the German resources built into the program, read
// without a display. Both sides come from the resources themselves: the German XRC documents
// the program embeds and its string table, and the archive the build packs. The only data
// written here are the differences English is allowed to have.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandStrings.h"
#include "archive/ResourceArchive.h"
#include "model/DesignSettings.h"
#include "model/JointSystems.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A set of XRC documents: file name → text.
using Documents = std::map<std::string, std::string>;

// The German documents the program embeds: every XRC file of its resource folders.
Documents GermanDocuments() {
  Documents documents;
  for (const char* folder : {"program/ui/resources", "program/input/resources"})
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(MONTAK_SOURCE_DIR) / folder))
      if (entry.path().extension() == ".xrc") documents[entry.path().filename().string()] = ReadFile(entry.path());
  return documents;
}

const ResourceArchive& English() {
  static const ResourceArchive archive = [] {
    ResourceArchive a;
    std::string error;
    EXPECT_TRUE(ReadResourceArchive(MONTAK_EN_ARCHIVE, a, error)) << error;
    return a;
  }();
  return archive;
}

std::string Attribute(const wxXmlNode* node, const char* name) { return node->GetAttribute(name).utf8_string(); }

std::string ChildText(const wxXmlNode* node, const char* name) {
  for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name) return child->GetNodeContent().utf8_string();
  return {};
}

// What a top-level object is made of, in the words the comparison uses.
struct Shape {
  std::string kind;                          // the object's class
  std::multiset<std::string> controls;       // dialogs and panels: "id kind" of every named control
  std::vector<std::string> entries;          // menus, toolbars, ribbon: "depth kind id" in order
  std::map<std::string, std::string> texts;  // ribbon: "id" (or the element's path) → label
};

bool IsOrdered(const std::string& kind) {
  return kind == "wxMenuBar" || kind == "wxMenu" || kind == "wxToolBar" || kind == "wxRibbonBar";
}

void Walk(const wxXmlNode* node, int depth, Shape& shape, const std::string& path) {
  for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
    if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != "object") continue;
    const std::string kind = Attribute(child, "class");
    const std::string name = Attribute(child, "name");
    const bool layout = kind == "sizeritem" || kind == "spacer" || kind.find("Sizer") != std::string::npos;
    const std::string here = path + "/" + (name.empty() ? kind : name);
    if (IsOrdered(shape.kind)) {
      shape.entries.push_back(std::to_string(depth) + " " + kind + " " + name);
      const std::string label = ChildText(child, "label");
      if (!label.empty()) shape.texts[here] = label;
    } else if (!layout && !name.empty()) {
      shape.controls.insert(name + " " + kind);
    }
    Walk(child, depth + 1, shape, here);
  }
}

// Top-level objects of a set: name → shape.
std::map<std::string, Shape> Shapes(const Documents& documents) {
  std::map<std::string, Shape> shapes;
  for (const auto& [file, text] : documents) {
    wxMemoryInputStream stream(text.data(), text.size());
    wxXmlDocument document;
    EXPECT_TRUE(document.Load(stream, "UTF-8")) << file;
    if (!document.GetRoot()) continue;
    for (const wxXmlNode* object = document.GetRoot()->GetChildren(); object; object = object->GetNext()) {
      if (object->GetType() != wxXML_ELEMENT_NODE) continue;
      Shape shape;
      shape.kind = Attribute(object, "class");
      Walk(object, 0, shape, "");
      EXPECT_TRUE(shapes.emplace(Attribute(object, "name"), std::move(shape)).second) << file;
    }
  }
  return shapes;
}

// Every resource name the program's code loads: the names in its XRC load calls, and the
// menus and toolbars its loaders take by number.
std::set<std::string> NamesTheCodeLoads() {
  std::set<std::string> names;
  const std::regex literalLoad(R"(wxXmlResource::Get\(\)->Load\w*\(([^;]*))");
  const std::regex literal(R"re("(\w+\d+)")re");
  // A modal dialog names its XRC dialog first in its description (ProgramDlg).
  const std::regex dialogRow(R"re(DialogDescription\s+\w+\{\s*"(\w+\d+)")re");
  const std::regex menu(R"((?:LoadMenuBar|LoadPopupMenu)\((\d+)\)|ShowContextMenu\(([^;]*)\)|kMenu\w*\s*=\s*(\d+))");
  const std::regex toolbar(R"(LoadToolBar\([^,()]+,\s*(\d+)\))");
  const std::regex number(R"(\b(\d{3})\b)");
  for (const char* folder : {"program/ui", "program/input", "program/document"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(MONTAK_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      const std::string text = ReadFile(entry.path());
      for (std::sregex_iterator m(text.begin(), text.end(), literalLoad), end; m != end; ++m) {
        const std::string call = (*m)[1];
        for (std::sregex_iterator n(call.begin(), call.end(), literal); n != end; ++n) names.insert((*n)[1]);
      }
      for (std::sregex_iterator m(text.begin(), text.end(), dialogRow), end; m != end; ++m) names.insert((*m)[1]);
      for (std::sregex_iterator m(text.begin(), text.end(), menu), end; m != end; ++m) {
        const std::string found = (*m)[1].str() + " " + (*m)[2].str() + " " + (*m)[3].str();
        for (std::sregex_iterator n(found.begin(), found.end(), number); n != end; ++n) names.insert("menu" + (*n)[1].str());
      }
      for (std::sregex_iterator m(text.begin(), text.end(), toolbar), end; m != end; ++m) names.insert("toolbar" + (*m)[1].str());
    }
  }
  return names;
}

class ResourceSets : public ::testing::Test {
protected:
  static void SetUpTestSuite() { wxInitialize(); }
  static void TearDownTestSuite() { wxUninitialize(); }
};

}  // namespace

TEST_F(ResourceSets, EveryGermanObjectHasItsEnglishCounterpart) {
  const std::map<std::string, Shape> german = Shapes(GermanDocuments());
  const std::map<std::string, Shape> english = Shapes(English().Documents);
  ASSERT_FALSE(german.empty());
  // The same documents under the same file names, the same top-level objects of the same kinds.
  std::set<std::string> germanFiles, englishFiles;
  for (const auto& [file, text] : GermanDocuments()) germanFiles.insert(file);
  for (const auto& [file, text] : English().Documents) englishFiles.insert(file);
  EXPECT_EQ(englishFiles, germanFiles);
  std::set<std::string> germanNames, englishNames;
  for (const auto& [name, shape] : german) germanNames.insert(name);
  for (const auto& [name, shape] : english) englishNames.insert(name);
  // English has no empty property page 406.
  ASSERT_EQ(germanNames.erase("dialog406"), 1u);
  EXPECT_EQ(englishNames, germanNames);

  for (const auto& [name, g] : german) {
    SCOPED_TRACE(name);
    const auto it = english.find(name);
    if (it == english.end()) continue;
    Shape expected = g;
    // English's own differences: toolbar 128 carries the main window's page setup 57605 where
    // German has 1144, toolbar 133 has no separator after its first button, and the ribbon's
    // code-of-practice button and its panels are labelled in English.
    if (name == "toolbar128") {
      for (std::string& entry : expected.entries)
        if (entry == "0 tool 1144") entry = "0 tool 57605";
    }
    if (name == "toolbar133") {
      ASSERT_GE(expected.entries.size(), 2u);
      EXPECT_EQ(expected.entries[1], "0 separator ");
      expected.entries.erase(expected.entries.begin() + 1);
    }
    if (name == "ribbon373") {
      for (auto& [path, text] : expected.texts) {
        if (path.ends_with("/33078")) text = "Code of practice";
        if (path.ends_with("/panel")) {
          const auto english = it->second.texts.find(path);
          ASSERT_NE(english, it->second.texts.end()) << path;
          text = english->second;
        }
      }
    } else {
      expected.texts = it->second.texts;  // the texts of everything else are English
    }
    EXPECT_EQ(it->second.kind, expected.kind);
    EXPECT_EQ(it->second.controls, expected.controls);
    EXPECT_EQ(it->second.entries, expected.entries);
    EXPECT_EQ(it->second.texts, expected.texts);
  }
}

TEST_F(ResourceSets, EnglishStringsAndAcceleratorsAreTheGermanOnesButTheListedOnes) {
  const CommandStrings& german = BuiltInCommandStrings();
  const CommandStrings& english = English().Strings;
  const std::set<int> germanOnly{1080, 1141, 32883, 32894, 32972, 32999, 33000, 33001, 33006};
  std::set<int> expected, found;
  for (const auto& [id, text] : german.GetStrings())
    if (!germanOnly.count(id)) expected.insert(id);
  for (const auto& [id, text] : english.GetStrings()) found.insert(id);
  EXPECT_EQ(found, expected);
  // One per joint system's command and 132 others, and the tooltips of Copy and Find (57634, 57636).
  EXPECT_EQ(found.size(), kSystemCount + 132u + 2u);
  // German has one more accelerator, Enter for 33047.
  std::vector<Accelerator> accelerators = german.GetAccelerators();
  const auto enter = std::find(accelerators.begin(), accelerators.end(), Accelerator{"Enter", 33047});
  ASSERT_NE(enter, accelerators.end());
  accelerators.erase(enter);
  EXPECT_EQ(english.GetAccelerators(), accelerators);
}

// The tips of the commands that show or hide something say both, in English ("Show or hide
// …") and in the German set that the German and the Croatian interface show ("… ein- oder
// ausblenden"). The English tip of the shear force distribution read "Show or shear force
// distribution".
TEST_F(ResourceSets, TheTipsOfTheShowOrHideCommandsSayBoth) {
  const CommandStrings& german = BuiltInCommandStrings();
  const CommandStrings& english = English().Strings;
  // The drawing's display switches, then the bars.
  const int switches[] = {32843, 33003, 32845, 33019, 32841, 32856, 32867, 32794, 32800, 32801, 32804};
  for (const int id : switches) {
    SCOPED_TRACE(id);
    const auto tip = [id](const CommandStrings& strings) {
      const auto text = strings.GetStrings().find(id);
      return text == strings.GetStrings().end() ? std::string() : text->second.substr(0, text->second.find('\n'));
    };
    EXPECT_EQ(tip(english).rfind("Show or hide ", 0), 0u) << tip(english);
    const std::string end = " ein- oder ausblenden";
    const std::string de = tip(german);
    EXPECT_TRUE(de.size() > end.size() && de.compare(de.size() - end.size(), end.size(), end) == 0) << de;
  }
}

TEST_F(ResourceSets, EveryNameTheCodeLoadsIsInBothSets) {
  const std::map<std::string, Shape> german = Shapes(GermanDocuments());
  const std::map<std::string, Shape> english = Shapes(English().Documents);
  const std::set<std::string> names = NamesTheCodeLoads();
  // The scan finds the loads it must: a named dialog, a menu bar, a context menu, a toolbar.
  for (const char* known : {"dialog326", "menu130", "menu414", "menu315", "toolbar133", "ribbon373"})
    EXPECT_TRUE(names.count(known)) << known;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(german.count(name));
    // The empty property page 406 is German only: no sheet shows it.
    EXPECT_EQ(english.count(name), name == "dialog406" ? 0u : 1u);
  }
}

TEST_F(ResourceSets, VersionEntryAndPictures) {
  const std::map<std::string, std::string>& version = English().Version;
  // The program's version 2021.025 in the four numbers of a version block: 2021.0.2.5.
  const int thousandths = static_cast<int>(kProgramVersion * 1000 + 0.5);
  const std::string numbers = std::to_string(thousandths / 1000) + "." + std::to_string(thousandths / 100 % 10) + "." +
                              std::to_string(thousandths / 10 % 10) + "." + std::to_string(thousandths % 10);
  EXPECT_EQ(version.at("FileVersion"), numbers);
  EXPECT_EQ(version.at("ProductVersion"), numbers);
  EXPECT_EQ(version.at("FileDescription"), "MONTAK\xC2\xAE Design - English");
  EXPECT_EQ(version.at("ProductName"), "MONTAK\xC2\xAE Design");
  EXPECT_EQ(version.at("CompanyName"), "Q-Tan Dededuz GmbH");
  EXPECT_EQ(version.at("Translation"), "0x0409 1252");
  // Every picture a document names is in the archive.
  const std::regex picture(R"(pictures/[^<"]+)");
  for (const auto& [file, text] : English().Documents)
    for (std::sregex_iterator m(text.begin(), text.end(), picture), end; m != end; ++m) {
      SCOPED_TRACE(m->str());
      EXPECT_TRUE(English().Members.count(m->str()));
    }
}
