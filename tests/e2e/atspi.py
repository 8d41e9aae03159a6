#!/usr/bin/python3
"""Finds and presses the program's controls through the accessibility bus.

Each command polls until its condition holds or its deadline passes, so a
slow machine waits and a fault fails (exit status 1 with a message).

  atspi.py center NAME            prints "x y", the screen centre of the
                                  showing control named NAME
  atspi.py showing DESCRIPTION yes|no
                                  waits until the control with that
                                  description is showing (yes) or not (no)
  atspi.py press MENU ITEM        presses a menu item through its action
  atspi.py unnamed                fails when a control of the top strip or
                                  the status bar has no name or description
"""
import sys
import time

import pyatspi

APP = "velorin-oruk-pro"
DEADLINE_SECONDS = 20


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def poll(find, what):
    deadline = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < deadline:
        try:
            app = application()
            found = find(app) if app is not None else None
        except Exception:  # the tree changes under us while windows open and close
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} (waited {DEADLINE_SECONDS} s)")


def center(name):
    def find(app):
        for node in walk(app):
            if node.name == name and showing(node):
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if box.width > 0 and box.height > 0:
                    return f"{box.x + box.width // 2} {box.y + box.height // 2}"
        return None
    print(poll(find, f'no showing control named "{name}"'))


def wait_showing(description, wanted):
    def find(app):
        for node in walk(app):
            if node.description == description:
                return True if showing(node) == wanted else None
        return None
    poll(find, f'the control "{description}" is {"not " if wanted else ""}showing')


def press(menu, item):
    def find(app):
        for node in walk(app):
            if node.getRoleName() == "menu item" and node.name == item \
                    and node.parent is not None and node.parent.parent is not None \
                    and node.parent.parent.name == menu:
                return node
        return None
    node = poll(find, f'no menu item "{menu}" > "{item}"')
    node.queryAction().doAction(0)


def unnamed():
    """Checks the top strip (the 742 x 85 panel) and the status bar."""
    def find(app):
        parts = [node for node in walk(app)
                 if node.getRoleName() == "status bar"
                 or (node.getRoleName() == "filler" and showing(node)
                     and (lambda box: (box.width, box.height) == (742, 85))(
                         node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))]
        return parts if len(parts) >= 2 else None
    parts = poll(find, "no top strip and status bar")
    missing = []
    for part in parts:
        for node in walk(part):
            if node is part or not showing(node):
                continue
            if not node.name or not node.description:
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                missing.append(f"{node.getRoleName()} '{node.name}' at {box.x},{box.y} {box.width}x{box.height}")
    if missing:
        sys.exit("FAIL: controls without a name or description: " + "; ".join(missing))


def main():
    command, arguments = sys.argv[1], sys.argv[2:]
    if command == "center":
        center(arguments[0])
    elif command == "showing":
        wait_showing(arguments[0], arguments[1] == "yes")
    elif command == "press":
        press(arguments[0], arguments[1])
    elif command == "unnamed":
        unnamed()
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
