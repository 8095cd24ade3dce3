#!/usr/bin/env python3
"""A station of tools/gen_survey.py converts to the same EDI values from its impedance blocks
(RHOPHA F) and from its resistivity/phase blocks (RHOPHA T), within the digits of the data
file: the impedances, their variances and the frequencies.

    survey_forms_agree.py KELVA GEN_SURVEY
"""

import os
import subprocess
import sys
import tempfile

from edi_values import value_blocks

SITES, PERIODS = 4, 60
# The data file gives resistivities to 5 digits, phases to 0.001 degree and impedances to
# 6 digits; an impedance converted from either form agrees to a few parts in 1e5 of its size.
IMPEDANCE_TOLERANCE = 2e-4
VARIANCE_TOLERANCE = 2e-3   # relative; a variance is a product of two half-ranges


def convert(kelva, gen_survey, folder, rhopha):
    options = ["--rhopha"] if rhopha else []
    subprocess.run([sys.executable, gen_survey, folder, "--sites", str(SITES),
                    "--periods", str(PERIODS)] + options, check=True)
    with open(os.path.join(folder, "answers.txt")) as answers:
        run = subprocess.run([kelva], cwd=folder, stdin=answers, stdout=subprocess.DEVNULL)
    if run.returncode != 0:
        raise SystemExit("kelva ended with status %d in %s" % (run.returncode, folder))
    return {name: value_blocks(os.path.join(folder, name))
            for name in sorted(os.listdir(folder)) if name.endswith(".edi")}


def main(kelva, gen_survey):
    with tempfile.TemporaryDirectory() as scratch:
        from_z = convert(kelva, gen_survey, os.path.join(scratch, "z"), False)
        from_r = convert(kelva, gen_survey, os.path.join(scratch, "r"), True)
    if sorted(from_z) != sorted(from_r) or len(from_z) != SITES:
        raise SystemExit("the two runs wrote different EDI files: %s and %s"
                         % (sorted(from_z), sorted(from_r)))
    faults = []
    for name in sorted(from_z):
        z, r = from_z[name], from_r[name]
        if z["FREQ"] != r["FREQ"] or len(z["FREQ"]) != PERIODS:
            faults.append("%s: the frequencies differ" % name)
        for element in ("ZXX", "ZXY", "ZYX", "ZYY"):
            for i in range(PERIODS):
                a = complex(z[element + "R"][i], z[element + "I"][i])
                b = complex(r[element + "R"][i], r[element + "I"][i])
                if abs(a - b) > IMPEDANCE_TOLERANCE * abs(a):
                    faults.append("%s %s period %d: %s from Z, %s from R" % (name, element, i, a, b))
                va, vb = z[element + ".VAR"][i], r[element + ".VAR"][i]
                if abs(va - vb) > VARIANCE_TOLERANCE * va:
                    faults.append("%s %s.VAR period %d: %g from Z, %g from R"
                                  % (name, element, i, va, vb))
    for fault in faults[:20]:
        print(fault)
    if faults:
        raise SystemExit("%d values differ between the two forms" % len(faults))
    print("%d sites of %d periods agree from both forms" % (SITES, PERIODS))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
