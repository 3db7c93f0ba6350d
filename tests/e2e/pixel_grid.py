#!/usr/bin/env python3
"""Whether a picture on the screen was drawn from pixels too coarse for it.

usage: pixel_grid.py RATIO IMAGE [WxH+X+Y]

A picture of single pixels enlarged by 2 (or 1.5) without smoothing changes colour only
between the copies of its pixels: between two columns of the screen at one position of
every two (every three at 1.5, where two pixels become three), never at the others, and the
same for rows. Drawn from pixels as fine as the screen's, its edges fall at every position.

Prints "columns ROWS" (each the share of the changes that fall at the position where fewest
fall: 0 for an enlarged picture, about 1/2 or 1/3 for a sharp one) and "changes" counted.
"""
import subprocess
import sys
from fractions import Fraction


def read(path, crop):
    args = ["convert", path]
    if crop:
        args += ["-crop", crop, "+repage"]
    size = subprocess.run(args + ["-format", "%w %h", "info:"], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(args + ["-depth", "8", "rgba:-"], check=True,
                         capture_output=True).stdout
    rows = [raw[y * width * 4:(y + 1) * width * 4] for y in range(height)]
    return width, height, rows


def least_share(lines, period):
    """Share of the changes between neighbouring lines at the position where fewest fall."""
    counts = [0] * period
    for i in range(len(lines) - 1):
        if lines[i] != lines[i + 1]:
            counts[i % period] += 1
    total = sum(counts)
    return (min(counts) / total if total else 0.0), total


def main():
    ratio = Fraction(sys.argv[1]).limit_denominator(4)
    # Positions repeat every numerator pixels: 2 at 2, 3 at 3/2.
    period = ratio.numerator
    width, height, rows = read(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else "")
    columns = [b"".join(row[4 * x:4 * x + 4] for row in rows) for x in range(width)]
    column_share, column_changes = least_share(columns, period)
    row_share, row_changes = least_share(rows, period)
    print(f"{column_share:.3f} {row_share:.3f} {column_changes} {row_changes}")


if __name__ == "__main__":
    main()
