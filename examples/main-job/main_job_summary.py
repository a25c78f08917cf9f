"""What a main-job run made, printed for a person: the files with their sizes (the data folder
and the registry left out), what the saved plan holds (read with ezdxf), and what the commands
said of what they could not do."""
import os
import re

import ezdxf

import make_plan  # noqa: F401  (puts the plan fixture on the path)
import plan_fixture as plan  # noqa: E402

# What a command prints when it could not do its part. Commands that place objects one by one
# end at an empty answer with "Команда прервана пользователем.", which is no failure.
ENDINGS = ("Не удалось", "Нет активного")
# What a command prints of a part it left out while it went on.
WITHIN = ("не нарисовано", "Ошибка")


def _files(out):
    for folder, folders, files in os.walk(out):
        folders[:] = sorted(f for f in folders if f not in ("Данные", "registry"))
        for name in sorted(files):
            path = os.path.join(folder, name)
            yield os.path.relpath(path, out), os.path.getsize(path)


def _stops(printed):
    """Each command with the first failure it printed."""
    stops = []
    for block in re.split(r"\nCommand: ", "\n" + printed)[1:]:
        command, _, rest = block.partition("\n")
        failed = [line for line in rest.splitlines()
                  if (line.startswith(ENDINGS) or any(part in line for part in WITHIN))
                  and "меню" not in line]
        if failed:
            stops.append((command.strip(), failed[-1]))
    return stops


def report(out, saved, printed):
    print(f"The main job ran in {out}:")
    for path, size in _files(out):
        print(f"  {path:48} {size:>8} bytes")
    msp = ezdxf.readfile(saved).modelspace()
    kinds = (("trace segments", plan.TRACE), ("fixed supports", plan.FIXED_SUPPORT),
             ("sliding supports", plan.SL_SUPPORT), ("chambers", plan.THERMAL_UNIT),
             ("compensators", plan.COMPENSATOR), ("consumers", plan.CONSUMER_POINT))
    print(f"The saved plan {os.path.relpath(saved, out)} holds:")
    for name, code in kinds:
        print(f"  {len(plan.objects(msp, code))} {name}")
    diagram = len(msp.query('LINE[layer=="ВЛ_СХЕМА_ОСЬ_ТРАССЫ"]'))
    profiles = sum(1 for e in msp if e.has_xdata("KEST_PROFILE"))
    print(f"  {len(plan.objects(msp, plan.INTERSECTION))} crossings, {profiles} profiles with "
          f"their cellars, a network diagram of {diagram} fragments, a coordinate grid and "
          "cross-section 1")
    stops = _stops(printed)
    if stops:
        print("What the commands said of what they could not do (cadhost.log has it all):")
    for command, reason in stops:
        print(f"  {command}: {reason}")
