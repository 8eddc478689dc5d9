"""Times the Python package's long call and its per-call overhead, to set beside cli_bench:
plan.landscape(1000, 60000) (CliLandscapeInProcess) and a 1,000-plan loop of plan.score()
(WorkingSetScore, per call). Run with the build's package on PYTHONPATH:
    PYTHONPATH=build/python python3 bench/python/plan_timing.py
"""

import time

import tarnwick


def best_of(runs, call):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return min(times)


PLAN = tarnwick.Plan.builtin()


def landscape():
    PLAN.landscape(1000, 60000)


def score_loop():
    plans = []
    for step in range(1000):
        plan = tarnwick.Plan.builtin()
        plan.if_khz = 8000 + step
        plans.append(plan)
    start = time.perf_counter()
    for plan in plans:
        plan.score()
    return time.perf_counter() - start


if __name__ == "__main__":
    print(f"plan.landscape(1000, 60000): {best_of(20, landscape) * 1e3:.1f} ms")
    per_call = min(score_loop() for _ in range(5)) / 1000
    print(f"plan.score() in a 1,000-plan loop: {per_call * 1e6:.1f} us per call")
