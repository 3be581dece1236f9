"""Seeded generator of record files (code page 866) for differential testing.

Each case is reproducible from (seed, index):  generate_case(seed, index) -> dict with
  source      the file's bytes
  label       a short description of how it was made
  old_target  bytes to place at the target path beforehand, or None
  same_dir    True when the source lives in the target folder (target == source)
  via_link    with same_dir: the source is named through a symbolic link to that folder

generate_requisites(rng) -> (inn, kpp) gives ASCII requisites for one tool run.

Command line:  generate.py SEED INDEX OUTFILE   writes one case's source bytes.
"""

import random
import sys


def d(text: str) -> bytes:
    """Text in code page 866."""
    return text.encode("cp866")


CYR_UPPER = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
CYR_LOWER = CYR_UPPER.lower()
LATIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
DIGITS = "0123456789"

ACCEPTED_KINDS = ["ИНДС", "СВОД", "ИН20", "ИН30", "ИН41", "ИН42"]


# ---------------------------------------------------------------------------
# Small pieces


def word(rng, n=None):
    n = n if n is not None else rng.randint(1, 12)
    alphabet = rng.choice([CYR_UPPER, CYR_UPPER + CYR_LOWER + " ", LATIN + DIGITS, CYR_UPPER + DIGITS + " .-"])
    return "".join(rng.choice(alphabet) for _ in range(n))


def junk_bytes(rng, n=None, allow_line_ends=False):
    n = n if n is not None else rng.randint(0, 10)
    out = bytearray()
    for _ in range(n):
        b = rng.randrange(256)
        if not allow_line_ends and b in (10, 13, 26, 44):
            b = 0x41
        out.append(b)
    return bytes(out)


def quoted(rng):
    return b'"' + d(word(rng)) + b'"'


def number_text(rng):
    return str(rng.randint(0, 10 ** rng.randint(1, 12))).encode()


def any_field(rng):
    r = rng.random()
    if r < 0.45:
        return quoted(rng)
    if r < 0.75:
        return number_text(rng)
    if r < 0.85:
        return b""
    if r < 0.92:
        return b'""'
    return junk_bytes(rng)


def fields_line(fields):
    return b",".join(fields)


# ---------------------------------------------------------------------------
# Amounts

GOOD_FORMS = [
    b"5.", b".5", b"+2", b"1e3", b" 3 ", b"1E-2", b"2.5e+1", b"  7", b"7  ", b"-0", b"+0.0",
    b"0", b"000123.4500", b"-.25", b"+.75e1", b"12E0", b"1e-0", b"-1.5E-1", b"00", b"0.0000",
    b"   -12.34   ", b"1e+02", b"100000e-5",
]
BAD_FORMS = [
    b"", b".", b'"12.00"', b"1e", b"inf", b"nan", b"NaN", b"Infinity", b"-inf", b"0x1A",
    b"1_000", b"1.2.3", b"--1", b"+-1", b"- 1", b"1e+", b"e3", b"\t1", b"1\t", "１".encode("utf-8"),
    b"1 2", b"1e3.5", b"1d3", b"1.0f", b"\x00", b"1\xff", b"\xff1", b"+", b"-", b"E", b"1ee2",
    b"1e--2", b".e1", b"1.e", b"'5'", b"5'", b"\"5", b"1\x00", b"$5", b"5%", b"1/2",
    b"\x0b5", b"5\x0c", b" ", b"  ", b"1 e3", b"1e 3", b"1. 5", b"\xa05",
]
EDGE_FORMS = [
    b"922337203685477.5807", b"922337203685477.5808", b"-922337203685477.5808",
    b"-922337203685477.5809", b"922337203685477.58065", b"922337203685477.58075",
    b"-922337203685477.58085", b"-922337203685477.58095", b"922337203685477.58074999",
    b"1e15", b"1e14", b"9.22337203685477e14", b"1e19", b"1e20", b"-1e20", b"1e400", b"-1e400",
    b"1e-400", b"-1e-400", b"1e99999999999999999999", b"0e99999999999999999999",
    b"1e-99999999999999999999", b"9" * 25, b"0." + b"0" * 60 + b"1", b"0.00005", b"0.00015",
    b"0.00025", b"-0.00005", b"-0.00015", b"0.000050000000000000000001", b"0.00004999999999999999",
    b"0.005", b"-0.005", b"0.015", b"-0.015", b"0.125", b"0.135", b"-0.125", b"0.105", b"0.02",
    b"5e-5", b"1.5e-4", b"2.5E-4", b"461168601842738.79035", b"0." + b"3" * 300,
    b"1" + b"0" * 14 + b".5", b"4611686018427.387904", b"00000000000000000000000000001",
    b"1" + b"0" * 30 + b"e-30", b"0.0001e4", b"12345678901234567890e-10",
    b"1e+0000000000000000000000004", b"5e-00000000000000000000005", b"0" * 5000 + b"1.5",
    b"1." + b"0" * 5000 + b"5", b"92233720368547758075e-5", b"-92233720368547758085E-5",
]

SAFE_EDGE_FORMS = [
    b"0.00005", b"0.00015", b"0.00025", b"-0.00005", b"-0.00015", b"0.005", b"-0.005", b"0.015",
    b"-0.015", b"0.125", b"0.135", b"-0.125", b"0.105", b"0.02", b"5e-5", b"1.5e-4", b"2.5E-4",
    b"1e-400", b"-1e-400", b"0e99999999999999999999", b"1e-99999999999999999999",
    b"0." + b"0" * 60 + b"1", b"0.000050000000000000000001", b"0.00004999999999999999",
    b"0." + b"3" * 300, b"1" + b"0" * 30 + b"e-30", b"0.0001e4", b"12345678901234567890e-10",
    b"1e10", b"-1e10", b"4611686018.4273879035", b"-0.0001", b"-0.004", b"-0.0049", b"-0.001",
    b"-0.0050", b"-5e-3", b"-0.00499999", b"-0.0051", b"0.0049", b"-.001",
]


def amount(rng, allow_bad=True):
    """allow_bad: True (any amount), False (numbers only, totals stay in range) or
    "focus" (mostly zero, else one of the edge, odd or bad forms)."""
    r = rng.random()
    if allow_bad == "focus":
        if r < 0.5:
            return b"0"
        return rng.choice(EDGE_FORMS + SAFE_EDGE_FORMS + GOOD_FORMS + BAD_FORMS)
    if not allow_bad and r >= 0.77:
        # Edge values that stay in range, or another ordinary form.
        return rng.choice(GOOD_FORMS + SAFE_EDGE_FORMS)
    if r < 0.50:
        decimals = rng.choice([0, 0, 1, 2, 2, 2, 3, 4, 5])
        whole = rng.randint(0, 10 ** rng.randint(0, 7))
        text = str(whole)
        if decimals:
            text += "." + "".join(rng.choice(DIGITS) for _ in range(decimals))
        if rng.random() < 0.15:
            text = rng.choice("+-") + text
        return text.encode()
    if r < 0.62:
        # Values that land exactly half-way once added up.
        whole = rng.randint(0, 99)
        text = "%d.%02d5" % (whole, rng.randint(0, 99))
        if rng.random() < 0.3:
            text = "-" + text
        return text.encode()
    if r < 0.77:
        return rng.choice(GOOD_FORMS)
    if r < 0.87:
        return rng.choice(EDGE_FORMS)
    return rng.choice(BAD_FORMS)


# ---------------------------------------------------------------------------
# Lines


def header_line(rng, version: bytes):
    r = rng.random()
    prefix = b'"' + d("ЗГЛВ") + b'","'
    if r < 0.06:
        prefix = b'"' + d("ЗГЛВ") + b'", "'  # shifted by one
    elif r < 0.09:
        prefix = junk_bytes(rng, 8)
    suffix = b'","' + d(rng.choice(["ВЕЛТА", "ПРОГРАММА", "X"])) + b'","' + rng.choice([b"3.03", b"1.0", b""]) + b'"'
    if rng.random() < (0.7 if len(version) < 5 else 0.1):
        suffix = rng.choice([b"", b"", b'"', b",", junk_bytes(rng)])
    return prefix + version + suffix


VERSIONS_BY_RULES = {
    "2000": [b"02.00", b"02.01", b"02.xx", b"02", b"2", b"+2.00", b"02.99", b"02\xa4\xa5\xa6"],
    "2001": [b"03.00", b"03.01", b"03.xx", b"3", b"+3.00", b"03", b"03000", b"+3"],
    "0400": [b"04.00", b"04.00", b"04.00", b"04.01", b"4", b"+4.00", b"04"],
    "summary": [b"02.00", b"03.00", b"04.00", b"05.00", b"xx.xx", b"", b"04.01"],
    "other": [b"05.00", b" 3.00", b"-2.00", b"00.00", b"01.00", b"3 .00", b"0x.00", b"22.00",
              b"+0.00", b"-0", b"-3.00", "３.00".encode("utf-8")[:5], b"..", b"2a.00", b"99.99", b"1", b"",
              b"++", b"+ ", b"\x003.00", b"3\x00.00"],
}


def kind_field(rng, rules):
    if rules == "2000" or rules == "2001":
        choice = rng.choice(["ИНДС"] * 6 + ["ИН20", "ИН30", "ИН41", "ИН42"])
    elif rules == "summary":
        choice = "СВОД"
    elif rules == "0400":
        choice = rng.choice(ACCEPTED_KINDS)
    else:
        choice = rng.choice(ACCEPTED_KINDS)
    if rng.random() < 0.05:
        # Near misses that recognition must refuse.
        return rng.choice([
            b'"' + d(choice.lower()) + b'"', b' "' + d(choice) + b'"', b'"' + d(choice) + b'" ',
            d(choice), b'"' + d(choice) + b'X"', b'"' + d("СТАЖ") + b'"', b'""', b"",
            b'"' + d(choice) + b'"\x00', b"'" + d(choice) + b"'", b'"' + choice.encode("cp1251") + b'"',
            junk_bytes(rng),
        ])
    return b'"' + d(choice) + b'"'


def individual_record(rng, layout, allow_bad=True):
    """An individual record; layout '2000' puts amounts in 17/18, '2001' in 19/20."""
    first = b'"' + d("ИНДС") + b'"'
    r = rng.random()
    if r < 0.05:
        first = d("ИНДС")  # no opening quote: not an individual record
    elif r < 0.09:
        first = b'"' + d("ИНДС") + rng.choice([b"X", b"", b" ", b"\x00", b"\xff"]) + junk_bytes(rng, 3)
    elif r < 0.11:
        first = b'"' + d("индс") + b'"'
    elif r < 0.14:
        first = rng.choice([b"X", b"\x00", b"\xff", b" "]) + d("ИНДС") + b'"'
    n = 23 if layout == "2001" else 21
    roll = rng.random()
    if roll < (0.08 if allow_bad else 0.01):
        n = rng.randint(1, n - 1)  # short record
    elif roll < 0.14:
        n = rng.randint(n + 1, n + 8)  # extra fields
    elif roll < 0.16:
        n = rng.randint(101, 180)  # very many fields
    fields = [first] + [any_field(rng) for _ in range(n - 1)]
    a, b = (17, 18) if layout == "2000" else (19, 20)
    for k in (a, b):
        if k <= n:
            fields[k - 1] = amount(rng, allow_bad)
    return fields_line(fields)


def work_record(rng):
    first = rng.choice([b'"', b'"', b'"', b"X", b"\x00", b"\xff", b" "]) + d("СТАЖ") + rng.choice([b'"', b'"', b"", b"X"])
    return fields_line([first] + [any_field(rng) for _ in range(rng.randint(0, 12))])


def other_line(rng):
    r = rng.random()
    if r < 0.25:
        return b""
    if r < 0.35:
        return b"," * rng.randint(1, 250)
    if r < 0.45:
        return junk_bytes(rng, rng.randint(1, 60))
    kinds = ["ДОГВ", "АДРЕ", "ПЕРС", "СТАЖ", "ИНДС", "ИН20", "СВОД", "ЗГЛВ"]
    first = b'"' + d(rng.choice(kinds)) + b'"'
    if rng.random() < 0.3:
        first = d(rng.choice(kinds))
    return fields_line([first] + [any_field(rng) for _ in range(rng.randint(0, 30))])


def line5(rng, layout, allow_bad):
    r = rng.random()
    if r < 0.45:
        return individual_record(rng, layout, allow_bad)
    if r < 0.6:
        return work_record(rng)
    if r < 0.85:
        return fields_line([quoted(rng)] + [any_field(rng) for _ in range(rng.randint(0, 25))])
    return other_line(rng)


# ---------------------------------------------------------------------------
# Whole files


def line_end(rng, messy):
    r = rng.random()
    if not messy:
        return b"\r\n"
    if r < 0.86:
        return b"\r\n"
    if r < 0.91:
        return b"\r"
    if r < 0.95:
        return b"\n"
    if r < 0.97:
        return b"\n\r"
    return rng.choice([b"\r\r\n", b"\r\n\n", b"\r\r", b"\x1a", b"\r\n\x1a"])


def build_lines(rng, rules, allow_bad):
    layout = rules if rules in ("2000", "2001") else rng.choice(["2000", "2001"])
    if rules == "other" and rng.random() < 0.5:
        rules_for_kind = rng.choice(["2000", "2001", "0400"])
    else:
        rules_for_kind = rules
    version = rng.choice(VERSIONS_BY_RULES[rules])
    if rng.random() < 0.05:
        version = junk_bytes(rng, rng.randint(0, 6))
    lines = [header_line(rng, version)]
    lines.append(fields_line([any_field(rng) for _ in range(rng.randint(0, 9))]))
    lines.append(fields_line([any_field(rng) for _ in range(rng.randint(0, 9))]))
    line4 = [quoted(rng), kind_field(rng, rules_for_kind)] + [any_field(rng) for _ in range(rng.randint(0, 6))]
    if rng.random() < 0.03:
        line4 = line4[:1]
    lines.append(fields_line(line4))
    if rng.random() < 0.93:
        lines.append(line5(rng, layout, allow_bad))
    body = rng.choice([0, 1, 2, 3] if allow_bad == "focus" else [0, 1, 2, 3, 5, 8, 12, 20, 40])
    need_work = rng.random() < 0.85
    for _ in range(body):
        r = rng.random()
        if r < 0.5:
            lines.append(individual_record(rng, layout if rng.random() < 0.92 else rng.choice(["2000", "2001"]), allow_bad))
        elif r < 0.65:
            lines.append(work_record(rng))
        else:
            lines.append(other_line(rng))
    if need_work and len(lines) >= 5:
        where = rng.randint(5, len(lines))
        lines.insert(where, work_record(rng))
    return lines


def join_lines(rng, lines, messy):
    out = bytearray()
    for i, line in enumerate(lines):
        out += line
        if i < len(lines) - 1 or rng.random() < 0.85:
            out += line_end(rng, messy)
    return bytes(out)


def mutate(rng, data: bytes) -> bytes:
    data = bytearray(data)
    kind = rng.choice(["eof", "truncate", "nul", "high", "cr", "lf", "drop", "tiny", "noise", "swap_ends"])
    if kind == "eof" and data:
        data.insert(rng.randrange(len(data) + 1), 26)
    elif kind == "truncate" and data:
        del data[rng.randrange(len(data) + 1):]
    elif kind == "nul":
        for _ in range(rng.randint(1, 5)):
            data.insert(rng.randrange(len(data) + 1), 0)
    elif kind == "high" and data:
        for _ in range(rng.randint(1, 8)):
            data[rng.randrange(len(data))] = rng.randint(0x80, 0xFF)
    elif kind == "cr":
        data.insert(rng.randrange(len(data) + 1), 13)
    elif kind == "lf":
        data.insert(rng.randrange(len(data) + 1), 10)
    elif kind == "drop":
        parts = bytes(data).split(b"\r\n")
        if len(parts) > 1:
            del parts[rng.randrange(len(parts))]
        data = bytearray(b"\r\n".join(parts))
    elif kind == "tiny":
        data = bytearray(data[: rng.randint(0, 40)])
    elif kind == "noise" and data:
        for _ in range(rng.randint(1, 4)):
            data[rng.randrange(len(data))] = rng.randrange(256)
    elif kind == "swap_ends":
        data = bytearray(bytes(data).replace(b"\r\n", rng.choice([b"\n", b"\r", b"\n\r"])))
    return bytes(data)


def generate_case(seed, index):
    rng = random.Random("%s:%s" % (seed, index))
    rules = rng.choices(["2000", "2001", "summary", "0400", "other"], [30, 30, 12, 14, 14])[0]
    labels = [rules]
    r = rng.random()
    if r < 0.03:
        source = junk_bytes(rng, rng.randint(0, 30), allow_line_ends=True)
        labels.append("junk")
    else:
        allow_bad = rng.choices([True, False, "focus"], [35, 45, 20])[0]
        messy = rng.random() < 0.3
        source = join_lines(rng, build_lines(rng, rules, allow_bad), messy)
        labels += ({True: ["bad-amounts"], False: [], "focus": ["focus-amounts"]}[allow_bad]) + (["messy-ends"] if messy else [])
        if rng.random() < 0.35:
            for _ in range(rng.randint(1, 2)):
                source = mutate(rng, source)
            labels.append("mutated")
    if rng.random() < 0.01:
        source = add_long_line(rng, source)
        labels.append("long-line")
    old_target = None
    same_dir = rng.random() < 0.06
    # A source reached through a symbolic link to the target folder is the target itself.
    via_link = same_dir and rng.random() < 0.4
    if not same_dir and rng.random() < 0.2:
        old_target = b"OLD TARGET " + junk_bytes(rng, rng.randint(0, 40), allow_line_ends=True)
    return {"source": source, "label": "+".join(labels), "old_target": old_target, "same_dir": same_dir,
            "via_link": via_link}


def add_long_line(rng, data: bytes) -> bytes:
    """Puts one very long line (a huge field or a run of commas) among the lines after line 4."""
    parts = data.split(b"\r\n")
    if rng.random() < 0.5:
        line = b'"' + bytes(rng.choice(b"ABC\x80\x91\xe0 ") for _ in range(rng.randint(70000, 300000))) + b'"'
    else:
        line = b"," * rng.randint(50000, 200000)
    if rng.random() < 0.5:
        line = b'"' + d("ИНДС") + b'",' + b"0," * 20 + line
    parts.insert(rng.randint(min(4, len(parts)), len(parts)), line)
    return b"\r\n".join(parts)


def generate_requisites(rng):
    def one():
        r = rng.random()
        if r < 0.6:
            return "".join(rng.choice(DIGITS) for _ in range(rng.choice([9, 10, 12])))
        if r < 0.7:
            return ""
        if r < 0.85:
            return "".join(rng.choice(LATIN + DIGITS + " ,.\"'") for _ in range(rng.randint(1, 20)))
        if r < 0.9:
            return "7" * rng.randint(100, 255)
        return rng.choice(["12\r34", "\x1a", "5\n6", "a\tb", "\r", "1\x1a2", "x,y", " "])

    inn, kpp = one(), one()
    if inn.startswith("-"):
        inn = "0" + inn
    if kpp.startswith("-"):
        kpp = "0" + kpp
    return inn.encode("ascii"), kpp.encode("ascii")


if __name__ == "__main__":
    case = generate_case(sys.argv[1], int(sys.argv[2]))
    with open(sys.argv[3], "wb") as f:
        f.write(case["source"])
    print(case["label"])
