#!/usr/bin/env python3
"""Prints every start-up, drawing, idle, memory and rebuild figure of the release build against its goal.

    bench/budgets.py                 # builds the release preset's game and benchmarks, then measures
    bench/budgets.py --runs 9 --shots /tmp/budget-shots

Whole-process figures are medians of --runs runs of the game itself: the headless start (to the end of
the first frame and the orderly quit), the start in a window of a private Xvfb (1920 x 1080 screen) to the
end of the first presented frame (marked by bench/FirstPresentMark.c, preloaded) and to the end of the
quit that follows (the save, the sound device's close), the share of one core and the resident memory while the
main menu and then level 1 of the beginner pack sit idle in that window (reached by clicks, as a player
does; --shots keeps a picture of each), and the peak resident memory of a headless run on the main menu.
The drawing and rebuild figures come from the benchmarks (menus_bench, board_bench). The machine's load
is printed first: on a shared machine every figure varies from run to run.
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
TICKS = os.sysconf("SC_CLK_TCK")

# (measure, unit, goal, whether more is better)
GOALS = {
    "cold": ("cold `tonepath --headless --frames 1`, wall", "ms", 150, False),
    "cold_cpu": ("cold `tonepath --headless --frames 1`, CPU", "ms", None, False),
    "window": ("launch in a window to the first drawn menu", "ms", 250, False),
    "window_whole": ("launch in a window, whole process with the quit", "ms", None, False),
    "fps": ("software drawing of a level at 1080 x 1920", "frames/s", 120, True),
    "idle_menu": ("one core's share, idle main menu", "%", 5, False),
    "idle_level": ("one core's share, idle level", "%", 5, False),
    "rss_menu": ("resident memory, headless menu (peak)", "MB", 60, False),
    "rss_level": ("resident memory, a level in the window", "MB", 100, False),
    "rebuild": ("board rebuild with warm pools", "ms", 0.3, False),
    "rebuild_cpu": ("board rebuild with warm pools, CPU", "ms", None, False),
    "rebuild_allocs": ("board rebuild with warm pools, allocations", "", 50, False),
}


def run_timed(command, env, cwd, mark=None):
    """Runs a command to its end: (wall seconds, CPU seconds, peak resident MB, seconds to the first
    presented frame or None); stops on a failure. `mark` is the file FirstPresentMark.c writes."""
    if mark is not None and mark.exists():
        mark.unlink()
    with tempfile.TemporaryFile() as stderr:
        start = time.monotonic()
        process = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=stderr)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.monotonic() - start
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode != 0:
            stderr.seek(0)
            sys.exit(f"{' '.join(map(str, command))} ended with status {process.returncode}:\n"
                     + stderr.read().decode(errors="replace"))
    first = float(mark.read_text()) - start if mark is not None and mark.exists() else None
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0, first


def present_mark(scratch):
    """FirstPresentMark.c built as a library to preload, or None without a C compiler or SDL's flags."""
    compiler, config = shutil.which("cc"), shutil.which("sdl2-config")
    if compiler is None or config is None:
        return None
    flags = subprocess.run([config, "--cflags"], capture_output=True, text=True).stdout.split()
    library = scratch / "first-present-mark.so"
    built = subprocess.run([compiler, "-shared", "-fPIC", "-O2", *flags, str(SOURCE / "bench" / "FirstPresentMark.c"),
                            "-o", str(library), "-ldl"], capture_output=True)
    return library if built.returncode == 0 else None


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def resident_mb(pid, key="VmRSS"):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(key + ":"):
            return int(line.split()[1]) / 1024.0
    return float("nan")


def idle_share(pid, seconds):
    """The share of one core the process used over `seconds`, in per cent."""
    before, start = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100.0 * (cpu_seconds(pid) - before) / (time.monotonic() - start)


class Xvfb:
    """A private X server; Xvfb picks a free display and writes its number once it accepts clients."""

    def __init__(self, scratch):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=open(scratch / "xvfb.log", "wb"))
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.process.kill()
            sys.exit("Xvfb did not start: " + (scratch / "xvfb.log").read_text())
        self.display = ":" + number

    def close(self):
        self.process.terminate()
        self.process.wait()


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=60).stdout.split()


def click(env, window, fx, fy):
    """A left click at a fraction of the window's width and height, pressed long enough to be seen."""
    geometry = dict(token.split("=", 1) for token in xdotool(env, "getwindowgeometry", "--shell", window))
    width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    xdotool(env, "mousemove", "--window", window, str(int(fx * width)), str(int(fy * height)))
    time.sleep(0.2)
    xdotool(env, "mousedown", "1")
    time.sleep(0.15)
    xdotool(env, "mouseup", "1")


def snapshot(env, folder, name):
    path = folder / f"{name}.png"
    subprocess.run(["import", "-window", "root", str(path)], env=env, check=False)
    return path


def differing_share(a, b):
    """The share of pixels that differ between two pictures, or None when they cannot be compared."""
    result = subprocess.run(["compare", "-metric", "AE", str(a), str(b), "null:"], capture_output=True, text=True)
    try:
        return float(result.stderr.split()[0]) / (1920 * 1080)
    except (IndexError, ValueError):
        return None


def measure_window(game, env, scratch, settle, sample):
    """The idle share of the main menu, then the idle share and resident memory of beginner level 1."""
    data = scratch / "window-data"
    process = subprocess.Popen([game, "--data-dir", data], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        found = xdotool(env, "search", "--sync", "--onlyvisible", "--pid", str(process.pid), "--name", "^tonepath$")
        if not found:
            sys.exit("the game showed no window")
        window = found[0]
        xdotool(env, "windowfocus", window)
        time.sleep(settle)
        menu_picture = snapshot(env, scratch, "idle-main-menu")
        menu = idle_share(process.pid, sample)
        # Play, the beginner pack, level 1: places inside those buttons both with the banner strip below
        # the game and without it (the build before the adverts).
        for step, (fx, fy) in enumerate(((0.5, 0.37), (0.5, 0.335), (0.271, 0.3))):
            if step == 2:
                levels_picture = snapshot(env, scratch, "levels-menu")
            click(env, window, fx, fy)
            time.sleep(2.5)
        xdotool(env, "mousemove", "--window", window, "5", "5")  # off the board, as a player who waits
        time.sleep(settle)
        level_picture = snapshot(env, scratch, "idle-level")
        level = idle_share(process.pid, sample)
        level_rss = resident_mb(process.pid)
        level_peak = resident_mb(process.pid, "VmHWM")
    finally:
        process.send_signal(signal.SIGTERM)  # quits in order and saves, as a closed window does
        try:
            process.wait(30)
        except subprocess.TimeoutExpired:
            process.kill()
    for picture, screen in ((menu_picture, "the main menu"), (levels_picture, "the levels menu")):
        share = differing_share(picture, level_picture)
        if share is not None and share < 0.05:
            sys.exit(f"the clicks did not reach a level: the window still shows {screen}")
    return menu, level, level_rss, level_peak


def benchmark(binary, name, repetitions, env):
    out = subprocess.run([binary, f"--benchmark_filter=^{name}$", f"--benchmark_repetitions={repetitions}",
                          "--benchmark_format=json"], env=env, capture_output=True, text=True, check=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    if not runs or any(b.get("error_occurred") for b in runs):
        sys.exit(f"{binary} {name} failed: {runs}")
    return runs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build-dir", type=Path, default=SOURCE / "build" / "release")
    parser.add_argument("--no-build", action="store_true", help="measure what is built")
    parser.add_argument("--runs", type=int, default=5, help="runs of each whole-process timing")
    parser.add_argument("--settle", type=float, default=4.0, help="seconds before an idle sample")
    parser.add_argument("--sample", type=float, default=5.0, help="seconds of each idle sample")
    parser.add_argument("--shots", type=Path, help="keep a picture of each idle screen in this folder")
    args = parser.parse_args()

    build = args.build_dir.resolve()
    if not args.no_build:
        if not (build / "CMakeCache.txt").exists():
            launcher = ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"] if shutil.which("ccache") else []
            subprocess.run(["cmake", "--preset", "release", *launcher], cwd=SOURCE, check=True)
        subprocess.run(["cmake", "--build", build, "-j4", "--target", "tonepath", "menus_bench", "board_bench"],
                       cwd=SOURCE, check=True, stdout=subprocess.DEVNULL)
    game = build / "app" / "tonepath"
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (apt-get install xvfb xdotool)")
    if args.shots:
        args.shots.mkdir(parents=True, exist_ok=True)

    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.pop("TONEPATH_SCREENSHOT_DIR", None)
    print(f"load: {os.getloadavg()[0]:.1f} {os.getloadavg()[1]:.1f} {os.getloadavg()[2]:.1f} "
          f"on {os.cpu_count()} cores", flush=True)
    figures = {}
    with tempfile.TemporaryDirectory(prefix="tonepath-budgets-") as folder:
        scratch = Path(folder)

        def fresh(name):
            path = scratch / name
            shutil.rmtree(path, ignore_errors=True)
            return path

        headless = [run_timed([game, "--headless", "--frames", "1", "--data-dir", fresh("cold")], env, scratch)
                    for _ in range(args.runs)]
        figures["cold"] = 1000 * statistics.median(r[0] for r in headless)
        figures["cold_cpu"] = 1000 * statistics.median(r[1] for r in headless)
        menu_runs = [run_timed([game, "--headless", "--frames", "90", "--data-dir", fresh("menu")], env, scratch)
                     for _ in range(args.runs)]
        figures["rss_menu"] = statistics.median(r[2] for r in menu_runs)

        xvfb = Xvfb(scratch)
        try:
            window_env = dict(env, DISPLAY=xvfb.display, SDL_VIDEODRIVER="x11")
            library, mark = present_mark(scratch), scratch / "first-present"
            timed_env = dict(window_env, LD_PRELOAD=str(library), FIRST_PRESENT_MARK=str(mark)) if library else window_env
            window_runs = [run_timed([game, "--frames", "1", "--data-dir", fresh("window")], timed_env, scratch, mark)
                           for _ in range(args.runs)]
            firsts = [r[3] for r in window_runs if r[3] is not None]
            figures["window"] = 1000 * statistics.median(firsts) if len(firsts) == len(window_runs) else float("nan")
            figures["window_whole"] = 1000 * statistics.median(r[0] for r in window_runs)
            (figures["idle_menu"], figures["idle_level"], figures["rss_level"],
             level_peak) = measure_window(game, window_env, scratch, args.settle, args.sample)
            if args.shots:
                for picture in scratch.glob("idle-*.png"):
                    shutil.copy(picture, args.shots)
        finally:
            xvfb.close()

    offscreen = dict(env, SDL_VIDEODRIVER="offscreen")
    drawing = benchmark(build / "bench" / "menus" / "menus_bench", "BM_SoftwareDrawingInPlay", 3, offscreen)
    figures["fps"] = statistics.median(b["fps"] for b in drawing)
    rebuild = benchmark(build / "bench" / "board" / "board_bench", "BM_ClearDataInit12x12WarmPools", 5, env)
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}
    figures["rebuild"] = statistics.median(b["real_time"] * scale[b["time_unit"]] for b in rebuild)
    figures["rebuild_cpu"] = statistics.median(b["cpu_time"] * scale[b["time_unit"]] for b in rebuild)
    figures["rebuild_allocs"] = statistics.median(b.get("allocs", float("nan")) for b in rebuild)

    print(f"{'measure':<52} {'now':>12} {'goal':>14}")
    within = True
    for key, (measure, unit, goal, more_is_better) in GOALS.items():
        value = figures[key]
        now = (f"{value:.3g}" if value < 10 else f"{value:.0f}") + " " + unit
        verdict, wanted = "", ""
        if goal is not None:
            ok = value >= goal if more_is_better else value <= goal
            within = within and ok
            verdict = "ok" if ok else "UNDER" if more_is_better else "OVER"
            wanted = (">= " if more_is_better else "<= ") + f"{goal:g} {unit}"
        print(f"{measure:<52} {now:>12} {wanted:>14}  {verdict}")
    print(f"(peak resident memory of the window run: {level_peak:.0f} MB)")
    return 0 if within else 1


if __name__ == "__main__":
    sys.exit(main())
