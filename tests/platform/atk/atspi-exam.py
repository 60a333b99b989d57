"""By hand, for the record of what a screen reader is told during one exam:
inside a private session bus (dbus-run-session), starts the app under the
DISPLAY given, trains m3, M3, P4 and P5 ascending at level 5 through the
accessible actions alone, answers P5 to every question, checks, and writes
every event the app sent on the bus to EVENTS, one per line.
    dbus-run-session -- /usr/bin/python3 atspi-exam.py APP DATA-DIR EVENTS"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP, DATA, EVENTS = sys.argv[1:4]
recorded = []
start = time.time()


def record(event):
    recorded.append("%6.2f %s | %s | %s | %s" % (time.time() - start, event.type, event.source_role.value_nick,
                                                 event.source_name, event.detail1))


def idle(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def find(app, role, name):
    for _ in range(20):
        found = pyatspi.findDescendant(
            app, lambda o: o.name == name and o.getRole() == role)
        if found is not None:
            return found
        idle(0.1)
    raise SystemExit('no %s "%s"' % (role, name))


def act(app, role, name):
    print("press", name, flush=True)
    recorded.append("%6.2f -- press %s" % (time.time() - start, name))
    find(app, role, name).queryAction().doAction(0)
    idle(0.3)


for kind in ("object:state-changed:focused", "object:state-changed:checked", "object:state-changed:showing",
             "object:property-change:accessible-name", "object:active-descendant-changed"):
    pyatspi.Registry.registerEventListener(record, kind)
proc = subprocess.Popen([APP, "--data-dir", DATA, "--seed", "7"])
try:
    app = None
    while app is None:
        idle(0.2)
        desktop = pyatspi.Registry.getDesktop(0)
        app = next((desktop[i] for i in range(desktop.childCount) if desktop[i] and desktop[i].name == "cantrelo"),
                   None)
    print("found the app", flush=True)
    idle(1)
    button, box = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX
    act(app, button, "Train")
    for cell in ("m3 Ascending ↑", "M3 Ascending ↑", "P4 Ascending ↑", "P5 Ascending ↑"):
        act(app, box, cell)
    act(app, button, "Save and choose a level")
    act(app, button, "5 0 0 ✓ ✗")
    act(app, button, "Listen")
    idle(6)
    act(app, button, "Answer")
    act(app, button, "P5 ↑")
    for q in range(1, 6):
        act(app, button, "Question %d" % q)
    act(app, button, "Check")
    idle(1)
finally:
    proc.terminate()
    proc.wait(timeout=5)
    with open(EVENTS, "w", encoding="utf-8") as out:
        out.write("\n".join(recorded) + "\n")
