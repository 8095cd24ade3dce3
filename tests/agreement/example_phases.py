#!/usr/bin/env python3
"""The example survey agrees with itself: converted by KELVA, every site's off-diagonal phases
lie between 0 and 90 degrees (phase of ZXY, and phase of ZYX plus 180 degrees), as they do
for a layered earth and as the pictures show them.

    example_phases.py KELVA EXAMPLES_DIR
"""

import cmath
import math
import os
import shutil
import subprocess
import sys
import tempfile

from edi_values import value_blocks

MISSING = 1.0e32


def phase(re, im, shift):
    return (math.degrees(cmath.phase(complex(re, im))) + shift + 180.0) % 360.0 - 180.0


def main(kelva, examples):
    faults, checked = [], 0
    with tempfile.TemporaryDirectory() as scratch:
        survey = os.path.join(scratch, "examples")
        shutil.copytree(examples, survey)
        with open(os.path.join(survey, "answers.txt")) as answers:
            run = subprocess.run([kelva], cwd=survey, stdin=answers, stdout=subprocess.DEVNULL)
        if run.returncode != 0:
            raise SystemExit("kelva ended with status %d" % run.returncode)
        names = sorted(n for n in os.listdir(survey) if n.endswith(".edi"))
        if len(names) != 3:
            raise SystemExit("expected three EDI files, found %s" % names)
        for name in names:
            blocks = value_blocks(os.path.join(survey, name))
            for element, shift in (("ZXY", 0.0), ("ZYX", 180.0)):
                for i, (re, im) in enumerate(zip(blocks[element + "R"], blocks[element + "I"])):
                    if abs(re) >= MISSING or abs(im) >= MISSING:
                        continue
                    checked += 1
                    value = phase(re, im, shift)
                    if not 0.0 <= value <= 90.0:
                        faults.append("%s %s period %d: phase %.2f" % (name, element, i + 1, value))
    for fault in faults:
        print(fault)
    if faults or checked == 0:
        raise SystemExit("%d of %d off-diagonal phases lie outside 0 to 90 degrees"
                         % (len(faults), checked))
    print("%d off-diagonal phases of %d sites lie between 0 and 90 degrees" % (checked, len(names)))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
