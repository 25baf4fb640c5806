#!/usr/bin/env python3
"""The generators' random stream written again from its definition in
docs/generators.md ("The random stream"), in another language:
the example generators' golden outputs (tests/generator_golden/) must come
out of it byte for byte, so that the guide, not only the library, defines
them.

    generator_reference.py <golden folder>     checks every case of cases.txt
    generator_reference.py --values            prints the values of the unit test
"""
import pathlib
import sys

MASK = (1 << 64) - 1


def rotl(x, k):
    return ((x << k) | (x >> (64 - k))) & MASK


class Stream:
    def __init__(self, arguments):
        h = 0xCBF29CE484222325
        for argument in arguments:
            for byte in argument.encode() + b"\0":
                h = ((h ^ byte) * 0x100000001B3) & MASK
        self.seed(h)

    def seed(self, x):
        self.s = []
        for _ in range(4):
            x = (x + 0x9E3779B97F4A7C15) & MASK
            z = x
            z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
            z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
            self.s.append(z ^ (z >> 31))

    def draw(self):
        s = self.s
        result = (rotl((s[1] * 5) & MASK, 7) * 9) & MASK
        t = (s[1] << 17) & MASK
        s[2] ^= s[0]
        s[3] ^= s[1]
        s[1] ^= s[2]
        s[0] ^= s[3]
        s[2] ^= t
        s[3] = rotl(s[3], 45)
        return result

    def at_most(self, r):
        if r == 0:
            return 0
        k = r.bit_length()
        while True:
            x = self.draw() >> (64 - k)
            if x <= r:
                return x

    def integer(self, lo, hi):
        return lo + self.at_most(hi - lo)

    def shuffle(self, values):
        for i in range(len(values) - 1, 0, -1):
            j = self.integer(0, i)
            values[i], values[j] = values[j], values[i]

    def distinct(self, lo, hi, k):
        r = hi - lo + 1
        chosen = set()
        for j in range(r - k, r):
            t = self.at_most(j)
            chosen.add(j if t in chosen else t)
        return [lo + x for x in sorted(chosen)]

    def word(self, letters, shortest, longest):
        members = sorted(letters)
        length = self.integer(shortest, longest)
        return "".join(members[self.integer(0, len(members) - 1)] for _ in range(length))

    def turn(self, edges):
        self.shuffle(edges)
        for i, (u, v) in enumerate(edges):
            if i % 64 == 0:
                bits = self.draw()
            if bits >> (i % 64) & 1:
                edges[i] = (v, u)
        return edges

    def tree(self, n):
        if n == 1:
            return []
        code = [self.integer(1, n) for _ in range(n - 2)]
        # Each step joins the smallest leaf left to the code's next vertex.
        degree = [1] * (n + 1)
        for a in code:
            degree[a] += 1
        edges = []
        alive = set(range(1, n + 1))
        for a in code:
            leaf = min(x for x in alive if degree[x] == 1)
            edges.append((leaf, a))
            alive.remove(leaf)
            degree[a] -= 1
        edges.append(tuple(sorted(alive)))
        return self.turn(edges)

    def graph(self, n, m, connected):
        # The pairs u < v in lexicographic order, by index.
        def index_of(u, v):
            return (u - 1) * n - u * (u - 1) // 2 + (v - u - 1)

        def pair_of(i):
            u = 1
            while i >= n - u:
                i -= n - u
                u += 1
            return (u, u + 1 + i)

        pairs = n * (n - 1) // 2
        if not connected:
            return self.turn([pair_of(i) for i in self.distinct(0, pairs - 1, m)])
        tree = self.tree(n)
        taken = sorted(index_of(min(e), max(e)) for e in tree)
        extra = []
        for j in self.distinct(0, pairs - len(tree) - 1, m - len(tree)) if m > len(tree) else []:
            # The j-th pair, from 0, of those that are no tree edge.
            i = j
            for t in taken:
                if t <= i:
                    i += 1
            extra.append(pair_of(i))
        return self.turn(tree + extra)


    def weighted(self, weights):
        t = self.integer(0, sum(weights) - 1)
        total = 0
        for i, w in enumerate(weights):
            total += w
            if total > t:
                return i

    def double(self):
        return (self.draw() >> 11) / 2**53


def named(arguments, name, fallback):
    for argument in reversed(arguments):
        if argument.startswith(name + "="):
            return int(argument[len(name) + 1:])
    return fallback


def generate(generator, arguments):
    g = Stream(arguments)
    lines = []
    if generator in ("random-graph", "tree"):
        n = named(arguments, "n", 10)
        if generator == "tree":
            m, edges = n - 1, g.tree(n)
        else:
            m = named(arguments, "m", n - 1)
            edges = g.graph(n, m, named(arguments, "connected", 0) == 1)
        lines.append(f"{n} {m}")
        lines += [f"{u} {v}" for u, v in edges]
    elif generator == "permutation":
        n = int(arguments[1])
        values = list(range(1, n + 1))
        g.shuffle(values)
        lines += [str(n), " ".join(map(str, values))]
    elif generator == "words":
        shortest = named(arguments, "min", 1)
        longest = named(arguments, "max", 20)
        letters = "ab" if named(arguments, "ab", 0) == 1 else "abcdefghijklmnopqrstuvwxyz"
        lines.append(g.word(letters, shortest, longest))
    else:
        raise SystemExit(f"no reference for {generator}")
    return "".join(line + "\n" for line in lines).encode()


def cases(folder):
    for line in (folder / "cases.txt").read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            generator, golden, _validator, *arguments = line.split()
            yield generator, golden, arguments


def main():
    if sys.argv[1:] == ["--values"]:
        for seed in ("1", "2"):
            g = Stream([seed])
            print(f"gen {seed}: randomInteger(1, 100)", [g.integer(1, 100) for _ in range(10)])
        g = Stream([])
        print("no arguments: draws", [hex(g.draw()) for _ in range(3)])
        g = Stream(["1", "n=10"])
        print("gen 1 n=10: draws", [hex(g.draw()) for _ in range(2)])
        g = Stream(["1", "n=100"])
        print("gen 1 n=100: draws", [hex(g.draw()) for _ in range(2)])
        g = Stream(["1n", "=10"])
        print("gen 1n =10: draws", [hex(g.draw()) for _ in range(2)])
        g = Stream(["wide"])
        print("wide: full range", [g.integer(-2**63, 2**63 - 1) for _ in range(3)],
              "double", [g.double().hex() for _ in range(2)],
              "weighted", [g.weighted([1, 0, 3, 6]) for _ in range(8)],
              "grid", [g.integer(-125, 200) for _ in range(4)])
        g = Stream(["choice"])
        print("choice:", ["abcde"[g.integer(0, 4)] for _ in range(8)], [g.integer(0, 999) for _ in range(3)])
        g = Stream(["sample"])
        print("sample: distinct", g.distinct(-2**63, 2**63 - 1, 4), g.distinct(10, 19, 10), g.distinct(1, 10**18, 3))
        g = Stream(["shapes"])
        values = list(range(1, 9))
        g.shuffle(values)
        print("shapes: permutation", values, "word", g.word("xyz", 3, 9), "tree", g.tree(8),
              "graph", g.graph(5, 4, False), "connected", g.graph(6, 7, True))
        return 0
    folder = pathlib.Path(sys.argv[1])
    failed = 0
    for generator, golden, arguments in cases(folder):
        expected = generate(generator, arguments)
        if (folder / golden).read_bytes() != expected:
            print(f"{golden}: the reference gives other bytes for {generator} {' '.join(arguments)}")
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
