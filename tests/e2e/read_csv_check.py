#!/usr/bin/env python3
"""kelva-read --csv read back by Python's csv module.

Checks the CSV table kelva-read prints: its header row; that the cells which do not apply to a
row's type, and missing values, are empty; that every number is the shortest text that reads
back as the same single-precision value; that blocks read as they stand equal the data file's
numbers rounded to single precision; and that the averaged types RAV, RDE, REG, REM and REP of
a full-tensor station agree with values computed here, independently, in double precision:

- from the formulas (Berdichevsky average (Zxy - Zyx) / 2; determinant average sqrt(det Z);
  the Eggers eigenvalues M +- sqrt(M^2 - det Z), M = (Zxy - Zyx) / 2; the bounds from the
  relative errors of the elements), applied to the station's resistivity/phase blocks, with
  impedances in the unit sqrt(rho) e^(i phase), in which the constants of the readers cancel;
- and from the earth the station was built from (see the head of tensor.dat): a tensor turned
  from the strike of a two-dimensional earth whose modes are A and B has det Z = A B, so RDE is
  sqrt(rho_A rho_B) with the mean of the two phases, and its eigenvalues are A and B
  themselves: REG is the mode of larger modulus, REP and REM are A and B in the order of the
  principal root; at its one-dimensional period RAV gives back that period's own rho and phase.

Usage: read_csv_check.py KELVA_READ READ_CASES_DIR
"""
import cmath
import csv
import io
import math
import os
import struct
import subprocess
import sys
import tempfile

HEADER = ["type", "period", "rho", "phase", "rho_max", "rho_min", "phase_max", "phase_min",
          "real", "imag", "error", "weight"]
RHO_PHASE = HEADER[2:8]
COMPLEX = HEADER[8:12]
MISSING = -999.0

failures = []


def fail(message):
    failures.append(message)


def f32(x):
    """x rounded to single precision, as the readers hold it."""
    return struct.unpack("f", struct.pack("f", x))[0]


def run_csv(program, folder, args):
    """The rows of kelva-read --csv ARGS run in FOLDER, read by the csv module."""
    done = subprocess.run([program, "--csv"] + args, cwd=folder, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, check=False)
    if done.returncode != 0:
        fail("%s: exit status %d: %s" % (" ".join(args), done.returncode, done.stderr.decode()))
    reader = csv.reader(io.StringIO(done.stdout.decode("ascii"), newline=""))
    rows = list(reader)
    if not rows or rows[0] != HEADER:
        fail("%s: header row %r" % (" ".join(args), rows[:1]))
        return []
    table = []
    for row in rows[1:]:
        if len(row) != len(HEADER):
            fail("%s: row of %d cells: %r" % (" ".join(args), len(row), row))
        else:
            table.append(dict(zip(HEADER, row)))
    return table


def shortest_length(value):
    """The length of the shortest texts that read back as the single-precision `value`: in
    fixed notation with the fewest decimals that do, in scientific notation with the fewest
    digits that do."""
    lengths = []
    for form, most in (("%.*f", 60), ("%.*e", 9)):
        for precision in range(most):
            text = form % (precision, value)
            if f32(float(text)) == value:
                lengths.append(len(text))
                break
    return min(lengths)


def check_number_text(text, where):
    """The single-precision value of a cell, which must be the shortest text of that value."""
    try:
        value = f32(float(text))
    except ValueError:
        fail("%s: %r is no number" % (where, text))
        return None
    if math.isfinite(value) and len(text) != shortest_length(value):
        fail("%s: %r is not the shortest text of %r (%d characters)" % (
            where, text, value, shortest_length(value)))
    return value


def values_of(row, where):
    """The number cells of a row, each checked; the cells that do not apply must be empty."""
    kind = COMPLEX if row["type"][0] in "ZT" or row["type"].startswith("MZ") else RHO_PHASE
    other = RHO_PHASE if kind is COMPLEX else COMPLEX
    for name in other:
        if row[name] != "":
            fail("%s: %s should be empty for %s, is %r" % (where, name, row["type"], row[name]))
    values = {}
    for name in ["period"] + kind:
        values[name] = None if row[name] == "" else check_number_text(row[name], where + " " + name)
    return values


def read_blocks(path):
    """The blocks of a data file after its station line: code -> list of per-period numbers."""
    blocks, code, count, numbers = {}, None, 0, []
    with open(path) as data:
        lines = [line.rstrip("\n") for line in data]
    start = next(i for i, line in enumerate(lines) if line[:1] not in "#>")
    for line in lines[start + 1:]:
        if code is None:
            code, count, numbers = line[:3].upper(), None, []
        elif count is None:
            count = int(line.split()[0])
        else:
            numbers.extend(float(item) for item in line.replace(",", " ").split())
        if code is not None and count is not None:
            width = 3 if code[0] == "M" else 9 if code[0] == "R" else 5
            if len(numbers) >= width * count:
                blocks[code] = [numbers[i * width:(i + 1) * width] for i in range(count)]
                code = None
    return blocks


# ---- the averages, computed independently ------------------------------------------------

def impedance(rho, pha):
    return math.sqrt(rho) * cmath.exp(1j * math.radians(pha))


def rho_phase(z):
    return abs(z) ** 2, math.degrees(math.atan2(z.imag, z.real))


def element(values):
    """One period of a resistivity/phase block after the reader's check of its bounds."""
    t, rho, pha, rhomax, rhomin, phamax, phamin = [f32(v) for v in values[:7]]
    rhomax = rhomax if rhomax > 0 else MISSING
    rhomin = rhomin if rhomin > 0 else MISSING
    return dict(t=t, rho=rho, pha=pha, rhomax=rhomax, rhomin=rhomin, phamax=phamax,
                phamin=phamin)


def relative_error(e):
    z1 = impedance(e["rhomax"], e["phamax"])
    z2 = impedance(e["rhomin"], e["phamin"])
    return abs((z1 - z2) / 2) / abs(impedance(e["rho"], e["pha"]))


def bounds_usable(e):
    return (e["rhomax"] > 0 and e["rhomin"] > 0 and e["phamax"] != MISSING
            and e["phamin"] != MISSING)


def berdichevsky(xy, yx):
    out = {}
    if xy["rho"] == MISSING or yx["rho"] == MISSING:
        out["rho"] = out["phase"] = None
    else:
        out["rho"], out["phase"] = rho_phase((impedance(xy["rho"], xy["pha"])
                                              - impedance(yx["rho"], yx["pha"])) / 2)
    if xy["rhomax"] == MISSING or yx["rhomax"] == MISSING:
        out.update(rho_max=None, rho_min=None, phase_max=None, phase_min=None)
    else:
        out["rho_max"], out["phase_max"] = rho_phase((impedance(xy["rhomax"], xy["phamax"])
                                                      - impedance(yx["rhomax"], yx["phamax"])) / 2)
        out["rho_min"], out["phase_min"] = rho_phase((impedance(xy["rhomin"], xy["phamin"])
                                                      - impedance(yx["rhomin"], yx["phamin"])) / 2)
    return out


def tensor_average(code, xx, xy, yx, yy):
    none = dict(rho=None, phase=None, rho_max=None, rho_min=None, phase_max=None, phase_min=None)
    elements = (xx, xy, yx, yy)
    if not all(e["rho"] > 0 for e in elements):
        return none
    zxx, zxy, zyx, zyy = (impedance(e["rho"], e["pha"]) for e in elements)
    det = zxx * zyy - zxy * zyx
    m = (zxy - zyx) / 2
    s = cmath.sqrt(m * m - det)
    plus, minus = m + s, m - s
    average = {"RDE": cmath.sqrt(det), "REP": plus, "REM": minus,
               "REG": minus if abs(minus) > abs(plus) else plus}[code]
    rho, pha = rho_phase(average)
    out = dict(none, rho=rho, phase=pha)
    if rho > 0 and all(bounds_usable(e) for e in elements):
        r = ((abs(zyy) * relative_error(xx) + abs(zxx) * relative_error(yy)
              + abs(zyx) * relative_error(xy) + abs(zxy) * relative_error(yx))
             / (2 * abs(average)))
        out.update(rho_max=rho * (1 + 2 * r), rho_min=rho / (1 + 2 * r),
                   phase_max=pha + math.degrees(math.atan(r)),
                   phase_min=pha - math.degrees(math.atan(r)))
    return out


def independent_averages(blocks):
    periods = {code: [element(v) for v in blocks[code]] for code in ("RXX", "RXY", "RYX", "RYY")}
    expected = {"RAV": [berdichevsky(xy, yx) for xy, yx in zip(periods["RXY"], periods["RYX"])]}
    for code in ("RDE", "REG", "REM", "REP"):
        expected[code] = [tensor_average(code, *e) for e in zip(*(periods[c] for c in
                                                                   ("RXX", "RXY", "RYX", "RYY")))]
    return expected, [e["t"] for e in periods["RXY"]]


# The earth of tensor.dat: per period (rho, phase) of the modes A and B.
MODES = {0.01: ((100, 45), (25, 60)), 0.1: ((120, 50), (30, 62)), 1: ((150, 55), (40, 65)),
         10: ((200, 50), (60, 58)), 100: ((80, 45), (160, 40)), 1000: ((300, 45), (300, 45))}


def hand_worked(code, period):
    (rho_a, pha_a), (rho_b, pha_b) = MODES[period]
    if code == "RAV":
        return (rho_a, pha_a) if (rho_a, pha_a) == (rho_b, pha_b) else None
    if rho_a == rho_b:  # one-dimensional: no diagonal element, no tensor average
        return None
    if code == "RDE":
        return math.sqrt(rho_a * rho_b), (pha_a + pha_b) / 2
    a, b = impedance(rho_a, pha_a), impedance(rho_b, pha_b)
    plus, minus = ((rho_a, pha_a), (rho_b, pha_b)) if (a - b).real > 0 else \
        ((rho_b, pha_b), (rho_a, pha_a))
    return {"REP": plus, "REM": minus,
            "REG": (rho_a, pha_a) if rho_a >= rho_b else (rho_b, pha_b)}[code]


RHO_TOLERANCE = 2e-6   # relative, on resistivities and their bounds
PHASE_TOLERANCE = 5e-5  # degrees


def close(name, got, want):
    if name.startswith("rho"):
        return abs(got - want) <= RHO_TOLERANCE * abs(want)
    return abs(got - want) <= PHASE_TOLERANCE


def check_averages(program, cases):
    folder = os.path.join(cases, "averages_csv", "input")
    codes = ["RAV", "RDE", "REG", "REM", "REP"]
    rows = run_csv(program, folder, ["tensor.dat"] + codes)
    expected, periods = independent_averages(read_blocks(os.path.join(folder, "tensor.dat")))
    shown = {}
    for n, row in enumerate(rows):
        shown.setdefault(row["type"], []).append(values_of(row, "tensor.dat row %d" % (n + 1)))
    worst = {}
    for code in codes:
        if len(shown.get(code, [])) != len(periods):
            fail("%s: %d rows, not %d" % (code, len(shown.get(code, [])), len(periods)))
            continue
        for i, (got, want) in enumerate(zip(shown[code], expected[code])):
            where = "%s at %g s" % (code, periods[i])
            if got["period"] != periods[i]:
                fail("%s: period %r" % (where, got["period"]))
            for name in RHO_PHASE:
                if (got[name] is None) != (want[name] is None):
                    fail("%s: %s is %r, independently %r" % (where, name, got[name], want[name]))
                elif got[name] is not None:
                    worst[name] = max(worst.get(name, 0), abs(got[name] - want[name]) /
                                      (abs(want[name]) if name.startswith("rho") else 1))
                    if not close(name, got[name], want[name]):
                        fail("%s: %s is %r, independently %r" % (where, name, got[name],
                                                                  want[name]))
            by_hand = hand_worked(code, round(periods[i], 6))
            if by_hand is not None:
                for name, value in zip(("rho", "phase"), by_hand):
                    if got[name] is None or not close(name, got[name], value):
                        fail("%s: %s is %r, worked by hand %r" % (where, name, got[name], value))
    print("largest differences from the independent values:",
          ", ".join("%s %.2g" % item for item in sorted(worst.items())))


def check_as_read(program, cases, folder, name, args):
    """Blocks that the readers deliver as they stand: each value is the file's, rounded."""
    path = os.path.join(cases, folder, "input", name)
    rows = run_csv(program, os.path.dirname(path), [name] + args)
    blocks = read_blocks(path)
    shown = {}
    for n, row in enumerate(rows):
        shown.setdefault(row["type"], []).append(values_of(row, "%s row %d" % (name, n + 1)))
    for code in args:
        written = blocks[code]
        got = shown.get(code, [])
        if len(got) != len(written):
            fail("%s %s: %d rows, not %d" % (name, code, len(got), len(written)))
            continue
        columns = ["period"] + (COMPLEX if code[0] in "ZT" else RHO_PHASE)
        for i, (values, numbers) in enumerate(zip(got, written)):
            for column, number in zip(columns, numbers):
                number = f32(number)
                if column == "period" and number < 0:
                    number = f32(-1 / number)
                want = None if number == MISSING else number
                if values[column] != want:
                    fail("%s %s period %d: %s is %r, the file's %r" % (name, code, i + 1, column,
                                                                      values[column], want))


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    program, cases = os.path.abspath(sys.argv[1]), sys.argv[2]
    check_averages(program, cases)
    check_as_read(program, cases, "type_not_in_file", "site01.dat", ["ZXX", "ZXY", "ZYX", "ZYY"])
    check_as_read(program, cases, "default_types", "tensor.dat", ["RXY", "RYX"])
    for message in failures:
        print("FAILED:", message, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
