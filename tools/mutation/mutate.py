#!/usr/bin/env python3
"""Small faults put into a copy of the tree one at a time, to see which the tests miss.

For each target file below it lists the faults a slip of the hand makes (a flipped comparison,
a bound off by one, a dropped check or negation, swapped arguments, a constant answer), draws
some of them with a seed, and for each: writes it into the copy, builds the target's test
program, runs the target's tests, and puts the file back. A fault the tests fail on is killed;
one they pass on survives and is printed with its place and its change.

    tools/mutation/mutate.py --work /tmp/morris-mutants            # every target, 8 faults each
    tools/mutation/mutate.py --work DIR --only PlayCountdown --all  # every fault of one target

The copy is brought up to date from this tree (build folders, node_modules and .git left out)
and built without sanitizers in its own build-mutate; MORRIS_JOBS caps the build's parallel
jobs (default 4).
"""
import argparse
import dataclasses
import os
import random
import re
import shutil
import subprocess
import sys
import time


@dataclasses.dataclass
class Target:
    path: str     # the file faults go into, from the top of the tree
    program: str  # the test program's target name
    tests: str    # its gtest filter, without the instantiation prefix of parameterised suites
    first: str = ""  # a quicker filter tried before `tests`: most faults fail there


ONLINE = ("Refused.*:RangeEdge.*:HostilePeer.*:Fuzz.*:OnlineGame.*:WholeGame*:Countdown.*:Timeout*:EveryDraw*"
          ":Leaving.*:Rematch.*:Online.*:Blips*")
PLAY = "Game.*:Legality*:Moves*:Completion*:Results*:Input*:Record*:Selfplay.*"
RULES = "Legality*:Moves*:Game.*"
QUESTIONS = "BoardTables.*:BoardQuestions.*:PointPatterns.*:OccupancyForms.*:HypotheticalMoves.*:ReachMeasures.*"
COMPUTER = "AiPlacing.*:AiRemoving.*:AiChoice.*:AiThreshold*:AiTurn.*:Selfplay.*"

# Where the faults go and which tests must catch them: update these as the code moves.
TARGETS = [
    Target("Assets/Scripts/Rules/Legality.cpp", "morris_tests", PLAY + ":" + ONLINE, RULES),
    Target("Assets/Scripts/Rules/Game.cpp", "morris_tests", PLAY + ":" + ONLINE, RULES),
    Target("Assets/Scripts/Rules/BoardText.cpp", "morris_tests", "BoardText.*:Script*:" + RULES, "BoardText.*"),
    Target("Assets/Scripts/Rules/BoardReader.cpp", "morris_tests", QUESTIONS + ":" + RULES + ":" + COMPUTER,
           "BoardTables.*"),
    Target("platform/RemoteCallTable.cpp", "morris_tests", "CallTable*:" + ONLINE),
    Target("Assets/Scripts/Play/PlayOnline.cpp", "morris_tests", ONLINE),
    Target("Assets/Scripts/Online/CallActions.cpp", "morris_tests", "GameRebuild.*:" + ONLINE,
           "GameRebuild.*:HostilePeer.*"),
    Target("Assets/Scripts/Play/PlayCountdown.cpp", "morris_tests", ONLINE),
    Target("Assets/Scripts/Computer/AiPlacing.cpp", "morris_tests", COMPUTER, "AiPlacing.*"),
    Target("Assets/Scripts/Computer/AiRemoving.cpp", "morris_tests", COMPUTER, "AiRemoving.*"),
    Target("tools/automation/RuleCheck.cpp", "morris_tests", "RuleCheck.*:Selfplay.*"),
    Target("platform/sdl/StoreSalvage.cpp", "morris_sdl_tests", "SqlitePrefs*"),
    Target("Assets/Scripts/Gui/AdManager.cpp", "morris_tests", "Ads*:ConsentOrder*"),
    Target("Assets/Scripts/Gui/PrivacyPolicySceneManager.cpp", "morris_tests", "Ads*:ConsentOrder*"),
]

COMPARISONS = [(" <= ", " < "), (" < ", " <= "), (" >= ", " > "), (" > ", " >= "),
               (" == ", " != "), (" != ", " == "), (" && ", " || "), (" || ", " && ")]
SIMPLE = r"[A-Za-z_][\w.]*(?:\(\))?|-?\d+"


def faults_in(line):
    """Every single change of one kind to one place of `line`: (kind, new line)."""
    code = line.split("//")[0]
    if code.lstrip().startswith("#") or not code.strip():
        return []
    found = []

    def each(pattern, replace, kind):
        for m in re.finditer(pattern, code):
            found.append((kind, line[:m.start()] + replace(m) + line[m.end():]))

    for old, new in COMPARISONS:
        each(re.escape(old), lambda m, new=new: new, f"'{old.strip()}' to '{new.strip()}'")
    each(r"(?<=[<>=] )(\d+)\b", lambda m: str(int(m.group(1)) + 1), "bound + 1")
    each(r"(?<=[<>=] )(\d+)\b", lambda m: str(int(m.group(1)) - 1), "bound - 1")
    each(r" [+-] 1\b", lambda m: "", "dropped +/- 1")
    each(r"!(?=[A-Za-z_(])", lambda m: "", "dropped negation")
    each(r"\breturn (true|false);", lambda m: "return " + ("false;" if m.group(1) == "true" else "true;"),
         "flipped answer")
    each(rf"\(({SIMPLE}), ({SIMPLE})\)", lambda m: f"({m.group(2)}, {m.group(1)})", "swapped arguments")
    if re.match(r"\s*if \(.*\) (return|continue)\b.*;\s*$", code):
        found.append(("dropped check", "\n"))
    return [(kind, new) for kind, new in found if new != line]


def all_faults(root, target):
    with open(os.path.join(root, target.path)) as f:
        lines = f.readlines()
    return [(number, kind, lines[number], new)
            for number in range(len(lines)) for kind, new in faults_in(lines[number])]


def copy_tree(source, work):
    # Times are kept and the copy's build folder too, so a later run builds only what changed.
    skip = shutil.ignore_patterns(".git", "build*", "node_modules")
    shutil.copytree(source, work, ignore=skip, symlinks=True, dirs_exist_ok=True)


def run(command, cwd, timeout=None):
    try:
        return subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=timeout).returncode
    except subprocess.TimeoutExpired:
        return "timeout"


class Copy:
    def __init__(self, work, jobs):
        self.work, self.jobs = work, jobs
        self.build = os.path.join(work, "build-mutate")

    def configure(self):
        return run(["cmake", "-S", ".", "-B", self.build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug"],
                   self.work) == 0

    def make(self, program):
        return run(["cmake", "--build", self.build, "-j", str(self.jobs), "--target", program],
                   self.work) == 0

    def test(self, target, timeout):
        if target.first and self.run_tests(target.program, target.first, timeout) != 0:
            return "failed"
        return self.run_tests(target.program, target.tests, timeout)

    def run_tests(self, program, tests, timeout):
        program = os.path.join(self.build, "tests", "sdl" if "sdl" in program else "", program)
        # A parameterised suite's tests are named PREFIX/Suite.Test/N.
        patterns = tests.split(":")
        suites = ":".join(patterns + ["*/" + p for p in patterns])
        return run([program, f"--gtest_filter={suites}", "--gtest_brief=1", "--gtest_fail_fast"],
                   self.work, timeout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--work", required=True, help="folder for the copy of the tree")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--per-target", type=int, default=8, help="faults drawn for each target")
    parser.add_argument("--all", action="store_true", help="every fault of each target")
    parser.add_argument("--only", help="targets whose path contains this")
    args = parser.parse_args()
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    work = os.path.abspath(args.work)
    if work == source or work.startswith(source + os.sep):
        sys.exit("--work must be outside the tree")
    targets = [t for t in TARGETS if not args.only or args.only in t.path]
    copy = Copy(work, int(os.environ.get("MORRIS_JOBS", "4")))
    print(f"copying the tree to {work} and building its tests", flush=True)
    copy_tree(source, work)
    # A run stopped halfway leaves an object built from a fault, newer than the file put back.
    for target in TARGETS:
        os.utime(os.path.join(work, target.path))
    if not copy.configure():
        sys.exit("the copy does not configure")
    budget = {}
    for target in targets:
        if not copy.make(target.program):
            sys.exit(f"the copy does not build {target.program}")
        start = time.monotonic()
        if copy.test(target, None) != 0:
            sys.exit(f"{target.path}: its tests fail before any fault is put in")
        budget[target.path] = max(60, 3 * (time.monotonic() - start))

    rng = random.Random(args.seed)
    killed = survived = stillborn = 0
    survivors = []
    for target in targets:
        faults = all_faults(work, target)
        rng.shuffle(faults)
        chosen = sorted(faults if args.all else faults[:args.per_target])
        path = os.path.join(work, target.path)
        with open(path) as f:
            original = f.readlines()
        for number, kind, before, after in chosen:
            mutated = original[:number] + [after] + original[number + 1:]
            with open(path, "w") as f:
                f.writelines(mutated)
            if not copy.make(target.program):
                outcome = "does not build"
                stillborn += 1
            elif copy.test(target, budget[target.path]) == 0:
                outcome = "SURVIVED"
                survived += 1
                survivors.append((target.path, number + 1, kind, before.strip(), after.strip()))
            else:
                outcome = "killed"
                killed += 1
            print(f"{outcome:15} {target.path}:{number + 1} {kind}", flush=True)
            with open(path, "w") as f:
                f.writelines(original)
        copy.make(target.program)

    tried = killed + survived
    print(f"\n{killed} of {tried} faults killed ({100 * killed / max(tried, 1):.0f} %), "
          f"{survived} survived, {stillborn} did not build (seed {args.seed})")
    for path, line, kind, before, after in survivors:
        print(f"survivor {path}:{line} {kind}\n  - {before}\n  + {after or '(line dropped)'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
