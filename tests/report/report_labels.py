"""Each line of a report page is what its label says (used by check_report_chains.py).

A page is read with html5lib as the lines a browser shows (markup dropped, a subscript run
into its symbol as "vRd.max", a superscript as "^(3)"). A statement "label = … = value"
(the pieces of a line between "; " and ": ") names the value its label carries. Then:

- every symbol defined: a symbol a chain substitutes with a number is named on the page
  ("σcp = nx.Ed/B2 = 598.00/250 = 2.39"), the chain read across its lines ("vRd.c' = formula"
  over "vRd.c' = numbers", a table's "= …" rows) and where the numbers write a symbol out
  ("CRd.c" as "0.15/1.50"), from the end of the formula; a page that leaves sections out is
  not asked for definitions;
- one symbol, one value: every label whose statements end in a number carries one value on
  a page (within the rounding of its printed digits): the shear design's z is the check
  section's z, each reduction "red…" carries its own, μRds and μEds are not mixed, the
  element's h and l_s are not the member's depth or another length; and a symbol that chains
  substitute carries one value wherever it is substituted (cot θ of the bars and cot θ_QSR
  of the QSR elements are two symbols), in one unit or another of its lengths;
- the labels of a page and the values they must carry (LABEL_RULES): the corbel's tie force
  z_Ed and its z_0 take the load v_Ed, h_Ed = 0.2·v_Ed of the utilisation (never v_Rd), and
  its comparison the z_Rd worked out above it; the input data's a_sw.prov is the asw that
  the check section's v_Rd.asw substitutes; the bending design headed as restating the
  resistance (text 344) asks no more area than is laid; the QSR strut line states the rule
  its cot θ_QSR follows for the B2 of its page;
- the short and the full form of a joint (same precision and language) give a label they
  both print one value: the short form's asw.prov is the full form's, its z_Rd.v or
  z_Rd.lbh the full form's.
"""
import math
import re

BREAKS = {"tr", "li", "h1", "h2", "h3", "h4", "h5", "h6", "p", "th", "caption", "table", "div"}
NUMBER = r"-?\d+(?:[.,]\d+)?"


def shown_lines(doc):
    """The lines a browser shows of the parsed page's body."""
    body = doc.find(".//body")
    if body is None:
        return []
    parts = []

    def walk(element):
        tag = element.tag if isinstance(element.tag, str) else ""
        if tag == "br":
            parts.append("\n")
        elif tag == "sup":
            parts.append("^(" + "".join(element.itertext()) + ")")
        else:
            if element.text:
                parts.append(element.text)
            for child in element:
                walk(child)
                if child.tail:
                    parts.append(child.tail)
            if tag in BREAKS:
                parts.append("\n")

    walk(body)
    text = "".join(parts).replace("\u00a0", " ")
    return [" ".join(line.split()) for line in text.split("\n") if line.strip()]


def value_of(text):
    """(value, half a unit of its last digit) of a printed number."""
    text = text.replace(",", ".").replace("\u2212", "-")
    decimals = len(text.split(".")[1]) if "." in text else 0
    return float(text), 0.5 * 10.0 ** -decimals


def same(a, b):
    """Two printed numbers that may stand for one value: within both roundings (and 0.1 %)."""
    return abs(a[0] - b[0]) <= a[1] + b[1] + 1e-3 * max(abs(a[0]), abs(b[0])) + 1e-9


LABEL = re.compile(r"^([A-Za-z\u0370-\u03ff][\w.'\u0370-\u03ff]*)\s*=")
FINAL = re.compile(r"=\s*(" + NUMBER + r")\s*(?:kNm/m|kN/m|cm\u00b2/m|N/mm\u00b2|mm|m|%)?\s*[\u2714\u2718]?\s*$")


def split_statements(line):
    """The pieces of a line between "; " and ": " outside brackets."""
    pieces, depth, start = [], 0, 0
    for i, ch in enumerate(line):
        if ch in "([":
            depth += 1
        elif ch in ")]":
            depth -= 1
        elif depth == 0 and ch in ";:" and (i + 1 == len(line) or line[i + 1].isspace()):
            pieces.append(line[start:i])
            start = i + 1
    pieces.append(line[start:])
    return [p.strip() for p in pieces if p.strip()]


def named_values(lines):
    """(label, value, line) of every statement "label = … = number" of the page; a statement
    whose chain goes on with a comparison ("z_Ed = 80.93 > z_Rd = 55.69") names the value
    before its relation."""
    out = []
    for line in lines:
        for statement in split_statements(line):
            # "Reduction red_lb = 0.968": the label after the words that name it
            m = LABEL.match(statement) or LABEL.match(re.sub(r"^(?:[^\W\d][\w'-]*\s+){1,4}(?=\S+\s*=)", "", statement))
            if not m:
                continue
            head = re.split(r"\s[\u2264\u2265<>]\s|\s&[lg]t;\s", statement)[0]
            f = FINAL.search(head)
            if f:
                out.append((m.group(1), value_of(f.group(1)), line))
    return out


# Labels that name a formula's kind rather than one value: left to the chains.
SEVERAL_VALUES = {
    "l0",  # the lap lengths of members 1 and 2 (their own bond) on d and f
    "l0.min",
    "vRd.ls.max",  # as l0: one per lap row, alike
    "B2",
    "L",
    "e",
    "t",
    "b",
    "c",
    "ν",
    "μ",  # the surface classes' factors of wall–wall b
    "ρ",
    "σn",
}


def one_value_faults(pairs):
    seen = {}
    faults = []
    for label, value, line in pairs:
        if label in SEVERAL_VALUES:
            continue
        if label in seen and not same(seen[label][0], value):
            faults.append("%s carries two values on the page: %s (%s) and %s (%s)" %
                          (label, seen[label][0][0], seen[label][1], value[0], line))
            continue
        seen.setdefault(label, (value, line))
    return faults


RELATION = re.compile(r"^([A-Za-z\u0370-\u03ff][\w.'\u0370-\u03ff]*)\s*([<>\u2264\u2265])\s*(" + NUMBER + r")\s*$")


def relation_faults(lines, pairs):
    """A statement "label > 0.5" holds for the value the page names its label by."""
    named = {}
    for label, value, _ in pairs:
        named.setdefault(label, value)
    faults = []
    for line in lines:
        for statement in split_statements(line):
            m = RELATION.match(statement)
            if not m or m.group(1) not in named:
                continue
            a, b = named[m.group(1)][0], value_of(m.group(3))[0]
            holds = {"<": a < b, ">": a > b, "\u2264": a <= b, "\u2265": a >= b}[m.group(2)]
            if not holds:
                faults.append("%s is %s on the page, and %s: %s" % (m.group(1), a, statement, line))
    return faults


def rule_faults(lines):
    """A value stated by its rule in two places (z = min(0.9•d; …)) states the same rule."""
    rules = {}
    faults = []
    for line in lines:
        for statement in split_statements(line):
            m = re.match(r"^(z)\s*=\s*(min\([^=]*\))\s*=", statement)
            if not m:
                continue
            rule = m.group(2).replace(" ", "")
            if m.group(1) in rules and rules[m.group(1)] != rule:
                faults.append("%s is stated by two rules: %s and %s" % (m.group(1), rules[m.group(1)], rule))
            rules.setdefault(m.group(1), rule)
    return faults


OPERATORS = re.compile(r"(\u2022|\*|/|\+|-|\(|\)|\[|\]|;\s|\^\([^)]*\))")


def skeleton(side):
    """The operands of a side of a chain and its operators between them."""
    pieces = [p.strip() for p in OPERATORS.split(side)]
    operands = [p for i, p in enumerate(pieces) if i % 2 == 0]
    operators = [p for i, p in enumerate(pieces) if i % 2 == 1]
    return operands, operators


# A symbol stands in the unit it is named in, or in another of its lengths' (m, cm, mm: "ρ =
# as/(bw•d) = 3.35/(100•6.85)" in cm beside bw = 1.0 m and d = 68.5 mm).
SCALES = (1.0, 10.0, 100.0, 1000.0, 0.1, 0.01, 0.001)


def aligned(symbolic, numeric):
    """(symbol, number) of each operand a numeric side puts in the place of a symbolic side's:
    the whole sides where their operators agree, else where the numbers write a symbol out,
    the operands from the end for as long as the operators between them agree ("…+0.12•σcp]•bw•d" and "…+0.12•2.39]•1.0•0.1615"
    put 2.39 for σcp, 1.0 for bw and 0.1615 for d, however CRd.c was written out before them)."""
    numeric = re.sub(r"\u202210\^\(-?\d+\)", "", numeric)
    symbolic = re.sub(r"\u202210\^\(-?\d+\)", "", symbolic)
    a, ops = skeleton(symbolic)
    b, nops = skeleton(numeric)
    if ops == nops and len(a) == len(b):
        return list(zip(a, b))
    # A number side that writes a symbol out ("C_Rd.c" as "0.15/1.50") or works a product out
    # ("0.9•d" as "61.7") is read from the end, as far as its operators agree with the symbols'.
    out = []
    for i in range(1, len(a) + 1):
        if i > len(ops) or i > len(nops) or ops[-i] != nops[-i]:
            break
        out.append((a[-i], b[-i]))
    # three operands at least, so that a lone last factor is no match by chance
    return out if len(out) >= 3 else []


def plain_cot(lines):
    """The lines with "cot(θ)" written as the one symbol "cotθ" (and "cot(θQSR)" as "cotθQSR")."""
    return [re.sub(r"\b(cot|tan)\(([^()]*)\)", r"\1\2", line) for line in lines]


def substitutions(lines):
    """(symbol, number, statement) of every number a chain of the page substitutes for a
    symbol ("label = a•b = 1.0•2.0 = …"), its chain joined across lines."""
    out = []
    for statement in joined_statements(plain_cot(lines)):
        sides = [side.strip() for side in re.split(r"\s*=\s*", statement)]
        for symbolic, numeric in zip(sides[1:], sides[2:]):
            # min and max are no symbols: "min(0.9•d; d-cv-30+a1) = min(61.7; 68.5-35.0-30+37.5)"
            if not re.search(r"[A-Za-z\u0370-\u03ff]", symbolic) or \
                    re.search(r"[A-Za-z\u0370-\u03ff]", re.sub(r"\b(?:min|max)(?=[(\[])", "", numeric)):
                continue
            for symbol, number in aligned(symbolic, numeric):
                symbol = symbol.rstrip("\u00b2\u00b3")
                if SYMBOL.fullmatch(symbol) and re.fullmatch(NUMBER, number):
                    out.append((symbol, number, statement))
    return out


def substitution_faults(lines, pairs, found=None):
    """"label = a•b/c = 1.0•2.0/3.0 = …": each symbol that the page names by a value stands
    with that value where it is substituted (in the unit it is named in, or scaled by 10³)."""
    named = {}
    for label, value, _ in pairs:
        named.setdefault(label, value)
    faults = []
    for symbol, number, statement in (substitutions(lines) if found is None else found):
        if symbol not in named:
            continue
        value = value_of(number)
        if not any(same(named[symbol], (value[0] * k, value[1] * k)) for k in SCALES):
            faults.append("%s is %s on the page, and %s in %s" % (symbol, named[symbol][0], number, statement))
    return faults


def substituted_twice_faults(lines, found=None):
    """One symbol, one value: a symbol that the page substitutes with two numbers that cannot
    stand for one value (in one unit or scaled by 10³) carries two values on the page, named
    or not ("(cotθ+tanθ) = (1.00+1.00)" beside "•cotθ = •1.2495")."""
    first = {}
    faults = []
    for symbol, number, statement in (substitutions(lines) if found is None else found):
        if symbol in SEVERAL_VALUES:
            continue
        value = value_of(number)
        if symbol not in first:
            first[symbol] = (value, statement)
            continue
        seen = first[symbol][0]
        if not any(same(seen, (value[0] * k, value[1] * k)) for k in SCALES):
            faults.append("%s is substituted with two values on the page: %s (%s) and %s (%s)" %
                          (symbol, seen[0], first[symbol][1], number, statement))
            first[symbol] = (value, statement)  # told once per change
    return faults


SYMBOL = re.compile(r"[A-Za-z\u0370-\u03ff][\w.'\u0370-\u03ff]*")

# The partial factor and the coefficients that EN 1992-1-1 and its National Annex fix (the page
# names the annex beside them), and tan θ beside the cot θ it is the inverse of: a page
# substitutes them without stating each.
CODE_SYMBOLS = {"\u03b3c", "\u03ba1", "\u03bd1", "tan\u03b8"}


def definition_faults(lines, found=None):
    """Every symbol a line substitutes with a number ("z/d = 41.0/68.5") is defined on the
    page: some statement names it ("z = 41.0 mm", "d=68.5 mm", "ω = 1-√(1-2•μEds) = 0.0316"),
    so that no number stands for a symbol the reader cannot look up (a squared symbol, "d²",
    is its symbol)."""
    text = "\n".join(plain_cot(lines))
    faults = []
    seen = set(CODE_SYMBOLS)
    for symbol, number, statement in (substitutions(lines) if found is None else found):
        if symbol in seen:
            continue
        if re.search(r"(?<![\w.\u0370-\u03ff])" + re.escape(symbol) + r"\s*=", text):
            continue
        seen.add(symbol)
        faults.append("%s is used without its definition: %s" % (symbol, statement))
    return faults


def numbers_in(text):
    return [value_of(n) for n in re.findall(NUMBER, text)]


def load_of(lines):
    """(vEd, hEd) of the page's utilisation "vEd / vRd = a / b"; None without a load."""
    v = h = None
    for line in lines:
        m = re.match(r"^vEd / vRd = (" + NUMBER + r") / ", line)
        if m and v is None:
            v = value_of(m.group(1))
        m = re.match(r"^hEd / hRd = (" + NUMBER + r") / ", line)
        if m and h is None:
            h = value_of(m.group(1))
    return v, h


def corbel_tie_faults(lines):
    """The tie force and its z_0 at the load: z0 = d•(1-0.4•vEd/vRd.max), zEd = vEd•ac/z0 +
    hEd•(aH+z0)/z0 with vEd and hEd = 0.2·vEd of the utilisation; its zRd the one above."""
    faults = []
    v, h = load_of(lines)
    z_rd = None
    for line in lines:
        m = re.match(r"^zRd = min\(.*\) = (" + NUMBER + ")", line)
        if m:
            z_rd = value_of(m.group(1))
        m = re.match(r"^z0 = d•\(1-0[.,]4•vEd/vRd\.max\) = " + NUMBER + r"•\(1-0[.,]4•(" + NUMBER + ")/", line)
        if m and (v is None or not same(value_of(m.group(1)), v)):
            faults.append("z0 takes %s for vEd, the load is %s" % (m.group(1), v and v[0]))
        m = re.match(r"^zEd = (" + NUMBER + r")•" + NUMBER + "/" + NUMBER + r"\+(" + NUMBER + r")•\(", line)
        if m:
            if v is None or not same(value_of(m.group(1)), v):
                faults.append("zEd takes %s for vEd, the load is %s" % (m.group(1), v and v[0]))
            if h is None or not same(value_of(m.group(2)), h):
                faults.append("zEd takes %s for hEd, the load is %s" % (m.group(2), h and h[0]))
        m = re.match(r"^zEd = (" + NUMBER + r") kN/m [\u2264>] zRd = (" + NUMBER + ")", line)
        if m:
            if z_rd is None or not same(value_of(m.group(2)), z_rd):
                faults.append("zEd is set against zRd = %s, the tie's zRd is %s" % (m.group(2), z_rd and z_rd[0]))
            relation = re.search(r"[\u2264>]", line[len("zEd = "):]).group(0)
            if (relation == "\u2264") != (value_of(m.group(1))[0] <= value_of(m.group(2))[0]):
                faults.append("zEd and zRd stand in the wrong relation: " + line)
    if any(line.startswith("zEd = vEd") for line in lines) and v is None:
        faults.append("a tie force without a load")
    return faults


def laid_asw_faults(lines):
    """The asw laid that the input data name (asw.prov) is the one v_Rd.asw substitutes."""
    faults = []
    prov = [value_of(m.group(1)) for line in lines for m in re.finditer(r"asw\.\w+ = (" + NUMBER + ") cm", line)]
    taken = [value_of(m.group(1)) for line in lines for m in [re.match(r"^vRd\.asw = (" + NUMBER + r")•10\^\(-4\)", line)]
             if m]
    for p in prov:
        for t in taken:
            if not same(p, t):
                faults.append("the input data lay asw = %s, the check takes %s" % (p[0], t[0]))
    return faults


def bending_heading_faults(lines, restates_text, with_force_text, utilisation_text):
    """A bending design headed as restating the resistance asks no more than the area laid
    and has no normal force; one headed with the normal force has one."""
    faults = []
    heading = None
    for line in lines:
        if line.startswith(restates_text):
            heading = "restates"
        elif line.startswith(with_force_text):
            heading = "force"
        elif heading and line.startswith("NEd = "):
            if heading == "restates":
                faults.append("a bending design headed as restating the resistance takes a normal force")
        elif heading and re.search(r"> as\.\w+=", line):
            if heading == "restates":
                faults.append("a bending design headed as restating the resistance asks more than is laid: " + line)
        if line.startswith(utilisation_text):
            heading = None
    return faults


def qsr_strut_faults(lines):
    """cot θ_QSR follows 1.2 ≤ cot ≤ 4 for 200 ≤ B2 ≤ 400 mm and is 1.0 outside, as its line says."""
    faults = []
    b2 = None
    for line in lines:
        m = re.search(r"(?<![\w.])B2 = (\d+) mm", line)
        if m:
            b2 = int(m.group(1))
        m = re.search(r"cot\(θQSR\) = (" + NUMBER + r"); θQSR", line)
        if not m or b2 is None:
            continue
        value = value_of(m.group(1))
        if 200 <= b2 <= 400:
            if "1.2 ≤ cot(θQSR) ≤ 4" not in line.replace(",", ".") or not (1.2 - value[1] <= value[0] <= 4.0 + value[1]):
                faults.append("B2 = %d mm: cot(θQSR) = %s without the rule 1.2 ≤ cot ≤ 4" % (b2, value[0]))
        elif not re.search(r"B2 = %d mm [<>] " % b2, line) or not same(value, (1.0, 0.0)):
            faults.append("B2 = %d mm: cot(θQSR) = %s where the rule gives 1.0: %s" % (b2, value[0], line))
    return faults


def page_label_faults(lines, texts):
    """Every check of one page; texts: the language's texts (160, 344, 351 and 353 are read).
    A page that leaves sections out (text 351) may leave out where a symbol is defined (the
    material data define f_cd): its definitions are not asked for."""
    pairs = named_values(lines)
    complete = not any(line.startswith(texts[351] + ":") for line in lines)
    found = substitutions(lines)
    return (one_value_faults(pairs) + relation_faults(lines, pairs) + rule_faults(lines) +
            substitution_faults(lines, pairs, found) + corbel_tie_faults(lines) + laid_asw_faults(lines) +
            bending_heading_faults(lines, texts[344], texts[353], texts[160]) + qsr_strut_faults(lines) +
            (definition_faults(lines, found) if complete else []) + substituted_twice_faults(lines, found))


def form_pair_faults(short_lines, full_lines):
    """The labels both forms of a joint print carry one value."""
    full = {}
    for label, value, _ in named_values(full_lines):
        if label not in SEVERAL_VALUES:
            full.setdefault(label, value)
    faults = []
    # the asw the short form names is the one the full form's v_Rd.asw takes
    taken = [value_of(m.group(1)) for line in full_lines for m in [re.match(r"^vRd\.asw = (" + NUMBER + r")•10\^\(-4\)", line)]
             if m]
    for line in short_lines:
        for m in re.finditer(r"asw(?:\.\w+)? = (" + NUMBER + ") cm", line):
            for t in taken[:1]:
                if not same(value_of(m.group(1)), t):
                    faults.append("the short form's asw = %s, the full form's v_Rd.asw takes %s" % (m.group(1), t[0]))
    for label, value, line in named_values(short_lines):
        if label in full and not same(full[label], value):
            faults.append("the short form's %s = %s, the full form's %s" % (label, value[0], full[label][0]))
    return faults


def joined_statements(lines):
    """The statements of the page with their chains joined across lines: a line that starts
    with "=" or "≥" goes on with the statement before it, as does a line that names the label
    the line before named first ("vRd.c' = formula" over "vRd.c' = numbers = value", a formula
    with notes after it too: "v = formula; ν ≤ 0.7-fck/200" over "v = numbers"); a note in
    brackets after a formula ("(c/0.5: DBV guideline; …)") is left out."""
    out = []
    head = None  # the index in out of the line before's first statement
    for line in lines:
        pieces = split_statements(line)
        if not pieces:
            continue
        first = pieces[0]
        label = LABEL.match(first)
        previous = LABEL.match(out[head]) if head is not None else None
        if out and (first.startswith("=") or first.startswith("\u2265")):
            out[-1] = out[-1] + " " + first
            pieces = pieces[1:]
        elif label and previous and label.group(1) == previous.group(1):
            # the sides the line repeats ("= 0.3•vRd.max" again before its numbers) are read once
            known = [side.strip() for side in re.split(r"\s*=\s*", out[head])]
            sides = [side.strip() for side in re.split(r"\s*=\s*", first[label.end():])][1:]
            while len(sides) > 1 and sides[0] in known:
                sides = sides[1:]
            out[head] = out[head] + " = " + " = ".join(sides)
            pieces = pieces[1:]
        head = len(out) if pieces else head
        out += pieces
    return [re.sub(r"\s\((?:[^()]|\([^()]*\))*:(?:[^()]|\([^()]*\))*\)(?=\s*(?:=|$))", "", s) for s in out]
