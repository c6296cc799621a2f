#pragma once
// The document: one project of all the joint systems with their drawings, the drawing objects
// the user placed, the layers, text styles, dimension styles and reference coordinate
// systems, the display switches, the page layout, the report settings and the grid, kept in
// one .mtk file (DocumentWriter.cpp, DocumentReader.cpp). Its life cycle (new, open, save,
// close, the design runs) is in DocumentLifecycle.cpp.
//
// The document owns the design state of its project (Project: material classes, analysis
// and shear-element options, shear-force line) and binds its joints to it; every joint is
// designed after New, after Open and after every change of what a design reads, so what a
// page, drawing or report shows is always current. The document asks the program's windows
// through its host (DocumentHost); without one it has no views.
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Map.h"
#include "base/ObjectVector.h"
#include "base/Pt.h"
#include "base/TextFile.h"
#include "drawing/DisplayFlags.h"
#include "document/Command.h"
#include "document/Grid.h"
#include "document/ImportView.h"
#include "document/PageLayout.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/SystemPageRules.h"
#include "drawing/DimensionStyle.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawObj.h"
#include "drawing/DrawTxt.h"
#include "drawing/Layer.h"
#include "drawing/RCS.h"
#include "drawing/TextStyle.h"
#include "model/Joint.h"
#include "model/JointDocument.h"
#include "model/JointSystems.h"
#include "model/ProjectDesign.h"
#include "report/Protocol.h"
#include "report/ReportDocument.h"

class DocumentHost;
struct DrawnTarget;
struct ShearPageValueRow;

// The element combos of the main input page; kBars: the diameter and the spacing together
// (the element editor of the drawing).
enum class ElementPick { kType, kDiameter, kSpacing, kBars };
// How a joint system is chosen (CMONTAKDoc::SelectJointSystem): as an edit of the document
// (the dialog bar's system list), or as a look at another of its joints (the joint-system
// commands of the menus, the toolbar and the ribbon's galleries), which leaves the document
// as it was.
enum class SystemSelection { kEdit, kView };

// What an edit of the selected joint changed, for the page to show.
struct JointEditResult {
  bool stored = false;              // the edit changed the document, which designed every joint once
  bool clearHeightCrossed = false;  // the joint's clear height crossed its bound
  bool chosen = false;              // the element was chosen: run is what the result list shows
  ElementChoiceResult run;
  // The lengths the engineer set that the joint's element does not have after the edit
  // (the engineer is told which element took which lengths in their place).
  std::vector<LengthChange> lengthsNotKept;
};
class DrawView;
class DxfWriter;
class StagedFiles;
class TextStream;
class TextWriter;

class CMONTAKDoc : public DrawDoc, public JointDocument, public ReportDocument {
public:
  // What a document holds when it is made: a joint of each system at its defaults with its
  // drawing, designed (a new document); or no joints yet, for a document that is read from a
  // file at once (File Open): the reader makes the joints of the file, and those at their
  // defaults where the file holds none, so that no joint is made and designed to be thrown
  // away.
  enum class Start { kDefaultJoints, kToBeRead };
  // The complete, designed new document (or, to be read, the same without joints): a joint
  // of each system at its defaults with their drawings, the default and application layers
  // and styles, the calculation defaults and the project texts of the project-settings file.
  // It becomes g_undoDocument.
  explicit CMONTAKDoc(DocumentHost* host = nullptr, Start start = Start::kDefaultJoints);
  // Clears the program-wide command-history pointer when it is this document.
  ~CMONTAKDoc() override;
  CMONTAKDoc(const CMONTAKDoc&) = delete;
  CMONTAKDoc& operator=(const CMONTAKDoc&) = delete;

  // --- Life cycle (DocumentLifecycle.cpp) ---
  // Sets the modified flag; true also counts a change (every stored change comes here).
  void SetModifiedFlag(bool modified = true) override {
    modified_ = modified;
    if (modified) ++changes_;
  }
  bool IsModified() const { return modified_; }
  // How many changes the document has had (SetModifiedFlag with true): what was made of it
  // at one count (a report) is out of date once the count has moved on.
  unsigned long long GetChangeCount() const { return changes_; }

  // --- Design runs ---
  // Designs every joint once (layout and shear reinforcement) with the project's design.
  void DesignAllJoints();
  // A change of what the design reads (a joint's value or element, the shear-force line,
  // the materials, the options, the design code): the document is modified and every joint
  // designed once, so none shows a result of the values before.
  void DesignChanged();
  // The edits of the main input page, one road each: the edit stored into the selected
  // joint (or the project), the element chosen with choose, every joint designed once
  // (DesignChanged), and what changed said; nothing designs when nothing was stored.
  // A typed value (ApplyPageEdit); change, when given, says what the edit changed. Where the
  // element chosen after it holds the value to other limits (the normal force's rest on the
  // element), the value is held to those and the element chosen again, so that the value
  // stored and shown is one the design takes.
  EditResult EditJointValue(PageValue value, double typed, double before, const ElementChooser& choose = nullptr,
                            JointEditResult* change = nullptr);
  // A joint system chosen: the selected joint becomes the system's. A choice made as an edit
  // (kEdit) marks the document modified, also when it names the system selected already (the
  // list's choice is an edit whatever it chose); a view (kView) leaves the modified flag as it
  // is. Nothing for a code that names no system. True when the selection changed.
  bool SelectJointSystem(JointSystemCode system, SystemSelection how);
  // A spin step of a value (ApplyPageSpin).
  JointEditResult StepJointValue(PageValue value, bool up, const ElementChooser& choose);
  // A check box or radio button switched (ApplyPageOption).
  JointEditResult EditJointOption(PageOption option, bool on, const ElementChooser& choose);
  // The project's concrete (steel false) or steel by its name.
  JointEditResult EditMaterial(bool steel, const std::string& name, const ElementChooser& choose);
  // The element's length h, ls or v (metres); nothing when within 1e-9 of the one it has.
  JointEditResult EditElementLength(ElementLength which, double value, const ElementChooser& choose);
  // The joint surface (1 indented, 0 smooth): the joint's surface type, the catalog's element
  // for the joint with it, which keeps the lengths h, ls and v given (metres).
  JointEditResult EditSurface(int surface, double h, double ls, double v, const ElementChooser& choose);
  // The element's h, ls and v back to those of the catalog's element of its name; nothing
  // when they are those already or the catalog has no such element.
  JointEditResult RestoreElementLengths(const ElementChooser& choose);
  // The element of a row of the result list (TakeListedElement); nothing when it is none or
  // is the joint's. Nothing either, with a word to the engineer why, where the element chosen
  // with choose would not be the row's (it fails a check with the joint's values): the
  // joint, the document and its change mark stay as they were.
  JointEditResult TakeElement(const std::string& name, int typeCode, const ElementChooser& choose);
  // The element type, bar diameter or spacing picked in its combo (the combos' indexes).
  JointEditResult PickElement(ElementPick pick, int typeIndex, int dsIndex, int eIndex, const ElementChooser& choose);
  // Design again: the element chosen anew and every joint designed.
  JointEditResult DesignAgain(const ElementChooser& choose);
  // A typed value of the shear page that is its own (not the system page's vEd): refused
  // outside the row's range, else stored by the row as EditShearInputs stores an edit.
  // True when it changed something.
  bool EditShearValue(const ShearPageValueRow& row, double typed);
  // An edit of the shear page of the selected joint (its kind, line, values, bar diameter,
  // anchor diameter and the QSR options): edit stores it into the joint, its line and the
  // project's options and says whether it changed anything; the vEd the pages show follows
  // the line, and the element is chosen as the system page's edits choose it
  // (ChooserAsShown), keeping the lengths the engineer set where it takes them and telling
  // what became of the others; every joint is designed once. Nothing when nothing changed.
  JointEditResult EditShearInputs(const std::function<bool(CJoint&, Function&, QSROptions&)>& edit);
  // How the element is chosen after an edit made where the system page's element combos are
  // not at hand (the drawing, the shear page): as the page's combos show the selected joint
  // now (ChooserAsShown). Null without a selected joint of a system.
  ElementChooser ChooserAsShown() const;
  // An edit of what every joint's design reads besides the joint's own values (the shear
  // page's line, kind and options of the selected joint, the analysis options), or an edit
  // of the older system and element pages by their own rules: edit makes it on the selected
  // joint (none without one) and the project and says whether it changed anything; then
  // every joint is designed once. True when it changed something.
  bool EditDesignInputs(const std::function<bool(CJoint*, ProjectDesign&)>& edit);
  // The element choice of the page for the selected joint (RunElementChoice with the
  // catalog and the project's analysis option). When it gave the joint another element,
  // that is a change of the document (modified), which the engineer is told of, naming both
  // elements; the joint is designed again, so its results are those of the element shown
  // (no other joint reads it). The run is what the result list shows.
  ElementChoiceResult ChooseElement(const ElementChoiceInput& input);
  // How often this document has designed a joint (one per joint and design run).
  int GetDesignRunCount() const { return designRuns_; }
  // The file the document was read from or saved to; empty for a new one.
  const std::string& GetPathName() const { return path_; }
  // A file named without being read (a kept document's origin): no file of its own is
  // recorded, so a save over it takes no owner or mode but the user's own.
  void SetPathName(const std::string& path) {
    path_ = path;
    ownFile_.reset();
  }
  // The document's name in titles: its file name, or "Untitled" ("Unbenannt") before it has
  // one.
  std::string GetTitleName() const;
  // Calculation defaults, the default document of the settings (read once, and only when its
  // fourth word is "MONTAK"), the project texts.
  bool OnNewDocument();
  // Reads the file; the document is not modified afterwards, unless the read changed it: the
  // file was damaged (sections cut, missing or not read whole; a save over that file then
  // asks first), the read changed values (ValuesHeldOnRead) or the page chose another
  // element. Every road that opens a file (Open, the recent files, a dropped file, the
  // command line, a kept document) comes here. False (with a message) when it could not be
  // read.
  bool OnOpenDocument(const std::string& path);
  // The file a damaged read came from, as long as the document has not been saved over it;
  // empty otherwise.
  const std::string& GetDamagedFile() const { return damagedFile_; }
  // The document's file was changed after the document was kept (another save of it): a
  // save over that file asks first, until one has been made.
  void SetFileChangedSinceKept(const std::string& path) { changedSinceKept_ = path; }
  // The last read brought values of the file within what the program takes (a material the
  // material file lacks, a value beyond an input page's limits, a vEd that became the largest
  // value of its joint's shear-force line): the document's values are not all the file's. A
  // print run prints nothing of such a file.
  bool ValuesHeldOnRead() const { return readHeld_; }
  // Writes the file with the active drawing view's record; the document is not modified
  // afterwards. False (with a message, the document still modified) when it failed.
  // With ownership the file takes that owner and mode (WriteFileAtomically).
  bool OnSaveDocument(const std::string& path, const FileOwnership* ownership = nullptr);
  // False without a host (the document stays open); the caller then deletes the document.
  bool OnCloseDocument();
  // The save commands (Save, Save As) once the path is chosen: the user's display switches
  // back, the automatic project texts from the path (setting AutoProject), the file written;
  // on success the path becomes the document's and the current file path. The damaged file
  // the document was read from, and a file that took the name of the document's own file
  // since it was opened or last saved, are replaced only when the user answers Yes (false on
  // No). A save over the document's own file gives it that file's owner and mode.
  bool OnSaveJointSystem(const std::string& path);
  // The page layout's paper size, printer offsets and resolution from the default printer.
  void UpdatePrinterPaperMetrics();
  // Company, engineer, contact and project texts of the project-settings file.
  void LoadProjectPageSettings();
  // Repaints every view of the document.
  void UpdateViews();
  // What an edit of the document's own settings reaches (MarkEdited).
  enum class EditReach {
    kFile,   // what the file keeps and no view shows (the windows, the project texts)
    kViews,  // what the views show as well (the page layout, the view settings, a page's values)
  };
  // The one road to the modified flag for an edit made outside the document's verbs (a
  // dialog's settings stored into the page layout, a window opened or arranged): the
  // document is marked modified (a change counted) and, with kViews, every view repaints.
  void MarkEdited(EditReach reach);

  // --- Document file (DocumentWriter.cpp, DocumentReader.cpp) ---
  // The whole file as text (UTF-8); viewRecord is the active drawing view's record, null
  // for the neutral one.
  std::string BuildDocText(const ImportView* viewRecord);
  // The same text written into out.
  void WriteDocText(TextWriter& out, const ImportView* viewRecord);
  // Writes the file in one piece: a temporary file beside it, then renamed over it. False
  // with a message when that failed; the old file is then as it was.
  bool WriteDocFile(const std::string& path, const ImportView* viewRecord, const FileOwnership* ownership = nullptr);
  // The six entity sections [POINTS] … [ARCS], with the empty line before them.
  void WriteDrawingEntities(TextWriter& out);
  // How a file is being read: opened by the user, or as the default document of New, which
  // falls back to a new document when it is not one.
  enum class ReadPurpose { kOpen, kDefaultDocument };
  // Reads a document file into this freshly constructed document. False, with a message,
  // when the file cannot be read, is not a document of this program (fourth header word,
  // [VERSION]) or is newer than the program; a damaged section costs at most that section
  // (one warning names them). The file's version goes to each record reader as an
  // argument. Afterwards every joint is designed with what was read.
  bool ReadDocFile(const std::string& path, ReadPurpose purpose = ReadPurpose::kOpen);
  // The same for a file's text (UTF-8); name is what the messages call it.
  bool ReadDocText(std::string text, const std::string& name, ReadPurpose purpose = ReadPurpose::kOpen);
  // What a read changed, one line per change, in groups by the reason for it.
  struct ReadChanges {
    std::string followed;  // a joint's vEd became the largest value of its shear-force line
    std::string scaled;    // a joint's shear-force line was scaled to its vEd
    std::string held;      // materials and values brought within the input pages
    bool Empty() const { return followed.empty() && scaled.empty() && held.empty(); }
  };
  // After a read: a joint's shear-force line and its vEd that disagree are made to agree
  // (the line of a joint that designs along it is its load), material classes the material
  // file does not know become the default classes, and every joint value the input pages
  // would not take is brought within them (HoldToPageLimits). One line per change
  // ("wall–slab c: B2 = -5250 mm became 100 mm"). Opened by the engineer (replaced given), a
  // selected joint with a value held then gets the element its input page chooses
  // (ChooseElementAsRead), and replaced says what replaced what.
  ReadChanges HoldReadValues(std::string* replaced = nullptr);

  // --- DXF export (DocumentDxf.cpp) ---
  // The drawing as an R12 DXF file: header (code page Windows-1252), the tables of line
  // types, layers (the active ones and every other one an entity names, written visible)
  // and text styles, an empty UCS table and block section, and the entities of every
  // drawing object on an active layer (of the joint drawings only the selected one writes).
  DxfWriter BuildDxf();
  // Writes it in one piece (the old file stays as it was when that fails); false with a
  // warning naming the file and the reason.
  bool ExportDxf(const std::string& path);
  // The command "DXF...": the host's save dialog from the name ProposeDxfPath gives the
  // file last opened or saved, ".dxf" added to a name without extension (asking before an
  // existing file of that name is replaced), then ExportDxf. False when nothing was written.
  bool OnFileExportDxf(std::string* written = nullptr);

  // --- Lookups ---
  // The entry of exactly this name; entry 0 for a name no entry has (the empty one too);
  // null only for an empty list.
  const Layer* GetLayer(const std::string& name) const override;
  const Layer* LookupLayer(const std::string& name) override;
  void RebuildLayerMap() override;
  TextStyle* GetTextStyle(const std::string& name) override;
  const DimensionStyle* GetDimStyle(const std::string& name) const override;
  // The reference system of exactly this name, or null.
  RCS* GetRcs(const std::string& name);
  int GetFirstApplicationLayer() const;
  int GetFirstApplicationTextStyle() const;
  // Remove the entries from the last down to entry 1.
  void RemoveUserLayers();
  void RemoveUserTextStyles();
  void RemoveUserDimStyles();
  int GetDimStyleCount() const { return DimStyles.GetCount(); }
  // While one lives, GetLayer and GetTextStyle find a name through an index of the two lists
  // made when it was made, instead of reading the lists entry by entry: for a pass that
  // looks up every drawing object's names and changes no entry's name, nor adds or removes
  // one (the DXF export).
  class NamesIndexed {
  public:
    explicit NamesIndexed(CMONTAKDoc& document);
    ~NamesIndexed();
    NamesIndexed(const NamesIndexed&) = delete;
    NamesIndexed& operator=(const NamesIndexed&) = delete;

  private:
    // The index of each name's first entry, as the lists' IndexOf finds it, or -1; the
    // name last asked for is answered without the map (most objects share their names).
    struct Index {
      std::unordered_map<std::string_view, int> first;
      mutable bool asked = false;
      mutable std::string lastName;
      mutable int last = -1;
      int Find(const std::string& name) const;
    };
    CMONTAKDoc& document_;
    const NamesIndexed* outer_;
    Index layers_, textStyles_;
    friend class CMONTAKDoc;
  };
  int GetRcsCount() const { return RcsList.GetCount(); }

  // --- Joint selection ---
  // GetSelJoint, GetCurrentJoint: the joint of SelJoint, or null when SelJoint is kNone or
  // the joint list lacks it (DrawDoc).
  // A system is selected by SelectJointSystem; a joint is found by its system's code.
  JointSystemCode GetSelSystem() const override { return selected_; }
  CJoint* GetJoint(JointSystemCode system) const override;
  const DisplayFlags& GetDisplayFlags() const override { return CurrentDisplay; }
  // The joint drawing of a system (the drawing its builder row made); null for kNone.
  DrawObj* GetJointDrawing(JointSystemCode system) const;
  // The selected joint's size hint, 600 without one.
  int GetSelJointSizeHint() const;

  // --- Coordinates and extents (m, in the projection of the view; a null view: none) ---
  Pt WorldToCurrentRcs(const Pt& p) override;
  Pt CurrentRcsToWorld(const Pt& p) override;
  // Corners of the drawing: the objects on active layers (±0.1 without one), with the
  // stored extents when asked or when the drawing list is empty; y widened by 2.5 % of the
  // height at the top and the bottom. GetExtents gives both corners from one pass.
  void GetExtents(const DrawView* view, bool includeStored, Pt& min, Pt& max);
  Pt GetExtentMax(const DrawView* view, bool includeStored);
  Pt GetExtentMin(const DrawView* view, bool includeStored);
  Pt GetExtentCentre(const DrawView* view);

  // --- Queries of the drawings and the report ---
  // A selected joint with shear-reinforcement kind 1 or 4 while the shear view is shown.
  bool IsShearReinfShown() const;
  double GetDrawingScale() const override { return Layout.Scale; }
  bool IsBlackAndWhite() const override { return Layout.BlackAndWhite; }
  double GetSectionScale() const override { return DrawDoc::GetSectionScale(); }  // both interfaces
  std::string GetReportText(int n) const override;
  int GetInterfaceLanguage() const override;
  std::string GetText(unsigned n) const override;
  char GetDecimalSeparator() const override;
  DrawView* GetActiveMainView() override;
  bool CanCreateReport() const { return true; }
  // What the report writer reads (ReportDocument): the selected joint, the page layout's
  // texts and margins, and the page settings of another document file.
  const CJoint* GetReportJoint() const override { return GetSelJoint(); }
  ReportPage GetReportPage() const override;
  bool ReadReportFileEntry(const std::string& path, ReportFileEntry& entry) const override;
  // --- Report pictures (DrawingImage.cpp) ---
  // Makes the text layers of one kind visible: 0 SystemTxt, 1 ShearSectionTxt, 2
  // ShearPlanTxt, the other two hidden; another kind, or a missing layer, changes nothing.
  // Returns the ShearPlanTxt layer.
  const Layer* SelectTextLayerSet(int kind);
  // Draws the picture of kind 0 (system drawing, picture 1 beside Report.DocumentPath, named
  // for the run Report.PictureRun), 1
  // (shear reinforcement) or 2 (shear plan; both picture 2) without a window: the
  // drawing fitted into 1000 × 750 pixels, magnified k times (PictureResolution), with the
  // texts in the report language, the kind's display preset and text layers; cropped to
  // its content with a white margin of 20·k pixels and written as JPEG. The report's
  // picture height (ImgHeight for kind 0, EndImgHeight otherwise) becomes ImgWidth ×
  // height / width. The language and the current display switches are put back; the text
  // layers stay as the kind set them. An empty drawing writes no picture (height 0), an
  // older picture of the kind is removed, and a failed drawing (cairo's context in its error
  // state, out of memory), encoding or write is reported. With staged, the picture waits
  // there for its Commit (and no older picture is removed). With unwritten, a picture drawn
  // but not written (a full disk) is not said: unwritten gets the reason, for the caller to
  // say. True when the picture was written.
  bool RenderDrawingImage(int kind, bool enhanced, StagedFiles* staged = nullptr, std::string* unwritten = nullptr);
  // The files of a report run: the pictures the page names (Protocol::UsesPicture: the
  // system picture, the shear picture) drawn anew in the report's EnhQual under names of the
  // run's own (Report.PictureRun: a run mark that no file beside the document has), then the
  // page (WriteProtocol) at path. All take their names together once all are written, the
  // page last; then the pictures of every other run (the old page's, those a failed or killed
  // run left) are removed. So the folder holds the old page with its old pictures until the
  // new page takes its name, and the new page with its new ones after it. False, with a
  // warning, when the new page is not there (the old report is as it was, and no picture of
  // this run stays): also when a picture was drawn but could not be written (a disk too full
  // for it), which ends the run before the page with one message in the interface language.
  // allPictures, when given, tells whether every picture the page names was drawn (one not
  // drawn, as a drawing too large, leaves the page without it, and was said). written, when
  // given, gets the page and the pictures by their names with the bytes written (for
  // WriteShownReport).
  bool WriteReportFiles(const std::string& path, bool* allPictures = nullptr,
                        std::vector<std::pair<std::string, std::string>>* written = nullptr);

  // A drawn value clicked in the drawing (view setting DirectInput): object is what the
  // view's hit test picked, its EditCode telling which value (DrawnTargetOf). A number opens
  // the host's value editor, the element's bars its element editor; an accepted value is
  // stored by the input page's edit of it (EditJointValue, EditElementLength,
  // EditShearValue, PickElement: the page's limits and store, the element chosen as the
  // page shows it, every joint designed), the host is told what became of a value not taken
  // as typed, and the input pages reload. Code 300 on a user text opens the host's
  // user-text menu. Every other call ends with the selection cleared. 1 when a value was
  // stored, else 0.
  int EditDrawnValue(DrawObj* object);
  // Every selected drawing object loses its selection; the views repaint when one had it.
  // Nothing without an active drawing view.
  int UnselectAll();

  // --- The drawing list: the joint drawings (one a system, GetJointDrawing), then the
  // objects placed or read. Read here; it changes through the verbs below, the command
  // history and the reader. ---
  const ObjectPtrVector<DrawObj>& GetDrawings() const { return drawings_; }
  // An object the user placed (a user text) appended: the document is marked modified and
  // every view repaints. False at the list's limit (the object is then deleted).
  bool AddDrawing(std::unique_ptr<DrawObj> object);
  // An object of the list that is no joint drawing removed and deleted: the document is
  // marked modified and every view repaints. False for one the list does not hold.
  bool DeleteDrawing(DrawObj* object);

  // --- Display switches ---
  // The toggle commands: flips the switch in the current set (the reinforcement switch
  // also sets the shear plan and spacing), keeps its layer in step, makes the current set
  // the user's own and repaints.
  void ToggleDisplaySwitch(int index);
  // A page's or a report picture's preset into the current set; the user's set stays.
  void ApplyDisplayPreset(const DisplayFlags& preset) { CurrentDisplay = preset; }
  // The drawing of a kind as its input page and its report picture show it: the kind's
  // preset (0 the system, 1 the shear reinforcement; another kind keeps the switches) and
  // its text layers (SelectTextLayerSet), which take the texts placed from now on. The
  // user's own set stays: a preset never becomes it.
  void ShowDrawingOfKind(int kind);
  // The user's own set back into the current one.
  void RestoreUserDisplay() { CurrentDisplay = SavedDisplay; }

  // --- Layer operations (recorded in the command history, which they empty first) ---
  // A copy of the layer before the application layers; the document is modified.
  void AddLayer(const Layer& layer);
  // The layer of that name goes; the drawing objects on it go too (deleteObjects) or move
  // to the default layer. Nothing for a name no layer has, for the default layer (index 0,
  // which is never removed) and for the joint drawings (which belong to their joints).
  void DeleteLayer(const std::string& name, bool deleteObjects);
  // The layer GetLayer finds for the name takes the given values (its name too).
  void EditLayer(const std::string& name, const Layer& layer);

  // --- Members, in the order of construction ---
  ProjectDesign Project;         // the design state of the project, read by its joints
  DisplayFlags CurrentDisplay;   // what the drawings show
  DisplayFlags SavedDisplay;     // the user's own choice
  DisplayFlags SystemPreset = DisplayFlags::SystemPreset();
  DisplayFlags ShearPreset = DisplayFlags::ShearPreset();
  PageLayout Layout;
  Pt StoredLower{-0.2, -0.2, -0.2};  // stored drawing extents, m
  Pt StoredUpper{0.2, 0.2, 0.2};
  Grid DrawingGrid;
  double PlusTxtHeight = 0.0035; // additional texts: height (m) and colour
  int PlusTxtColor = 0;
  Protocol Report;
  ObjectVector<Layer> Layers;         // default layer, user layers, application layers
  Collections::Map<std::string, long> LayerIndex;
  ObjectVector<TextStyle> TextStyles;
  ObjectVector<DimensionStyle> DimStyles;
  CommandHistory History;
  std::string CurrentRcs;             // empty: world coordinates
  ObjectVector<RCS> RcsList;
  ObjectVector<ImportView> ViewRecords;  // from [VIEWS], for the main window
  int ViewRecordCount = 0;
  int DrawingViewCount = 0;           // kept by the drawing views
  DrawObj AttributeTemplate;          // current drawing attributes, stored in [DOC]
  DrawTxt TextTemplate;

private:
  // --- Creation (constructor and reader) ---
  void CreateApplicationLayers();
  void CreateApplicationTextStyles();
  void CreateApplicationDimStyles();
  // A joint of each system at its defaults, each with its drawing.
  void CreateDefaultJointSystems();
  // Material names, analysis and shear-element options, shear-force line, report settings,
  // selected joint and additional-text values to their defaults.
  void ResetCalculationDefaults();
  // Appends a joint, bound to the project's design, with its drawing; false when the list
  // refused it.
  bool AddJoint(std::unique_ptr<CJoint> joint);
  // The same with a joint drawing the document had for the joint's system (the reader's
  // new document has one for each): it draws the joint from now on, and no drawing is
  // made. Without one, or with one of another system, a drawing is made as above.
  bool AddJoint(std::unique_ptr<CJoint> joint, std::unique_ptr<DrawObj> drawing);

  // RenderDrawingImage once the kind's switches and text layers are set: draws, encodes and
  // writes the picture; its height goes to height.
  bool DrawReportPicture(int kind, bool enhanced, const std::string& path, int& height, StagedFiles* staged,
                         std::string* unwritten);
  // After an edit stored into joint: the element chosen (choose), every joint designed once,
  // the joint's row of the run shown with its design; clearHeightLarge as before the edit.
  // lengthsBefore: the element before the edit (with a length typed, the element with it),
  // whose lengths the engineer set go over to the element chosen where it takes them; where
  // it takes not all of them, the engineer is told which element took which lengths in
  // their place (null: the catalog's lengths were asked for). picked: the engineer picked
  // the joint's element, which stays where it passes every check. typed: the lengths of
  // lengthsBefore typed with this edit, which the designed element must have, or the
  // engineer is told.
  JointEditResult FinishJointEdit(CJoint& joint, const ElementChooser& choose, bool clearHeightLarge,
                                  const Montak* lengthsBefore = nullptr, bool picked = false,
                                  const std::vector<ElementLength>& typed = {});
  // The element the input page chooses for a joint just read (as shown: its own kept where
  // it is of the kind and passes). Where another element (or other lengths) comes, the
  // values held against the element read are held again, from the values read, against the
  // new one, until the two agree; told names what replaced what. The held values as the
  // joint ends with them.
  std::vector<HeldValue> ChooseElementAsRead(CJoint& joint, std::vector<HeldValue> held, std::string& told);
  // A drawn value's target edited in its editor and stored by the page's edit of it; true
  // when the document changed.
  bool EditDrawnTarget(CJoint& joint, const DrawnTarget& target);
  // The corner of the drawing on active layers with the stored one as asked; raw (no margin).
  void RawExtents(const DrawView* view, bool includeStored, Pt& lower, Pt& upper);
  // Appends the drawing of the joint with its code to the drawing list.
  void AddJointDrawing(CJoint& joint);
  // Removes every entry with the Application flag (they are made anew after a read).
  void RemoveApplicationEntries();

  // The selected joint system (SelectJointSystem), the joints (one a system, found by its
  // code: GetJoint) and the drawing list (GetDrawings).
  JointSystemCode selected_ = FirstJointSystem();
  ObjectPtrVector<CJoint> joints_;
  ObjectPtrVector<DrawObj> drawings_;
  ObjectPtrVector<DrawObj> staging_;  // the reader's objects until they join the drawing list
  DocumentHost* host_ = nullptr;
  std::string path_;
  bool modified_ = false;
  unsigned long long changes_ = 0;
  // The last read named damaged or missing sections.
  bool readDamaged_ = false;
  // The last read changed values of the file (HoldReadValues).
  bool readHeld_ = false;
  // The read gave the selected joint another element than the file's.
  bool readReplaced_ = false;
  // The element of each system's joint that the engineer picked from the result list, by
  // name, until an edit's choice replaces it (and the engineer is told so).
  std::map<JointSystemCode, std::string> picked_;
  // The file a damaged read came from, until the document is saved over it.
  std::string damagedFile_;
  // The document's own file as it was opened or last saved (which file, whose, its mode).
  std::optional<FileOwnership> ownFile_;
  // The file that was changed after this document was kept, until the document is saved over it.
  std::string changedSinceKept_;
  int designRuns_ = 0;
  void DesignJoint(CJoint& joint);
  // Set while New reads the default document, so that it is read once.
  bool readingDefault_ = false;
  const NamesIndexed* namesIndexed_ = nullptr;  // the innermost one living

  friend class DocumentReader;
  friend class Command;  // the drawing commands change the drawing list (Command::DrawingsOf)
};

// The resolution factor k of a report picture: kind 0 2 (4 enhanced), kind 1 4 (8), else 1.
int PictureResolution(int kind, bool enhanced);

// The name the DXF export proposes for a document's file: its extension ".mtk" or ".MTK"
// replaced by ".dxf"; any other path (".Mtk" too) as it is.
std::string ProposeDxfPath(const std::string& documentPath);


// The page settings another document file shows on the contents page, in two steps: the
// part of the file they are in (ReadDocumentExcerpt, no further than they need; the file
// read as a regular file or through the user's own links only: another user may have put a
// link at a name the program found), which any thread may read, and the element and
// description read from it with the file's own version. False when the file cannot be read,
// is no document or has no page settings; a document whose page settings lie beyond the
// search is listed with empty texts (true).
struct DocumentExcerpt;
DocumentExcerpt ReadReportFileExcerpt(const std::string& path);
bool ReportFileEntryOf(const DocumentExcerpt& excerpt, ReportFileEntry& entry);
