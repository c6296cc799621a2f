/*
 * Writes and reads a dimension style as one text record. The twelve fields are written and read in
 * the same order, so a written record reads back field by field.
 */
#include "drawing/DimensionStyle.h"

#include "base/TextFile.h"

void DimensionStyle::WriteText(TextWriter& out) const {
  out << Name << "  " << Factor << "  " << ArrowSize << "  " << ArrowKind << "  " << DimLineExtension
      << "  " << ExtLineExtension << "  " << ExtLineOffset << "  " << TextGap << "  "
      << MeasurementFactor << "  " << Decimals << "  " << Reserved << "  " << Adaptive << "\r\n";
}

void DimensionStyle::ReadText(TextStream& in) {
  in >> Name >> Factor >> ArrowSize >> ArrowKind >> DimLineExtension >> ExtLineExtension >>
      ExtLineOffset >> TextGap >> MeasurementFactor >> Decimals >> Reserved >> Adaptive;
}
