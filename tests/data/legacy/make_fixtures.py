#!/usr/bin/env python3
"""Builds the legacy project fixtures (.sor) of the tests, one for each version boundary the
reader tests, from the record layouts: Windows-1252 text, CR LF line ends, fixed-width
fields. Run it from this folder; the files it writes are committed beside it."""


def f(x, w, d):
    return f"{x:{w}.{d}f}"


def i(x, w):
    return f"{x:{w}d}"


def e(x):
    # the exponent form: sign or blank, one digit, a point, 14 decimals, E and 4 digits
    m, p = f"{abs(x):.14E}".split("E")
    sign = "-" if x < 0 else " "
    return f"{sign}{m}E{int(p):+05d}"


class Out:
    def __init__(self):
        self.lines = []

    def line(self, s=""):
        self.lines.append(s)

    def bytes(self):
        return "".join(l + "\r\n" for l in self.lines).encode("cp1252")


def job(o):
    o.line(f"{'J-101':>7}{'Café extension':>20}{'12/03/04':>9}ABC")
    o.line("Note € one")
    o.line("  second line with leading blanks")
    for k in range(3, 11):
        o.line(f"note {k}")


def layer(o, name, values=None, panel=None):
    o.line(name)
    if name:
        o.line(values)
    o.line("skipped line")
    o.line(panel)


def layers(o, v):
    # 0: trapezoidal sheet with its profile
    layer(o, "0.7mm Steel deck",
          f(7800.0, 9, 1) + f(17000, 8, 0) + f(0.001, 7, 3) + f(0.0007, 9, 5) + i(8421504, 9) + i(4, 2),
          f(0, 8, 3) + f(0, 8, 3) + i(1, 3) + f(0.035, 9, 5) + f(0.02, 9, 5) + f(0.2, 9, 5)
          + f(0.03, 9, 5) + " Trapezoid 35")
    # 1: sandwich with a core; the last integer of the line is the core colour
    layer(o, "Sandwich panel",
          f(7800.0, 9, 1) + f(12000, 8, 0) + f(0.010, 7, 3) + f(0.0005, 9, 5) + i(12632256, 9)
          + i(2, 2) + f(40, 5, 0) + f(1400000, 8, 0) + f(0.100, 7, 3) + f(0.05, 7, 4) + f(20, 3, 0)
          + i(255, 9) + f(7800.0, 9, 1) + e(2.0e11) + e(0.01) + e(0.0005) + i(65280, 9),
          f(0, 8, 3) + f(0, 8, 3) + i(2, 3))
    # 2: an empty layer slot
    layer(o, "", None, f(0, 8, 3) + f(0, 8, 3) + i(0, 3))
    # 3: orthotropic board
    layer(o, "18mm Plywood",
          f(550.0, 9, 1) + f(20000, 8, 0) + f(0.020, 7, 3) + f(0.018, 9, 5) + i(16777215, 9) + i(1, 2)
          + e(3.5),
          f(0, 8, 3) + f(0, 8, 3) + i(1, 3))
    # 6, 7: glazing panes, the first without colour and kind
    layer(o, "6mm Float glass", f(2500.0, 9, 1) + f(15200, 8, 0) + f(0.030, 7, 3) + f(0.006, 9, 5),
          f(0, 8, 3) + f(0, 8, 3) + i(1, 3))
    layer(o, "6.4mm Laminated", f(2500.0, 9, 1) + f(16200, 8, 0) + f(0.050, 7, 3) + f(0.0064, 9, 5)
          + i(12345, 9) + i(0, 2), f(0, 8, 3) + f(0, 8, 3) + i(1, 3))
    if v >= 6300:
        layer(o, "4mm Float glass", f(2500.0, 9, 1) + f(15200, 8, 0) + f(0.030, 7, 3) + f(0.004, 9, 5),
              f(0, 8, 3) + f(0, 8, 3) + i(1, 3))


def absorber(o, name, thickness, flow, density=None, colour=None):
    o.line(name)
    s = f(thickness, 7, 3) + f(flow, 8, 0)
    if density is not None:
        s += f(density, 4, 0) + i(colour, 7)
    o.line(s)


def body(o, v, opts):
    layers(o, v)
    absorber(o, "Glasswool 50mm", 0.050, 10000, 16, 65535)
    absorber(o, "Polyester 25mm", 0.025, 5000)
    # the two double-leaf cavities
    o.line(f(0.100, 7, 3) + f(0.600, 7, 3))
    # a line frame (1) under the membrane's lining kind (3) takes the point model too
    o.line(i(opts.get("wall_frame", 3), 3) + " 1 3")
    absorber(o, "Glasswool 75mm", 0.075, 9000, 12, 421075)
    o.line(f(0.150, 7, 3) + f(0.450, 7, 3))
    o.line(i(13, 3))
    absorber(o, "Rockwool 90mm", 0.090, 20000, 40, 128)
    if v >= 6300:
        for depth in (0.050, 0.012):
            o.line(f(depth, 7, 3) + f(0.0, 7, 3))
            o.line(i(0, 3))
            absorber(o, "None", 0.0, 0)
        o.line(i(1, 3))
    o.line(f(2.4, 6, 1) + f(3.6, 6, 1) + i(1, 4) + i(0, 4) + f(4.0, 6, 1) + f(5.0, 6, 1))
    if v > 6000:
        o.line(f(62.5, 8, 3))
        o.line("".join(f(0.4 + 0.1 * (b % 5), 6, 1) + " " for b in range(28)))
        for s in range(8):
            o.line(f"Surface {s} part C")
            o.line(f"Surface {s} part A")
            o.line("")
            o.line(str(7 if s == 7 else s % 3))
            o.line(f(10.0 + s, 7, 1))
            o.line("".join(" " + f(0.05 * ((b + s) % 10), 5, 2) for b in range(28)))
    if v > 5900:
        o.line("Carpet on underlay")
        o.line(f(0.008, 9, 4) + " " + f(0.005, 9, 4) + " ")
        values = [0.5 * b for b in range(28)]
        if opts.get("large_cover"):
            # values that fill their field run into the value before them
            values[10], values[11], values[12] = 100.0, -12.5, 123.4
        o.line("".join(f(x, 5, 1) for x in values))
    o.line("".join(f(40.0 + b, 6, 1) for b in range(21)))
    o.line("".join(f(0.0, 6, 1) for b in range(21)))
    o.line(opts.get("pages", i(2, 3) + i(1, 3)))
    if v > 6100:
        o.line(f(0.10, 9, 5) + f(0.005, 9, 5) + f(1.2, 9, 5))
        o.line(i(1, 3))
        if opts["version"][:3] > "6.1":
            o.line(opts.get("leak_word", "TRUE"))
            o.line(i(0, 2))
            o.line(f(0.12, 9, 5) + f(0.025, 9, 5))
            o.line(i(2, 2))
            o.line(i(1, 2))
            o.line(i(0, 2))
            o.line(f(10.0, 8, 2) + f(12.0, 8, 2))
            absorber(o, "Mineral wool fill", 0.100, 20000)
            o.line("TRUE")
            o.line("FALSE")
            o.line(i(1, 2))
            o.line(i(1, 2))
            o.line(f(0.0, 8, 2) + f(0.0, 8, 2))
            absorber(o, "Foam fill", 0.050, 3000, 30, 255)
            o.line("FALSE")
            o.line("TRUE")
    if v > 6200:
        o.line("True")
        o.line("false")
        o.line(e(25.0))
        o.line(i(3, 2))
        o.line(i(2, 2) + i(1, 2))
    if 6100 < v < 6400:
        o.line(opts.get("joist_word", "FALSE"))
    if v >= 6400:
        o.line("Joist")
        o.line(i(0, 2) + " Timber 45 x 240")
        o.line(f(500.0, 9, 1) + f(9000000, 8, 0) + f(0.015, 7, 3) + f(0.045, 9, 5) + f(0.24, 9, 5)
               + f(0.6, 9, 5) + e(0.0))
        o.line(opts.get("link_word", "FALSE"))


def project(version, build, **opts):
    o = Out()
    o.line(f"{version:<4}{build:>3} project file")
    job(o)
    v = int(version[0]) * 1000 + int(version[2]) * 100 + int(build.strip() or "0")
    opts["version"] = version
    body(o, v, opts)
    return o


FIXTURES = {
    "v5900.sor": project("5.9", "0"),
    "v5901.sor": project("5.9", "1"),
    "v6100.sor": project("6.1", "0"),
    "v6101.sor": project("6.1", "1", pages="page line that cannot be read"),
    "v6200.sor": project("6.2", "0", leak_word="True", joist_word="TRUE"),
    "v6201.sor": project("6.2", "1"),
    "v6299.sor": project("6.2", "99"),
    "v6300.sor": project("6.3", "0"),
    "v6400.sor": project("6.4b", "0", large_cover=True, link_word="TRUE"),
    "v6400_unlinked.sor": project("6.4", "0"),
    "v6400_membrane.sor": project("6.4", "0", wall_frame=1),
}


def main():
    for name, o in FIXTURES.items():
        with open(name, "wb") as fh:
            fh.write(o.bytes())
    # broken files: one cut short in the room record, one with a bad layer value line, and
    # one whose first line is no version
    data = FIXTURES["v6400.sor"].bytes()
    cut = data.index(b"Surface 3 part A")
    with open("truncated.sor", "wb") as fh:
        fh.write(data[:cut])
    with open("bad_layer.sor", "wb") as fh:
        fh.write(data.replace(b"  550.0   20000", b"  550.0   2x000", 1))
    with open("bad_version.sor", "wb") as fh:
        fh.write(b"x.y  0 project file\r\n" + data.split(b"\r\n", 1)[1])


if __name__ == "__main__":
    main()
