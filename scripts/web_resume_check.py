#!/usr/bin/python3
"""A level left in the middle comes back as it was in the browser build, checked from outside.

  web_resume_check.py FOLDER [--out DIR]

FOLDER is the site (build-web/site). On a fresh browser profile: the bot plays for ten and a half game seconds
(the first level, then two of the second level's three answers), then the browser is killed, as a phone ends a tab in the
background; ?settings=dump shows the "LevelProgress" the page kept; then the page is opened again as a
player opens it, a finger taps Play (and closes a how-to-play card if one comes), and the level's
picture is saved (DIR/resumed-level.png, beside before-the-kill.png) with the two answers on its board.
Exit 0 when the kept progress names two answers, 1 otherwise; the pictures are for the eye.
"""
import argparse
import json
import os
import shutil
import sys
import tempfile

import web_page_driver as driver
import web_phone_checks as phone

QUERY = "?seed=1&now=2026-03-15T11:00:00"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("--out", help="keep the pictures in this folder")
    args = parser.parse_args()
    server, port = driver.serve(args.folder)
    base = f"http://127.0.0.1:{port}/index.html"
    profile = tempfile.mkdtemp(prefix="wordwheel-web-profile-")
    out = args.out or tempfile.mkdtemp(prefix="wordwheel-web-resume-")
    os.makedirs(out, exist_ok=True)
    failures = []
    try:
        browser = driver.Browser(profile, 1.0)
        browser.open(base + QUERY + "&autoplay=2&seconds=10.5")
        if not browser.wait_for("Page = the run ended", 60):
            failures.append("the bot's ten and a half seconds did not end")
        browser.screenshot(os.path.join(out, "before-the-kill.png"))
        browser.kill()

        browser = driver.Browser(profile, 1.0)
        browser.echo = False
        browser.open(base + "?settings=dump")
        browser.wait_for("Page = the run ended", 60)
        settings = driver.dumped_settings(browser.console) or {}
        browser.kill()
        progress = settings.get("LevelProgress")
        print(f"kept after the kill: LevelProgress = {progress}", flush=True)
        found = json.loads(progress).get("found", []) if progress else []
        if len(found) != 2:
            failures.append(f"the kept progress names {len(found)} answers, not 2")

        browser = driver.Browser(profile, 1.0)
        browser.open(base + QUERY)
        browser.wait_for("Page = first frame drawn", 60)
        browser.pump(1.5)  # the start gate and the buttons' fade
        phone.touch(browser, [(195, 460)])  # Play
        browser.pump(2.0)
        # A level that teaches opens with its how-to-play card over the board until the player closes it.
        if phone.comes_up(browser, lambda: phone.is_red(phone.pixel(browser, 289, 252)), seconds=3.0):
            phone.touch(browser, [(297, 252)])
            browser.pump(1.0)
        shot = browser.screenshot(os.path.join(out, "resumed-level.png"))
        browser.close()
        print(f"the level opened again: {shot}", flush=True)
    finally:
        driver.stop(server)
        shutil.rmtree(profile, ignore_errors=True)
        if not args.out:
            shutil.rmtree(out, ignore_errors=True)
    for failure in failures:
        print("web resume check: " + failure, file=sys.stderr)
    if not failures:
        print("web resume check: passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
