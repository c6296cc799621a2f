#!/usr/bin/env python3
"""Multiplies out every chain a report page prints and checks every verdict it marks.

Usage: check_report_chains.py FOLDER
Reads every FOLDER/*.htm (UTF-8 report pages; a name ending in -de or -hr is a German or
Croatian page, whose decimal separator is the comma) and prints one line per fault:
"page | line | fault". Exit status 0 when no fault was found.

What it checks, on the text a browser shows (markup dropped; <br />, rows and list items
end a line; a superscript is a power, "10^(3)"):
- a chain "a op b ... = c = d" (and "≥ a = b" of the shear design): every side made only
  of numbers, + − • * / ( ) [ ], powers, √, min and max is worked out with each number
  standing for the interval its printed digits round (a whole number too); the sides must
  overlap, and the value of each side's printed numbers must lie within the last side's
  rounding and 2 % of it. A line that starts with "=" or "≥", or with the same name as the
  line before ("z_Ed = …" over three lines), goes on with that line's chain;
- a comparison "p ≤ q", "p < q", "p > q", "p ≥ q" of two such sides must hold within the
  printed rounding, a ✔ stands only after "≤" or "≥", a ✘ only after ">" or "<";
- a marked comparison (a verdict, "a / b = u ≤ 1.0 ✔", "a / b = u > 1.0 ✘") must hold at the
  printed numbers themselves, for every side of the chain before it: "229.277 / 229.258 =
  1.000 ≤ 1.0 ✔" and "100.000 / 100.000 = 1.00 > 1.0 ✘" contradict their marks;
- no negative length ("… mm") is printed, and no number of a chain ends in its separator
  ("12.");
- in a German or Croatian page no number is written with a point (the program's version
  number aside);
- a product is written with "•" only: a "*" between two terms is a stray sign.
A line is read statement by statement (between "; " and ": " outside brackets); a statement
that names the value the one before named goes on with its chain.

Where FOLDER/verdicts.tsv names a page ("page<TAB>list<TAB>loaded<TAB>left out" a line: the
result list's text of the joint's verdict, 1 where the joint carries a load, the language
texts of the sections the page's switches leave out), the page is read with html5lib and
- it has exactly one verdict row, "✔ <340>" where the list reads "OK", else "✘ " and the
  failed checks the list names, in its order (after "<112> " of an element that does not fit
  and "<341>: "), numbers read alike whatever their separator;
- a joint with a load has its loads row ("<250>:");
- a page with sections left out names them ("<351>: <names>"), in report order; no other
  page has that line.
The texts are those of the language files (language/language.<en|de|hr>.txt).

Every page is also read with html5lib for its labels (report_labels.py): each line is what
its label says (a symbol substituted with the value the page names it by, the corbel's tie
force at the load, the rule of z and of cot θ_QSR, the heading of the bending design), one
symbol carries one value on a page, and the short form names a label's value as the full
form of the same joint, precision and language does ("<stem>-short-…" against "-full-…").
"""
import html
import math
import multiprocessing
import os
import re
import sys

MARK_OK = "\u2714"
MARK_FAIL = "\u2718"
RELATIONS = ("=", "\u2264", "\u2265", "<", ">", "\u2192")
UNITS = ["kNm/m", "kN/m", "cm\u00b2/m", "N/mm\u00b2", "MN/m\u00b2", "MN/m", "mm", "cm", "m", "\u00b0"]


def page_lines(text):
    """The lines a browser shows of the page's body."""
    body = re.sub(r"\s+", " ", text[text.find("<body"):])
    body = re.sub(r"<sup>(.*?)</sup>", lambda m: "^(" + m.group(1) + ")", body, flags=re.S)
    body = re.sub(r"<br\s*/?>|</?tr[^>]*>|</li>|</h\d>|</p>|</th>|</caption>", "\n", body, flags=re.I)
    body = re.sub(r"<[^>]+>", "", body)
    body = html.unescape(body).replace("\u00a0", " ")
    body = re.sub(r"(?<=[\d)])([\u00b2\u00b3\u2074])", lambda m: "^(" + str("\u00b2\u00b3\u2074".index(m.group(1)) + 2) + ")", body)
    return [" ".join(line.split()) for line in body.split("\n") if line.strip()]


class Interval:
    def __init__(self, lo, hi=None):
        self.lo = lo
        self.hi = lo if hi is None else hi

    def __add__(self, o):
        return Interval(self.lo + o.lo, self.hi + o.hi)

    def __sub__(self, o):
        return Interval(self.lo - o.hi, self.hi - o.lo)

    def __mul__(self, o):
        p = [self.lo * o.lo, self.lo * o.hi, self.hi * o.lo, self.hi * o.hi]
        return Interval(min(p), max(p))

    def __truediv__(self, o):
        if o.lo <= 0.0 <= o.hi:
            return Interval(-math.inf, math.inf)
        return self * Interval(1.0 / o.hi, 1.0 / o.lo)

    def __neg__(self):
        return Interval(-self.hi, -self.lo)

    def power(self, o):
        if self.lo < 0.0:
            return Interval(-math.inf, math.inf)
        p = [self.lo ** o.lo, self.lo ** o.hi, self.hi ** o.lo, self.hi ** o.hi]
        return Interval(min(p), max(p))


class Unparsable(Exception):
    pass


class Expression:
    """A side of a chain worked out twice: as intervals of the printed roundings and as the
    printed numbers themselves (x is a pair (interval, value))."""

    TOKEN = re.compile(r"\s*(min|max|\u221a|\u03c0|\u221e|\d+(?:[.,]\d*)?|\^|[-+\u2212\u2022*/()\[\];%\u2153])")

    def __init__(self, text, separator):
        self.tokens = []
        pos = 0
        text = text.strip()
        while pos < len(text):
            m = self.TOKEN.match(text, pos)
            if not m:
                raise Unparsable(text[pos:])
            self.tokens.append(m.group(1))
            pos = m.end()
            if pos < len(text) and text[pos:].strip() == "":
                break
        self.separator = separator
        self.at = 0

    def peek(self):
        return self.tokens[self.at] if self.at < len(self.tokens) else None

    def take(self, expected=None):
        token = self.peek()
        if token is None or (expected is not None and token != expected):
            raise Unparsable(" ".join(self.tokens))
        self.at += 1
        return token

    def evaluate(self):
        value = self.sum()
        if self.peek() is not None:
            raise Unparsable(" ".join(self.tokens))
        return value

    def sum(self):
        left = self.product()
        while self.peek() in ("+", "-", "\u2212"):
            op = self.take()
            right = self.product()
            left = (left[0] + right[0], left[1] + right[1]) if op == "+" else (left[0] - right[0], left[1] - right[1])
        return left

    def product(self):
        left = self.unary()
        while self.peek() in ("\u2022", "*", "/") or self.implicit():
            op = self.take() if self.peek() in ("\u2022", "*", "/") else "\u2022"
            right = self.unary()
            if op == "/":
                left = (left[0] / right[0], left[1] / right[1] if right[1] != 0 else math.inf)
            else:
                left = (left[0] * right[0], left[1] * right[1])
        return left

    def implicit(self):
        # "√(…)" right after a factor, "1/2 (…)" does not occur: only a root multiplies unwritten
        return self.peek() == "\u221a"

    def unary(self):
        if self.peek() in ("-", "\u2212"):
            self.take()
            value = self.unary()
            return (-value[0], -value[1])
        if self.peek() == "+":
            self.take()
        return self.power()

    def power(self):
        base = self.atom()
        while self.peek() in ("^", "%"):
            if self.take() == "%":
                base = (base[0] * Interval(0.01), base[1] * 0.01)
                continue
            self.take("(")
            exponent = self.sum()
            self.take(")")
            base = (base[0].power(exponent[0]), base[1] ** exponent[1] if base[1] >= 0 else math.nan)
        return base

    def atom(self):
        token = self.take()
        if token in ("(", "["):
            value = self.sum()
            self.take(")" if token == "(" else "]")
            return value
        if token in ("min", "max"):
            opening = self.take()
            closing = ")" if opening == "(" else "]"
            if opening not in ("(", "["):
                raise Unparsable(token)
            values = [self.sum()]
            while self.peek() == ";":
                self.take()
                values.append(self.sum())
            self.take(closing)
            pick = min if token == "min" else max
            lo = pick(v[0].lo for v in values)
            hi = pick(v[0].hi for v in values)
            return (Interval(lo, hi), pick(v[1] for v in values))
        if token == "\u221a":
            value = self.atom()
            return (value[0].power(Interval(0.5)), math.sqrt(value[1]) if value[1] >= 0 else math.nan)
        if token == "\u03c0":
            return (Interval(math.pi), math.pi)
        if token == "\u2153":
            return (Interval(1.0 / 3.0), 1.0 / 3.0)
        if token == "\u221e":
            return (Interval(math.inf), math.inf)
        return number(token, self)


def number(token, expression):
    text = token.replace(",", ".")
    decimals = len(text.split(".")[1]) if "." in text else 0
    value = float(text)
    half = 0.5 * 10.0 ** -decimals
    return (Interval(value - half, value + half), value)


def printed_rounding(text):
    """Half a unit of the last digit of the last number in text."""
    numbers = re.findall(r"\d+(?:[.,]\d*)?", text)
    if not numbers:
        return 0.0
    last = numbers[-1].replace(",", ".")
    decimals = len(last.split(".")[1]) if "." in last else 0
    return 0.5 * 10.0 ** -decimals


NUMERIC = re.compile(r"^[\d.,+\-\u2212\u2022*/()\[\]^;%\s\u221a\u03c0\u2153]*(?:(?:min|max)[\d.,+\-\u2212\u2022*/()\[\]^;%\s\u221a\u03c0\u2153]*)*$")


def strip_side(text):
    """The side without its unit, its mark and what follows the mark: (side, mark)."""
    mark = None
    for m in (MARK_OK, MARK_FAIL):
        at = text.find(m)
        if at >= 0:
            mark = m
            text = text[:at]
    text = text.strip().rstrip(";:,").strip()
    changed = True
    while changed:
        changed = False
        for unit in UNITS:
            if text.endswith(unit) and (len(text) == len(unit) or not text[-len(unit) - 1].isalpha()):
                text = text[: -len(unit)].strip()
                changed = True
    return text, mark


def split_depth0(text, separators):
    """Pieces of text between separators standing outside brackets, with the separator
    before each piece (None for the first)."""
    pieces, depth, start, before = [], 0, 0, None
    i = 0
    while i < len(text):
        ch = text[i]
        if ch in "([":
            depth += 1
        elif ch in ")]":
            depth -= 1
        elif depth == 0 and ch in separators and not (ch in ";:" and i + 1 < len(text) and not text[i + 1].isspace()):
            pieces.append((before, text[start:i]))
            before = ch
            start = i + 1
        i += 1
    pieces.append((before, text[start:]))
    return pieces


def label_of(line):
    m = re.match(r"^([A-Za-z\u0370-\u03ff][\w.'\u0370-\u03ff]*)\s*[=\u2264\u2265]", line)
    return m.group(1) if m else None


def logical_lines(lines):
    """Lines with their continuations joined: a line that starts with "=" or "≥", or that
    names the value the line before named, goes on with it."""
    out = []
    for line in lines:
        label = label_of(line)
        if out and (line.startswith("= ") or line.startswith("\u2265 ")):
            # the chain is the first statement of the line before; notes after it stay after
            pieces = split_depth0(out[-1][0], ";")
            rest = "".join(";" + piece for _, piece in pieces[1:])
            out[-1] = (pieces[0][1] + " " + line + rest, out[-1][1])
        elif out and label and out[-1][1] == label:
            out[-1] = (out[-1][0] + " " + line[len(label):].lstrip(), label)
        else:
            out.append((line, label))
    return [line for line, _ in out]


def statements(line):
    """The statements of a line between its "; " and ": ", a statement that names the value the one
    before named going on with it ("μ_Eds=m/(b•d²•f)=…; μ_Eds=0.0561")."""
    out = []
    for _, piece in split_depth0(line, ";:"):
        piece = piece.strip()
        label = label_of(piece)
        if out and label and label_of(out[-1]) == label:
            out[-1] += " " + piece[len(label):].lstrip()
        else:
            out.append(piece)
    return out


class Side:
    def __init__(self, text, separator):
        self.text = text
        self.interval = None
        self.value = None
        if not text.strip() or not NUMERIC.match(text) or not re.search(r"\d", text):
            return
        try:
            e = Expression(text, separator)
            interval, value = e.evaluate()
        except (Unparsable, ZeroDivisionError, OverflowError, ValueError):
            return
        self.interval, self.value = interval, value

    def numeric(self):
        return self.interval is not None


def check_segment(segment, separator, faults):
    sides = []
    for relation, piece in split_depth0(segment, RELATIONS):
        text, mark = strip_side(piece)
        side = Side(text, separator)
        side.relation = relation
        side.mark = mark
        side.raw = piece.strip()
        sides.append(side)
    # a chain: the numeric sides joined by "=" (a "→" or a comparison ends it)
    chain = []

    def close_chain():
        if len(chain) >= 2:
            check_chain(chain, faults)
        chain.clear()

    for side in sides:
        if side.numeric() and re.search(r"\d[.,](?!\d)", side.text):
            faults.append("number ending in its separator: " + side.text)
    previous = None
    pending = None  # "p ≤ z_Rd = q": the left side and the relation, until q is read
    for side in sides:
        if side.relation in ("<", ">", "\u2264", "\u2265") and side.mark is not None and side.numeric() and chain:
            check_marked_chain(list(chain), side, faults)
        if side.relation in ("=", None) or (side.relation == "\u2265" and previous is None):
            if side.numeric():
                chain.append(side)
                if pending is not None:
                    side.relation, relation = pending[1].relation, side.relation
                    side.mark = side.mark or pending[1].mark
                    check_comparison(pending[0], side, faults)
                    side.relation = relation
                    pending = None
            elif side.raw.strip() not in ("",):
                close_chain()
        else:
            close_chain()
            pending = None
            if side.numeric():
                chain.append(side)
            if previous is not None and previous.numeric() and side.numeric() and side.relation != "\u2192":
                check_comparison(previous, side, faults)
            elif side.relation in ("<", ">", "\u2264", "\u2265"):
                if previous is not None and previous.numeric():
                    pending = (previous, side)
                elif side.mark is not None:
                    check_mark_only(side, faults)
        previous = side
    close_chain()


VERBOSE = os.environ.get("CHAINS_VERBOSE")


def check_chain(chain, faults):
    result = chain[-1]
    if VERBOSE:
        print("  chain: " + " = ".join(side.text for side in chain))
    rounding = printed_rounding(result.text)
    for side in chain[:-1]:
        if math.isinf(result.value):
            # "a/0.00 = ∞": the side must be able to grow without bound
            if not math.isinf(side.interval.hi):
                faults.append("chain does not multiply out: %s = %s" % (side.text, result.text))
                return
            continue
        overlap = side.interval.lo <= result.interval.hi + 1e-9 and result.interval.lo <= side.interval.hi + 1e-9
        value = side.value
        off = not (isinstance(value, float) and math.isfinite(value)) or abs(value - result.value) > rounding + 0.02 * max(
            abs(result.value), 1e-12) + 1e-9
        if not overlap or off:
            faults.append("chain does not multiply out: %s = %s (gives %.6g)" % (side.text, result.text, value))
            return


def check_comparison(left, right, faults):
    relation = right.relation
    if VERBOSE:
        print("  comparison: %s %s %s %s" % (left.text, relation, right.text, right.mark or ""))
    a, b = left.interval, right.interval
    holds = {
        "\u2264": a.lo <= b.hi + 1e-9,
        "<": a.lo < b.hi,
        "\u2265": a.hi >= b.lo - 1e-9,
        ">": a.hi > b.lo,
    }[relation]
    if not holds:
        faults.append("comparison does not hold: %s %s %s" % (left.text, relation, right.text))
    check_mark_only(right, faults)


def check_marked_chain(chain, limit, faults):
    """A marked verdict "a / b = q ≤ 1.0 ✔" or "a / b = q > 1.0 ✘": every side of the chain
    before it must hold the relation at its printed numbers, not only within their rounding
    (229.277 / 229.258 = 1.000 is no load at or below its resistance, 1.00 no quotient above 1)."""
    relation = limit.relation
    for side in chain:
        value = side.value
        if not (isinstance(value, float) and math.isfinite(value)):
            continue
        holds = {
            "\u2264": value <= limit.value * (1.0 + 1e-12),
            "<": value < limit.value,
            "\u2265": value >= limit.value * (1.0 - 1e-12),
            ">": value > limit.value,
        }[relation]
        if not holds:
            faults.append("the printed numbers contradict the mark: %s %s %s %s" % (side.text, relation, limit.text,
                                                                                    limit.mark))
            return


def check_mark_only(side, faults):
    if side.mark == MARK_OK and side.relation in (">", "<"):
        faults.append("\u2714 after " + side.relation)
    if side.mark == MARK_FAIL and side.relation in ("\u2264", "\u2265"):
        faults.append("\u2718 after " + side.relation)


# a decimal point between digits; the program's version number stands as it is
POINT_NUMBER = re.compile(r"(?<!Design R )(?<![\d.])\d+\.\d+")
STRAY_STAR = re.compile(r"\S\*\S")
NEGATIVE_LENGTH = re.compile(r"[-\u2212]\d+(?:[.,]\d+)?\s*mm\b")


def check_page(path, language_separator):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    faults = []
    for line in logical_lines(page_lines(text)):
        line_faults = []
        if language_separator == "," and POINT_NUMBER.search(line):
            line_faults.append("number with a point in a comma page: " + POINT_NUMBER.search(line).group(0))
        if STRAY_STAR.search(line):
            line_faults.append("stray * in a formula: " + STRAY_STAR.search(line).group(0))
        if NEGATIVE_LENGTH.search(line):
            line_faults.append("negative length: " + NEGATIVE_LENGTH.search(line).group(0))
        for segment in statements(line):
            check_segment(segment, language_separator, line_faults)
        # a mark written in a cell of its own after a comparison of the line
        for fault in line_faults:
            faults.append((line, fault))
    return faults


LANGUAGE_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "language")
_texts = {}


def language_text(code, n):
    """Text n of the language file of code ("en", "de", "hr"): line n + 2 of the file."""
    if code not in _texts:
        with open(os.path.join(LANGUAGE_FOLDER, "language.%s.txt" % code), "rb") as f:
            _texts[code] = f.read().decode("utf-16-le").split("\r\n")
    return _texts[code][n + 1]


def shown(element):
    """The text a browser shows of an element, white space as one blank."""
    return " ".join("".join(element.itertext()).replace("\u00a0", " ").split())


def same_numbers(text):
    """text with a decimal comma read as a point."""
    return re.sub(r"(?<=\d),(?=\d)", ".", text)


def parse_page(path):
    import html5lib

    with open(path, "rb") as f:
        return html5lib.parse(f.read(), treebuilder="etree", namespaceHTMLElements=False, override_encoding="utf-8")


def check_verdict_page(doc, code, listed, loaded, left_out):
    body = doc.find(".//body")
    page = shown(body) if body is not None else ""
    passes, fails, no_fit = (language_text(code, n) for n in (340, 341, 112))
    faults = []
    rows = []
    for cell in doc.iter("td"):
        text = shown(cell)
        if text == MARK_OK + " " + passes or text.startswith(MARK_FAIL + " " + fails + ":") or \
                text.startswith(MARK_FAIL + " " + no_fit):
            rows.append(text)
    if len(rows) != 1:
        faults.append("%d verdict rows: %s" % (len(rows), " | ".join(rows)))
    for row in rows[:1]:
        if listed == "OK":
            if row != MARK_OK + " " + passes:
                faults.append("the list reads OK, the verdict row " + row)
            continue
        names = row[2:]
        if names.startswith(no_fit + " "):
            names = names[len(no_fit) + 1:].replace("; " + fails + ": ", "; ", 1)
        elif names.startswith(fails + ": "):
            names = names[len(fails) + 2:]
        else:
            faults.append("a verdict row that fails names no check: " + row)
            continue
        if same_numbers(names) != same_numbers(listed):
            faults.append("the verdict row names %s, the list %s" % (names, listed))
    if loaded and language_text(code, 250) + ":" not in page:
        faults.append("no loads row")
    line = language_text(code, 351) + ": "
    if left_out:
        expected = line + "; ".join(language_text(code, int(n)) for n in left_out.split(","))
        if expected not in page:
            faults.append("the sections left out are not named as " + expected)
    elif line in page:
        faults.append("a page with every section names sections left out")
    return faults


def verdict_lines(folder):
    """The lines of verdicts.tsv by page."""
    listing = os.path.join(folder, "verdicts.tsv")
    if not os.path.exists(listing):
        return {}
    with open(listing, encoding="utf-8") as f:
        return {line.split("\t")[0]: line.rstrip("\n") for line in f if line.strip()}


def check_html5lib_entry(entry):
    """A page read with html5lib: its verdict where verdicts.tsv names it, its labels
    (report_labels.py), and for a page of either form its lines, which its other form is
    compared with."""
    import report_labels

    folder, name, line = entry
    stem = name[:-4]
    code = stem[-2:] if stem[-3:] in ("-de", "-hr") else "en"
    doc = parse_page(os.path.join(folder, name))
    faults = []
    if line is not None:
        _, listed, loaded, left_out = line.split("\t")
        faults += [(stem, "verdict", fault) for fault in check_verdict_page(doc, code, listed, loaded == "1", left_out)]
    lines = report_labels.shown_lines(doc)
    texts = {n: language_text(code, n) for n in (160, 344, 351, 353)}
    faults += [(stem, "labels", fault) for fault in report_labels.page_label_faults(lines, texts)]
    return stem, faults, lines if ("-short-" in stem or "-full-" in stem) else None


def form_faults(results):
    """The faults of each short form against the full form of its joint."""
    import report_labels

    full = {stem: lines for stem, _, lines in results if lines is not None and "-full-" in stem}
    faults = []
    for stem, _, lines in results:
        if lines is None or "-short-" not in stem:
            continue
        other = full.get(stem.replace("-short-", "-full-"))
        if other is not None:
            faults += [(stem, "labels", fault) for fault in report_labels.form_pair_faults(lines, other)]
    return faults


def check_chain_entry(entry):
    folder, name = entry
    stem = name[:-4]
    separator = "," if stem.endswith("-de") or stem.endswith("-hr") else "."
    return [(stem, line, fault) for line, fault in check_page(os.path.join(folder, name), separator)]


def main(folder):
    names = sorted(n for n in os.listdir(folder) if n.endswith(".htm"))
    verdicts = verdict_lines(folder)
    # some thousand pages: three processes, as many as a build takes
    with multiprocessing.Pool(3) as pool:
        chain_faults = pool.map(check_chain_entry, [(folder, name) for name in names], chunksize=64)
        read = pool.map(check_html5lib_entry, [(folder, name, verdicts.get(name[:-4])) for name in names], chunksize=64)
    found = 0
    for faults in chain_faults:
        for stem, line, fault in faults:
            found += 1
            print("%s | %s | %s" % (stem, line, fault))
    for stem, kind, fault in [fault for _, faults, _ in read for fault in faults] + form_faults(read):
        found += 1
        print("%s | %s | %s" % (stem, kind, fault))
    print("%d pages; %d faults" % (len(names), found))
    return 0 if found == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
