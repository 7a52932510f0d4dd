#!/usr/bin/env python3
"""Derives the faulty and older project fixtures from wall.sxl, which the program's own
writer saved (floor_comma.sxl too, with ',' as decimal separator). Run it from this folder;
the files it writes are committed beside it."""
import re

BASE = open("wall.sxl", encoding="utf-8").read()


def once(text, old, new):
    assert old in text, old
    return text.replace(old, new, 1)


def drop_block(text, tag, count=1):
    for _ in range(count):
        text, n = re.subn(r"\n\s*<%s>.*?</%s>" % (tag, tag), "", text, count=1, flags=re.S)
        assert n == 1, tag
    return text


def drop_lines(text, pattern):
    return re.sub(r"\n\s*" + pattern, "", text)


def write(name, text):
    with open(name, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)


def main():
    write("missing_jobinfo.sxl", drop_block(BASE, "JobInfo"))
    write("jobinfo_date_element.sxl",
          once(BASE, "<Date>31.12.24</Date>", "<Date><b>31.12.24</b></Date>"))

    t = once(BASE, "<Volume>62.5</Volume>", "<Volume>abc</Volume>")
    t = once(t, "\n        <F100>0.5</F100>", "")
    write("bad_room.sxl", t)

    t = BASE
    for old, new in [
        ("<ConstructionTab>2<", "<ConstructionTab>12<"),
        ("<ConstructionType>0<", "<ConstructionType>9<"),
        ("<GlazingType>0<", "<GlazingType>3<"),
        ("<Units>1<", "<Units>5<"),
        ("<LeakType>0<", "<LeakType>5<"),
        ("<APosition>0<", "<APosition>7<"),
        ("<ISORainIntensity>2<", "<ISORainIntensity>8<"),
        ("<TypeOfRain>0<", "<TypeOfRain>7<"),
        ("<RainOutPut>0<", "<RainOutPut>4<"),
        ("<TypeOfSoundField>1<", "<TypeOfSoundField>3<"),
        ("<Sort>0<", "<Sort>9<"),
        ("<Beam>0<", "<Beam>4<"),
        ("<Connection0>1<", "<Connection0>25<"),
    ]:
        t = once(t, old, new)
    t = t.replace("<Connection>1<", "<Connection>25<")
    write("out_of_range.sxl", t)

    write("malformed.sxl", BASE[: len(BASE) // 2])

    t = drop_lines(BASE, r"<(YoungsModulus2|SkinT2Colour|SkinT2Texture)>[^<]*</\1>")
    t = drop_lines(t, r"<Notes(\d+)>[^<]*</Notes\1>")
    t = drop_block(t, "ApertureFill")
    t = drop_block(t, "SlitFill")
    write("old_release.sxl", t)

    panels = [m.start() for m in re.finditer("<Panel>", BASE)]
    third = BASE[panels[2]:]
    write("missing_linings.sxl",
          BASE[: panels[2]] + re.sub(r"\n\s*<NumberOfLinings>\d+</NumberOfLinings>", "", third, 1))

    write("no_programdata.sxl", drop_block(drop_block(BASE, "ProgramData"), "SorvoState"))

    last = BASE.rindex("<ReferenceSpectrum>")
    end = BASE.index("</ReferenceSpectrum>", last) + len("</ReferenceSpectrum>")
    write("too_few_children.sxl", BASE[:last] + BASE[end:])

    t = once(BASE, "<Height>2.4<", "<Height>2,4<")
    t = once(t, "<thickness>0.01250<", "<thickness>0,01250<")
    t = once(t, "<RainfallRate>40<", "<RainfallRate>40,0<")
    write("mixed_separators.sxl", t)

    write("bad_leak.sxl", once(BASE, "<aperturedepth>0.1<", "<aperturedepth>0.1.2<"))
    write("not_a_project.sxl", '<?xml version="1.0"?>\n<SorvoMaterials>\n</SorvoMaterials>\n')

    # A single pane of glass of 234 kg/m3 (within the density range): its model gives less
    # than 0 dB at 630 Hz, which the calculation bounds at 0 dB with a warning.
    t = open("../predict/glazing-double/project.sxl", encoding="utf-8").read()
    t = once(t, "<GlazingType>1</GlazingType>", "<GlazingType>0</GlazingType>")
    t = once(t, "<TypeOfSoundField>1</TypeOfSoundField>", "<TypeOfSoundField>0</TypeOfSoundField>")
    pane = t.index("<Name>6 mm Float glass</Name>")
    t = t[:pane] + once(t[pane:], "<Density>2500.0</Density>", "<Density>234.0</Density>")
    write("light_pane.sxl", t)


if __name__ == "__main__":
    main()
