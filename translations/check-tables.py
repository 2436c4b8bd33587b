#!/usr/bin/env python3
"""Checks language tables of translations/data against the English table.

Usage:
    python3 translations/check-tables.py                 # every table in data/
    python3 translations/check-tables.py data/05-es.txt  # one or more tables
    python3 translations/check-tables.py -v data/05-es.txt
                                        # also list texts left equal to English

A table is one UTF-8 line per entry: kind letter, TAB, index, TAB, text.
  K  Turkish caption keys 0..274 (only 01-tr.txt)
  C  captions 0..274
  M  messages 0..N-1 (N = 193 for 1 and 4..13, 192 for 2, 14 and 16..22,
     201 for 3)
Escapes in the text: \\n line break, \\t tab, \\\\ backslash; nothing else.

Errors (exit status 1): a broken line, a missing, doubled or misplaced index,
a wrong entry count, an unknown escape, an empty text where English has one
or a text where English has none, a different count of "Æ" or line breaks,
different leading/trailing blanks (not checked for Turkish, whose texts are
the originals), and statement fragments (messages 24, 25, 42) whose SQL
outside the quotes differs from English or whose status codes differ, or
insurance names (167..169) holding a single quote.
Warnings: a trailing ":" that English has and the text lacks (or the other
way round).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "data")
ENGLISH = os.path.join(DATA, "02-en.txt")

CODES = {1: "tr", 2: "en", 3: "de", 4: "fr", 5: "es", 6: "pt", 7: "ar", 8: "ru",
         9: "zh", 10: "hi", 11: "id", 12: "ms", 13: "he", 14: "fa", 16: "vi",
         17: "it", 18: "ja", 19: "th", 20: "el", 21: "nl", 22: "ro"}
CAPTIONS = 275
FRAGMENTS = (24, 25, 42)
QUOTELESS = (167, 168, 169)
PAIR = re.compile(r"\bwhen\s+(-?\d+)\s+then\s+'([^']*)'", re.IGNORECASE)
ELSE = re.compile(r"\belse\s+'([^']*)'", re.IGNORECASE)


def message_count(number):
    if number == 3:
        return 201
    if number == 1 or 4 <= number <= 13:
        return 193
    return 192


def unescape(text):
    """Returns (text, error) with the escapes resolved."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            nxt = text[i + 1] if i + 1 < len(text) else ""
            if nxt == "n":
                out.append("\n")
            elif nxt == "t":
                out.append("\t")
            elif nxt == "\\":
                out.append("\\")
            else:
                return None, "unknown escape \\" + nxt
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out), None


def read_table(path, errors):
    """Reads a table into {'K': {i: text}, 'C': {...}, 'M': {...}}."""
    tables = {"K": {}, "C": {}, "M": {}}
    order = {"K": [], "C": [], "M": []}
    raw = open(path, "rb").read()
    if raw.startswith(b"\xef\xbb\xbf"):
        errors.append("file starts with a byte order mark")
        raw = raw[3:]
    if b"\r" in raw:
        errors.append("file holds carriage returns (use plain LF line ends)")
    try:
        content = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        errors.append("not valid UTF-8: %s" % e)
        return tables
    if content and not content.endswith("\n"):
        errors.append("last line has no line end")
    lines = content.split("\n")
    while lines and lines[-1] == "":
        lines.pop()
    for no, line in enumerate(lines, 1):
        parts = line.split("\t", 2)
        if len(parts) != 3 or parts[0] not in tables or not parts[1].isdigit():
            errors.append("line %d: not 'K|C|M<TAB>index<TAB>text': %r" % (no, line[:60]))
            continue
        kind, index, text = parts[0], int(parts[1]), parts[2]
        value, err = unescape(text)
        if err:
            errors.append("line %d (%s %d): %s" % (no, kind, index, err))
            value = text
        if index in tables[kind]:
            errors.append("line %d: %s %d occurs twice" % (no, kind, index))
            continue
        if index != len(order[kind]):
            errors.append("line %d: %s %d out of order (expected %d)" % (no, kind, index, len(order[kind])))
        tables[kind][index] = value
        order[kind].append(index)
    return tables


def outside_quotes(text):
    return text.split("'")[0::2]


def blanks(text):
    lead = len(text) - len(text.lstrip(" "))
    trail = len(text) - len(text.rstrip(" "))
    return lead, trail


def check(path, english, verbose):
    errors, warnings, same = [], [], []
    name = os.path.basename(path)
    m = re.match(r"^(\d\d)-([a-z]{2})\.txt$", name)
    if not m:
        return ["file name is not <nn>-<code>.txt"], [], []
    number = int(m.group(1))
    if CODES.get(number) != m.group(2):
        return ["no language %d with code %s" % (number, m.group(2))], [], []
    table = read_table(path, errors)
    if number == 1:
        if len(table["K"]) != CAPTIONS:
            errors.append("%d K lines, expected %d" % (len(table["K"]), CAPTIONS))
    elif table["K"]:
        errors.append("K lines belong to 01-tr.txt only")
    if len(table["C"]) != CAPTIONS:
        errors.append("%d C lines, expected %d" % (len(table["C"]), CAPTIONS))
    want = message_count(number)
    if len(table["M"]) != want:
        errors.append("%d M lines, expected %d" % (len(table["M"]), want))

    for kind, count in (("C", CAPTIONS), ("M", max(want, len(english["M"])))):
        for i in range(count):
            en = english[kind].get(i, "")
            text = table[kind].get(i)
            if text is None:
                continue
            where = "%s %d" % (kind, i)
            if (en == "") != (text == ""):
                errors.append("%s: %s where English %s" % (
                    where, "empty" if text == "" else "text", "has text" if en else "is empty"))
                continue
            if en == "":
                continue
            if text.count("Æ") != en.count("Æ"):
                errors.append("%s: %d 'Æ' where English has %d" % (where, text.count("Æ"), en.count("Æ")))
            if text.count("\n") != en.count("\n"):
                errors.append("%s: %d line breaks where English has %d" % (where, text.count("\n"), en.count("\n")))
            if number != 1 and blanks(text) != blanks(en):
                errors.append("%s: leading/trailing blanks %s where English has %s" % (where, blanks(text), blanks(en)))
            if en.rstrip().endswith(":") != text.rstrip().endswith(":"):
                warnings.append("%s: trailing ':' %s" % (where, "missing" if en.rstrip().endswith(":") else "added"))
            if number > 2 and text == en and verbose:
                same.append(where + ": " + en)

    for i in FRAGMENTS:
        en = english["M"].get(i, "")
        text = table["M"].get(i, "")
        if text.count("'") % 2:
            errors.append("M %d: odd number of single quotes (a quote inside a text?)" % i)
        elif outside_quotes(text) != outside_quotes(en):
            errors.append("M %d: the SQL outside the quotes differs from English" % i)
        if [c for c, _ in PAIR.findall(text)] != [c for c, _ in PAIR.findall(en)]:
            errors.append("M %d: status codes differ from English" % i)
        if bool(ELSE.search(text)) != bool(ELSE.search(en)):
            errors.append("M %d: else text missing" % i)
        for code, shown in PAIR.findall(text):
            if not shown.strip():
                errors.append("M %d: empty name for code %s" % (i, code))
    for i in QUOTELESS:
        if "'" in table["M"].get(i, ""):
            errors.append("M %d: holds a single quote; use ’ instead" % i)
    return errors, warnings, same


def main(argv):
    verbose = "-v" in argv
    paths = [a for a in argv if a != "-v"]
    if not paths:
        paths = sorted(os.path.join(DATA, f) for f in os.listdir(DATA) if f.endswith(".txt"))
    base_errors = []
    english = read_table(ENGLISH, base_errors)
    if base_errors:
        print("02-en.txt itself is broken:", *base_errors, sep="\n  ")
        return 1
    failed = False
    for path in paths:
        errors, warnings, same = check(path, english, verbose)
        status = "FAIL" if errors else "ok"
        print("%s: %s (%d errors, %d warnings)" % (os.path.basename(path), status, len(errors), len(warnings)))
        for e in errors:
            print("  error:", e)
        for w in warnings:
            print("  warning:", w)
        for s in same:
            print("  same as English:", s.replace("\n", "\\n"))
        failed = failed or bool(errors)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
