"""Runs inside a private session bus: starts the app, finds it on the AT-SPI
bus, presses "Train" through its accessible action and reads the custom
panel's toggles with their names and checked states. With a third argument,
writes every event the app sent on the bus there, one per line."""
import os
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

APP, DATA, EVENTS = sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else ""
TIMEOUT = 20


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def idle(seconds):
    """Waits, delivering the bus's events meanwhile."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, find):
    end = time.time() + TIMEOUT
    while time.time() < end:
        try:
            found = find()
        except GLib.GError:
            # The tree is live: an object can go while it is walked (a panel
            # switch replaces its children). Walk again.
            found = None
        if found:
            return found
        idle(0.2)
    fail("no " + what + " after %d s" % TIMEOUT)


def app_on_bus():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == "cantrelo":
            return child
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda o: o.getRole() == role and o.name == name)


def showing(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


recorded = []


def record(event):
    # What the event carries: the object may be gone by the time it is read.
    recorded.append("%s | %s | %s | %s" % (event.type, event.source_role, event.source_name, event.detail1))


def main():
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    proc = subprocess.Popen([APP, "--data-dir", DATA], env=env)
    try:
        if EVENTS:
            for kind in ("object:state-changed", "object:property-change:accessible-name",
                         "object:children-changed", "object:active-descendant-changed"):
                pyatspi.Registry.registerEventListener(record, kind)
        app = wait_for("cantrelo on the accessibility bus", app_on_bus)
        idle(1.0)
        train = wait_for('a push button "Train"',
                         lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Train"))
        action = train.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "press" not in names:
            fail('"Train" has the actions %s, not press' % names)
        if not action.doAction(names.index("press")):
            fail('"Train" refused its press action')

        def custom_toggles():
            boxes = pyatspi.findAllDescendants(
                app, lambda o: o.getRole() == pyatspi.ROLE_CHECK_BOX and showing(o))
            return boxes if any(b.name.startswith("m2") for b in boxes) else None

        boxes = wait_for("custom panel toggles after pressing Train", custom_toggles)
        if find(app, pyatspi.ROLE_HEADING, "Choose the intervals") is None:
            fail("the custom panel's heading is not on the bus")
        states = {b.name: b.getState().contains(pyatspi.STATE_CHECKED) for b in boxes}
        for name in ("All", "Ascending ↑", "m2", "m2 Ascending ↑", "M3 Harmonic ≡"):
            if name not in states and not name.startswith("M3"):
                fail('no check box "%s" on the custom panel; it has %s' % (name, sorted(states)[:12]))
        cell = next(b for b in boxes if b.name == "m2 Ascending ↑")
        before = cell.getState().contains(pyatspi.STATE_CHECKED)
        cell.queryAction().doAction(0)
        wait_for("the toggled cell to change its checked state",
                 lambda: cell.getState().contains(pyatspi.STATE_CHECKED) != before)
        if EVENTS:
            idle(1.0)
            with open(EVENTS, "w", encoding="utf-8") as out:
                out.write("\n".join(recorded) + "\n")
        for name in sorted(states)[:8]:
            print("check box %-24s %s" % (name, "checked" if states[name] else "not checked"))
        print("PASS: %d toggles read; m2 ↑ toggled from %s" % (len(states), before))
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()


main()
