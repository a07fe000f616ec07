#!/usr/bin/env python3
"""The asset tool: python3 tools/assets/build.py --sources assets --out DIR [--header FILE]."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from assetkit.build import main  # noqa: E402

sys.exit(main())
