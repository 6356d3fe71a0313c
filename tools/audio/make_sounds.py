#!/usr/bin/env python3
"""Makes the game's sounds as 16-bit mono WAV files: the looping music "bgm"
(assets/Resources/bgm.wav) and the short effects under assets/Resources/Audio/ that the
levels' FSMs play by name. Committed with their output; run again only when a sound changes."""
import math
import os
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources")


def tone(freq, seconds, volume=0.5, shape="sine", attack=0.01, release=0.08):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        phase = (freq * t) % 1.0
        if shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "tri":
            v = 4 * abs(phase - 0.5) - 1
        else:
            v = math.sin(2 * math.pi * phase)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (seconds - t) / release) if release > 0 else 1.0
        out.append(v * volume * env)
    return out


def sweep(f0, f1, seconds, volume=0.5):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * t / seconds
        phase += f / RATE
        env = min(1.0, t / 0.005) * min(1.0, (seconds - t) / 0.05)
        out.append(math.sin(2 * math.pi * phase) * volume * env)
    return out


def noise(seconds, volume=0.3):
    # a fixed linear-congruential sequence, so the files are the same on every run
    x, out = 12345, []
    n = int(RATE * seconds)
    for i in range(n):
        x = (1103515245 * x + 12345) & 0x7FFFFFFF
        env = (1 - i / n) ** 3
        out.append((x / 0x3FFFFFFF - 1) * volume * env)
    return out


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0) + (b[i] if i < len(b) else 0) for i in range(n)]


def crickets():
    """A looping night chirp: two chirps of a 4.4 kHz tone, pulsed, then quiet, one second in
    all, so the loop repeats without a seam."""
    out = []
    for chirp in range(2):
        for pulse in range(4):
            out.extend(tone(4400, 0.03, 0.18, "sine", 0.004, 0.012))
            out.extend([0.0] * int(RATE * 0.02))
        out.extend([0.0] * int(RATE * 0.1))
    out.extend([0.0] * (RATE - len(out)))
    return out


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def bgm():
    # eight bars of a slow arpeggio over a bass note; the loop point falls on a bar line
    chords = [(220.0, [261.6, 329.6, 440.0]), (174.6, [220.0, 261.6, 349.2]),
              (196.0, [246.9, 293.7, 392.0]), (164.8, [207.7, 246.9, 329.6])]
    out = []
    for bar in range(8):
        bass, notes = chords[bar % 4]
        bar_samples = tone(bass, 2.0, 0.18, "tri", 0.05, 0.3)
        arp = []
        for k in range(8):
            arp.extend(tone(notes[k % 3] * (2 if k >= 4 else 1), 0.25, 0.12, "sine", 0.01, 0.2))
        out.extend(mix(bar_samples, arp))
    return out


def main():
    write(os.path.join(ROOT, "bgm.wav"), bgm())
    audio = os.path.join(ROOT, "Audio")
    write(os.path.join(audio, "click.wav"), tone(880, 0.06, 0.4, "square", 0.002, 0.04))
    write(os.path.join(audio, "pickup.wav"), seq(tone(660, 0.07, 0.4), tone(990, 0.12, 0.4)))
    write(os.path.join(audio, "win.wav"), seq(tone(523, 0.12, 0.4), tone(659, 0.12, 0.4), tone(784, 0.12, 0.4),
                                              tone(1047, 0.35, 0.45, release=0.25)))
    write(os.path.join(audio, "lose.wav"), seq(tone(392, 0.18, 0.4, "tri"), tone(330, 0.18, 0.4, "tri"),
                                               tone(262, 0.4, 0.4, "tri", release=0.3)))
    write(os.path.join(audio, "unlock.wav"), mix(sweep(600, 1800, 0.3, 0.35), tone(1760, 0.4, 0.15)))
    write(os.path.join(audio, "error.wav"), tone(140, 0.25, 0.45, "square", 0.005, 0.06))
    write(os.path.join(audio, "door.wav"), mix(noise(0.35, 0.35), sweep(180, 90, 0.35, 0.3)))
    write(os.path.join(audio, "beep.wav"), tone(1200, 0.08, 0.35, "sine", 0.002, 0.03))
    # a looping hum: whole periods of 120 Hz fill the file, so the loop has no click
    write(os.path.join(audio, "hum.wav"), mix(tone(120, 1.0, 0.25, "tri", 0, 0), tone(240, 1.0, 0.08, "sine", 0, 0)))
    write(os.path.join(audio, "crickets.wav"), crickets())


if __name__ == "__main__":
    main()
