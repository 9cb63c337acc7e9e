#!/usr/bin/python3
"""Converts real measured spectra into the measured-spectrum corpus.

Reads each source straight from a git mirror of its repository at a fixed
commit (with `git cat-file`, so the checkout does not matter) and writes per
case the spectrum (a one-column text file of counts per pixel, or a photo) and
a manifest with the published wavelength of the pixels (every few, linear
between), the lamp's gases and wrong references to test against:

- arcs/: arc lamps of research spectrographs, PypeIt's wavelength templates
  (BSD-3-Clause);
- photos/: a hobby spectrometer's camera strips of lamps through a grating,
  from PySpectrometer2's screens (Apache-2.0), and a phone's photo through a
  clip-on spectroscope, from iSpex-python (MIT);
- spectrometer/: fluorescent tubes measured by a spectroradiometer, from
  PySpectrometer3 (Apache-2.0).

Run with Debian's Python (python3-astropy, python3-numpy, python3-pil; jpegtran
from libjpeg-turbo-progs):
    /usr/bin/python3 scripts/corpus/convert.py --pypeit PypeIt.git \\
        --pyspectrometer2 PySpectrometer2.git --pyspectrometer3 PySpectrometer3.git \\
        --ispex iSpex-python.git
"""

import argparse
import csv
import io
import pathlib
import subprocess
import sys

import numpy as np
from astropy.io import fits

PYPEIT_COMMIT = "35e103c10cc68783d422752fd8d917cd7b3d6dab"
TEMPLATE_DIR = "pypeit/data/arc_lines/reid_arxiv"

# (case name, template file, order row for echelle templates or None,
#  the lamp's gases as Iridane symbols, where the lamp list comes from).
# The gases are the ones the pipeline's spectrograph settings (or the
# template's name) give for that setup; stage II gases the settings name
# (ArII) are the same element.
ARCS = [
    ("kast_blue_600_HgCdHe", "shane_kast_blue_600.fits", None, "Hg,Cd,He", "shane_kast.py blue lamps CdI HgI HeI"),
    ("kast_blue_452_HgCdHe", "shane_kast_blue_452.fits", None, "Hg,Cd,He", "shane_kast.py blue lamps CdI HgI HeI"),
    ("kast_blue_830_HgCdHe", "shane_kast_blue_830.fits", None, "Hg,Cd,He", "shane_kast.py blue lamps CdI HgI HeI"),
    ("kast_red_600_NeHgHeAr", "shane_kast_red_600_7500.fits", None, "Ne,Hg,He,Ar", "shane_kast.py red lamps NeI HgI HeI ArI"),
    ("kast_red_1200_NeHgHeAr", "shane_kast_red_1200_5000.fits", None, "Ne,Hg,He,Ar", "shane_kast.py red lamps NeI HgI HeI ArI"),
    ("kast_red_300_HgHeAr", "shane_kast_red_300_7500_NoNe.fits", None, "Hg,He,Ar", "template name: no Ne; shane_kast.py red lamps"),
    ("deveny_300_HgCdAr", "ldt_deveny_300_HgCdAr.fits", None, "Hg,Cd,Ar", "template name"),
    ("deveny_500_HgCdAr", "ldt_deveny_500_HgCdAr.fits", None, "Hg,Cd,Ar", "template name"),
    ("deveny_1200_HgCdAr", "ldt_deveny_1200_HgCdAr.fits", None, "Hg,Cd,Ar", "template name"),
    ("modspec_Ar", "mdm_modspec_echelle_Ar.fits", None, "Ar", "template name"),
    ("modspec_NeXeAr", "mdm_modspec_echelle_NeXeAr.fits", None, "Ne,Xe,Ar", "template name"),
    ("osmos_r4k_HgNe", "mdm_osmos_r4k.fits", None, "Hg,Ne", "mdm_osmos.py r4k lamps HgI NeI"),
    ("alfosc_gr4_HeNe", "not_alfosc_grism4.fits", None, "He,Ne", "not_alfosc.py grism 4 lamps HeI NeI"),
    ("alfosc_gr18_HeNeAr", "not_alfosc_grism18.fits", None, "He,Ne,Ar", "not_alfosc.py grism 18 lamps HeI NeI ArI ArII"),
    ("alfosc_gr19_HeNeAr", "not_alfosc_grism19.fits", None, "He,Ne,Ar", "not_alfosc.py grism 19 lamps HeI NeI ArI ArII"),
    ("efosc2_gr4_HeAr", "ntt_efosc2_Gr4.fits", None, "He,Ar", "ntt_efosc2.py lamps HeI ArI"),
    ("efosc2_gr6_HeAr", "ntt_efosc2_Gr6.fits", None, "He,Ar", "ntt_efosc2.py lamps HeI ArI"),
    ("goodman_blue_400_NeArHg", "soar_goodman_blue_400_SYZY.fits", None, "Ne,Ar,Hg", "soar_goodman.py lamps NeI ArI HgI"),
    ("goodman_red_400_NeArHg", "soar_goodman_red_400_SYZY.fits", None, "Ne,Ar,Hg", "soar_goodman.py lamps NeI ArI HgI"),
    ("dolores_LRB_NeHgHe", "tng_dolores_LR-B_arx.fits", None, "Ne,Hg,He", "tng_dolores.py lamps NeI HgI HeI"),
    ("isis_blue_1200_CuNeAr", "wht_isis_blue_1200_4800.fits", None, "Cu,Ne,Ar", "wht_isis.py lamps NeI ArI ArII CuI"),
    ("isis_red_1200_CuNeAr", "wht_isis_red_1200_6000.fits", None, "Cu,Ne,Ar", "wht_isis.py lamps NeI ArI ArII CuI"),
    ("gmos_r400_CuAr", "gemini_gmos_r400_ham.fits", None, "Cu,Ar", "gemini_gmos.py lamps CuI ArI ArII"),
    ("gmos_b600_CuAr", "gemini_gmos_b600_ham.fits", None, "Cu,Ar", "gemini_gmos.py lamps CuI ArI ArII"),
    ("binospec_270_HeNeAr", "mmt_binospec_270.fits", None, "He,Ne,Ar", "mmt_binospec.py lamps HeI NeI ArI ArII"),
    ("deimos_600ZD_ArNeKrXe", "keck_deimos_600ZD.fits", None, "Ar,Ne,Kr,Xe", "keck_deimos.py lamps ArI NeI KrI XeI"),
    ("bok_bc_300_NeArHe", "bok_bc_300.fits", None, "Ne,Ar,He", "bok_bc.py lamps NeI ArI ArII HeI"),
    ("dbsp_red_316_ArNeHe", "p200_dbsp_red_316_7500_d55.fits", None, "Ar,Ne,He", "p200_dbsp.py red lamps ArI ArII NeI HeI"),
    ("dbsp_blue_600_FeAr", "p200_dbsp_blue_600_4000_d55.fits", None, "Fe,Ar", "p200_dbsp.py blue lamps FeI ArI ArII"),
    ("lris_red_400_ArCdHgKrNeXeZn", "keck_lris_red_R400_8500_ArCdHgKrNeXeZn.fits", None, "Ar,Cd,Hg,Kr,Ne,Xe,Zn", "template name"),
    ("lris_blue_600_ArCdHgKrNeXeZn", "keck_lris_blue_B600_4000_d560_ArCdHgKrNeXeZn.fits", None, "Ar,Cd,Hg,Kr,Ne,Xe,Zn", "template name"),
    ("mods1r_ArNeKrXe", "lbt_mods1r_red.fits", None, "Ar,Ne,Kr,Xe", "lbt_mods.py red lamps ArI NeI KrI XeI"),
    ("fors2_300V_HeAr", "vlt_fors2_300V.fits", None, "He,Ar", "vlt_fors.py lamps HeI ArI"),
    ("kcwi_BL_FeAr", "keck_kcwi_BL.fits", None, "Fe,Ar", "keck_kcwi.py lamps FeI ArI ArII"),
    ("osiris_R1000B_ArHgNe", "gtc_osiris_R1000B.fits", None, "Ar,Hg,Ne", "gtc_osiris.py R1000B lamps ArI HgI NeI"),
    ("osiris_R1000R_XeHgNe", "gtc_osiris_R1000R.fits", None, "Xe,Hg,Ne", "gtc_osiris.py R1000R lamps XeI HgI NeI"),
    ("osiris_R2500V_HgNeXe", "gtc_osiris_R2500V.fits", None, "Hg,Ne,Xe", "gtc_osiris.py R2500V lamps HgI NeI XeI"),
    ("alfosc_gr3_HeNeAr", "not_alfosc_grism3.fits", None, "He,Ne,Ar", "not_alfosc.py default lamps HeI NeI ArI"),
    ("alfosc_gr5_HeNeAr", "not_alfosc_grism5.fits", None, "He,Ne,Ar", "not_alfosc.py default lamps HeI NeI ArI"),
    ("alfosc_gr7_HeNeAr", "not_alfosc_grism7.fits", None, "He,Ne,Ar", "not_alfosc.py default lamps HeI NeI ArI"),
    ("alfosc_gr8_HeNeAr", "not_alfosc_grism8.fits", None, "He,Ne,Ar", "not_alfosc.py default lamps HeI NeI ArI"),
    ("alfosc_gr20_HeNeAr", "not_alfosc_grism20.fits", None, "He,Ne,Ar", "not_alfosc.py default lamps HeI NeI ArI"),
    ("efosc2_gr5_HeAr", "ntt_efosc2_Gr5.fits", None, "He,Ar", "ntt_efosc2.py lamps HeI ArI"),
    ("deimos_830G_ArNeKrXe", "keck_deimos_830G.fits", None, "Ar,Ne,Kr,Xe", "keck_deimos.py lamps ArI NeI KrI XeI"),
    ("deimos_900ZD_ArNeKrXe", "keck_deimos_900ZD.fits", None, "Ar,Ne,Kr,Xe", "keck_deimos.py lamps ArI NeI KrI XeI"),
    ("deimos_1200B_ArNeKrXe", "keck_deimos_1200B.fits", None, "Ar,Ne,Kr,Xe", "keck_deimos.py lamps ArI NeI KrI XeI"),
    ("osiris_R2000B_XeHgNe", "gtc_osiris_R2000B.fits", None, "Xe,Hg,Ne", "gtc_osiris.py R2000B lamps XeI HgI NeI"),
    ("osiris_R2500R_ArHgNe", "gtc_osiris_R2500R.fits", None, "Ar,Hg,Ne", "gtc_osiris.py R2500R lamps ArI HgI NeI"),
    ("osiris_R2500I_ArXeNe", "gtc_osiris_R2500I.fits", None, "Ar,Xe,Ne", "gtc_osiris.py R2500I lamps ArI XeI NeI"),
    ("osiris_R2500U_XeHg", "gtc_osiris_R2500U.fits", None, "Xe,Hg", "gtc_osiris.py R2500U lamps XeI HgI"),
    ("osiris_R500B_HgNe", "gtc_osiris_R500B.fits", None, "Hg,Ne", "gtc_osiris.py R500B lamps HgI NeI"),
    ("osiris_R500R_XeHgNe", "gtc_osiris_R500R.fits", None, "Xe,Hg,Ne", "gtc_osiris.py R500R lamps XeI HgI NeI"),
    ("osmos_mdm4k_ArXe", "mdm_osmos_mdm4k.fits", None, "Ar,Xe", "mdm_osmos.py lamps ArI XeI"),
    ("mods2r_ArNeKrXe", "lbt_mods2r_red.fits", None, "Ar,Ne,Kr,Xe", "lbt_mods.py red lamps ArI NeI KrI XeI"),
    ("binospec_600_HeNeAr", "mmt_binospec_600.fits", None, "He,Ne,Ar", "mmt_binospec.py lamps HeI NeI ArI ArII"),
    ("binospec_1000_HeNeAr", "mmt_binospec_1000.fits", None, "He,Ne,Ar", "mmt_binospec.py lamps HeI NeI ArI ArII"),
    ("kcwi_BM_FeAr", "keck_kcwi_BM.fits", None, "Fe,Ar", "keck_kcwi.py lamps FeI ArI ArII"),
    ("dbsp_red_600_ArNeHe", "p200_dbsp_red_600_10000_d55.fits", None, "Ar,Ne,He", "p200_dbsp.py red lamps ArI ArII NeI HeI"),
    ("dbsp_red_1200_ArNeHe", "p200_dbsp_red_1200_7100_d68.fits", None, "Ar,Ne,He", "p200_dbsp.py red lamps ArI ArII NeI HeI"),
    ("dbsp_blue_1200_FeAr", "p200_dbsp_blue_1200_5000_d55_4700.fits", None, "Fe,Ar", "p200_dbsp.py blue lamps FeI ArI ArII"),
    ("goodman_red_600_NeArHg", "soar_goodman_red_600_SYZY_OLD.fits", None, "Ne,Ar,Hg", "soar_goodman.py lamps NeI ArI HgI"),
    ("dolores_LRB_v2_NeHgHe", "tng_dolores_LR-B_arx_v2.fits", None, "Ne,Hg,He", "tng_dolores.py lamps NeI HgI HeI"),
    ("kast_red_300_NeHgHeAr", "shane_kast_red_300_7500.fits", None, "Ne,Hg,He,Ar", "shane_kast.py red lamps NeI HgI HeI ArI"),
    ("lris_red_600_ArCdHgKrNeXeZn", "keck_lris_red_R600_7500_ArCdHgKrNeXeZn.fits", None, "Ar,Cd,Hg,Kr,Ne,Xe,Zn", "template name"),
    ("lris_red_831_ArCdHgKrNeXeZn", "keck_lris_red_R831_8200_ArCdHgKrNeXeZn.fits", None, "Ar,Cd,Hg,Kr,Ne,Xe,Zn", "template name"),
    ("lris_red_1200_ArCdHgKrNeXeZn", "keck_lris_red_R1200_7500_ArCdHgKrNeXeZn.fits", None, "Ar,Cd,Hg,Kr,Ne,Xe,Zn", "template name"),
    ("lris_red_orig_400_ArCdHgNeZn", "keck_lris_red_orig_R400_8500_ArCdHgNeZn.fits", None, "Ar,Cd,Hg,Ne,Zn", "template name"),
    ("lris_blue_400_ArCdHgNeZnFe", "keck_lris_blue_B400_3400_d560_ArCdHgNeZnFeAr.fits", None, "Ar,Cd,Hg,Ne,Zn,Fe", "template name"),
    ("xshooter_vis_ThAr_o5", "vlt_xshooter_vis1x1.fits", 5, "Th,Ar", "vlt_xshooter.py VIS lamps ThAr"),
    ("xshooter_vis_ThAr_o10", "vlt_xshooter_vis1x1.fits", 10, "Th,Ar", "vlt_xshooter.py VIS lamps ThAr"),
]

# Wrong references: gases no case's lamp holds when absent from it. Hydrogen's
# few Balmer lines fit nearly anything, so every case is tried against it.
WRONG_CANDIDATES = ["Ne", "Hg", "Ar", "He", "Kr", "Xe", "Na"]

LOWEST_NM, HIGHEST_NM = 200.0, 1100.0  # a spectrometer's range, as Iridane bounds a pixel spectrum
MIN_VERIFIED_PEAKS = 10               # of the 40 tallest, on a line of the lamp's gases
TRUTH_STEP = 8                        # pixels between the stored wavelengths of the published solution
MAX_TRUTH_ERROR_NM = 0.002             # which reproduce it this well


def git_bytes(mirror, commit, path):
    return subprocess.run(["git", "--git-dir", str(mirror), "cat-file", "-p", f"{commit}:{path}"],
                          check=True, capture_output=True).stdout


def vacuum_to_air_nm(vacuum_nm):
    # The IAU standard conversion (Morton 2000), as NIST and the VALD database use it.
    s2 = (1e3 / vacuum_nm) ** 2  # (1/um)^2
    n = 1 + 0.0000834254 + 0.02406147 / (130 - s2) + 0.00015998 / (38.9 - s2)
    return vacuum_nm / n


def strong_lines_nm(nist_dir, symbols):
    lines = []
    for symbol in symbols:
        for stage in ("I", "II"):
            path = nist_dir / f"{symbol}_{stage}.csv"
            if not path.exists():
                continue
            for row in csv.DictReader(io.StringIO(path.read_text())):
                try:
                    nm = float(row["wavelength"]) / (10.0 if row["unit"] == "A" else 1.0)
                except ValueError:
                    continue
                lines.append(nm)
    return np.array(sorted(lines))


def peaks(flux, count=40):
    # Local maxima well above the median, tallest first.
    f = np.asarray(flux, dtype=float)
    interior = (f[1:-1] > f[:-2]) & (f[1:-1] >= f[2:])
    idx = np.nonzero(interior)[0] + 1
    floor = np.median(f) + 5 * np.median(np.abs(f - np.median(f))) + 1e-12
    idx = idx[f[idx] > floor]
    idx = idx[np.argsort(f[idx])[::-1]][:count]
    # Sub-pixel centre by a parabola through the three samples.
    out = []
    for i in idx:
        a, b, c = f[i - 1], f[i], f[i + 1]
        d = a - 2 * b + c
        out.append(i + (0.5 * (a - c) / d if d != 0 else 0.0))
    return np.array(out)


def local_peaks(profile, half_window=12, share=0.05):
    # Peaks standing out of their surroundings by a share of the tallest: a
    # photo's lines sit on the phosphors' continuum.
    f = np.asarray(profile, dtype=float)
    out = []
    for i in range(half_window, len(f) - half_window):
        around = f[i - half_window:i + half_window + 1]
        if f[i] == around.max() and f[i] - around.min() > share * (f.max() - f.min()):
            out.append(i)
    return np.array(out, dtype=float)


def median_offset(peak_nm, lines_nm, tolerance_nm):
    if len(peak_nm) == 0 or len(lines_nm) == 0:
        return float("inf"), 0
    pos = np.searchsorted(lines_nm, peak_nm)
    lo = lines_nm[np.clip(pos - 1, 0, len(lines_nm) - 1)]
    hi = lines_nm[np.clip(pos, 0, len(lines_nm) - 1)]
    d = np.minimum(np.abs(peak_nm - lo), np.abs(peak_nm - hi))
    return float(np.median(d)), int(np.sum(d < tolerance_nm))


def covered_pixels(wave_nm, flux):
    # The published solution holds where the arc has its lines and where its
    # wavelengths lie in a spectrometer's range; beyond the first and last
    # line the pipeline's fit is extrapolation.
    p = np.sort(peaks(flux, count=400))
    inside = [x for x in p if LOWEST_NM <= np.interp(x, np.arange(len(wave_nm)), wave_nm) <= HIGHEST_NM]
    if len(inside) < 3:
        return None
    return int(np.floor(inside[0])), int(np.ceil(inside[-1]))


def truth_knots(truth_nm, first, last):
    # The pixels whose published wavelengths the manifest keeps: every
    # TRUTH_STEP over the covered pixels and the last, then every pixel of a
    # stretch that linear interpolation between them misses by more than
    # MAX_TRUTH_ERROR_NM (where the published solution bends or jumps).
    knots = sorted(set(range(first, last + 1, TRUTH_STEP)) | {last})
    x = np.arange(first, last + 1)
    miss = np.abs(np.interp(x, knots, truth_nm[knots]) - truth_nm[first:last + 1])
    extra = set()
    for i in np.nonzero(miss > MAX_TRUTH_ERROR_NM)[0]:
        segment = np.searchsorted(knots, first + i)
        extra |= set(range(knots[segment - 1], knots[segment] + 1))
    return sorted(set(knots) | extra)


def truth_interpolation_error(truth_nm, first, last):
    # How far linear interpolation between the knots strays from the published wavelengths.
    knots = truth_knots(truth_nm, first, last)
    x = np.arange(first, last + 1)
    return float(np.max(np.abs(np.interp(x, knots, truth_nm[knots]) - truth_nm[first:last + 1])))


def best_cubic_rms(wave_nm, first, last):
    # What a cubic of pixel, the highest degree Iridane fits, can reach at best.
    x = np.arange(first, last + 1, dtype=float)
    y = wave_nm[first:last + 1]
    c = np.polynomial.polynomial.polyfit((x - x.mean()) / (x.ptp() / 2), y, 3)
    r = np.polynomial.polynomial.polyval((x - x.mean()) / (x.ptp() / 2), c) - y
    return float(np.sqrt(np.mean(r * r)))


def truth_fields(pixels, gases, first, last, truth_nm, error_nm, best_cubic_nm):
    # The manifest's fields every case has: the lamp, the references, and the
    # published wavelengths of the covered pixels (truth_nm has one per pixel).
    knots = truth_knots(truth_nm, first, last)
    return [
        ("pixels", pixels),
        ("gases", gases),
        ("wrong", ";".join(wrong_references(gases.split(",")))),
        ("covered", f"{first} {last}"),
        ("truth_pixels", " ".join(str(k) for k in knots)),
        ("truth_nm", " ".join(f"{v:.4f}" for v in truth_nm[knots])),
        ("truth_max_error_nm", f"{error_nm:.5f}"),
        ("best_cubic_rms_nm", f"{best_cubic_nm:.4f}"),
        ("dispersion_nm_per_pixel", f"{abs(truth_nm[last] - truth_nm[first]) / (last - first):.5f}"),
    ]


def write_manifest(out_dir, name, manifest):
    (out_dir / f"{name}.case").write_text("".join(f"{k}: {v}\n" for k, v in manifest))


def write_case(out_dir, name, counts, manifest, header):
    text = "".join(f"# {line}\n" for line in header) + "counts\n" + "".join(f"{v:.0f}\n" for v in counts)
    (out_dir / f"{name}.txt").write_text(text)
    write_manifest(out_dir, name, manifest)


def convert_arcs(mirror, nist_dir, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    cache = {}
    for name, template, order, gases, lamp_source in ARCS:
        path = f"{TEMPLATE_DIR}/{template}"
        if template not in cache:
            cache[template] = fits.open(io.BytesIO(git_bytes(mirror, PYPEIT_COMMIT, path)))
        table = cache[template][1].data
        wave = np.array(table["wave"], dtype=float)
        flux = np.array(table["flux"], dtype=float)
        if order is not None:
            wave, flux = wave[order], flux[order]
        wave_nm = wave / 10.0
        symbols = gases.split(",")
        lines = strong_lines_nm(nist_dir, symbols)
        p = peaks(flux)
        at = np.interp(p, np.arange(len(wave_nm)), wave_nm)
        step = abs(wave_nm[-1] - wave_nm[0]) / (len(wave_nm) - 1)
        tolerance = max(0.05, 0.5 * step)
        as_air, n_air = median_offset(at, lines, tolerance)
        as_vacuum, n_vac = median_offset(vacuum_to_air_nm(at), lines, tolerance)
        # The pipeline's templates are in vacuum; the check keeps one that is not from being shifted.
        frame = "vacuum" if as_vacuum <= as_air else "air"
        if frame == "vacuum":
            wave_nm = vacuum_to_air_nm(wave_nm)
        matched = n_vac if frame == "vacuum" else n_air
        # The published solution must put the arc's tallest peaks on the lamp's
        # lines; a template whose gases or rows are not what we think is left out.
        if min(as_air, as_vacuum) > tolerance or matched < MIN_VERIFIED_PEAKS:
            print(f"{name}: left out, {matched} of {len(p)} peaks on {gases} lines "
                  f"(median offset {min(as_air, as_vacuum):.3f} nm, tolerance {tolerance:.3f} nm)", file=sys.stderr)
            continue
        cover = covered_pixels(wave_nm, flux)
        if cover is None:
            print(f"{name}: skipped, fewer than three lines within {LOWEST_NM}-{HIGHEST_NM} nm", file=sys.stderr)
            continue
        first, last = cover
        cubic = best_cubic_rms(wave_nm, first, last)
        dispersion = abs(wave_nm[last] - wave_nm[first]) / max(1, last - first)
        # Counts on a 16-bit scale, as a spectrometer writes them; the template's own scale is arbitrary.
        scale = 60000.0 / max(np.max(flux), 1e-30)
        counts = np.round(flux * scale)
        header = [
            f"Arc lamp ({gases}) through a research spectrograph, counts per pixel column.",
            f"From PypeIt (BSD-3-Clause), {path} at commit {PYPEIT_COMMIT}"
            + (f", order row {order}" if order is not None else "") + ".",
            "Scaled to a 16-bit range; see data/measured-corpus/README.md.",
        ]
        manifest = [
            ("kind", "arc"),
            ("what", f"{gases} arc lamp, {template.removesuffix('.fits')} setup" + (f", echelle order row {order}" if order is not None else "")),
            ("truth", f"PypeIt's archived wavelength solution of this arc (per pixel; {frame} wavelengths)"),
            ("spectrum", f"{name}.txt"),
            *truth_fields(len(counts), gases, first, last, wave_nm, truth_interpolation_error(wave_nm, first, last), cubic),
            ("source", f"github:pypeit/PypeIt {path} @ {PYPEIT_COMMIT}" + (f" order-row {order}" if order is not None else "")),
            ("licence", "BSD-3-Clause (LICENSES/PypeIt-BSD-3-Clause.txt)"),
            ("lamp_source", lamp_source),
            ("wavelength_frame", f"{frame} in the template, air here (check: median offset {min(as_air, as_vacuum):.3f} nm, {matched} of {len(p)} tallest peaks within {tolerance:.3f} nm of a line)"),
        ]
        write_case(out_dir, name, counts, manifest, header)
        print(f"{name:34s} px={len(counts):5d} cover={first}-{last} {wave_nm[first]:.1f}-{wave_nm[last]:.1f} nm "
              f"frame={frame} air={as_air:.3f} vac={as_vacuum:.3f} matched={matched}/{len(p)} cubic={cubic:.3f} nm "
              f"disp={dispersion:.3f}")


PYSPECTROMETER2_COMMIT = "1642abea6c8ec16bcff98538c96e8e06123288fe"
PYSPECTROMETER3_COMMIT = "f51cc3e01f3e8bbf375cd967740ebeed6c1b3278"

# PySpectrometer2's saved screens (800 x 480): the camera's strip of the
# spectrum (rows STRIP_ROWS; the program draws its two white sampling lines
# below them) above the graph, whose graticule has a line every 10 nm where the
# author's calibration of that session puts it (black every 50 nm). Given per
# screen: the wavelength of the first black line, read from its label.
# (case name, screen, lamp, gases, first black line nm, what)
PHOTOS = [
    ("cfl_calibrated", "media/calibrated.png", "Hg", 400.0,
     "compact fluorescent lamp (Hg with Tb and Eu phosphors), Raspberry Pi camera through a grating"),
    ("cfl_2022-10-13", "media/spectrum-20221013--210412.png", "Hg", 400.0,
     "compact fluorescent lamp (Hg with Tb and Eu phosphors), Raspberry Pi camera through a grating, another session"),
    ("cfl_terbium", "media/terbium-measure.png", "Hg", 400.0,
     "fluorescent lamp (Hg with Tb and Eu phosphors), Raspberry Pi camera through a grating, a third session"),
    ("hps_sodium", "media/high-pressure-sodium.png", "Na,Hg", 400.0,
     "high-pressure sodium lamp (Na with Hg), Raspberry Pi camera through a grating; the Na D line saturates"),
]
STRIP_ROWS = (81, 118)
GRAPH_ROWS = (185, 300)

# A spectroradiometer's exports of fluorescent tubes, 300-900 nm in 1 nm steps.
# (case name, file, what)
SPDS = [
    ("tube_TLD36W-83", "data/fluorescent_TLD36W83.prn", "fluorescent tube TL-D 36W/83 (warm white, tri-phosphor)"),
    ("tube_TLD36W-865", "data/fluorescent_TLD36W865_cool_daylight.prn", "fluorescent tube TL-D 36W/865 (cool daylight, tri-phosphor)"),
    ("tube_VHO-cool-white", "data/fluorescent_Sylvania_VHO_cool_white.prn", "fluorescent tube, Sylvania VHO cool white"),
]

# Lines a fluorescent lamp's photo shows for sure; the published scale must put peaks on them.
PHOTO_CHECK_NM = {"Hg": [435.83, 546.07], "Na,Hg": [546.07, 568.82]}


def wrong_references(symbols):
    return ["H"] + [g for g in WRONG_CANDIDATES if g not in symbols][:1]


def convert_photos(mirror, out_dir):
    from PIL import Image
    out_dir.mkdir(parents=True, exist_ok=True)
    for name, path, gases, first_black_nm, what in PHOTOS:
        screen = np.asarray(Image.open(io.BytesIO(git_bytes(mirror, PYSPECTROMETER2_COMMIT, path))).convert("RGB"))
        graph = screen[GRAPH_ROWS[0]:GRAPH_ROWS[1]].astype(int)
        grey = ((graph.max(axis=2) - graph.min(axis=2)) < 15) & (graph.mean(axis=2) < 250)
        lines = np.nonzero(grey.mean(axis=0) > 0.6)[0]
        black = [int(x) for x in lines if graph[:, x].mean() < 100]
        # Lines every 10 nm in order, counted from the first black one; every
        # fifth is black. A gap twice the last one is a line hidden under the spectrum.
        steps = [0]
        for i in range(1, len(lines)):
            last_gap = lines[i - 1] - lines[i - 2] if i > 1 else lines[1] - lines[0]
            steps.append(steps[-1] + max(1, int(round((lines[i] - lines[i - 1]) / last_gap))))
        index = np.array(steps) - steps[list(lines).index(black[0])]
        nm = first_black_nm + 10.0 * index
        if any(int(i) % 5 != 0 for i in index[np.isin(lines, black)]):
            print(f"{name}: left out, a graticule line is missing", file=sys.stderr)
            continue
        coef = np.polynomial.polynomial.polyfit(lines, nm, 3)
        fit_rms = float(np.sqrt(np.mean((np.polynomial.polynomial.polyval(lines, coef) - nm) ** 2)))
        width = screen.shape[1]
        truth = np.polynomial.polynomial.polyval(np.arange(width), coef)
        first, last = int(lines[0]), int(lines[-1])
        strip = screen[STRIP_ROWS[0]:STRIP_ROWS[1]]
        profile = strip.astype(float).sum(axis=(0, 2))
        at = np.interp(local_peaks(profile), np.arange(width), truth)
        worst = max(float(np.min(np.abs(at - line))) for line in PHOTO_CHECK_NM[gases])
        if worst > 1.5:
            print(f"{name}: left out, the published scale misses a known line by {worst:.2f} nm", file=sys.stderr)
            continue
        Image.fromarray(strip).save(out_dir / f"{name}.png", optimize=True)
        dispersion = abs(truth[last] - truth[first]) / (last - first)
        manifest = [
            ("kind", "photo"),
            ("what", what),
            ("truth", "the author's calibration of that session (its graticule: a line every 10 nm), a cubic through the lines"),
            ("spectrum", f"{name}.png"),
            *truth_fields(width, gases, first, last, truth, max(worst, fit_rms + 0.5 * dispersion), 0.0),
            ("source", f"github:leswright1977/PySpectrometer2 {path} @ {PYSPECTROMETER2_COMMIT}, rows {STRIP_ROWS[0]}-{STRIP_ROWS[1] - 1}"),
            ("licence", "Apache-2.0 (LICENSES/PySpectrometer2-Apache-2.0.txt)"),
            ("check", f"the scale puts a peak within {worst:.2f} nm of each of {PHOTO_CHECK_NM[gases]} nm; graticule lines fit the cubic to {fit_rms:.3f} nm rms"),
        ]
        write_manifest(out_dir, name, manifest)
        print(f"{name:34s} px={width} cover={first}-{last} {truth[first]:.1f}-{truth[last]:.1f} nm worst={worst:.2f} fit={fit_rms:.3f}")


ISPEX_COMMIT = "f760fce0db1e739dbac38298bbf91fbd08c1c5b0"
# iSpex-python's test photo: an iPhone 4S through the iSpex spectroscope at a
# fluorescent lamp, 2448 x 3264, the spectrum running down the picture. Kept:
# a lossless crop (whole JPEG blocks) around the spectrum, leaving out the
# lamp's own glare at the top.
ISPEX_CROP = (704, 1504, 1504, 1696)  # x, y, width, height: multiples of 16
ISPEX_BAND_COLUMNS = (350, 1150)       # within the crop, where the light is
# The lines of the lamp the scale is fixed by: mercury and the phosphors'
# strongest (Tb 487.7, Eu 611.6 nm, from published tri-phosphor lamp spectra);
# the violet Hg 404.7 is too faint here, the 577-593 nm group too blended.
ISPEX_LINES_NM = [435.83, 487.7, 546.07, 611.6]


def convert_ispex(mirror, out_dir):
    from PIL import Image
    out_dir.mkdir(parents=True, exist_ok=True)
    name = "cfl_iphone_ispex"
    path = "test3.jpg"
    original = out_dir / "_original.jpg"
    original.write_bytes(git_bytes(mirror, ISPEX_COMMIT, path))
    x, y, w, h = ISPEX_CROP
    target = out_dir / f"{name}.jpg"
    # Metadata dropped: it held the phone's GPS position; its orientation was the normal one.
    subprocess.run(["jpegtran", "-copy", "none", "-crop", f"{w}x{h}+{x}+{y}", "-outfile", str(target), str(original)],
                   check=True)
    original.unlink()
    photo = np.asarray(Image.open(target).convert("RGB")).astype(float)
    if photo.shape[:2] != (h, w):
        raise ValueError(f"the crop is {photo.shape[1]} x {photo.shape[0]}, not {w} x {h}")
    profile = photo[:, ISPEX_BAND_COLUMNS[0]:ISPEX_BAND_COLUMNS[1]].sum(axis=2).mean(axis=1)
    found = local_peaks(profile, half_window=15, share=0.03)
    # The four tallest in order down the picture, each with the sub-pixel centre of a parabola.
    tallest = np.sort(found[np.argsort(profile[found.astype(int)])[::-1][:5]])
    centres = []
    for p in tallest:
        i = int(p)
        a, b, c = profile[i - 3], profile[i], profile[i + 3]
        centres.append(i + 1.5 * (a - c) / (a - 2 * b + c))
    # Of the five tallest, the orange group (587-593 nm) is the fourth; the lines are the others.
    rows = [centres[0], centres[1], centres[2], centres[4]]
    coef = np.polynomial.polynomial.polyfit(rows, ISPEX_LINES_NM, 2)
    residual = np.polynomial.polynomial.polyval(rows, coef) - ISPEX_LINES_NM
    rms = float(np.sqrt(np.mean(residual ** 2)))
    truth = np.polynomial.polynomial.polyval(np.arange(h), coef)
    first, last = int(np.floor(rows[0])) - 40, int(np.ceil(rows[-1])) + 40
    manifest = [
        ("kind", "photo"),
        ("what", "fluorescent lamp (Hg with Tb and Eu phosphors), iPhone 4S through the iSpex spectroscope; lines tilted and curved across the band"),
        ("truth", f"a quadratic through the rows of Hg 435.83, Tb 487.7, Hg 546.07 and Eu 611.6 nm in the band's profile (rms {rms:.2f} nm)"),
        ("spectrum", f"{name}.jpg"),
        *truth_fields(h, "Hg", first, last, truth, max(1.0, 3 * rms), 0.0),
        ("source", f"github:dronir/iSpex-python {path} @ {ISPEX_COMMIT}, lossless crop {w}x{h}+{x}+{y}"),
        ("licence", "MIT (LICENSES/iSpex-python-MIT.txt)"),
        ("check", f"line rows {', '.join(f'{r:.1f}' for r in rows)}; residuals {', '.join(f'{v:+.2f}' for v in residual)} nm"),
    ]
    write_manifest(out_dir, name, manifest)
    print(f"{name:34s} px={h} cover={first}-{last} {truth[first]:.1f}-{truth[last]:.1f} nm rows={np.round(rows, 1)} rms={rms:.2f}")


def convert_spds(mirror, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    for name, path, what in SPDS:
        rows = []
        for line in git_bytes(mirror, PYSPECTROMETER3_COMMIT, path).decode("latin-1").splitlines():
            parts = line.split()
            if len(parts) == 2 and not line.startswith('"'):
                rows.append((float(parts[0]), float(parts[1])))
        nm = np.array([r[0] for r in rows])
        flux = np.array([r[1] for r in rows])
        cover = covered_pixels(nm, flux)
        first, last = cover
        counts = np.round(flux * 60000.0 / flux.max())
        gases = "Hg"
        header = [
            f"{what}: spectral power per 1 nm step from 300 nm, as counts per sample.",
            f"From PySpectrometer3 (Apache-2.0), {path} at commit {PYSPECTROMETER3_COMMIT}.",
            "Scaled to a 16-bit range; see data/measured-corpus/README.md.",
        ]
        manifest = [
            ("kind", "spectrometer"),
            ("what", what),
            ("truth", "the spectroradiometer's own wavelength of each sample (300-900 nm, 1 nm steps)"),
            ("spectrum", f"{name}.txt"),
            *truth_fields(len(counts), gases, first, last, nm, 0.0, 0.0),
            ("source", f"github:foxis/PySpectrometer3 {path} @ {PYSPECTROMETER3_COMMIT}"),
            ("licence", "Apache-2.0 (LICENSES/PySpectrometer3-Apache-2.0.txt); the file names no other origin"),
        ]
        write_case(out_dir, name, counts, manifest, header)
        print(f"{name:34s} px={len(counts)} cover={first}-{last} {nm[first]:.0f}-{nm[last]:.0f} nm")


def write_file_list(out_dir):
    # The list of every file with its origin and licence, for the README.
    rows = ["| File | What it is | Origin | Licence | Truth |", "|---|---|---|---|---|"]
    for case in sorted(out_dir.rglob("*.case")):
        fields = dict(line.split(": ", 1) for line in case.read_text().splitlines() if ": " in line)
        folder = case.parent.relative_to(out_dir)
        rows.append(f"| `{folder}/{fields['spectrum']}` + `{case.name}` | {fields.get('what', '')} | {fields['source']} | {fields['licence']} "
                    f"| {fields.get('truth', '')} |")
    (out_dir / "FILES.md").write_text("# Every file of the corpus\n\nWritten by `scripts/corpus/convert.py`.\n\n"
                                      + "\n".join(rows) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--pypeit", required=True, type=pathlib.Path, help="git directory of a PypeIt mirror")
    ap.add_argument("--pyspectrometer2", required=True, type=pathlib.Path, help="git directory of a PySpectrometer2 mirror")
    ap.add_argument("--pyspectrometer3", required=True, type=pathlib.Path, help="git directory of a PySpectrometer3 mirror")
    ap.add_argument("--ispex", required=True, type=pathlib.Path, help="git directory of an iSpex-python mirror")
    ap.add_argument("--out", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parents[2] / "data/measured-corpus")
    args = ap.parse_args()
    root = pathlib.Path(__file__).resolve().parents[2]
    # A case left out this time must not linger from the last run.
    for folder in ("arcs", "photos", "spectrometer"):
        for old in (args.out / folder).glob("*"):
            if old.suffix in (".txt", ".case", ".png", ".jpg"):
                old.unlink()
    convert_arcs(args.pypeit, root / "data/nist-lines/strong", args.out / "arcs")
    convert_photos(args.pyspectrometer2, args.out / "photos")
    convert_ispex(args.ispex, args.out / "photos")
    convert_spds(args.pyspectrometer3, args.out / "spectrometer")
    write_file_list(args.out)


if __name__ == "__main__":
    main()
