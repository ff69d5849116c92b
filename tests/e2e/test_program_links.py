"""Profiles that follow the program in front: links made with r58ctl and in
the configurator's linked-programs dialog, the device-service simulator alone
or beside the configurator, and Wine's own notepad (linked) and winemine (not
linked) clicked with real X input."""
import json
import os
import shutil
import subprocess
import time

import pytest

from r58driver import (BIN, MAIN_TITLE, WINE_EXEC, Skin, answer_file_dialog,
                       click_window_at, find_windows, per_user_folder, per_user_root,
                       profile_section, r58ctl, read_ini, screen_size, screenshot_area,
                       screenshot_window, untitled_windows, wait_until, white_pixels, wine_env,
                       wine_prefix, write_ini_value, xdotool)

NOTEPAD = "C:\\windows\\system32\\notepad.exe"
WINEMINE = "C:\\windows\\system32\\winemine.exe"
NOTEPAD_TITLE = "Untitled - Notepad"
MINE_TITLE = "WineMine"
# Where both programs open (their own settings in the registry): apart from
# each other and above the configurator's centred window.
NOTEPAD_AT = {"iWindowPosX": 40, "iWindowPosY": 40, "iWindowPosDX": 600, "iWindowPosDY": 400}
MINE_AT = {"Xpos": 1300, "Ypos": 100}
IN_NOTEPAD = (340, 120)
IN_MINE = (1360, 75)  # its title bar
OSD_SIZE = (420, 90)  # bottom centre, 120 pixels above the screen's edge
OSD_ACCENT = (1, 204, 236)


def wine(*args):
    subprocess.run([WINE_EXEC, *map(str, args)], env=wine_env(), capture_output=True, timeout=120)


@pytest.fixture(scope="module", autouse=True)
def window_places():
    for key, value in NOTEPAD_AT.items():
        wine("reg", "add", "HKCU\\Software\\Microsoft\\Notepad", "/v", key, "/t", "REG_DWORD",
             "/d", value, "/f")
    for key, value in MINE_AT.items():
        wine("reg", "add", "HKCU\\Software\\Microsoft\\WinMine", "/v", key, "/t", "REG_DWORD",
             "/d", value, "/f")


class Desktop:
    """The programs a test starts beside the service; ended by their ids."""

    def __init__(self):
        self.processes = []

    def start(self, *command):
        self.processes.append(subprocess.Popen([WINE_EXEC, *command], env=wine_env(),
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))

    def open(self, program, title):
        self.start(program)
        return wait_until(lambda: (find_windows(title) or [None])[0], 30, what=title)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.kill()
                process.wait()


@pytest.fixture
def desktop():
    run = Desktop()
    yield run
    run.stop()
    wine(os.path.join(BIN, "hid.exe"), "--quit")


def linked_settings(path):
    """Six profiles, profile 1 active and current, notepad linked to profile 2."""
    r58ctl("settings", "init", path)
    r58ctl("profile", "use", path, 1)
    write_ini_value(path, "Profile2Setting", "Profil_Name", "Notes")
    added = r58ctl("link", "add", path, 2, NOTEPAD)
    assert '"name": "notepad.exe"' in added.stdout
    return path


def fresh_per_user_folder():
    shutil.rmtree(os.path.join(per_user_root(), "Kestrelon"), ignore_errors=True)
    os.makedirs(per_user_folder())
    return os.path.join(per_user_folder(), "GamingMouse")


def journal():
    path = os.path.join(per_user_folder(), "hid-journal.jsonl")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def wait_lines(count, timeout=20):
    return wait_until(lambda: len(journal()) >= count and journal(), timeout,
                      what="%d journal lines" % count)


def active_in_file():
    settings = read_ini(os.path.join(per_user_folder(), "GamingMouse"))["setting"]
    return int(settings["active"]), int(settings["current"])


def click(point):
    xdotool("mousemove", *point)
    time.sleep(0.1)
    xdotool("click", 1)


def osd_shot(name, timeout=10):
    """The on-screen display once it shows (it stays 1.5 seconds), taken as
    often as the screen can be read."""
    width, height = screen_size()
    left = (width - OSD_SIZE[0]) // 2
    top = height - OSD_SIZE[1] - 120

    def shown():
        shot = screenshot_area(left, top, left + OSD_SIZE[0], top + OSD_SIZE[1], name)
        accent = sum(1 for p in shot.getdata() if p == OSD_ACCENT)
        return shot if accent >= OSD_SIZE[0] * 3 else None
    return wait_until(shown, timeout, step=0.02, what="the on-screen display")


def test_the_service_follows_the_program_in_front(desktop):
    settings = linked_settings(fresh_per_user_folder())
    before = read_ini(settings)
    desktop.start(os.path.join(BIN, "hid.exe"))
    time.sleep(2)
    # A started program comes to the front by itself.
    desktop.open("notepad", NOTEPAD_TITLE)
    line = wait_lines(1)[0]
    assert line["message"] == "switch"
    assert line["program"].lower() == NOTEPAD.lower()
    assert line["active"] == 2
    assert line["profile"]["name"] == "Notes"
    assert active_in_file() == (2, 2)

    desktop.open("winemine", MINE_TITLE)
    line = wait_lines(2)[1]
    assert (line["message"], line["active"]) == ("return", 1)
    assert line["program"].lower() == WINEMINE.lower()
    assert active_in_file() == (1, 1)

    click(IN_NOTEPAD)
    # The display names the profile: its dark face, the accent bar, white text.
    pixels = list(osd_shot("program_links_osd.png").getdata())
    assert sum(1 for p in pixels if min(p) > 200) > 100, "no text on the display"
    assert sum(1 for p in pixels if max(p) < 40) > len(pixels) // 2
    assert wait_lines(3)[2]["active"] == 2
    assert active_in_file() == (2, 2)
    click(IN_MINE)
    line = wait_lines(4)[3]
    assert (line["message"], line["active"]) == ("return", 1)
    assert active_in_file() == (1, 1)
    time.sleep(1.5)
    assert len(journal()) == 4, "one line per change of the program in front"

    # Nothing but Active and Current was ever written.
    after = read_ini(settings)
    for section in (before, after):
        del section["setting"]["active"], section["setting"]["current"]
    assert after == before


def test_nothing_switches_while_the_configurator_is_open(program, desktop, tmp_path):
    prepared = linked_settings(str(tmp_path / "GamingMouse"))
    program.start(settings_file=prepared)  # it starts the service itself
    desktop.open("notepad", NOTEPAD_TITLE)
    desktop.open("winemine", MINE_TITLE)
    for point in (IN_NOTEPAD, IN_MINE, IN_NOTEPAD):
        click(point)
        time.sleep(1.0)
    assert journal() == []
    assert active_in_file() == (1, 1)

    program.click("MAIN", "12")  # its close button
    assert program.wait_exit(15)
    assert not find_windows(MAIN_TITLE)
    # The first change of the program in front after it closed decides.
    click(IN_MINE)
    time.sleep(1.0)
    click(IN_NOTEPAD)
    line = wait_lines(1)[-1]
    assert (line["message"], line["active"]) == ("switch", 2)
    assert active_in_file() == (2, 2)


# -- the linked-programs dialog of the profile edit menu

LINKS_TITLE = "Kestrelon_Links"
LINKS = "LINKS_POS"
LIST_ROW = 40


def system_program(name):
    """The Unix path of a program of Wine's system folder, to type into the open dialog."""
    return os.path.join(wine_prefix(), "drive_c", "windows", "system32", name)


def open_links(program):
    """The edit menu's fourth row, "Linked programs…", once the menu shows
    (four rows of 25 below a 5-pixel notch); the dialog once it shows."""
    right, bottom = program.skin.rect("MAIN", "6")[2:]
    menu_at = program.to_screen((right - 83, bottom))
    program.click("MAIN", "6")
    menu = wait_until(lambda: [m for m in untitled_windows() if m[:2] == menu_at], 10,
                      what="the edit menu")
    assert [m[3] for m in menu] == [5 + 4 * 25]
    program.click_at((right - 83 + 40, bottom + 5 + 3 * 25 + 12))
    dialog = program.wait_dialog(LINKS_TITLE)
    program.settle(0.5)
    return dialog


def press(program, dialog, key):
    click_window_at(dialog, program.skin.centre(LINKS, key))


def close_links(program, dialog, key):
    """OK ("3"), Cancel ("2") or the close button ("1")."""
    press(program, dialog, key)
    wait_until(lambda: not find_windows(LINKS_TITLE), 10, what="the dialog to close")


def add_program(program, dialog, name):
    press(program, dialog, "4")
    assert answer_file_dialog(system_program(name), titles=("Open",)) == "Open"


def click_row(program, dialog, row):
    left, top, _, _ = program.skin.rect(LINKS, "6")
    click_window_at(dialog, (left + 120, top + row * LIST_ROW + LIST_ROW // 2))


def rows_with_text(program, dialog, name):
    """How many list rows show text, from a screenshot of the dialog."""
    program.park()
    shot = screenshot_window(dialog, name)
    left, top, right, _ = program.skin.rect(LINKS, "6")
    return sum(1 for row in range(7)
               if white_pixels(shot, (left, top + row * LIST_ROW, right,
                                      top + (row + 1) * LIST_ROW)) > 20)


def links_of(settings, index):
    section = profile_section(settings, index)
    return [(section.get("exename%d" % i, ""), section.get("exepath%d" % i, "")) for i in range(7)
            if section.get("exename%d" % i)]


def apply(program, lines):
    program.click("MAIN", "11")
    return program.wait_journal(lines)[-1]


def test_linked_in_the_configurator_the_profile_follows_the_program(program, desktop, tmp_path):
    prepared = str(tmp_path / "GamingMouse")
    r58ctl("settings", "init", prepared)
    write_ini_value(prepared, "Profile2Setting", "Profil_Name", "Notes")
    r58ctl("link", "add", prepared, 1, WINEMINE)
    program.start(settings_file=prepared)
    started = program.read_bytes("GamingMouse")

    program.click("SYNC", "3")  # the third profile's picture makes it current
    dialog = open_links(program)
    assert rows_with_text(program, dialog, "_links_empty.png") == 0
    add_program(program, dialog, "notepad.exe")
    add_program(program, dialog, "winemine.exe")  # linked to the second profile: it moves
    assert rows_with_text(program, dialog, "links_dialog_En.png") == 2
    close_links(program, dialog, "3")
    # Like every edit, the links wait for the next apply.
    assert program.read_bytes("GamingMouse") == started

    assert apply(program, 1)["active"] == 2
    settings = program.settings()
    assert links_of(settings, 2) == [("notepad.exe", NOTEPAD), ("winemine.exe", WINEMINE)]
    assert links_of(settings, 1) == []
    program.click("SYNC", "1")
    assert apply(program, 2)["active"] == 0
    program.click("MAIN", "12")
    assert program.wait_exit(15)

    desktop.open("notepad", NOTEPAD_TITLE)
    line = wait_lines(3)[2]
    assert (line["message"], line["active"]) == ("switch", 2)
    assert line["program"].lower() == NOTEPAD.lower()
    assert line["profile"]["name"] == "Notes"
    assert active_in_file() == (2, 2)


def test_cancel_and_close_change_nothing_and_remove_unlinks(program, tmp_path):
    prepared = linked_settings(str(tmp_path / "GamingMouse"))  # notepad in the third profile
    r58ctl("link", "add", prepared, 1, WINEMINE)
    program.start(settings_file=prepared)  # the second profile is current
    apply(program, 1)
    unchanged = program.read_bytes("GamingMouse")

    for key in ("2", "1"):  # Cancel, the close button
        dialog = open_links(program)
        add_program(program, dialog, "notepad.exe")
        click_row(program, dialog, 0)
        press(program, dialog, "5")  # winemine goes
        assert rows_with_text(program, dialog, "_links_edited.png") == 1
        close_links(program, dialog, key)
        apply(program, 2 if key == "2" else 3)
        assert program.read_bytes("GamingMouse") == unchanged, "closed with %s" % key

    dialog = open_links(program)
    press(program, dialog, "5")  # no row is selected: nothing goes
    assert rows_with_text(program, dialog, "_links_unselected.png") == 1
    click_row(program, dialog, 0)
    press(program, dialog, "5")
    assert rows_with_text(program, dialog, "_links_removed.png") == 0
    close_links(program, dialog, "3")
    apply(program, 4)
    settings = program.settings()
    assert links_of(settings, 1) == []
    assert links_of(settings, 2) == [("notepad.exe", NOTEPAD)]


def test_seven_programs_at_most(program, tmp_path):
    prepared = str(tmp_path / "GamingMouse")
    r58ctl("settings", "init", prepared)
    for i in range(7):
        r58ctl("link", "add", prepared, 0, "C:\\Tools\\tool%d.exe" % i)
    program.start(settings_file=prepared)
    dialog = open_links(program)
    assert rows_with_text(program, dialog, "links_dialog_full.png") == 7
    press(program, dialog, "4")  # disabled: no open dialog
    program.settle(2.0)
    assert not find_windows("Open")

    click_row(program, dialog, 6)
    press(program, dialog, "5")
    add_program(program, dialog, "notepad.exe")
    assert rows_with_text(program, dialog, "_links_full_again.png") == 7
    close_links(program, dialog, "3")
    apply(program, 1)
    names = [name for name, _ in links_of(program.settings(), 0)]
    assert names == ["tool%d.exe" % i for i in range(6)] + ["notepad.exe"]


def test_the_dialog_in_czech(program, tmp_path):
    prepared = str(tmp_path / "GamingMouse")
    r58ctl("settings", "init", prepared)
    write_ini_value(prepared, "Setting", "lan_id", 0)
    r58ctl("link", "add", prepared, 0, NOTEPAD)
    r58ctl("link", "add", prepared, 0, WINEMINE)
    program.skin = Skin("Cs")
    program.start(settings_file=prepared)
    dialog = open_links(program)
    click_row(program, dialog, 0)
    assert rows_with_text(program, dialog, "links_dialog_Cs.png") == 2
    close_links(program, dialog, "2")
