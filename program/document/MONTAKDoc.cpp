/*
 * Builds the document and keeps its tables of layers, text styles and dimension styles, its joints
 * and the drawing list that draws them. The constructor makes each list's entry 0 first, then the
 * application entries, then the joints; the destructor takes the drawings down before the joints
 * they point to. Lookups by name fall back to entry 0, and a living NamesIndexed swaps list scans
 * for hashed lookups. Layer edits go through the command history as recorded commands that are
 * then executed. The report's page settings come from this document's layout or, for another file,
 * from a section read with that file's own version.
 */
#include "document/MONTAKDoc.h"

#include <algorithm>
#include <array>

#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "document/DocumentHost.h"
#include "drawing/DrawView.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/JointSystems.h"

namespace {

// The document's own layers: name, line thickness, Active.
struct ApplicationLayer {
  // Each row becomes one Layer with the Application flag set, appended after the default layer in
  // the order listed.
  const char* name;
  int thickness;
  bool active;
};
// The first ten rows start active and the five Shear rows start hidden.
constexpr std::array<ApplicationLayer, 15> kApplicationLayers = {{{"CJoints", 3, true},
                                                                  {"Montak", 3, true},
                                                                  {"Reinf", 1, true},
                                                                  {"Dim", 1, true},
                                                                  {"Section", 4, true},
                                                                  {"DimSection", 1, true},
                                                                  {"JointsVEd", 3, true},
                                                                  {"QSRS", 1, true},
                                                                  {"DimQSRS", 1, true},
                                                                  {"SystemTxt", 3, true},
                                                                  {"ShearSectionTxt", 3, false},
                                                                  {"ShearPlanTxt", 3, false},
                                                                  {"ShearPlan", 4, false},
                                                                  {"ShearDimPlan", 1, false},
                                                                  {"ShearQSRSPlan", 1, false}}};

// The document's own text styles: name, height and width on paper (m), underlined.
struct ApplicationTextStyle {
  const char* name;
  double height;
  double width;
  bool underline;
};
// Heights and widths are paper metres: 0.0035 is a 3.5 mm text height.
constexpr std::array<ApplicationTextStyle, 10> kApplicationTextStyles = {{{"CJoints", 0.0035, 0.0014, false},
                                                                          {"Montak", 0.0035, 0.0014, false},
                                                                          {"Reinf", 0.0035, 0.0014, false},
                                                                          {"Dim", 0.0035, 0.0014, false},
                                                                          {"DimSectionSmall", 0.0025, 0.001, false},
                                                                          {"SectionSmall", 0.0025, 0.001, false},
                                                                          {"DimSection", 0.0035, 0.0014, false},
                                                                          {"Section", 0.005, 0.002, true},
                                                                          {"Header", 0.005, 0.002, true},
                                                                          {"Changing", 0.0035, 0.0014, false}}};

// The document's own dimension styles: model metres labelled in whole millimetres.
constexpr std::array<const char*, 4> kApplicationDimStyles = {"CJoints", "Montak", "Reinf", "DimSectionSmall"};

// The layer each toggle command keeps in step with its switch ("" none; DimSectionSmall is
// no layer, so those switches change none).
constexpr std::array<const char*, DisplayFlags::kCount> kSwitchLayers = {
    "Reinf", "JointsVEd", "Montak", "Montak", "", "DimSection", "DimSectionSmall", "DimSectionSmall",
    "",      "",          "",       "",       "", "",           ""};

// The index the list entry has under an exact name, or entry 0; null for an empty list.
template <class T>
const T* EntryOrFirst(const ObjectVector<T>& list, const std::string& name) {
  // A negative index (no entry of that name) is replaced by 0, so an unknown name gets the default
  // entry.
  const int i = list.IndexOf(name);
  return list.GetAt(i >= 0 ? i : 0);
}

// Returns 0 when no entry has the Application flag, which is also the default entry's index.
template <class T>
int FirstApplicationEntry(const ObjectVector<T>& list) {
  for (int i = 0; i < list.GetCount(); ++i)
    if (list[i].Application) return i;
  return 0;
}

// Removes from the end so the indexes still to be visited do not shift; entry 0 is never removed.
template <class T>
void RemoveAfterFirst(ObjectVector<T>& list) {
  for (int i = list.GetCount() - 1; i >= 1; --i) list.RemoveAt(i);
}

}  // namespace

// The order matters: the templates and the joints look up entries that must already exist, and
// designing runs only once the joints, defaults and page settings are all in place.
CMONTAKDoc::CMONTAKDoc(DocumentHost* host, Start start) : host_(host) {
  // 1. The default layer, text style and dimension style (entry 0 of their lists).
  Layer layer;
  // At this point each list holds only this entry, so it is entry 0, the default that every name
  // lookup falls back to.
  layer.SetName(Layers.NewName());
  layer.Doc = this;
  Layers.Add(layer);
  TextStyle style;
  style.SetName(TextStyles.NewName());
  style.document = this;
  TextStyles.Add(style);
  DimensionStyle dimStyle;
  dimStyle.SetName(DimStyles.NewName());
  dimStyle.document = this;
  DimStyles.Add(dimStyle);
  // 2. The templates take the names of entry 0.
  for (DrawObj* t : {static_cast<DrawObj*>(&AttributeTemplate), static_cast<DrawObj*>(&TextTemplate)}) {
    t->Doc = this;
    // An empty name matches no layer, so GetLayer returns entry 0, the only layer so far.
    t->SetLayer(GetLayer("")->Name);
    t->SetTextStyle(GetTextStyle("")->Name);
    t->Selected = false;
  }
  // 3.
  Layout.Document = this;
  Report.Document = this;
  Project.Document = this;
  theApp().g_undoDocument = this;
  // 4. The styles exist before the joints look them up; the reset comes after the joints.
  CreateApplicationLayers();
  CreateApplicationTextStyles();
  CreateApplicationDimStyles();
  // A document made to be read (kToBeRead) gets no joints here; the reader makes them.
  if (start == Start::kDefaultJoints) CreateDefaultJointSystems();
  ResetCalculationDefaults();
  LoadProjectPageSettings();
  SystemPreset = DisplayFlags::SystemPreset();
  ShearPreset = DisplayFlags::ShearPreset();
  if (start == Start::kDefaultJoints) DesignAllJoints();
}

// The undo pointer is cleared only when it still points here, so a newer document that took it
// over keeps it.
CMONTAKDoc::~CMONTAKDoc() {
  CMONTAKApp& app = theApp();
  if (app.g_undoDocument == this) app.g_undoDocument = nullptr;
  // The drawings hold their joints: they go first.
  drawings_.Clear(true);
  // Unlike the other two lists, staging_ is cleared with false.
  staging_.Clear(false);
  joints_.Clear(true);
}

// --- Creation ---

void CMONTAKDoc::CreateApplicationLayers() {
  // Application entries come after the default layer; RemoveApplicationEntries and
  // GetFirstApplicationLayer find them through the Application flag.
  for (const ApplicationLayer& a : kApplicationLayers) {
    Layer layer;
    layer.Doc = this;
    layer.Name = a.name;
    layer.Color = 0;
    layer.LineType = 0;
    layer.LineTypeScale = 1.0;
    layer.LineThickness = a.thickness;
    layer.Active = a.active;
    layer.Locked = false;
    layer.Application = true;
    Layers.Add(layer);
  }
}

void CMONTAKDoc::CreateApplicationTextStyles() {
  for (const ApplicationTextStyle& a : kApplicationTextStyles) {
    TextStyle style;
    style.document = this;
    style.Name = a.name;
    style.Height = a.height;
    style.Width = a.width;
    style.Underline = a.underline;
    style.Application = true;
    TextStyles.Add(style);
  }
}

// These styles do not set an Application flag, so RemoveApplicationEntries leaves the dimension
// styles alone.
void CMONTAKDoc::CreateApplicationDimStyles() {
  for (const char* name : kApplicationDimStyles) {
    DimensionStyle style;
    style.document = this;
    style.Name = name;
    style.Decimals = 0;
    // With no decimals, a length of 0.25 m is labelled 250.
    style.MeasurementFactor = 1000.0;  // model metres labelled in millimetres
    DimStyles.Add(style);
  }
}

CJoint* CMONTAKDoc::GetJoint(JointSystemCode system) const {
  // kNone never matches, so asking for it returns null even if a joint reports that type.
  for (CJoint* joint : joints_)
    if (system != JointSystemCode::kNone && joint->GetType() == system) return joint;
  return nullptr;
}

DrawObj* CMONTAKDoc::GetJointDrawing(JointSystemCode system) const {
  for (DrawObj* object : drawings_) {
    const auto* drawing = dynamic_cast<const DrawCJoint*>(object);
    if (drawing && drawing->System() && drawing->System()->code == system) return object;
  }
  return nullptr;
}

bool CMONTAKDoc::AddJoint(std::unique_ptr<CJoint> joint) { return AddJoint(std::move(joint), nullptr); }

// The joint is bound to the project before it joins the list; held keeps a reference because the
// pointer is moved into the list.
bool CMONTAKDoc::AddJoint(std::unique_ptr<CJoint> joint, std::unique_ptr<DrawObj> drawing) {
  if (!joint) return false;
  joint->SetProject(&Project);
  CJoint& held = *joint;
  // When the list refuses the joint, the drawing passed in is destroyed with its unique_ptr.
  if (!joints_.Add(std::move(joint))) return false;
  auto* kept = dynamic_cast<DrawCJoint*>(drawing.get());
  const auto system = FindJointSystem(held.GetType());
  // The drawing is reused only when it is a DrawCJoint of the same system row (compared by
  // pointer); it is reset to unselected with no edit code and bound to the new joint.
  if (kept && system && kept->System() == system) {
    kept->Doc = this;
    kept->Selected = false;
    kept->EditCode = -1;
    kept->SetJoint(&held);
    drawings_.Add(std::move(drawing));
  } else {
    // Any other drawing passed in is destroyed at the end of this call, and a new one is made.
    AddJointDrawing(held);
  }
  return true;
}

void CMONTAKDoc::AddJointDrawing(CJoint& joint) {
  // When the system has no drawing maker the joint stays without a drawing.
  std::unique_ptr<DrawCJoint> drawing = MakeJointDrawing(joint.GetType());
  if (!drawing) return;
  drawing->Doc = this;
  drawing->SetJoint(&joint);
  drawings_.Add(std::move(drawing));
}

void CMONTAKDoc::CreateDefaultJointSystems() {
  // One joint per row of kJointSystems; a joint the list refuses is dropped without notice.
  for (const JointSystem& system : kJointSystems) AddJoint(system.make(&Project));
}

void CMONTAKDoc::ResetCalculationDefaults() {
  Project.Reset();
  // The selection goes back to the first system, and the report is marked not generated.
  selected_ = FirstJointSystem();
  Report.ResetSettings();
  Report.Generated = false;
  PlusTxtColor = 0;
  PlusTxtHeight = 0.0035;
}

// Both loops stop at index 1, so entry 0 stays even if it has the Application flag; they run
// backwards so each removal leaves the unvisited indexes in place.
void CMONTAKDoc::RemoveApplicationEntries() {
  for (int i = Layers.GetCount() - 1; i >= 1; --i)
    if (Layers[i].Application) Layers.RemoveAt(i);
  for (int i = TextStyles.GetCount() - 1; i >= 1; --i)
    if (TextStyles[i].Application) TextStyles.RemoveAt(i);
}

// --- Lookups ---

CMONTAKDoc::NamesIndexed::NamesIndexed(CMONTAKDoc& document) : document_(document), outer_(document.namesIndexed_) {
  // try_emplace keeps a name's first entry.
  for (int i = 0; i < document.Layers.GetCount(); ++i) layers_.first.try_emplace(document.Layers[i].Name, i);
  // The map keys are string_views into the entries' names, so they stay valid only while no entry
  // is renamed, added or removed.
  for (int i = 0; i < document.TextStyles.GetCount(); ++i)
    textStyles_.first.try_emplace(document.TextStyles[i].Name, i);
  // The constructor saves the previous index in outer_ and the destructor puts it back, so nested
  // instances must end in reverse order.
  document.namesIndexed_ = this;
}

CMONTAKDoc::NamesIndexed::~NamesIndexed() { document_.namesIndexed_ = outer_; }

int CMONTAKDoc::NamesIndexed::Index::Find(const std::string& name) const {
  // A repeated name is answered from the last result without hashing; a miss (-1) is remembered
  // too, so asking twice for an unknown name reads the map once.
  if (asked && name == lastName) return last;
  const auto found = first.find(name);
  asked = true;
  lastName = name;
  last = found != first.end() ? found->second : -1;
  return last;
}

const Layer* CMONTAKDoc::GetLayer(const std::string& name) const {
  // Without a living index this is a scan of the list by exact name with the same entry-0
  // fallback.
  if (!namesIndexed_) return EntryOrFirst(Layers, name);
  const int i = namesIndexed_->layers_.Find(name);
  return Layers.GetAt(i >= 0 ? i : 0);
}

const Layer* CMONTAKDoc::LookupLayer(const std::string& name) {
  // The answer can go stale: after layers are removed or reordered, an index left in the map
  // points at another layer, or past the end, which returns null, until RebuildLayerMap runs.
  const long i = LayerIndex[name];  // a name not in the index enters with index 0
  // Only a negative stored index falls back to the name lookup; RebuildLayerMap never stores one.
  if (i < 0) return GetLayer(name);
  return i < Layers.GetCount() ? &Layers[static_cast<int>(i)] : nullptr;
}

void CMONTAKDoc::RebuildLayerMap() {
  LayerIndex.Clear();
  for (int i = 0; i < Layers.GetCount(); ++i) LayerIndex[Layers[i].Name] = i;
}

TextStyle* CMONTAKDoc::GetTextStyle(const std::string& name) {
  // An unknown name, whether found through the index or through IndexOf, falls back to entry 0.
  const int i = namesIndexed_ ? namesIndexed_->textStyles_.Find(name) : TextStyles.IndexOf(name);
  return TextStyles.GetAt(i >= 0 ? i : 0);
}

const DimensionStyle* CMONTAKDoc::GetDimStyle(const std::string& name) const { return EntryOrFirst(DimStyles, name); }

RCS* CMONTAKDoc::GetRcs(const std::string& name) { return RcsList.FindByName(name); }

int CMONTAKDoc::GetFirstApplicationLayer() const { return FirstApplicationEntry(Layers); }

int CMONTAKDoc::GetFirstApplicationTextStyle() const { return FirstApplicationEntry(TextStyles); }

void CMONTAKDoc::RemoveUserLayers() { RemoveAfterFirst(Layers); }

void CMONTAKDoc::RemoveUserTextStyles() { RemoveAfterFirst(TextStyles); }

void CMONTAKDoc::RemoveUserDimStyles() { RemoveAfterFirst(DimStyles); }

int CMONTAKDoc::GetSelJointSizeHint() const {
  const CJoint* joint = GetSelJoint();
  return joint ? joint->GetSizeHint() : 600;
}

// --- Coordinates and extents ---

Pt CMONTAKDoc::WorldToCurrentRcs(const Pt& p) {
  // Without a reference system of the current name the point is returned unchanged.
  RCS* rcs = RcsList.GetCount() > 0 ? GetRcs(CurrentRcs) : nullptr;
  return rcs ? rcs->WorldToLocal(p) : p;
}

Pt CMONTAKDoc::CurrentRcsToWorld(const Pt& p) {
  // Unlike WorldToCurrentRcs, an empty name is treated as world coordinates before any lookup is
  // made.
  RCS* rcs = RcsList.GetCount() > 0 && !CurrentRcs.empty() ? GetRcs(CurrentRcs) : nullptr;
  return rcs ? rcs->LocalToWorld(p) : p;
}

// Only x and y are combined; z of the result comes from the first counted object's points. Objects
// with no layer or on inactive layers do not count.
void CMONTAKDoc::RawExtents(const DrawView* view, bool includeStored, Pt& lower, Pt& upper) {
  bool any = false;
  for (DrawObj* obj : drawings_) {
    if (!obj) continue;
    const Layer* layer = obj->GetLayer();
    if (!layer || !layer->Active) continue;
    const Pt hi = obj->GetMaxPoint(view);
    const Pt lo = obj->GetMinPoint(view);
    if (!any) {
      upper = hi;
      lower = lo;
      any = true;
    } else {
      upper.x = std::max(upper.x, hi.x);
      upper.y = std::max(upper.y, hi.y);
      lower.x = std::min(lower.x, lo.x);
      lower.y = std::min(lower.y, lo.y);
    }
  }
  if (!any) {
    // The fallback box is 0.2 m square around the origin.
    upper = Pt(0.1, 0.1, 0.0);
    lower = Pt(-0.1, -0.1, 0.0);
  }
  // With an empty list the stored extents are always merged with the fallback box, so stored
  // corners of ±0.2 give ±0.2.
  if (drawings_.GetCount() == 0 || includeStored) {
    const Pt hi = view ? view->ProjectPoint(StoredUpper) : StoredUpper;
    const Pt lo = view ? view->ProjectPoint(StoredLower) : StoredLower;
    upper.x = std::max(upper.x, hi.x);
    upper.y = std::max(upper.y, hi.y);
    lower.x = std::min(lower.x, lo.x);
    lower.y = std::min(lower.y, lo.y);
  }
}

// The margin above and below is 2.5 % of the height, so a box away from the axis keeps its
// margin on both sides (a factor on y would move a box above the axis up at both ends).
void CMONTAKDoc::GetExtents(const DrawView* view, bool includeStored, Pt& min, Pt& max) {
  Pt lower, upper;
  RawExtents(view, includeStored, lower, upper);
  // Example: lower.y 1 and upper.y 3 give a margin of 0.05, so y runs from 0.95 to 3.05; x keeps
  // no margin.
  const double margin = 0.025 * (upper.y - lower.y);
  min = Pt(lower.x, lower.y - margin, 0.0);
  max = Pt(upper.x, upper.y + margin, 0.0);
}

Pt CMONTAKDoc::GetExtentMax(const DrawView* view, bool includeStored) {
  Pt min, max;
  GetExtents(view, includeStored, min, max);
  return max;
}

Pt CMONTAKDoc::GetExtentMin(const DrawView* view, bool includeStored) {
  Pt min, max;
  GetExtents(view, includeStored, min, max);
  return min;
}

Pt CMONTAKDoc::GetExtentCentre(const DrawView* view) {
  Pt lo, hi;
  // The stored extents are left out; since the margin is the same above and below, the centre's y
  // equals the centre of the raw box.
  GetExtents(view, false, lo, hi);
  return Pt((lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0, 0.0);
}

// --- Queries ---

bool CMONTAKDoc::IsShearReinfShown() const {
  const CJoint* joint = GetSelJoint();
  return joint && CurrentDisplay.ShowShearView && (joint->ShearReinfType == 1 || joint->ShearReinfType == 4);
}

std::string CMONTAKDoc::GetReportText(int n) const {
  const CMONTAKApp& app = theApp();
  // An n outside the program's text table gives an empty text instead of an out-of-range read.
  if (n < 0 || static_cast<std::size_t>(n) >= app.Texts.size()) return {};
  return app.Texts[static_cast<std::size_t>(n)].GetText(Report.Language);
}

int CMONTAKDoc::GetInterfaceLanguage() const { return theApp().GuiLanguage; }

std::string CMONTAKDoc::GetText(unsigned n) const { return theApp().GetText(n); }

char CMONTAKDoc::GetDecimalSeparator() const { return theApp().DecimalSeparator; }

DrawView* CMONTAKDoc::GetActiveMainView() { return host_ ? host_->GetActiveMainView() : nullptr; }

int CMONTAKDoc::UnselectAll() {
  // Without an active main view nothing is unselected, even when objects are selected, and 0 is
  // returned.
  if (!GetActiveMainView() || drawings_.GetCount() == 0) return 0;
  int unselected = 0;
  for (DrawObj* obj : drawings_) {
    if (!obj) continue;
    // A joint drawing is picked through one of its parts (a dimension, a cover label): the
    // part is marked, and the drawing keeps the part's code, which marks it again at the
    // next paint.
    DrawObj* part = obj->GetHitObject();
    const bool partPicked = part && part != obj;
    if (!obj->Selected && !partPicked) continue;
    if (partPicked) part->Selected = false;
    obj->Selected = false;
    obj->EditCode = -1;
    ++unselected;
  }
  // The views repaint only when at least one object lost its selection.
  if (unselected > 0) UpdateViews();
  return unselected;
}

// --- The drawing list ---

bool CMONTAKDoc::AddDrawing(std::unique_ptr<DrawObj> object) {
  // The edit is marked only when the list took the object.
  if (!object || !drawings_.Add(std::move(object))) return false;
  MarkEdited(EditReach::kViews);
  return true;
}

bool CMONTAKDoc::DeleteDrawing(DrawObj* object) {
  // Joint drawings belong to their joints and are refused; a pointer the list does not hold is
  // refused too, so it is never deleted here.
  if (!object || dynamic_cast<DrawCJoint*>(object) || drawings_.IndexOfPointer(object) < 0) return false;
  drawings_.Remove(object, true);
  MarkEdited(EditReach::kViews);
  return true;
}

// --- Layer operations ---

void CMONTAKDoc::AddLayer(const Layer& layer) {
  // Record returns the command it stored, which is then executed; the flag afterwards counts one
  // change.
  History.Record(std::make_unique<CmdAddLayer>(this, layer), false)->Execute();
  SetModifiedFlag(true);
}

void CMONTAKDoc::DeleteLayer(const std::string& name, bool deleteObjects) {
  // The default layer is never removed: its objects stay on it.
  if (Layers.IndexOf(name) < 1) return;
  auto macro = std::make_unique<CmdMacro>(this);
  // Every command is built into one macro, so one undo brings back the objects and the layer
  // together.
  for (int i = drawings_.GetCount() - 1; i >= 0; --i) {
    DrawObj* obj = drawings_[i];
    if (!obj || dynamic_cast<DrawCJoint*>(obj) || obj->Layer != name) continue;
    if (deleteObjects) {
      macro->Add(std::make_unique<CmdDelDrawObj>(this, obj));
    } else if (std::unique_ptr<DrawObj> copy = obj->CreateMovedCopy(Pt(0.0, 0.0, 0.0))) {
      copy->SetLayer(Layers[0].Name);
      macro->Add(std::make_unique<CmdEditDrawObj>(this, obj, copy.release()));
    }
  }
  // The layer's removal is added last, after the commands for the objects on it.
  macro->Add(std::make_unique<CmdDelLayer>(this, Layers[Layers.IndexOf(name)]));
  History.Record(std::move(macro), false)->Execute();
  SetModifiedFlag(true);
}

void CMONTAKDoc::EditLayer(const std::string& name, const Layer& layer) {
  // An unknown name finds entry 0 through GetLayer, so the default layer takes the values.
  const Layer* target = GetLayer(name);
  if (!target) return;
  History.Record(std::make_unique<CmdEditLayer>(this, *target, layer), false)->Execute();
  SetModifiedFlag(true);
}

// --- Display switches ---

void CMONTAKDoc::ToggleDisplaySwitch(int index) {
  if (index < 0 || index >= DisplayFlags::kCount) return;
  const bool on = !CurrentDisplay.IsOn(index);
  CurrentDisplay.Set(index, on);
  // The shear plan and spacing switches are set to the reinforcement switch's new value, not
  // flipped.
  if (index == DisplayFlags::kReinforcement) {
    CurrentDisplay.ShowShearPlan = on;
    CurrentDisplay.ShowShearSpacing = on;
  }
  // Index 0, for example, keeps the Reinf layer active while its switch is on; a name that is no
  // layer changes nothing.
  if (Layer* layer = Layers.FindByName(kSwitchLayers[static_cast<std::size_t>(index)])) layer->Active = on;
  // Copying into SavedDisplay makes the toggled set the user's own, which RestoreUserDisplay
  // brings back after a preset.
  SavedDisplay = CurrentDisplay;
  UpdateViews();
}

ReportPage CMONTAKDoc::GetReportPage() const {
  ReportPage page;
  page.Project = Layout.Project;
  page.Element = Layout.GetElement(true);
  page.Engineer = Layout.GetEngineer();
  page.Contact = Layout.GetContact();
  page.Description = Layout.Description;
  page.MarginLeft = Layout.MarginLeft;
  page.MarginRight = Layout.MarginRight;
  page.MarginTop = Layout.MarginTop;
  page.MarginBottom = Layout.MarginBottom;
  return page;
}

bool ReportFileEntryOf(const DocumentExcerpt& excerpt, ReportFileEntry& entry) {
  // The entry is reset first, so a false return leaves it empty.
  entry = ReportFileEntry{};
  // A document whose page settings lie beyond the search is listed by its name alone.
  if (excerpt.found == DocumentExcerpt::Found::kBeyondSearch) return true;
  if (excerpt.found != DocumentExcerpt::Found::kSection) return false;
  // The file's own version is handed to the record reader; the version in force for
  // every other reader stays as it is, and numbers are read with "." whatever the
  // interface language.
  TextStream in;
  in.OpenText(excerpt.text);
  // The file's version must be read before the page settings: it is passed to ReadText, which
  // reads the record by that version, and a file without it gives false.
  if (!FindSection(in, "[VERSION]", 1, SectionLine::kWholeLine)) return false;
  double version = 1.0;
  if (!in.Number(version)) return false;
  in.Clear();
  // The section search is told how many key lines the page layout's record has (kKeyLines).
  if (!FindSection(in, PageLayout::kSectionName, static_cast<int>(PageLayout::kKeyLines.size()), SectionLine::kWholeLine))
    return false;
  PageLayout layout;
  layout.ReadText(in, version);
  entry.Element = layout.GetElement(false);
  entry.Description = layout.Description;
  return true;
}

DocumentExcerpt ReadReportFileExcerpt(const std::string& path) {
  // The file was found in the folder, not named by the user: another user may have put a
  // link at its name.
  return ReadDocumentExcerpt(path, PageLayout::kSectionName, LinksToRead::kOwn);
}

bool CMONTAKDoc::ReadReportFileEntry(const std::string& path, ReportFileEntry& entry) const {
  // Joins the two steps, reading the excerpt and then the entry, on the calling thread.
  return ReportFileEntryOf(ReadReportFileExcerpt(path), entry);
}
