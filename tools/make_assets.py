#!/usr/bin/env python3
"""Builds the complete asset root in the build tree.

The committed files of assets/ are mirrored into the output folder, and every file that the
placeholder manifest (assets/manifest.txt) lists is generated there: images of the listed pixel
size (PNG, or baseline JPEG where the name ends in .jpg or .JPG) in a flat colour with the file's
short name drawn into the pixels, silent sounds, and minimal TrueType fonts. Every skeleton
(a ".json" file under a "spines/" folder) gets a texture atlas beside it, whose page image the
manifest must list. A committed "<name>.plain" is the plain text of a scrambled table: the root gets
"<name>", every byte XORed with the resource key (read from --key-file) repeated from its first byte.
Files in the output that neither source names any more are removed.

Generation runs only when the manifest or this script changed; mirroring is cheap and runs on
every call. Standard library only (zlib for PNG).

Usage: make_assets.py --source <assets dir> --out <asset root> [--stamp <file>] [--key-file <file>]
"""

import argparse
import hashlib
import os
import re
import shutil
import struct
import sys
import zlib

MANIFEST = "manifest.txt"
# Files of assets/ that describe the build and are not shipped.
BUILD_ONLY = {"CMakeLists.txt", "README.md", MANIFEST}
STATE = ".generated"  # in the output root: the manifest hash, then one generated path a line

IMAGE_EXTS = {".png": "png", ".jpg": "jpeg", ".JPG": "jpeg", ".jpeg": "jpeg"}
MEDIA_EXTS = {".mp3": "mp3", ".wav": "wav", ".ttf": "ttf"}
PLAIN_SUFFIX = ".plain"  # plain source of a scrambled table
MAX_SIDE = 4096


class ManifestError(Exception):
    pass


# --- manifest ---------------------------------------------------------------------------------

SIZE_RE = re.compile(r"^(.*\S)\s+(\d+)x(\d+)$")


def check_path(path, where):
    if path.startswith("/") or "\\" in path:
        raise ManifestError(f"{where}: path must be relative with forward slashes: {path}")
    parts = path.split("/")
    if any(p in ("", ".", "..") for p in parts):
        raise ManifestError(f"{where}: empty, '.' or '..' path component: {path}")


def check_size(w, h, where):
    if not (1 <= w <= MAX_SIDE and 1 <= h <= MAX_SIDE):
        raise ManifestError(f"{where}: size {w}x{h} outside 1..{MAX_SIDE}")


def parse_manifest(path):
    """Returns [(relative path, kind, (w, h) or None)] in manifest order."""
    name = os.path.basename(path)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    folders = {}
    entries = []
    seen = {}
    for number, raw in enumerate(lines, 1):
        where = f"{name}:{number}"
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("folder "):
            m = re.fullmatch(r"folder\s+(\S+/)\s+(\d+)x(\d+)", line)
            if not m:
                raise ManifestError(f'{where}: expected "folder <dir>/ <width>x<height>": {line}')
            folder, w, h = m.group(1), int(m.group(2)), int(m.group(3))
            check_path(folder[:-1], where)
            check_size(w, h, where)
            folders[folder] = (w, h)
            continue
        m = SIZE_RE.match(line)
        rel, size = (m.group(1), (int(m.group(2)), int(m.group(3)))) if m else (line, None)
        check_path(rel, where)
        ext = os.path.splitext(rel)[1]
        if ext in IMAGE_EXTS:
            kind = IMAGE_EXTS[ext]
            if size is None:
                owners = [d for d in folders if rel.startswith(d)]
                if not owners:
                    raise ManifestError(f"{where}: image without a size and no folder default: {rel}")
                size = folders[max(owners, key=len)]
            check_size(size[0], size[1], where)
        elif ext in MEDIA_EXTS:
            kind = MEDIA_EXTS[ext]
            if size is not None:
                raise ManifestError(f"{where}: only images take a size: {line}")
        else:
            raise ManifestError(f"{where}: unknown file type (expected an image, .mp3, .wav or .ttf): {line}")
        if rel in seen:
            raise ManifestError(f"{where}: {rel} already listed on line {seen[rel]}")
        seen[rel] = number
        entries.append((rel, kind, size))
    return entries


# --- images -----------------------------------------------------------------------------------

# 5 x 7 glyphs, one 5-bit row each, top row first. Lower case is drawn as upper case.
GLYPHS = {
    "A": "0e 11 11 1f 11 11 11", "B": "1e 11 11 1e 11 11 1e", "C": "0e 11 10 10 10 11 0e",
    "D": "1e 11 11 11 11 11 1e", "E": "1f 10 10 1e 10 10 1f", "F": "1f 10 10 1e 10 10 10",
    "G": "0e 11 10 17 11 11 0f", "H": "11 11 11 1f 11 11 11", "I": "0e 04 04 04 04 04 0e",
    "J": "07 02 02 02 02 12 0c", "K": "11 12 14 18 14 12 11", "L": "10 10 10 10 10 10 1f",
    "M": "11 1b 15 15 11 11 11", "N": "11 11 19 15 13 11 11", "O": "0e 11 11 11 11 11 0e",
    "P": "1e 11 11 1e 10 10 10", "Q": "0e 11 11 11 15 12 0d", "R": "1e 11 11 1e 14 12 11",
    "S": "0f 10 10 0e 01 01 1e", "T": "1f 04 04 04 04 04 04", "U": "11 11 11 11 11 11 0e",
    "V": "11 11 11 11 11 0a 04", "W": "11 11 11 15 15 15 0a", "X": "11 11 0a 04 0a 11 11",
    "Y": "11 11 0a 04 04 04 04", "Z": "1f 01 02 04 08 10 1f",
    "0": "0e 11 13 15 19 11 0e", "1": "04 0c 04 04 04 04 0e", "2": "0e 11 01 02 04 08 1f",
    "3": "1f 02 04 02 01 11 0e", "4": "02 06 0a 12 1f 02 02", "5": "1f 10 1e 01 01 11 0e",
    "6": "06 08 10 1e 11 11 0e", "7": "1f 01 02 04 08 08 08", "8": "0e 11 11 0e 11 11 0e",
    "9": "0e 11 11 0f 01 02 0c",
    "_": "00 00 00 00 00 00 1f", "-": "00 00 00 1f 00 00 00", "+": "00 04 04 1f 04 04 00",
    ".": "00 00 00 00 00 0c 0c", "'": "04 04 08 00 00 00 00", "$": "04 0f 14 0e 05 1e 04",
    "%": "18 19 02 04 08 13 03", " ": "00 00 00 00 00 00 00",
}
GLYPH_ROWS = {c: [int(b, 16) for b in rows.split()] for c, rows in GLYPHS.items()}
UNKNOWN_GLYPH = [0x1F, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F]


def text_bitmap(text, max_cols):
    """The text as rows of 0/1 cells (6 x 8 per character), wrapped at max_cols characters."""
    max_cols = max(1, max_cols)
    lines = [text[i:i + max_cols] for i in range(0, len(text), max_cols)] or [""]
    width = max(len(line) for line in lines) * 6
    rows = []
    for line in lines:
        glyphs = [GLYPH_ROWS.get(ch.upper(), UNKNOWN_GLYPH) for ch in line]
        for r in range(8):
            row = [0] * width
            if r < 7:
                for i, g in enumerate(glyphs):
                    bits = g[r]
                    for c in range(5):
                        if bits & (0x10 >> c):
                            row[i * 6 + c] = 1
            rows.append(row)
    return rows


def label_layout(text, w, h):
    """Places the label in a w x h grid of cells: (bitmap, scale, x0, y0)."""
    cols = max(1, (w - 2) // 6)
    bitmap = text_bitmap(text, min(len(text), cols) or 1)
    bw, bh = len(bitmap[0]), len(bitmap)
    scale = max(1, min((w - 2) // max(bw, 1), (h - 2) // max(bh, 1)))
    x0 = max(0, (w - bw * scale) // 2)
    y0 = max(0, (h - bh * scale) // 2)
    return bitmap, scale, x0, y0


def colours_for(rel):
    digest = hashlib.md5(rel.encode("utf-8")).digest()
    bg = tuple(64 + b % 160 for b in digest[:3])
    luma = 0.299 * bg[0] + 0.587 * bg[1] + 0.114 * bg[2]
    fg = (0, 0, 0) if luma > 128 else (255, 255, 255)
    return bg, fg


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def encode_png(rel, w, h, label):
    """A palette PNG: index 0 the background, 1 the label."""
    bg, fg = colours_for(rel)
    bitmap, scale, x0, y0 = label_layout(label, w, h)
    plain = b"\x00" + bytes(w)
    text_rows = {}
    for r, cells in enumerate(bitmap):
        row = bytearray(w)
        for c, on in enumerate(cells):
            if on:
                x = x0 + c * scale
                row[x:min(w, x + scale)] = b"\x01" * (min(w, x + scale) - x)
        text_rows[r] = b"\x00" + bytes(row)
    raw = bytearray()
    for y in range(h):
        r = (y - y0) // scale if y >= y0 else -1
        raw += text_rows.get(r, plain)
    header = struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0)
    return b"".join([
        b"\x89PNG\r\n\x1a\n",
        png_chunk(b"IHDR", header),
        png_chunk(b"PLTE", bytes(bg) + bytes(fg)),
        png_chunk(b"tEXt", b"Title\x00" + rel.encode("utf-8")),
        png_chunk(b"IDAT", zlib.compress(bytes(raw), 6)),
        png_chunk(b"IEND", b""),
    ])


# Luminance DC table of the JPEG standard (Annex K); the AC table holds end-of-block alone,
# since every 8 x 8 block is flat.
DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALS = list(range(12))
AC_BITS = [1] + [0] * 15
AC_VALS = [0x00]


def huffman_codes(bits, vals):
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[vals[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


DC_CODES = huffman_codes(DC_BITS, DC_VALS)
EOB = huffman_codes(AC_BITS, AC_VALS)[0x00]


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def put(self, value, length):
        self.acc = (self.acc << length) | (value & ((1 << length) - 1))
        self.n += length
        while self.n >= 8:
            self.n -= 8
            byte = (self.acc >> self.n) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0x00)
        self.acc &= (1 << self.n) - 1

    def flush(self):
        if self.n:
            self.put((1 << (8 - self.n)) - 1, 8 - self.n)


def dc_bits(diff):
    """(category, appended bits) of a DC difference."""
    if diff == 0:
        return 0, 0
    cat = abs(diff).bit_length()
    return cat, diff if diff > 0 else diff + (1 << cat) - 1


def segment(marker, payload):
    return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload


def encode_jpeg(rel, w, h, label):
    """Baseline JPEG, 4:4:4, every block flat; the label is drawn in whole blocks of luminance."""
    bg, fg = colours_for(rel)

    def ycc(rgb):
        r, g, b = rgb
        y = 0.299 * r + 0.587 * g + 0.114 * b
        return [round(y), round(128 - 0.168736 * r - 0.331264 * g + 0.5 * b),
                round(128 + 0.5 * r - 0.418688 * g - 0.081312 * b)]

    # With every quantiser 8, a flat block of value v has the quantised DC v - 128.
    bg_dc = [min(255, max(0, v)) - 128 for v in ycc(bg)]
    fg_y = min(255, max(0, ycc(fg)[0])) - 128
    bw, bh = (w + 7) // 8, (h + 7) // 8
    bitmap, scale, x0, y0 = label_layout(label, bw, bh)
    on = set()
    for r, cells in enumerate(bitmap):
        for c, cell in enumerate(cells):
            if cell:
                for dy in range(scale):
                    for dx in range(scale):
                        on.add((x0 + c * scale + dx, y0 + r * scale + dy))
    bits = BitWriter()
    prev = [0, 0, 0]
    for by in range(bh):
        for bx in range(bw):
            for comp in range(3):
                dc = fg_y if comp == 0 and (bx, by) in on else bg_dc[comp]
                cat, extra = dc_bits(dc - prev[comp])
                prev[comp] = dc
                code, length = DC_CODES[cat]
                bits.put(code, length)
                if cat:
                    bits.put(extra, cat)
                bits.put(*EOB)
    bits.flush()
    frame = struct.pack(">BHHB", 8, h, w, 3) + b"".join(struct.pack(">BBB", i + 1, 0x11, 0) for i in range(3))
    dht = (b"\x00" + bytes(DC_BITS) + bytes(DC_VALS)) + (b"\x10" + bytes(AC_BITS) + bytes(AC_VALS))
    scan = struct.pack(">B", 3) + b"".join(struct.pack(">BB", i + 1, 0x00) for i in range(3)) + b"\x00\x3f\x00"
    return b"".join([
        b"\xff\xd8",
        segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"),
        segment(0xFE, rel.encode("utf-8")),
        segment(0xDB, b"\x00" + bytes([8] * 64)),
        segment(0xC0, frame),
        segment(0xC4, dht),
        segment(0xDA, scan),
        bytes(bits.out),
        b"\xff\xd9",
    ])


# --- sounds and fonts -------------------------------------------------------------------------


def silent_mp3():
    """Four MPEG-1 Layer III frames, 128 kbit/s, 44.1 kHz, mono, all side information zero."""
    frame = b"\xff\xfb\x90\xc4" + bytes(144 * 128000 // 44100 - 4)
    return frame * 4


def silent_wav():
    """0.1 s of 16-bit mono PCM silence at 8 kHz."""
    data = bytes(1600)
    fmt = struct.pack("<HHIIHH", 1, 1, 8000, 16000, 2, 16)
    return (b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(data)) + b"WAVE" + b"fmt " +
            struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data)


def table_checksum(data):
    data += bytes(-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF


def minimal_ttf(family, style):
    """A TrueType font with the required tables and two empty glyphs (.notdef and space)."""
    units = 1000
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, units,
                       0, 0, 0, -200, 1000, 800, 1 if style == "Bold" else 0, 8, 2, 0, 0)
    hhea = struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, 800, -200, 0, 500, 0, 0, 500, 1, 0, 0,
                       0, 0, 0, 0, 0, 2)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    hmtx = struct.pack(">HhHh", 500, 0, 250, 0)
    loca = struct.pack(">HHH", 0, 0, 0)
    glyf = b""
    # cmap format 4: the space (U+0020) maps to glyph 1; everything else to .notdef.
    segs = [(0x20, 0x20, 1 - 0x20), (0xFFFF, 0xFFFF, 1)]
    seg_x2 = len(segs) * 2
    sub = struct.pack(">HHHHHHH", 4, 16 + 8 * len(segs), 0, seg_x2, 4, 1, 0)
    sub += b"".join(struct.pack(">H", e) for _, e, _ in segs) + b"\x00\x00"
    sub += b"".join(struct.pack(">H", s) for s, _, _ in segs)
    sub += b"".join(struct.pack(">h", d) for _, _, d in segs)
    sub += b"".join(struct.pack(">H", 0) for _ in segs)
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub
    strings = [(1, family), (2, style), (4, f"{family} {style}"), (6, family.replace(" ", "") + "-" + style)]
    store = b""
    records = b""
    for name_id, text in strings:
        encoded = text.encode("utf-16-be")
        records += struct.pack(">HHHHHH", 3, 1, 0x0409, name_id, len(encoded), len(store))
        store += encoded
    name = struct.pack(">HHH", 0, len(strings), 6 + 12 * len(strings)) + records + store
    post = struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
    os2 = struct.pack(">HhHHHhhhhhhhhhhh", 1, 375, 700 if style == "Bold" else 400, 5, 0, 650, 700, 0, 140,
                      650, 700, 0, 480, 50, 250, 0)
    os2 += bytes(10) + bytes(16) + b"NONE" + struct.pack(">HHHhhhHH", 0x40 if style != "Bold" else 0x20,
                                                         0x20, 0x20, 800, -200, 0, 1000, 200)
    os2 += struct.pack(">II", 1, 0)
    tables = {b"OS/2": os2, b"cmap": cmap, b"glyf": glyf, b"head": head, b"hhea": hhea, b"hmtx": hmtx,
              b"loca": loca, b"maxp": maxp, b"name": name, b"post": post}
    count = len(tables)
    entry_selector = count.bit_length() - 1
    search_range = (1 << entry_selector) * 16
    offset = 12 + 16 * count
    directory = struct.pack(">IHHHH", 0x00010000, count, search_range, entry_selector, count * 16 - search_range)
    body = b""
    head_offset = 0
    for tag in sorted(tables):
        data = tables[tag]
        if tag == b"head":
            head_offset = offset + len(body)
        directory += tag + struct.pack(">III", table_checksum(data), offset + len(body), len(data))
        body += data + bytes(-len(data) % 4)
    font = bytearray(directory + body)
    adjust = (0xB1B0AFBA - table_checksum(bytes(font))) & 0xFFFFFFFF
    font[head_offset + 8:head_offset + 12] = struct.pack(">I", adjust)
    return bytes(font)


def generate(rel, kind, size):
    stem = os.path.splitext(os.path.basename(rel))[0]
    if kind == "png":
        return encode_png(rel, size[0], size[1], stem)
    if kind == "jpeg":
        return encode_jpeg(rel, size[0], size[1], stem)
    if kind == "mp3":
        return silent_mp3()
    if kind == "wav":
        return silent_wav()
    style = "Bold" if stem.lower().endswith(("bold", "bd")) else "Regular"
    return minimal_ttf("Puzzle Placeholder", style)


# --- skeleton atlases -------------------------------------------------------------------------


def atlas_text(page, size):
    w, h = size
    return (f"\n{page}\nsize: {w},{h}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
            f"placeholder\n  rotate: false\n  xy: 0, 0\n  size: {w}, {h}\n  orig: {w}, {h}\n"
            f"  offset: 0, 0\n  index: -1\n")


def skeleton_atlases(committed, images):
    """{atlas path: text} for every committed skeleton; its page is "<stem>.png" beside it."""
    atlases = {}
    for rel in committed:
        if rel.endswith(".json") and ("/spines/" in "/" + rel):
            stem = rel[:-len(".json")]
            page = stem + ".png"
            if page not in images:
                raise ManifestError(f"{MANIFEST}: the skeleton {rel} needs its atlas page {page} listed")
            atlases[stem + ".atlas"] = atlas_text(os.path.basename(page), images[page])
    return atlases


# --- the output root --------------------------------------------------------------------------


def committed_files(source):
    found = []
    for folder, dirs, files in os.walk(source):
        dirs.sort()
        for name in sorted(files):
            rel = os.path.relpath(os.path.join(folder, name), source).replace(os.sep, "/")
            if rel not in BUILD_ONLY:
                found.append(rel)
    return found


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def same_file(a, b):
    try:
        sa, sb = os.stat(a), os.stat(b)
    except FileNotFoundError:
        return False
    return sa.st_size == sb.st_size and int(sa.st_mtime) == int(sb.st_mtime)


def scramble(data, key):
    """The game's repeating-key scrambler; its own inverse, and the data unchanged for an empty key."""
    if not key:
        return data
    return bytes(b ^ key[i % len(key)] for i, b in enumerate(data))


def build(source, out, stamp=None, key=None):
    if out == source or source.startswith(out + os.sep):
        raise ManifestError(f"{MANIFEST}: the output {out} must lie outside the assets folder")
    manifest_path = os.path.join(source, MANIFEST)
    entries = parse_manifest(manifest_path)
    committed = committed_files(source)
    plains = [rel for rel in committed if rel.endswith(PLAIN_SUFFIX)]
    committed = [rel for rel in committed if not rel.endswith(PLAIN_SUFFIX)]
    scrambled = {rel[: -len(PLAIN_SUFFIX)]: rel for rel in plains}
    if scrambled and key is None:
        raise ManifestError(f"{plains[0]}: a scrambled table needs the resource key (--key-file)")
    generated = [rel for rel, _, _ in entries]
    clash = sorted(set(scrambled) & (set(committed) | set(generated)))
    if clash:
        raise ManifestError(f"{clash[0]}{PLAIN_SUFFIX}: its scrambled table is also committed or listed")
    clash = sorted(set(committed) & set(generated))
    if clash:
        raise ManifestError(f"{MANIFEST}: listed and also committed in assets/: {', '.join(clash)}")
    images = {rel: size for rel, kind, size in entries if size}
    atlases = skeleton_atlases(committed, images)
    clash = sorted(set(atlases) & (set(committed) | set(generated)))
    if clash:
        raise ManifestError(f"{MANIFEST}: atlases are generated beside their skeletons: {', '.join(clash)}")

    with open(manifest_path, "rb") as f:
        digest = hashlib.sha256(f.read())
    with open(os.path.abspath(__file__), "rb") as f:
        digest.update(f.read())
    digest = digest.hexdigest()

    state_path = os.path.join(out, STATE)
    state = []
    if os.path.exists(state_path):
        with open(state_path, encoding="utf-8") as f:
            state = f.read().split("\n")
    fresh = state[:1] == [digest] and all(os.path.isfile(os.path.join(out, rel)) for rel in generated)
    made = 0
    if not fresh:
        if os.path.exists(state_path):
            os.remove(state_path)
        encoded = {}
        for rel, kind, size in entries:
            # Sounds are the same bytes for every name of their kind.
            shared = kind in ("mp3", "wav")
            data = encoded.get(kind) if shared else None
            if data is None:
                data = generate(rel, kind, size)
                if shared:
                    encoded[kind] = data
            write_file(os.path.join(out, rel), data)
            made += 1

    for rel in committed:
        src, dst = os.path.join(source, rel), os.path.join(out, rel)
        if not same_file(src, dst):
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copy2(src, dst)
    for rel, plain in scrambled.items():
        with open(os.path.join(source, plain), "rb") as f:
            data = scramble(f.read(), key)
        dst = os.path.join(out, rel)
        if not os.path.isfile(dst) or open(dst, "rb").read() != data:
            write_file(dst, data)
    for rel, text in atlases.items():
        dst = os.path.join(out, rel)
        data = text.encode("utf-8")
        if not os.path.isfile(dst) or open(dst, "rb").read() != data:
            write_file(dst, data)

    keep = set(committed) | set(generated) | set(atlases) | set(scrambled) | {STATE}
    if stamp and stamp.startswith(out + os.sep):
        keep.add(os.path.relpath(stamp, out).replace(os.sep, "/"))
    for folder, dirs, files in os.walk(out, topdown=False):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), out).replace(os.sep, "/")
            if rel not in keep:
                os.remove(os.path.join(folder, name))
        if folder != out and not os.listdir(folder):
            os.rmdir(folder)

    if not fresh:
        write_file(state_path, ("\n".join([digest] + generated) + "\n").encode("utf-8"))
    return made, len(committed), len(atlases)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source", required=True, help="the committed assets folder")
    parser.add_argument("--out", required=True, help="the asset root to build")
    parser.add_argument("--stamp", help="file touched after a successful run")
    parser.add_argument("--key-file", help="file holding the resource key of the scrambled tables")
    args = parser.parse_args()
    try:
        stamp = os.path.abspath(args.stamp) if args.stamp else None
        key = None
        if args.key_file:
            with open(args.key_file, "rb") as f:
                key = f.read()
        made, copied, atlases = build(os.path.abspath(args.source), os.path.abspath(args.out), stamp, key)
    except ManifestError as error:
        print(f"make_assets: {os.path.join(args.source, '')}{error}", file=sys.stderr)
        return 1
    if made:
        print(f"make_assets: generated {made} placeholder files, {copied} committed files, {atlases} atlases")
    if stamp:
        write_file(stamp, b"")
    return 0


if __name__ == "__main__":
    sys.exit(main())
