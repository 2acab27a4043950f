#!/usr/bin/env python3
"""Checks the layering of the sources from their #include lines.

A file's layer is in its path: a file in a folder named "ui" is a window or widget (kovrin_ui),
a file in a folder named "render" draws on QtGui (kovrin_render), every other file is core.
Refused: a core file including a render or ui file, a render file including a ui file, a core
file naming a QtGui/QtWidgets/QtPrintSupport header, and any circle between folders (a folder
including a folder that, directly or through others, includes it back).

    scripts/check-layers.py [SRC_DIR]      exit code 1 and the faults on standard error
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
RANK = {'core': 0, 'render': 1, 'ui': 2}
GUI_MODULES = ('QtGui/', 'QtWidgets/', 'QtPrintSupport/', 'QtSvg/', 'QtPdf/')


def layer(path):
    parts = path.split('/')[:-1]
    if 'ui' in parts:
        return 'ui'
    if 'render' in parts:
        return 'render'
    return 'core'


def sources(root):
    for folder, _, names in os.walk(root):
        for name in names:
            if name.endswith(('.h', '.cpp')):
                full = os.path.join(folder, name)
                yield os.path.relpath(full, root).replace(os.sep, '/')


def circles(edges):
    """Strongly connected components of more than one folder (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')
    files = sorted(sources(root))
    known = set(files)
    faults = []
    edges = {}
    why = {}
    for path in files:
        with open(os.path.join(root, path), encoding='utf-8') as source:
            text = source.read()
        here = os.path.dirname(path)
        for bracket, target in INCLUDE.findall(text):
            if bracket == '<':
                if layer(path) == 'core' and target.startswith(GUI_MODULES):
                    faults.append(f'{path}: a core file includes <{target}>')
                continue
            if target not in known:
                continue
            if RANK[layer(target)] > RANK[layer(path)]:
                faults.append(f'{path}: a {layer(path)} file includes the {layer(target)} file {target}')
            there = os.path.dirname(target)
            if there != here:
                edges.setdefault(here, set()).add(there)
                why.setdefault((here, there), path + ' -> ' + target)
    for component in circles(edges):
        members = set(component)
        links = [why[(a, b)] for a in component for b in sorted(edges.get(a, ())) if b in members]
        faults.append('folders include each other in a circle: ' + ', '.join(component)
                      + ''.join('\n    ' + link for link in links))
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.stderr.flush()
    folders = {os.path.dirname(f) for f in files}
    count = sum(len(v) for v in edges.values())
    print(f'layers: {len(files)} files in {len(folders)} folders, {count} folder dependencies, '
          + ('no circle, no include against the layers' if not faults else f'{len(faults)} fault(s)'))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
