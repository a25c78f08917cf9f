"""The frame of the tests' oracles: a JSON list of cases with our answers, a function that
gives the expected answer of a case and one that tells whether ours agrees; the first few
disagreements are printed and make the exit status 1."""
import json


def check_cases(path, expected_of, agrees):
    with open(path, encoding="utf-8") as f:
        cases = json.load(f)
    wrong = []
    for case in cases:
        expected = expected_of(case)
        if not agrees(case, expected):
            wrong.append((case, expected))
    for item in wrong[:5]:
        print(item)
    return 1 if wrong else 0
