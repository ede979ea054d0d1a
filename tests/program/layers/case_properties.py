#!/usr/bin/env python3
"""Checks the properties the test cases of this build carry, as ctest reads them: the cases of a
library's test program carry its label (so `ctest -L <library>` runs them), a whole timeout, and
the cases that draw take the display's lock.

    case_properties.py <ctest> <build dir>
"""
import json
import subprocess
import sys


def main() -> int:
    ctest, build = sys.argv[1], sys.argv[2]
    out = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], check=True,
                         capture_output=True, text=True).stdout
    tests = json.loads(out)["tests"]
    faults = []
    by_label = {}
    for t in tests:
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        labels = props.get("LABELS", [])
        for label in labels:
            by_label.setdefault(label, []).append(t["name"])
        command = " ".join(t.get("command", []))
        if "_test" not in command and "_tests" not in command:
            continue
        if not labels or any(label in ("TIMEOUT", "RESOURCE_LOCK") for label in labels):
            faults.append(f"{t['name']}: labels {labels}, not its library's")
        if "TIMEOUT" not in props:
            faults.append(f"{t['name']}: no timeout")
        if len(faults) > 20:
            break
    # The cases of the game library are found by its label; the cases that draw hold the lock.
    if not by_label.get("tavro_game"):
        faults.append("ctest -L tavro_game finds no test")
    locked = [t["name"] for t in tests
              if any(p["name"] == "RESOURCE_LOCK" and "display" in p["value"]
                     for p in t.get("properties", []))]
    if len(locked) < 100:
        faults.append(f"only {len(locked)} cases take the display's lock")
    for f in faults:
        print(f)
    print(f"{len(tests)} cases, {len(by_label)} labels, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
