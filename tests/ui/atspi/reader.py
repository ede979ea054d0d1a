#!/usr/bin/python3
# A screen reader's side of the accessibility bus test: finds Tavro.AI through the registry as
# Orca would (libatspi, through its Python binding), walks its main window, acts on a board point
# and a button, and listens for the focus, live region and children events. It asks the test for
# what only a user's keyboard does ("ask menu") on its standard output and reads "ok" back; its
# last line is "result" and what it found, as JSON. Every wait ends on the event it waits for;
# the deadlines only end a run that went wrong.
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

found = {"errors": []}


def ask(what):
    print("ask " + what, flush=True)
    line = sys.stdin.readline()
    if line.strip() != "ok":
        raise SystemExit("the test answered " + repr(line))


def pump(seconds, done=lambda: False):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if done():
            return True
        time.sleep(0.005)
    return done()


def fresh(o):
    Atspi.Accessible.clear_cache(o)
    return o


def walk(o, visit, depth=0):
    visit(o, depth)
    for i in range(o.get_child_count()):
        c = o.get_child_at_index(i)
        if c is not None:
            walk(c, visit, depth + 1)


def find(o, pred):
    if pred(o):
        return o
    for i in range(o.get_child_count()):
        c = o.get_child_at_index(i)
        if c is None:
            continue
        hit = find(c, pred)
        if hit is not None:
            return hit
    return None


def states(o):
    s = o.get_state_set()
    names = {
        Atspi.StateType.FOCUSED: "focused",
        Atspi.StateType.FOCUSABLE: "focusable",
        Atspi.StateType.ENABLED: "enabled",
        Atspi.StateType.CHECKABLE: "checkable",
        Atspi.StateType.CHECKED: "checked",
        Atspi.StateType.SHOWING: "showing",
        Atspi.StateType.DEFUNCT: "defunct",
    }
    return sorted(n for k, n in names.items() if s.contains(k))


events = []


def on_event(e):
    try:
        name = e.source.get_name() if e.source is not None else ""
    except GLib.Error:
        name = ""
    value = e.any_data if isinstance(e.any_data, str) else ""
    if isinstance(e.any_data, Atspi.Accessible):
        try:
            value = e.any_data.get_name()
        except GLib.Error:
            value = ""
    event = {"type": e.type, "name": name, "detail1": e.detail1, "value": value}
    # A notification shown: what a reader speaks is its label's words, and where it stands.
    if e.type == "object:state-changed:showing" and e.detail1 == 1:
        try:
            source = fresh(e.source)
            if source.get_role() == Atspi.Role.NOTIFICATION:
                words = source.get_child_at_index(0)
                event["words"] = words.get_name() if words is not None else None
                event["words_role"] = words.get_role_name() if words is not None else None
                event["in"] = source.get_parent().get_role_name()
        except GLib.Error:
            pass
    events.append(event)


def notified():
    """The notifications shown since the events were last emptied: their words, their label's
    role and the role of what holds them."""
    return [[e["words"], e["words_role"], e["in"]] for e in events if "words" in e]


def main():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, -1, None)

    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                 "object:children-changed", "object:state-changed:showing", "window:create"):
        listener.register(kind)

    app = None

    def look():
        nonlocal app
        desktop = fresh(Atspi.get_desktop(0))
        for i in range(desktop.get_child_count()):
            a = desktop.get_child_at_index(i)
            if a is not None and a.get_name() == "Tavro.AI":
                app = a
        return app is not None

    if not pump(60, look):
        found["errors"].append("no application named Tavro.AI on the bus")
        return
    found["app"] = app.get_name()
    found["app_role"] = app.get_role_name()
    # The board's cells are there once the program knows a reader listens.
    board = None

    def board_ready():
        nonlocal board
        frame = fresh(app).get_child_at_index(0)
        if frame is None:
            return False
        board = find(fresh(frame), lambda o: o.get_role() == Atspi.Role.TABLE and o.get_name() == "Go board")
        return board is not None and board.get_child_count() > 0

    if not pump(30, board_ready):
        found["errors"].append("no board table with cells")
        return
    frame = app.get_child_at_index(0)
    found["frame_role"] = frame.get_role_name()
    found["frame_name"] = frame.get_name()

    roles = {}
    menus = []
    buttons = []

    def visit(o, depth):
        r = o.get_role_name()
        roles[r] = roles.get(r, 0) + 1
        if o.get_role() == Atspi.Role.MENU and o.get_parent().get_role() == Atspi.Role.MENU_BAR:
            menus.append(o.get_name())
        if o.get_role() == Atspi.Role.PUSH_BUTTON:
            buttons.append(o.get_name())

    walk(frame, visit)
    found["roles"] = roles
    found["menus"] = menus
    found["buttons"] = buttons

    # The board: a table of its points, row by row, with its status line.
    found["board"] = {
        "rows": Atspi.Table.get_n_rows(board),
        "columns": Atspi.Table.get_n_columns(board),
        "description": board.get_description(),
    }
    cells = []
    walk(board, lambda o, d: cells.append(o) if o.get_role() == Atspi.Role.TABLE_CELL else None)
    found["board"]["cells"] = len(cells)
    status = find(board, lambda o: o.get_role() == Atspi.Role.STATUS_BAR)
    found["board"]["status"] = status.get_name() if status is not None else None
    corner = Atspi.Table.get_accessible_at(board, 0, 0)
    found["board"]["corner"] = corner.get_name() if corner is not None else None
    ext = Atspi.Component.get_extents(board, Atspi.CoordType.SCREEN)
    found["board"]["extents"] = [ext.x, ext.y, ext.width, ext.height]
    cell_ext = Atspi.Component.get_extents(corner, Atspi.CoordType.SCREEN)
    found["board"]["corner_extents"] = [cell_ext.x, cell_ext.y, cell_ext.width, cell_ext.height]
    # What lies under the corner point's middle, as a reader's mouse review asks the window.
    hit = Atspi.Component.get_accessible_at_point(
        frame, cell_ext.x + cell_ext.width // 2, cell_ext.y + cell_ext.height // 2, Atspi.CoordType.SCREEN)
    found["board"]["at_corner"] = hit.get_name() if hit is not None else None

    # The candidates: a table with its column headers.
    cand = find(frame, lambda o: o.get_role() == Atspi.Role.TABLE and o.get_name() == "Candidate moves")
    if cand is not None:
        cols = Atspi.Table.get_n_columns(cand)
        headers = []
        for c in range(cols):
            h = Atspi.Table.get_column_header(cand, c)
            headers.append(h.get_name() if h is not None else None)
        found["candidates"] = {"rows": Atspi.Table.get_n_rows(cand), "columns": cols, "headers": headers}
        first = Atspi.Table.get_accessible_at(cand, 0, 0)
        found["candidates"]["first"] = first.get_name() if first is not None else None
    check = find(frame, lambda o: o.get_role() == Atspi.Role.CHECK_BOX)
    if check is not None:
        found["check_box"] = {"name": check.get_name(), "states": states(check)}
    button = find(frame, lambda o: o.get_role() == Atspi.Role.PUSH_BUTTON and o.get_name() == "Previous Move")
    found["button_states"] = states(button) if button is not None else None

    # A board point's default action plays there, as a click would; the status line says so.
    empty = None
    for o in cells:
        if o.get_name().endswith(("K10", "E5")):
            empty = o
            break
    if empty is None:
        found["errors"].append("no empty point named K10 or E5")
        return
    point = empty.get_name()
    found["point_action"] = Atspi.Action.get_action_name(empty, 0)
    del events[:]
    Atspi.Action.do_action(empty, 0)
    pump(15, lambda: any(e["type"].startswith("object:property-change:accessible-name") for e in events))
    pump(15, lambda: any("words" in e for e in events))
    found["after_point"] = {
        "cell": fresh(empty).get_name(),
        "status": fresh(status).get_name() if status is not None else None,
        "announced": [e["value"] for e in events if e["type"].startswith("object:property-change")],
        "notified": notified(),
    }
    found["point"] = point

    # A button: back to where the board was.
    if button is not None:
        del events[:]
        Atspi.Action.do_action(button, 0)
        pump(15, lambda: any(e["type"].startswith("object:property-change:accessible-name") for e in events))
        pump(15, lambda: any("words" in e for e in events))
        found["after_button"] = {
            "cell": fresh(empty).get_name(),
            "announced": [e["value"] for e in events if e["type"].startswith("object:property-change")],
            "notified": notified(),
        }

    # The keyboard focus: a menu opened from the keyboard takes it; the reader hears where it went.
    del events[:]
    ask("menu")
    pump(15, lambda: any(e["type"] == "object:state-changed:focused" and e["detail1"] == 1 for e in events))
    focused = [e for e in events if e["type"] == "object:state-changed:focused" and e["detail1"] == 1]
    found["focus"] = focused[-1]["name"] if focused else None

    # A window opens: the window's children change.
    del events[:]
    ask("open")
    pump(15, lambda: any(e["type"].startswith("object:children-changed:add") for e in events))
    found["children_added"] = [e["value"] for e in events if e["type"].startswith("object:children-changed:add")]

    # A live region that changes by itself frame after frame: a few of its words are spoken, the
    # last of them its final ones.
    del events[:]
    ask("count")
    pump(30, lambda: any(e.get("words") == "Visits 30" for e in events))
    found["counted"] = [e["words"] for e in events if e.get("words", "").startswith("Visits")]


def find_app(seconds):
    found_app = []

    def look():
        desktop = fresh(Atspi.get_desktop(0))
        for i in range(desktop.get_child_count()):
            a = desktop.get_child_at_index(i)
            if a is not None and a.get_name() == "Tavro.AI":
                found_app.append(a)
                return True
        return False

    pump(seconds, look)
    return found_app[0] if found_app else None


def enable():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, -1, None)
    return session


def abuse():
    """A reader that asks for nodes that went, floods the bridge, reads odd names and then takes
    the accessibility bus away."""
    session = enable()
    app = find_app(60)
    if app is None:
        found["errors"].append("no application named Tavro.AI on the bus")
        return
    frame = fresh(app).get_child_at_index(0)
    # A node of a window that closes.
    ask("open")
    window = None

    def opened():
        nonlocal window
        window = find(fresh(frame), lambda o: o.get_role() == Atspi.Role.WINDOW and o.get_name() == "Tavro.AI Help")
        return window is not None

    pump(15, opened)
    if window is None:
        found["errors"].append("the help window did not come")
        return
    ask("close")
    pump(15, lambda: find(fresh(frame), lambda o: o.get_name() == "Tavro.AI Help") is None)
    fresh(window)
    found["gone_states"] = states(window)
    # A flood: 10,000 questions as fast as they are answered.
    board = find(frame, lambda o: o.get_role() == Atspi.Role.TABLE and o.get_name() == "Go board")
    start = time.monotonic()
    for i in range(10000):
        Atspi.Accessible.clear_cache(board)
        board.get_name()
    found["flood_seconds"] = time.monotonic() - start
    # The odd names: every name on the window comes as text, none longer than the bus carries.
    longest = 0
    names = []
    walk(fresh(frame), lambda o, d: names.append(o.get_name()))
    for n in names:
        longest = max(longest, len(n.encode("utf-8")))
    found["longest_name"] = longest
    found["replaced"] = [n[:20] for n in names if "\ufffd" in n][:3]
    # The accessibility bus goes away (its launcher takes its daemon and the registry with it).
    pid = session.call_sync(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "GetConnectionUnixProcessID", GLib.Variant("(s)", ("org.a11y.Bus",)),
        GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    import os
    import signal
    os.kill(pid, signal.SIGTERM)
    found["killed"] = pid


def find_again():
    """A reader on the accessibility bus started anew: the application is there again."""
    enable()
    app = find_app(60)
    if app is None:
        found["errors"].append("no application named Tavro.AI on the new bus")
        return
    board = None

    # The application joins the new bus before its window does (the next frame publishes the
    # tree): its window is looked up again until it is there.
    def ready():
        nonlocal board
        frame = fresh(app).get_child_at_index(0)
        if frame is None:
            return False
        board = find(fresh(frame), lambda o: o.get_role() == Atspi.Role.TABLE and o.get_name() == "Go board")
        return board is not None and board.get_child_count() > 0

    pump(30, ready)
    found["board_rows"] = board.get_child_count() if board is not None else 0


try:
    mode = sys.argv[1] if len(sys.argv) > 1 else "walk"
    {"walk": main, "abuse": abuse, "again": find_again}[mode]()
except Exception as e:  # noqa: BLE001 - every failure is reported to the test
    found["errors"].append("%s: %s" % (type(e).__name__, e))
print("result " + json.dumps(found), flush=True)
