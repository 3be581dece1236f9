"""Independent reference model of record-file recognition and conversion to 04.00.

Everything works on bytes.  The two public entry points are

    recognize(data) -> Recognition
    convert(data, inn, kpp, same_file=False) -> (ok, output_bytes_or_reason)
    process(data, inn, kpp, same_file=False) -> (status, output_bytes_or_reason)

where status is one of "converted", "copied", "refused", "failed".
Standard library only.
"""

import re
import sys
from fractions import Fraction

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)

CR = 13
LF = 10
EOF_MARK = 26

# ---------------------------------------------------------------------------
# Code pages


def _build_win_to_dos():
    table = bytearray(range(256))
    table[0xA8] = 0xF0
    table[0xB8] = 0xF1
    for b in range(0xC0, 0xF0):
        table[b] = b - 0x40
    for b in range(0xF0, 0x100):
        table[b] = b - 0x10
    return bytes(table)


def _build_dos_to_win():
    table = bytearray(range(256))
    table[0x00] = 0x20
    for b in range(0x80, 0xB0):
        table[b] = b + 0x40
    for b in range(0xE0, 0xF0):
        table[b] = b + 0x10
    table[0xF0] = 0xA8
    table[0xF1] = 0xB8
    table[0xFF] = 0xA9
    return bytes(table)


WIN_TO_DOS = _build_win_to_dos()
DOS_TO_WIN = _build_dos_to_win()


def win_to_dos(data: bytes) -> bytes:
    return data.translate(WIN_TO_DOS)


def dos_to_win(data: bytes) -> bytes:
    return data.translate(DOS_TO_WIN)


def w(text: str) -> bytes:
    """A program constant written in 1251 and carried into the record file's 866."""
    return win_to_dos(text.encode("cp1251"))


# ---------------------------------------------------------------------------
# Lines and fields


class LineReader:
    """Reads CR / CR LF terminated lines; byte 26 ends the input and is never consumed."""

    def __init__(self, data: bytes):
        self.data = data
        self.pos = 0

    def at_end(self) -> bool:
        return self.pos >= len(self.data) or self.data[self.pos] == EOF_MARK

    def read_line(self) -> bytes:
        if self.at_end():
            return b""
        data = self.data
        start = self.pos
        i = start
        n = len(data)
        while i < n and data[i] != CR and data[i] != EOF_MARK:
            i += 1
        line = data[start:i]
        if i < n and data[i] == CR:
            i += 1
            if i < n and data[i] == LF:
                i += 1
        self.pos = i
        return line


def all_lines(data: bytes):
    reader = LineReader(data)
    lines = []
    while not reader.at_end():
        lines.append(reader.read_line())
    return lines


def split_fields(line: bytes):
    """Returns a 1-based list: index 0 unused, then 100 fields (fields past 100 ignored)."""
    parts = line.split(b",")
    fields = [b""] * 101
    for k, part in enumerate(parts[:100], start=1):
        fields[k] = part
    return fields


def field(fields, k):
    return fields[k] if 1 <= k <= 100 else b""


def write_line(out: bytearray, line: bytes):
    out += line
    out += b"\r\n"


# ---------------------------------------------------------------------------
# Recognition

ACCEPTED_KINDS = [
    '"ИНДС"'.encode("cp1251"),
    '"СВОД"'.encode("cp1251"),
    '"ИН20"'.encode("cp1251"),
    '"ИН30"'.encode("cp1251"),
    '"ИН41"'.encode("cp1251"),
    '"ИН42"'.encode("cp1251"),
]
SUMMARY_KIND = '"СВОД"'.encode("cp1251")
WORK_RECORD = w("СТАЖ")
INDIVIDUAL = w("ИНДС")


class Recognition:
    def __init__(self):
        self.accepted = False
        self.version = b""
        self.is_summary = False
        self.kept_line5 = b""
        self.reason = ""


def recognize(data: bytes) -> Recognition:
    result = Recognition()
    reader = LineReader(data)
    line1 = b"" if reader.at_end() else reader.read_line()
    result.version = line1[8:13]
    too_short = False
    kind_line = line1
    for _ in range(3):
        if reader.at_end():
            too_short = True
        else:
            kind_line = reader.read_line()
    fields = split_fields(kind_line)
    kind = dos_to_win(fields[2])
    if kind not in ACCEPTED_KINDS:
        result.reason = "kind not accepted"
        return result
    if too_short:
        result.reason = "fewer than four lines"
        return result
    result.is_summary = kind == SUMMARY_KIND
    last = kind_line
    if not reader.at_end():
        last = reader.read_line()
    result.kept_line5 = last
    found = False
    while not reader.at_end():
        line = reader.read_line()
        if line[1:5] == WORK_RECORD:
            found = True
            break
    result.accepted = found or result.version == b"04.00" or result.is_summary
    if not result.accepted:
        result.reason = "no work-record line"
    return result


# ---------------------------------------------------------------------------
# Amounts and totals

INT64_MIN = -(1 << 63)
INT64_MAX = (1 << 63) - 1

_AMOUNT = re.compile(rb"\A *([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))? *\Z")


class ConversionError(Exception):
    pass


def parse_amount(text: bytes):
    """Returns (sign, mantissa, exponent) with value = sign * mantissa * 10**exponent."""
    m = _AMOUNT.match(text)
    if not m:
        raise ConversionError("amount is not a number: %r" % text[:60])
    sign_text, whole, frac, exp = m.group(1), m.group(2), m.group(3), m.group(4)
    frac = frac or b""
    if not whole and not frac:
        raise ConversionError("amount without digits: %r" % text[:60])
    digits = (whole + frac).lstrip(b"0")
    exponent = (int(exp) if exp is not None else 0) - len(frac)
    if not digits:
        return 1, 0, 0
    stripped = digits.rstrip(b"0")
    exponent += len(digits) - len(stripped)
    mantissa = int(stripped)
    return (-1 if sign_text == b"-" else 1), mantissa, exponent


def round_half_even(value: Fraction) -> int:
    floor = value.numerator // value.denominator
    rest = value - floor
    if rest > Fraction(1, 2):
        return floor + 1
    if rest < Fraction(1, 2):
        return floor
    return floor if floor % 2 == 0 else floor + 1


def add_amount(total: int, text: bytes) -> int:
    sign, mantissa, exponent = parse_amount(text)
    if mantissa != 0:
        exponent += 4  # ten-thousandths
        ndigits = len(str(mantissa))
        magnitude_exp = ndigits - 1 + exponent  # |value| >= 10**magnitude_exp
        if magnitude_exp > 20:
            raise ConversionError("total out of range")
        if ndigits + exponent < -1:
            # |value| < 10**(ndigits+exponent) <= 0.01: the sum rounds back to total.
            value = None
        elif exponent >= 0:
            value = Fraction(sign * mantissa * 10 ** exponent)
        else:
            value = Fraction(sign * mantissa, 10 ** (-exponent))
        if value is not None:
            total = round_half_even(total + value)
    if total < INT64_MIN or total > INT64_MAX:
        raise ConversionError("total out of range")
    return total


def format_total(count: int) -> bytes:
    hundredths = round_half_even(Fraction(count, 100))
    negative = hundredths < 0
    hundredths = abs(hundredths)
    text = "%d.%02d" % (hundredths // 100, hundredths % 100)
    if negative:
        text = "-" + text
    return text.encode("ascii")


# ---------------------------------------------------------------------------
# Conversion

HEADER = w('"ЗГЛВ","04.00","ВЕЛТА","3.03"')
KIND_IN20 = w('"ИН20"')
KIND_IN30 = w('"ИН30"')
KIND_SVOD = w('"СВОД"')
OPIS = w('"ОПИСЬ"')
OP61 = w('"ОП61"')
SUMMARY_TAIL = b'0,"","","","","",0,2001,0.00,0.00,0.00,0.00,0.00,0,0'
TOTALS_TAIL = b"0.00,0.00,0.00,0,0"

_WHOLE_NUMBER = re.compile(rb"\A[+-]?[0-9]+\Z")


def choose_rules(recognition: Recognition):
    head = recognition.version[:2]
    number = int(head) if _WHOLE_NUMBER.match(head) else None
    # A summary file already in 04.00 is copied like any 04.00 file.
    if recognition.is_summary and number != 4:
        return "summary"
    return {2: "2000", 3: "2001", 4: "copy"}.get(number)


def requisites_text(inn: bytes, kpp: bytes) -> bytes:
    return inn + b"," + kpp + b","


def convert(data: bytes, inn: bytes, kpp: bytes, same_file: bool = False, recognition=None):
    """Converts an accepted file.  Returns (True, bytes) or (False, reason)."""
    if recognition is None:
        recognition = recognize(data)
    rules = choose_rules(recognition)
    if rules is None:
        return False, "version %r selects no rules" % recognition.version
    if rules == "copy":
        return True, data
    try:
        return True, _rewrite(data, rules, recognition, inn, kpp)
    except ConversionError as error:
        return False, str(error)


def _rewrite(data, rules, recognition, inn, kpp):
    reader = LineReader(data)
    out = bytearray()
    reader.read_line()
    write_line(out, HEADER)

    line2 = reader.read_line()
    if rules == "2000":
        f = split_fields(line2)
        req = requisites_text(inn, kpp)
        # A requisite must not change the shape of the line: no field or line separator,
        # no end-of-file mark, no NUL.
        if any(b in value for value in (inn, kpp) for b in b",\r\n\x1a\x00"):
            raise ConversionError("a requisite would reshape line 2")
        write_line(out, b",".join([f[1], f[2], f[3]]) + b"," + req + f[4])
    else:
        write_line(out, line2)

    f = split_fields(reader.read_line())
    k5 = split_fields(recognition.kept_line5)
    empties = [b'""'] * 5
    if rules == "2000":
        head3 = [f[1], f[2], OPIS, OP61, f[3], b"1", b"0"] + empties + [k5[8], k5[9]]
    elif rules == "2001":
        head3 = [f[1], f[2], f[3], OP61, f[4], b"1", b"0"] + empties + [k5[9], k5[10]]
    else:
        head3 = None
        line3 = b",".join([f[1], f[2], f[3], OP61, f[4]]) + b",1," + SUMMARY_TAIL

    f = split_fields(reader.read_line())
    if rules == "2000":
        line4 = b",".join([f[1], KIND_IN20, f[3]])
    elif rules == "2001":
        line4 = b",".join([f[1], KIND_IN30, f[4]])
    else:
        line4 = b",".join([f[1], KIND_SVOD, f[4]])

    body = bytearray()
    total1 = 0
    total2 = 0
    while not reader.at_end():
        line = reader.read_line()
        if rules != "summary":
            f = split_fields(line)
            if f[1][1:5] == INDIVIDUAL:
                if rules == "2000":
                    total1 = add_amount(total1, f[17])
                    total2 = add_amount(total2, f[18])
                    line = b",".join([KIND_IN20] + f[2:22])
                else:
                    total1 = add_amount(total1, f[19])
                    total2 = add_amount(total2, f[20])
                    line = b",".join([KIND_IN30] + f[3:24])
        write_line(body, line)

    if head3 is not None:
        line3 = (b",".join(head3) + b"," + format_total(total1) + b"," + format_total(total2)
                 + b"," + TOTALS_TAIL)
    write_line(out, line3)
    write_line(out, line4)
    out += body
    return bytes(out)


def process(data: bytes, inn: bytes, kpp: bytes, same_file: bool = False):
    """Recognition then conversion, as one command-line run does for one file.

    Returns (status, payload): ("refused", reason), ("failed", reason),
    ("copied", bytes) or ("converted", bytes).  For a copy onto the same file the
    payload is the unchanged source.
    """
    recognition = recognize(data)
    if not recognition.accepted:
        return "refused", recognition.reason
    ok, payload = convert(data, inn, kpp, same_file, recognition)
    if not ok:
        return "failed", payload
    if choose_rules(recognition) == "copy":
        return "copied", payload
    return "converted", payload


if __name__ == "__main__":
    # Usage: reference.py SOURCE [INN KPP] -- prints the status and writes the result to stdout.
    src = open(sys.argv[1], "rb").read()
    inn = sys.argv[2].encode("cp1251") if len(sys.argv) > 2 else b""
    kpp = sys.argv[3].encode("cp1251") if len(sys.argv) > 3 else b""
    status, payload = process(src, inn, kpp)
    sys.stderr.write(status + "\n")
    if isinstance(payload, bytes):
        sys.stdout.buffer.write(payload)
    else:
        sys.stderr.write(payload + "\n")
