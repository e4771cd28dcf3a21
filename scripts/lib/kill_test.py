"""Kills the program at random moments and checks what it left on disk.

    scripts/kill-test [cycles] [--seed N]

Each cycle starts the program on a data folder (in turn empty, empty but
for settings that switch the call monitor and the CD player on, and the one
the previous cycle left), with a script of calls and a disc image, so the
call log and the per-disc file are written too. It then either kills it
outright at a random moment of its start-up or asks it to end (SIGTERM, as at logout) and kills
it a random moment later, in the middle of its exit writes. Every file the
program writes must then be its old complete version or a new complete one,
no temporary file may be left, and the next start on that folder must work.
A start that dies by itself, or ends with an error, is a failure too.

Prints cycles, files checked, corrupt and left-over files, failed starts.
The program runs with the offscreen platform and the simulated clock.
"""
import getpass
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRAMM = os.path.join(ROOT, "build", "pellmark-toolbox")

# Files the program writes, by name or ending, and how a complete one looks.
INI_ENDUNGEN = (".cfg", ".lng", ".cdi")
ZEILEN_DATEIEN = ("isdn.log", "telbuch.dat", "msn.dat")


def ini_eintraege(daten):
    """Section/key pairs of a profile file (lower case, as the store reads)."""
    eintraege = set()
    abschnitt = None
    for zeile in daten.split(b"\n"):
        z = zeile.strip()
        if z.startswith(b"["):
            ende = z.find(b"]")
            abschnitt = (z[1:ende] if ende >= 0 else z[1:]).strip().lower()
        elif abschnitt is not None and b"=" in z and not z.startswith(b";"):
            schluessel = z.split(b"=", 1)[0].strip().lower()
            if schluessel:
                eintraege.add((abschnitt, schluessel))
    return eintraege


def vollstaendig(name, daten, alt):
    """Whether a file is a complete version: every line ended, and (for a
    profile file) every entry of the old version still there, since the
    program never drops entries on its own."""
    if daten == alt:
        return True
    if daten and not daten.endswith(b"\r\n"):
        return False
    if name.endswith(INI_ENDUNGEN) and alt is not None:
        return ini_eintraege(alt) <= ini_eintraege(daten)
    return True


def bekannt(name):
    name = os.path.basename(name)
    return name.endswith(INI_ENDUNGEN) or name in ZEILEN_DATEIEN or name.endswith((".bmp", ".png"))


def stand(ordner):
    dateien = {}
    for wurzel, _, namen in os.walk(ordner):
        for name in namen:
            pfad = os.path.join(wurzel, name)
            with open(pfad, "rb") as f:
                dateien[os.path.relpath(pfad, ordner)] = f.read()
    return dateien


def werkzeuge_vorbereiten(arbeit):
    """A script of calls and a small disc image, so the call monitor writes
    its log and the CD player its per-disc file while the program runs."""
    anrufe = os.path.join(arbeit, "anrufe.txt")
    with open(anrufe, "w") as f:
        for i in range(8):
            f.write(f"{0.3 + i * 0.5:.1f} call c{i} msn=4567 from=30123{i} type=national\n")
            f.write(f"{0.5 + i * 0.5:.1f} end c{i} 0x3490\n")
    with open(os.path.join(arbeit, "disc.bin"), "wb") as f:
        f.write(b"\0" * 2352 * 75 * 4)
    with open(os.path.join(arbeit, "disc.cue"), "w") as f:
        f.write('FILE "disc.bin" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\nINDEX 01 00:02:00\n')
    return anrufe, os.path.join(arbeit, "disc.cue")


def werkzeuge_einschalten(ordner):
    """Settings with the call monitor and the CD player switched on."""
    nutzer = getpass.getuser()
    with open(os.path.join(ordner, "plmk.cfg"), "wb") as f:
        f.write((f"[({nutzer}) Tool_ISDN_Monitor]\r\nISDN_Monitor_Status=An\r\n\r\n"
                 f"[({nutzer}) Tool_CD_Player]\r\nMode_Power=An\r\n").encode())


def starten(ordner, laufzeit, anrufe, abbild):
    umgebung = dict(os.environ)
    umgebung.update({
        "PLMK_CAPI_SCRIPT": anrufe,
        "PLMK_CD_IMAGE": abbild,
        "QT_QPA_PLATFORM": "offscreen",
        "PLMK_SIMULATED_CLOCK": "1",
        "PLMK_DATA_DIR": ordner,
        "XDG_RUNTIME_DIR": laufzeit,
        "XDG_CONFIG_HOME": os.path.join(laufzeit, "config"),
    })
    return subprocess.Popen([PROGRAMM], env=umgebung, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def main():
    zyklen = 100
    saat = None
    args = sys.argv[1:]
    while args:
        a = args.pop(0)
        if a == "--seed":
            saat = int(args.pop(0))
        else:
            zyklen = int(a)
    saat = saat if saat is not None else random.randrange(1 << 30)
    zufall = random.Random(saat)

    subprocess.run(["cmake", "-S", ROOT, "-B", os.path.join(ROOT, "build"), "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", os.path.join(ROOT, "build"), "--target", "pellmark-toolbox"],
                   check=True, stdout=subprocess.DEVNULL)

    arbeit = tempfile.mkdtemp(prefix="plmk-kill.")
    ordner = os.path.join(arbeit, "data")
    laufzeit = os.path.join(arbeit, "run")
    os.makedirs(laufzeit, mode=0o700)
    anrufe, abbild = werkzeuge_vorbereiten(arbeit)
    geprueft = kaputt = uebrig = fehlstarts = 0
    gesehen = set()
    meldungen = []
    try:
        for zyklus in range(zyklen):
            # Empty, with the call monitor and the CD player on, or as the
            # cycle before left it.
            if zyklus % 3 != 2:
                shutil.rmtree(ordner, ignore_errors=True)
                os.makedirs(ordner)
                if zyklus % 3 == 1:
                    werkzeuge_einschalten(ordner)
            vorher = stand(ordner)
            p = starten(ordner, laufzeit, anrufe, abbild)
            am_ende = zufall.random() < 0.5
            # The splash shows for three seconds; the main window follows.
            time.sleep(zufall.uniform(0.0, 4.5))
            if p.poll() is not None:
                fehlstarts += 1
                meldungen.append(f"cycle {zyklus}: the program ended by itself ({p.returncode})")
            elif am_ende:
                p.send_signal(signal.SIGTERM)
                time.sleep(zufall.uniform(0.0, 0.3))
            if p.poll() is None:
                p.kill()
            p.wait()

            nachher = stand(ordner)
            for name, daten in nachher.items():
                if name == "plmk.lock":
                    continue  # the single-instance lock, empty by design
                if not bekannt(name):
                    uebrig += 1
                    meldungen.append(f"cycle {zyklus}: left over: {name}")
                    continue
                geprueft += 1
                gesehen.add(os.path.splitext(name)[1] if name.endswith(".cdi") else name)
                if not vollstaendig(name, daten, vorher.get(name)):
                    kaputt += 1
                    kopie = os.path.join(arbeit, f"corrupt-{zyklus}-{name}")
                    shutil.copy(os.path.join(ordner, name), kopie)
                    meldungen.append(f"cycle {zyklus}: {name} is neither the old nor a complete new version ({kopie})")
    finally:
        for m in meldungen[:50]:
            print(m)
        print(f"seed {saat}")
        print("files seen: " + ", ".join(sorted(gesehen)))
        print(f"cycles {zyklen}  files checked {geprueft}  corrupt {kaputt}  left over {uebrig}  "
              f"failed starts {fehlstarts}")
        if not meldungen:
            shutil.rmtree(arbeit, ignore_errors=True)
    return 1 if meldungen else 0


if __name__ == "__main__":
    sys.exit(main())
