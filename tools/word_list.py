#!/usr/bin/env python3
"""Checks the shipped word list and prints its counts.

    tools/word_list.py check    every word in the dictionary, playable, once,
                                in order, themed, never a word of the
                                never-played list; the letter shares and the
                                theme shares; a note for every word of a set;
                                exit status 1 on any fault
    tools/word_list.py counts   the counts by letter (anywhere and inside a
                                word), by length and by theme
                                (Markdown tables, as data/README.md has them)
    tools/word_list.py sort     rewrite data/wyrazy.txt and the theme file in
                                the list's order

The files, all UTF-8 and under data/:
    wyrazy.txt              the words, one a line, in Polish alphabetical order
    wyrazy-tematy.tsv       word<TAB>theme<TAB>sets[<TAB>left out] for every
                            word of the list
    wyrazy-uwagi.tsv        word<TAB>set<TAB>note: why each word of a set is
                            spelled so
    wyrazy-wykluczone.txt   word<TAB>kind: words that must never be in the list

Whether a word is playable the game itself says: `check` runs its own check
of a word list (odgadnij --every-word --check) in data/, beside the asset
pack that the words are measured against; every shipped word must play there.
The bare game (no option) plays only the words with at most one Polish letter
before the last; `check` runs its check once more without the option and
reports how many of the list those are.  The game is the build's (build/odgadnij), or
the one that the environment's ODGADNIJ names.
"""

import collections
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
LIST = os.path.join(DATA, "wyrazy.txt")
THEMES = os.path.join(DATA, "wyrazy-tematy.tsv")
NOTES = os.path.join(DATA, "wyrazy-uwagi.tsv")
EXCLUDED = os.path.join(DATA, "wyrazy-wykluczone.txt")
DICTIONARY = "/usr/share/dict/polish"
GAME = os.environ.get("ODGADNIJ", os.path.join(ROOT, "build", "odgadnij"))
# What the game's check says when every word of the list goes into play,
# and above the words it leaves out.
ALL_PLAYED = "Gotowe: wszystkie słowa trafią do gry."
LEFT_OUT = "Tych słów gra nie weźmie:"
# What the check says of the words it takes: "Słów w pliku: 2363, do gry
# trafi 2318 słów."
PLAYED_PREFIX = "Słów w pliku: "

POLISH = "ąćęłńóśźż"
# The letters in Polish alphabetical order; q, v and x where Latin has them.
ALPHABET = "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż"
MIN_WORDS = 2000
MIN_SHARE = {c: 1.0 for c in POLISH}
MIN_SHARE.update({c: 3.0 for c in "ąęóś"})
MAX_THEME_SHARE = 12.0
# Why a word is never played (the kinds of wyrazy-wykluczone.txt).
KINDS = ("vulgar", "alcohol-tobacco-drugs", "weapon-danger", "insult",
         "plural", "diminutive", "babyish", "likely-unknown", "variant")
# The spelling sets, and the reasons a word is left out of one whose letters
# it holds (data/README.md).
SETS = ("ó-u", "rz-ż", "ch-h")
REASONS = {"ó-u": ("au-eu", "latin-um", "foreign-us", "unsure-rule"),
           "rz-ż": ("dż", "unsure-rule"),
           "ch-h": ("ch-said-cz", "silent-h", "unsure-rule")}
# Where sz stands after a consonant that takes rz: the classic exceptions.
SZ_EXCEPTIONS = ("pszcz", "pszen", "kształ", "bukszpan", "kszyk")

THEME_NAMES = {
    "animals": "animals",
    "culture": "music, art, books, theatre and television",
    "fairy-tales": "fairy tales and legends",
    "body": "the body, health and washing",
    "clothes": "clothes and shoes",
    "food": "food and drink",
    "holidays": "holidays and celebrations",
    "space": "space and the stars",
    "time": "time and the calendar",
    "home": "the home and household things",
    "nature": "nature and the landscape",
    "people": "people, family and jobs",
    "plants": "plants, trees and flowers",
    "school": "school, learning and measures",
    "sport": "sport, camping and play outdoors",
    "things": "tools, materials and everyday things",
    "town": "town, village, farm and buildings",
    "toys": "games, toys and the playground",
    "transport": "vehicles, roads and travel",
    "weather": "weather, seasons and the sky",
    "ideas": "feelings, traits and ideas",
}


def run_check(path, options):
    """The lines the game's own check of the list prints, run with the given
    options; None and a fault when it could not be run."""
    try:
        run = subprocess.run([GAME, *options, "--check", path], cwd=DATA, capture_output=True,
                             text=True, check=False)
    except OSError as e:
        return None, f"the game's check did not run ({GAME}: {e.strerror}; build it with make)"
    return run, ""


def unplayable(path):
    """The game's own check of the list, outside the bare game (--every-word):
    the lines of the words it leaves out, with its reasons (in Polish); one
    line of its own when the check could not be run or said something else."""
    run, fault = run_check(path, ["--every-word"])
    if run is None:
        return [fault]
    lines = run.stdout.splitlines()
    if run.returncode == 0 and ALL_PLAYED in lines:
        return []
    if LEFT_OUT not in lines:
        return [f"the game's check failed (status {run.returncode}): {run.stdout}{run.stderr}"]
    faults = []
    for line in lines[lines.index(LEFT_OUT) + 1:]:
        if not line.startswith("  "):
            break
        faults.append(line.strip())
    return faults


def bare_played(path):
    """How many words of the list the bare game (no option) plays, by its own
    check; None when the check could not be run or said no count."""
    run, _ = run_check(path, [])
    if run is None:
        return None
    for line in run.stdout.splitlines():
        if line.startswith(PLAYED_PREFIX) and ", do gry " in line:
            return int(line.split(", do gry ")[1].split()[1])
    return None


def bare_rule(word):
    """The bare game's rule: at most one Polish letter before the last letter."""
    return sum(1 for c in word[:-1] if c in POLISH) <= 1


def sort_key(word: str):
    return [ALPHABET.index(c) if c in ALPHABET else 100 + ord(c) for c in word.lower()]


def read_words(path):
    with open(path, encoding="utf-8") as f:
        return f.read().split()


def read_table(path, columns=(2, 2)):
    """Lines of word<TAB>value..., without blank lines and # comments, as
    tuples of `columns` fields at least and at most."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("\t")
            if not columns[0] <= len(parts) <= columns[1] or not all(parts):
                raise SystemExit(f"{path}:{number}: not word<TAB>value: {line!r}")
            rows.append(tuple(parts))
    return rows


def read_themes():
    """(word, theme, sets, reasons) for each line of the theme file; sets a
    tuple of names, reasons a dict of set name to reason."""
    rows = []
    for parts in read_table(THEMES, (3, 4)):
        sets = () if parts[2] == "-" else tuple(parts[2].split(","))
        reasons = dict(r.split(":", 1) for r in parts[3].split(",")) if len(parts) > 3 else {}
        rows.append((parts[0], parts[1], sets, reasons))
    return rows


def holds_letters(word, set_name):
    """Does the word hold the set's letters (or an sz exception)?"""
    if set_name == "ó-u":
        return "ó" in word or "u" in word
    if set_name == "rz-ż":
        return "rz" in word or "ż" in word or any(s in word for s in SZ_EXCEPTIONS)
    return "h" in word


def set_faults(rows):
    """Each word's sets against the rules of data/README.md."""
    faults = []
    for word, _, sets, reasons in rows:
        for s in sets:
            if s not in SETS:
                faults.append(f"unknown set {s}: {word}")
            elif not holds_letters(word, s):
                faults.append(f"in {s} without its letters: {word}")
            if s in reasons:
                faults.append(f"in {s} and left out of it: {word}")
        for s, why in reasons.items():
            if why not in REASONS.get(s, ()):
                faults.append(f"unknown reason {s}:{why}: {word}")
        for s in SETS:
            if holds_letters(word, s) and s not in sets and s not in reasons:
                faults.append(f"left out of {s} with no reason: {word}")
    return faults


def note_faults(rows):
    """A note for every set of every word, and none for a set it is not in."""
    notes = collections.Counter((w, s) for w, s, _ in read_table(NOTES, (3, 3)))
    wanted = {(w, s) for w, _, sets, _ in rows for s in sets}
    faults = [f"no note for {s}: {w}" for w, s in sorted(wanted - set(notes))]
    faults += [f"a note for {s}, not its set: {w}" for w, s in sorted(set(notes) - wanted)]
    faults += [f"two notes for {s}: {w}" for (w, s), n in notes.items() if n > 1]
    return faults


def in_dictionary(words):
    wanted = set(words)
    found = set()
    with open(DICTIONARY, encoding="utf-8") as f:
        for line in f:
            w = line.strip()
            if w in wanted:
                found.add(w)
    return found


def letter_shares(words):
    return {c: 100.0 * sum(1 for w in words if c in w) / len(words) for c in POLISH}


def check():
    faults = []
    words = read_words(LIST)
    theme_rows = read_themes()
    themes = [(w, t) for w, t, _, _ in theme_rows]
    excluded = read_table(EXCLUDED)
    theme_of = dict(themes)

    counts = collections.Counter(words)
    faults += [f"twice: {w}" for w, n in counts.items() if n > 1]
    faults += [f"not playable: {line}" for line in unplayable(LIST)]
    if words != sorted(words, key=sort_key):
        for a, b in zip(words, words[1:]):
            if sort_key(a) > sort_key(b):
                faults.append(f"out of order: {a} before {b}")
    if len(words) < MIN_WORDS:
        faults.append(f"only {len(words)} words, fewer than {MIN_WORDS}")
    if os.path.exists(DICTIONARY):
        known = in_dictionary(words)
        faults += [f"not in the dictionary: {w}" for w in words if w not in known]
    else:
        print(f"note: {DICTIONARY} is missing, the dictionary was not checked")

    never = dict(excluded)
    faults += [f"never to be played ({never[w]}): {w}" for w in words if w in never]
    faults += [f"twice in the never-played list: {w}"
               for w, n in collections.Counter(w for w, _ in excluded).items() if n > 1]
    faults += [f"unknown kind {k} in the never-played list: {w}"
               for w, k in excluded if k not in KINDS]
    faults += [f"no word of the kind {k} in the never-played list"
               for k in KINDS if k not in never.values()]

    faults += [f"twice in the themes: {w}"
               for w, n in collections.Counter(w for w, _ in themes).items() if n > 1]
    listed = set(words)
    faults += [f"no theme: {w}" for w in words if w not in theme_of]
    faults += [f"themed but not in the list: {w}" for w in theme_of if w not in listed]
    faults += [f"unknown theme {t}: {w}" for w, t in themes if t not in THEME_NAMES]

    faults += set_faults(theme_rows)
    faults += note_faults(theme_rows)

    for c, share in letter_shares(words).items():
        if share < MIN_SHARE[c]:
            faults.append(f"{c} in {share:.2f} % of the words, fewer than {MIN_SHARE[c]} %")
    by_theme = collections.Counter(theme_of[w] for w in words if w in theme_of)
    for t, n in by_theme.items():
        share = 100.0 * n / len(words)
        if share > MAX_THEME_SHARE:
            faults.append(f"theme {t} holds {share:.2f} % of the words")

    bare = bare_played(LIST)
    expected_bare = sum(1 for w in set(words) if bare_rule(w))
    if bare is None:
        faults.append("the game's check without --every-word said no count")
    elif bare != expected_bare:
        faults.append(f"the bare game plays {bare} words, the rule says {expected_bare}")

    for f in faults:
        print(f)
    print(f"{len(words)} words ({bare} of them in the bare game), {len(faults)} faults")
    return 1 if faults else 0


def counts():
    words = read_words(LIST)
    theme_rows = read_themes()
    theme_of = {w: t for w, t, _, _ in theme_rows}
    n = len(words)
    bare = sum(1 for w in words if bare_rule(w))
    print(f"{n} words, {bare} of them in the bare game\n")
    print("| letter | words | share | inside a word |")
    print("| --- | ---: | ---: | ---: |")
    for c, share in letter_shares(words).items():
        inside = sum(1 for w in words if c in w[1:-1])
        print(f"| {c} | {sum(1 for w in words if c in w)} | {share:.1f} % "
              f"| {inside} ({100.0 * inside / n:.1f} %) |")
    print("\n| letters | words |")
    print("| ---: | ---: |")
    for length, k in sorted(collections.Counter(len(w) for w in words).items()):
        print(f"| {length} | {k} |")
    print("\n| theme | words | share |")
    print("| --- | ---: | ---: |")
    by_theme = collections.Counter(theme_of.get(w, "(none)") for w in words)
    for t, k in sorted(by_theme.items(), key=lambda p: (-p[1], p[0])):
        print(f"| {THEME_NAMES.get(t, t)} | {k} | {100.0 * k / n:.1f} % |")
    print("\n| set | words | with the first spelling | with the second | only an sz exception |")
    print("| --- | ---: | ---: | ---: | ---: |")
    for s, (first, second) in zip(SETS, (("ó", "u"), ("rz", "ż"), ("ch", "h"))):
        members = [w for w, _, sets, _ in theme_rows if s in sets]
        if s == "ch-h":
            seconds = sum(1 for w in members if "h" in w.replace("ch", ""))
        else:
            seconds = sum(1 for w in members if second in w)
        firsts = sum(1 for w in members if first in w)
        rest = sum(1 for w in members if first not in w and second not in w)
        print(f"| {s} | {len(members)} | {firsts} ({100.0 * firsts / len(members):.1f} %) "
              f"| {seconds} | {rest} |")
    said_as_sz = sum(1 for w, _, sets, _ in theme_rows if "rz-ż" in sets and rz_said_as_sz(w))
    print(f"\nrz-ż: {said_as_sz} words whose only rz follows p, t, k or ch (rz or sz?)")
    return 0


def rz_said_as_sz(word):
    """Is every rz of the word, and there is one, after p, t, k or ch, where it
    is said as sz, and the word has no ż?"""
    at = [i for i in range(len(word) - 1) if word.startswith("rz", i)]
    return bool(at) and "ż" not in word and all(
        i > 0 and (word[i - 1] in "ptk" or word[max(0, i - 2):i] == "ch") for i in at)


def sort_files():
    words = sorted(set(read_words(LIST)), key=sort_key)
    with open(LIST, "w", encoding="utf-8") as f:
        f.write("".join(w + "\n" for w in words))
    with open(THEMES, encoding="utf-8") as f:
        header = [line for line in f if line.startswith("#")]
    rows = sorted(read_table(THEMES, (3, 4)), key=lambda p: sort_key(p[0]))
    with open(THEMES, "w", encoding="utf-8") as f:
        f.write("".join(header) + "".join("\t".join(p) + "\n" for p in rows))
    return 0


if __name__ == "__main__":
    commands = {"check": check, "counts": counts, "sort": sort_files}
    if len(sys.argv) != 2 or sys.argv[1] not in commands:
        raise SystemExit(__doc__)
    sys.exit(commands[sys.argv[1]]())
