"""Drives the real program the way a screen-reader user does: through the platform's
accessibility tree (AT-SPI), the registry's synthetic keys and clicks, and nothing else.

A Desktop owns one scratch world: the local Finance API on a loopback port, a virtual X display,
the accessibility bus, and a home folder of its own, so nothing here touches the user's settings.
The program can be started and stopped in it any number of times; its settings stay in the
scratch home between starts. Run it inside `dbus-run-session` so the session bus is private too.

Every wait polls the tree with a deadline; nothing sleeps for a fixed long time.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DEFAULT_TIMEOUT = 30.0
POLL = 0.1


class Failure(AssertionError):
    pass


def log(*parts):
    print("[%7.2f]" % (time.monotonic() - _T0), *parts, flush=True)


_T0 = time.monotonic()


def _wait(predicate, timeout, what):
    """Polls predicate until it returns something truthy; that value is returned."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except Failure:
            raise
        except Exception as error:  # the tree changes under our feet while pages are rebuilt
            last_error = error
        if time.monotonic() > deadline:
            detail = " (last error: %r)" % last_error if last_error else ""
            raise Failure("timed out after %.0f s waiting for %s%s" % (timeout, what, detail))
        time.sleep(POLL)


class Node:
    """A thin, failure-tolerant view of one accessible object."""

    def __init__(self, accessible):
        self.acc = accessible

    @property
    def role(self):
        return self.acc.getRoleName()

    @property
    def name(self):
        return self.acc.name or ""

    @property
    def description(self):
        return self.acc.description or ""

    def extents(self):
        import pyatspi
        box = self.acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def center(self):
        x, y, w, h = self.extents()
        return x + w // 2, y + h // 2

    def states(self):
        return self.acc.getState()

    def has_state(self, state):
        return self.acc.getState().contains(state)

    def actions(self):
        try:
            action = self.acc.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(i) for i in range(action.nActions)]

    def do_action(self, name):
        action = self.acc.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == name:
                return action.doAction(i)
        raise Failure("%s has no action %r (it has %s)" % (self, name, self.actions()))

    def text(self):
        """What a screen reader reads: the text interface's content, else the name."""
        try:
            text = self.acc.queryText()
            content = text.getText(0, -1)
            if content:
                return content
        except NotImplementedError:
            pass
        return self.name

    def children(self):
        return [Node(child) for child in self.acc if child is not None]

    def __repr__(self):
        return "[%s %r]" % (self.role, self.name)


def walk(node, depth=0, max_depth=60):
    yield node, depth
    if depth >= max_depth:
        return
    try:
        children = node.children()
    except Exception:
        return
    for child in children:
        yield from walk(child, depth + 1, max_depth)


def _matches(node, role, name):
    if role is not None:
        roles = role if isinstance(role, (tuple, list)) else (role,)
        if node.role not in roles:
            return False
    if name is not None:
        if isinstance(name, re.Pattern):
            return bool(name.search(node.name))
        return node.name == name
    return True


class Desktop:
    def __init__(self, app, server, width=1280, height=800, token="desktop-test-token", server_args=()):
        self.app_path = app
        self.server_path = server
        self.width = width
        self.height = height
        self.token = token
        self.server_args = list(server_args)
        self.scratch = tempfile.mkdtemp(prefix="kelvo-desktop-")
        self.home = os.path.join(self.scratch, "home")
        for sub in (".config", ".cache", "Documents"):
            os.makedirs(os.path.join(self.home, sub), exist_ok=True)
        self.processes = []
        self.server = None
        self.xvfb = None
        self.bus = None
        self.app = None
        self.app_log = None
        self.base_url = None
        self.display = None
        self.root = None
        self.starts = 0

    # --- the world -------------------------------------------------------------------------

    def __enter__(self):
        try:
            self.start_server()
            self.start_display()
            self.start_bus()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, tb):
        if kind is not None and self.app_log:
            if self.root is not None and self.app.poll() is None:
                sys.stdout.write("--- accessibility tree at the failure ---\n")
                try:
                    self.dump()
                except Exception as error:
                    sys.stdout.write("(unreadable: %r)\n" % error)
            self.dump_log()
        self.close()
        return False

    def _spawn(self, argv, **kwargs):
        process = subprocess.Popen(argv, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def start_server(self):
        env = dict(os.environ, KELVO_API_TOKEN=self.token)
        self.server = self._spawn(
            [self.server_path, "--host", "127.0.0.1", "--port", "0", "--exit-with-parent"] + self.server_args,
            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            line = self.server.stdout.readline()
            if not line:
                break
            match = re.match(r"listening on (http://\S+)", line)
            if match:
                self.base_url = match.group(1)
                log("Finance API at", self.base_url)
                return
        raise Failure("the local Finance API did not report its address")

    def start_display(self):
        read_end, write_end = os.pipe()
        self.xvfb = self._spawn(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (self.width, self.height),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.display = ":" + number
        os.environ["DISPLAY"] = self.display
        log("display", self.display)

    def start_bus(self):
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise Failure("no session bus: run this under dbus-run-session")
        # Whatever the session bus starts on demand (the registry that synthesises keys and
        # clicks) must reach the virtual display.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + self.display],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.bus = self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def call(destination, path, method, *args):
            return subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=" + destination, path, method] + list(args),
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=5)

        # Asking the bus's address before the launcher owns its name would make the session bus
        # start a second launcher of its own.
        def owned():
            reply = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                         "string:org.a11y.Bus")
            return reply.returncode == 0 and "true" in reply.stdout

        _wait(owned, 20, "the accessibility bus launcher")
        _wait(lambda: call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress").returncode == 0,
              20, "the accessibility bus")

    def app_environment(self, extra=None):
        env = dict(os.environ)
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_DOCUMENTS_DIR": os.path.join(self.home, "Documents"),
            "XDG_RUNTIME_DIR": self.scratch,
            "KELVO_API_BASE_URL": self.base_url,
            "KELVO_API_TOKEN": self.token,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "DISPLAY": self.display,
        })
        env.pop("QT_QUICK_BACKEND", None)
        # Qt's own caches and the accessibility bridge are still alive when the program quits;
        # a leak check at exit reports them inside Qt. The program's own objects are checked for
        # leaks by the in-process tests.
        asan = env.get("ASAN_OPTIONS", "")
        env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
        if extra:
            env.update(extra)
        return env

    def start_app(self, extra_env=None, timeout=DEFAULT_TIMEOUT * 2):
        """Starts the program and waits until its window is in the accessibility tree."""
        import pyatspi
        self.starts += 1
        self.app_log = os.path.join(self.scratch, "app-%d.log" % self.starts)
        with open(self.app_log, "w") as out:
            self.app = self._spawn([self.app_path], env=self.app_environment(extra_env),
                                   stdout=out, stderr=subprocess.STDOUT)
        pid = self.app.pid

        def application():
            if self.app.poll() is not None:
                raise Failure("the program exited with %s before its window appeared" % self.app.returncode)
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.get_process_id() == pid:
                    # Pages are rebuilt in place; a cached child list would show the last page.
                    from gi.repository import Atspi
                    app.set_cache_mask(Atspi.Cache.NONE)
                    for child in app:
                        if child is not None and child.getRoleName() == "frame":
                            return Node(child)
            return None

        self.root = _wait(application, timeout, "the program's window in the accessibility tree")
        log("window", self.root, self.root.extents())
        return self.root

    def stop_app(self, timeout=30):
        """Quits the program with its own shortcut, as a person would, and waits for it."""
        if not self.app or self.app.poll() is not None:
            return
        self.key_combo("Control_L", "q")
        try:
            self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            self.app.terminate()
            self.app.wait(10)
            raise Failure("Ctrl+Q did not quit the program")
        if self.app.returncode != 0:
            self.dump_log()
            raise Failure("the program exited with %d" % self.app.returncode)
        self.root = None

    def dump_log(self):
        if self.app_log and os.path.exists(self.app_log):
            with open(self.app_log, errors="replace") as f:
                tail = f.read()[-6000:]
            sys.stdout.write("--- program output (tail) ---\n" + tail + "\n---\n")

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait(5)
        self.processes = []
        shutil.rmtree(self.scratch, ignore_errors=True)

    # --- reading the tree ------------------------------------------------------------------

    def all(self, role=None, name=None, showing=True, within=None):
        """Nodes with this role and name; showing ones only are those drawn inside the window."""
        import pyatspi
        found = []
        wx, wy, ww, wh = self.root.extents()
        for node, _ in walk(within or self.root):
            try:
                if not _matches(node, role, name):
                    continue
                if showing and not node.has_state(pyatspi.STATE_SHOWING):
                    continue
                if showing:
                    x, y, w, h = node.extents()
                    if w <= 0 or h <= 0:
                        continue
                    cx, cy = x + w // 2, y + h // 2
                    if not (wx <= cx < wx + ww and wy <= cy < wy + wh):
                        continue
                found.append(node)
            except Exception:
                continue
        return found

    def find(self, role=None, name=None, timeout=DEFAULT_TIMEOUT, within=None, showing=True):
        """The first showing node with this role and name (a string, or a compiled pattern)."""
        return _wait(lambda: (self.all(role, name, showing, within) or [None])[0], timeout,
                     "%s named %s" % (role, name.pattern if isinstance(name, re.Pattern) else repr(name)))

    def find_all(self, role=None, name=None, count=1, timeout=DEFAULT_TIMEOUT, within=None):
        """At least count showing nodes with this role and name."""
        def enough():
            nodes = self.all(role, name, True, within)
            return nodes if len(nodes) >= count else None
        return _wait(enough, timeout, "%d x %s named %s" % (count, role, name))

    def gone(self, role=None, name=None, timeout=DEFAULT_TIMEOUT):
        _wait(lambda: not self.all(role, name), timeout, "%s %r to go" % (role, name))

    def wait_until(self, predicate, what, timeout=DEFAULT_TIMEOUT):
        return _wait(predicate, timeout, what)

    def dump(self, within=None, out=sys.stdout):
        for node, depth in walk(within or self.root):
            try:
                extents = node.extents()
            except Exception:
                extents = None
            out.write("%s%r %r %s\n" % ("  " * depth, node, node.description, extents))

    # --- acting --------------------------------------------------------------------------

    def click(self, node, settle=0.15):
        import pyatspi
        x, y = node.center()
        pyatspi.Registry.generateMouseEvent(x, y, "b1c")
        time.sleep(settle)

    def scroll(self, node, clicks, settle=0.3):
        """Turns the mouse wheel over node: positive clicks scroll down, negative up."""
        import pyatspi
        x, y = node.center()
        button = "b5c" if clicks > 0 else "b4c"
        for _ in range(abs(clicks)):
            pyatspi.Registry.generateMouseEvent(x, y, button)
            time.sleep(0.03)
        time.sleep(settle)

    def on_screen(self, node):
        wx, wy, ww, wh = self.root.extents()
        x, y, w, h = node.extents()
        return w > 0 and h > 0 and wy <= y and y + h <= wy + wh and wx <= x and x + w <= wx + ww

    def press(self, node, settle=0.15):
        """A screen reader's "activate": the node's Press action."""
        node.do_action("Press")
        time.sleep(settle)

    def key(self, keysym_name, settle=0.05):
        import pyatspi
        pyatspi.Registry.generateKeyboardEvent(_keysym(keysym_name), None, pyatspi.KEY_SYM)
        time.sleep(settle)

    def key_combo(self, modifier, keysym_name, settle=0.1):
        """A key with a modifier held (Control_L, Shift_L or Alt_L), e.g. Ctrl+Q."""
        import pyatspi
        held = _MODIFIER_KEYCODES[modifier]
        pyatspi.Registry.generateKeyboardEvent(held, None, pyatspi.KEY_PRESS)
        try:
            pyatspi.Registry.generateKeyboardEvent(_keysym(keysym_name), None, pyatspi.KEY_SYM)
        finally:
            pyatspi.Registry.generateKeyboardEvent(held, None, pyatspi.KEY_RELEASE)
        time.sleep(settle)

    def type_text(self, text, settle=0.05):
        for char in text:
            self.key(_char_keysym(char), settle=0.02)
        time.sleep(settle)


# Key names to X keysyms.
_KEYSYMS = {
    "Return": 0xff0d, "Tab": 0xff09, "Escape": 0xff1b, "BackSpace": 0xff08, "space": 0x20,
    "Control_L": 0xffe3, "Shift_L": 0xffe1, "Alt_L": 0xffe9, "Left": 0xff51, "Up": 0xff52,
    "Right": 0xff53, "Down": 0xff54, "Home": 0xff50, "End": 0xff57, "F5": 0xffc2,
    "KP_Enter": 0xff8d, "Delete": 0xffff,
}


def _keysym(name):
    if name in _KEYSYMS:
        return _KEYSYMS[name]
    if len(name) == 1:
        return ord(name)
    raise Failure("unknown key %r" % name)


def _char_keysym(char):
    return "space" if char == " " else char


# Press and release take key codes, not symbols: these are the modifiers' codes in the virtual
# display's default (evdev) keyboard map.
_MODIFIER_KEYCODES = {"Control_L": 37, "Shift_L": 50, "Alt_L": 64}
