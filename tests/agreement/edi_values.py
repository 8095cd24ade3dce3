"""The value blocks of an EDI file as lists of floats, keyed by block name (ZXYR, ZXY.VAR, ...)."""

import re

_HEADER = re.compile(r"^>(\S+)\s.*//\s*(\d+)\s*$")


def value_blocks(path):
    blocks, name, left = {}, None, 0
    with open(path) as f:
        for line in f:
            if left > 0:
                values = [float(v) for v in line.split()]
                blocks[name].extend(values)
                left -= len(values)
                continue
            match = _HEADER.match(line)
            if match:
                name, left = match.group(1), int(match.group(2))
                blocks[name] = []
    return blocks
