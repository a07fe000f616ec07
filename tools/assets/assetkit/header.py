"""Writes the C++ header of the game's tables: the `CPP` list of assets/tables.py, one constant each."""
import runpy


def literal(v):
    if isinstance(v, bool) or not isinstance(v, (int, str)):
        raise TypeError("a table holds whole numbers or strings, not %r" % (v,))
    return '"%s"' % v if isinstance(v, str) else str(v)


def render(tables_path):
    t = runpy.run_path(str(tables_path))
    lines = ["// Written by the asset tool (tools/assets) from assets/tables.py: edit that file, not this one.",
             "#pragma once", "#include <array>", "", "namespace game::tables {", ""]
    for name, comment, value in t["CPP"]:
        lines.append("// " + comment)
        if isinstance(value, (list, tuple)):
            kind = "int" if all(isinstance(v, int) for v in value) else "const char*"
            body = ", ".join(literal(v) for v in value)
            lines.append("inline constexpr std::array<%s, %d> %s{%s};" % (kind, len(value), name, body))
        else:
            lines.append("inline constexpr %s %s = %s;" % ("int" if isinstance(value, int) else "const char*",
                                                         name, literal(value)))
        lines.append("")
    lines.append("}  // namespace game::tables")
    return "\n".join(lines) + "\n"
