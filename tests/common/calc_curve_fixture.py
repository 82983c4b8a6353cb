#!/usr/bin/env python3
"""Works out, from the assay's written rules and nothing of the program, what
Calc Curve must show for the test plate of CalcCurveFixture.h, and writes that
header. Run it from this folder: python3 calc_curve_fixture.py > CalcCurveFixture.h

Rules used (four-tube edition, ln-ln standard curve):
- standard i: mean and sample SD of its two replicates (columns 6 and 7);
  mean shown with 3 decimals, CV = SD / mean x 100 with 1 decimal for all but
  the two lowest standards ("N/A" there);
- QC: standard 1 mean >= 0.600 OD; standards 1 and 2 CV <= 15 % (in
  thousandths) and every non-low standard CV < 15.0; each replicate of the
  two lowest standards within 0.040 OD of their mean; the correlation rounded
  half up to 2 decimals at least 0.98;
- curve: least squares of ln mean OD on ln concentration over the standards
  above 0 IU/mL;
- concentration exp((ln OD - intercept) / slope) rounded half up to 2
  decimals; differences of the rounded values; above 10 "> 10";
- interpretation: Nil > 8.00 INDETERMINATE; a TB tube >= 0.35 above Nil and
  >= 25 % of Nil (q = Nil / 4 in hundredths, ties to even) POSITIVE, starred
  when Mitogen - Nil < 0.50; otherwise NEGATIVE when Mitogen - Nil >= 0.50,
  else INDETERMINATE;
- marks: "#" after a tube whose OD is not a number (counted as 4.000), "¶"
  after a "> 10" without "#".
"""
import math

NOT_A_NUMBER = "OVER"

# The plate: PLATE[row][col], rows A to H, columns 1 to 12.
PLATE = [[None] * 12 for _ in range(8)]


def put(col, row, od):
    PLATE[row - 1][col - 1] = od


# Standards of the 4-point layout (4, 1, 0.25, 0 IU/mL) in rows 1 to 4 of
# columns 6 and 7; rows 5 to 8 there are subjects 11 and 12, and the 5th to
# 8th standards of the 8-point layout.
for row, (a, b) in enumerate([("1.212", "1.180"), ("0.448", "0.462"), ("0.172", "0.168"),
                              ("0.052", "0.048"), ("0.300", "0.304"), ("0.190", "0.186"),
                              ("0.120", "0.124"), ("0.052", "0.048")], start=1):
    put(6, row, a)
    put(7, row, b)

# Subjects of the 4-point layout: column by column, top half first, the top
# halves of columns 6 and 7 left to the standards.
SUBJECT_WELLS = {
    1: ("0.080", "0.650", "0.210", "1.900"),
    2: ("0.090", "0.700", "0.400", "0.150"),
    3: ("0.085", NOT_A_NUMBER, "0.095", "1.750"),
    4: ("0.075", "0.082", "0.079", "2.900"),
}


def subject_position(n, eight):
    count = 0
    for col in range(1, 13):
        for half in (0, 1):
            if col in (6, 7) and (half == 0 or eight):
                continue
            count += 1
            if count == n:
                return col, 4 * half + 1
    raise ValueError(n)


for n in range(1, 23):
    col, top = subject_position(n, False)
    if col in (6, 7):
        continue  # the lower standards of the 8-point curve
    wells = SUBJECT_WELLS.get(n)
    if wells is None:
        k = n % 7
        wells = ("0.07%d" % k, "0.08%d" % k, "0.07%d" % (9 - k), "1.%d50" % (k + 1))
    for i, od in enumerate(wells):
        put(col, top + i, od)


def value(text):
    """OD and status (0 number, 1 not a number: counted as 4.0)."""
    try:
        return float(text), 0
    except ValueError:
        return 4.0, 1


def round_half_even(x):
    return int(round(x))


def round_half_up_cents(x):
    return math.trunc(x / 0.01 + 0.5)


def fixed(x, decimals):
    return "%.*f" % (decimals, x)


def standards(eight):
    concs = [8, 4, 2, 1, 0.5, 0.25, 0.125, 0] if eight else [4, 1, 0.25, 0]
    n = len(concs)
    rows = []
    points = []
    valid = True
    for i, conc in enumerate(concs):
        reps = [value(PLATE[i][5]), value(PLATE[i][6])]
        ods = [v for v, _ in reps]
        mean = sum(ods) / 2
        sd = math.sqrt(sum((v - mean) ** 2 for v in ods) / 1)
        low = i >= n - 2
        if conc > 0 and mean > 0:
            points.append((math.log(conc), math.log(mean)))
        if low:
            cv_text = "N/A"
            ok = all(round_half_even(abs(mean - v) * 1000) <= 40 for v in ods)
        else:
            cv = sd / mean * 100
            cv_text = fixed(cv, 1)
            ok = True
            if i == 0:
                ok = round_half_even(mean * 1000) >= 600
            if ok and i in (0, 1):
                ok = round_half_even(sd / mean * 1000) <= 150
            ok = ok and cv < 15.0
        valid = valid and ok
        conc_text = "%.3f" % conc if conc == 0.125 else "%.2f" % conc
        rows.append(("S%d" % (i + 1), conc_text, fixed(mean + 1e-10, 3), cv_text, "PASS" if ok else "FAIL"))
    m = len(points)
    mx = sum(x for x, _ in points) / m
    my = sum(y for _, y in points) / m
    varx = sum((x - mx) ** 2 for x, _ in points) / m
    vary = sum((y - my) ** 2 for _, y in points) / m
    cov = sum((x - mx) * (y - my) for x, y in points) / m
    slope = cov / varx
    intercept = my - slope * mx
    r = cov / math.sqrt(varx * vary)
    r2 = round_half_up_cents(r)
    corr_ok = r2 >= 98
    valid = valid and corr_ok and slope > 0
    return {
        "rows": rows, "slope": fixed(slope, 4), "intercept": fixed(intercept, 4),
        "correlation": fixed(r2 / 100, 2), "regression": "PASS" if corr_ok else "FAIL",
        "valid": valid, "points": m, "line": (slope, intercept),
    }


def cents_text(c):
    if abs(c) > 10000000:
        return "ERR"
    if c > 1000:
        return "> 10"
    sign = "-" if c < 0 else ""
    c = abs(c)
    return "%s%d.%02d" % (sign, c // 100, c % 100)


def subject(n, line):
    slope, intercept = line
    col, top = subject_position(n, False)
    wells = [PLATE[top - 1 + i][col - 1] for i in range(4)]
    cents = []
    texts = []
    marks = []
    for text in wells:
        od, status = value(text)
        c = 0 if od <= 0 else round_half_up_cents(math.exp((math.log(od) - intercept) / slope))
        cents.append(c)
        texts.append(cents_text(c))
        marks.append(status == 1)
    diffs = [cents[k] - cents[0] for k in (1, 2, 3)]
    texts += [cents_text(d) for d in diffs]
    nil = cents[0]
    q = round_half_even(cents[0] / 100 / 4 * 100)
    if nil > 800:
        result = "INDETERMINATE"
    elif diffs[0] >= 35 or diffs[1] >= 35:
        if diffs[0] >= q or diffs[1] >= q:
            result = "POSITIVE" + ("*" if diffs[2] < 50 else "")
        else:
            result = "NEGATIVE" if diffs[2] >= 50 else "INDETERMINATE"
    else:
        result = "NEGATIVE" if diffs[2] >= 50 else "INDETERMINATE"
    texts.append(result)
    shown = []
    for k, t in enumerate(texts):
        if k < 4 and marks[k]:
            t += "#"
        elif t == "> 10":
            t += "\u00b6"
        shown.append(t)
    return ["ID %d" % n] + shown


def cxx(s):
    return "QStringLiteral(\"%s\")" % s.replace("\u00b6", "\\u00B6")


def main():
    four = standards(False)
    eight = standards(True)
    out = []
    out.append("#pragma once")
    out.append("")
    out.append("// Generated by calc_curve_fixture.py from the assay's rules, not from")
    out.append("// the program: a plate and what Calc Curve shows for it.")
    out.append("")
    out.append("#include <QString>")
    out.append("#include <QStringList>")
    out.append("")
    out.append("namespace CalcCurveFixture {")
    out.append("")
    out.append("// The reader's text: 8 lines of 12 values separated by TABs.")
    out.append("inline QString PlateText()")
    out.append("{")
    out.append("    return QStringLiteral(")
    for r, row in enumerate(PLATE):
        end = ");" if r == 7 else ""
        out.append("        \"%s%s\"%s" % ("\\t".join(row), "" if r == 7 else "\\n", end))
    out.append("}")
    out.append("")
    out.append("struct Curve")
    out.append("{")
    out.append("    // Label, Conc, Mean, % CV, QC Result of each standard.")
    out.append("    QList<QStringList> Standards;")
    out.append("    QString Slope;")
    out.append("    QString Intercept;")
    out.append("    QString Correlation;")
    out.append("    QString Regression;")
    out.append("    bool Valid;")
    out.append("    int Points;")
    out.append("};")
    for name, curve in (("FourPointCurve", four), ("EightPointCurve", eight)):
        out.append("")
        out.append("inline Curve %s()" % name)
        out.append("{")
        out.append("    return {{")
        for row in curve["rows"]:
            out.append("                {%s}," % ", ".join(cxx(t) for t in row))
        out.append("            },")
        out.append("            %s, %s, %s, %s, %s, %d};" % (
            cxx(curve["slope"]), cxx(curve["intercept"]), cxx(curve["correlation"]),
            cxx(curve["regression"]), "true" if curve["valid"] else "false", curve["points"]))
        out.append("}")
    out.append("")
    out.append("// Result rows of chosen subjects of the 4-point run: name, Nil, TB1, TB2,")
    out.append("// Mitogen, the three differences and the result, with their marks.")
    out.append("inline QList<QStringList> FourPointSubjects()")
    out.append("{")
    out.append("    return {")
    for n in (1, 2, 3, 4, 11):
        out.append("        {%s}," % ", ".join(cxx(t) for t in subject(n, four["line"])))
    out.append("    };")
    out.append("}")
    out.append("")
    out.append("}")
    print("\n".join(out))


main()
