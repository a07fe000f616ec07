#!/usr/bin/env python3
"""Compares two screens of the game: a window capture (XWD) or a screenshot (PNG) each.

Prints the fraction of sample points, on a grid of the logical screen, whose colours differ. A window
larger than the logical screen is read through the same letterbox the game draws with.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + ": not a PNG"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, path + ": not 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    assert all(raw[y * stride] == 0 for y in range(height)), path + ": filtered rows are not read here"

    def at(x, y):
        p = y * stride + 1 + x * 4
        return tuple(raw[p:p + 3])

    return width, height, at


def read_xwd(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    size, width, height = header[0], header[4], header[5]
    byte_order, bpp, stride = header[7], header[11], header[12]
    masks, ncolours = header[14:17], header[19]
    assert bpp == 32, path + ": only 32-bit captures are read"
    pixels = data[size + ncolours * 12:]
    fmt = "<I" if byte_order == 0 else ">I"
    shifts = [(m & -m).bit_length() - 1 for m in masks]

    def at(x, y):
        (v,) = struct.unpack_from(fmt, pixels, y * stride + x * 4)
        return tuple((v & m) >> s for m, s in zip(masks, shifts))

    return width, height, at


def read(path):
    with open(path, "rb") as f:
        magic = f.read(8)
    return read_png(path) if magic.startswith(b"\x89PNG") else read_xwd(path)


def main():
    a_path, b_path = sys.argv[1], sys.argv[2]
    logical_w, logical_h = 960, 640
    screens = []
    for path in (a_path, b_path):
        w, h, at = read(path)
        scale = min(w / logical_w, h / logical_h)
        ox, oy = (w - logical_w * scale) / 2, (h - logical_h * scale) / 2
        screens.append((at, scale, ox, oy))
    step, differ, total = 6, 0, 0
    for ly in range(step // 2, logical_h, step):
        for lx in range(step // 2, logical_w, step):
            colours = [at(int(ox + (lx + 0.5) * s), int(oy + (ly + 0.5) * s)) for at, s, ox, oy in screens]
            total += 1
            if max(abs(p - q) for p, q in zip(*colours)) > 8:
                differ += 1
    print("%.4f" % (differ / total))


if __name__ == "__main__":
    main()
