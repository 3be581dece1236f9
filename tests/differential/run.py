#!/usr/bin/env python3
"""Differential test: tovrin-convert against the Python reference model.

    run.py [--tool PATH] [--batch K] [--out DIR] N SEED

Generates N record files from SEED, converts them with the tool in batches of K files
per run (one program folder and one target folder per run, distinct file names), and
compares for every file the outcome class (converted or copied / refused / failed), the
bytes at the target path, that the source is untouched, and that a copy keeps the
source's modification time.  Prints "P passed, F failed" and exits 1 on any difference;
the first differing cases are written to DIR (default: ./differential-failures).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import random

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder clean

import generate  # noqa: E402
import reference  # noqa: E402

STATUS_WORDS = {
    "Переведён": "converted",
    "Скопирован": "copied",
    # A 04.00 file whose target is the file itself: the copy's outcome, with nothing to write.
    "Оставлен как есть": "copied",
    "Отклонён": "refused",
    "Сбой": "failed",
    "Пропущен": "skipped",
}
NAME_RE = re.compile(r"c(\d{7})\.dat")
FIXED_MTIME = 978307200  # 2001-01-01, so that a copy's kept time is visible


def default_tool():
    root = os.path.dirname(os.path.dirname(HERE))
    return os.path.join(root, "build-diff", "program", "tovrin-convert")


def hexdump(data, limit=4096):
    if data is None:
        return "(absent)\n"
    lines = []
    for off in range(0, min(len(data), limit), 16):
        chunk = data[off:off + 16]
        hexpart = " ".join("%02x" % b for b in chunk)
        text = "".join(chr(b) if 32 <= b < 127 else "." for b in chunk)
        lines.append("%08x  %-47s  %s" % (off, hexpart, text))
    if len(data) > limit:
        lines.append("... (%d bytes in all)" % len(data))
    return "\n".join(lines) + "\n"


def first_difference(a, b):
    if a is None or b is None:
        return None
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b)) if len(a) != len(b) else None


def parse_statuses(stdout_text):
    statuses = {}
    for line in stdout_text.splitlines():
        for word, status in STATUS_WORDS.items():
            if line.startswith(word):
                m = NAME_RE.search(line)
                if m:
                    index = int(m.group(1))
                    if index in statuses:
                        statuses[index] = "duplicate"
                    else:
                        statuses[index] = status
                break
    return statuses


def run_batch(tool, cases, inn, kpp, workdir, case_variant):
    prog = os.path.join(workdir, "prog")
    tgt_dir = os.path.join(workdir, "tgt")
    # Sometimes the source folder's name differs from the target folder's only in letter
    # case: on this system they are two folders, so a 04.00 file must still be copied.
    src_dir = os.path.join(workdir, "TGT" if case_variant else "src")
    link_dir = os.path.join(workdir, "link")
    for folder in (prog, src_dir, tgt_dir):
        os.makedirs(folder)
    os.symlink("tgt", link_dir)
    sources = []
    for case in cases:
        name = "c%07d.dat" % case["index"]
        target = os.path.join(tgt_dir, name)
        source = target if case["same_dir"] else os.path.join(src_dir, name)
        if case["old_target"] is not None:
            with open(target, "wb") as f:
                f.write(case["old_target"])
        with open(source, "wb") as f:
            f.write(case["source"])
        os.utime(source, (FIXED_MTIME, FIXED_MTIME))
        if case["via_link"]:
            source = os.path.join(link_dir, name)
        case["source_path"] = source
        case["target_path"] = target
        sources.append(source)
    argv = [tool, "--program-dir", prog, "--inn", inn, "--kpp", kpp, "--overwrite"] + sources + [tgt_dir]
    proc = subprocess.run([os.fsencode(a) if isinstance(a, str) else a for a in argv],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    # Files written are reported on standard output, refused and failed ones on standard error.
    stdout = proc.stdout.decode("utf-8", "replace")
    stderr = proc.stderr.decode("utf-8", "replace")
    statuses = parse_statuses(stdout + "\n" + stderr)
    for case in cases:
        case["actual_status"] = statuses.get(case["index"], "missing")
        case["actual_target"] = read_or_none(case["target_path"])
        case["source_after"] = read_or_none(os.path.realpath(case["source_path"]))
        try:
            case["target_mtime"] = os.stat(case["target_path"]).st_mtime_ns
        except OSError:
            case["target_mtime"] = None
    return proc.returncode, stdout + stderr, stderr


def read_or_none(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def expectations(case, inn, kpp):
    status, payload = reference.process(case["source"], inn, kpp, case["same_dir"])
    case["expected_status"] = status
    case["expected_reason"] = payload if isinstance(payload, str) else ""
    if status in ("converted", "copied"):
        case["expected_target"] = payload
    elif case["same_dir"]:
        case["expected_target"] = case["source"]
    else:
        case["expected_target"] = case["old_target"]
    # The source changes only when it is itself the target of a rewrite.
    if case["same_dir"]:
        case["expected_source_after"] = case["expected_target"]
    else:
        case["expected_source_after"] = case["source"]


def outcome_class(status):
    """converted and copied both mean the file was written (exit status 0)."""
    return "converted" if status in ("converted", "copied") else status


def check(case):
    problems = []
    if outcome_class(case["actual_status"]) != outcome_class(case["expected_status"]):
        problems.append("status: expected %s, tool %s" % (case["expected_status"], case["actual_status"]))
    if case["actual_target"] != case["expected_target"]:
        at = first_difference(case["expected_target"], case["actual_target"])
        problems.append("target bytes differ" + ("" if at is None else " from offset %d" % at))
    if case["source_after"] != case["expected_source_after"]:
        problems.append("source file changed")
    if (case["expected_status"] == "copied" and not case["same_dir"]
            and case["actual_target"] == case["expected_target"]
            and case["target_mtime"] != FIXED_MTIME * 10 ** 9):
        problems.append("copy does not keep the modification time")
    return problems


def write_failure(out_dir, case, problems, inn, kpp, tool_stdout):
    folder = os.path.join(out_dir, "case_%07d" % case["index"])
    os.makedirs(folder, exist_ok=True)
    for name, data in (("source.bin", case["source"]), ("expected.bin", case["expected_target"]),
                       ("actual.bin", case["actual_target"])):
        if data is not None:
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
    with open(os.path.join(folder, "info.txt"), "w", encoding="utf-8") as f:
        f.write("seed/index: %s/%d  label: %s  same_dir: %s  via_link: %s\n  source path: %s\n  target path: %s\n"
                % (case["seed"], case["index"], case["label"], case["same_dir"], case["via_link"],
                   case["source_path"], case["target_path"]))
        f.write("inn=%r kpp=%r\n" % (inn, kpp))
        f.write("problems:\n  " + "\n  ".join(problems) + "\n")
        f.write("expected status: %s %s\n" % (case["expected_status"], case["expected_reason"]))
        f.write("tool status: %s\n" % case["actual_status"])
        name = "c%07d.dat" % case["index"]
        f.write("tool output lines:\n" + "".join(l + "\n" for l in tool_stdout.splitlines() if name in l))
        f.write("\nold target:\n" + hexdump(case["old_target"]))
        f.write("\nsource:\n" + hexdump(case["source"]))
        f.write("\nexpected target:\n" + hexdump(case["expected_target"]))
        f.write("\nactual target:\n" + hexdump(case["actual_target"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", default=default_tool())
    parser.add_argument("--batch", type=int, default=40)
    parser.add_argument("--out", default=os.path.join(os.getcwd(), "differential-failures"))
    parser.add_argument("--keep", type=int, default=10, help="differing cases to write out")
    parser.add_argument("count", type=int)
    parser.add_argument("seed")
    args = parser.parse_args()

    if not os.access(args.tool, os.X_OK):
        print("tool not found: %s" % args.tool, file=sys.stderr)
        return 2
    if os.path.isdir(args.out):
        shutil.rmtree(args.out)

    passed = failed = written = 0
    tally = {}
    batch_rng = random.Random("requisites:%s" % args.seed)
    root = tempfile.mkdtemp(prefix="tovrin-diff-")
    try:
        for start in range(0, args.count, args.batch):
            inn, kpp = generate.generate_requisites(batch_rng)
            cases = []
            for index in range(start, min(start + args.batch, args.count)):
                case = generate.generate_case(args.seed, index)
                case["index"] = index
                case["seed"] = args.seed
                expectations(case, inn, kpp)
                cases.append(case)
            workdir = os.path.join(root, "b%07d" % start)
            case_variant = batch_rng.random() < 0.2
            code, stdout, stderr = run_batch(args.tool, cases, inn, kpp, workdir, case_variant)
            expected_statuses = [c["expected_status"] for c in cases]
            expected_code = 1 if "failed" in expected_statuses else 3 if "refused" in expected_statuses else 0
            for case in cases:
                problems = check(case)
                if code != expected_code:
                    problems.append("batch exit status %d, expected %d (stderr: %s)" % (code, expected_code, stderr.strip()[:300]))
                tally[case["expected_status"]] = tally.get(case["expected_status"], 0) + 1
                if problems:
                    failed += 1
                    if written < args.keep:
                        write_failure(args.out, case, problems, inn, kpp, stdout)
                        written += 1
                    print("DIFF case %d (%s): %s" % (case["index"], case["label"], "; ".join(problems)))
                else:
                    passed += 1
            shutil.rmtree(workdir, ignore_errors=True)
    finally:
        shutil.rmtree(root, ignore_errors=True)

    print("expected outcomes: " + ", ".join("%s %d" % kv for kv in sorted(tally.items())))
    if failed:
        print("differing cases written to %s" % args.out)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
