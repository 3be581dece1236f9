#!/usr/bin/env python3
"""Times shell commands in alternating rounds (so that a change of the machine's load
falls on all of them alike) and prints the median wall time and the median user CPU time
of each (the command and everything it waited for), then the ratios of the wall times asked.

  time_commands.py ROUNDS NAME=COMMAND... [--ratio A/B]...
"""
import resource
import statistics
import subprocess
import sys
import time

rounds = int(sys.argv[1])
commands, ratios = [], []
args = iter(sys.argv[2:])
for arg in args:
    if arg == "--ratio":
        ratios.append(next(args).split("/"))
    else:
        commands.append(arg.split("=", 1))

def run(command):
    user = resource.getrusage(resource.RUSAGE_CHILDREN).ru_utime
    start = time.perf_counter()
    subprocess.run(command, shell=True, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    return wall, resource.getrusage(resource.RUSAGE_CHILDREN).ru_utime - user

for _, command in commands:  # warm-up: the page cache holds the input afterwards
    run(command)
times = {name: [] for name, _ in commands}
user_times = {name: [] for name, _ in commands}
for _ in range(rounds):
    for name, command in commands:
        wall, user = run(command)
        times[name].append(wall)
        user_times[name].append(user)
median = {name: statistics.median(values) for name, values in times.items()}
for name, values in times.items():
    print(f"  {name:<28} median {median[name]:7.3f} s   user {statistics.median(user_times[name]):6.3f} s"
          f"   ({' '.join(f'{v:.2f}' for v in values)})")
for a, b in ratios:
    print(f"  {a} / {b}: {median[a] / median[b]:.2f}")
