#!/usr/bin/env python3
"""Whole-process figures of the real programs, each beside a baseline measured
in the same run on the same machine, and their ratio.

The tutor runs on a pseudo-terminal of 80 x 25 that answers the device
attributes query as a terminal without pixel graphics does, over a fresh copy
of the staged program directory (with its vantolis.ini), so every figure times
the screens a student sees. The new student of that copy has a group-3
unknown first, whose data box offers all four spectra: the peak memory is
taken once the tutor has drawn all of them, in the terminal and in the window.
Times are medians. CPU time comes from
/proc/PID/schedstat (nanoseconds on the processor, every thread), wake-ups
from the context switches in /proc/PID/task/*/status, peak memory from VmHWM.

Usage: bench/whole_process.py --build BUILD_DIR --source SOURCE_DIR
         [--runs N] [--starts N] [--idle SECONDS] [--no-window] [--screenshots DIR]
"""

import argparse
import fcntl
import os
import select
import shutil
import statistics
import struct
import subprocess
import tempfile
import termios
import time

DEVICE_ATTRIBUTES_QUERY = b"\x1b[c"
DEVICE_ATTRIBUTES_ANSWER = b"\x1b[?62;22c"  # a VT220 with colours, no sixel


class Pty:
    """A program on a pseudo-terminal; its output is read and thrown away."""

    def __init__(self, argv, cwd, env=None):
        self.output = bytearray()  # what came since the caller last cleared it
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        environment = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        environment.pop("DISPLAY", None)
        environment.pop("WAYLAND_DISPLAY", None)
        environment.update(env or {})
        self.started = time.perf_counter()
        self.process = subprocess.Popen(
            argv, cwd=cwd, stdin=slave, stdout=slave, stderr=slave, env=environment,
            start_new_session=True,
            preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        os.close(slave)
        self.tail = b""

    def settle(self, quiet_s=0.15, limit_s=10.0):
        """Reads until the program has written nothing for quiet_s; answers the
        time of the last byte written (perf_counter), or None if none came."""
        last = None
        end = time.perf_counter() + limit_s
        while time.perf_counter() < end:
            ready, _, _ = select.select([self.master], [], [], quiet_s)
            if not ready:
                break
            try:
                data = os.read(self.master, 65536)
            except OSError:
                break
            if not data:
                break
            last = time.perf_counter()
            self.output += data
            window = self.tail + data
            if DEVICE_ATTRIBUTES_QUERY in window:
                os.write(self.master, DEVICE_ATTRIBUTES_ANSWER)
                # Answered: what is kept for a query split across reads
                # starts after it, so it is not answered again.
                window = window[window.rfind(DEVICE_ATTRIBUTES_QUERY) + len(DEVICE_ATTRIBUTES_QUERY):]
            self.tail = window[-8:]
        return last

    def send(self, keys):
        os.write(self.master, keys)

    def close(self):
        try:
            self.process.kill()
        except ProcessLookupError:
            pass
        self.process.wait()
        os.close(self.master)


def cpu_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as f:
            total += int(f.read().split()[0])
    return total


def wakeups(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as f:
            for line in f:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
    return total


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def idle(pid, seconds):
    """CPU milliseconds and wake-ups of a process left alone for `seconds`."""
    cpu, woken = cpu_ns(pid), wakeups(pid)
    time.sleep(seconds)
    return (cpu_ns(pid) - cpu) / 1e6, wakeups(pid) - woken


RIGHT, DOWN, ENTER, SPACE = b"\x1b[C", b"\x1b[B", b"\r", b" "

rows = []


def report(measure, figure, baseline, unit, goal):
    ratio = f"{figure / baseline:.2f}x" if baseline else "-"
    rows.append((measure, f"{figure:.2f} {unit}", f"{baseline:.2f} {unit}", ratio, goal))


def key_latency(program, key, runs):
    """Median milliseconds from a key to the last byte of the screen it
    changes, and the program's own CPU milliseconds for it."""
    times, cpu = [], []
    for _ in range(runs):
        program.settle(0.05)
        before = cpu_ns(program.process.pid)
        sent = time.perf_counter()
        program.send(key)
        last = program.settle(0.08)
        if last is not None:
            times.append((last - sent) * 1e3)
        cpu.append((cpu_ns(program.process.pid) - before) / 1e6)
    return statistics.median(times), statistics.median(cpu)


# The data box of a group-3 unknown (common/menu_tables.h, kDataItemsGroup3)
# and its four spectra by item, with a word of the title each one draws.
DATA_BOX_GROUP_3 = [9, 15, 11, 5, 6, 8, 3, 7, 13, 2, 12, 14, 1, 10, 4]
SPECTRA = {15: b"Carbon", 8: b"Infrared", 3: b"Mass", 2: b"Pmr"}
GROUP_3_UNKNOWN = "60"  # ethyl benzoate: every group-3 unknown has all four spectra


def program_copy(build):
    """A fresh copy of the staged program directory whose new student has a
    group-3 unknown first (as a supervisor may assign it in user.txt), so the
    first box offers all four spectra."""
    scratch = tempfile.mkdtemp(prefix="vantolis-bench-")
    directory = os.path.join(scratch, "program")
    shutil.copytree(os.path.join(build, "stage"), directory)
    user = os.path.join(directory, "user.txt")
    with open(user, "rb") as f:
        lines = f.read().split(b"\r\n")
    lines[2] = GROUP_3_UNKNOWN.encode() + lines[2]  # the first pair is the current unknown
    with open(user, "wb") as f:
        f.write(b"\r\n".join(lines))
    return scratch, directory


def spectrum_walk():
    """(Downs from the box's previous entry, item) for each spectrum, in the
    box's order from its first entry."""
    walk, at = [], 0
    for place, item in enumerate(DATA_BOX_GROUP_3):
        if item in SPECTRA:
            walk.append((place - at, item))
            at = place
    return walk


def to_menu_line(program):
    """From the start to the main menu line, as a new student: the welcome
    picture, the name, the introduction's last screen."""
    program.settle()
    program.send(ENTER)
    program.settle()
    program.send(b"Ann\r")
    program.settle()
    program.send(SPACE)
    program.settle()


def start_up_times(directory, trivial, starts):
    """Milliseconds from exec to the last byte of the complete first screen,
    the tutor's and the trivial program's, `starts` of each in turn."""
    times, base_times = [], []
    for _ in range(starts):
        for argv, out in (([os.path.join(directory, "vantolis"), "--terminal"], times),
                          ([trivial], base_times)):
            p = Pty(argv, directory)
            last = p.settle(0.3)
            out.append((last - p.started) * 1e3)
            p.close()
    return times, base_times


def start_up_figures(directory, trivial, starts):
    times, base_times = start_up_times(directory, trivial, starts)
    report("start-up to the complete welcome screen, terminal", statistics.median(times),
           statistics.median(base_times), "ms", "within 1.5x")


def terminal_figures(build, runs, idle_s, starts):
    trivial = os.path.join(build, "bench", "bench_trivial_curses")
    scratch, directory = program_copy(build)
    try:
        start_up_figures(directory, trivial, starts)

        base = Pty([trivial], directory)
        base.settle()
        base_ms, base_cpu = key_latency(base, RIGHT, runs)
        base_idle_cpu, base_wakeups = idle(base.process.pid, idle_s)
        base_peak = peak_kib(base.process.pid)
        base.close()

        tutor = Pty([os.path.join(directory, "vantolis"), "--terminal"], directory)
        to_menu_line(tutor)
        ms, cpu = key_latency(tutor, RIGHT, runs)
        report("key to screen, Right on the menu line", ms, base_ms, "ms", "within 1.2x")
        report("  the program's own CPU for that key", cpu, base_cpu, "ms", "under 1 ms")
        idle_cpu, woken = idle(tutor.process.pid, idle_s)
        report(f"idle {idle_s:g} s on the menu line, CPU", idle_cpu, base_idle_cpu, "ms",
               "under 1 ms")
        report(f"idle {idle_s:g} s on the menu line, wake-ups", woken, base_wakeups, "", "none")
        # Back to the first item, open its box, then Down inside it.
        for _ in range(6 - runs % 6):
            tutor.send(RIGHT)
            tutor.settle(0.05)
        tutor.send(ENTER)
        tutor.settle()
        ms, cpu = key_latency(tutor, DOWN, runs)
        report("key to screen, Down in a box", ms, base_ms, "ms", "within 1.2x")
        report("  the program's own CPU for that key", cpu, base_cpu, "ms", "under 1 ms")

        def downs_then_enter(count, where, settle_s):
            """Down `count` times, Enter, and the idle figures of what opens;
            answers what it drew."""
            for _ in range(count):
                tutor.send(DOWN)
                tutor.settle(0.05)
            tutor.output.clear()
            tutor.send(ENTER)
            tutor.settle(settle_s)
            drawn = bytes(tutor.output)
            if where:
                idle_cpu, woken = idle(tutor.process.pid, idle_s)
                report(f"idle {idle_s:g} s {where}, CPU", idle_cpu, base_idle_cpu, "ms",
                       "under 1 ms")
                report(f"idle {idle_s:g} s {where}, wake-ups", woken, base_wakeups, "", "none")
            return drawn

        # Back to the first entry; its result in a message box, then the four
        # spectra in the box's order, each dismissed before the next.
        size = len(DATA_BOX_GROUP_3)
        downs_then_enter((size - runs % size) % size, "in a message box", 0.15)
        tutor.send(SPACE)
        tutor.settle()
        missing = []
        for number, (downs, item) in enumerate(spectrum_walk()):
            last = number == len(SPECTRA) - 1
            drawn = downs_then_enter(downs, "on a spectrum" if number == 0 else "", 0.3)
            if SPECTRA[item] not in drawn:
                missing.append(SPECTRA[item].decode())
            if not last:
                tutor.send(SPACE)
                tutor.settle()
        shown = "all four spectra shown" if not missing else "NOT SEEN: " + ", ".join(missing)
        report(f"peak memory, terminal ({shown})", peak_kib(tutor.process.pid) / 1024,
               base_peak / 1024, "MB", "under 8 MB")
        tutor.close()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def process_time_ms(argv, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        times.append((time.perf_counter() - start) * 1e3)
    return statistics.median(times)


def command_line_figures(build, runs):
    trivial = process_time_ms([os.path.join(build, "bench", "bench_trivial_version")], runs)
    for argument in ("--version", "--help"):
        ms = process_time_ms([os.path.join(build, "stage", "vantolis"), argument], runs)
        report(f"vantolis {argument}", ms, trivial, "ms", "within 1.5x")


def unkmake_figures(build, source, runs):
    unkmake = os.path.join(build, "tools", "unkmake", "unkmake")
    data = os.path.join(source, "data")
    count = len([n for n in os.listdir(os.path.join(data, "compounds")) if n.endswith(".toml")])
    times = []
    for _ in range(max(3, runs // 4)):
        out = tempfile.mkdtemp(prefix="vantolis-unkmake-")
        start = time.perf_counter()
        subprocess.run([unkmake, "--data", data, "--out", out], check=True)
        times.append((time.perf_counter() - start) * 1e3)
        shutil.rmtree(out, ignore_errors=True)
    trivial = process_time_ms([os.path.join(build, "bench", "bench_trivial_version")], runs)
    ms = statistics.median(times)
    report(f"unkmake, all {count} unknowns (written afresh)", ms, trivial, "ms",
           "99 in under 1 s")
    report("  unkmake, one unknown (the whole run / count)", ms / count, trivial, "ms",
           "under 10 ms")


def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(
                f"/tmp/.X{number}-lock"):
            return number
    raise RuntimeError("no free X display number")


def window_figures(build, idle_s, screenshots=None):
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        rows.append(("window figures", "skipped: Xvfb or xdotool missing", "", "", ""))
        return
    number = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten",
                             "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=f":{number}")
    scratch, directory = program_copy(build)
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                break
            time.sleep(0.05)

        def launch(argv, title):
            process = subprocess.Popen(argv, cwd=directory, env=env, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            window = subprocess.run(["xdotool", "search", "--sync", "--name", title],
                                    env=env, capture_output=True, text=True,
                                    timeout=20).stdout.split()[0]
            time.sleep(0.5)
            return process, window

        def key(window, *names):
            for name in names:
                subprocess.run(["xdotool", "key", "--window", window, name], env=env, check=True)
                time.sleep(0.15)

        base, base_window = launch([os.path.join(build, "bench", "bench_trivial_window")],
                                   "Baseline")
        base_cpu, base_woken = idle(base.pid, idle_s)
        base_peak = peak_kib(base.pid)
        base.kill()
        base.wait()

        tutor, window = launch([os.path.join(directory, "vantolis"), "--window"], "Vantolis")
        key(window, "Return")
        subprocess.run(["xdotool", "type", "--window", window, "Ann"], env=env, check=True)
        key(window, "Return", "space")
        idle_cpu, woken = idle(tutor.pid, idle_s)
        report(f"idle {idle_s:g} s, window (menu line), CPU", idle_cpu, base_cpu, "ms",
               "under 1 ms")
        report(f"idle {idle_s:g} s, window (menu line), wake-ups", woken, base_woken, "", "none")
        key(window, "Return")  # the first item's box
        for step, (downs, _) in enumerate(spectrum_walk()):
            key(window, *(["space"] if step else []), *(["Down"] * downs), "Return")
            time.sleep(0.5)
            if screenshots:  # to see that each spectrum was drawn
                subprocess.run(["import", "-window", "root",
                                os.path.join(screenshots, f"spectrum-{step + 1}.png")],
                               env=env, check=False)
        report("peak memory, window (all four spectra shown)", peak_kib(tutor.pid) / 1024,
               base_peak / 1024, "MB", "under 32 MB")
        tutor.kill()
        tutor.wait()
    finally:
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))))
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--starts", type=int, default=0,
                        help="start-ups of each program timed (default: 40, or --runs if more);"
                        " start-up is the noisiest figure")
    parser.add_argument("--idle", type=float, default=10.0)
    parser.add_argument("--no-window", action="store_true")
    parser.add_argument("--screenshots", metavar="DIR",
                        help="the window's screen after each spectrum, as PNG files in DIR")
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    terminal_figures(build, args.runs, args.idle, args.starts or max(40, args.runs))
    if not args.no_window:
        window_figures(build, args.idle, args.screenshots)
    command_line_figures(build, args.runs)
    unkmake_figures(build, args.source, args.runs)

    widths = [max(len(str(row[i])) for row in rows + [("measure", "figure", "baseline",
                                                        "ratio", "goal")]) for i in range(5)]
    header = ("measure", "figure", "baseline", "ratio", "goal")
    for row in [header] + rows:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(row, widths)))


if __name__ == "__main__":
    main()
