#!/usr/bin/env python3
"""Writes the item-source fixtures into this folder. Needs python3, `vips` (libvips-tools)
and qpdf. PNG, TIFF and PDF files are written byte by byte; JPEGs are encoded by vips
and then get exactly the APP0/APP1 segments each case needs, so that every resolution
and orientation tag is present or absent on purpose."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
TMP = tempfile.mkdtemp()


def out(name):
    return os.path.join(HERE, name)


def write(name, data):
    with open(out(name), "wb") as f:
        f.write(data)


def vips(*args):
    subprocess.run(["vips", *args], check=True)


# --- TIFF structures (also the body of EXIF segments) -------------------------

def tiff_ifd(entries, endian="<", data_after=b""):
    """entries: list of (tag, type, values). Returns TIFF bytes: header + IFD0 + values.
    Types: 3 SHORT, 4 LONG, 5 RATIONAL (values are (num, den) pairs)."""
    entries = sorted(entries)
    head = (b"II" if endian == "<" else b"MM") + struct.pack(endian + "HI", 42, 8)
    ifd_size = 2 + 12 * len(entries) + 4
    extra = b""
    extra_base = 8 + ifd_size
    body = struct.pack(endian + "H", len(entries))
    for tag, typ, values in entries:
        if typ == 5:
            raw = b"".join(struct.pack(endian + "II", n, d) for n, d in values)
        elif typ == 3:
            raw = b"".join(struct.pack(endian + "H", v) for v in values)
        else:
            raw = b"".join(struct.pack(endian + "I", v) for v in values)
        if len(raw) <= 4:
            field = raw.ljust(4, b"\0")
        else:
            field = struct.pack(endian + "I", extra_base + len(extra))
            extra += raw
        body += struct.pack(endian + "HHI", tag, typ, len(values)) + field
    body += struct.pack(endian + "I", 0)
    return head + body + extra + data_after


def exif_entries(xres=None, yres=None, unit=None, orientation=None):
    e = []
    if orientation is not None:
        e.append((274, 3, [orientation]))
    if xres is not None:
        e.append((282, 5, [xres]))
    if yres is not None:
        e.append((283, 5, [yres]))
    if unit is not None:
        e.append((296, 3, [unit]))
    return e


# --- JPEG --------------------------------------------------------------------

def segment(marker, payload):
    return bytes([0xFF, marker]) + struct.pack(">H", len(payload) + 2) + payload


def jfif(units, xd, yd):
    return segment(0xE0, b"JFIF\0" + bytes([1, 1, units]) + struct.pack(">HHBB", xd, yd, 0, 0))


def exif(entries, endian="<"):
    return segment(0xE1, b"Exif\0\0" + tiff_ifd(entries, endian))


def strip_app_segments(jpeg):
    assert jpeg[:2] == b"\xff\xd8"
    i, kept = 2, b""
    while True:
        marker = jpeg[i + 1]
        length = struct.unpack(">H", jpeg[i + 2:i + 4])[0]
        if marker == 0xDA:
            return b"\xff\xd8" + kept + jpeg[i:]
        if not 0xE0 <= marker <= 0xEF:
            kept += jpeg[i:i + 2 + length]
        i += 2 + length


def solid(name, w, h, rgb, bands=3):
    path = os.path.join(TMP, name + ".v")
    vips("black", path, str(w), str(h), "--bands", str(bands))
    vips("linear", path, path + ".c.v", " ".join(["1"] * bands), " ".join(str(c) for c in rgb), "--uchar")
    return path + ".c.v"


def encode_jpeg(vimage, q=60, extra=""):
    path = os.path.join(TMP, "enc.jpg")
    vips("jpegsave", vimage, path, "--Q", str(q), "--strip", *extra.split())
    with open(path, "rb") as f:
        return strip_app_segments(f.read())


def jpeg(name, base, *segments):
    write(name, b"\xff\xd8" + b"".join(segments) + base[2:])


def make_jpegs():
    small = encode_jpeg(solid("small", 40, 30, (200, 120, 40)))
    jpeg("res-none-jfif-aspect.jpg", small, jfif(0, 1, 1))
    jpeg("res-none-no-app.jpg", small)
    jpeg("res-jfif-300dpi.jpg", small, jfif(1, 300, 300))
    jpeg("res-jfif-118dpcm.jpg", small, jfif(2, 118, 118))
    jpeg("res-exif-200.jpg", small, jfif(0, 1, 1), exif(exif_entries((200, 1), (200, 1), 2)))
    jpeg("res-exif-x300.jpg", small, exif(exif_entries(xres=(300, 1))))
    jpeg("res-exif-y150.jpg", small, exif(exif_entries(yres=(150, 1), unit=2), ">"))
    jpeg("res-exif-x05-y200.jpg", small, exif(exif_entries((1, 2), (200, 1), 2)))
    jpeg("res-exif-x300-y0.jpg", small, exif(exif_entries((300, 1), (0, 1), 2)))
    jpeg("res-exif-cm.jpg", small, exif(exif_entries((100, 1), (100, 1), 3)))
    jpeg("res-exif-over-jfif.jpg", small, jfif(1, 96, 96), exif(exif_entries((240, 1), (240, 1), 2)))
    for o in range(1, 9):
        jpeg(f"orientation-{o}.jpg", small, exif(exif_entries(orientation=o)))
    # Cameras and editors put an XMP block in a second APP1 after the EXIF one.
    xmp = segment(0xE1, b"http://ns.adobe.com/xap/1.0/\0<x:xmpmeta xmlns:x='adobe:ns:meta/'/>")
    jpeg("exif-then-xmp.jpg", small, exif(exif_entries(orientation=6)), xmp)
    # 4000 x 3000 stored: left half red, right half blue; displayed turned a quarter to the right.
    left = solid("left", 2000, 3000, (255, 0, 0))
    right = solid("right", 2000, 3000, (0, 0, 255))
    joined = os.path.join(TMP, "photo.v")
    vips("join", left, right, joined, "horizontal")
    big = encode_jpeg(joined, q=40)
    jpeg("photo-orientation6-300dpi.jpg", big, jfif(1, 300, 300),
         exif(exif_entries((300, 1), (300, 1), 2, orientation=6)))
    # The same bytes under other names: the loader is chosen by the name.
    with open(out("res-none-no-app.jpg"), "rb") as f:
        plain = f.read()
    write("photo.pdf", plain)
    write("jpeg-without-extension", plain)
    write("truncated.jpg", big[: len(big) // 3])
    grey = os.path.join(TMP, "grey.v")
    vips("colourspace", solid("g", 40, 30, (90, 90, 90)), grey, "b-w")
    jpeg("grey.jpg", encode_jpeg(grey), exif(exif_entries(orientation=3)))
    cmyk = os.path.join(TMP, "cmyk.jpg")
    vips("copy", solid("k", 40, 30, (0, 0, 0, 255), bands=4), cmyk + "[strip]",
         "--interpretation", "cmyk")
    with open(cmyk, "rb") as f:
        write("cmyk.jpg", f.read())


# --- PNG ---------------------------------------------------------------------

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(name, w, h, pixel, colour_type=2, phys=None, exif_body=None, idat=None, depth=8):
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, depth, colour_type, 0, 0, 0))
    if phys:
        data += chunk(b"pHYs", struct.pack(">IIB", *phys))
    if exif_body:
        data += chunk(b"eXIf", exif_body)
    data += chunk(b"IDAT", idat if idat is not None else zlib.compress(
        b"".join(b"\0" + bytes(pixel) * w for _ in range(h)))) + chunk(b"IEND", b"")
    write(name, data)


def make_pngs():
    png("res-none.png", 40, 30, (10, 200, 10))
    png("res-phys-300dpi.png", 40, 30, (10, 200, 10), phys=(11811, 11811, 1))
    png("res-phys-aspect.png", 40, 30, (10, 200, 10), phys=(2, 1, 0))
    png("res-phys-exif.png", 40, 30, (10, 200, 10), phys=(11811, 11811, 1),
        exif_body=tiff_ifd(exif_entries((150, 1), (150, 1), 2)))
    # half-transparent red: premultiplied it is 0x80 red, 0x80 alpha
    png("alpha.png", 3, 2, (255, 0, 0, 128), colour_type=6)
    png("alpha-16bit.png", 3, 2, (0, 0, 0xFF, 0xFF, 0, 0, 0x80, 0x00), colour_type=6, depth=16)  # green
    png("grey-alpha.png", 3, 2, (200, 255), colour_type=4)
    # a header that claims 100000 x 100000 pixels, followed by a few bytes of data
    png("huge-header.png", 100000, 100000, (0, 0, 0), idat=zlib.compress(b"\0" * 64))
    write("empty.jpg", b"")
    # a vector drawing: not a raster picture, whatever libvips could make of it
    write("drawing.svg", b'<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">'
                         b'<rect width="10" height="10"/></svg>')


# --- TIFF --------------------------------------------------------------------

def tiff(name, w, h, resolution_entries, endian="<"):
    pixels = bytes([30, 60, 90]) * (w * h)
    entries = [(256, 4, [w]), (257, 4, [h]), (258, 3, [8, 8, 8]), (259, 3, [1]), (262, 3, [2]),
               (277, 3, [3]), (278, 4, [h]), (279, 4, [len(pixels)]), (284, 3, [1])]
    entries += resolution_entries
    # StripOffsets points behind the IFD; build once to learn where that is
    probe = tiff_ifd(entries + [(273, 4, [0])], endian)
    data = tiff_ifd(entries + [(273, 4, [len(probe)])], endian, pixels)
    write(name, data)


def make_tiffs():
    tiff("res-none.tif", 40, 30, [])
    tiff("res-tiff-150dpi.tif", 40, 30, exif_entries((150, 1), (150, 1), 2), ">")
    tiff("res-tiff-x200.tif", 40, 30, exif_entries(xres=(200, 1)))
    tiff("res-tiff-40dpcm.tif", 40, 30, exif_entries((40, 1), (40, 1), 3))


# --- PDF ---------------------------------------------------------------------

def pdf(name, pages):
    """pages: list of dicts with media, crop (optional), rotate (optional), content."""
    objects = [None, None]  # catalog, pages
    kids = []
    for p in pages:
        stream = p.get("content", "0 0 1 rg 0 0 10 10 re f").encode()
        objects.append(b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream")
        content_id = len(objects)
        page = "<< /Type /Page /Parent 2 0 R /MediaBox [%s] /Contents %d 0 R" % (p["media"], content_id)
        if "crop" in p:
            page += " /CropBox [%s]" % p["crop"]
        if "rotate" in p:
            page += " /Rotate %d" % p["rotate"]
        objects.append((page + " >>").encode())
        kids.append(len(objects))
    objects[0] = b"<< /Type /Catalog /Pages 2 0 R >>"
    objects[1] = ("<< /Type /Pages /Kids [%s] /Count %d >>" % (
        " ".join("%d 0 R" % k for k in kids), len(kids))).encode()
    data = b"%PDF-1.4\n"
    offsets = []
    for i, body in enumerate(objects, start=1):
        offsets.append(len(data))
        data += b"%d 0 obj\n" % i + body + b"\nendobj\n"
    xref = len(data)
    data += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    data += b"".join(b"%010d 00000 n \n" % o for o in offsets)
    data += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    write(name, data)
    return data


A4 = "0 0 595 842"


def make_pdfs():
    flyer = pdf("flyer.pdf", [{"media": "0 0 595.28 841.89"}])
    pdf("report.pdf", [{"media": A4}] * 3)
    pdf("small-page.pdf", [{"media": "0 0 100 100"}])
    # media box 200 x 200, crop box the middle 100 x 50; the crop box's lower half is green,
    # everything else red
    pdf("cropped.pdf", [{"media": "0 0 200 200", "crop": "50 75 150 125",
                         "content": "1 0 0 rg 0 0 200 200 re f 0 1 0 rg 50 75 100 25 re f"}])
    # 200 x 100 page turned a quarter: its left strip (green) ends up at the top
    pdf("rotated-90.pdf", [{"media": "0 0 200 100", "rotate": 90,
                            "content": "1 0 0 rg 0 0 200 100 re f 0 1 0 rg 0 0 50 100 re f"}])
    pdf("rotations.pdf", [{"media": "0 0 700 900", "crop": "10 10 605 852", "rotate": r}
                          for r in (0, 90, -90, 270, 180, -180)])
    pdf("empty-crop.pdf", [{"media": A4}, {"media": A4, "crop": "100 100 100 400"}, {"media": A4}])
    pdf("all-empty.pdf", [{"media": A4, "crop": "200 300 200 300"}])
    src = out("flyer.pdf")
    # the AES-256 salts stay random, so these two differ from run to run
    for user, name in (("secret", "locked.pdf"), ("", "owner-only.pdf")):
        subprocess.run(["qpdf", "--static-id", "--static-aes-iv", "--encrypt", user, "owner", "256", "--",
                        src, out(name)], check=True)
    write("pdf-without-extension", flyer)
    # every cross-reference offset and the startxref pointer wrong
    broken = flyer.replace(b"00000 n", b"99999 n").replace(b"startxref\n", b"startxref\n9")
    write("broken-xref.pdf", broken)
    write("garbage.pdf", b"%PDF-1.4\n" + bytes(range(256)) * 4)


def make_implausible():
    """Resolutions that are broken fields: too fine, or a side under a point."""
    small = encode_jpeg(solid("s2", 40, 30, (200, 30, 30)))
    jpeg("res-exif-1e9.jpg", small, exif(exif_entries((10 ** 9, 1), (10 ** 9, 1), 2)))
    jpeg("res-exif-x5000-y200.jpg", small, exif(exif_entries((5000, 1), (200, 1), 2)))
    png("res-phys-max.png", 40, 30, (10, 200, 10), phys=(0xFFFFFFFF, 0xFFFFFFFF, 1))


def make_hostile():
    ihdr = chunk(b"IHDR", struct.pack(">IIBBBBB", 40, 30, 8, 2, 0, 0, 0))
    # 44 bytes; a text chunk that claims 2 GB
    write("chunk-bomb.png", b"\x89PNG\r\n\x1a\n" + ihdr + struct.pack(">I", 0x7FFFFFFF) + b"tEXtabc")


def make_formats():
    """One small 24 x 16 picture, red (200, 40, 40), per format that loads."""
    w, h, rgb = 24, 16, (200, 40, 40)
    # at 72 dpi: the WebP writer puts the resolution into an EXIF block, whatever `strip` says
    base = os.path.join(TMP, "f72.v")
    per_mm = str(72 / 25.4)
    vips("copy", solid("f", w, h, rgb), base, "--xres", per_mm, "--yres", per_mm)
    for ext in ("webp", "gif", "heic", "avif", "jp2", "jxl", "ppm", "pgm", "pbm"):
        vips("copy", base, out("format." + ext) + ("[lossless,strip]" if ext in ("webp", "jxl") else "[strip]"))
    bgr = bytes((rgb[2], rgb[1], rgb[0]))
    # BMP at 300 dpi (11811 pixels per metre), rows bottom up, each padded to 4 bytes
    row = (bgr * w).ljust((w * 3 + 3) // 4 * 4, b"\0")
    pixels = row * h
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 11811, 11811, 0, 0)
    write("format.bmp", b"BM" + struct.pack("<IHHI", 14 + 40 + len(pixels), 0, 0, 14 + 40) + info + pixels)
    # ICO holding one 32-bit BMP (height doubled for the AND mask, all opaque)
    xor = (bgr + b"\xff") * w * h
    mask = (b"\0" * ((w + 31) // 32 * 4)) * h
    dib = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0) + xor + mask
    write("format.ico", struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", w, h, 0, 0, 1, 32, len(dib), 22) + dib)
    # TGA 2.0 (Qt reads no other), uncompressed true colour, top-left origin
    write("format.tga", struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, w, h, 24, 0x20) + bgr * w * h
          + struct.pack("<II", 0, 0) + b"TRUEVISION-XFILE.\0")


def make_cut_jpegs():
    whole = open(out("res-exif-200.jpg"), "rb").read()
    assert whole.endswith(b"\xff\xd9")
    write("no-end-marker.jpg", whole[:-2])


def make_zero_crop():
    # pages 2 and 3 have the crop box [0 0 0 0], page 3 from a Pages node it inherits from
    data = pdf("zero-crop.pdf", [{"media": A4}, {"media": A4, "crop": "0 0 0 0"}, {"media": A4}, {"media": A4}])
    kids = b"/Kids [4 0 R 6 0 R 8 0 R 10 0 R] /Count 4"
    assert kids in data
    # page 3 (object 8) moves under a Pages node of its own that holds the box
    data = data.replace(b"/Parent 2 0 R /MediaBox [0 0 595 842] /Contents 7 0 R",
                        b"/Parent 11 0 R /MediaBox [0 0 595 842] /Contents 7 0 R")
    data = data.replace(kids, b"/Kids [4 0 R 6 0 R 11 0 R 10 0 R] /Count 4")
    extra = b"11 0 obj\n<< /Type /Pages /Parent 2 0 R /Kids [8 0 R] /Count 1 /CropBox [0 0 0 0] >>\nendobj\n"
    body = data[:data.index(b"xref\n")] + extra
    offsets = [body.index(b"%d 0 obj\n" % n) for n in range(1, 12)]
    table = b"xref\n0 12\n0000000000 65535 f \n" + b"".join(b"%010d 00000 n \n" % o for o in offsets)
    write("zero-crop.pdf", body + table + b"trailer\n<< /Size 12 /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % len(body))


SECTIONS = {"jpegs": make_jpegs, "pngs": make_pngs, "tiffs": make_tiffs, "pdfs": make_pdfs,
            "implausible": make_implausible, "hostile": make_hostile, "formats": make_formats,
            "cut-jpegs": make_cut_jpegs, "zero-crop": make_zero_crop}
# Sections named on the command line, or all: JPEG encoders and AES salts
# change bytes, so regenerate only what changed.
for section in sys.argv[1:] or SECTIONS:
    SECTIONS[section]()
