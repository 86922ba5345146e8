#!/usr/bin/env python3
"""Mistreats the game's data folder: `kill COUNT`, or `save`, `prefs` or `cache` with the SECONDS to fuzz that reader."""
import json, os, random, re, shutil, subprocess, sys, tempfile, time
from pathlib import Path

PLAYTEST = os.environ.get("PLAYTEST", "build/glintmoor-playtest")
SAVE = "UserData_Anonymous.dat"
HEADER = bytes.fromhex("0001000000ffffffff01000000000000000601000000")
ODD_VALUES = [b"-1", b"0", b"2147483647", b"-2147483648", b"99999999999999999999", b"1e39", b"null", b'""', b"[]", b"{}"]


def command(folder, seed=1):
    return [PLAYTEST, "--data-dir", str(folder), "--seed", str(seed), "-"]


def play(folder, script):
    return subprocess.run(command(folder), input=script.encode(), capture_output=True, timeout=30)


def wrap(text):
    size, length = len(text), b""
    while size > 127:
        length += bytes([size & 127 | 128])
        size >>= 7
    return HEADER + length + bytes([size]) + text + b"\x0b"


def unwrap(data):
    return data[data.index(b'{"FBUserID"'):-1]


def mutate(data):
    for _ in range(random.randint(1, 3)):
        numbers = list(re.finditer(rb"-?\d+", data))
        if numbers and random.random() < 0.8:
            number = random.choice(numbers)
            data = data[:number.start()] + random.choice(ODD_VALUES) + data[number.end():]
        else:
            at = random.randrange(len(data) + 1)
            data = data[:at] + random.randbytes(random.randint(0, 3)) + data[at + random.choice([0, 1, 9, len(data)]):]
    return data


def spoil(reader, folder):
    if reader == "save":
        data = (folder / SAVE).read_bytes()
        (folder / SAVE).write_bytes(mutate(data) if random.random() < 0.2 else wrap(mutate(unwrap(data))))
    elif reader == "prefs":
        prefs = {key: value for key, value in json.loads((folder / "prefs.json").read_text()).items() if key[0] > "9"}
        (folder / "prefs.json").write_bytes(mutate(json.dumps(prefs).encode()))
    else:
        segment = re.search(r"Segment: (\w+)", (folder / "glintmoor.log").read_text())[1]
        for name in "Config", "LevelsData":
            data = wrap(Path(f"data/{name}.json").read_bytes())
            (folder / f"{name}Updated_1.7.1.dat_{segment}").write_bytes(mutate(data[:40]) + data[40:])
        (folder / "TranslationsUpdated_1.7.1.csv").write_bytes(mutate(Path("data/translations.csv").read_bytes()))


def fuzz(reader, seconds, sound):
    """Only a crash or a hang counts: a damaged file may well be reported as an error."""
    runs, failures, end = 0, 0, time.time() + seconds
    while time.time() < end:
        runs += 1
        folder = shutil.copytree(sound, sound.with_name(f"run{runs}"))
        spoil(reader, folder)
        kept = shutil.copytree(folder, sound.with_name(f"input{runs}"))
        try:
            result = play(folder, "wait 3\nclick Play\nwait 6\n")
            failed = result.returncode not in (0, 1)
            if failed: print(kept, "crashes:", result.stderr[-200:])
        except subprocess.TimeoutExpired:
            failed = True
            print(kept, "hangs")
        failures += failed
        shutil.rmtree(folder)
    print(f"{reader}: {runs} runs, {failures} crashes or hangs")
    return failures


def kill(count, folder):
    """The save that a kill leaves must be whole, no older than the one before, and taken up by the next start."""
    def read():
        save = json.loads(unwrap((folder / SAVE).read_bytes()))
        return set(save["Stars"].split(";")), save["Coins"], save["LastSave"]

    failures = rewritten = 0
    for seed in range(count):
        before = read()
        game = subprocess.Popen(command(folder, seed), stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
        game.stdin.write(f"wait 3\nlevel 0 {seed % 12}\nmonkey 9999\n".encode())
        game.stdin.close()
        time.sleep(random.uniform(0.05, 0.6))
        game.kill()
        game.wait()
        left = read()
        json.loads((folder / "prefs.json").read_text())
        rewritten += left != before
        started = play(folder, "wait 1\n").returncode == 0
        failures += not (started and read()[:2] == left[:2] and len(left[0]) >= len(before[0]))
    print(f"{count} kills, {rewritten} after a new save, {failures} failures")
    return failures


if __name__ == "__main__":
    task, amount = sys.argv[1], int(sys.argv[2])
    sound = Path(tempfile.mkdtemp(prefix="glintmoor-")) / "sound"
    play(sound, "progress 12\nwait 8\n").check_returncode()
    failures = kill(amount, sound) if task == "kill" else fuzz(task, amount, sound)
    if not failures: shutil.rmtree(sound.parent)
    sys.exit(failures > 0)
