#include "model/JointCOR.h"

#include "app/TextFile.h"

CJointCOR::CJointCOR() {
  B1 = 0.3;
  B2 = 0.3;
  cv2 = 0.04;
  cv3 = 0.04;
  selds = 0.008;
  sele = 0.25;
}

bool CJointCOR::operator==(const CJointCOR& o) const {
  return CJoint::operator==(o) && lc == o.lc && cvr == o.cvr && cvu == o.cvu && ac == o.ac &&
         al == o.al && at == o.at;
}

void CJointCOR::WriteText(TextWriter& out) const {
  CJoint::WriteText(out);
  for (double v : {cvr, cvu, lc, ac, al, at}) out << v << ' ';
}

bool CJointCOR::ReadText(TextStream& in, double V) {
  CJoint::ReadText(in, V);
  in >> cvr >> cvu;
  if (V > 0.9001) in >> lc;
  in >> ac >> al >> at;
  return !in.Failed();
}
