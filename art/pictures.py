"""Renders the SVG sources that each folder's pictures.toml lists into Resources/.

An entry of pictures.toml; keys at the top of the file are defaults for all its entries:

    [[picture]]
    source = "button.svg"
    name = "yes_btn.png"                       # default: the source's name as a PNG
    into = "qeb/res/language/{language}/{ui}"  # one export per language and layout it mentions
    size = [220, 88]
    tablet = { size = [352, 140] }             # likewise phone, english, french: overrides
    french = { label = "Oui" }
    label = "Yes"                              # any other key is a value for the source
    palette = true                             # reduce a PNG to 256 dithered colours

In a source, {{ expression }} is replaced by its Python value. It sees the entry's values, the
size as w and h, `is_tablet`, and include(path, **values), which inlines another source.
"""

import itertools
import math
import re
import subprocess
import sys
import tomllib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent
RESOURCES = ART.parent / "Resources"
LANGUAGES = ("english", "french")
LAYOUTS = {"phone": {"ui": "ui", "device": "IPHONE"}, "tablet": {"ui": "ui_pad", "device": "IPAD"}}


def expand(source, values, inclusions):
    """The text of `source` with its expressions filled in."""

    def include(path, **overrides):
        svg = expand(source.parent / path, values | overrides, inclusions)
        # Ids are renamed, so that two inclusions never share a gradient or a clip.
        prefix = f"i{next(inclusions)}-"
        for name in set(re.findall(r'\bid="([^"]+)"', svg)):
            svg = re.sub(rf'(\bid="|href="#|url\(#){re.escape(name)}(?=[")])',
                         rf"\g<1>{prefix}{name}", svg)
        return re.sub(r"<\?xml.*?\?>", "", svg)

    scope = values | {"include": include, "math": math}
    return re.sub(r"\{\{(.+?)\}\}", lambda match: str(eval(match[1].strip(), scope)),
                  source.read_text(encoding="utf-8"), flags=re.DOTALL)


def exports():
    """Every file to make, as its path and the values of its entry."""
    found = {}
    for listing in sorted(ART.glob("*/pictures.toml")):
        defaults = tomllib.loads(listing.read_text(encoding="utf-8"))
        for entry in defaults.pop("picture"):
            for language, layout in itertools.product(LANGUAGES, LAYOUTS):
                values = {}
                for table in (defaults, entry):
                    values |= table | table.get(layout, {}) | table.get(language, {})
                source = listing.parent / values["source"]
                folder = values["into"].format(language=language, **LAYOUTS[layout])
                target = RESOURCES / folder / values.get("name", source.stem + ".png")
                width, height = values["size"]
                values |= {"source": source, "w": width, "h": height,
                           "is_tablet": layout == "tablet"}
                found.setdefault(target, values)
    return found


def pipe(data, *command):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def export(target, values):
    svg = expand(values["source"], values, itertools.count())
    picture = pipe(svg.encode(), "rsvg-convert", f"-w{values['w']}", f"-h{values['h']}")
    if target.suffix == ".jpg":
        picture = pipe(picture, "convert", "-", "-strip", "-sampling-factor", "4:4:4",
                       "-quality", "90", "jpg:-")
    elif values.get("palette"):
        picture = pipe(picture, "pngquant", "--strip", "--speed=1", "-")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(picture)


def main(patterns):
    wanted = {target: values for target, values in exports().items()
              if not patterns or any(pattern in target.name for pattern in patterns)}
    with ThreadPoolExecutor() as pool:
        list(pool.map(export, wanted.keys(), wanted.values()))
    print(f"{len(wanted)} pictures exported")


if __name__ == "__main__":
    main(sys.argv[1:])
