"""Prints the body's paragraphs and the page style "HTML" of an ODT file, one "name=value" a line:
the margins and the header's and footer's body distances in 1/100 mm, the header and footer
texts (a tab as "\\t", a page-number field as "[page]") and their font and size."""
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
}


def q(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


def hundredths(length):
    units = {"in": 2540.0, "cm": 1000.0, "mm": 100.0, "pt": 2540.0 / 72.0}
    for unit, factor in units.items():
        if length.endswith(unit):
            return round(float(length[: -len(unit)]) * factor)
    raise ValueError(length)


def paragraph_text(element):
    out = element.text or ""
    for child in element:
        if child.tag == q("text", "tab"):
            out += "\\t"
        elif child.tag == q("text", "page-number"):
            out += "[page]"
        elif child.tag == q("text", "s"):
            out += " " * int(child.get(q("text", "c"), "1"))
        else:
            out += paragraph_text(child)
        out += child.tail or ""
    return out


def main(path):
    odt = zipfile.ZipFile(path)
    content = ET.fromstring(odt.read("content.xml"))
    body = [paragraph_text(p) for p in content.iter() if p.tag in (q("text", "p"), q("text", "h"))]
    print("body=" + "|".join(body))
    root = ET.fromstring(odt.read("styles.xml"))
    master = root.find(".//style:master-page[@style:name='HTML']", NS)
    if master is None:
        print("style=missing")
        return
    print("style=HTML")
    layout_name = master.get(q("style", "page-layout-name"))
    layout = root.find(".//style:page-layout[@style:name='%s']" % layout_name, NS)
    props = layout.find("style:page-layout-properties", NS)
    for side in ("left", "right", "top", "bottom"):
        print("margin-%s=%d" % (side, hundredths(props.get(q("fo", "margin-" + side)))))
    for part, edge in (("header", "bottom"), ("footer", "top")):
        hf = layout.find("style:%s-style/style:header-footer-properties" % part, NS)
        if hf is not None:
            print("%s-body=%d" % (part, hundredths(hf.get(q("fo", "margin-" + edge), "0in"))))
        paragraph = master.find("style:%s/text:p" % part, NS)
        if paragraph is None:
            continue
        print("%s=%s" % (part, paragraph_text(paragraph)))
        name = paragraph.get(q("text", "style-name"))
        style = root.find(".//style:style[@style:name='%s']/style:text-properties" % name, NS)
        if style is not None:
            print("%s-font=%s" % (part, style.get(q("style", "font-name"))))
            print("%s-size=%s" % (part, style.get(q("fo", "font-size"))))


if __name__ == "__main__":
    main(sys.argv[1])
