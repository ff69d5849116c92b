"""The main window used like a person: tabs, window commands, dragging,
reset and background picture."""
import os
import subprocess

from PIL import Image, ImageChops

from r58driver import (BIN, WARNING_TITLE, answer_file_dialog, click_window_at, find_windows,
                       per_user_root, profile_section, screen_size, send_to_program, slider_point,
                       untitled_windows, wait_idle, wait_until, window_geometry, windows_path,
                       wine_env, xdotool)

PAGE_AREA = (421, 155, 1091, 605)
TABS = {"buttons": "7", "sensitivity": "8", "library": "99", "lighting": "9"}


def page_area(image):
    return image.crop(PAGE_AREA)


def differs(a, b):
    return ImageChops.difference(a, b).getbbox() is not None


def test_window_has_the_masks_size_and_is_centred(program):
    program.start()
    mask = Image.open(os.path.join(BIN, "skins", "Main", "Main_mask.bmp"))
    assert program.size() == mask.size
    x, y = program.origin()
    screen_w, screen_h = screen_size()
    assert abs(x - (screen_w - mask.size[0]) // 2) <= 1
    assert abs(y - (screen_h - mask.size[1]) // 2) <= 1


def test_each_tab_shows_its_own_page(program):
    program.start()
    pages = {}
    first = None
    for name, key in TABS.items():
        program.click("MAIN", key)
        shot = program.screenshot()
        first = first or shot
        pages[name] = page_area(shot)
    names = list(pages)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            assert differs(pages[a], pages[b]), "%s and %s look the same" % (a, b)
    # Back to the first tab: the whole window as before, tabs included.
    program.click("MAIN", TABS["buttons"])
    assert not differs(program.screenshot(), first)


def test_apply_sends_the_profile_on_screen_once(program):
    program.start()
    program.click("SYNC", "2")  # the second profile's picture
    program.click("MAIN", "11")
    lines = program.wait_journal(1)
    program.settle(1.0)
    lines = program.journal()
    assert len(lines) == 1
    assert lines[0]["message"] == "apply"
    assert lines[0]["active"] == 1
    assert lines[0]["profile"]["name"] == program.settings()["profile1setting"]["profil_name"]
    assert program.settings()["setting"]["active"] == "1"
    assert program.running()


def test_apply_and_close_sends_then_ends(program):
    program.start()
    program.click("MAIN", "10")
    assert program.wait_exit(15)
    assert len(program.wait_journal(1)) == 1


def test_close_escape_and_enter(program):
    program.start()
    before = program.read_bytes("GamingMouse")
    program.key("Return")
    assert program.running(), "Enter closed the window"
    program.click("SYNC", "3")  # a change that closing must not save
    program.key("Escape")
    assert program.wait_exit(10)
    assert program.read_bytes("GamingMouse") == before

    program.start()
    before = program.read_bytes("GamingMouse")
    program.click("MAIN", "12")
    assert program.wait_exit(10)
    assert program.read_bytes("GamingMouse") == before
    assert program.journal() == []


def test_a_press_on_a_free_spot_drags_the_window(program):
    program.start()
    x, y = program.origin()
    program.drag((600, 640), (500, 600))
    # The last moves of the drag may reach the window a moment after the release.
    target = (x - 100, y - 40)
    try:
        wait_until(lambda: program.origin() == target, 5, what="the window to follow the drag")
    except AssertionError:
        assert program.origin() == target  # says where it stopped


def test_reset_asks_first_and_tells_the_service(program):
    program.start()
    before = program.read_bytes("GamingMouse")
    program.click("MAIN", TABS["lighting"])
    program.click("MAIN", "13")
    warning = program.wait_dialog(WARNING_TITLE)
    # OK stands 69 pixels right of its place in the two-button layout.
    wx, wy, _, _ = window_geometry(warning)
    left, top, right, bottom = program.skin.rect("WARN_POS", "2")
    xdotool("mousemove", wx + (left + right) // 2 + 69, wy + (top + bottom) // 2)
    xdotool("click", 1)
    wait_until(lambda: not find_windows(WARNING_TITLE), 10, what="the warning to close")
    lines = program.wait_journal(1)
    assert [line["message"] for line in lines] == ["reset"]
    assert program.read_bytes("GamingMouse") == before


def test_background_picture_is_shown_and_cancel_restores_the_default(program, tmp_path):
    program.start()
    program.click("MAIN", TABS["lighting"])
    default = program.screenshot().crop((320, 10, 1160, 690))
    # A plain red picture in a folder the program can reach.
    picture = os.path.join(per_user_root(), "red.jpg")
    Image.new("RGB", (320, 240), (200, 20, 20)).save(picture, quality=95)

    program.click("MAIN", "20")
    choose_file(program, picture)
    shown = program.screenshot().crop((320, 10, 1160, 690))
    red, green, blue = shown.getpixel((40, 640))
    assert red > 120 and green < 60 and blue < 60, (red, green, blue)

    program.click("MAIN", "20")
    dialog = program.wait_dialog("Open")
    program.settle(1.0)
    xdotool("windowactivate", "--sync", dialog)
    xdotool("key", "Escape")
    wait_until(lambda: not find_windows("Open"), 10, what="the file dialog to close")
    program.settle(1.0)
    after = program.screenshot("background_default.png").crop((320, 10, 1160, 690))
    assert not differs(after, default), ImageChops.difference(after, default).getbbox()


def choose_file(program, unix_path):
    """Types a path into the system's open dialog as a person would."""
    answer_file_dialog(unix_path, titles=("Open",))


def test_pages_in_both_languages_are_photographed(program, tmp_path):
    """Screenshots of every page for the eye, in English and in Czech."""
    from r58driver import Program, Skin, make_settings
    for language, lan_id in (("En", 1), ("Cs", 0)):
        settings = make_settings(str(tmp_path / ("GamingMouse" + language)), lan_id=lan_id)
        run = program if language == "En" else Program("Cs")
        run.skin = Skin(language)
        run.start(settings_file=settings)
        shots = []
        for name, key in TABS.items():
            run.click("MAIN", key)
            shots.append(run.screenshot("main_%s_%s.png" % (name, language)))
        # Every page shows the skin, not an unpainted window.
        for shot in shots:
            assert len(shot.getcolors(1 << 16) or range(70000)) > 50
        run.stop()


# -- help, minimise and the window bar's close

def set_pdf_handler(record):
    """Makes a command that writes the path it is given into `record` the
    shell's open action for ".pdf" files in this prefix (Wine's shell reads
    the machine's classes only); the earlier file type of ".pdf" is returned."""
    query = subprocess.run(["wine", "reg", "query", "HKCR\\.pdf", "/ve"], env=wine_env(),
                           capture_output=True, text=True, timeout=60).stdout.split()
    earlier = query[-1] if "REG_SZ" in query else ""
    command = 'C:\\windows\\system32\\cmd.exe /c echo "%%1">"%s"' % windows_path(record)
    set_default_value("HKCR\\R58Test.Document\\shell\\open\\command", command)
    set_default_value("HKCR\\.pdf", "R58Test.Document")
    return earlier


def set_default_value(key, value):
    subprocess.run(["wine", "reg", "add", key, "/ve", "/d", value, "/f"], env=wine_env(),
                   capture_output=True, check=True, timeout=60)


def test_f1_opens_the_help_document_through_the_shell(program):
    record = os.path.join(per_user_root(), "opened-document.txt")
    if os.path.exists(record):
        os.remove(record)
    earlier = set_pdf_handler(record)
    try:
        opened = press_f1_and_wait(program, record)
    finally:
        set_default_value("HKCR\\.pdf", earlier)
    document = os.path.join(BIN, "Help", "Help.pdf")
    path = opened.decode("cp1252").strip().strip('"')
    assert path.lower() == windows_path(document).lower()


def press_f1_and_wait(program, record):
    """The program's F1 and what the .pdf handler then recorded."""
    assert os.path.exists(os.path.join(BIN, "Help", "Help.pdf")), "the build makes the guide"
    program.start()
    before = program.read_bytes("GamingMouse")
    program.click("MAIN", TABS["sensitivity"])  # the window has the keyboard
    program.key("F1")
    opened = wait_until(lambda: os.path.exists(record) and open(record, "rb").read(), 20,
                        what="the .pdf handler to run")
    assert program.running()
    assert program.read_bytes("GamingMouse") == before
    assert program.journal() == []
    return opened


def test_minimise_then_the_window_bar_close_writes_nothing(program):
    program.start()
    before = program.read_bytes("GamingMouse")
    width, height = program.size()
    program.click("SYNC", "3")  # a change that closing must not save
    program.click("MAIN", "3")  # minimise
    # Without a window manager Wine shows a minimised window as a small bar
    # at the bottom-left of the screen, which nothing there restores (no
    # task bar; clicks on the bar start Wine's move loop): the restore is
    # not driven here.
    wait_until(lambda: program.size()[0] < width and program.size()[1] < height, 10,
               what="the window to be minimised")
    _, screen_height = screen_size()
    x, y = program.origin()
    assert x == 0 and y + program.size()[1] == screen_height, (x, y)
    program.settle(1.0)
    assert program.running()
    # The service's close request ends the minimised program, which writes nothing.
    send_to_program("close")
    assert program.wait_exit(15)
    assert program.read_bytes("GamingMouse") == before
    assert program.journal() == []

    program.start()
    before = program.read_bytes("GamingMouse")
    program.click("SYNC", "3")
    program.click("MAIN", "4")  # the window bar's close
    assert program.wait_exit(10)
    assert program.read_bytes("GamingMouse") == before
    assert program.journal() == []


def test_reset_answered_with_cancel_or_the_close_button_changes_nothing(program):
    program.start()
    before = program.read_bytes("GamingMouse")
    program.click("MAIN", TABS["lighting"])
    program.click("LIGHT_SELRECT", "9")  # green: a change a reset would undo
    for key in ("3", "1"):  # Cancel, then the warning's close button
        program.click("MAIN", "13")
        warning = program.wait_dialog(WARNING_TITLE)
        program.settle(0.5)
        click_window_at(warning, program.skin.centre("WARN_POS", key))
        wait_until(lambda: not find_windows(WARNING_TITLE), 10, what="the warning to close")
        program.settle(1.0)
        assert program.journal() == [], "the service was told to reset"
        assert program.read_bytes("GamingMouse") == before
    program.click("MAIN", "11")
    lines = program.wait_journal(1)
    program.settle(1.0)
    assert [line["message"] for line in program.journal()] == ["apply"]
    assert lines[0]["profile"]["lighting"]["colors"] == ["#00FF00"] * 7


# -- popup menus close on the next command, click or slider move

def menus_at(program, client_point):
    """The popup menus whose top-left corner is at a client point of the window."""
    program.park()
    ox, oy = program.origin()
    target = (ox + client_point[0], oy + client_point[1])
    return [g for g in untitled_windows() if g[:2] == target]


def open_menu_at(program, button_point, menu_corner):
    program.click_at(button_point)
    wait_until(lambda: menus_at(program, menu_corner), 10, what="the menu to open")
    # A button takes no second click within half a second of the click it
    # reported (a person's next click comes later): the menu opened with that click.
    program.settle(0.7)


def assert_closed(program, menu_corner):
    """The menu is gone and no menu opened again in its place once the
    program has done its work (a busy machine may take a while)."""
    wait_until(lambda: not menus_at(program, menu_corner), 10, what="the menu to close")
    wait_idle("KestrelonR58.exe")
    program.settle(0.8)
    assert menus_at(program, menu_corner) == [], "a menu opened again"


def test_a_second_click_a_free_spot_a_slider_or_a_command_closes_a_menu_and_picks_nothing(
        program):
    program.start()
    before = profile_section(program.settings(), 0)
    skin = program.skin
    left, top, right, bottom = skin.indirect_rect("MOUSE", "F2")
    function = ((left + right) // 2, (top + bottom) // 2)
    open_menu_at(program, function, (right, top))
    program.click_at(function)  # only closes the menu
    assert_closed(program, (right, top))
    open_menu_at(program, function, (right, top))  # the next click opens it again
    program.click_at((600, 640))  # a free spot of the page
    assert_closed(program, (right, top))

    program.click("MAIN", TABS["sensitivity"])
    level = skin.rect("SENSITIVITY", "4")  # level 3, the shown one
    level_centre = ((level[0] + level[2]) // 2, (level[1] + level[3]) // 2)
    open_menu_at(program, level_centre, (level[0], level[3]))
    program.click_at(level_centre)
    assert_closed(program, (level[0], level[3]))
    open_menu_at(program, level_centre, (level[0], level[3]))
    # The double-click speed slider, clear of the menu: 4 to 8.
    program.drag(slider_point(skin, "7", 4, 1, 10), slider_point(skin, "7", 8, 1, 10))
    assert_closed(program, (level[0], level[3]))
    open_menu_at(program, level_centre, (level[0], level[3]))
    program.click("MAIN", TABS["lighting"])  # a command closes it too
    assert_closed(program, (level[0], level[3]))

    effect = skin.rect("MOUSE", "14")
    open_menu_at(program, skin.centre("MOUSE", "14"), (effect[0], effect[3]))
    program.click("MOUSE", "14")
    assert_closed(program, (effect[0], effect[3]))
    open_menu_at(program, skin.centre("MOUSE", "14"), (effect[0], effect[3]))
    program.click_at((600, 650))  # a free spot of the lighting page
    assert_closed(program, (effect[0], effect[3]))

    program.click("MAIN", "11")
    program.wait_journal(1)
    after = profile_section(program.settings(), 0)
    assert after.pop("dbclick_speed") == "8"
    before.pop("dbclick_speed")
    # A first start's file leaves the names empty; the program gives the defaults.
    assert after.pop("profil_name") == "Profile 1"
    before.pop("profil_name")
    assert after == before
