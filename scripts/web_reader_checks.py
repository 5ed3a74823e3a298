"""What a screen reader hears from the page, read from Chromium's accessibility tree over the DevTools
protocol (the Accessibility domain), and a level played by keyboard alone as a blind player plays it:
scripts/web_page_driver.py's smoke test runs these.

  - LiveRegion reads the page's live region (#announcer) as the accessibility tree holds it: it must
    be polite and in the tree (hidden from sight only), and every message the game announced is
    collected in order while the test waits (the region keeps only the newest few);
  - level_announced checks what the bot's levels said: the level, each word found, the clear;
  - keyboard_play focuses nothing itself: the page must have put the focus on the game, whose keys
    then spell the level's words (from the shipped level table), a non-word among them, and clear it.
Each check returns a list of what failed, in words.
"""
import itertools
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def level_record(lvid):
    """The wheel letters and answers of level `lvid` in the shipped table (assets/data/WordsGameData.txt)."""
    with open(os.path.join(ROOT, "assets", "data", "WordsGameData.txt"), encoding="utf-8") as table:
        for line in table:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 3 and fields[0] == lvid:
                return fields[1].split(";"), fields[2].split(";")
    raise RuntimeError(f"level {lvid} is not in assets/data/WordsGameData.txt")


def shown_number(lvid, levels_per_chapter=5):
    chapter, level = (int(part) for part in lvid.split("_"))
    return (chapter - 1) * levels_per_chapter + level


def opening_words(lvid):
    """How the game names level `lvid` as it opens (its number, letters one by one, words to find)."""
    letters, answers = level_record(lvid)
    return (f"Level {shown_number(lvid)}, {len(letters)} letters: {' '.join(l.upper() for l in letters)}, "
            f"{len(answers)} words to find")


class LiveRegion:
    """The page's polite live region as Chromium's accessibility tree shows it to a screen reader."""

    def __init__(self, browser):
        self.browser = browser
        self.heard = []  # every message seen, oldest first
        self.seen = set()  # the accessibility tree's text nodes already taken (each message is a new one)
        self.region = None  # the region's DOM node (a backend node id), once the page has it
        self.printed = 0
        browser.call("Accessibility.enable")

    def _find_region(self):
        document = self.browser.call("DOM.getDocument", depth=0)["root"]["nodeId"]
        node = self.browser.call("DOM.querySelector", nodeId=document, selector="#announcer")["nodeId"]
        if not node:
            return None
        return self.browser.call("DOM.describeNode", nodeId=node)["node"]["backendNodeId"]

    def describe(self):
        """The region's own node in the accessibility tree: (ignored, live) as Chromium has them."""
        self.region = self.region or self._find_region()
        if not self.region:
            return None
        node = self.browser.call("Accessibility.getPartialAXTree", backendNodeId=self.region,
                                 fetchRelatives=False)["nodes"][0]
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        return node.get("ignored", False), properties.get("live")

    def poll(self):
        """Takes the messages the region holds now that were not taken before."""
        try:
            self.region = self.region or self._find_region()
            if not self.region:
                return
            texts = self.browser.call("Accessibility.queryAXTree", backendNodeId=self.region,
                                      role="StaticText")["nodes"]
        except RuntimeError:
            self.region = None  # the page went away (a navigation): its next one has a new region
            return
        for text in texts:
            key = text.get("backendDOMNodeId", text["nodeId"])
            name = text.get("name", {}).get("value", "")
            if key in self.seen or not name:
                continue
            self.seen.add(key)
            self.heard.append(name)

    def print_new(self, who):
        for line in self.heard[self.printed:]:
            print(f"screen reader ({who}): {line}", flush=True)
        self.printed = len(self.heard)

    def wait_for(self, text, seconds):
        """Waits until the region has said `text`; whether it did in time."""
        for _ in range(int(seconds / 0.1)):
            self.poll()
            if text in self.heard:
                return True
            self.browser.pump(0.1)
        self.poll()
        return text in self.heard


def region_is_heard(region):
    """The live region exists, is polite and is in the accessibility tree."""
    described = region.describe()
    if described is None:
        return ["the page has no live region (#announcer) for a screen reader"]
    ignored, live = described
    failures = []
    if ignored:
        failures.append("the live region is left out of the accessibility tree: a screen reader never hears it")
    if live != "polite":
        failures.append(f"the live region is aria-live {live!r}, not polite")
    return failures


def level_announced(heard, lvid):
    """The level's opening, each of its answers found and its clear, in that order."""
    letters, answers = level_record(lvid)
    opening = opening_words(lvid)
    cleared = f"Level {shown_number(lvid)} cleared"
    if opening not in heard:
        return [f"level {lvid} opened without its announcement ({opening!r})"]
    start = heard.index(opening)
    if cleared not in heard[start:]:
        return [f"level {lvid}'s clear was not announced ({cleared!r})"]
    end = heard.index(cleared, start)
    missing = [a for a in answers if f"{a.upper()} found" not in heard[start:end]]
    return [f"level {lvid}: no announcement that {', '.join(missing)} was found"] if missing else []


def key(browser, name):
    """One key pressed and let go, as a keyboard sends it (the game reads the key's code)."""
    if len(name) == 1:
        down = {"key": name, "code": "Key" + name.upper(), "windowsVirtualKeyCode": ord(name.upper()), "text": name}
    else:
        down = {"key": name, "code": name, "windowsVirtualKeyCode": {"Enter": 13, "Backspace": 8}[name]}
        if name == "Enter":
            down["text"] = "\r"
    browser.call("Input.dispatchKeyEvent", type="keyDown", **down)
    browser.call("Input.dispatchKeyEvent", type="keyUp", **{k: v for k, v in down.items() if k != "text"})
    browser.pump(0.04)


def not_a_word(letters, answers):
    """A spelling of the level's letters that no answer and no dictionary word has."""
    with open(os.path.join(ROOT, "assets", "data", "ExtraWords.txt"), encoding="utf-8") as dictionary:
        words = {line.strip() for line in dictionary}
    for n in range(len(letters), 1, -1):
        for spelling in itertools.permutations(letters, n):
            word = "".join(spelling)
            if word not in words and word not in answers:
                return word
    return None


def keyboard_play(browser, region, lvid):
    """Plays level `lvid`, on the screen now, by keyboard alone: a non-word, every answer (one twice),
    Enter after each; what the screen reader said must follow, up to the level's clear."""
    failures = []
    focused = browser.call("Runtime.evaluate", returnByValue=True, expression="""
        [document.activeElement ? document.activeElement.id : '', Module.canvas.tabIndex,
         Module.canvas.getAttribute('role')]""")["result"]["value"]
    print(f"keyboard: the focus is on #{focused[0]} (tabindex {focused[1]}, role {focused[2]})", flush=True)
    if focused[0] != "canvas" or focused[1] < 0:
        failures.append(f"the page's focus is on {focused[0]!r}, not on the game's canvas (tabindex {focused[1]})")
    letters, answers = level_record(lvid)
    wrong = not_a_word(letters, answers)
    words = ([wrong] if wrong else []) + answers[:1] + answers
    for word in words:
        for letter in word:
            key(browser, letter)
        key(browser, "Enter")
        browser.pump(0.3)  # judged 0.12 s after Enter
        region.poll()
    cleared = f"Level {shown_number(lvid)} cleared"
    if not region.wait_for(cleared, 5):
        failures.append(f"played by keyboard, level {lvid} was not announced as cleared ({cleared!r}); "
                        f"heard: {region.heard[-6:]}")
    else:
        browser.pump(2.5)  # the level-clear panel opens 1.7 s after the win and stores the progress
    heard = region.heard
    if wrong and "not a word" not in heard:
        failures.append(f"typing {wrong!r} was not announced as not a word")
    if "already found" not in heard:
        failures.append(f"typing {answers[0]!r} again was not announced as already found")
    return failures
