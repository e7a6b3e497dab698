#!/usr/bin/env python3
"""pictures.py A B [C ...]: how much picture A differs from each other picture, as the share
of pixels whose colour differs clearly (one number a line). Reads the PNGs the driver writes
and the XWD window dumps of xwd, so the real window can be held to the driver's picture."""
import struct
import sys
import zlib


def read_png(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, chunks, head = 8, [], None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + n
    w, h, depth, colour, _, _, interlace = head
    assert depth == 8 and colour in (2, 6) and interlace == 0, "only 8-bit RGB(A) PNGs"
    bpp = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(b"".join(chunks)), w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(w)])
        prev = line
    return w, h, rows


def read_xwd(data):
    f = struct.unpack(">25I", data[:100])
    header, w, h, order, bpp, stride, ncolours = f[0], f[4], f[5], f[7], f[11], f[12], f[19]
    assert bpp == 32, "only 32-bit window dumps"
    pixels = data[header + ncolours * 12:]
    fmt = "<I" if order == 0 else ">I"
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            (v,) = struct.unpack_from(fmt, pixels, y * stride + x * 4)
            row.append(((v >> 16) & 255, (v >> 8) & 255, v & 255))
        rows.append(row)
    return w, h, rows


def read(path):
    data = open(path, "rb").read()
    return read_png(data) if data[:4] == b"\x89PNG" else read_xwd(data)


def differing(a, b, step=2):
    (wa, ha, ra), (wb, hb, rb) = a, b
    assert (wa, ha) == (wb, hb), f"sizes differ: {wa}x{ha} and {wb}x{hb}"
    seen = off = 0
    for y in range(0, ha, step):
        for x in range(0, wa, step):
            seen += 1
            off += max(abs(p - q) for p, q in zip(ra[y][x], rb[y][x])) > 48
    return off / seen


if __name__ == "__main__":
    first = read(sys.argv[1])
    for other in sys.argv[2:]:
        print(f"{differing(first, read(other)):.3f}")
