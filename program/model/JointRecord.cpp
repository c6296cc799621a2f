#include "model/JointRecord.h"

#include <string>

#include "base/TextFile.h"
#include "model/Joint.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"

namespace {
// A name part as the record writes it: "Null" for an empty part, so the words stay in place.
const std::string& RecordNamePart(const std::string& part) {
  static const std::string kNull = "Null";
  return part.empty() ? kNull : part;
}
}  // namespace

void WriteJointRecord(const CJoint& joint, TextWriter& out) {
  out << SystemFileKey().FileNumberOf(joint.GetType()) << ' ';
  out << RecordNamePart(joint.Element.MainName) << ' ' << RecordNamePart(joint.Element.Name) << '\t';
  for (double v : {joint.Length, joint.B1, joint.cv1, joint.B2, joint.cv2, joint.cv3, joint.vz, joint.nx, joint.my,
                   joint.hA})
    out << v << ' ';
  out << joint.asw * 10000.0 << ' ';  // cm²/m
  out << joint.sele << ' ' << joint.selds << ' ';
  out << joint.ALType << ' ' << joint.SFType << ' ';
  const bool conical = false;
  for (bool flag : {joint.Perp, joint.SlabLeft, joint.IsFixed(), joint.Dynamic, joint.Layout().StandardLength1200, joint.Layout().SL800,
                    conical, joint.WithCorbelResist, joint.bCDev, joint.b4ds})
    out << flag << ' ';
  out << joint.ShearReinfType << ' ';
  out << joint.Shear().GetSQ() << ' ';
  if (const CJointCOR* corbel = joint.GetCorbel())
    for (double v : {corbel->cvr, corbel->cvu, corbel->lc, corbel->ac, corbel->al, corbel->at}) out << v << ' ';
}

bool ReadJointRecord(CJoint& joint, TextStream& in, double V) {
  std::string mainName, name;
  if (in.Word(mainName) && in.Word(name)) {
    joint.Element.MainName = mainName;
    joint.Element.Name = name;
    joint.ElementName = mainName + " " + name;
  }
  in >> joint.Length >> joint.B1 >> joint.cv1 >> joint.B2 >> joint.cv2;
  if (V > 2020.0081) in >> joint.cv3;
  if (V > 2020.0131) in >> joint.vz;
  in >> joint.nx >> joint.my;
  if (V > 0.801) in >> joint.hA;
  double aswCm2PerM = 0.0;
  if (in.Number(aswCm2PerM)) joint.asw = aswCm2PerM * 0.0001;  // cm²/m → m²/m
  if (V > 2020.0151) in >> joint.sele >> joint.selds;
  in >> joint.ALType >> joint.SFType;
  bool fixed = false;  // derived from my, read and dropped
  bool standard1200 = joint.Layout().StandardLength1200;
  bool sl800 = false;  // older files have no 0.8 m pieces
  in >> joint.Perp >> joint.SlabLeft >> fixed >> joint.Dynamic >> standard1200;
  if (V > 2020.0031) {
    sl800 = joint.Layout().SL800;
    in >> sl800;
  }
  joint.SetStandardPieces(standard1200, sl800);
  if (V > 1.021) {
    bool conical = false;  // no longer used, read and dropped
    in >> conical;
  }
  in >> joint.WithCorbelResist;
  if (V > 1.211)
    in >> joint.bCDev;
  else
    joint.bCDev = false;
  if (V > 2020.0141)
    in >> joint.b4ds;
  else
    joint.b4ds = false;
  int kind = 0;
  if (in.Integer(kind)) {
    if (V < 2020.0071 && kind > 0) ++kind;  // older files had no kind for bars
    joint.ShearReinfType = kind;
  }
  if (V > 2020.0221) {
    double sQ = joint.Shear().GetSQ();
    in >> sQ;
    joint.SetSQ(sQ);
  }
  if (CJointCOR* corbel = joint.GetCorbel()) {
    in >> corbel->cvr >> corbel->cvu;
    if (V > 0.9001) in >> corbel->lc;
    in >> corbel->ac >> corbel->al >> corbel->at;
  }
  return !in.Failed();
}
