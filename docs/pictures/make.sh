#!/usr/bin/env bash
# Remakes the README's pictures with the runner's --screenshot: each docs/pictures/NAME.mks gives
# NAME.png, and the stage-complete overlay is the end of stage 1's walkthrough. The runner writes its
# PNGs uncompressed; here they are compressed for the repository.
# Usage: docs/pictures/make.sh [BUILD_DIR]   (build first: cmake --build build)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BIN=${1:-$HERE/../../build}/monkeystages
for script in "$HERE"/*.mks; do
    "$BIN" --script "$script" --strict --screenshot "${script%.mks}.png"
done
finale=$(mktemp)
trap 'rm -f "$finale"' EXIT
sed '/^expect frame celebrations 2$/q' "$HERE/../../tests/walkthroughs/stage01.mks" >"$finale"
"$BIN" --script "$finale" --strict --screenshot "$HERE/stage_complete.png"
python3 - "$HERE"/*.png <<'PY'
import struct, sys, zlib
for path in sys.argv[1:]:
    data, pos, chunks = open(path, "rb").read(), 8, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunks.append((kind, data[pos + 8:pos + 8 + length]))
        pos += 12 + length
    pixels = zlib.compress(zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT")), 9)
    out = [data[:8]]
    for kind, body in [c for c in chunks if c[0] == b"IHDR"] + [(b"IDAT", pixels), (b"IEND", b"")]:
        out.append(struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    open(path, "wb").write(b"".join(out))
PY
