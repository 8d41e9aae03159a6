"""A whole short test in the real window, driven through the accessibility
bus and xdotool: a category too small is refused, a test on another one is
taken to its end (one answer wrong), the good result asks for the name, and
the missed word is reviewed and played again, and the entry shows in Scores. Screenshots of each step go to the given folder.

The right answer of each question is found as a user would see it in the
clip: the clip just played is compared with the clip of each choice's word,
deciphered by oruk-pack."""

import glob
import os
import subprocess
import sys
import time

import atspi_bus as atspi

work, app_folder, oruk_pack, shots, main_window, menu_height = sys.argv[1:7]
menu_height = int(menu_height)
os.makedirs(shots, exist_ok=True)
TEST_CATEGORY = "Colours"
SMALL_CATEGORY = "Yes and No"
PLAYER_NAME = "Robin E2E"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def click_at(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    time.sleep(0.3)


def click(node, left_offset=None):
    x, y, w, h = node.extents()
    click_at(x + (left_offset if left_offset is not None else w // 2), y + h // 2)


def click_in_main(x, y):
    subprocess.run(["xdotool", "mousemove", "--window", main_window, str(x), str(y), "click", "1"], check=True)
    time.sleep(0.5)


def screenshot(name):
    path = os.path.join(shots, name)
    subprocess.run(["import", "-window", "root", path], check=True)
    print("screenshot " + path)


def showing(name=None, role=None, timeout=15, where=None):
    return atspi.find(app, name=name, role=role, timeout=timeout,
                      where=lambda n: atspi.is_showing(n) and (where is None or where(n)))


def choose_category(name):
    combo = showing("Select a categorie on which you would like to complete a test", "combo box")
    click(combo)
    click(showing(name, "list item"))


def answer_message(expected_start):
    label = showing(role="label", where=lambda n: n.name.startswith(expected_start))
    print("message: " + label.name)
    button = showing("Ok", "label")
    click(button)
    return label.name


clips = {}


def clip_of_word(word):
    if word not in clips:
        data = os.path.join(app_folder, "data")
        matches = [f for f in os.listdir(data) if f.lower() == word.lower() + ".kvd"]
        if not matches:
            fail("no clip for " + word)
        plain = os.path.join(work, "clip-" + str(len(clips)) + ".mpg")
        subprocess.run([oruk_pack, "decipher", os.path.join(data, matches[0]), plain], check=True,
                       stdout=subprocess.DEVNULL)
        with open(plain, "rb") as f:
            clips[word] = f.read()
    return clips[word]


def played_clip():
    copies = glob.glob(os.path.join(os.environ["TMPDIR"], "Oruk*.mpg"))
    if not copies:
        fail("no clip was played")
    with open(max(copies, key=os.path.getmtime), "rb") as f:
        return f.read()


bus = atspi.accessibility_bus()
app = atspi.application(bus, "velorin-oruk-pro")

# The Test button of the banner: left 560, top 11, 55 x 58 under the menu.
click_in_main(560 + 27, menu_height + 11 + 29)

choose_category(SMALL_CATEGORY)
answer_message("This category has too few words for a test.")

choose_category(TEST_CATEGORY)
questions = 10
for question in range(1, questions + 1):
    showing(f"Question {question} of {questions}", "label")
    choices = [n for n in atspi.find_all(app, "radio button") if atspi.is_showing(n)]
    if len(choices) != 4 or len({c.name for c in choices}) != 4:
        fail(f"question {question} offers {[c.name for c in choices]}")
    deadline = time.time() + 10
    while not all(c.is_enabled() for c in choices):
        if time.time() > deadline:
            fail("the choices were not enabled after Play")
        time.sleep(0.1)
    clip = played_clip()
    right = [c for c in choices if clip_of_word(c.name) == clip]
    if len(right) != 1:
        fail(f"question {question}: the clip played matches {len(right)} choices")
    print(f"question {question}: {[c.name for c in choices]}, right: {right[0].name}")
    if question == 1:
        screenshot("test-question.png")
    if question == 2:
        missed = right[0].name
        wrong = next(c for c in choices if c is not right[0])
        click(wrong, left_offset=8)
        showing("Correct Answer is: " + right[0].name, "label")
        screenshot("test-wrong-answer.png")
    else:
        click(right[0], left_offset=8)
    if question < questions:
        showing(f"{question - (1 if question >= 2 else 0)} / {question}", "label")
        click(showing("Move to the next question"))

# 9 of 10: 90 %, the first high score ever.
edit = showing("Please enter your name:", "text", timeout=30)
edit.set_text(PLAYER_NAME)
time.sleep(0.3)
screenshot("test-name-dialog.png")
click(showing("Save", "label", where=lambda n: n.extents()[2] == 61))
answer_message("Congratualations, you have the first high score on this category!")
showing("*** F I N I S H E D ***", "label")
showing("9 / 10", "label")

# The review lists the one word missed and plays it again.
screenshot("test-finished.png")
click(showing("Review missed words", "label"))
showing("Missed words 1 to 1 of 1", "label")
reviewed = [n for n in atspi.find_all(app, "radio button") if atspi.is_showing(n) and n.name]
if [n.name for n in reviewed] != [missed]:
    fail(f"the review lists {[n.name for n in reviewed]}, not {missed}")
click(reviewed[0], left_offset=8)
time.sleep(0.5)
if played_clip() != clip_of_word(missed):
    fail("the review did not play the missed word")
screenshot("test-review.png")

# The Scores button: left 615.
click_in_main(615 + 27, menu_height + 11 + 29)
showing(PLAYER_NAME)
showing(TEST_CATEGORY.upper())
time.sleep(0.3)
screenshot("scores-list.png")
print("PASS")
