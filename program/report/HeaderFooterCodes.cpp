/*
 * Expands a header or footer line of codes into the left, centre and right texts of one page, and
 * doubles each "&" of a user's text so that expansion leaves it as written.
 */
#include "report/HeaderFooterCodes.h"

#include <algorithm>
#include <array>

HeaderFooterLine ExpandHeaderFooter(std::string_view codes, const HeaderFooterFields& fields, int page, int pageCount) {
  std::array<std::string, 3> parts;
  int jumps = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Parts fill in order, and min keeps a third or later "&b" in the right part: "A&bB&bC&bD"
    // gives A, B and CD.
    std::string& out = parts[std::min(jumps, 2)];
    if (codes[i] != '&' || i + 1 == codes.size()) {
      out += codes[i];
      continue;
    }
    switch (const char code = codes[++i]) {
    case 'w': out += fields.WindowTitle; break;
    case 'u': out += fields.Url; break;
    case 'd': out += fields.Date; break;
    case 'p': out += std::to_string(page); break;
    case 'P': out += std::to_string(pageCount); break;
    case '&': out += '&'; break;
    case 'b': ++jumps; break;
    default: out += '&'; out += code; break;
    }
  }
  // One jump: the second part is the right one.
  if (jumps == 1) std::swap(parts[1], parts[2]);
  return {parts[0], parts[1], parts[2]};
}

std::string EscapeHeaderFooterText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '&') out += '&';
    out += c;
  }
  return out;
}
