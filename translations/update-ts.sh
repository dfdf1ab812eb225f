#!/usr/bin/env bash
# Collects every translation identifier the station shows and merges them into
# the English translation source translations/stratel_en_US.ts (Qt Linguist
# XML), keeping the English texts already written there. No lupdate needed.
#
#   translations/update-ts.sh           update the .ts in place
#   translations/update-ts.sh --check   change nothing; fail when an identifier
#                                       has no finished English text or the
#                                       .ts is not up to date
#   translations/update-ts.sh --list    print "context<TAB>identifier" lines
#
# Where identifiers are found, each under its translation context:
#   - Designer forms (app/**/*.ui): every text that is an identifier
#     ("BtnDownload", "GpbCamera", "LitDirtForward"), in the form's class;
#   - code (app/**/*.cpp, *.h): tr("..") and QT_TR_NOOP("..") in the class
#     whose member function holds them; QT_TRANSLATE_NOOP("Ctx", "..") and
#     QCoreApplication::translate("Ctx", "..") (also through a one-line macro
#     wrapping either) in the named context; every identifier, whatever its
#     prefix, in a place the station translates it from:
#       * a text table (OvText): a function whose signature names OvText
#         (textTable(), and the functions of the same file it calls), a
#         statement declaring one, and the arguments of setTexts() and
#         applyTexts();
#       * a block, walk or action table: what is assigned to a text member
#         (titleKey, recordTitleKey, refusedText, refusedTexts,
#         refusedPrefix, refusedReasons, xmlReport, jsonReport,
#         recordReport, recordReportWord, the second of each pair of
#         reportParts and recordKeys, timeoutText,
#         uploadTimeoutText, failedText, question, questionTitle, a report
#         line's id and suffix, a box's title and text), the title of
#         OvParamBlock::inGroup(), the ids of a box (OvParamBox::info(),
#         OvParamBox::criticalBox());
#       * the engine's text calls (pageText(), setUnavailableText()) and the
#         telemetry tables' texts (states(), choice(), counters(), gpsFix());
#       * the background block catalogue (app/paramsync/ovsynccatalogue*):
#         its blocks' titles (titleKey) and, by their prefix, its channel
#         runs' titles;
#     and any other literal that is an identifier by its prefix (Msg, Lab,
#     Btn, Gpb, Lit, Cmb, Wnd, ...); each in the class of the function around
#     it (the file's own class outside any member function; in a file of no
#     class, the namespace around it: the catalogue's in OvSyncCatalogue,
#     the context its titles are translated in). An identifier is
#     one word of letters, digits and underscores with a capital after a
#     small letter or an underscore between letters ("MsgInfo",
#     "CmRefChan0", "FC_WAITING"); the object names of the forms and of
#     setObjectName() are none;
#   - a class that translates with its object's class name
#     (metaObject()->className()) hands its identifiers to every class
#     derived from it.
#
# A new identifier takes the English text it already has in another context;
# failing that it gets a text made from its name, marked unfinished for a
# person to read over (lrelease still uses it). Identifiers that vanished from
# the code stay in the file, marked vanished, so their texts are not lost;
# lrelease leaves them out.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec python3 - "$here/.." "$here/stratel_en_US.ts" "$@" <<'PYEOF'
import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

root_dir, ts_path = os.path.abspath(sys.argv[1]), sys.argv[2]
mode = sys.argv[3] if len(sys.argv) > 3 else ""
if mode not in ("", "--check", "--list"):
    sys.exit("usage: update-ts.sh [--check | --list]")

ID_PREFIXES = ("Msg", "Lab", "Btn", "Gpb", "Gbp", "Lit", "Lib", "Cmb", "Wnd", "Chk",
               "RBtn", "Rdb", "Tab", "Act", "Tip")
CODE_ID = re.compile(r"^(?:%s)[A-Z0-9]\w*$" % "|".join(ID_PREFIXES))
# Designer texts: a name of two or more humps with no spaces or punctuation.
UI_ID = re.compile(r"^[A-Za-z][a-z0-9]*[A-Z][A-Za-z0-9_]*$")
# An identifier in a place the station translates from (the run-time
# translation check holds shown texts to the same rule).
ID_WORD = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")
ID_HUMP = re.compile(r"[a-z][A-Z]|[A-Za-z]_[A-Za-z]")


def is_identifier(text):
    return bool(ID_WORD.match(text) and ID_HUMP.search(text))


# Members of the block, walk, action and box tables that hold translation
# ids, and those holding pairs whose second is the id.
TEXT_MEMBERS = ("titleKey", "recordTitleKey", "refusedText", "refusedTexts", "refusedPrefix",
                "refusedReasons", "xmlReport", "jsonReport", "recordReport", "recordReportWord",
                "timeoutText", "uploadTimeoutText", "failedText", "question", "questionTitle")
PAIR_MEMBERS = ("reportParts", "recordKeys")
# Calls every identifier among whose arguments is shown (the name as
# written, qualified where a shorter one means something else).
TEXT_CALLS = ("setTexts", "applyTexts", "pageText", "setUnavailableText", "OvParamBox::info",
              "OvParamBox::criticalBox", "OvTelField::states", "OvTelField::choice",
              "OvTelField::counters", "OvTelField::gpsFix")


def lex(text):
    """Code with comments blanked and string literals replaced by a marker of
    the same length; also the literals with their offsets."""
    out, literals = [], []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                if text[j] == "\\":
                    j += 1
                if j < n and text[j] == "\n":
                    break
                j += 1
            literal = text[i + 1:j]
            literals.append((i, literal))
            out.append('"' + "S" * (j - i - 1) + '"')
            i = j + 1
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                if text[j] == "\\":
                    j += 1
                j += 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out), literals


DEF = re.compile(r"^(?![ \t#])[^;{}=()]*?\b([A-Za-z_]\w*)::~?[A-Za-z_]\w*\s*\(", re.M)
FREE_DEF = re.compile(r"^(?![ \t#])(?!namespace\b|class\b|struct\b)[A-Za-z_][\w:<>,\s\*&]*?\b[A-Za-z_]\w*\s*\([^;]*$", re.M)
CLASS_DECL = re.compile(r"(?<!enum )\bclass\s+(?:\w+_EXPORT\s+)?([A-Za-z_]\w*)\s*(?::\s*([^{;]+))?\{")
NAMESPACE = re.compile(r"\bnamespace\s+([A-Za-z_]\w*)\s*\{")
MACRO = re.compile(r"#\s*define\s+(\w+)\s*\(\s*(\w+)\s*\)\s*"
                   r"(?:QT_TRANSLATE_NOOP|QCoreApplication::translate)\s*\(\s*\"(\w+)\"\s*,\s*\2\s*\)")


def enclosing(code, pos):
    """The levels around the literal at `pos` within its statement, innermost
    first: (opener, name before it, argument index of the literal), and the
    statement's words before its outermost level (a call's name left out)."""
    levels, depth, commas = [], 0, 0
    outer, start = pos, 0
    i = pos - 1
    while i >= 0:
        c = code[i]
        if c in ")}]":
            depth += 1
        elif c in "({[":
            if depth:
                depth -= 1
            else:
                before = code[max(0, i - 160):i].rstrip()
                if c == "{" and (i == 0 or before.endswith((")", ";", "}")) or
                                 re.search(r"\b(?:else|do|try|const|override|noexcept|mutable)$", before) or
                                 re.search(r"\b(?:class|struct|namespace|enum)\b[^;{}()=]*$", before)):
                    start = i + 1
                    break  # a body, not an initializer
                name = re.search(r"([A-Za-z_][\w:]*)?\s*$", before).group(1) or ""
                levels.append((c, name, commas))
                commas, outer = 0, i
        elif c == "," and not depth:
            commas += 1
        elif c == ";" and not depth:
            start = i + 1
            break
        i -= 1
    head = code[start:outer]
    if levels:
        head = re.sub(r"[A-Za-z_][\w:]*\s*$", "", head)
    return levels, head


def namespaces(code):
    """(name, body start, body end) of every named namespace of a file,
    innermost last."""
    out = []
    for m in NAMESPACE.finditer(code):
        depth, j = 1, m.end()
        while j < len(code) and depth:
            if code[j] == "{":
                depth += 1
            elif code[j] == "}":
                depth -= 1
            j += 1
        out.append((m.group(1), m.end(), j))
    return out


def functions(code):
    """(signature, body start, body end) of every function defined at the
    top level of a file (namespaces opened, classes not)."""
    out = []
    i, n = 0, len(code)
    sig_start = 0
    depth_ns = []
    while i < n:
        c = code[i]
        if c == "{":
            before = code[sig_start:i]
            if re.search(r"\bnamespace\b[^;{}()]*$", before) or re.search(r"\bextern\s+\"S*\"\s*$", before):
                i += 1
                sig_start = i
                continue
            # the matching brace
            d, j = 1, i + 1
            while j < n and d:
                if code[j] == "{":
                    d += 1
                elif code[j] == "}":
                    d -= 1
                j += 1
            if ")" in before and not re.search(r"\b(?:class|struct|enum|union)\b", before.split("(")[0]) \
                    and "=" not in before.split("(")[0]:
                out.append((before, i, j))
            i = j
            sig_start = i
            continue
        if c in ";}":
            sig_start = i + 1
        i += 1
    return out


def object_name(text, object_names):
    """Whether a literal names an object or a part of one ("label_X",
    "IMULPFAccX" of "label_IMULPFAccX")."""
    return bool(re.match(r"[a-z][A-Za-z0-9]*_", text)) or text in object_names


def text_positions(code, literals, object_names):
    """The offsets of the literals that are identifiers in a place the
    station translates from."""
    funcs = functions(code)
    text_funcs = set(k for k, (sig, b, e) in enumerate(funcs) if "OvText" in sig)
    names = {}
    for k, (sig, b, e) in enumerate(funcs):
        m = re.search(r"([A-Za-z_]\w*)\s*\([^()]*(?:\([^()]*\)[^()]*)*\)[^()]*$", sig)
        if m:
            names.setdefault(m.group(1), []).append(k)
    grown = True
    while grown:
        grown = False
        for k in list(text_funcs):
            sig, b, e = funcs[k]
            for called in set(re.findall(r"\b([A-Za-z_]\w*)\s*\(", code[b:e])):
                for f in names.get(called, []):
                    if f not in text_funcs:
                        text_funcs.add(f)
                        grown = True
    ranges = [(funcs[k][1], funcs[k][2]) for k in text_funcs]
    out = set()
    for pos, lit in literals:
        if not is_identifier(lit) or object_name(lit, object_names):
            continue
        if any(b < pos < e for b, e in ranges):
            out.add(pos)
            continue
        levels, head = enclosing(code, pos)
        calls = [name for opener, name, _ in levels if opener == "("]
        if any(c in TEXT_CALLS for c in calls) or "OvText" in head:
            out.add(pos)
            continue
        # OvParamBlock::inGroup(key, title, ...): the title.
        if levels and levels[0][0] == "(" and levels[0][1].endswith("inGroup") and levels[0][2] == 1:
            out.add(pos)
            continue
        m = re.search(r"([A-Za-z_][\w.>-]*)\s*\+?=\s*$", head)
        chain = re.split(r"\.|->", m.group(1)) if m else [""]
        member, owner = chain[-1], (chain[-2] if len(chain) > 1 else "")
        if (member in TEXT_MEMBERS
                or (member in ("id", "suffix") and owner in ("xmlReport", "jsonReport"))
                or (member in ("title", "text") and owner.lower().endswith("box"))):
            out.add(pos)
        elif member in PAIR_MEMBERS and levels and levels[0][0] == "{" and levels[0][2] == 1:
            out.add(pos)
    return out


def form_object_names(forms, sources_text):
    names = set()
    for p in forms:
        with open(p, encoding="utf-8") as fh:
            names.update(re.findall(r"<(?:widget|layout|action|spacer|actiongroup|zorder)\b[^>]*\bname=\"([^\"]+)\"",
                                    fh.read()))
    for text in sources_text:
        names.update(re.findall(r"setObjectName\(\s*(?:QStringLiteral|QLatin1String)?\(?\s*\"([^\"]+)\"", text))
    return "\n".join(sorted(names))


def file_class(path, code, header_classes):
    base = os.path.splitext(os.path.basename(path))[0].lower()
    candidates = header_classes.get(base, []) + [m.group(1) for m in CLASS_DECL.finditer(code)]
    for name in candidates:
        if name.lower() == base:
            return name
    for m in DEF.finditer(code):
        return m.group(1)
    return candidates[0] if candidates else None


def scan_sources():
    entries = {}        # (context, id) -> set of "where" notes
    bases = {}          # class -> list of base classes
    dynamic = set()     # classes translating with their object's class name
    sources, forms = [], []
    for d, _, files in os.walk(os.path.join(root_dir, "app")):
        for f in files:
            p = os.path.join(d, f)
            if f.endswith((".cpp", ".h")):
                sources.append(p)
            elif f.endswith(".ui"):
                forms.append(p)
    sources.sort()
    forms.sort()

    def add(ctx, ident, where):
        if ctx and ident:
            entries.setdefault((ctx, ident), set()).add(where)

    texts, header_classes = {}, {}
    for p in sources:
        with open(p, encoding="utf-8") as fh:
            texts[p] = fh.read()
        if p.endswith(".h"):
            code, _ = lex(texts[p])
            base = os.path.splitext(os.path.basename(p))[0].lower()
            for m in CLASS_DECL.finditer(code):
                header_classes.setdefault(base, []).append(m.group(1))
                if m.group(2):
                    bases[m.group(1)] = re.findall(r"(?:public|protected|private)\s+([A-Za-z_]\w*)",
                                                   m.group(2))

    object_names = form_object_names(forms, texts.values())
    per_class_ids = {}
    for p in sources:
        rel = os.path.relpath(p, root_dir)
        code, literals = lex(texts[p])
        shown = text_positions(code, literals, object_names)
        own = file_class(p, code, header_classes)
        macros = {m.group(1): m.group(3) for m in MACRO.finditer(texts[p])}
        # Function bodies: the class of the definition above a literal.
        marks = []
        for m in FREE_DEF.finditer(code):
            marks.append((m.start(), None))
        for m in DEF.finditer(code):
            marks.append((m.start(), m.group(1)))
        marks.sort(key=lambda t: (t[0], t[1] is None))
        # A member definition and a free one found on the same line: member wins.
        by_pos = {}
        for pos, cls in marks:
            if pos not in by_pos or cls:
                by_pos[pos] = cls
        marks = sorted(by_pos.items())

        spaces = namespaces(code)

        def class_at(pos):
            cls = own
            for mpos, mcls in marks:
                if mpos > pos:
                    break
                cls = mcls or own
            if not cls:
                # A file of no class: the innermost namespace around it.
                cls = next((name for name, b, e in reversed(spaces) if b <= pos < e), None)
            return cls

        if "metaObject()->className()" in code and own:
            dynamic.add(own)
        for pos, lit in literals:
            before = code[max(0, pos - 80):pos]
            explicit = re.search(r"(?:QT_TRANSLATE_NOOP|QCoreApplication::translate|"
                                 r"QApplication::translate)\s*\(\s*\"(S*)\"\s*,\s*$", before)
            if explicit:
                start = pos - len(before) + explicit.start(1)
                ctx = next((l for o, l in literals if o == start - 1), None)
                add(ctx, lit, rel)
                continue
            wrapper = re.search(r"\b(\w+)\s*\(\s*$", before)
            if wrapper and wrapper.group(1) in macros:
                add(macros[wrapper.group(1)], lit, rel)
                continue
            if re.search(r"\b(?:QT_TRANSLATE_NOOP|QCoreApplication::translate|QApplication::translate)"
                         r"\s*\(\s*$", before):
                continue  # the context literal itself
            in_tr = wrapper and wrapper.group(1) in ("tr", "QT_TR_NOOP", "trUtf8")
            if in_tr or CODE_ID.match(lit) or pos in shown:
                ctx = class_at(pos)
                add(ctx, lit, rel)
                per_class_ids.setdefault(ctx, set()).add(lit)

    for p in forms:
        rel = os.path.relpath(p, root_dir)
        tree = ET.parse(p)
        cls = tree.getroot().findtext("class")
        for s in tree.iter("string"):
            if s.get("notr") == "true" or not s.text:
                continue
            if UI_ID.match(s.text.strip()):
                add(cls, s.text.strip("\r\n\t"), rel)

    # Identifiers a base class translates in the context of the object's class.
    def derives(cls, base, seen=()):
        for b in bases.get(cls, []):
            if b == base or (b not in seen and derives(b, base, seen + (b,))):
                return True
        return False

    for base in sorted(dynamic):
        for cls in sorted(bases):
            if derives(cls, base):
                for ident in sorted(per_class_ids.get(base, ())):
                    add(cls, ident, "base " + base)
    return entries


def guess(ident):
    """An English text made from an identifier's name."""
    name = ident
    for p in sorted(ID_PREFIXES, key=len, reverse=True):
        if name.startswith(p) and len(name) > len(p):
            name = name[len(p):]
            break
    words = re.findall(r"[A-Z]+(?=[A-Z][a-z]|\d|\b|_)|[A-Z]?[a-z]+|[A-Z]+|\d+", name)
    words = [w if w.isupper() and len(w) > 1 else w.lower() for w in words]
    text = " ".join(words).strip() or ident
    text = text[0].upper() + text[1:]
    if ident.startswith("Msg") and not text.endswith((".", "?", "!")):
        text += "."
    return text


def read_ts():
    kept = {}
    if not os.path.exists(ts_path):
        return kept
    tree = ET.parse(ts_path)
    for ctx in tree.getroot().iter("context"):
        cname = ctx.findtext("name")
        for msg in ctx.iter("message"):
            t = msg.find("translation")
            kept[(cname, msg.findtext("source"))] = (t.text or "" if t is not None else "",
                                                     t.get("type", "") if t is not None else "")
    return kept


def write_ts(rows):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           '<TS version="2.1" language="en_US">']
    last = None
    for (ctx, ident), (text, kind) in rows:
        if ctx != last:
            if last is not None:
                out.append("</context>")
            out += ["<context>", "    <name>%s</name>" % escape(ctx)]
            last = ctx
        out.append("    <message>")
        out.append("        <source>%s</source>" % escape(ident))
        attr = ' type="%s"' % kind if kind else ""
        out.append("        <translation%s>%s</translation>" % (attr, escape(text)))
        out.append("    </message>")
    if last is not None:
        out.append("</context>")
    out.append("</TS>")
    return "\n".join(out) + "\n"


entries = scan_sources()
if mode == "--list":
    for ctx, ident in sorted(entries):
        print("%s\t%s" % (ctx, ident))
    sys.exit(0)

kept = read_ts()
by_ident = {}
for (ctx, ident), (text, kind) in sorted(kept.items()):
    if text and kind != "unfinished":
        by_ident.setdefault(ident, text)

rows, fresh = [], []
for key in sorted(entries):
    ctx, ident = key
    if key in kept and kept[key][1] != "vanished":
        rows.append((key, kept[key]))
    elif key in kept and kept[key][0]:
        rows.append((key, (kept[key][0], "")))
    elif ident in by_ident:
        rows.append((key, (by_ident[ident], "")))
    else:
        rows.append((key, (guess(ident), "unfinished")))
        fresh.append(key)
for key in sorted(set(kept) - set(entries)):
    rows.append((key, (kept[key][0], "vanished")))
rows.sort()

content = write_ts(rows)
unfinished = [k for k, (t, kind) in rows if kind == "unfinished"]
if mode == "--check":
    current = open(ts_path, encoding="utf-8").read() if os.path.exists(ts_path) else ""
    problems = 0
    for ctx, ident in unfinished:
        print("no finished English text: %s / %s" % (ctx, ident), file=sys.stderr)
        problems += 1
    if current != content:
        print("%s is not up to date: run translations/update-ts.sh" % os.path.relpath(ts_path, root_dir),
              file=sys.stderr)
        problems += 1
    sys.exit(1 if problems else 0)

with open(ts_path, "w", encoding="utf-8") as fh:
    fh.write(content)
vanished = sum(1 for _, (t, kind) in rows if kind == "vanished")
print("%s: %d identifiers, %d new, %d unfinished, %d vanished"
      % (os.path.relpath(ts_path, root_dir), len(entries), len(fresh), len(unfinished), vanished))
for ctx, ident in unfinished:
    print("  unfinished: %s / %s -> %s" % (ctx, ident, dict(rows)[(ctx, ident)][0]))
PYEOF
