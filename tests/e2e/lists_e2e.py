#!/usr/bin/python3
"""Adds a word to Favourites through the Tutor tree's context menu, driven by
keys only, and finds the word in the Review section's Lists view.

A popup menu is not a child of the application on the accessibility bus, so
the words and menu items are met through focus events. Usage:
lists_e2e.py SCREENSHOT_FOLDER (DISPLAY set, the program running)."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi import DEADLINE_SECONDS, application, walk

focused = []


def on_focus(event):
    if event.detail1:
        try:
            focused.append((event.source.getRoleName(), event.source.name))
        except Exception:
            pass


def pump(seconds=0.1):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(condition, what):
    deadline = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < deadline:
        pump()
        try:
            found = condition()
        except Exception:
            found = None
        if found:
            return found
    sys.exit(f"FAIL: {what} (waited {DEADLINE_SECONDS} s)")


def showing_named(name, role=None):
    def find():
        for node in walk(application()):
            if node.name == name and (role is None or node.getRoleName() == role) \
                    and node.getState().contains(pyatspi.STATE_SHOWING):
                return node
        return None
    return wait_for(find, f'no showing {role or "control"} named "{name}"')


def click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


# A menu item's name may end in its key ("Add to Favourites\tCtrl+D").
def last_focus(role):
    for got_role, name in reversed(focused):
        if got_role == role:
            return name.split("\t")[0]
    return None


# The Menu key opens the menu on the selected word; its first item takes the
# focus with the first Down.
def open_menu():
    focused.clear()
    key("Menu")
    pump(0.3)
    key("Down")
    wait_for(lambda: last_focus("menu item"), f"the context menu did not open; met {focused}")


def main():
    shots = sys.argv[1]
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    click(showing_named("Tutor", "image"))
    click(showing_named("Categories and words", "tree"))
    # The first category, opened, and its first word.
    key("Home")
    key("Right")
    focused.clear()
    key("Down")
    word = wait_for(lambda: last_focus("table cell") or last_focus("tree item"), "no word took the focus")
    print(f"word {word!r}")

    # The menu opens on the selected word; the arrows walk it until the item.
    open_menu()
    for _ in range(12):
        if last_focus("menu item") == "Add to Favourites":
            break
        before = len(focused)
        key("Down")
        wait_for(lambda: len(focused) > before, "the menu did not move")
    if last_focus("menu item") != "Add to Favourites":
        sys.exit(f"FAIL: no \"Add to Favourites\" in the word's menu; met {focused}")
    key("Return")
    pump(0.5)
    subprocess.run(["import", "-window", "root", "-crop", "742x560+0+0", f"{shots}/i19-tree-star-e2e.png"])

    # The menu now offers to take it out again.
    open_menu()
    for _ in range(12):
        if last_focus("menu item") in ("Remove from Favourites", "Add to Favourites"):
            break
        before = len(focused)
        key("Down")
        wait_for(lambda: len(focused) > before, "the menu did not move")
    if last_focus("menu item") != "Remove from Favourites":
        sys.exit(f"FAIL: the menu does not offer \"Remove from Favourites\"; met {focused}")
    key("Escape")

    click(showing_named("Review", "image"))
    click(showing_named("Lists\u2026", "push button"))
    showing_named("Favourites, 1 word", "list item")
    showing_named(word, "list item")
    print(f"{word!r} is in Favourites in the Review section's Lists view")


if __name__ == "__main__":
    main()
