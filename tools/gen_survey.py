#!/usr/bin/env python3
"""Writes a synthetic magnetotelluric survey for KELVA: one MT data file per site, optional
TF data files, a kelva.cfg and the answers of a scripted run.

Each site sees a layered (1-D) earth whose layers change slowly from site to site, with a
different resistivity of the middle layers for the yx polarisation (anisotropy). The
resistivity/phase blocks, the impedance blocks (ohms) and the tipper blocks of a site all come
from the same responses: each resistivity/phase block gives the resistivity and the phase of
its element's impedance, so |Z| = sqrt(rho * omega * mu0) and the phase of Z hold between them
(the yx element of a layered earth lies near -135 degrees), and an impedance's error is the one
its block's resistivity and phase bounds give; so a station converts to the same impedances and
variances from either kind of block (tests/agreement). The output depends only on the
arguments: the same seed gives the same files, byte for byte.

    tools/gen_survey.py OUTDIR [--sites N] [--periods M] [--seed S] [--types LIST]
                        [--tf-files] [--rhopha] [--odd EVERY]

With --odd, every EVERY-th site is made odd in one of the ways of ODD_KINDS, in turn: a header
without azimuth (the run asks for it, and the answers give it), a station line that names
another station (a site without data), an elevation after the blocks or left out, an elevation
without a decimal point, an impedance block with a period of 0, missing and unusable values,
no tipper blocks (with TF data files, a TF data file that stops the run). The other sites are
those of a survey without --odd.

Then, in OUTDIR: kelva < answers.txt
"""

import argparse
import cmath
import math
import os
import random
import sys

MU0 = 4.0e-7 * math.pi
RHO_RANGE = (10.0, 1000.0)      # ohm-m, for the principal (off-diagonal) responses
FIRST_PERIOD, LAST_PERIOD = 1.0e-3, 1.0e4   # seconds

FAMILIES = {
    "R": ["RXX", "RXY", "RYX", "RYY"],
    "Z": ["ZXX", "ZXY", "ZYX", "ZYY"],
    "T": ["TZX", "TZY"],
}
ALL_TYPES = FAMILIES["R"] + FAMILIES["Z"] + FAMILIES["T"]

# Head information of the configuration file: 16 characters at most each.
HEAD_TEXTS = [
    ("ACQBY    =", "NORTHERN GEOPHYS"),
    ("ADATE    =", "01/15/98"),
    ("FILEBY   =", "FIELD CREW 2"),
    ("FILEDATE =", "02/20/98"),
    ("COUNTRY  =", "CANADA"),
    ("STATE    =", "ONTARIO"),
    ("AREA     =", "KAPUSKASING"),
]


def parse_types(text):
    """A list of block codes (RXY, ZXX, ...) or families (R, Z, T), comma or blank separated."""
    chosen = set()
    for item in text.replace(",", " ").split():
        code = item.upper()
        if code in FAMILIES:
            chosen.update(FAMILIES[code])
        elif code in ALL_TYPES:
            chosen.add(code)
        else:
            raise argparse.ArgumentTypeError(
                "unknown block type %r (use R, Z, T or one of %s)" % (item, " ".join(ALL_TYPES)))
    if not chosen:
        raise argparse.ArgumentTypeError("no block type given")
    return [code for code in ALL_TYPES if code in chosen]


def parse_args(argv):
    parser = argparse.ArgumentParser(
        description="Write a synthetic MT survey (data files, kelva.cfg, answers.txt).")
    parser.add_argument("outdir", help="folder to write into (created when missing)")
    parser.add_argument("--sites", type=int, default=10, help="number of sites (default 10)")
    parser.add_argument("--periods", type=int, default=200,
                        help="periods per block, log-spaced from 0.001 s to 10000 s (default 200)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the survey (default 1)")
    parser.add_argument("--types", type=parse_types, default=list(ALL_TYPES),
                        help="blocks to write: codes or families R, Z, T (default: all)")
    parser.add_argument("--tf-files", action="store_true",
                        help="write the tipper blocks to a TF data file per site (TFINMT F)")
    parser.add_argument("--rhopha", action="store_true",
                        help="set RHOPHA T: read resistivities and phases, not impedances")
    parser.add_argument("--odd", type=int, default=0, metavar="EVERY",
                        help="make every EVERY-th site odd, in each way of ODD_KINDS in turn")
    args = parser.parse_args(argv)
    if not 1 <= args.sites <= 99999:
        parser.error("--sites must lie from 1 to 99999 (station names have 6 characters)")
    if args.periods < 1:
        parser.error("--periods must be 1 or more")
    if args.tf_files and not any(code.startswith("T") for code in args.types):
        parser.error("--tf-files needs the tipper blocks TZX and TZY among --types")
    if args.odd < 0:
        parser.error("--odd must be 0 (no odd site) or more")
    return args


def station_name(index):
    return "S%05d" % index


def log_uniform(rng, low, high):
    return math.exp(rng.uniform(math.log(low), math.log(high)))


def clamp(value, low, high):
    return max(low, min(high, value))


def survey_periods(count):
    if count == 1:
        return [1.0]
    step = (math.log10(LAST_PERIOD) - math.log10(FIRST_PERIOD)) / (count - 1)
    return [10.0 ** (math.log10(FIRST_PERIOD) + i * step) for i in range(count)]


def layered_impedance(resistivities, thicknesses, period):
    """Surface impedance (ohms) of a layered half-space, time factor exp(+i omega t)."""
    omega = 2.0 * math.pi / period
    z = cmath.sqrt(1j * omega * MU0 * resistivities[-1])
    for rho, h in zip(reversed(resistivities[:-1]), reversed(thicknesses)):
        intrinsic = cmath.sqrt(1j * omega * MU0 * rho)
        t = cmath.tanh(cmath.sqrt(1j * omega * MU0 / rho) * h)
        z = intrinsic * (z + intrinsic * t) / (intrinsic + z * t)
    return z


class Survey:
    """The survey-wide earth model and site layout, drawn once from the seed."""

    def __init__(self, rng, sites):
        self.sites = sites
        # Moderate contrasts between layers keep the phases near 45 degrees.
        self.base_rho = [log_uniform(rng, 30.0, 300.0) for _ in range(4)]
        self.thickness = [log_uniform(rng, 100.0, 1000.0), log_uniform(rng, 1000.0, 5000.0),
                          log_uniform(rng, 5000.0, 30000.0)]
        self.wiggle = [(rng.uniform(0.5, 3.0), rng.uniform(0.0, 2.0 * math.pi)) for _ in range(4)]
        self.anisotropy = log_uniform(rng, 0.5, 2.0)
        self.lat0 = rng.uniform(45.0, 55.0)
        self.lon0 = rng.uniform(-120.0, -75.0)
        self.per_line = max(1, int(math.ceil(math.sqrt(sites))))
        self.tipper_peak = rng.uniform(0.0, 2.0)   # log10 of the period of largest tipper

    def site_models(self, index):
        """Layer resistivities of the xy and yx polarisations at site `index` (0-based)."""
        x = index / max(1, self.sites - 1)
        rho_xy = []
        for rho, (freq, phase) in zip(self.base_rho, self.wiggle):
            rho_xy.append(clamp(rho * math.exp(0.4 * math.sin(2.0 * math.pi * freq * x + phase)),
                                *RHO_RANGE))
        rho_yx = [rho_xy[0]] + [clamp(r * self.anisotropy, *RHO_RANGE) for r in rho_xy[1:3]] \
            + [rho_xy[3]]
        return rho_xy, rho_yx


class Block:
    """One period of one polarisation: observed rho, phase and relative error."""

    def __init__(self, rho, pha, rel):
        self.rho, self.pha, self.rel = rho, pha, rel


def observed(rng, z, period, rel):
    """Apparent resistivity and phase of `z` with scatter within the relative error `rel`."""
    omega = 2.0 * math.pi / period
    rho = abs(z) ** 2 / (omega * MU0) * math.exp(rng.gauss(0.0, 0.5 * rel))
    pha = math.degrees(cmath.phase(z)) + rng.gauss(0.0, 0.25 * math.degrees(rel))
    return Block(rho, pha, rel)


def impedance_of(block, period):
    """Impedance (ohms) with |Z| = sqrt(rho * omega * mu0) and the block's phase."""
    omega = 2.0 * math.pi / period
    return cmath.rect(math.sqrt(block.rho * omega * MU0), math.radians(block.pha))


def rho_bounds(b):
    """Upper and lower resistivity and the half-range of the phase (degrees) of a block."""
    dpha = min(math.degrees(math.atan(b.rel)), 89.0)
    return b.rho * (1.0 + b.rel) ** 2, b.rho / (1.0 + b.rel) ** 2, dpha


def rho_line(period, b):
    """Nine values: period, rho, phase, their upper and lower bounds, two weights."""
    rhomax, rhomin, dpha = rho_bounds(b)
    return "%.5E  %.4E  %8.3f  %.4E  %.4E  %8.3f  %8.3f  1.0  1.0" % (
        period, b.rho, b.pha, rhomax, rhomin, b.pha + dpha, b.pha - dpha)


def impedance_error(block, period):
    """Error (ohms) of an impedance whose variance is the one its resistivity/phase bounds give:
    the product of the half-ranges of Z over the resistivity bounds and over the phase bounds.
    With it, a station's Z blocks and R blocks convert to the same variances."""
    omega = 2.0 * math.pi / period
    rhomax, rhomin, dpha = rho_bounds(block)
    size = lambda rho: math.sqrt(rho * omega * MU0)
    angle = math.radians(block.pha)
    over_rho = abs(cmath.rect(size(rhomax), angle) - cmath.rect(size(rhomin), angle))
    over_pha = abs(cmath.rect(size(block.rho), angle + math.radians(dpha))
                   - cmath.rect(size(block.rho), angle - math.radians(dpha)))
    return math.sqrt(over_rho * over_pha / 4.0)


def complex_line(period, value, error, fmt):
    return ("%.5E  " + fmt + "  " + fmt + "  %.4E  1.0") % (period, value.real, value.imag, error)


def site_responses(rng, survey, index, periods):
    """Blocks of all types at one site, as lists of data lines keyed by type code."""
    rho_xy, rho_yx = survey.site_models(index)
    lines = {code: [] for code in ALL_TYPES}
    for period in periods:
        rel = 0.02 + 0.04 * rng.random() + 0.04 * abs(math.log10(period) - 1.0) / 4.0
        xy = observed(rng, layered_impedance(rho_xy, survey.thickness, period), period, rel)
        yx = observed(rng, layered_impedance(rho_yx, survey.thickness, period), period, rel)
        for b in (xy, yx):
            b.rho = clamp(b.rho, *RHO_RANGE)
        # The yx element lies in the third quadrant: its impedance is the negative of the
        # polarisation's, and its resistivity/phase block gives that element's phase, as a
        # block gives the phase of its element, so that both blocks say the same.
        yx = Block(yx.rho, yx.pha - 180.0 if yx.pha > 0.0 else yx.pha + 180.0, yx.rel)
        z_xy = impedance_of(xy, period)
        z_yx = impedance_of(yx, period)
        # Small diagonal elements with the absolute error of the principal ones.
        diagonal = {}
        for code in ("XX", "YY"):
            size = rng.uniform(0.05, 0.2) * abs(z_xy)
            z = cmath.rect(size, rng.uniform(-math.pi, math.pi))
            rel_diag = min(rel * abs(z_xy) / size, 0.9)
            omega = 2.0 * math.pi / period
            diagonal[code] = (Block(size ** 2 / (omega * MU0), math.degrees(cmath.phase(z)),
                                    rel_diag), z)
        principal = {"XY": (xy, z_xy), "YX": (yx, z_yx)}
        for code, (block, z) in list(principal.items()) + list(diagonal.items()):
            lines["R" + code].append(rho_line(period, block))
            lines["Z" + code].append(complex_line(period, z, impedance_error(block, period), "%12.5E"))
        # Tipper: a bump in log period, below 0.5 in magnitude.
        bump = math.exp(-((math.log10(period) - survey.tipper_peak) / 1.5) ** 2)
        for code, scale in (("TZX", 0.35), ("TZY", -0.2)):
            size = (0.03 + scale * bump) * (1.0 + 0.05 * rng.gauss(0.0, 1.0))
            angle = math.radians(20.0 * math.log10(period) + rng.gauss(0.0, 3.0))
            tipper = cmath.rect(clamp(size, -0.45, 0.45), angle)
            lines[code].append(complex_line(period, tipper, 0.01 + 0.02 * rng.random(), "%9.5f"))
    return lines


def header_lines(azimuth, lat, lon, elev):
    return [">AZIMUTH   =%12.1f" % azimuth, ">LATITUDE  =%12.4f" % lat,
            ">LONGITUDE =%12.4f" % lon, ">ELEVATION =%12.1f" % elev]


def block_lines(code, data):
    return [code, "%d" % len(data)] + data


ODD_KINDS = ["no azimuth", "another station", "elevation after the blocks", "no elevation",
             "elevation without a decimal point", "a period of 0", "missing values",
             "no tippers"]

# The azimuth a person answers for a station whose header has none.
ASKED_AZIMUTH = "12.5"


def make_odd(kind, lines):
    """The lines of a data file made odd in the way `kind` of ODD_KINDS."""
    def find(prefix):
        return next(i for i, line in enumerate(lines) if line.startswith(prefix))

    if kind == "no azimuth":
        del lines[find(">AZIMUTH")]
    elif kind == "another station":
        station = find("S0")
        lines[station] = "Q" + lines[station][1:]
    elif kind == "elevation after the blocks":
        lines.append(lines.pop(find(">ELEVATION")))
    elif kind == "no elevation":
        del lines[find(">ELEVATION")]
    elif kind == "elevation without a decimal point":
        at = find(">ELEVATION")
        lines[at] = ">ELEVATION =%12d" % int(float(lines[at].split("=")[1]))
    elif kind == "a period of 0":
        for code in ("ZXY", "RXY"):
            if code in lines:
                first = lines.index(code) + 2
                lines[first] = "0.0" + lines[first][lines[first].index(" "):]
                break
    elif kind == "no tippers":
        for code in ("TZX", "TZY"):
            if code in lines:
                at = lines.index(code)
                del lines[at:at + 2 + int(lines[at + 1])]
    elif kind == "missing values":
        for code, column in (("RXY", 1), ("RYX", 5), ("ZYX", 3), ("TZX", 1)):
            if code in lines:
                row = lines.index(code) + 4
                values = lines[row].split()
                values[column] = "-999" if column != 3 else "0.0"
                lines[row] = "  ".join(values)
    return lines


def write_text(path, lines):
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def config_lines(rhopha, tfinmt):
    flag = lambda value: "T" if value else "F"
    lines = ["VERSION  =v2.7", "DEGEAST  =F", "RHOPHA   =" + flag(rhopha), "DISCARD  =F",
             "GBDATA   =F", "MODELDATA=F", "TFDATA   =T", "TFINMT   =" + flag(tfinmt)]
    for label, value in HEAD_TEXTS:
        lines.append(label + value.ljust(16)[:16])
    lines += ["MULTIEDI =T", "EDIFILE  =multi"]
    return lines


def main(argv):
    args = parse_args(argv)
    rng = random.Random(args.seed)
    survey = Survey(rng, args.sites)
    periods = survey_periods(args.periods)
    os.makedirs(args.outdir, exist_ok=True)

    data_names, site_answers = [], []
    odd_sites = 0
    for index in range(args.sites):
        name = station_name(index + 1)
        row, col = divmod(index, survey.per_line)
        lat = survey.lat0 + 0.02 * row + rng.uniform(-0.002, 0.002)
        lon = survey.lon0 + 0.025 * col + rng.uniform(-0.002, 0.002)
        elev = 250.0 + 120.0 * math.sin(0.7 * row + 0.3 * col) + rng.uniform(-10.0, 10.0)
        azimuth = rng.choice([0.0, 0.0, 0.0, 10.0, -12.5, 30.0])
        responses = site_responses(rng, survey, index, periods)

        info = ["# Synthetic MT survey, layered earth with anisotropy, seed %d" % args.seed,
                "# Station %s, site %d of %d" % (name, index + 1, args.sites)]
        mt_types = [c for c in args.types if not (args.tf_files and c.startswith("T"))]
        lines = info + header_lines(azimuth, lat, lon, elev) + [name]
        for code in mt_types:
            lines += block_lines(code, responses[code])
        kind = None
        if args.odd and (index + 1) % args.odd == 0:
            kind = ODD_KINDS[odd_sites % len(ODD_KINDS)]
            odd_sites += 1
            lines = make_odd(kind, lines)
        data_names.append(name + ".dat")
        write_text(os.path.join(args.outdir, data_names[-1]), lines)
        if kind == "no azimuth":
            site_answers.append(ASKED_AZIMUTH)

        if args.tf_files:
            # Vertical fields measured in geographic axes: azimuth 0.
            tf = ["# Vertical field transfer functions, station %s" % name]
            tf += header_lines(0.0, lat, lon, elev) + [name]
            for code in args.types:
                if code.startswith("T"):
                    tf += block_lines(code, responses[code])
            if kind in ("no tippers", "missing values"):
                tf = make_odd(kind, tf)
            site_answers.append(name + ".tf")
            write_text(os.path.join(args.outdir, site_answers[-1]), tf)

    write_text(os.path.join(args.outdir, "kelva.cfg"), config_lines(args.rhopha, not args.tf_files))
    # Print level, the data files, STOP; then, in the last pass, each site's azimuth where its
    # header has none and its TF data file.
    write_text(os.path.join(args.outdir, "answers.txt"),
               ["-1"] + data_names + ["STOP"] + site_answers)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
