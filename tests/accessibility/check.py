#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
"""Reads the running zelvar-demo as a screen reader does, over AT-SPI, and works it with keys.

Starts the program itself, after its listeners are registered: Qt sends only the events that
someone listens to, and learns of a later listener with a delay. Checks the names and roles of
the main window's controls, that typing an amount updates the result field's text and
description with events, that F1 opens the about window with its links on Tab, that a bad
amount shows an alert with its message, and that "Beenden" ends the program with exit code 0.
Every wait is bounded; the last line is "accessibility: PASS" or "accessibility: FAIL: <what>".
Run by tests/accessibility/run, which provides the buses and the display.

Usage: check.py <zelvar-demo> <log file>
"""
import os
import shlex
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "TZelvar Demo 1.01"
# The application reads by its application name, which is also its window class.
APP_NAME = "zelvar-demo"
WAIT = 10.0  # seconds for any one thing to happen

KEY_1, KEY_X, KEY_F1, KEY_TAB, KEY_RETURN = 0x31, 0x78, 0xFFBE, 0xFF09, 0xFF0D


class Failure(Exception):
    pass


events = []


def record(event):
    try:
        name = event.source.name
    except Exception:  # the source may be gone already
        name = None
    events.append((event.type, name))


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, condition, seconds=WAIT):
    end = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except Exception:  # objects come and go while a window opens or closes
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        pump(0.05)


def check(condition, what):
    if not condition:
        raise Failure(what)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role, name=None):
    for child in descendants(node):
        if child.getRole() == role and (name is None or child.name == name):
            return child
    return None


def find_all(node, role):
    return [child for child in descendants(node) if child.getRole() == role]


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP_NAME:
            return app
    return None


def saw(kind, name):
    return any(t.startswith(kind) and n == name for t, n in events)


def main_window_tree(app):
    frame = wait_for("the main window as a frame",
                     lambda: find(app, pyatspi.ROLE_FRAME, "TZelvar Demo-Projekt 1.01"))
    amount = find(frame, pyatspi.ROLE_TEXT, "Eingabebetrag")
    result = find(frame, pyatspi.ROLE_TEXT, "Ausgabebetrag")
    check(amount and result, "amount and result fields by name")
    for name in ("Eingabewährung", "Ausgabewährung"):
        combo = find(frame, pyatspi.ROLE_COMBO_BOX, name)
        check(combo, "a list named " + name)
        check("Währung" in labelled_by(combo), name + " labelled by \"Währung\"")
    check(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Beenden"), "the exit button")
    bar = find(frame, pyatspi.ROLE_STATUS_BAR)
    check(bar and "Press" in actions(bar), "a status bar with a Press action")
    check(bar.description == "Klick mich", "the status bar's hint as its description")
    check(result.description == "0" and text_of(result) == "0,00", "the first result 0,00 / 0")
    return frame, amount, result


def active(node):
    return node.getState().contains(pyatspi.STATE_ACTIVE)


def typing_updates_the_result(frame, amount, result):
    wait_for("the main window to be active", lambda: active(frame))
    wait_for("the amount field's focus", lambda: focused(amount))
    events.clear()
    key(KEY_1)  # replaces the selected "0,00"
    wait_for("the result's text-changed event", lambda: saw("object:text-changed", "Ausgabebetrag"))
    wait_for("the result's description-change event",
             lambda: saw("object:property-change:accessible-description", "Ausgabebetrag"))
    check(text_of(amount) == "1", "the typed amount 1")
    # The event carries no text: the description is read again.
    check(text_of(result) == "0,51", "result text 0,51, not " + repr(text_of(result)))
    check(result.description == "0,511291881196218",
          "result description 0,511291881196218, not " + repr(result.description))


def f1_opens_the_about_window(app):
    key(KEY_F1)
    about = wait_for("the about window after F1",
                     lambda: find(app, pyatspi.ROLE_DIALOG, "Informationen über dieses Programm"))
    ok = find(about, pyatspi.ROLE_PUSH_BUTTON, "OK")
    check(ok, "the OK button")
    wait_for("OK to hold the focus", lambda: focused(ok))
    links = find_all(about, pyatspi.ROLE_LINK)
    check([link.name for link in links] == ["Zelvar-Team", "Zelvar-Projekt"],
          "two links, not " + repr([link.name for link in links]))
    for link in links:
        check("Press" in actions(link), link.name + " offers Press")
    labels = [label.name for label in find_all(about, pyatspi.ROLE_LABEL)]
    check("ZELVAR" in labels and "T" not in labels, "the logo read once as ZELVAR: " + repr(labels))
    check(find(about, pyatspi.ROLE_IMAGE, "Euro-Medaille"), "the badge by its name")
    # Tab walks OK, the two links and back to OK; Enter there closes the window.
    for target in links + [ok]:
        key(KEY_TAB)
        wait_for("the focus on " + target.name, lambda: focused(target))
    key(KEY_RETURN)
    wait_for("the about window to close", lambda: not showing(about))


def error_box_is_an_alert(app, amount):
    wait_for("the focus back in the amount field", lambda: focused(amount))
    key(KEY_X)  # "1x" does not read as a number
    alert = wait_for("an alert", lambda: find(app, pyatspi.ROLE_ALERT))
    # The box isolates the quoted user text (U+2068 ... U+2069) against bidirectional controls.
    message = "'\u20681x\u2069' ist kein gültiger Gleitkommawert."
    texts = [alert.name, alert.description] + [n.name for n in descendants(alert)]
    check(message in texts, "the alert's message, found " + repr(texts))
    check(alert.name == TITLE, "the alert's caption " + repr(alert.name))
    key(KEY_RETURN)
    wait_for("the alert to close", lambda: find(app, pyatspi.ROLE_ALERT) is None)


def close(frame):
    button = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Beenden")
    action = button.queryAction()
    action.doAction(actions(button).index("Press"))


def start(program, log):
    environment = dict(os.environ)
    # Qt 6.4 registers only when it finds the accessibility bus itself.
    environment.pop("AT_SPI_BUS_ADDRESS", None)
    environment.update(QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="de_DE.UTF-8",
                       LC_ALL="de_DE.UTF-8")
    # A cross-built program runs under the emulator named by the build (the host cannot exec it).
    command = shlex.split(os.environ.get("ZELVAR_EMULATOR", "")) + [program]
    return subprocess.Popen(command, env=environment, stdout=log, stderr=subprocess.STDOUT)


def main(program, log_path):
    for kind in ("object:text-changed", "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(record, kind)
    with open(log_path, "wb") as log:
        process = start(program, log)
        try:
            app = wait_for("the program on the accessibility bus", application)
            frame, amount, result = main_window_tree(app)
            typing_updates_the_result(frame, amount, result)
            f1_opens_the_about_window(app)
            error_box_is_an_alert(app, amount)
            close(frame)
            try:
                code = process.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                raise Failure("the program did not end after Beenden")
            check(code == 0, "exit code %d after Beenden" % code)
        except Failure as failure:
            print("accessibility: FAIL: " + str(failure), flush=True)
            return 1
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
    print("accessibility: PASS", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
