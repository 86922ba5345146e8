#!/usr/bin/env python3
"""Mistreats the game's data folder: `kill COUNT`, or `save`, `prefs` or `cache` with the SECONDS to fuzz that reader.

`kill` kills the game COUNT times at random moments, in JOBS (4) folders at once, and then once at each write step of
a first start through level zero and of a later won level."""
import concurrent.futures, json, os, random, re, shutil, subprocess, sys, tempfile, time
from pathlib import Path

PLAYTEST = os.environ.get("PLAYTEST", "build/glintmoor-playtest")
SAVE = "UserData_Anonymous.dat"
COPY = SAVE + ".bak"
LEVEL_ZERO = "-131071,"
LEVEL_ZERO_SCENE = "GameLandscape"
JOBS = int(os.environ.get("JOBS", "4"))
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
        # The copy, when it is spoilt too, leaves the game nothing to read.
        for name in [SAVE] + ([COPY] if random.random() < 0.5 else []):
            data = (folder / name).read_bytes()
            (folder / name).write_bytes(mutate(data) if random.random() < 0.2 else wrap(mutate(unwrap(data))))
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


def stars_of(text):
    return {int(key): int(value) for key, value in (entry.split(",") for entry in text.split(";") if entry)}


def covers(stars, others):
    return all(stars.get(level, -1) >= count for level, count in others.items())


def read_record(path):
    """The stars, coins and keys of a save, and whether it has level zero won; none when it cannot be read."""
    try:
        save = json.loads(unwrap(path.read_bytes()))
        return stars_of(save["Stars"]), save["Coins"], save["Keys"], LEVEL_ZERO in save["Progress"]
    except (OSError, ValueError, KeyError, TypeError, AttributeError):
        return None


def started(folder):
    """What the next start took up, and the scene it opened; or why it failed."""
    result = play(folder, "wait 3\nstate\n")
    lines = [line for line in result.stdout.decode().splitlines() if line.startswith("{")]
    if result.returncode != 0 or not lines: return f"the next start failed: {result.stderr.decode()[-300:]}"
    state = json.loads(lines[-1])
    return stars_of(state["record"]["stars"]), state["record"]["coins"], state["record"]["keys"], state["scene"]


def judge(folder, before):
    """What is wrong with the folder that a kill left, if anything. The save and the preferences must be whole, and
    have every star of the save before; the next start must take up every star, coin and key of the save, and of the
    copy when the save is damaged; and a save with level zero won must open the map."""
    if not (folder / SAVE).exists(): return None if before is None else "the save is gone"
    committed = read_record(folder / SAVE)
    copied = read_record(folder / COPY) if (folder / COPY).exists() else committed
    if committed is None or copied is None: return "a damaged save or copy"
    if (folder / "prefs.json").exists(): json.loads((folder / "prefs.json").read_text())
    if not (covers(committed[0], copied[0]) and covers(copied[0], before[0] if before else {})): return "stars lost"
    trials = [(committed, None)] + ([(copied, b"\0")] if (folder / COPY).exists() else [])
    for record, damage in trials:
        trial = Path(tempfile.mkdtemp(prefix="glintmoor-trial-"))
        shutil.copytree(folder, trial, dirs_exist_ok=True)
        if damage: (trial / SAVE).write_bytes(damage)
        start = started(trial)
        shutil.rmtree(trial)
        if isinstance(start, str): return start
        stars, coins, keys, scene = start
        source = "the copy" if damage else "the save"
        if not (covers(stars, record[0]) and (coins, keys) == record[1:3]):
            return f"the start took up {coins} coins, {keys} keys and {len(stars)} stars from {source}, not {record[:3]}"
        if scene == LEVEL_ZERO_SCENE and record[3]: return f"level zero again, though {source} has it won"
    return None


def kill_at_random(count, folder, seed):
    """Kills the game at random moments of random play, one run after another on the same folder."""
    chance = random.Random(seed)
    failures = rewritten = 0
    for run in range(count):
        before, saved = read_record(folder / SAVE), (folder / SAVE).read_bytes()
        game = subprocess.Popen(command(folder, seed * 1000 + run), stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        game.stdin.write(f"wait 3\nlevel 0 {chance.randrange(12)}\nmonkey 9999\n".encode())
        game.stdin.close()
        # Long enough, at times, for the first shot and the end of a level.
        time.sleep(chance.uniform(0.05, 4))
        game.kill()
        game.wait()
        rewritten += (folder / SAVE).read_bytes() != saved
        fault = judge(folder, before)
        if fault: print(f"random kill {seed}/{run}: {fault}")
        failures += fault is not None
    return failures, rewritten


def steps_of(folder, script):
    result = subprocess.run(command(folder)[:1] + ["--kill-at-write", "0"] + command(folder)[1:], input=script.encode(),
                            capture_output=True, timeout=120)
    return re.findall(r"write step \d+: (.*)", result.stderr.decode())


def kill_at_step(start, script, step):
    """Plays the script from a copy of the start, killed at that write step."""
    folder = Path(tempfile.mkdtemp(prefix="glintmoor-step-"))
    shutil.copytree(start, folder, dirs_exist_ok=True)
    before = read_record(folder / SAVE)
    killed = subprocess.run(command(folder)[:1] + ["--kill-at-write", str(step)] + command(folder)[1:],
                            input=script.encode(), capture_output=True, timeout=120).returncode == -9
    fault = judge(folder, before) if killed else "not killed"
    shutil.rmtree(folder)
    return fault


def kill(count, sound):
    """Random kills on four folders at once, then one kill at each write step of a first start through level zero,
    and of a level won later on."""
    first = Path(tempfile.mkdtemp(prefix="glintmoor-first-"))
    sweeps = [(first, "wait 3\nautoplay\nwait 8\n"), (sound, "wait 3\nlevel 0 12\nautoplay\nwait 8\n")]
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        chains = []
        for seed in range(JOBS):
            folder = shutil.copytree(sound, sound.with_name(f"chain{seed}"))
            chains.append(pool.submit(kill_at_random, count // JOBS + (seed < count % JOBS), folder, seed))
        failures = rewritten = 0
        for chain in chains:
            failures += chain.result()[0]
            rewritten += chain.result()[1]
        print(f"{count} kills at random moments, {rewritten} after a new save, {failures} failures")
        for start, script in sweeps:
            listing = Path(shutil.copytree(start, start.with_name(start.name + "-listing")))
            steps = steps_of(listing, script)
            shutil.rmtree(listing)
            faults = list(pool.map(lambda step: kill_at_step(start, script, step), range(1, len(steps) + 1)))
            for step, fault in enumerate(faults, 1):
                if fault: print(f"killed at step {step} ({steps[step - 1]}): {fault}")
            copying = sum(".bak" in step for step in steps)
            print(f"{len(steps)} kills, one at each write step of `{'; '.join(script.splitlines())}` ({copying} of them while the "
                  f"copy was written), {sum(map(bool, faults))} failures")
            failures += sum(map(bool, faults))
    shutil.rmtree(first)
    return failures


if __name__ == "__main__":
    task, amount = sys.argv[1], int(sys.argv[2])
    sound = Path(tempfile.mkdtemp(prefix="glintmoor-")) / "sound"
    play(sound, "progress 12\nwait 8\n").check_returncode()
    failures = kill(amount, sound) if task == "kill" else fuzz(task, amount, sound)
    if not failures: shutil.rmtree(sound.parent)
    sys.exit(failures > 0)
