#!/usr/bin/env python3
"""How loud the game's sounds are, in dB of full scale (dBFS).

  scripts/sound-levels.py clips build/assets/Sounds
      a table of every clip: length, peak, RMS plain and after a 300 Hz high-pass, and its loudness
      (the RMS of its loudest 100 ms after the high-pass, as tools/soundgen evens the effects out);
      then the spread of the effects' loudness around their median
  scripts/sound-levels.py capture CAPTURE.f32 [--music MUSIC_ONLY.f32] [--clear Sounds/10.wav]
      a capture of SDL's disk audio driver (raw samples; float32 mono 44,100 Hz unless --format and
      --rate say otherwise): its samples at full scale, its peak; with --music a second capture of the
      same run with the sound effects off: the music's level and its quietest 50 ms window against it;
      with --clear the level clears found in the capture by the shape of the clip's loudness (after
      the high-pass), each one's loudest 400 ms over the loudest 400 ms of the play before it and
      over the music's level
  scripts/sound-levels.py window CAPTURE.f32 START_SEC LENGTH_SEC
      the loudness, each 50 ms, of a stretch of a capture (to find a moment for a spectrogram)

Only Python's standard library: a capture of a minute takes a few seconds.
"""
import argparse
import array
import math
import os
import statistics
import struct
import sys
import wave

FULL_SCALE = 32767 / 32768  # what a 16-bit device would cut at


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise SystemExit(f"{path}: only 16-bit PCM WAV")
        rate, channels, frames = w.getframerate(), w.getnchannels(), w.readframes(w.getnframes())
    pcm = array.array("h", frames)
    if sys.byteorder == "big":
        pcm.byteswap()
    samples = [s / 32768 for s in pcm[::channels]]
    return samples, rate


def read_raw(path, fmt):
    data = open(path, "rb").read()
    if fmt == "f32":
        a = array.array("f", data[: len(data) // 4 * 4])
        return list(a)
    a = array.array("h", data[: len(data) // 2 * 2])
    return [s / 32768 for s in a]


def high_pass_300(samples, rate):
    """The second-order Butterworth high-pass at 300 Hz (audio EQ cookbook), as soundgen's."""
    w0 = 2 * math.pi * 300 / rate
    alpha = math.sin(w0) / (2 * 0.7071067811865476)
    c = math.cos(w0)
    a0 = 1 + alpha
    b0 = (1 + c) / 2 / a0
    b1 = -(1 + c) / a0
    b2 = b0
    a1 = -2 * c / a0
    a2 = (1 - alpha) / a0
    out = [0.0] * len(samples)
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(samples):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples)) if samples else 0.0


def window_rms(samples, window):
    """RMS of each hop-`window` block (no overlap)."""
    out = []
    for start in range(0, len(samples) - window + 1, window):
        block = samples[start : start + window]
        out.append(math.sqrt(sum(s * s for s in block) / window))
    return out


def loudest_window_db(samples, window):
    window = min(window, len(samples))
    if window == 0:
        return -math.inf
    total = sum(s * s for s in samples[:window])
    loudest = total
    for i in range(window, len(samples)):
        total += samples[i] * samples[i] - samples[i - window] * samples[i - window]
        loudest = max(loudest, total)
    return 10 * math.log10(loudest / window) if loudest > 0 else -math.inf


def clips(args):
    names = sorted((n for n in os.listdir(args.folder) if n.endswith(".wav")), key=lambda n: int(n.split(".")[0]))
    print(f"{'clip':>8} {'length s':>9} {'peak':>7} {'RMS':>7} {'RMS 300':>8} {'loudness':>9}")
    effects = []
    for name in names:
        samples, rate = read_wav(os.path.join(args.folder, name))
        high = high_pass_300(samples, rate)
        loud = loudest_window_db(high, rate // 10)
        peak = max(abs(s) for s in samples)
        print(f"{name:>8} {len(samples) / rate:9.2f} {db(peak):7.1f} {db(rms(samples)):7.1f} {db(rms(high)):8.1f} {loud:9.1f}")
        if int(name.split(".")[0]) not in args.music:
            effects.append((loud, name))
    for name in names:
        if int(name.split(".")[0]) in args.music:
            samples, rate = read_wav(os.path.join(args.folder, name))
            # Around the loop: its end runs on into its start.
            looped = samples + samples[: rate // 20]
            windows = [rms(looped[i : i + rate // 20]) for i in range(0, len(samples), rate // 100)]
            quietest = min(range(len(windows)), key=lambda i: windows[i])
            print(f"music {name}: quietest 50 ms (around the loop, every 10 ms) at {quietest / 100:.2f} s, "
                  f"{db(windows[quietest]) - db(rms(samples)):+.1f} dB against its RMS")
    median = statistics.median(l for l, _ in effects)
    low, high_ = min(effects), max(effects)
    print(f"effects' loudness (dBFS, after 300 Hz): median {median:.1f}; quietest {low[1]} {low[0] - median:+.1f} dB, "
          f"loudest {high_[1]} {high_[0] - median:+.1f} dB")


def envelope(samples, frame):
    return window_rms(samples, frame)


def find_clip(capture, rate, clip, clip_rate, hop_sec=0.01, threshold=0.9, min_gap_sec=5.0):
    """Where `clip` starts in `capture`, by the shape of its loudness: the correlation of the two
    envelopes (10 ms frames, mean removed) over the clip's length."""
    frame = int(rate * hop_sec)
    cap = envelope(capture, frame)
    tmpl = envelope(clip, int(clip_rate * hop_sec))
    n = len(tmpl)
    mean_t = sum(tmpl) / n
    t = [v - mean_t for v in tmpl]
    norm_t = math.sqrt(sum(v * v for v in t))
    scores = []
    for start in range(0, len(cap) - n):
        seg = cap[start : start + n]
        mean_s = sum(seg) / n
        num = 0.0
        den = 0.0
        for a, b in zip(seg, t):
            d = a - mean_s
            num += d * b
            den += d * d
        scores.append(num / (math.sqrt(den) * norm_t) if den > 0 else 0.0)
    found = []
    for i, s in enumerate(scores):
        if s < threshold:
            continue
        if found and i - found[-1][0] < min_gap_sec / hop_sec:
            if s > found[-1][1]:
                found[-1] = (i, s)
            continue
        found.append((i, s))
    return [(i * hop_sec, s) for i, s in found]


def music_level(samples, rate, skip_sec):
    """The music's level (RMS over the run, its first and last `skip_sec` left out: the start, and
    the exit's fade) and its quietest 50 ms window."""
    body = samples[int(skip_sec * rate) : len(samples) - int(skip_sec * rate)]
    level = rms(body)
    windows = window_rms(body, int(0.05 * rate))
    quietest = min(range(len(windows)), key=lambda i: windows[i])
    return level, windows[quietest], skip_sec + quietest * 0.05


def capture(args):
    samples = read_raw(args.file, args.format)
    rate = args.rate
    full = sum(1 for s in samples if abs(s) >= FULL_SCALE)
    peak = max(abs(s) for s in samples)
    print(f"{args.file}: {len(samples) / rate:.1f} s, {full} samples at full scale, peak {db(peak):.2f} dBFS")
    music = None
    if args.music:
        m = read_raw(args.music, args.format)
        level, quiet, at = music_level(m, rate, args.skip)
        music = level
        print(f"music alone ({args.music}): level {db(level):.1f} dBFS (RMS, first and last {args.skip:g} s left out); "
              f"quietest 50 ms at {at:.2f} s: {db(quiet):.1f} dBFS, {db(quiet) - db(level):+.1f} dB against the level")
    if args.clear:
        clip, clip_rate = read_wav(args.clear)
        length = len(clip) / clip_rate
        found = find_clip(high_pass_300(samples, rate), rate, high_pass_300(clip, clip_rate), clip_rate,
                          threshold=args.shape)
        previous_end = 0.0
        for start, score in found:
            span = samples[int(start * rate) : int((start + length) * rate)]
            loud = loudest_window_db(span, int(0.4 * rate))
            # The play since the last clear (or the start), to the clear.
            before = samples[int(max(previous_end, start - 20) * rate) : int(max(0.0, start - 0.1) * rate)]
            rest = loudest_window_db(before, int(0.4 * rate)) if len(before) > 0.4 * rate else -math.inf
            line = (f"level clear at {start:6.2f} s (shape {score:.2f}): loudest 400 ms {loud:.1f} dBFS, "
                    f"{loud - rest:+.1f} dB over the loudest 400 ms of the play before it")
            if music is not None:
                line += f", {loud - db(music):+.1f} dB over the music's level"
            print(line)
            previous_end = start + length


def window(args):
    samples = read_raw(args.file, args.format)
    rate = args.rate
    part = samples[int(args.start * rate) : int((args.start + args.length) * rate)]
    for i, v in enumerate(window_rms(part, int(0.05 * rate))):
        print(f"{args.start + i * 0.05:8.2f} s {db(v):7.1f} dBFS")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("clips", help="a table of every clip in a Sounds folder")
    p.add_argument("folder")
    p.add_argument("--music", type=int, nargs="*", default=[4, 17], help="ids of the music cues (not effects)")
    p.set_defaults(run=clips)
    for name, run in (("capture", capture), ("window", window)):
        p = sub.add_parser(name)
        p.add_argument("file")
        p.add_argument("--format", choices=["f32", "s16"], default="f32")
        p.add_argument("--rate", type=int, default=44100)
        if name == "capture":
            p.add_argument("--music", help="a capture of the same run with the sound effects off")
            p.add_argument("--clear", help="the level clear's clip, to find the clears by")
            p.add_argument("--skip", type=float, default=2.0, help="seconds left out at each end of --music")
            p.add_argument("--shape", type=float, default=0.8,
                           help="how closely a moment's loudness must follow the clip's to count as one (0..1)")
        else:
            p.add_argument("start", type=float)
            p.add_argument("length", type=float)
        p.set_defaults(run=run)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
