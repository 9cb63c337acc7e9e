#!/usr/bin/python3
"""Draws the corpus's synthetic photos: what no real file in it shows.

A lamp seen through a grating by a phone camera: a horizontal band on a dark
frame whose columns run from 380 to 740 nm, the lamp's lines drawn with a
camera's red, green and blue response (falling at both ends of the visible
range), then one thing at a time that real photos have: noise of another
draw, JPEG compression of several qualities (progressive too), a tilt of the
hand-held camera, vignetting, the zero order and the second order beside the
first. Each photo gets a manifest like the real cases' (kind `synthetic`),
its truth being the scale it was drawn with; the draws of one kind must all
give the same answer.

Deterministic: the same seeds give the same files.
    /usr/bin/python3 scripts/corpus/synthesize.py
"""

import io
import math
import pathlib

import numpy as np
from PIL import Image

WIDTH, HEIGHT = 1800, 200
BAND_CENTRE, BAND_SIGMA = 100.0, 22.0      # rows
ZERO_ORDER_X = 40.0                         # column of the undiffracted image of the slit


def first_order_nm(x):
    # 380 nm at column 100, 0.3 nm a column, bending a little as a lens bends it.
    u = np.asarray(x, dtype=float) - 100.0
    return 380.0 + 0.30 * u - 4e-6 * u * u


def column_of(nm, order=1):
    # The column where light of nm falls in that order (the first order's scale inverted).
    target = nm * order
    x = np.linspace(-2000, 5000, 70001)
    return float(np.interp(target, first_order_nm(x), x))


# A tri-phosphor fluorescent lamp: mercury's lines (NIST, air) and the
# terbium and europium phosphors' bands; the heights follow the TL-D 36W/865
# tube of the corpus (spectrometer/tube_TLD36W-865), the phosphor positions
# the published values (Tb 487.7, 543.5, 587.5; Eu 611.6, 630, 650, 710 nm).
FLUORESCENT = [  # (nm, height, FWHM nm)
    (404.66, 0.10, 1.0), (435.83, 0.45, 1.0), (487.7, 0.25, 4.0), (543.5, 0.35, 3.0), (546.07, 0.85, 1.0),
    (576.96, 0.08, 1.0), (579.07, 0.08, 1.0), (587.5, 0.28, 4.0), (611.6, 0.80, 3.0), (630.0, 0.10, 3.0),
    (650.0, 0.05, 3.0), (710.0, 0.08, 4.0),
]
# A neon lamp's visible lines (NIST, air) with heights as such a lamp shows them.
NEON = [
    (540.06, 0.10, 1.0), (585.25, 0.80, 1.0), (588.19, 0.40, 1.0), (594.48, 0.50, 1.0), (597.55, 0.20, 1.0),
    (603.00, 0.20, 1.0), (607.43, 0.40, 1.0), (609.62, 0.50, 1.0), (614.31, 0.60, 1.0), (616.36, 0.30, 1.0),
    (621.73, 0.30, 1.0), (626.65, 0.40, 1.0), (630.48, 0.30, 1.0), (633.44, 0.50, 1.0), (638.30, 0.50, 1.0),
    (640.22, 1.00, 1.0), (650.65, 0.60, 1.0), (653.29, 0.30, 1.0), (659.90, 0.40, 1.0), (667.83, 0.50, 1.0),
    (671.70, 0.30, 1.0), (692.95, 0.50, 1.0), (703.24, 0.60, 1.0),
]


def camera_response(nm):
    # Red, green and blue of a phone camera behind its filters (near UV and IR cut).
    nm = np.asarray(nm, dtype=float)
    cut = 1.0 / (1.0 + np.exp((nm - 660.0) / 12.0)) / (1.0 + np.exp((405.0 - nm) / 8.0))
    red = np.exp(-0.5 * ((nm - 605.0) / 35.0) ** 2)
    green = np.exp(-0.5 * ((nm - 535.0) / 40.0) ** 2)
    blue = np.exp(-0.5 * ((nm - 455.0) / 30.0) ** 2)
    return np.stack([red, green, blue], axis=-1) * cut[..., None]


OPTICS_FWHM_NM = 2.5   # a phone behind a cheap grating does not focus finer


def spectrum_rows(lines, columns_nm, continuum):
    # The light of each column: the lamp's lines as Gaussians of their width
    # and the optics', on the lamp's faint continuum.
    out = continuum * camera_response(columns_nm)
    for nm, height, fwhm in lines:
        sigma = math.hypot(fwhm, OPTICS_FWHM_NM) / 2.3548
        out += height * np.exp(-0.5 * ((columns_nm - nm) / sigma) ** 2)[:, None] * camera_response(nm)
    return out


def draw(lines, continuum, seed, tilt_deg=0.0, vignette=False, orders=False, noise=2.0):
    rng = np.random.default_rng(seed)
    x = np.arange(WIDTH)
    colour = spectrum_rows(lines, first_order_nm(x), continuum)
    if orders:
        # The second order: each line again at twice the deflection, a fifth as bright.
        second = np.zeros((WIDTH, 3))
        for nm, height, fwhm in lines:
            sigma_px = math.hypot(fwhm, OPTICS_FWHM_NM) / 2.3548 / 0.15
            centre = column_of(nm, 2)
            second += 0.2 * height * np.exp(-0.5 * ((x - centre) / sigma_px) ** 2)[:, None] * camera_response(nm)
        colour += second
    colour = colour / colour.max() * 250.0
    across = np.exp(-0.5 * ((np.arange(HEIGHT) - BAND_CENTRE) / BAND_SIGMA) ** 2)
    image = 8.0 + across[:, None, None] * colour[None, :, :]
    if orders:
        # The zero order: the slit's white image, saturated.
        yy, xx = np.mgrid[0:HEIGHT, 0:WIDTH]
        spot = np.exp(-0.5 * (((xx - ZERO_ORDER_X) / 6.0) ** 2 + ((yy - BAND_CENTRE) / BAND_SIGMA) ** 2))
        image += 600.0 * spot[..., None]
    if vignette:
        yy, xx = np.mgrid[0:HEIGHT, 0:WIDTH]
        r2 = ((xx - WIDTH / 2) / (WIDTH / 2)) ** 2 + ((yy - HEIGHT / 2) / (WIDTH / 2)) ** 2
        image *= (1.0 - 0.6 * r2)[..., None]
    image += rng.normal(0.0, noise, image.shape) + rng.normal(0.0, 1.0, image.shape) * np.sqrt(np.maximum(image, 0) / 20)
    picture = Image.fromarray(np.clip(np.round(image), 0, 255).astype(np.uint8))
    if tilt_deg:
        picture = picture.rotate(tilt_deg, resample=Image.BICUBIC, fillcolor=(8, 8, 8))
    return picture


def truth_nm(tilt_deg):
    # The wavelength at each column along the band's centre line (the tilt
    # turns the band about the picture's centre).
    x = np.arange(WIDTH, dtype=float)
    cx = (WIDTH - 1) / 2.0
    return first_order_nm(cx + (x - cx) / math.cos(math.radians(tilt_deg)))


# The phosphors glow faintly between their lines; a neon lamp barely.
CONTINUUM = {id(FLUORESCENT): 0.04, id(NEON): 0.005}

# (name, lamp, gases, wrong, seed, encoding, tilt, vignette, orders)
CASES = [
    ("fluorescent_png_draw1", FLUORESCENT, "Hg", "H;Ne", 1, ("png",), 0.0, False, False),
    *[(f"fluorescent_jpeg75_draw{s}", FLUORESCENT, "Hg", "H;Ne", s, ("jpeg", 75, False), 0.0, False, False)
      for s in (1, 2, 3)],
    ("fluorescent_jpeg50_draw1", FLUORESCENT, "Hg", "H;Ne", 1, ("jpeg", 50, False), 0.0, False, False),
    ("fluorescent_jpeg95_draw1", FLUORESCENT, "Hg", "H;Ne", 1, ("jpeg", 95, False), 0.0, False, False),
    ("fluorescent_jpeg85_progressive_draw1", FLUORESCENT, "Hg", "H;Ne", 1, ("jpeg", 85, True), 0.0, False, False),
    *[(f"fluorescent_tilt3_draw{s}", FLUORESCENT, "Hg", "H;Ne", s, ("jpeg", 90, False), 3.0, False, False)
      for s in (1, 2)],
    ("fluorescent_vignetted_draw1", FLUORESCENT, "Hg", "H;Ne", 1, ("jpeg", 90, False), 0.0, True, False),
    ("fluorescent_orders_draw1", FLUORESCENT, "Hg", "H;Ne", 1, ("jpeg", 90, False), 0.0, False, True),
    *[(f"neon_jpeg90_draw{s}", NEON, "Ne", "H;Hg", s, ("jpeg", 90, False), 0.0, False, False) for s in (1, 2)],
]
TRUTH_STEP = 8
COVERED_NM = (400.0, 700.0)  # where the camera sees the lamp


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    out = root / "data/measured-corpus/synthetic"
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*"):
        if old.suffix in (".case", ".png", ".jpg"):
            old.unlink()
    for name, lamp, gases, wrong, seed, encoding, tilt, vignette, orders in CASES:
        picture = draw(lamp, CONTINUUM[id(lamp)], seed, tilt, vignette, orders)
        buffer = io.BytesIO()
        if encoding[0] == "png":
            picture.save(buffer, "PNG", optimize=True)
            suffix = "png"
        else:
            picture.save(buffer, "JPEG", quality=encoding[1], progressive=encoding[2])
            suffix = "jpg"
        (out / f"{name}.{suffix}").write_bytes(buffer.getvalue())
        truth = truth_nm(tilt)
        inside = np.nonzero((truth >= COVERED_NM[0]) & (truth <= COVERED_NM[1]))[0]
        first, last = int(inside[0]), int(inside[-1])
        knots = sorted(set(range(first, last + 1, TRUTH_STEP)) | {last})
        what = {id(FLUORESCENT): "fluorescent lamp", id(NEON): "neon lamp"}[id(lamp)]
        drawn = ", ".join(filter(None, [f"tilted {tilt:g} degrees" if tilt else "",
                                        "vignetted" if vignette else "",
                                        "zero and second order beside the first" if orders else "",
                                        f"noise draw {seed}",
                                        "PNG" if suffix == "png" else
                                        f"JPEG quality {encoding[1]}" + (" progressive" if encoding[2] else "")]))
        manifest = [
            ("kind", "synthetic"),
            ("what", f"synthetic photo of a {what} through a grating: {drawn}"),
            ("truth", "the scale it was drawn with, along the band's centre line"),
            ("spectrum", f"{name}.{suffix}"),
            ("pixels", WIDTH),
            ("gases", gases),
            ("wrong", wrong),
            ("covered", f"{first} {last}"),
            ("truth_pixels", " ".join(str(k) for k in knots)),
            ("truth_nm", " ".join(f"{v:.4f}" for v in truth[knots])),
            ("truth_max_error_nm", "0.01"),
            ("best_cubic_rms_nm", "0"),
            ("dispersion_nm_per_pixel", f"{abs(truth[last] - truth[first]) / (last - first):.5f}"),
            ("source", "drawn by scripts/corpus/synthesize.py"),
            ("licence", "the project's own"),
            ("group", name.rsplit("_draw", 1)[0].split("_jpeg")[0].split("_png")[0]),
        ]
        (out / f"{name}.case").write_text("".join(f"{k}: {v}\n" for k, v in manifest))
        print(f"{name:40s} {len(buffer.getvalue()) // 1024:5d} KB covered {first}-{last}")


if __name__ == "__main__":
    main()
