#!/usr/bin/env python3
"""Checks of the installed layout and the Debian package.

  check_package.py qml-depends --source DIR --depends "a;b;c"
      The hand-written Depends list against the QML imports of the program's views.
  check_package.py deb --source DIR --scratch DIR --app-id ID --depends "a;b;c"
      Builds the package with scripts/package, checks its fields and contents, validates the
      desktop entry and the metainfo, and starts the extracted program from its installed layout.

Exit status 0 = passed, 1 = failed, 77 = skipped (a tool is missing).
"""

import argparse
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

SKIP = 77
QML_IMPORT = re.compile(r"^\s*import\s+([A-Za-z_][\w.]*)(?:\s+\d+(?:\.\d+)?)?(?:\s+as\s+\w+)?\s*;?\s*$")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# --- the QML imports and the packages they need -------------------------------------------------

def own_qml_modules(source):
    """URIs of the QML modules the program builds itself (compiled into it)."""
    uris = set()
    for cmake in (source / "src").rglob("CMakeLists.txt"):
        uris.update(re.findall(r"^\s*URI\s+([\w.]+)", cmake.read_text(), re.MULTILINE))
    return uris


def qml_imports(source):
    """{import: [files]} for every module import in the program's views (not the tests')."""
    found = {}
    for qml in sorted((source / "src").rglob("*.qml")):
        for line in qml.read_text(encoding="utf-8").splitlines():
            match = QML_IMPORT.match(line)
            if match:
                found.setdefault(match.group(1), []).append(str(qml.relative_to(source)))
    return found


def read_import_map(path):
    mapping = {}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, *packages = line.split()
        check(packages, f"{path}:{number}: {name} names no package (use - for none)")
        check(name not in mapping, f"{path}:{number}: {name} is listed twice")
        mapping[name] = [] if packages == ["-"] else packages
    return mapping


def qml_module_dir():
    try:
        out = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_QML"], capture_output=True, text=True, check=True)
        return Path(out.stdout.strip())
    except (OSError, subprocess.CalledProcessError):
        return None


def owner_of(path):
    out = subprocess.run(["dpkg-query", "-S", str(path)], capture_output=True, text=True)
    if out.returncode != 0:
        return None
    return out.stdout.split(":", 1)[0].strip()


def check_qml_depends(source, depends):
    mapping = read_import_map(source / "packaging" / "qml-import-packages.txt")
    own = own_qml_modules(source)
    check(own, "no QML module of the program found (URI lines in src/**/CMakeLists.txt)")
    imports = {name: files for name, files in qml_imports(source).items() if name not in own}
    check(imports, "no QML import found under src/")

    unknown = sorted(set(imports) - set(mapping))
    check(not unknown, "QML imports missing from packaging/qml-import-packages.txt:\n"
          + "\n".join(f"  {name} (in {imports[name][0]})" for name in unknown))

    needed = {package for name in imports for package in mapping[name]}
    listed = {package for package in depends if package.startswith("qml6-module-")}
    missing = sorted(needed - listed)
    stale = sorted(listed - needed)
    check(not missing, "Depends (KELVO_DEBIAN_RUNTIME_DEPENDS) lacks packages the QML imports need: "
          + ", ".join(missing))
    check(not stale, "Depends (KELVO_DEBIAN_RUNTIME_DEPENDS) names QML packages no import needs any more: "
          + ", ".join(stale))
    check("qt6-qpa-plugins" in depends, "Depends lacks qt6-qpa-plugins (the platform plug-ins)")

    # On Debian, the map itself is checked: the first package named for an import holds it.
    qml_dir = qml_module_dir()
    if qml_dir and shutil.which("dpkg-query"):
        for name in sorted(imports):
            if not mapping[name]:
                continue
            qmldir = qml_dir.joinpath(*name.split(".")) / "qmldir"
            owner = owner_of(qmldir)
            check(owner == mapping[name][0],
                  f"{name}: {qmldir} belongs to {owner or 'no installed package'}, "
                  f"the map says {mapping[name][0]}")
    else:
        print("note: qtpaths6 or dpkg-query missing; the map's package names were not checked")
    print(f"QML imports: {', '.join(sorted(imports))}")
    print(f"QML packages in Depends: {', '.join(sorted(listed))}")


# --- the package ---------------------------------------------------------------------------------

def run(command, **kwargs):
    print("+ " + " ".join(str(part) for part in command), flush=True)
    return subprocess.run([str(part) for part in command], text=True, **kwargs)


def control_fields(deb):
    out = run(["dpkg-deb", "-f", deb], capture_output=True, check=True).stdout
    fields, key = {}, None
    for line in out.splitlines():
        if line.startswith((" ", "\t")) and key:
            fields[key] += "\n" + line.strip()
        elif ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    return fields


def package_names(field):
    """Package names of a Depends-like field, versions and alternatives kept apart."""
    names = set()
    for clause in field.split(","):
        for alternative in clause.split("|"):
            name = alternative.strip().split(" ", 1)[0].split(":", 1)[0]
            if name:
                names.add(name)
    return names


def png_size(path):
    data = path.read_bytes()[:24]
    check(data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
    return struct.unpack(">II", data[16:24])


def desktop_entry(path):
    entry, group = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            group = line.strip("[]")
        elif "=" in line and group == "Desktop Entry":
            key, value = line.split("=", 1)
            entry[key.strip()] = value.strip()
    return entry


def l10n_languages(source):
    text = (source / "src" / "l10n" / "languages.h").read_text(encoding="utf-8")
    codes = re.findall(r"^ *X\(([a-z]+),", text, re.MULTILINE)
    check(codes, "src/l10n/languages.h: the language list was not found")
    return set(codes)


def check_layout(root, app_id, source):
    usr = root / "usr"
    allowed = ("usr/bin/", "usr/share/applications/", "usr/share/metainfo/", "usr/share/icons/hicolor/",
               "usr/share/kelvo/")
    files = sorted(str(path.relative_to(root)) for path in root.rglob("*") if not path.is_dir())
    strays = [name for name in files if not name.startswith(allowed)]
    check(not strays, "unexpected files in the package:\n  " + "\n  ".join(strays))
    for program in ("kelvo", "kelvo-finance-api"):
        path = usr / "bin" / program
        check(path.is_file() and os.access(path, os.X_OK), f"/usr/bin/{program} missing or not executable")
    data = usr / "share" / "kelvo" / "finance-api"
    expected_data = sorted(path.name for path in (source / "server" / "data").iterdir())
    check(sorted(path.name for path in data.iterdir()) == expected_data if data.is_dir() else False,
          f"the server's data in {data} differ from server/data")

    # Desktop entry: valid, and what it names is in the package.
    desktop = usr / "share" / "applications" / "kelvo.desktop"
    check(desktop.is_file(), "the desktop entry /usr/share/applications/kelvo.desktop is missing")
    result = run(["desktop-file-validate", desktop], capture_output=True)
    check(result.returncode == 0 and not result.stdout.strip(),
          f"desktop-file-validate: {result.stdout}{result.stderr}")
    entry = desktop_entry(desktop)
    check(entry.get("Exec", "").split()[0:1] == ["kelvo"], f"Exec is {entry.get('Exec')!r}, expected kelvo")
    check({"Office", "Finance"} <= set(filter(None, entry.get("Categories", "").split(";"))),
          f"Categories {entry.get('Categories')!r} lack Office or Finance")
    icon = entry.get("Icon", "")
    hicolor = usr / "share" / "icons" / "hicolor"
    svg = hicolor / "scalable" / "apps" / f"{icon}.svg"
    check(svg.is_file(), f"Icon={icon}: {svg} is missing")
    check(ElementTree.parse(svg).getroot().tag.endswith("svg"), f"{svg} is not an SVG document")
    sizes = sorted(int(folder.name.split("x")[0]) for folder in hicolor.iterdir() if folder.name[0].isdigit())
    check({16, 32, 48, 128, 256} <= set(sizes), f"icon sizes {sizes} lack some of 16, 32, 48, 128, 256")
    for size in sizes:
        png = hicolor / f"{size}x{size}" / "apps" / f"{icon}.png"
        check(png.is_file(), f"{png} is missing")
        check(png_size(png) == (size, size), f"{png} is {png_size(png)}, not {size}x{size}")

    # AppStream metainfo: valid, names the desktop entry, the seven languages, pictures of docs/pages.
    metainfo = usr / "share" / "metainfo" / f"{app_id}.metainfo.xml"
    check(metainfo.is_file(), f"{metainfo} is missing")
    result = run(["appstreamcli", "validate", "--no-net", "--pedantic", metainfo], capture_output=True)
    check(result.returncode == 0, f"appstreamcli validate: {result.stdout}{result.stderr}")
    component = ElementTree.parse(metainfo).getroot()
    check(component.findtext("id") == app_id, f"metainfo id {component.findtext('id')!r} is not {app_id}")
    check(component.findtext("launchable") == desktop.name,
          f"the metainfo launches {component.findtext('launchable')!r}, the package has {desktop.name}")
    languages = {lang.text for lang in component.iter("lang")}
    check(languages == l10n_languages(source),
          f"metainfo languages {sorted(languages)} differ from the string table's {sorted(l10n_languages(source))}")
    pictures = [image.text.rsplit("/", 1)[-1] for image in component.iter("image")]
    check(pictures, "the metainfo has no screenshots")
    for picture in pictures:
        check((source / "docs" / "pages" / picture).is_file(), f"screenshot {picture} is not in docs/pages")
    check(component.find("releases/release") is not None, "the metainfo has no release notes")


def wait_for_line(stream_path, pattern, process, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        match = re.search(pattern, stream_path.read_text(errors="replace"))
        if match:
            return match
        if process.poll() is not None:
            break
        time.sleep(0.1)
    return None


def start_installed_program(root, scratch, source):
    """The extracted server and program, with nothing from the build tree or a developer's setup."""
    usr = root / "usr"
    home = scratch / "home"
    for folder in ("Documents", ".config", ".cache"):
        (home / folder).mkdir(parents=True, exist_ok=True)
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("QML", "QT_PLUGIN", "QT_QPA_PLATFORM_PLUGIN", "LD_", "KELVO_"))}
    env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"), XDG_CACHE_HOME=str(home / ".cache"),
               XDG_DOCUMENTS_DIR=str(home / "Documents"), QT_QPA_PLATFORM="offscreen",
               QT_QUICK_BACKEND="software", QML_IMPORT_TRACE="1")
    token = os.urandom(16).hex()

    server_log = scratch / "server.log"
    with open(server_log, "w") as log:
        server = subprocess.Popen([str(usr / "bin" / "kelvo-finance-api"), "--port", "0",
                                   "--data-dir", str(usr / "share" / "kelvo" / "finance-api")],
                                  env=dict(env, KELVO_API_TOKEN=token), stdout=log, stderr=subprocess.STDOUT)
    try:
        match = wait_for_line(server_log, r"listening on (http://\S+)", server, 30)
        check(match, f"kelvo-finance-api did not start:\n{server_log.read_text(errors='replace')}")
        app_env = dict(env, KELVO_API_BASE_URL=match.group(1), KELVO_API_TOKEN=token,
                       KELVO_QUIT_AFTER="first-frame", KELVO_TRACE_STARTUP="1")
        print(f"+ {usr / 'bin' / 'kelvo'} (KELVO_QUIT_AFTER=first-frame, offscreen)", flush=True)
        try:
            app = subprocess.run([str(usr / "bin" / "kelvo")], env=app_env, capture_output=True, text=True,
                                 timeout=120, cwd=scratch)
        except subprocess.TimeoutExpired as timeout:
            raise Failure(f"the installed program did not reach its first frame in 120 s:\n{timeout.stderr}")
        output = app.stdout + app.stderr
        (scratch / "kelvo.log").write_text(output)
        check(app.returncode == 0, f"the installed program exited with {app.returncode}:\n{output[-4000:]}")
        check("startup first-frame" in output, f"no first frame traced:\n{output[-4000:]}")
        # Nothing may come from the source tree or its build folders: the program's own QML is
        # compiled into it. (The scratch root itself may lie inside a build folder.)
        outside = output.replace(str(root), "<root>")
        tree_paths = sorted(set(re.findall(re.escape(str(source)) + r"/\S*", outside)))
        check(not tree_paths, "the installed program read from the source tree:\n  " + "\n  ".join(tree_paths))
        print("the installed program reached its first frame")
        return output
    finally:
        server.send_signal(signal.SIGTERM)
        try:
            server.wait(10)
        except subprocess.TimeoutExpired:
            server.kill()


def check_deb(source, scratch, app_id, depends):
    missing = [tool for tool in ("dpkg-deb", "desktop-file-validate", "appstreamcli") if not shutil.which(tool)]
    if missing:
        print(f"SKIPPED: {', '.join(missing)} not found (Debian packages dpkg, desktop-file-utils, appstream; "
              "scripts/install-deps installs them)")
        return SKIP

    env = dict(os.environ, KELVO_SKIP_INSTALL_DEPS="1")
    # The sanitizer build's settings must not reach the Release build.
    for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "CC", "CXX", "CXXFLAGS", "LDFLAGS"):
        env.pop(key, None)
    build = run([source / "scripts" / "package"], env=env, capture_output=True)
    check(build.returncode == 0, f"scripts/package failed:\n{build.stdout[-6000:]}\n{build.stderr[-6000:]}")
    deb = Path(build.stdout.strip().splitlines()[-1])
    if not deb.is_absolute():
        deb = source / deb
    check(deb.is_file(), f"scripts/package named {deb}, which does not exist")
    print(f"package: {deb}")

    fields = control_fields(deb)
    check(fields.get("Package") == "kelvo", f"Package is {fields.get('Package')!r}")
    names = package_names(fields.get("Depends", ""))
    missing_depends = sorted(set(depends) - names)
    check(not missing_depends, f"Depends lacks {', '.join(missing_depends)}: {fields.get('Depends')}")
    # The shared-library scan ran: Qt's libraries come from it, not from the hand-written list.
    for library in ("libc6", "libqt6core6", "libqt6quick6"):
        check(library in names, f"Depends lacks {library}; was the shared-library scan skipped? {fields.get('Depends')}")
    print(f"Depends: {fields['Depends']}")

    if scratch.exists():
        shutil.rmtree(scratch)
    root = scratch / "root"
    root.mkdir(parents=True)
    run(["dpkg-deb", "-x", deb, root], check=True)
    check_layout(root, app_id, source)
    output = start_installed_program(root, scratch, source)
    check_loaded_modules(output, names)
    return 0


def check_loaded_modules(output, depends):
    """Every system QML module the started program loaded comes from a package it depends on (or
    one those pull in): catches what the import map misses, such as a module a Qt module loads."""
    qml_dir = qml_module_dir()
    if not qml_dir or not shutil.which("dpkg-query"):
        print("note: qtpaths6 or dpkg-query missing; the loaded QML modules were not checked")
        return
    loaded = sorted(set(re.findall(re.escape(str(qml_dir)) + r"/[\w/]+/qmldir", output)))
    check(loaded, "QML_IMPORT_TRACE showed no system QML module being loaded")
    closure = set(depends)
    for package in depends:
        result = subprocess.run(["dpkg-query", "-W", "-f=${Depends}", package], capture_output=True, text=True)
        closure |= package_names(result.stdout)
    for qmldir in loaded:
        owner = owner_of(qmldir)
        check(owner in closure, f"the program loaded {qmldir} from {owner}, which the package does not depend on")
    modules = [str(Path(path).parent.relative_to(qml_dir)).replace("/", ".") for path in loaded]
    print(f"system QML modules loaded: {', '.join(modules)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=("qml-depends", "deb"))
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--scratch", type=Path)
    parser.add_argument("--app-id")
    parser.add_argument("--depends", required=True, help="the hand-written Depends list, ; separated")
    args = parser.parse_args()
    depends = [name for name in args.depends.split(";") if name]
    try:
        if args.mode == "qml-depends":
            check_qml_depends(args.source.resolve(), depends)
            status = 0
        else:
            status = check_deb(args.source.resolve(), args.scratch.resolve(), args.app_id, depends)
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    if status == 0:
        print("PASSED")
    return status


if __name__ == "__main__":
    sys.exit(main())
