#!/usr/bin/python3
"""Drives the browser build in headless Chromium over the DevTools protocol, as a phone would see it.

  web_page_driver.py smoke FOLDER                 the CI check (scripts/web-smoke.sh runs it)
  web_page_driver.py shots FOLDER OUT_DIR         screenshots every 200 ms of a bot's two levels
  web_page_driver.py open FOLDER QUERY SECONDS    opens the page, prints its console for SECONDS
  web_page_driver.py timing FOLDER                when the first frame and the home screen's Play show
  web_page_driver.py fetch-check FOLDER           the browser's HTTP client against this server

FOLDER is the site to deploy (build-web/site; for fetch-check the build folder, build-web), served on
127.0.0.1 from a port of its own as make serve-web serves it (the precompressed copies), and the page
opened at 390x844 CSS pixels (a phone; --dpr sets the pixel ratio, default 1). Everything the page
logs to its console is printed with the time since the page was opened.

smoke: serves the site from a sub-folder (/wordwheel/), opens
?seed=1&now=2026-03-15T11:00:00&autoplay=2&speed=2 and checks from outside that the
home screen and a level are drawn (screenshots with enough colours, by build/tools/shotcheck), that the
bot won two levels, that a screen reader heard them (the live region in Chromium's accessibility
tree, scripts/web_reader_checks.py: each level, its words found, its clear) and that the service worker
kept the page; then kills the browser, stops the server, starts the browser again on the same profile
without the autoplay flag and plays the page as a phone player (scripts/web_phone_checks.py: offline, a
tracking parameter, touch, sound after a tap and asleep while hidden, a rotate), finishes level 3 by
keyboard alone with what a screen reader hears, and opens ?settings=dump: the stored "CurrentLevel"
must be 1_4.
Exit 0 when all holds, 1 with the reason.

Only Python's own modules and Debian's python3-websocket: no browser automation package.
"""
import argparse
import base64
import http.server
import json
import os
import shutil
import socket
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

import websocket

import web_phone_checks  # uses this module's Browser helpers at call time
import web_reader_checks
from web_site_server import SiteHandler

WIDTH, HEIGHT = 390, 844
SMOKE_QUERY = "?seed=1&now=2026-03-15T11:00:00&autoplay=2&speed=2"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class QuietHandler(SiteHandler):
    """The site as make serve-web sends it (precompressed, asked to revalidate), and the fetch check's
    two addresses."""

    def do_GET(self):
        """GET /slow answers "late" after half a second (for the fetch check); the rest are files.
        A server started with new_build sends sw.js with another cache name, as after a new build."""
        if getattr(self.server, "new_build", False) and self.path.split("?")[0].endswith("/sw.js"):
            with open(self.translate_path(self.path), "rb") as worker:
                reply = worker.read().replace(b"const CACHE = 'wordwheel-", b"const CACHE = 'wordwheel-next-")
            self.send_response(200)
            self.send_header("Content-Type", "text/javascript")
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)
            return None
        if self.path.split("?")[0] != "/slow":
            return super().do_GET()
        time.sleep(0.5)
        reply = b"late"
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def do_POST(self):
        """POST /echo answers "ok <bytes of the body> <X-Game header>" (for the fetch check)."""
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path.split("?")[0] != "/echo":
            self.send_error(404)
            return
        reply = f"ok {len(body)} {self.headers.get('X-Game', '')}".encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)


def serve(folder, port=0, new_build=False):
    """Serves `folder` on 127.0.0.1 (`port`, or a free one) in a thread; the server and its port."""
    handler = lambda *a, **k: QuietHandler(*a, directory=folder, **k)
    socketserver.ThreadingTCPServer.allow_reuse_address = True  # the same origin again after a stop
    server = socketserver.ThreadingTCPServer(("127.0.0.1", port), handler)
    server.new_build = new_build
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, server.server_address[1]


def stop(server):
    """The server gone: its port refuses connections, as a phone without a network gets nothing."""
    server.shutdown()
    server.server_close()


class Browser:
    """One headless Chromium on a profile folder, with one page, spoken to over CDP."""

    def __init__(self, profile, dpr, autoplay=True, cpu_slowdown=1.0):
        self.port = free_port()
        self.dpr = dpr
        args = ["chromium", "--headless=new", f"--remote-debugging-port={self.port}", f"--user-data-dir={profile}",
                f"--window-size={WIDTH},{HEIGHT}", "--no-first-run", "--no-default-browser-check",
                "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--ignore-gpu-blocklist",
                "--disable-background-timer-throttling",
                "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows", "about:blank"]
        # autoplay=False: the browser's own rule, as on a phone: sound only after a user activation.
        if autoplay:
            args.insert(-1, "--autoplay-policy=no-user-gesture-required")
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root (CI runs as root)
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.ws = None
        self.next_id = 0
        self.events = []
        self.console = []  # (seconds since opened, text)
        self.opened_at = time.time()
        deadline = time.time() + 30
        while self.ws is None:
            try:
                with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list", timeout=2) as reply:
                    pages = [t for t in json.load(reply) if t.get("type") == "page"]
                if pages:
                    self.ws = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=30,
                                                          suppress_origin=True)
            except OSError:
                pass
            if self.ws is None:
                if time.time() > deadline or self.process.poll() is not None:
                    raise RuntimeError("chromium did not start (is the chromium package installed?)")
                time.sleep(0.2)
        for domain in ("Page", "Runtime"):
            self.call(f"{domain}.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=dpr,
                  mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        if cpu_slowdown > 1:
            # A slow phone: Chromium runs the page's main thread this many times slower.
            self.call("Emulation.setCPUThrottlingRate", rate=cpu_slowdown)

    def _take(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            for line in text.split("\n"):
                stamp = time.time() - self.opened_at
                self.console.append((stamp, line))
                if self.echo:
                    print(f"[{stamp:7.2f} s] {line}", flush=True)
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            line = "page exception: " + details.get("exception", {}).get("description", details.get("text", ""))
            self.console.append((time.time() - self.opened_at, line))
            print(line, flush=True)

    echo = True
    # Called about four times a second while wait_for waits (a LiveRegion's poll, say).
    watch = None

    def call(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self.ws.send(json.dumps({"id": wanted, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._take(message)

    def pump(self, seconds):
        """Reads the page's messages for `seconds`."""
        end = time.time() + seconds
        while time.time() < end:
            self.ws.settimeout(max(0.01, end - time.time()))
            try:
                self._take(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                pass
        self.ws.settimeout(30)

    def open(self, url):
        self.console = []
        self.opened_at = time.time()
        self.call("Page.navigate", url=url)

    def wait_for(self, text, seconds, count=1):
        """Waits until `count` console lines contain `text`; true when they came in time."""
        end = time.time() + seconds
        watched = 0.0
        while time.time() < end:
            if self.watch and time.time() - watched >= 0.25:
                watched = time.time()
                self.watch()
            if sum(text in line for _, line in self.console) >= count:
                return True
            self.pump(min(0.1, max(0.0, end - time.time())))
        return sum(text in line for _, line in self.console) >= count

    def screenshot(self, path):
        shot = self.call("Page.captureScreenshot", format="png")
        with open(path, "wb") as out:
            out.write(base64.b64decode(shot["data"]))
        return path

    def kill(self):
        self.process.kill()
        self.process.wait()

    def close(self):
        try:
            self.call("Browser.close")  # a clean close: the profile's storage is written out
        except Exception:
            pass
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def png_pixels(data):
    """The RGB(A) rows of a small PNG without interlacing (what Chromium's screenshots are)."""
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            channels = {2: 3, 6: 4}[body[9]]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, rows, stride, prior = zlib.decompress(idat), [], width * channels, bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = prior[i], prior[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prior = line
    return rows


def shot_has_colours(shotcheck, path, colours):
    result = subprocess.run([shotcheck, path, str(colours)], capture_output=True, text=True)
    print(result.stdout.strip(), flush=True)
    return result.returncode == 0


def dumped_settings(console):
    """The JSON object the page printed for ?settings=dump."""
    lines = [line for _, line in console]
    try:
        start = next(i for i, line in enumerate(lines) if line.strip() in ("{", "{}"))
    except StopIteration:
        return None
    text = []
    for line in lines[start:]:
        text.append(line)
        if line.rstrip() in ("}", "{}"):
            break
    try:
        return json.loads("\n".join(text))
    except ValueError:
        return None


def smoke(args):
    failures = []
    # The site in a sub-folder of the server, as a host often puts a game: the page, its manifest and
    # its service worker must find each other there.
    host = tempfile.mkdtemp(prefix="wordwheel-web-host-")
    os.symlink(os.path.abspath(args.folder), os.path.join(host, "wordwheel"))
    server, port = serve(host)
    base = f"http://127.0.0.1:{port}/wordwheel/index.html"
    profile = tempfile.mkdtemp(prefix="wordwheel-web-profile-")
    shots = args.out or tempfile.mkdtemp(prefix="wordwheel-web-shots-")
    os.makedirs(shots, exist_ok=True)
    try:
        browser = Browser(profile, args.dpr, cpu_slowdown=args.cpu)
        browser.open(base + SMOKE_QUERY)
        if not browser.wait_for("Page = first frame drawn", 60):
            failures.append("no frame was drawn within 60 s")
        else:
            # What a screen reader hears of the bot's levels, read from the accessibility tree as it plays.
            region = web_reader_checks.LiveRegion(browser)
            failures += web_reader_checks.region_is_heard(region)
            browser.watch = region.poll
            # The bot taps Play about a game second after the first frame: the home screen is up now.
            browser.pump(0.3)
            if not shot_has_colours(args.shotcheck, browser.screenshot(os.path.join(shots, "home.png")), 500):
                failures.append("the home screen looks blank")
            # The first word of a level spelled: the level panel is on the screen.
            if not browser.wait_for("autoplay = won level", 120):
                failures.append("the bot won no level within 2 minutes")
            elif not shot_has_colours(args.shotcheck, browser.screenshot(os.path.join(shots, "level.png")), 500):
                failures.append("the level looks blank")
            if not browser.wait_for("autoplay = won level", 240, count=2):
                failures.append("the bot did not win two levels within 4 minutes")
            browser.wait_for("Page = the run ended", 30)
            browser.pump(0.5)
            browser.watch = None
            region.poll()
            region.print_new("the bot")
            for lvid in ("1_1", "1_2"):
                failures += web_reader_checks.level_announced(region.heard, lvid)
            # What came over the network was the site's compressed copies (the browser unpacks them).
            sent = browser.call("Runtime.evaluate", returnByValue=True, expression="""
                ['index.wasm', 'index.data'].map(function (name) {
                  var e = performance.getEntriesByName(new URL(name, location.href).href)[0];
                  return e ? [name, e.encodedBodySize, e.decodedBodySize] : [name, 0, 0];
                })""")["result"]["value"]
            for name, encoded, decoded in sent:
                print(f"sent {name}: {encoded} bytes for {decoded}", flush=True)
                if not 0 < encoded < decoded:
                    failures.append(f"{name} was not sent compressed ({encoded} bytes for {decoded})")
            if not browser.wait_for("Page = kept for offline play", 30):
                failures.append("the page was not kept for offline play (no service worker)")
            # Chromium's own judgement of whether a player may put the game on the home screen: the
            # manifest read without error, its icons, a service worker.
            manifest = browser.call("Page.getAppManifest")
            errors = [e.get("message") for e in manifest.get("errors", [])]
            errors += [e.get("errorId") for e in browser.call("Page.getInstallabilityErrors")["installabilityErrors"]]
            print(f"installable: {'yes' if not errors else 'no: ' + ', '.join(errors)} ({manifest.get('url')})", flush=True)
            if errors:
                failures.append("the page cannot be installed: " + ", ".join(errors))
        # Killed, not closed: as a phone ends a tab it has put in the background, with no chance to
        # save anything more. What the page saved after its commits must be all it needs.
        browser.kill()
        # And no network: what follows comes from the service worker.
        stop(server)

        # The same profile again, as after a closed tab, offline, opened from a shared link, played
        # by touch under the browser's own rule for sound.
        browser = Browser(profile, args.dpr, autoplay=False)
        failures += web_phone_checks.offline_start(browser, base, "?seed=1&now=2026-03-15T11:00:00", shots,
                                                   args.shotcheck)
        # Level 3, left on the screen, finished by keyboard alone with the screen reader's announcements.
        region = web_reader_checks.LiveRegion(browser)
        failures += web_reader_checks.region_is_heard(region)
        failures += web_reader_checks.keyboard_play(browser, region, "1_3")
        region.print_new("keys")
        # The server back with a new build: the browser must take it for the next start. The same
        # start runs on a display slower than the browser's, where the game must keep the clock's pace.
        server, _ = serve(host, port, new_build=True)
        new_build = "Page = a new build is kept: the next start plays it"
        failures += web_phone_checks.game_follows_the_clock(browser, base, "?seed=1&now=2026-03-15T11:00:00",
                                                            wait_also=new_build)
        if not any(new_build in line for _, line in browser.console):
            failures.append("a new build served was not taken by the service worker")
        # The progress must have been stored.
        browser.echo = False
        browser.open(base + "?settings=dump")
        browser.wait_for("Page = the run ended", 60)
        settings = dumped_settings(browser.console)
        browser.close()
        if settings is None:
            failures.append("?settings=dump printed no settings: " + " | ".join(l for _, l in browser.console)[-400:])
        else:
            print(f'stored after the reload: CurrentLevel = {settings.get("CurrentLevel")!r} '
                  f'({len(settings)} keys)', flush=True)
            if settings.get("CurrentLevel") != "1_4":
                failures.append(f'the stored CurrentLevel is {settings.get("CurrentLevel")!r}, not "1_4"')
    finally:
        stop(server)
        shutil.rmtree(host, ignore_errors=True)
        shutil.rmtree(profile, ignore_errors=True)
        if not args.out:
            shutil.rmtree(shots, ignore_errors=True)
    for failure in failures:
        print("web smoke test: " + failure, file=sys.stderr)
    if not failures:
        print("web smoke test: passed" + (" (screenshots in " + shots + ")" if args.out else ""))
    return 1 if failures else 0


def shots(args):
    server, port = serve(args.folder)
    profile = tempfile.mkdtemp(prefix="wordwheel-web-profile-")
    os.makedirs(args.out_dir, exist_ok=True)
    try:
        browser = Browser(profile, args.dpr, cpu_slowdown=args.cpu)
        browser.open(f"http://127.0.0.1:{port}/index.html" + (args.query or SMOKE_QUERY))
        browser.wait_for("Page = first frame drawn", 60)
        for n in range(int(args.seconds / 0.2)):
            browser.screenshot(os.path.join(args.out_dir, f"shot-{n:04d}.png"))
            browser.pump(0.2)
            if any("Page = the run ended" in line for _, line in browser.console):
                break
        browser.close()
    finally:
        stop(server)
        shutil.rmtree(profile, ignore_errors=True)
    return 0


def open_page(args):
    server, port = serve(args.folder)
    profile = args.profile or tempfile.mkdtemp(prefix="wordwheel-web-profile-")
    try:
        browser = Browser(profile, args.dpr, cpu_slowdown=args.cpu)
        browser.open(f"http://127.0.0.1:{port}/index.html{args.query}")
        browser.pump(args.seconds)
        if args.screenshot:
            browser.screenshot(args.screenshot)
        browser.close()
    finally:
        stop(server)
        if not args.profile:
            shutil.rmtree(profile, ignore_errors=True)
    return 0


def timing(args):
    """Milliseconds from opening the page to its first frame and to the home screen's Play button."""
    server, port = serve(args.folder)
    profile = tempfile.mkdtemp(prefix="wordwheel-web-profile-")
    try:
        browser = Browser(profile, args.dpr, cpu_slowdown=args.cpu)
        browser.echo = False
        started = time.time()
        browser.open(f"http://127.0.0.1:{port}/index.html?seed=1&now=2026-03-15T11:00:00")
        browser.opened_at = started
        first = None
        if browser.wait_for("Page = first frame drawn", 60):
            line = next(l for _, l in browser.console if "Page = first frame drawn" in l)
            first = float(line.split("drawn ")[1].split(" ms")[0])
        play_ms = None
        # The Play button's middle at 390x844, in CSS pixels: red once the button has faded in
        # (the loading screen shows the peach background there).
        while play_ms is None and time.time() - started < 60:
            shot = browser.call("Page.captureScreenshot", format="png",
                                clip={"x": 120, "y": 476, "width": 2, "height": 2, "scale": 1})
            r, g, b = png_pixels(base64.b64decode(shot["data"]))[0][0]
            if os.environ.get("WW_TIMING_TRACE"):
                print(r, g, b, flush=True)
            if r > 180 and g < 110 and b < 130:
                # The page's own clock: performance.now() counts from the start of the page's load.
                play_ms = browser.call("Runtime.evaluate", expression="performance.now()")["result"]["value"]
        tapped = None
        if play_ms is not None:
            # A finger on Play, as on a phone: the level's wheel must come up where the home screen has
            # its red gift button (the wheel is cream, or grey under level 1's how-to-play card).
            for kind in ("touchStart", "touchEnd"):
                points = [{"x": 195, "y": 460}] if kind == "touchStart" else []
                browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
                browser.pump(0.1)
            tapped = False
            for _ in range(50):
                shot = browser.call("Page.captureScreenshot", format="png",
                                    clip={"x": 195, "y": 700, "width": 2, "height": 2, "scale": 1})
                r, g, b = png_pixels(base64.b64decode(shot["data"]))[0][0]
                if abs(r - g) < 40 and abs(g - b) < 40:
                    tapped = True
                    break
                browser.pump(0.1)
            if os.environ.get("WW_TIMING_TRACE"):
                browser.screenshot("/tmp/after-tap.png")
        browser.close()
    finally:
        stop(server)
        shutil.rmtree(profile, ignore_errors=True)
    if tapped is not None:
        print("a touch on Play opened the level" if tapped else "a touch on Play did not open the level")
    print(f"first frame drawn {first:.0f} ms after the page began to load" if first is not None else "no first frame")
    print(f"the home screen's Play shown {play_ms:.0f} ms after the page began to load" if play_ms is not None
          else "Play never showed")
    return 0 if first is not None and play_ms is not None and tapped else 1


def fetch_check(args):
    """Opens fetch_check.html (tests/engine/net/web): every case must print "ok"."""
    server, port = serve(args.folder)
    profile = tempfile.mkdtemp(prefix="wordwheel-web-profile-")
    try:
        browser = Browser(profile, args.dpr, cpu_slowdown=args.cpu)
        browser.open(f"http://127.0.0.1:{port}/fetch_check.html")
        done = browser.wait_for("fetch check: done", 60)
        browser.close()
    finally:
        stop(server)
        shutil.rmtree(profile, ignore_errors=True)
    lines = [line for _, line in browser.console if line.startswith("fetch check:")]
    if not done or any("FAILED" in line for line in lines) or not any("done, 0 failed" in line for line in lines):
        print("fetch check: failed" + ("" if done else " (no end line within 60 s)"), file=sys.stderr)
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dpr", type=float, default=1.0, help="the device pixel ratio (default 1)")
    parser.add_argument("--cpu", type=float, default=1.0,
                        help="how many times slower the page's CPU runs (Emulation.setCPUThrottlingRate; default 1)")
    commands = parser.add_subparsers(dest="command", required=True)
    s = commands.add_parser("smoke")
    s.add_argument("folder")
    s.add_argument("--shotcheck", default="build/tools/shotcheck/shotcheck")
    s.add_argument("--out", help="keep the screenshots in this folder")
    s.set_defaults(run=smoke)
    t = commands.add_parser("shots")
    t.add_argument("folder")
    t.add_argument("out_dir")
    t.add_argument("--query")
    t.add_argument("--seconds", type=float, default=60)
    t.set_defaults(run=shots)
    o = commands.add_parser("open")
    o.add_argument("folder")
    o.add_argument("query")
    o.add_argument("seconds", type=float)
    o.add_argument("--screenshot")
    o.add_argument("--profile", help="a profile folder to keep (default: a fresh one)")
    o.set_defaults(run=open_page)
    m = commands.add_parser("timing")
    m.add_argument("folder")
    m.set_defaults(run=timing)
    f = commands.add_parser("fetch-check")
    f.add_argument("folder")
    f.set_defaults(run=fetch_check)
    args = parser.parse_args()
    return args.run(args)


if __name__ == "__main__":
    sys.exit(main())
