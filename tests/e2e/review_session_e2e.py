"""A review session in each direction in the real window: the section shown
with Ctrl+5, cards answered and rated by keys and by the buttons' actions on
the accessibility bus, the counts due and the badge following."""

import re
import subprocess
import sys
import time

import atspi_bus as atspi

main_window = sys.argv[1]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def key(*names):
    subprocess.run(["xdotool", "key", "--window", main_window, *names], check=True)
    time.sleep(0.3)


def showing(name=None, role=None, where=None, timeout=15):
    return atspi.find(app, name=name, role=role, timeout=timeout,
                      where=lambda n: atspi.is_showing(n) and (where is None or where(n)))


def wait_until(what, check, timeout=15):
    deadline = time.time() + timeout
    while not check():
        if time.time() > deadline:
            fail("waited in vain for " + what)
        time.sleep(0.1)


def press(name):
    button = showing(name, "push button")
    wait_until(name + " enabled", button.is_enabled)
    button.do_action("Press")


def due_counts():
    """The counts due, sign to word first, as the overview shows them."""
    labels = [n for n in atspi.find_all(app, "label") if atspi.is_showing(n) and re.fullmatch(r"\d+ due", n.name)]
    labels.sort(key=lambda n: n.extents()[0])
    return [int(n.name.split()[0]) for n in labels]


def badge():
    return showing(where=lambda n: n.name.startswith("Review") and n.role != "label").name


bus = atspi.accessibility_bus()
app = atspi.application(bus, "velorin-oruk-pro")

# A click on the status line makes the window the active one, so that the
# section's keys reach it.
x, y, width, height = atspi.find(app, role="frame").extents()
subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height - 6), "click", "1"], check=True)
time.sleep(0.3)
key("ctrl+5")
showing("Start Sign \u2192 word", "push button")
before = due_counts()
print(f"due before: {before}, banner button: {badge()!r}")
if len(before) != 2 or min(before) < 3:
    fail(f"expected some cards due in each direction, the overview shows {before}")
if badge() != f"Review, {sum(before)} due":
    fail(f"the badge says {badge()!r}")

# Sign to word: one answer by key, one by choosing a word through its action.
press("Start Sign \u2192 word")
showing("Which word is signed?", "label")
key("1")
result = showing(role="label", where=lambda n: n.name == "Right!" or n.name.startswith("Not quite"))
print("card 1 answered by key: " + result.name)
press("Next (Enter)")
showing("Which word is signed?", "label")
choices = [n for n in atspi.find_all(app, "radio button") if atspi.is_showing(n)]
if len(choices) != 4:
    fail(f"the card offers {choices}")
wait_until("the choices enabled", lambda: all(c.is_enabled() for c in choices))
choices[2].do_action("Toggle")
result = showing(role="label", where=lambda n: n.name == "Right!" or n.name.startswith("Not quite"))
print("card 2 answered through the bus: " + result.name)
key("Escape")
showing("Start Sign \u2192 word", "push button")

# Word to sign: Good through the bus, then Easy by key.
press("Start Word \u2192 sign")
press("Show sign (Space)")
press_good = showing(role="push button", where=lambda n: n.name.startswith("Good, "))
print("rating with " + press_good.name)
press_good.do_action("Press")
showing("Rated Good", "label")
key("Return")
showing("Show sign (Space)", "push button")
key("space")
key("4")
showing("Rated Easy", "label")
key("Escape")
showing("Start Sign \u2192 word", "push button")

wait_until("the counts to follow", lambda: due_counts() == [before[0] - 2, before[1] - 2])
after = due_counts()
print(f"due after: {after}, banner button: {badge()!r}")
if badge() != f"Review, {sum(after)} due":
    fail(f"the badge says {badge()!r}")
print("PASS: four cards rated, the counts and the badge followed")
