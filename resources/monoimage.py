"""The two-colour 32 x 32 icon and cursor files that makeicons.py and
makecursors.py write, from pictures: '#' black, 'o' white, anything else
transparent."""
import struct


def rows(picture):
    lines = [line for line in picture.strip("\n").split("\n")]
    lines += [""] * (32 - len(lines))
    return [line.ljust(32, ".")[:32] for line in lines[:32]]


def mask_bytes(lines, bit_of):
    out = bytearray()
    for line in reversed(lines):          # bottom-up rows
        for byte in range(4):
            value = 0
            for bit in range(8):
                if bit_of(line[byte * 8 + bit]):
                    value |= 0x80 >> bit
            out.append(value)
    return bytes(out)


def mono_file(picture, resource_type, field1, field2):
    """resource_type 1 (icon: field1, field2 are planes and bit count) or
    2 (cursor: the hot spot's x and y)."""
    lines = rows(picture)
    xor = mask_bytes(lines, lambda c: c == "o")
    and_ = mask_bytes(lines, lambda c: c not in "#o")
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, len(xor) + len(and_), 0, 0, 2, 0)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    image = header + palette + xor + and_
    directory = struct.pack("<BBBBHHII", 32, 32, 2, 0, field1, field2, len(image), 6 + 16)
    return struct.pack("<HHH", 0, resource_type, 1) + directory + image
