#!/usr/bin/env python3
"""Checks the names of new code against the naming rule of docs/STYLE.md.

Runs clang-tidy's readability-identifier-naming (configured in .clang-tidy) on every C++ file
changed since the rule began, and reports only the lines added or changed since then: names that
were there before the rule keep their spelling until someone touches them.

    scripts/check-naming.py BUILD_DIR     (a configured build: its compile_commands.json)

Exit code 1 and the offending names when a new name breaks the rule.
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys

# The commit the rule starts from: the tree as formatted once by .clang-format.
NAMING_BASE = 'ec42f4452411f8228dd255c81bddb828b29d6de8'
FOLDERS = ['src', 'app', 'bench', 'tests']
HUNK = re.compile(r'^@@ .* \+(\d+)(?:,(\d+))? @@')


def changed_lines(root, base):
    diff = subprocess.run(['git', 'diff', '-U0', '--no-color', '--find-renames=30%', base, '--'] + FOLDERS,
                          cwd=root, check=True, capture_output=True, text=True).stdout
    lines, name = {}, None
    for line in diff.splitlines():
        if line.startswith('+++ '):
            name = line[6:] if line.startswith('+++ b/') else None
        elif name and name.endswith(('.h', '.cpp')) and (match := HUNK.match(line)):
            first, count = int(match.group(1)), int(match.group(2) or '1')
            if count:
                lines.setdefault(name, []).append([first, first + count - 1])
    return {name: ranges for name, ranges in lines.items() if os.path.exists(os.path.join(root, name))}


def tidy(root, build, name, ranges):
    path = os.path.join(root, name)
    line_filter = json.dumps([{'name': path, 'lines': ranges}])
    run = subprocess.run(['clang-tidy', '-p', build, '-quiet', '--line-filter=' + line_filter, path],
                         cwd=root, capture_output=True, text=True)
    return [line for line in run.stdout.splitlines() if '[readability-identifier-naming' in line]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), '..'))
    build = os.path.realpath(sys.argv[1])
    if subprocess.run(['git', 'cat-file', '-e', NAMING_BASE + '^{commit}'], cwd=root).returncode != 0:
        print(f'check-naming: the history does not reach {NAMING_BASE[:12]} (a shallow clone?)', file=sys.stderr)
        return 1
    files = changed_lines(root, NAMING_BASE)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        found = pool.map(lambda item: tidy(root, build, *item), sorted(files.items()))
        faults = sorted({line for lines in found for line in lines})
    for fault in faults:
        print(fault.replace(root + '/', ''), file=sys.stderr)
    print(f'naming: {len(files)} changed files checked, '
          + ('every new name follows the rule' if not faults else f'{len(faults)} name(s) break the rule'))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
