#include "model/QSROptions.h"

#include "base/TextFile.h"

void QSROptions::WriteText(TextWriter& out, double seldA) const {
  out << "[QSRS]\r\n" << "bTop SeldA bRoundUphA bTiled bReinf50 bStandard\r\n";
  out << bTop << ' ' << seldA << ' ' << bRoundUphA << ' ' << bTiled << ' ' << bReinf50 << ' ' << bStandard << "\r\n";
}

bool QSROptions::ReadText(TextStream& in, double fileVersion, double& seldA) {
  if (fileVersion <= 2020.0091) return false;
  if (!FindSection(in, "[QSRS]", 1, SectionLine::kWholeLine)) return false;  // a document section
  QSROptions read = *this;
  double a = seldA;
  in >> read.bTop >> a >> read.bRoundUphA >> read.bTiled >> read.bReinf50;
  if (fileVersion > 2021.0201) in >> read.bStandard;
  if (in.Failed()) return false;
  *this = read;
  seldA = a;
  return true;
}
