#!/usr/bin/env python3
"""Start-up and idle memory of the reader beside a one-line QLabel window built with the
same Qt, on a real X server (Xvfb) managed by openbox:

    bench/window_startup.py QUORVIX MINIMAL_WINDOW PROBE_EXIT PROBE_REPORT DATA_DIR [RUNS]

A third program prices the title window's own font faces: the one-line window with a
line in each of them. Every program runs unchanged, in turn, with the first-paint probe preloaded: for the
time, the probe ends the program once its first window has been painted, and the wall
time from exec is taken; for the memory, the probe reports that moment and VmHWM is read
from /proc half a second later. Each figure is the median of RUNS (default 41) runs,
the two programs interleaved."""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_desktop(home):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
                             "tcp", "-noreset"], pass_fds=[write_end], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end, "rb") as pipe:
        display = ":" + pipe.readline().strip().decode()
    runtime = os.path.join(home, "run")
    os.mkdir(runtime, 0o700)
    env = {k: v for k, v in os.environ.items()
           if k not in ("WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR")}
    env.update({"DISPLAY": display, "HOME": home, "XDG_RUNTIME_DIR": runtime,
                "XDG_CONFIG_HOME": os.path.join(home, ".config"), "XDG_CACHE_HOME": os.path.join(home, ".cache"),
                "QT_QPA_PLATFORM": "xcb", "LC_ALL": "C.UTF-8", "DBUS_SESSION_BUS_ADDRESS": "disabled:"})
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    for _ in range(200):
        if subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                          text=True).stdout.find("window id") >= 0:
            break
        time.sleep(0.05)
    return xvfb, wm, env


def wall_time(command, env, cwd, probe):
    env = dict(env, LD_PRELOAD=probe)
    # A blocking wait: with a timeout, Python polls the child with growing sleeps, and
    # the figure would be rounded up to the next poll.
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    proc.wait()
    return (time.perf_counter() - start) * 1000


def peak_memory(command, env, cwd, probe):
    env = dict(env, LD_PRELOAD=probe)
    proc = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        while proc.stderr.readline().strip() != b"painted":
            if proc.poll() is not None:
                raise RuntimeError("%s ended before it painted" % command[0])
        time.sleep(0.5)
        with open("/proc/%d/status" % proc.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
    finally:
        proc.kill()
        proc.wait()
    raise RuntimeError("no VmHWM")


def main():
    quorvix, minimal, probe_exit, probe_report, data = sys.argv[1:6]
    runs = int(sys.argv[6]) if len(sys.argv) > 6 else 41
    home = tempfile.mkdtemp(prefix="quorvix-bench-")
    xvfb, wm, env = start_desktop(home)
    try:
        programs = {"reader": ([quorvix], data), "one-line QLabel window": ([minimal, "text"], home),
                    "the same with the title's faces": ([minimal, "faces"], home)}
        times = {name: [] for name in programs}
        memory = {name: [] for name in programs}
        # One run of each first, unmeasured: the page cache and fontconfig's cache warm.
        for command, cwd in programs.values():
            wall_time(command, env, cwd, probe_exit)
        for _ in range(runs):
            for name, (command, cwd) in programs.items():
                times[name].append(wall_time(command, env, cwd, probe_exit))
        for _ in range(max(5, runs // 3)):
            for name, (command, cwd) in programs.items():
                memory[name].append(peak_memory(command, env, cwd, probe_report))
        t = {name: statistics.median(v) for name, v in times.items()}
        m = {name: statistics.median(v) for name, v in memory.items()}
        peer, priced = "one-line QLabel window", "the same with the title's faces"
        print("start-up to painted (Xvfb, openbox): reader %.1f ms, %s %.1f ms, ratio %.2f (target 1.1); "
              "%s %.1f ms (%.2f of the peer), reader %.2f of it"
              % (t["reader"], peer, t[peer], t["reader"] / t[peer], priced, t[priced], t[priced] / t[peer],
                 t["reader"] / t[priced]))
        print("idle peak memory (VmHWM): reader %.1f MiB, %s %.1f MiB, ratio %.3f (target 1.1); "
              "%s %.1f MiB (%.3f of the peer), reader %.3f of it"
              % (m["reader"], peer, m[peer], m["reader"] / m[peer], priced, m[priced], m[priced] / m[peer],
                 m["reader"] / m[priced]))
    finally:
        wm.kill()
        xvfb.kill()
        wm.wait()
        xvfb.wait()
        shutil.rmtree(home, True)


if __name__ == "__main__":
    main()
