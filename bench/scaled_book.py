#!/usr/bin/env python3
"""Writes the bundled book at a number of times its size into a folder: each fable's
Latin text after its title repeated that many times, its readings renumbered to the
copies, the notes, index and lexicon as they are. A fable stays within the box's
1 MiB display bound, so the window shows each whole.

    bench/scaled_book.py TIMES FOLDER
"""
import pathlib
import shutil
import sys

BOX_BOUND = 1 << 20


def main() -> None:
    times, folder = int(sys.argv[1]), pathlib.Path(sys.argv[2])
    data = pathlib.Path(__file__).resolve().parent.parent / "data"
    folder.mkdir(parents=True, exist_ok=True)
    for name in ("quohdwds.dat", "quorvlex.txt"):
        shutil.copyfile(data / name, folder / name)
    lines = (data / "quorvix.txt").read_bytes().split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    readings: dict[int, list[bytes]] = {}
    for line in (data / "quorread.txt").read_bytes().split(b"\r\n"):
        if line:
            readings.setdefault(int(line.split(b":", 1)[0]), []).append(line)
    out, fable, i = [], 0, 0
    new_readings = []
    while i < len(lines):
        # Notes up to "#", then the Latin text up to "*".
        while not lines[i].startswith(b"#"):
            out.append(lines[i])
            i += 1
        out.append(lines[i])
        i += 1
        start = i
        while not lines[i].startswith(b"*"):
            i += 1
        title, body = lines[start], lines[start + 1:i]
        fable += 1
        copies = [title] + body * times
        if sum(len(l) + 2 for l in copies) > BOX_BOUND:
            sys.exit(f"fable {fable} at {times} times is past the box's bound")
        out.extend(copies)
        out.append(lines[i])
        i += 1
        own = readings.get(fable, [])
        new_readings += [r for r in own if r.split(b"\t", 1)[0].split(b":")[1] == b"0"]
        for copy in range(times):
            for r in own:
                place, rest = r.split(b"\t", 1)
                n, line, word = place.split(b":")
                if line != b"0":
                    moved = int(line) + copy * len(body)
                    new_readings.append(b"%s:%d:%s\t%s" % (n, moved, word, rest))
    (folder / "quorvix.txt").write_bytes(b"".join(l + b"\r\n" for l in out))
    (folder / "quorread.txt").write_bytes(b"".join(r + b"\r\n" for r in new_readings))


if __name__ == "__main__":
    main()
