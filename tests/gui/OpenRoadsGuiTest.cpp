// Every road that opens a file gives the design that was saved, whichever document was open
// before: Open (Ctrl+O), the recent files, a file dropped on the window, a kept document, the
// command line and the program's own restart (which reopens the document in a new run) all
// end with the joints and elements of the file, with the input sheet shown. The input page's element choice ran with the combos of
// the document before: a slab–slab d joint whose element passes with the file's values was
// given another one, the document marked and the engineer told.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GuiTesting.h"
#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "document/KeptDocument.h"
#include "document/MONTAKDoc.h"
#include "inputrules/SystemPageRules.h"
#include "model/ElementVerdict.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "ui/CommandIds.h"
#include "input/SystemPage2.h"
#include "ui/IntroDlg.h"
#include "ui/MainFrm.h"
#include "ui/WxStartupHost.h"
#include "RequiredJoint.h"

namespace {

// What a joint of a document holds that an engineer signs: its element (name and lengths)
// and every value its page shows.
struct JointState {
  JointSystemCode code = JointSystemCode::kNone;
  std::string elementName;
  Montak element;
  std::vector<double> values;
};
struct DocumentState {
  std::string concrete, steel;
  JointSystemCode selected = JointSystemCode::kNone;
  std::vector<JointState> joints;
};

DocumentState StateOf(const CMONTAKDoc& doc) {
  DocumentState state{doc.Project.ConcreteName, doc.Project.SteelName, doc.GetSelSystem(), {}};
  for (const JointSystem& system : kJointSystems) {
    const CJoint* joint = doc.GetJoint(system.code);
    if (!joint) continue;
    JointState j{system.code, joint->ElementName, joint->Element, {}};
    for (int v = 0; v < kPageValueCount; ++v)
      if (HasPageValue(*joint, static_cast<PageValue>(v))) j.values.push_back(ReadPageValue(*joint, static_cast<PageValue>(v)));
    state.joints.push_back(std::move(j));
  }
  return state;
}

void ExpectSameState(const DocumentState& saved, const DocumentState& opened) {
  EXPECT_EQ(opened.concrete, saved.concrete);
  EXPECT_EQ(opened.steel, saved.steel);
  EXPECT_EQ(opened.selected, saved.selected);
  ASSERT_EQ(opened.joints.size(), saved.joints.size());
  for (std::size_t i = 0; i < saved.joints.size(); ++i) {
    const JointState& s = saved.joints[i];
    const JointState& o = opened.joints[i];
    SCOPED_TRACE(FindJointSystem(s.code)->key.text);
    EXPECT_EQ(o.code, s.code);
    EXPECT_EQ(o.elementName, s.elementName);
    EXPECT_TRUE(o.element.IsSameElement(s.element))
        << o.element.GetName() << " h " << o.element.GetH() << " ls " << o.element.GetLs() << " v " << o.element.GetHook()
        << ", saved " << s.element.GetName() << " h " << s.element.GetH() << " ls " << s.element.GetLs() << " v "
        << s.element.GetHook();
    ASSERT_EQ(o.values.size(), s.values.size());
    for (std::size_t v = 0; v < s.values.size(); ++v) EXPECT_NEAR(o.values[v], s.values[v], 1e-6) << "value " << v;
  }
}

// The roads that open a file: those of a running program, and those of a new run (the
// command line, and the restart that reopens the document of the run before it).
enum class Road { kOpenCommand, kRecentFile, kDrop, kKeptDocument, kCommandLine, kRestart };
constexpr Road kRunningRoads[] = {Road::kOpenCommand, Road::kRecentFile, Road::kDrop, Road::kKeptDocument};
constexpr Road kNewRunRoads[] = {Road::kCommandLine, Road::kRestart};
const char* NameOf(Road road) {
  switch (road) {
    case Road::kOpenCommand: return "Ctrl+O";
    case Road::kRecentFile: return "recent file";
    case Road::kDrop: return "drop";
    case Road::kKeptDocument: return "kept document";
    case Road::kCommandLine: return "command line";
    case Road::kRestart: return "restart";
  }
  return "";
}

// The element of the slab–slab d the engineer designed on the page and the lengths typed.
constexpr const char* kEngineersElement = "T26 160-10-15";
constexpr double kTypedH = 0.21, kTypedLs = 0.41;

class OpenRoadsGui : public EnglishClassicFrameTest {
protected:
  void SetUp() override {
    EnglishClassicFrameTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(LoadProgramData());
    folder_ = std::filesystem::temp_directory_path() / ("montak_open_roads_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "kept");
    Answer(*frame_);
  }
  void TearDown() override {
    EnglishClassicFrameTest::TearDown();
    host_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // What the frame asks the test: where to keep documents and files, and No to saving.
  void Answer(CMainFrame& frame) {
    frame.KeptFolder = (folder_ / "kept").string();
    frame.AskPath = [this](bool) { return askedPath_; };
    frame.AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
    frame.StartProcess = [this](const std::vector<std::string>& arguments) {
      started_ = arguments;
      return true;
    };
  }
  // A new run of the program started with the arguments after the program's path, as from
  // its command line: the classic interface stored, the main window shown once the splash
  // is gone and the messages held at the start shown. The run before is gone.
  bool StartRun(const std::vector<std::string>& arguments) {
    if (frame_) frame_->Destroy();
    Settle();
    ResetApp();
    SettingsStore store(SettingsStore::DefaultPath());
    store.Load();
    store.SetInt(CMONTAKApp::SettingsKey(), "Ribbons", 0);
    if (!store.Save()) return false;
    ResetApp();
    host_ = std::make_unique<WxStartupHost>();
    host_->CheckUpdatesAtStart = false;
    if (!theApp().InitInstance(arguments, *host_)) return false;
    frame_ = host_->GetMainFrame();
    if (!frame_) return false;
    Answer(*frame_);
    if (IntroDlg* splash = frame_->GetSplash()) splash->Destroy();
    frame_->Show();
    if (host_->HoldsMessages()) host_->ShowHeldMessages();
    Settle();
    return true;
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  void ShowSheet() {
    ASSERT_TRUE(SendCommand(*frame_, cmd::kSystemDialogBar));
    ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
    Settle();
  }
  // A new document of the system, changed by the test, saved by the program under name;
  // what it holds as it was saved.
  template <typename Change>
  DocumentState Written(const std::string& name, JointSystemCode system, Change change) {
    EXPECT_TRUE(frame_->NewDocument());
    Settle();
    frame_->Systems().SelectJointSystem(system, SystemSelection::kEdit);
    CMONTAKDoc& doc = *frame_->GetDocument();
    change(doc, RequiredJoint(doc, system));
    doc.DesignAllJoints();
    // Saved as the page shows it: its element choice has run.
    ShowSheet();
    askedPath_ = Path(name);
    EXPECT_TRUE(frame_->SaveDocumentAs());
    return StateOf(doc);
  }
  // The document open before: the sheet shown with its page, as an engineer leaves it.
  void OpenBefore(int before) {
    switch (before) {
      case 0:  // the start document
        ASSERT_TRUE(frame_->NewDocument());
        break;
      case 1:  // a slab–slab d of C30/37 with Ø12/200
        ASSERT_TRUE(frame_->NewDocument());
        frame_->Systems().SelectJointSystem(JointSystemCode::kSlabSlabD, SystemSelection::kEdit);
        frame_->GetDocument()->Project.ConcreteName = "C30/37";
        frame_->GetDocument()->GetCurrentJoint()->Element.ds = 0.012;
        frame_->GetDocument()->GetCurrentJoint()->Element.e = 0.20;
        break;
      case 2:  // the corbel
        ASSERT_TRUE(frame_->NewDocument());
        frame_->Systems().SelectJointSystem(JointSystemCode::kCorbel, SystemSelection::kEdit);
        break;
    }
    Settle();
    ShowSheet();
  }
  bool OpenBy(Road road, const std::string& path) {
    switch (road) {
      case Road::kOpenCommand:
        askedPath_ = path;
        return SendCommand(*frame_, cmd::kFileOpen) && frame_->GetDocument() &&
               frame_->GetDocument()->GetPathName() == path;
      case Road::kRecentFile:
        theApp().RecentFiles.Add(path);
        frame_->OnOpenRecentFile(0);
        return frame_->GetDocument() && frame_->GetDocument()->GetPathName() == path;
      case Road::kDrop:
        return frame_->OpenDroppedFiles({path});
      case Road::kKeptDocument: {
        // A copy kept of the file: opening it takes the kept copy away.
        const std::string copy = path + ".kept";
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        return frame_->OpenKeptDocument(KeptDocument{copy, path}) && frame_->GetDocument() &&
               frame_->GetDocument()->GetPathName() == path;
      }
      case Road::kCommandLine:
        return StartRun({"-en", path}) && frame_->GetDocument() && frame_->GetDocument()->GetPathName() == path;
      case Road::kRestart:
        // The run before has the file open (by Open) and restarts, as after a change of the
        // interface language: the new run gets the program, its language and the file.
        started_.clear();
        if (!OpenBy(Road::kOpenCommand, path) || !frame_->RestartProgram() || started_.size() != 3 ||
            started_[2] != path)
          return false;
        return StartRun({started_.begin() + 1, started_.end()}) && frame_->GetDocument() &&
               frame_->GetDocument()->GetPathName() == path;
    }
    return false;
  }
  // The file opened by the road over the document open before: the joints, elements and
  // values saved, and the document marked only where the road is a kept document (its file's
  // changes not yet saved); no word said.
  void ExpectOpensAsSaved(const std::string& name, const DocumentState& saved, Road road, int before) {
    SCOPED_TRACE(name + " over document " + std::to_string(before) + " by " + NameOf(road));
    OpenBefore(before);
    MessageRecorder messages;
    ASSERT_TRUE(OpenBy(road, Path(name)));
    ShowSheet();
    CMONTAKDoc& doc = *frame_->GetDocument();
    ExpectSameState(saved, StateOf(doc));
    EXPECT_EQ(doc.IsModified(), road == Road::kKeptDocument);
    EXPECT_TRUE(messages.infos.empty()) << messages.infos.front();
    EXPECT_TRUE(messages.warnings.empty()) << messages.warnings.front();
  }
  wxWindow& Page() { return *frame_->Sheets().m_pSystemPage->GetWindow(); }

  std::filesystem::path folder_;
  std::string askedPath_;
  std::vector<std::string> started_;  // the arguments of the last restart
  std::unique_ptr<WxStartupHost> host_;  // the start of the run a road began
};

TEST_F(OpenRoadsGui, EveryRoadGivesTheSavedDesignWhicheverDocumentWasOpen) {
  struct File {
    std::string name;
    DocumentState state;
  };
  std::vector<File> files;
  for (const JointSystem& system : kJointSystems) {
    const std::string name = std::string("system-") + system.key.text + ".mtk";
    // Each system's joint with a design of its own: C30/37, its element of Ø10/150 chosen
    // by the joint, the engineer's h and ls 10 mm above the element's own where it allows
    // them.
    files.push_back({name, Written(name, system.code, [](CMONTAKDoc& doc, CJoint& joint) {
                       doc.Project.ConcreteName = "C30/37";
                       joint.vz = 30.0;
                       joint.SelectElement(0, 1, 1);
                       joint.Element.hist = std::min(joint.Element.hmax, joint.Element.GetH() + 0.01);
                       joint.Element.lueist = std::min(joint.Element.luemax, joint.Element.GetLs() + 0.01);
                     })});
  }
  for (const File& file : files) {
    for (int before = 0; before < 3; ++before)
      for (Road road : kRunningRoads) ExpectOpensAsSaved(file.name, file.state, road, before);
    // A new run knows no document before it.
    for (Road road : kNewRunRoads) ExpectOpensAsSaved(file.name, file.state, road, 0);
  }
}

}  // namespace

namespace {

// A slab–slab d of B2 450 mm and vEd 85 kN/m given T26 160-10-15 with the engineer's h =
// 210 mm and ls = 410 mm, which fails there: showing the page replaced it by the element
// the joint chose itself (T23 085-08-15, of other bars than the run), and showing the page
// again (every Open) replaced that by T23 135-08-15. Showing the page now changes nothing
// (the element is chosen by an edit): the document is saved with the element given, its
// verdict shown, and opens as saved over every document.
TEST_F(OpenRoadsGui, ADocumentSavedAsThePageShowsItOpensAsSaved) {
  for (const char* concrete : {"C20/25", "C30/37"}) {
    SCOPED_TRACE(concrete);
    const std::string name = std::string("d-") + (concrete[1] == '2' ? "20" : "30") + ".mtk";
    const DocumentState saved = Written(name, JointSystemCode::kSlabSlabD, [&](CMONTAKDoc& doc, CJoint& joint) {
      doc.Project.ConcreteName = concrete;
      joint.vz = 85.0;
      joint.B2 = 0.45;
      const Montak* element = theApp().FindElementByName("T26 160-10-15");
      ASSERT_NE(element, nullptr);
      joint.Element = *element;
      joint.SetElementName(element->GetName());
      joint.Element.hist = 0.21;
      joint.Element.lueist = 0.41;
    });
    const auto d = std::find_if(saved.joints.begin(), saved.joints.end(),
                                [](const JointState& j) { return j.code == JointSystemCode::kSlabSlabD; });
    ASSERT_NE(d, saved.joints.end());
    EXPECT_EQ(d->element.GetName(), "T26 160-10-15");
    EXPECT_NEAR(d->element.GetH(), 0.21, 1e-9);
    EXPECT_NEAR(d->element.GetLs(), 0.41, 1e-9);
    for (int before = 0; before < 3; ++before) {
      SCOPED_TRACE(before);
      OpenBefore(before);
      MessageRecorder messages;
      ASSERT_TRUE(OpenBy(Road::kOpenCommand, Path(name)));
      ShowSheet();
      ExpectSameState(saved, StateOf(*frame_->GetDocument()));
      EXPECT_FALSE(frame_->GetDocument()->IsModified());
      EXPECT_TRUE(messages.infos.empty()) << messages.infos.front();
    }
  }
}

}  // namespace

namespace {

// The engineer's slab–slab d, made on the page and saved by the program: C40/50, B2 250 mm,
// Ø10/150, vEd 85 kN/m; the page chooses T26 160-10-15, and the engineer types h = 210 mm
// and ls = 410 mm, which it takes (it passes with them). Opened from the command line, by
// Open over the start document (C20/25) and over a slab–slab d of C30/37 (where that
// element fails vEd: 85 kN/m over its 77.26 kN/m), as a kept document and by a restart, it
// is the design saved: the same element with the engineer's lengths, unmarked (a kept
// document marked) and without a word.
TEST_F(OpenRoadsGui, TheEngineersSlabSlabDOpensAsSavedByEveryRoad) {
  const std::string name = "d-engineer.mtk";
  ASSERT_TRUE(frame_->NewDocument());
  frame_->Systems().SelectJointSystem(JointSystemCode::kSlabSlabD, SystemSelection::kView);
  ShowSheet();
  PickIn(Page(), kCtlConcrete, "C40/50");
  TypeInto(Page(), kCtlB2Edit, "250");
  PickIn(Page(), 1056, "10");   // bar diameter
  PickIn(Page(), 1057, "150");  // spacing
  TypeInto(Page(), kCtlVEdEdit, "85");
  CJoint& joint = *frame_->GetDocument()->GetCurrentJoint();
  ASSERT_EQ(joint.Element.GetName(), kEngineersElement);
  TypeInto(Page(), 1048, "210");  // h
  TypeInto(Page(), 1051, "410");  // ls
  ASSERT_EQ(joint.Element.GetName(), kEngineersElement);
  EXPECT_NEAR(joint.Element.GetH(), kTypedH, 1e-9);
  EXPECT_NEAR(joint.Element.GetLs(), kTypedLs, 1e-9);
  const ElementVerdict verdict = JudgeElement(joint, joint.Element);
  EXPECT_TRUE(verdict.Passes());
  ASSERT_NE(verdict.Find(ElementCheckKind::kShear), nullptr);
  EXPECT_LT(verdict.Find(ElementCheckKind::kShear)->ratio, 1.0);
  askedPath_ = Path(name);
  ASSERT_TRUE(frame_->SaveDocumentAs());
  const DocumentState saved = StateOf(*frame_->GetDocument());

  ExpectOpensAsSaved(name, saved, Road::kCommandLine, 0);
  ExpectOpensAsSaved(name, saved, Road::kOpenCommand, 0);  // over the start document, C20/25
  ExpectOpensAsSaved(name, saved, Road::kOpenCommand, 1);  // over a slab–slab d of C30/37
  ExpectOpensAsSaved(name, saved, Road::kKeptDocument, 0);
  ExpectOpensAsSaved(name, saved, Road::kRestart, 0);
  // After the restart, the element and lengths are those typed.
  const CJoint& opened = *frame_->GetDocument()->GetJoint(JointSystemCode::kSlabSlabD);
  EXPECT_EQ(opened.Element.GetName(), kEngineersElement);
  EXPECT_NEAR(opened.Element.GetH(), kTypedH, 1e-9);
  EXPECT_NEAR(opened.Element.GetLs(), kTypedLs, 1e-9);
}

}  // namespace

namespace {

// A file of wall–slab c with bars, vEd 50 and the file's one line a constant 60 kN/m: every
// road that opens it designs c for the 60 the line declares and says so once, naming c and
// both values under the reason; the document, not the file as saved, is marked on every
// road, so that opening another file asks to save it.
TEST_F(OpenRoadsGui, EveryRoadDesignsAJointForItsConstantLineAboveItsVEd) {
  const std::string name = "c-vEd-50-line-60.mtk";
  Written(name, JointSystemCode::kWallSlabC, [](CMONTAKDoc&, CJoint& joint) {
    joint.ShearReinfType = kShearReinfBars;
    joint.SetShearForce(60.0);
  });
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(Path(name), bytes));
  std::string text = DecodeUtf16LE(bytes);
  // c's record: its system number 3, then the element's name, a tab, Length B1 cv1 B2 cv2 cv3 vz.
  std::size_t field = text.find('\t', text.find("\r\n3 ", text.find("[CJOINTSYSTEMS]"))) + 1;
  for (int i = 0; i < 6; ++i) field = text.find(' ', field) + 1;
  ASSERT_EQ(text.compare(field, 9, "60.000000"), 0) << text.substr(field, 20);
  text.replace(field, 9, "50.000000");
  ASSERT_NE(text.find("\r\n1  10.000000 60.000000 10.000000 0.500000 1\r\n"), std::string::npos);
  ASSERT_TRUE(WriteFileAtomically(Path(name), EncodeUtf16LE(text)));
  const std::string told = "\nThe shear force vEd of these joints became the largest value of their shear-force "
                           "line:\nWall\u2013slab joint c: vEd = 50.00 kN/m \u2192 60.00 kN/m\n";
  for (Road road : {Road::kOpenCommand, Road::kRecentFile, Road::kDrop, Road::kKeptDocument, Road::kCommandLine,
                    Road::kRestart}) {
    SCOPED_TRACE(NameOf(road));
    if (road != Road::kCommandLine && road != Road::kRestart) OpenBefore(0);
    MessageRecorder messages;
    ASSERT_TRUE(OpenBy(road, Path(name)));
    const CMONTAKDoc& doc = *frame_->GetDocument();
    const CJoint& c = *doc.GetJoint(JointSystemCode::kWallSlabC);
    EXPECT_DOUBLE_EQ(c.vz, 60.0);
    EXPECT_DOUBLE_EQ(c.GetDesignShearForce(), 60.0);
    EXPECT_TRUE(c.Shear().BarValid);
    EXPECT_TRUE(doc.IsModified());
    // The restart opens the file in the run before it too: each run says it once.
    ASSERT_EQ(messages.warnings.size(), road == Road::kRestart ? 2u : 1u) << ::testing::PrintToString(messages.warnings);
    // The message names the file read: a kept document's is the copy kept of it.
    for (const std::string& warning : messages.warnings)
      EXPECT_EQ(warning, Path(name) + (road == Road::kKeptDocument ? ".kept" : "") + told);
    // Ctrl+O to a file asks to save the changed document first.
    std::vector<std::string> questions;
    frame_->AskSave = [&questions](const std::string& question) {
      questions.push_back(question);
      return static_cast<int>(wxNO);
    };
    ASSERT_TRUE(OpenBy(Road::kOpenCommand, Path(name)));
    Answer(*frame_);
    EXPECT_EQ(questions, std::vector<std::string>{"Save changes to " + std::string(name) + "?"});
  }
}

}  // namespace
