"""Builds the compiled part of kavitron with the project's own CMake build, its target
_kavitron alone, and puts the example problems into the package (kavitron/examples)."""
import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext
from setuptools.command.build_py import build_py

ROOT = pathlib.Path(__file__).resolve().parent


def project_version():
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(kavitron VERSION ([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        import pybind11

        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        build.mkdir(parents=True, exist_ok=True)
        subprocess.run(
            ["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
             "-DKAV_TESTS=OFF", "-DKAV_BENCH=OFF", "-DKAV_WERROR=OFF",
             f"-DPython_EXECUTABLE={sys.executable}", f"-Dpybind11_DIR={pybind11.get_cmake_dir()}"],
            check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 2)
        subprocess.run(["cmake", "--build", str(build), "--target", "_kavitron", "-j", jobs], check=True)
        built = next((build / "python" / "kavitron").glob("_kavitron*.so"))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


class WithExamples(build_py):
    def run(self):
        super().run()
        examples = pathlib.Path(self.build_lib) / "kavitron" / "examples"
        examples.mkdir(parents=True, exist_ok=True)
        for f in sorted((ROOT / "examples").iterdir()):
            if f.suffix in (".inp", ".toml"):
                shutil.copyfile(f, examples / f.name)


setup(
    version=project_version(),
    packages=["kavitron"],
    package_dir={"": "python"},
    package_data={"kavitron": ["*.pyi", "py.typed"]},
    ext_modules=[Extension("kavitron._kavitron", sources=[])],
    cmdclass={"build_ext": CMakeBuild, "build_py": WithExamples},
    options={"build": {"build_base": "build-pip"}},
    zip_safe=False,
)
