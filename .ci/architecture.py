#!/usr/bin/env python3
"""The rules of .ci/check-architecture that a line of text cannot tell.

build <root> <build dir> <qt headers>
    Reads what the configured build evaluated: the targets of CMake's file API (their
    sources, Qt modules and the targets they link, variables and generator expressions
    resolved) and the compiler's record of the files each object included (Ninja's deps
    log, after ../ and the include paths), and checks the layout's rules on them.
translations <root>
    Finds every function, lambda or macro that hands the translator (tr(),
    QCoreApplication::translate()) a text it was given: lupdate sees only literal texts.

Prints every breach to standard error and exits 1 when there is one.
"""

import glob
import json
import os
import re
import subprocess
import sys

PREFIX = "check-architecture: "
WINDOW_BENCHMARKS = {"bench_recalc", "bench_startup", "bench_composite", "bench_materials",
                     "bench_language", "bench_help"}
WIDGET_MODULES = {"Widgets", "Charts", "PrintSupport", "Multimedia"}
CORE_TOPS = {"model", "engine", "drawing", "audio", "appcore"}
PAINTERS = {"drawing", "reports/core"}

breaches = []


def breach(text):
    breaches.append(PREFIX + text)


# --- The layout ------------------------------------------------------------------------------

def unit(path):
    """The window folder a path belongs to, or "" for a library (a core/ folder among them)."""
    p = path.split("/")
    if "core" in p[:-1]:
        return ""
    if p[0] == "tools" and len(p) > 2:
        return "tools/" + p[1]
    if p[0] in ("mainwindow", "properties", "materials", "reports") and len(p) > 1:
        return p[0]
    return ""


def library(path):
    """The library a path belongs to and its layer, or None for what is no library."""
    p = path.split("/")
    n = len(p)
    if p[0] in ("tests", "bench"):
        return None
    if p[0] == "model" and n > 2 and p[1] == "core":
        return ("model/core", 0)
    if p[0] in ("model", "engine"):
        return (p[0], 1)
    if p[0] in ("drawing", "audio", "languages"):
        return (p[0], 2)
    if p[0] in ("appcore", "soundcard"):
        return (p[0], 3)
    if p[0] == "widgets":
        return (p[0], 4)
    for i in range(1, n - 1):
        if p[i] == "core":
            lib = "/".join(p[:i + 1])
            return (lib, 5 if lib == "reports/core" else 4)
    return None


def is_core(path):
    p = path.split("/")
    if p[0] in ("tests", "bench"):
        return False
    return p[0] in CORE_TOPS or "core" in p[:-1]


def is_library(path):
    return library(path) is not None


def qt_free(path):
    return path.startswith("engine/") or path.startswith("model/core/")


# --- CMake's file API ------------------------------------------------------------------------

def load_codemodel(root, build):
    api = os.path.join(build, ".cmake", "api", "v1")
    query = os.path.join(api, "query", "codemodel-v2")
    indexes = sorted(glob.glob(os.path.join(api, "reply", "index-*.json")))
    stale = not indexes or not os.path.exists(query)
    if not stale:
        # A CMake file changed since the configure: configure again, as the next build would.
        answered = os.path.getmtime(indexes[-1])
        for folder, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if not skipped_folder(root, folder, d)]
            if any((f == "CMakeLists.txt" or f.endswith(".cmake")) and
                   os.path.getmtime(os.path.join(folder, f)) > answered for f in files):
                stale = True
                break
    if stale:
        if not os.path.exists(os.path.join(build, "CMakeCache.txt")):
            sys.exit(PREFIX + build + " is no configured build: build first (scripts/build.sh)")
        os.makedirs(os.path.dirname(query), exist_ok=True)
        open(query, "a").close()
        if subprocess.run(["cmake", build], stdout=subprocess.DEVNULL).returncode != 0:
            sys.exit(PREFIX + "the configure of " + build + " failed")
        indexes = sorted(glob.glob(os.path.join(api, "reply", "index-*.json")))
    reply = os.path.join(api, "reply")
    with open(indexes[-1]) as f:
        index = json.load(f)
    entry = index.get("reply", {}).get("codemodel-v2")
    if not entry or "jsonFile" not in entry:
        sys.exit(PREFIX + "CMake's file API gave no code model in " + reply)
    with open(os.path.join(reply, entry["jsonFile"])) as f:
        codemodel = json.load(f)
    targets = []
    for ref in codemodel["configurations"][0]["targets"]:
        with open(os.path.join(reply, ref["jsonFile"])) as f:
            targets.append(json.load(f))
    return codemodel["paths"]["source"], targets


def skipped_folder(root, folder, name):
    return folder == root and (name == "build" or name.startswith("build-") or name == ".git")


def where(target, backtrace):
    """The CMake file and line a backtrace of the file API points at."""
    graph = target.get("backtraceGraph", {})
    nodes = graph.get("nodes", [])
    if backtrace is None or backtrace >= len(nodes):
        return ""
    node = nodes[backtrace]
    files = graph.get("files", [])
    # The first frame in the project's own files (not Qt's package files).
    while node is not None:
        name = files[node["file"]] if node.get("file") is not None else ""
        if not os.path.isabs(name) and "line" in node:
            return "%s:%d" % (name, node["line"])
        node = nodes[node["parent"]] if "parent" in node else None
    return ""


class Target:
    def __init__(self, data, source_root, build):
        self.data = data
        self.name = data["name"]
        self.type = data["type"]
        self.folder = data.get("paths", {}).get("source", ".")
        if self.folder == ".":
            self.folder = ""
        self.sources = []      # the project's own sources, relative to the root
        self.compiled = set()  # every source, generated ones too, as absolute paths
        for s in data.get("sources", []):
            self.compiled.add(os.path.realpath(os.path.join(source_root, s["path"])))
            if s.get("isGenerated"):
                continue
            path = s["path"]
            if os.path.isabs(path):
                rel = os.path.relpath(path, source_root)
                if rel.startswith(".."):
                    continue
                path = rel
            self.sources.append(os.path.normpath(path))
        self.home = self.find_home()
        # The Qt modules the target compiles or links with, and where its CMake file asks.
        self.qt = {}
        for group in data.get("compileGroups", []):
            for d in group.get("defines", []):
                m = re.fullmatch(r"QT_([A-Z0-9]+)_LIB", d["define"])
                if m:
                    self.qt.setdefault(QT_DEFINES.get(m.group(1), m.group(1).title()),
                                       where(data, d.get("backtrace")))
            for inc in group.get("includes", []):
                m = re.search(r"/qt6/Qt([A-Za-z0-9]+)$", inc["path"])
                if m:
                    self.qt.setdefault(m.group(1), where(data, inc.get("backtrace")))
        for frag in data.get("link", {}).get("commandFragments", []):
            if frag.get("role") != "libraries":
                continue
            m = re.search(r"libQt6([A-Za-z0-9]+)\.so", frag["fragment"])
            if m:
                self.qt.setdefault(m.group(1), where(data, frag.get("backtrace")))
        self.depends = [(d["id"], where(data, d.get("backtrace")))
                        for d in data.get("dependencies", [])]

    def find_home(self):
        """The folder of the target: the deepest folder under its CMake file's folder that
        holds all of its sources there (model/core for a target of model/ built from core/)."""
        base = self.folder
        inside = [s for s in self.sources
                  if base == "" or s.startswith(base + "/")]
        if not inside:
            return base
        common = os.path.dirname(inside[0])
        for s in inside[1:]:
            while common and not (os.path.dirname(s) + "/").startswith(common + "/"):
                common = os.path.dirname(common)
        return common if (base == "" or common == base or common.startswith(base + "/")) else base

    def is_code(self):
        return self.type in ("EXECUTABLE", "STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY",
                             "OBJECT_LIBRARY")


QT_DEFINES = {"WIDGETS": "Widgets", "CHARTS": "Charts", "PRINTSUPPORT": "PrintSupport",
              "MULTIMEDIA": "Multimedia", "GUI": "Gui", "CORE": "Core", "OPENGLWIDGETS":
              "OpenGLWidgets", "OPENGL": "OpenGL", "NETWORK": "Network", "HELP": "Help",
              "SQL": "Sql", "TESTLIB": "Test"}


def check_build(root, build, qt_headers):
    root = os.path.realpath(root)
    build = os.path.realpath(build)
    source_root, data = load_codemodel(root, build)
    source_root = os.path.realpath(source_root)
    targets = {}
    for d in data:
        t = Target(d, source_root, build)
        targets[d["id"]] = t
    code = {i: t for i, t in targets.items() if t.is_code()}
    by_name = {t.name: t for t in code.values()}

    # A window library is one that compiles or links Qt Widgets, itself or through a target.
    widget_cache = {}

    def window_library(i, seen=()):
        if i in widget_cache:
            return widget_cache[i]
        t = code.get(i)
        result = False
        if t is not None and i not in seen:
            result = "Widgets" in t.qt or any(window_library(d, seen + (i,)) for d, _ in t.depends)
        widget_cache[i] = result
        return result

    # Headers that a window folder's target without widgets lists are library headers.
    windowless = set()
    for i, t in code.items():
        if not window_library(i):
            windowless.update(s for s in t.sources if s.endswith(".h"))

    def window_of(path):
        return "" if path in windowless else unit(path)

    for i, t in sorted(code.items(), key=lambda x: x[1].name):
        home = t.home
        own = unit(home + "/-")
        # A target compiles the sources of its own folder: not another window's.
        if own != "" or is_library(home + "/-"):
            for s in t.sources:
                other = window_of(s)
                if other != "" and other != own:
                    breach("the target %s (%s/) compiles %s of the window folder %s/: each "
                           "window folder builds its own sources" % (t.name, home, s, other))
        # A window library, the shared widgets and the languages link no other window's library.
        if own != "" or home == "widgets" or home.startswith("widgets/") or home == "languages":
            for d, at in t.depends:
                if d not in code or not window_library(d):
                    continue
                other = unit(code[d].home + "/-")
                if other == "" or other == own:
                    continue
                breach("the target %s (%s/) links %s, the window library of %s/ (%s): windows "
                       "reach each other through TWindowOpeners" % (t.name, home, code[d].name,
                                                                    other, at))
        if is_core(home + "/-"):
            for module, at in sorted(t.qt.items()):
                why = ""
                if qt_free(home + "/-") or home in ("engine", "model/core"):
                    why = "Qt (engine/ and model/core/ use no Qt)"
                elif module in WIDGET_MODULES:
                    why = "a widget module"
                elif module == "Gui" and home not in PAINTERS:
                    why = "Qt Gui (only drawing/ and reports/core/ paint)"
                if why:
                    breach("the core target %s (%s/) builds with Qt %s (%s): %s"
                           % (t.name, home, module, at, why))
            for d, at in t.depends:
                if d in code and window_library(d):
                    breach("the core target %s (%s/) links %s (%s): a window library"
                           % (t.name, home, code[d].name, at))
        if home == "cli" or home.startswith("cli/"):
            if "Widgets" in t.qt:
                breach("the command-line target %s links Qt Widgets (%s)" % (t.name, t.qt["Widgets"]))
            for d, at in t.depends:
                if d in code and window_library(d):
                    breach("the command-line target %s links the window library %s (%s)"
                           % (t.name, code[d].name, at))
        if home == "bench" and t.type == "EXECUTABLE":
            bench = re.sub(r"^sorvo_", "", t.name)
            if bench not in WINDOW_BENCHMARKS and window_library(i):
                breach("the benchmark %s links a window library, and it is no window benchmark "
                       "(%s)" % (t.name, " ".join(sorted(WINDOW_BENCHMARKS))))

    check_included(root, build, qt_headers, code, by_name, window_of)


# --- The compiler's record of what each object included --------------------------------------

def deps_log(build):
    """Each object the build compiled, with the files the compiler read for it (the source
    first)."""
    if not os.path.exists(os.path.join(build, "build.ninja")):
        sys.exit(PREFIX + build + " is no Ninja build: build with scripts/build.sh")
    run = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(PREFIX + "ninja could not read the build's record: " + run.stderr.strip())
    out = run.stdout
    objects = {}
    current = None
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line[0].isspace():
            current = line.split(":", 1)[0]
            objects[current] = []
        elif current is not None:
            objects[current].append(line.strip())
    return objects


def check_included(root, build, qt_headers, code, by_name, window_of):
    forms = {}
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not skipped_folder(root, folder, d)]
        for f in files:
            if f.endswith(".ui"):
                rel = os.path.relpath(os.path.join(folder, f), root)
                forms.setdefault(f[:-3], []).append(rel)
    qt_headers = os.path.realpath(qt_headers)
    widget_dirs = [os.path.join(qt_headers, m) + "/" for m in ("QtWidgets", "QtCharts",
                                                                "QtPrintSupport")]

    def in_tree(path):
        """The path relative to the root for a file of the tree; for a form's header generated
        in the build, the path beside its form; None for anything else."""
        if not os.path.isabs(path):
            path = os.path.join(build, path)
        path = os.path.normpath(path)
        if path.startswith(build + "/"):
            name = os.path.basename(path)
            m = re.fullmatch(r"ui_(.+)\.h", name)
            if not m:
                return None
            # Generated in <folder>/<target>_autogen/ for a target of <folder>'s CMake file.
            folder = re.sub(r"/?[^/]*_autogen/.*$", "", os.path.relpath(path, build))
            near = [f for f in forms.get(m.group(1), [])
                    if folder in ("", ".") or f.startswith(folder + "/")]
            return os.path.join(os.path.dirname(near[0]), name) if len(near) == 1 else None
        if path.startswith(root + "/"):
            return os.path.relpath(path, root)
        return None

    seen = set()
    for obj, files in sorted(deps_log(build).items()):
        m = re.search(r"(?:^|/)CMakeFiles/([^/]+)\.dir/", obj)
        if not m or m.group(1) not in by_name or not files:
            continue
        t = by_name[m.group(1)]
        # An object of a source the target no longer builds is an old record.
        first = os.path.normpath(files[0] if os.path.isabs(files[0]) else
                                 os.path.join(build, files[0]))
        if os.path.realpath(first) not in t.compiled:
            continue
        source = in_tree(files[0])
        # A generated source (Qt's moc, a resource) counts as its target's.
        start = source if source is not None else t.home + "/-"
        shown = source if source is not None else "%s (generated for %s)" % (
            os.path.relpath(os.path.normpath(os.path.join(build, files[0])), root), t.name)
        u = unit(start)
        lib = library(start)
        core = is_core(start)
        for dep in files[1:]:
            real = os.path.normpath(dep if os.path.isabs(dep) else os.path.join(build, dep))
            if not os.path.exists(real):
                continue
            if core and (any(real.startswith(w) for w in widget_dirs) or
                         re.fullmatch(r"ui_.*\.h", os.path.basename(real))):
                report(seen, shown, "the widget header " + real, "cores use no widgets",
                       "widgets")
                continue
            if qt_free(start) and real.startswith(qt_headers + "/"):
                report(seen, shown, "the Qt header " + real, "engine/ and model/core/ use no Qt",
                       "Qt")
                continue
            rel = in_tree(dep)
            if rel is None or rel == source:
                continue
            other = window_of(rel)
            if other != "" and other != u and (u != "" or lib is not None):
                report(seen, shown, "%s of the window folder %s/" % (rel, other),
                       "windows reach each other through TWindowOpeners" if u else
                       "a library includes no window")
                continue
            if start.startswith("cli/") and other == "mainwindow":
                report(seen, shown, rel + " of mainwindow/", "the command line uses the cores")
                continue
            to = library(rel)
            if lib is not None and to is not None and to[0] != lib[0] and to[1] >= lib[1]:
                report(seen, shown, "%s of %s/" % (rel, to[0]),
                       "a library includes only the layers under its own")


def report(seen, shown, what, why, rule=None):
    """One breach for each file and header; for a module's headers, the first one reached."""
    key = (shown, rule or what)
    if key in seen:
        return
    seen.add(key)
    breach("%s reaches %s in the build (the compiler's record of its includes): %s"
           % (shown, what, why))


# --- Texts the translator cannot see ---------------------------------------------------------

TOKEN = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"
              |(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"
              |(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<directive>^[ \t]*\#(?:[^\n\\]|\\.)*)
  | (?P<name>[A-Za-z_]\w*)
  | (?P<newline>\n)
  | (?P<punct>::|->|\#\#|[^\s])
""", re.S | re.M | re.X)

TRANSLATOR_OWNERS = {"QCoreApplication", "QApplication", "QGuiApplication", "qApp"}
CONTROL = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof",
           "static_assert", "noexcept", "requires"}


def tokens(text, line=1):
    out = []
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind == "delim":
            kind = "string"
        value = m.group(0)
        if kind == "directive":
            out.append((kind, value, line))
        elif kind != "comment" and kind != "newline":
            out.append((kind, value, line))
        line += value.count("\n")
    return out


def arguments(toks, open_at):
    """The arguments of the call whose "(" is at open_at: lists of tokens, and the index
    after the ")"."""
    depth = 0
    args = [[]]
    i = open_at
    while i < len(toks):
        v = toks[i][1]
        if v in "([{" and toks[i][0] == "punct":
            depth += 1
            if depth == 1:
                i += 1
                continue
        elif v in ")]}" and toks[i][0] == "punct":
            depth -= 1
            if depth == 0:
                return args, i + 1
        elif v == "," and depth == 1:
            args.append([])
            i += 1
            continue
        args[-1].append(toks[i])
        i += 1
    return args, i


def translator_calls(toks):
    """Each translator call: its index, its name and the tokens of its source text."""
    for i, (kind, value, _) in enumerate(toks):
        if kind != "name" or i + 1 >= len(toks) or toks[i + 1][1] != "(":
            continue
        before = toks[i - 1] if i > 0 else ("punct", ";", 0)
        if value == "tr":
            # A declaration "QString tr(const char*)" is no call.
            if before[0] == "name" and before[1] not in ("return", "co_return", "throw", "case"):
                continue
            index = 0
        elif value == "translate":
            if before[1] not in ("::", "->", "."):
                continue
            owner = toks[i - 2][1] if i > 1 else ""
            if owner not in TRANSLATOR_OWNERS:
                continue
            index = 1
        else:
            continue
        args, _ = arguments(toks, i + 1)
        yield i, value, (args[index] if index < len(args) else [])


def parameters(toks, close_at):
    """The names of the parameters in the list whose ")" is at close_at."""
    depth = 0
    i = close_at
    while i >= 0:
        v = toks[i][1]
        if v in ")]}>":
            depth += 1
        elif v in "([{<":
            depth -= 1
            if depth == 0:
                break
        i -= 1
    names = []
    last = None
    inner = 0
    for kind, v, _ in toks[i + 1:close_at]:
        if v in "([{<":
            inner += 1
        elif v in ")]}>":
            inner -= 1
        elif inner == 0 and v in (",", "="):
            if last:
                names.append(last)
            last = None if v == "," else False
            continue
        if inner == 0 and kind == "name" and last is not False:
            last = v
    if last:
        names.append(last)
    return i, names


def enclosing_functions(toks, at):
    """The functions and lambdas whose bodies hold the token at: (name, parameters) each."""
    found = []
    depth = 0
    i = at
    while i > 0:
        i -= 1
        v = toks[i][1]
        if toks[i][0] != "punct":
            continue
        if v == "}":
            depth += 1
        elif v == "{":
            if depth > 0:
                depth -= 1
                continue
            # A body opened after ") ... {": a function, a lambda or a statement's block.
            j = i - 1
            while j >= 0 and (toks[j][0] == "name" and toks[j][1] in (
                    "const", "override", "final", "noexcept", "mutable", "constexpr") or
                    toks[j][1] in ("&", "&&")):
                j -= 1
            if j >= 0 and (toks[j][0] == "name" or toks[j][1] in (">", "*")):
                # A trailing return type: "-> QString {".
                k = j
                while k >= 0 and toks[k][1] != "->" and toks[k][1] not in (")", ";", "{", "}"):
                    k -= 1
                if k >= 0 and toks[k][1] == "->":
                    j = k - 1
            if j < 0 or toks[j][1] != ")":
                continue
            open_at, names = parameters(toks, j)
            head = toks[open_at - 1] if open_at > 0 else ("punct", "", 0)
            if head[0] == "name" and head[1] in CONTROL:
                continue
            if head[1] == "]":
                name = "a lambda"
                k = open_at - 1
                while k >= 0 and toks[k][1] != "[":
                    k -= 1
                if k >= 2 and toks[k - 1][1] == "=" and toks[k - 2][0] == "name":
                    name = "the lambda " + toks[k - 2][1]
            elif head[0] == "name":
                name = head[1]
            else:
                continue
            found.append((name, names))
    return found


def named(text_tokens):
    """The names the source text is made of, its subscripts aside (names[kind] is the table's
    text, not the index's)."""
    out = set()
    depth = 0
    for kind, v, _ in text_tokens:
        if v == "[":
            depth += 1
        elif v == "]":
            depth -= 1
        elif depth == 0 and kind == "name":
            out.add(v)
    return out


def literal(text_tokens):
    return bool(text_tokens) and all(k == "string" and v.lstrip("uUL8").startswith('"')
                                     for k, v, _ in text_tokens)


def check_translations(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not skipped_folder(root, folder, d) and
                   not (folder == root and d == "tests")]
        for f in sorted(files):
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, f)
            rel = os.path.relpath(path, root)
            with open(path, encoding="utf-8", errors="replace") as fh:
                text = fh.read()
            toks = tokens(text)
            for i, call, source in translator_calls(toks):
                if literal(source):
                    continue
                names = named(source)
                for name, params in enclosing_functions(toks, i):
                    passed = sorted(names & set(params))
                    if passed:
                        breach("%s:%d: %s hands the translator its parameter %s as the "
                               "source text (%s()): lupdate sees only literal texts; call the "
                               "translator on the literal, or on a table of texts marked with "
                               "QT_TRANSLATE_NOOP" % (rel, toks[i][2], name, passed[0], call))
                        break
            # A macro that hands the translator anything but a literal.
            for kind, value, line in toks:
                if kind != "directive":
                    continue
                m = re.match(r"\s*#\s*define\s+(\w+)", value)
                if not m:
                    continue
                body = tokens(re.sub(r"\\\n", " ", value[m.end():]), line)
                for i, call, source in translator_calls(body):
                    if not literal(source):
                        breach("%s:%d: the macro %s hands the translator a text it is given "
                               "(%s()): lupdate sees only literal texts" % (rel, line, m.group(1),
                                                                            call))
                        break


def main(argv):
    if len(argv) >= 4 and argv[0] == "build":
        check_build(argv[1], argv[2], argv[3])
    elif len(argv) == 2 and argv[0] == "translations":
        check_translations(argv[1])
    else:
        sys.exit(__doc__)
    for b in breaches:
        print(b, file=sys.stderr)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
