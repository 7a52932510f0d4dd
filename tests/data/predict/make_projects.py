#!/usr/bin/env python3
"""Derives the project of each pinned prediction (<case>/project.sxl) from
../projects/wall.sxl, which the program's own writer saved, and writes each through the
program's writer again (sorvo-calc resave), so the files are as the program saves them.

    tests/data/predict/make_projects.py build/cli/sorvo-calc

Each case changes what it names and keeps the rest of the wall. The expected predictions
beside them are written by the test (see the README's Development section), never by hand.
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
BASE = open(os.path.join(HERE, "..", "projects", "wall.sxl"), encoding="utf-8").read()


def once(text, old, new):
    assert old in text, old
    return text.replace(old, new, 1)


def element(text, tag, value, block=None, nth=0):
    """Sets the nth <tag> (inside the first <block> when named) to value."""
    start, end = 0, len(text)
    if block:
        m = re.search(r"<%s>.*?</%s>" % (block, block), text, flags=re.S)
        assert m, block
        start, end = m.span()
    part = text[start:end]
    matches = list(re.finditer(r"<%s>[^<]*</%s>" % (tag, tag), part))
    assert len(matches) > nth, (tag, block, nth)
    m = matches[nth]
    part = part[: m.start()] + "<%s>%s</%s>" % (tag, value, tag) + part[m.end():]
    return text[:start] + part + text[end:]


def nth_block(text, tag, nth):
    matches = list(re.finditer(r"<%s>.*?</%s>" % (tag, tag), text, flags=re.S))
    assert len(matches) > nth, (tag, nth)
    return matches[nth].span()


def set_in_block(text, tag, nth, values):
    """Sets elements inside the nth <tag> block: values maps an element name to its text
    (a name "Outer/Inner" sets Inner inside Outer)."""
    start, end = nth_block(text, tag, nth)
    part = text[start:end]
    for name, value in values.items():
        if "/" in name:
            outer, inner = name.split("/")
            part = element(part, inner, value, block=outer)
        else:
            part = element(part, name, value)
    return text[:start] + part + text[end:]


def layer(text, index, name, sort, density, modulus, eta, thickness, linings, colour=8421504,
          extra=None):
    values = {
        "Material/Name": name,
        "Material/Sort": sort,
        "Material/Density": density,
        "Material/YoungsModulus": modulus,
        "Material/eta": eta,
        "Material/thickness": thickness,
        "Material/colour": colour,
        "Core/SkinT1": thickness,
        "NumberOfLinings": linings,
    }
    values.update(extra or {})
    return set_in_block(text, "Panel", index, values)


def gypsum(text, index, linings):
    return layer(text, index, "13 mm Plasterboard", 0, 690, 2.5e9, 0.01, 0.0125, linings)


def no_layer(text, index):
    return set_in_block(text, "Panel", index, {"NumberOfLinings": 0})


def state(text, tab, partition, glazing=0):
    text = element(text, "ConstructionTab", tab, block="SorvoState")
    text = element(text, "ConstructionType", partition, block="SorvoState")
    return element(text, "GlazingType", glazing, block="SorvoState")


# The file holds cavity records 0, 1, 0, 1, 4, 5 in its Cavity elements, and the depth, frame,
# spacing and resistance of records 0 and 1 again in TriplePanel, which a read takes last.
STORED_CAVITIES = (0, 1, 0, 1, 4, 5)


def cavity(text, record, values):
    for i, r in enumerate(STORED_CAVITIES):
        if r == record:
            text = set_in_block(text, "Cavity", i, values)
    if record in (0, 1):
        triple = {name + str(record): values[name]
                  for name in ("D", "Connection", "StudSpacing", "Resistance") if name in values}
        text = set_in_block(text, "TriplePanel", 0, triple)
    return text


def empty_cavity(text, index, depth, connection, spacing=0.6):
    return cavity(text, index, {
        "Absorber/Description": "Empty cavity (no absorber)",
        "Absorber/Thickness": 0.025,
        "Absorber/Density": 1.2,
        "Absorber/FlowResistivity": 100,
        "Absorber/Installed": "False",
        "D": depth,
        "Connection": connection,
        "StudSpacing": spacing,
    })


def wool_cavity(text, index, depth, connection, spacing=0.6):
    return cavity(text, index, {
        "Absorber/Description": "75 mm Glass wool, 12 kg/m3",
        "Absorber/Thickness": 0.075,
        "Absorber/Density": 12,
        "Absorber/FlowResistivity": 4000,
        "Absorber/Installed": "True",
        "D": depth,
        "Connection": connection,
        "StudSpacing": spacing,
    })


def base(text=BASE):
    """The wall's first panel alone; the other layers empty, the leak off. The empty layers keep
    the wall's materials, as a window keeps them: layer 2 stays plywood, which brings the floor
    its warning about non-isotropic floors (pinned as text)."""
    for k in range(1, 9):
        text = no_layer(text, k)
    return element(text, "PartitionHasLeaks", 0)


def single():
    return state(gypsum(base(), 0, 2), 0, 0)


def double_stud():
    t = gypsum(gypsum(base(), 0, 1), 2, 1)
    return state(empty_cavity(t, 0, 0.092, 4), 1, 0)


def porous():
    t = gypsum(gypsum(base(), 0, 2), 2, 2)
    return state(wool_cavity(t, 0, 0.092, 4), 1, 0)


def triple():
    t = gypsum(gypsum(gypsum(base(), 0, 1), 2, 1), 4, 1)
    t = wool_cavity(t, 0, 0.07, 1)
    t = wool_cavity(t, 1, 0.07, 0)
    return state(t, 4, 0)


def glazing():
    t = base()
    for k, (mm, name) in zip((6, 7), ((6, "6 mm Float glass"), (4, "4 mm Float glass"))):
        t = layer(t, k, name, 0, 2500, 7.2e10, 0.03, mm / 1000.0, 1, colour=16776960)
    t = no_layer(t, 8)
    t = cavity(t, 4, {"D": 0.016, "Absorber/Installed": "False"})
    return state(t, 5, 4, glazing=1)


def facing_only():
    t = gypsum(base(), 0, 1)
    t = set_in_block(t, "Facing", 0, {"Applied": "True", "Alone": "True"})
    return state(t, 6, 5)


def profiled():
    t = layer(base(), 0, "0.7 mm Trapezoidal steel", 4, 7800, 2.1e11, 0.001, 0.0007, 1,
              extra={"Profile/Name": "TR35", "Profile/RibL": 0.2, "Profile/RibH": 0.035,
                     "Profile/RibW": 0.06, "Profile/RibV": 0.08})
    return state(t, 0, 0)


def concrete(text, index, thickness=0.15):
    return layer(text, index, "%d mm Concrete" % round(thickness * 1000), 0, 2300, 3.0e10,
                 0.006, thickness, 1, colour=12632256)


def floor_with_covering():
    t = concrete(base(), 0)
    t = set_in_block(t, "FloorCovering", 0, {
        "Description": "Carpet on felt underlay",
        "Thickness": 0.008,
        "Density": 300,
        "UnderLayThickness": 0.006,
        "UnderlayDensity": 150,
    })
    bands = ["F50", "F63", "F80", "F100", "F125", "F160", "F200", "F250", "F315", "F400",
             "F500", "F630", "F800", "F1k", "F1k25", "F1k6", "F2k", "F2k5", "F3k15", "F4k",
             "F5k"]
    reduction = [0, 0, 0, 1, 2, 4, 6, 9, 12, 16, 20, 24, 28, 32, 36, 40, 44, 46, 48, 50, 50]
    t = set_in_block(t, "FloorCovering", 0,
                     {"ImpactSoundReduction/" + b: "%.1f" % r for b, r in zip(bands, reduction)})
    return state(t, 0, 2)


def ceiling_with_joists():
    t = layer(base(), 0, "19 mm Particleboard", 0, 650, 3.5e9, 0.02, 0.019, 1)
    t = gypsum(t, 2, 1)
    t = wool_cavity(t, 0, 0.24, 1, spacing=0.45)
    t = set_in_block(t, "JoistProperties", 0, {"Depth": 0.24, "Width": 0.045,
                                                "Spacing": 0.45, "LinkToAirgap": 1})
    return state(t, 1, 1)


def roof_with_rain():
    t = layer(base(), 0, "0.7 mm Trapezoidal steel", 4, 7800, 2.1e11, 0.001, 0.0007, 1,
              extra={"Profile/Name": "TR35", "Profile/RibL": 0.2, "Profile/RibH": 0.035,
                     "Profile/RibW": 0.06, "Profile/RibV": 0.08})
    t = gypsum(t, 2, 1)
    t = wool_cavity(t, 0, 0.2, 1, spacing=1.2)
    t = set_in_block(t, "RainFallParameters", 0, {"RainHasCeiling": 1, "ISORainHasCeiling": 1,
                                                   "RainfallRate": 40, "ISORainIntensity": 2,
                                                   "TypeOfRain": 0, "RainOutPut": 0})
    return state(t, 1, 3)


def leak(kind, model):
    """The stud wall with an aperture (kind 0) or a slit (kind 1) by model 0 or 1."""
    t = element(double_stud(), "PartitionHasLeaks", 1)
    values = {"LeakType": kind, "ApertureModel": model if kind == 0 else 0,
              "SlitModel": model if kind == 1 else 0, "aperturedepth": 0.117,
              "radius": 0.01, "slitdepth": 0.117, "height": 0.003, "length": 1.0}
    t = set_in_block(t, "LeakageParameters", 0, values)
    # A mineral wool fill half the depth (the second model takes its flow resistivity).
    fill = {"Description": "Mineral wool fill", "Thickness": 0.05, "FlowResistivity": 20000}
    for block in ("ApertureFill", "SlitFill"):
        t = set_in_block(t, block, 0, fill)
    return t


CASES = {
    "single": single,
    "double-stud-wall": double_stud,
    "triple-wall": triple,
    "glazing-double": glazing,
    "porous-absorber-in-cavity": porous,
    "facing-only": facing_only,
    "profiled-steel": profiled,
    "floor-with-covering": floor_with_covering,
    "ceiling-with-joists": ceiling_with_joists,
    "roof-with-rain": roof_with_rain,
    "leak-aperture-gomperts": lambda: leak(0, 0),
    "leak-aperture-mechel": lambda: leak(0, 1),
    "leak-slit-gomperts": lambda: leak(1, 0),
    "leak-slit-mechel": lambda: leak(1, 1),
}


def main():
    calc = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        for name, make in CASES.items():
            folder = os.path.join(HERE, name)
            os.makedirs(folder, exist_ok=True)
            raw = os.path.join(tmp, name + ".sxl")
            with open(raw, "w", encoding="utf-8", newline="\n") as fh:
                fh.write(make())
            subprocess.run([calc, "resave", raw, os.path.join(folder, "project.sxl")],
                           check=True)


if __name__ == "__main__":
    main()
