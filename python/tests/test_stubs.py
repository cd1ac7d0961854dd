"""The type stubs say what the module has: every class, method and property of the
compiled part is in _kavitron.pyi with the parameters it takes, and each has a
docstring, so that help() and an editor show the same."""
import ast
import pathlib
import re

import kavitron
import kavitron.published
from kavitron import _kavitron

PACKAGE = pathlib.Path(kavitron.__file__).resolve().parent


def stub_classes(path):
    tree = ast.parse(path.read_text())
    classes = {}
    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            members = {}
            for item in node.body:
                if isinstance(item, ast.FunctionDef):
                    members[item.name] = [a.arg for a in item.args.args + item.args.kwonlyargs if a.arg != "self"] + (
                        ["**" + item.args.kwarg.arg] if item.args.kwarg else [])
                elif isinstance(item, ast.AnnAssign):
                    members[item.target.id] = None
            classes[node.name] = members
    return classes


def runtime_parameters(function):
    """The parameter names of a compiled function, from the signature pybind11 puts first
    in its docstring."""
    first = function.__doc__.splitlines()[0]
    inside = first[first.index("(") + 1:first.rindex(")")]
    names = [p.split(":")[0].strip() for p in re.split(r",\s*(?![^\[]*\])", inside) if p.strip()]
    return [n for n in names if n not in ("self", "*")]


def test_the_stubs_name_every_class_member_and_parameter():
    stubs = stub_classes(PACKAGE / "_kavitron.pyi")
    for name in ("Case", "Result", "Outcome", "Progress"):
        cls = getattr(_kavitron, name)
        public = {m for m in vars(cls) if not m.startswith("_")}
        assert public == set(stubs[name]), name
        for member, params in stubs[name].items():
            attr = vars(cls)[member]
            function = attr.__func__ if isinstance(attr, staticmethod) else attr
            assert (function.__doc__ or "").strip(), f"{name}.{member} has no docstring"
            if callable(function) and not isinstance(attr, property):
                assert runtime_parameters(function) == params, f"{name}.{member}"
    assert {"file", "reason"} == set(stubs["FileError"])


def test_the_published_stubs_are_the_functions():
    tree = ast.parse((PACKAGE / "published.pyi").read_text())
    stubbed = {n.name: [a.arg for a in n.args.args] for n in tree.body if isinstance(n, ast.FunctionDef)}
    assert set(stubbed) == set(kavitron.published.__all__)
    for name, params in stubbed.items():
        assert runtime_parameters(getattr(kavitron.published, name)) == params, name


def test_the_package_ships_its_stubs_and_py_typed():
    for name in ("_kavitron.pyi", "published.pyi", "py.typed"):
        assert (PACKAGE / name).is_file(), name
