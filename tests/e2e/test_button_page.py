"""The button page used like a person: function menus and their submenus,
the primary-function rule, and the macro and pattern pop-ups, with the
results read from the settings file and the simulator's journal."""
import time

from r58driver import (FUNCTION_ROW, SELECT_ROW, assign_through_popup, SELECT_SIZE, WARNING_TITLE, choose_in_popup, click_screen,
                       click_window_at, confirm_popup, find_windows, hover_for_tip,
                       hover_into_submenu, open_function_menu,
                       pick_function, pick_in_submenu, press_warning_ok, screenshot_area,
                       screenshot_window, select_popup_point, settings_dump, wait_until,
                       wait_window_of_size, window_geometry, window_gone, write_macro_library,
                       xdotool)

MACRO_CODE, PATTERN_CODE = 0xA6, 0xA7
BURST = [(0x14, 1), (0xFF, 50), (0x14, 0)]


def macro_library(tmp_path):
    """"Reload" (number 3, plays once) and "Burst" (number 7, repeats while
    held, three events)."""
    return write_macro_library(str(tmp_path / "MacroSetting"), [
        (3, "Reload", [(0x15, 1), (0x15, 0)], 0), (7, "Burst", BURST, 2)])


def bright_pixels(shot, box):
    """Pixels of white text in a box of a screenshot."""
    return sum(1 for p in shot.crop(box).convert("L").getdata() if p > 200)


def apply_and_read(program):
    program.click("MAIN", "11")
    profile = program.wait_journal(1)[-1]["profile"]
    return profile["buttons"], settings_dump(program.file("GamingMouse"))["profiles"][0]["buttons"]


def test_menu_and_submenu_picks_reach_the_settings_and_the_device(program):
    program.start()
    # Row 2: "Double click", the sixth item.
    pick_function(program, 1, 5)
    # Row 3: through the DPI group into its submenu, photographed with both open.
    menu = open_function_menu(program, 2)
    submenu = hover_into_submenu(menu, 9)
    program.settle(0.6)
    program.screenshot("button_page_menu_submenu.png", park=False)
    # The menus reach below the window: the screen around them.
    left, top = menu
    shot = screenshot_area(left, top, submenu[0] + 220, submenu[1] + 9 * FUNCTION_ROW,
                           "function_menu_submenu.png")
    sx, sy = submenu[0] - left, submenu[1] - top
    # The submenu's eight rows stand beside the DPI row, the page below them.
    assert bright_pixels(shot, (sx, sy, sx + 200, sy + FUNCTION_ROW)) > 20
    assert bright_pixels(shot, (sx, sy + 8 * FUNCTION_ROW, sx + 200, sy + 9 * FUNCTION_ROW)) == 0
    pick_in_submenu(submenu, 9, 3)  # "Sniper (hold)"
    journal, stored = apply_and_read(program)
    assert journal[1]["code"] == 0xA5
    assert journal[2]["code"] == 0xC3
    assert stored[1]["code"] == 0xA5 and stored[2]["code"] == 0xC3
    # The other rows keep their functions.
    assert [b["code"] for b in journal[3:6]] == [0xC2, 0xA4, 0xA3]


def test_taking_the_primary_function_from_its_only_button_is_refused(program):
    program.start()
    pick_function(program, 0, 1)  # "Right click" for the only "Left click" button
    press_warning_ok(program)
    pick_function(program, 0, 0)  # picking "Left click" again is accepted silently
    program.settle(1.0)
    assert not find_windows(WARNING_TITLE)
    journal, stored = apply_and_read(program)
    assert journal[0]["code"] == 0xA0 and stored[0]["code"] == 0xA0


def test_a_macro_chosen_in_the_pop_up_is_copied_into_the_slot_by_the_apply(program, tmp_path):
    program.start(files={"MacroSetting": macro_library(tmp_path)})
    pick_function(program, 4, 6)  # row 5: "Macro…"
    popup = wait_window_of_size(SELECT_SIZE)
    choose_in_popup(program, popup, 1)  # "Burst"
    # "Repeat n times" from the repeat menu, then a count past the limit.
    click_screen(select_popup_point(popup, program.skin, "4"))
    px, py, pw, ph = window_geometry(popup)
    left, _, _, bottom = program.skin.rect("SEL_MACRO_POS", "4")
    repeat_n_times = (px + left + 40, py + bottom + 33 + 16)  # the menu's second row
    xdotool("mousemove", *repeat_n_times)
    program.settle(0.5)
    screenshot_area(px, py, px + pw, py + ph + 4 * 33, "popup_macro_repeat_menu.png")
    click_screen(repeat_n_times)
    click_screen(select_popup_point(popup, program.skin, "5"))
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "--delay", 60, "20")
    program.settle(0.5)
    screenshot_window(popup, "popup_macro.png")
    confirm_popup(program, popup)

    journal, stored = apply_and_read(program)
    assert journal[4]["code"] == MACRO_CODE
    number = journal[4]["library"]
    assert stored[4]["library"] == number
    assert journal[4]["count"] == len(BURST)
    assert [tuple(e) for e in stored[4]["events"]] == BURST
    assert (stored[4]["repeat_type"], stored[4]["repeat_times"]) == (1, 15)


def test_left_alone_the_macro_pop_up_gives_the_macros_own_repeat(program, tmp_path):
    program.start(files={"MacroSetting": macro_library(tmp_path)})
    assign_through_popup(program, 3, 6, 1)
    _, stored = apply_and_read(program)
    assert stored[3]["code"] == MACRO_CODE
    assert (stored[3]["repeat_type"], stored[3]["repeat_times"]) == (2, 0)


def test_a_pattern_chosen_in_the_pop_up_is_applied(program):
    program.start()
    pick_function(program, 5, 7)  # row 6: "Recoil control…"
    popup = wait_window_of_size(SELECT_SIZE)
    choose_in_popup(program, popup, 2)  # "TOMPSON"
    program.settle(0.3)
    screenshot_window(popup, "popup_pattern.png")
    confirm_popup(program, popup)
    journal, stored = apply_and_read(program)
    assert journal[5]["code"] == PATTERN_CODE
    assert journal[5]["library"] == 2
    assert journal[5]["count"] == 5  # one shot: five events
    assert stored[5]["events"][0] == [2 + 2, 1]  # fired with the code of number 2


def test_cancelling_the_pop_up_changes_nothing(program, tmp_path):
    program.start(files={"MacroSetting": macro_library(tmp_path)})
    pick_function(program, 4, 6)
    popup = wait_window_of_size(SELECT_SIZE)
    choose_in_popup(program, popup, 1)
    click_screen(select_popup_point(popup, program.skin, "2"))
    wait_until(lambda: window_gone(popup), 10, what="the pop-up to close")
    journal, _ = apply_and_read(program)
    assert journal[4]["code"] == 0xA4


def no_popup_comes(seconds=2.0):
    """Whether no selection pop-up opens within a few seconds."""
    try:
        wait_window_of_size(SELECT_SIZE, seconds)
    except AssertionError:
        return True
    return False


def test_a_fifth_macro_or_pattern_button_is_refused(program, tmp_path):
    program.start(files={"MacroSetting": macro_library(tmp_path)})
    for row, item, list_row in ((1, 6, 0), (2, 6, 1), (3, 7, 2), (4, 6, 0)):
        assign_through_popup(program, row, item, list_row)
    for item in (6, 7):  # "Macro…" and "Recoil control…" for row 6
        pick_function(program, 5, item)
        press_warning_ok(program)
        assert no_popup_comes(), "a pop-up opened for a fifth button"
    # A row that holds a macro may choose another one.
    pick_function(program, 4, 6)
    popup = wait_window_of_size(SELECT_SIZE)
    choose_in_popup(program, popup, 1)
    confirm_popup(program, popup)

    journal, stored = apply_and_read(program)
    assert [b["code"] for b in journal[:6]] == [0xA0, MACRO_CODE, MACRO_CODE, PATTERN_CODE,
                                                MACRO_CODE, 0xA3]
    assert [b["code"] for b in stored[:6]] == [b["code"] for b in journal[:6]]
    assert [stored[r]["library"] for r in (1, 2, 3, 4)] == [3, 7, 2, 7]


def test_each_wheel_turn_over_the_pop_ups_list_scrolls_it_one_row(program, tmp_path):
    numbers = list(range(40, 70))
    library = write_macro_library(str(tmp_path / "MacroSetting"), [
        (n, "Macro %d" % n, [(0x15, 1), (0x15, 0)], 0) for n in numbers])
    program.start(files={"MacroSetting": library})
    pick_function(program, 4, 6)
    popup = wait_window_of_size(SELECT_SIZE)
    left, top, right, bottom = program.skin.rect("SEL_MACRO_POS", "6")
    assert (bottom - top) // SELECT_ROW < len(numbers), "the list must be longer than its window"
    xdotool("mousemove", *select_popup_point(popup, program.skin, "6", dx=120,
                                             dy=SELECT_ROW + SELECT_ROW // 2))
    program.settle(0.3)
    for _ in range(5):
        xdotool("click", 5)  # wheel down
        program.settle(0.2)
    xdotool("click", 4)  # and one up
    program.settle(0.5)
    screenshot_window(popup, "popup_macro_scrolled.png")
    choose_in_popup(program, popup, 0)  # the top row shown
    confirm_popup(program, popup)
    _, stored = apply_and_read(program)
    assert stored[4]["code"] == MACRO_CODE
    assert stored[4]["library"] == numbers[4], "four rows down, not %d" % (
        numbers.index(stored[4]["library"]) if stored[4]["library"] in numbers else -1)


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def test_a_function_button_tips_the_function_it_holds(program):
    program.start()
    # Rows by their slot: slot 6 holds "Forward" at the start.
    rows = [(0, "Left click"), (5, "Forward")]
    for row, function in rows:
        point = program.to_screen(centre(program.skin.indirect_rect("MOUSE", "F%d" % (row + 1))))
        assert function in hover_for_tip(point, function)
        program.park()
    pick_function(program, 5, 5)  # "Double click": the tip follows the pick
    program.park()
    point = program.to_screen(centre(program.skin.indirect_rect("MOUSE", "F6")))
    tips = hover_for_tip(point, "Double click")
    assert "Double click" in tips and "Forward" not in tips


PREFERENCES_TITLE = "Kestrelon_Preference"


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def test_the_row_and_the_profile_under_the_pointer_light_only_in_the_active_window(program):
    program.start()
    skin = program.skin
    # The pointer on the lowest row's function button lights the row's label
    # beside it (the preferences dialog leaves that row uncovered); on
    # profile 2's picture it lights the profile's name.
    row = max(range(1, 7), key=lambda n: skin.indirect_rect("MOUSE", "F%d" % n)[1])
    cases = [(centre(skin.indirect_rect("MOUSE", "F%d" % row)),
              skin.indirect_rect("MOUSE", "F%d" % (20 + row))),
             (centre(skin.rect("SYNC", "2")), skin.rect("SYNC", "12"))]
    still = program.wait_still()

    def lit(area):
        return program.screenshot(park=False).crop(area).tobytes() != still.crop(area).tobytes()

    for pointer, area in cases:
        program.move(pointer)
        wait_until(lambda: lit(area), 5, what="%s lit under the pointer" % (area,))
        program.screenshot("hover_lit_%d_%d.png" % area[:2], park=False)
        program.park()
        wait_until(lambda: not lit(area), 5, what="%s back once the pointer left" % (area,))

    program.click("MAIN", "2")
    dialog = program.wait_dialog(PREFERENCES_TITLE)
    program.settle(0.8)
    x, y, w, h = window_geometry(dialog)
    ox, oy = program.origin()
    covered = (x - ox, y - oy, x - ox + w, y - oy + h)
    before = program.screenshot()
    for pointer, area in cases:
        assert not overlaps(area, covered) and not overlaps(pointer + pointer, covered)
        program.move(pointer)
        time.sleep(1.0)  # five rounds of the hover timers
        shot = program.screenshot("hover_behind_preferences.png", park=False)
        assert shot.crop(area).tobytes() == before.crop(area).tobytes(), \
            "%s lit while the preferences were active" % (area,)
    click_window_at(dialog, skin.centre("OPTION_POS", "1"))
    wait_until(lambda: not find_windows(PREFERENCES_TITLE), 10, what="the preferences to close")
