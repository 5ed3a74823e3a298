"""What a phone player does to the page beyond a bot's play, checked over the DevTools protocol:
scripts/web_page_driver.py's smoke test runs this on a second start of the page, with its server gone
and a shared link's tracking in the address, in a browser that keeps Chromium's own rule for sound
(an AudioContext runs only after a user activation, as on a phone).

  - the page starts from the service worker (no server), ignoring the tracking, and draws;
  - a finger on Play opens the level, and sound runs after that tap;
  - a finger spells on the wheel (the picture is taken mid-swipe);
  - sound sleeps while another tab is in front and runs again when the page is back;
  - a rotate to landscape keeps the level on the screen, laid out for it with buttons a finger hits
    (the hint button's red disc at least 44 CSS px across);
  - the browser's prefers-reduced-motion reaches the game while it runs;
  - on a display slower than the browser's, the game keeps the clock's pace.
Each returns a list of what failed, in words.
"""
import base64
import os

import web_page_driver as driver

TRACKING = "&fbclid=IwAR0smoke&utm_source=smoke"


def evaluate(browser, expression):
    return browser.call("Runtime.evaluate", expression=expression)["result"].get("value")


def audio_state(browser):
    return evaluate(browser, "(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'")


def audio_becomes(browser, wanted, seconds=3.0):
    """Waits for the page's AudioContext to be in state `wanted`; the state it ended in."""
    state = audio_state(browser)
    for _ in range(int(seconds / 0.1)):
        if state == wanted:
            break
        browser.pump(0.1)
        state = audio_state(browser)
    return state


def touch(browser, points):
    """One finger: down at the first point, through the rest, up at the last."""
    browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": points[0][0], "y": points[0][1]}])
    for x, y in points[1:]:
        browser.pump(0.05)
        browser.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y}])
    browser.pump(0.05)
    browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def pixel(browser, x, y):
    shot = browser.call("Page.captureScreenshot", format="png", clip={"x": x, "y": y, "width": 2, "height": 2, "scale": 1})
    return driver.png_pixels(base64.b64decode(shot["data"]))[0][0]


def comes_up(browser, seen, seconds=8.0):
    """Waits until `seen()` holds; whether it did in time."""
    for _ in range(int(seconds / 0.1)):
        if seen():
            return True
        browser.pump(0.1)
    return seen()


def is_red(rgb):
    r, g, b = rgb
    return r > 180 and g < 120 and b < 130


def is_wheel(rgb):
    # The level's wheel is cream (grey under level 1's card); the home screen there is red or peach.
    r, g, b = rgb
    return abs(r - g) < 40 and abs(g - b) < 40


# A finger's least target, in CSS px.
LEAST_BUTTON_CSS_PX = 44
# Where the level's hint button stands on an 844x390 screen (its centre at 809, 163, red in the
# first theme): a strip of rows across it, left, top, width, height in CSS px.
LANDSCAPE_HINT_STRIP = (765, 150, 79, 20)


def is_red_or_its_rim(rgb):
    # A themed button's disc is red inside a dark red rim that sets it off from a light background.
    r, g, b = rgb
    return is_red(rgb) or (30 < r < 140 and r > 2 * g and r > 2 * b)


def red_span(browser, x, y, width, height):
    """The widest run from the first to the last pixel of a red disc (its rim included) across the
    rows of a strip of the page, in CSS px: one picture of the strip, not a pixel at a time."""
    shot = browser.call("Page.captureScreenshot", format="png",
                        clip={"x": x, "y": y, "width": width, "height": height, "scale": 1})
    widest = 0
    for row in driver.png_pixels(base64.b64decode(shot["data"])):
        reds = [i for i, rgb in enumerate(row) if is_red_or_its_rim(rgb[:3])]
        if reds:
            widest = max(widest, reds[-1] - reds[0] + 1)
    return widest


def offline_start(browser, base, query, shots, shotcheck):
    failures = []
    browser.open(base + query + TRACKING)
    if not browser.wait_for("Page = first frame drawn", 60):
        return ["with its server gone the page did not start (no service worker kept it?): "
                + " | ".join(line for _, line in browser.console)[-300:]]
    if not browser.wait_for("Page = ignoring what the address holds that is not the game's: fbclid, utm_source", 5):
        failures.append("the tracking in the address was not reported as ignored")
    browser.pump(1.0)  # the home screen's buttons fade in
    if not driver.shot_has_colours(shotcheck, browser.screenshot(os.path.join(shots, "offline-home.png")), 500):
        failures.append("the page started offline looks blank")
    before = audio_state(browser)
    if before != "suspended":
        failures.append(f"sound was {before!r} before any gesture: the browser does not keep the gesture rule, "
                        "so the tap below proves nothing")
    touch(browser, [(195, 460)])  # Play
    after = audio_becomes(browser, "running")
    print(f"phone: sound {before} before a tap, {after} after one", flush=True)
    if after != "running":
        failures.append(f"after a tap the page's AudioContext is {after!r}, not running")
    if not comes_up(browser, lambda: is_wheel(pixel(browser, 195, 700))):
        failures.append("a finger on Play did not open the level")
    # Level 3 opens with a card on the hint and the shuffle: its red close button (a white cross in
    # the middle) comes up, a tap closes it, and the peach background shows again where the card was.
    if not comes_up(browser, lambda: is_red(pixel(browser, 289, 252))):
        failures.append("level 3's card on the hint and the shuffle did not show")
    touch(browser, [(297, 252)])
    if not comes_up(browser, lambda: not is_wheel(pixel(browser, 120, 470))):
        failures.append("a finger on the card's close button did not close it")
    browser.pump(0.3)
    # A swipe from the wheel's top letter to its lower left one, the finger kept on the glass for the
    # picture.
    browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": 195, "y": 565}])
    for step in range(1, 9):
        browser.pump(0.03)
        browser.call("Input.dispatchTouchEvent", type="touchMove",
                     touchPoints=[{"x": 195 - 70 * step / 8, "y": 565 + 123 * step / 8}])
    browser.pump(0.3)
    browser.screenshot(os.path.join(shots, "level-mid-swipe.png"))
    # The word being spelled shows on its cream label above the wheel, where the background is peach.
    if not is_wheel(pixel(browser, 195, 468)):
        failures.append("a finger's swipe over the wheel spelled nothing")
    browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    browser.pump(0.5)

    # Another tab in front, as a player switching apps: the page is hidden and its sound must sleep.
    front = browser.call("Target.createTarget", url="about:blank")["targetId"]
    hidden = audio_becomes(browser, "suspended")
    visibility = evaluate(browser, "document.visibilityState")
    browser.call("Target.closeTarget", targetId=front)
    back = audio_becomes(browser, "running")
    print(f"phone: sound {hidden} while the page is {visibility}, {back} when it is back", flush=True)
    if visibility != "hidden":
        failures.append(f"another tab in front left the page {visibility!r}: the check of sound while hidden did not run")
    elif hidden != "suspended":
        failures.append(f"with the page hidden its AudioContext is {hidden!r}, not suspended")
    if back != "running":
        failures.append(f"back in front the page's AudioContext is {back!r}, not running")

    # A rotate: the page is laid out again to 844x390 and the level stays.
    browser.call("Emulation.setDeviceMetricsOverride", width=driver.HEIGHT, height=driver.WIDTH,
                 deviceScaleFactor=browser.dpr, mobile=True, screenOrientation={"type": "landscapePrimary", "angle": 90})
    browser.pump(1.0)
    landscape = browser.screenshot(os.path.join(shots, "level-landscape.png"))
    if not driver.shot_has_colours(shotcheck, landscape, 500):
        failures.append("the level looks blank in landscape")
    size = evaluate(browser, "[Module.canvas.clientWidth, Module.canvas.clientHeight].join('x')")
    if size != f"{driver.HEIGHT}x{driver.WIDTH}":
        failures.append(f"after the rotate the canvas is {size} CSS px, not {driver.HEIGHT}x{driver.WIDTH}")
    # The landscape layout: the board on the left half, the wheel on the right with its centre 3/4 of
    # the way across and 233 CSS px down.
    if not is_wheel(pixel(browser, driver.HEIGHT * 3 // 4, 233)):
        failures.append("after the rotate the level's wheel is not where it should be")
    hint_px = red_span(browser, *LANDSCAPE_HINT_STRIP)
    print(f"phone: in landscape the hint button's red disc is {hint_px} CSS px across", flush=True)
    if hint_px < LEAST_BUTTON_CSS_PX:
        failures.append(f"in landscape the hint button's red disc is {hint_px} CSS px across, "
                        f"less than a finger's {LEAST_BUTTON_CSS_PX}")
    browser.call("Emulation.setDeviceMetricsOverride", width=driver.WIDTH, height=driver.HEIGHT,
                 deviceScaleFactor=browser.dpr, mobile=True, screenOrientation={"type": "portraitPrimary", "angle": 0})
    browser.pump(0.3)

    # The browser's wish for less motion (prefers-reduced-motion) reaches the running game, and its end too.
    browser.call("Emulation.setEmulatedMedia", features=[{"name": "prefers-reduced-motion", "value": "reduce"}])
    asked = browser.wait_for("Page = the browser asks for reduced motion", 5)
    browser.call("Emulation.setEmulatedMedia", features=[{"name": "prefers-reduced-motion", "value": "no-preference"}])
    ended = browser.wait_for("Page = the browser no longer asks for reduced motion", 5)
    print(f"phone: reduced motion asked {'seen' if asked else 'not seen'}, its end {'seen' if ended else 'not seen'}",
          flush=True)
    if not asked or not ended:
        failures.append("the page's prefers-reduced-motion did not reach the game")
    return failures


# The display called a frame only every third refresh (20 fps on a 60 Hz display), as a slow phone
# or a busy browser does.
SLOW_DISPLAY = """
(function () {
  var refresh = window.requestAnimationFrame.bind(window), count = 0;
  window.requestAnimationFrame = function (callback) {
    function third(stamp) { if (++count % 3) refresh(third); else callback(stamp); }
    return refresh(third);
  };
})();
"""


def game_follows_the_clock(browser, base, query, wait_also=None):
    """Opens `query` with a run of a few seconds on a display three times slower than the browser's:
    the game must take more than one step of 1/60 s a drawn frame (it follows the clock; a game that
    followed the display would step once a frame). Counts, not times: the run's own summary line."""
    script = browser.call("Page.addScriptToEvaluateOnNewDocument", source=SLOW_DISPLAY)["identifier"]
    browser.open(base + query + "&seconds=3")
    ended = browser.wait_for("wordwheel = quit after", 60)
    if wait_also:
        browser.wait_for(wait_also, 30)
    browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)
    line = next((line for _, line in browser.console if "wordwheel = quit after" in line), "")
    if not ended or " frames; drawn " not in line:
        return ["the run with seconds=3 printed no summary"]
    stepped = int(line.split("quit after ")[1].split(" frames")[0])
    drawn = int(line.split("drawn ")[1].split(" ")[0])
    print(f"phone: on a display at a third of its rate, {stepped} game steps in {drawn} drawn frames", flush=True)
    if stepped < 1.5 * drawn:
        return [f"on a slow display the game stepped {stepped} times in {drawn} frames: it follows the display, "
                "not the clock"]
    return []
