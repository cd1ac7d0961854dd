"""The README's Python example runs as it stands, and prints what it says it does."""
import re
import subprocess
import sys

from conftest import ROOT


def readme_example():
    text = (ROOT / "README.md").read_text()
    section = text[text.index("\n## Python\n"):]
    return re.search(r"```python\n(.*?)```", section, re.S).group(1)


def test_the_readme_example_runs(tmp_path):
    code = readme_example()
    assert len(code.strip().splitlines()) == 3
    out = subprocess.run([sys.executable, "-c", code], cwd=tmp_path, capture_output=True, text=True, timeout=300)
    assert out.returncode == 0, out.stderr
    assert out.stdout.startswith("Converged after ") and out.stdout.rstrip().endswith("(48, 48)")
    assert list(tmp_path.iterdir()) == []
