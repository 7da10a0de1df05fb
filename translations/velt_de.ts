<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Calibration</name>
    <message>
        <source>as an install sets them</source>
        <translation>wie eine Installation sie setzt</translation>
    </message>
    <message>
        <source>set by the install</source>
        <translation>von der Installation gesetzt</translation>
    </message>
    <message>
        <source>read from the brick</source>
        <translation>vom Baustein gelesen</translation>
    </message>
    <message>
        <source>written to the brick</source>
        <translation>in den Baustein geschrieben</translation>
    </message>
    <message>
        <source>kept from an earlier session</source>
        <translation>aus einer früheren Sitzung übernommen</translation>
    </message>
</context>
<context>
    <name>PreviewMarks</name>
    <message>
        <source>Not the program in the editor: Test found a mistake.</source>
        <translation>Nicht das Programm im Editor: Test hat einen Fehler gefunden.</translation>
    </message>
</context>
<context>
    <name>ProgramFileDialog</name>
    <message>
        <source>The examples that come with VELT stay as they are: save your program in a folder of your own, such as %1.</source>
        <translation>Die Beispiele von VELT bleiben, wie sie sind: Speichere dein Programm in einem eigenen Ordner, zum Beispiel %1.</translation>
    </message>
    <message>
        <source>*.VLT (VELT-Files) (*.VLT *.vlt)</source>
        <extracomment>The description, then the patterns in the last parentheses, which stay as they are.</extracomment>
        <translation>*.VLT (VELT-Dateien) (*.VLT *.vlt)</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ordner nicht gefunden.
Prüfe bitte, ob der Name des Ordners stimmt.</translation>
    </message>
</context>
<context>
    <name>SlotContents</name>
    <message>
        <source>Slot %1 holds no main program: the robot would not move. Install Mainprogram Tobo 1 or Tobo 2 into it first.</source>
        <translation>In Slot %1 ist kein Hauptprogramm: Der Roboter würde sich nicht bewegen. Installiere zuerst das Hauptprogramm Tobo 1 oder Tobo 2 in diesen Slot.</translation>
    </message>
    <message>
        <source>Slot %1 holds neither Mainprogram Tobo 1 nor Tobo 2: the robot may not move. Install one of them into it first.</source>
        <translation>In Slot %1 ist weder das Hauptprogramm Tobo 1 noch Tobo 2: Der Roboter bewegt sich vielleicht nicht. Installiere zuerst eines der beiden in diesen Slot.</translation>
    </message>
</context>
<context>
    <name>ViewFit</name>
    <message>
        <source>The drawing is too long to fit: choose the grid and the zoom yourself.</source>
        <translation>Die Zeichnung ist zu lang zum Einpassen: Wähle Gitter und Zoom selbst.</translation>
    </message>
    <message>
        <source>The drawing is too large even for cells of 10 m: only its middle is shown.</source>
        <translation>Die Zeichnung ist selbst für Kästchen von 10 m zu groß: Nur ihre Mitte wird gezeigt.</translation>
    </message>
</context>
<context>
    <name>velt</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>one file at a time</source>
        <translation>nur eine Datei auf einmal</translation>
    </message>
    <message>
        <source>usage: velt [FILE.VLT]
       velt --virtual-brick [FILE.VLT]
       velt --help | --version
</source>
        <translation>Aufruf: velt [DATEI.VLT]
        velt --virtual-brick [DATEI.VLT]
        velt --help | --version
</translation>
    </message>
    <message>
        <source>Write, test and download programs for a LEGO MINDSTORMS RCX robot.

  --virtual-brick  start VELT&apos;s own virtual brick (velt-brick) for this run; COM1 is its link
  --help           print this help and exit
  --version        print the version and exit
  --               what follows is a file name, even when it begins with -

FILE.VLT is opened as if chosen in the Open dialog. COM1 to COM4 are /dev/ttyS0 to
/dev/ttyS3, or the devices that VELT_COM1 to VELT_COM4 name.
</source>
        <translation>Programme für einen LEGO-MINDSTORMS-RCX-Roboter schreiben, testen und auf den Roboter übertragen.

  --virtual-brick  für diesen Lauf VELTs eigenen virtuellen Baustein (velt-brick) starten;
                   COM1 ist die Verbindung zu ihm
  --help           diese Hilfe ausgeben und beenden
  --version        die Version ausgeben und beenden
  --               was folgt, ist ein Dateiname, auch wenn er mit - beginnt

DATEI.VLT wird geöffnet, als wäre sie im Öffnen-Dialog gewählt worden. COM1 bis COM4 sind
/dev/ttyS0 bis /dev/ttyS3 oder die Geräte, die VELT_COM1 bis VELT_COM4 nennen.
</translation>
    </message>
    <message>
        <source>floor takes WIDTH HEIGHT in cm</source>
        <translation>Nach floor kommen BREITE und HÖHE in cm</translation>
    </message>
    <message>
        <source>start takes X Y HEADING (cm, cm, degrees)</source>
        <translation>Nach start kommen X, Y und RICHTUNG (cm, cm, Grad)</translation>
    </message>
    <message>
        <source>target takes NAME X Y RADIUS (a mission&apos;s name, then cm)</source>
        <translation>Nach target kommen NAME, X, Y und RADIUS (der Name einer Mission, dann cm)</translation>
    </message>
    <message>
        <source>wall takes X1 Y1 X2 Y2 in cm</source>
        <translation>Nach wall kommen X1, Y1, X2 und Y2 in cm</translation>
    </message>
    <message>
        <source>%1 is no mission: a target is named ALPHA, BETA, GAMMA, DELTA or EPSILON</source>
        <translation>%1 ist keine Mission: Ein Ziel heißt ALPHA, BETA, GAMMA, DELTA oder EPSILON</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>A second %1 line: the course has one, on line %2</source>
        <translation>Eine zweite %1-Zeile: Der Parcours hat schon eine, in Zeile %2</translation>
    </message>
    <message>
        <source>The course has no floor line (floor WIDTH HEIGHT)</source>
        <translation>Der Parcours hat keine floor-Zeile (floor BREITE HÖHE)</translation>
    </message>
    <message>
        <source>The course has no start line (start X Y HEADING)</source>
        <translation>Der Parcours hat keine start-Zeile (start X Y RICHTUNG)</translation>
    </message>
    <message>
        <source>10 cm: measure this bar</source>
        <translation>10 cm: Miss diesen Balken nach</translation>
    </message>
    <message>
        <source>row %1 of %2, column %3 of %4</source>
        <translation>Reihe %1 von %2, Spalte %3 von %4</translation>
    </message>
    <message>
        <source>Floor mat</source>
        <translation>Bodenmatte</translation>
    </message>
    <message>
        <source>Put blanks around the [: write &quot;%1&quot;, not &quot;%2&quot;.</source>
        <translation>Setze Leerzeichen um die [: Schreibe &quot;%1&quot;, nicht &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Put a blank before the ]: write &quot;%1 ]&quot;, not &quot;%2&quot;.</source>
        <translation>Setze ein Leerzeichen vor die ]: Schreibe &quot;%1 ]&quot;, nicht &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A ] must stand alone, with a blank on either side.</source>
        <translation>Eine ] muss allein stehen, mit einem Leerzeichen auf jeder Seite.</translation>
    </message>
    <message>
        <source>A blank is missing: write &quot;%1&quot;, not &quot;%2&quot;.</source>
        <translation>Ein Leerzeichen fehlt: Schreibe &quot;%1&quot;, nicht &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 is no parameter word: did you mean %2?</source>
        <translation>%1 ist kein Parameterwort: Meinst du %2?</translation>
    </message>
    <message>
        <source>%1 is no command: did you mean %2?</source>
        <translation>%1 ist kein Befehl: Meinst du %2?</translation>
    </message>
    <message>
        <source>%1 is no number: write a number after %2, for example %2 10.</source>
        <translation>%1 ist keine Zahl: Schreibe eine Zahl nach %2, zum Beispiel %2 10.</translation>
    </message>
    <message>
        <source>%1 is no command: the commands are FORWARD, LEFT, RIGHT, REPEAT, DIRECTION and MISSION.</source>
        <translation>%1 ist kein Befehl: Die Befehle sind FORWARD, LEFT, RIGHT, REPEAT, DIRECTION und MISSION.</translation>
    </message>
    <message>
        <source>%1 is a mission, not a command: write MISSION %1.</source>
        <translation>%1 ist eine Mission, kein Befehl: Schreibe MISSION %1.</translation>
    </message>
    <message>
        <source>%1 is a heading, not a command: write DIRECTION %1.</source>
        <translation>%1 ist eine Richtung, kein Befehl: Schreibe DIRECTION %1.</translation>
    </message>
    <message>
        <source>Error : </source>
        <translation>Fehler : </translation>
    </message>
    <message>
        <source>Type a program, for example FORWARD 50 and a * on the next line.</source>
        <translation>Tippe ein Programm, zum Beispiel FORWARD 50 und einen * in der nächsten Zeile.</translation>
    </message>
    <message>
        <source>The [ on line %1 has no ]: put a ] after the commands that its REPEAT repeats.</source>
        <translation>Die [ in Zeile %1 hat keine ]: Setze eine ] hinter die Befehle, die ihr REPEAT wiederholt.</translation>
    </message>
    <message>
        <source>The * on line %1 stands in a comment, after /: put the * on a line of its own.</source>
        <translation>Der * in Zeile %1 steht in einem Kommentar, nach /: Setze den * in eine eigene Zeile.</translation>
    </message>
    <message>
        <source>Put a * on a line of its own after the last command.</source>
        <translation>Setze einen * in eine eigene Zeile nach dem letzten Befehl.</translation>
    </message>
    <message>
        <source>A program may have at most %1 lines: delete empty lines, or put repeated commands into a REPEAT.</source>
        <translation>Ein Programm darf höchstens %1 Zeilen haben: Lösche leere Zeilen oder fasse Befehle, die sich wiederholen, in einem REPEAT zusammen.</translation>
    </message>
    <message>
        <source>This ] closes no REPEAT: delete it, or write REPEAT, its count and [ before the commands it repeats.</source>
        <translation>Diese ] schließt kein REPEAT: Lösche sie oder schreibe REPEAT, seine Anzahl und [ vor die Befehle, die es wiederholt.</translation>
    </message>
    <message>
        <source>A program may have at most %1 commands: put repeated commands into a REPEAT.</source>
        <translation>Ein Programm darf höchstens %1 Befehle haben: Fasse Befehle, die sich wiederholen, in einem REPEAT zusammen.</translation>
    </message>
    <message>
        <source>%1 needs a number before %2, for example %1 10.</source>
        <translation>%1 braucht eine Zahl vor %2, zum Beispiel %1 10.</translation>
    </message>
    <message>
        <source>%1 needs a number: write it after %1, before the *, for example %1 10.</source>
        <translation>%1 braucht eine Zahl: Schreibe sie nach %1, vor den *, zum Beispiel %1 10.</translation>
    </message>
    <message>
        <source>%1 on line %2 has a negative count: give it 1 or more (0 repeats %3 times).</source>
        <translation>%1 in Zeile %2 hat eine negative Anzahl: Gib 1 oder mehr an (0 wiederholt %3-mal).</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Step run finished: %1, %2, %3</source>
        <translation>Schrittweise Ausführung beendet: %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 is no course line: a line is name, floor, start, target or wall</source>
        <translation>%1 ist keine Parcours-Zeile: Eine Zeile ist name, floor, start, target oder wall</translation>
    </message>
    <message>
        <source>A second name line: the course has one, on line %1</source>
        <translation>Eine zweite name-Zeile: Der Parcours hat schon eine, in Zeile %1</translation>
    </message>
    <message>
        <source>name takes the course&apos;s name, such as name Round the wall</source>
        <translation>name nimmt den Namen des Parcours, etwa name Um die Wand herum</translation>
    </message>
    <message>
        <source>A number must lie between %1 and %2: split a long move into shorter ones.</source>
        <translation>Eine Zahl muss zwischen %1 und %2 liegen: Teile eine lange Fahrt in kürzere.</translation>
    </message>
    <message numerus="yes">
        <source>The mat would take %n sheet(s) of %1, more than %2: check the floor&apos;s size, or print it on one page of the floor&apos;s size (a plotter)</source>
        <translation>
            <numerusform>Die Matte bräuchte %n Blatt %1, mehr als %2: Prüfe die Größe des Bodens oder drucke sie auf eine Seite in der Größe des Bodens (ein Plotter)</numerusform>
            <numerusform>Die Matte bräuchte %n Blätter %1, mehr als %2: Prüfe die Größe des Bodens oder drucke sie auf eine Seite in der Größe des Bodens (ein Plotter)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 command(s)</source>
        <translation>
            <numerusform>%1 Befehl</numerusform>
            <numerusform>%1 Befehle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a word of language level %2, %3: choose that level in View &gt; Language level, or begin the program with the line %4.</source>
        <translation>%1 ist ein Wort der Sprachstufe %2, %3: Wähle diese Stufe unter Ansicht &gt; Sprachstufe, oder beginne das Programm mit der Zeile %4.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two words of a list, the last two of a longer one: &quot;SIZE and ANGLE&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 is no command and no procedure: define it with LEARN %1 [ ... ], or write a command such as FORWARD 10.</source>
        <translation>%1 ist weder ein Befehl noch eine Prozedur: Lege sie mit LEARN %1 [ ... ] an, oder schreibe einen Befehl wie FORWARD 10.</translation>
    </message>
    <message>
        <source>%1 takes no number: write %1 alone.</source>
        <translation>%1 nimmt keine Zahl: Schreibe %1 allein.</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %2 number(s), one for each of its parameter(s) %3: for example %4.</source>
        <translation>
            <numerusform>%1 nimmt %2 Zahl, für seinen Parameter %3: zum Beispiel %4.</numerusform>
            <numerusform>%1 nimmt %2 Zahlen, eine für jeden seiner Parameter %3: zum Beispiel %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a parameter of %2: it stands only between the [ ] of LEARN %2; write a number here.</source>
        <translation>%1 ist ein Parameter von %2: Er steht nur zwischen den [ ] von LEARN %2; schreibe hier eine Zahl.</translation>
    </message>
    <message>
        <source>%1 is a parameter of %2, not of %3: write a number here, or give %3 a parameter of its own.</source>
        <translation>%1 ist ein Parameter von %2, nicht von %3: Schreibe hier eine Zahl, oder gib %3 einen eigenen Parameter.</translation>
    </message>
    <message>
        <source>%1 is a number: a name begins with a letter, for example LEARN SQUARE SIZE [ ... ].</source>
        <translation>%1 ist eine Zahl: Ein Name beginnt mit einem Buchstaben, zum Beispiel LEARN QUADRAT SEITE [ ... ].</translation>
    </message>
    <message>
        <source>%1 is a word of the language already: give the procedure or the parameter a name of its own, for example LEARN SQUARE SIZE [ ... ].</source>
        <translation>%1 ist schon ein Wort der Sprache: Gib der Prozedur oder dem Parameter einen eigenen Namen, zum Beispiel LEARN QUADRAT SEITE [ ... ].</translation>
    </message>
    <message>
        <source>A name is made of letters, digits and _ and begins with a letter: %1 is none.</source>
        <translation>Ein Name besteht aus Buchstaben, Ziffern und _ und beginnt mit einem Buchstaben: %1 ist keiner.</translation>
    </message>
    <message>
        <source>%1 names a procedure already: give the parameter another name.</source>
        <translation>%1 ist schon der Name einer Prozedur: Gib dem Parameter einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 names a parameter already: give this one another name.</source>
        <translation>%1 ist schon der Name eines Parameters: Gib diesem einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 calls itself: a procedure may not call itself; use REPEAT to do something again.</source>
        <translation>%1 ruft sich selbst auf: Eine Prozedur darf sich nicht selbst aufrufen; nimm REPEAT, um etwas zu wiederholen.</translation>
    </message>
    <message>
        <source>%1 calls itself through %2: a procedure may not call itself, not even through others.</source>
        <translation>%1 ruft sich über %2 selbst auf: Eine Prozedur darf sich nicht selbst aufrufen, auch nicht über andere.</translation>
    </message>
    <message>
        <source>%1 is a parameter of %2, not a command: write it after a command, for example FORWARD %1.</source>
        <translation>%1 ist ein Parameter von %2, kein Befehl: Schreibe ihn hinter einen Befehl, zum Beispiel FORWARD %1.</translation>
    </message>
    <message>
        <source>With the commands of its procedures put in where they are called, the program has more than %1 commands: call a procedure inside a REPEAT instead of one call after another.</source>
        <translation>Mit den Befehlen seiner Prozeduren dort eingesetzt, wo sie aufgerufen werden, hat das Programm mehr als %1 Befehle: Rufe eine Prozedur in einem REPEAT auf statt einmal nach dem anderen.</translation>
    </message>
    <message>
        <source>%1 on line %2%3, has a negative count: give it 1 or more (0 repeats %4 times).</source>
        <translation>%1 in Zeile %2%3, hat eine negative Anzahl: Gib 1 oder mehr an (0 wiederholt %4-mal).</translation>
    </message>
    <message>
        <source>%1 is defined already on line %2: give one of them another name.</source>
        <translation>%1 ist schon in Zeile %2 angelegt: Gib einer der beiden einen anderen Namen.</translation>
    </message>
    <message>
        <source>LEARN stands inside [ ]: define each procedure outside every REPEAT, and call it inside.</source>
        <translation>LEARN steht in [ ]: Lege jede Prozedur außerhalb jedes REPEAT an und rufe sie darin auf.</translation>
    </message>
    <message>
        <source>LEARN stands inside LEARN %1 [ ... ]: end %1 with its ] first; each procedure is defined on its own.</source>
        <translation>LEARN steht in LEARN %1 [ ... ]: Schließe %1 zuerst mit seiner ] ab; jede Prozedur wird für sich angelegt.</translation>
    </message>
    <message>
        <source>LEARN needs a name, its parameters and its commands in [ ]: for example LEARN SQUARE SIZE [ REPEAT 4 [ FORWARD SIZE RIGHT 90 ] ].</source>
        <translation>LEARN braucht einen Namen, seine Parameter und seine Befehle in [ ]: zum Beispiel LEARN QUADRAT SEITE [ REPEAT 4 [ FORWARD SEITE RIGHT 90 ] ].</translation>
    </message>
    <message>
        <source>A procedure may have at most %1 parameters: give %2 fewer, or make two procedures of it.</source>
        <translation>Eine Prozedur darf höchstens %1 Parameter haben: Gib %2 weniger, oder mache zwei Prozeduren daraus.</translation>
    </message>
    <message>
        <source>%1 is no word of a target: after its radius may stand touching, for a target reached only against a wall</source>
        <translation>%1 ist kein Wort eines Ziels: Nach seinem Radius darf touching stehen, für ein Ziel, das nur an einer Wand erreicht wird</translation>
    </message>
    <message>
        <source>UNTIL TOUCH belongs after FORWARD: write FORWARD UNTIL TOUCH, or FORWARD 100 UNTIL TOUCH to drive at most 100 cm.</source>
        <translation>UNTIL TOUCH gehört hinter FORWARD: Schreibe FORWARD UNTIL TOUCH, oder FORWARD 100 UNTIL TOUCH, um höchstens 100 cm zu fahren.</translation>
    </message>
    <message>
        <source>%1 cannot wait for the touch sensor: only FORWARD drives until it is pressed, as in FORWARD UNTIL TOUCH or FORWARD 100 UNTIL TOUCH.</source>
        <translation>%1 kann nicht auf den Tastsensor warten: Nur FORWARD fährt, bis er gedrückt wird, wie in FORWARD UNTIL TOUCH oder FORWARD 100 UNTIL TOUCH.</translation>
    </message>
    <message>
        <source>TOUCH is the sensor that UNTIL waits for: write FORWARD UNTIL TOUCH.</source>
        <translation>TOUCH ist der Sensor, auf den UNTIL wartet: Schreibe FORWARD UNTIL TOUCH.</translation>
    </message>
    <message>
        <source>UNTIL waits for the touch sensor: write TOUCH straight after it, as in FORWARD UNTIL TOUCH.</source>
        <translation>UNTIL wartet auf den Tastsensor: Schreibe TOUCH direkt danach, wie in FORWARD UNTIL TOUCH.</translation>
    </message>
    <message>
        <source>%1 is no limit for FORWARD ... UNTIL TOUCH: it drives at most 1 to %2 cm ahead, or -1 to -%2 backwards; without a number it drives at most %3 cm.</source>
        <translation>%1 ist keine Grenze für FORWARD ... UNTIL TOUCH: Es fährt höchstens 1 bis %2 cm vorwärts, oder -1 bis -%2 rückwärts; ohne Zahl fährt es höchstens %3 cm.</translation>
    </message>
    <message>
        <source>This call gives a FORWARD ... UNTIL TOUCH of its procedure a limit of 0 or beyond %1 cm: give it 1 to %1 cm ahead, or -1 to -%1 backwards.</source>
        <translation>Dieser Aufruf gibt einem FORWARD ... UNTIL TOUCH seiner Prozedur die Grenze 0 oder mehr als %1 cm: Gib ihm 1 bis %1 cm vorwärts, oder -1 bis -%1 rückwärts.</translation>
    </message>
    <message>
        <source>A floor is at least %1 and at most %2 cm wide and long</source>
        <translation>Ein Boden ist mindestens %1 und höchstens %2 cm breit und lang</translation>
    </message>
</context>
<context>
    <name>velt-brick</name>
    <message>
        <source>A virtual LEGO RCX brick with its standard firmware and a two-wheeled robot, served on a pseudo-terminal as if it were an infrared tower&apos;s serial port. Type help for its commands.</source>
        <translation>Ein virtueller LEGO-RCX-Baustein mit seiner Standard-Firmware und einem zweirädrigen Roboter, angeboten auf einem Pseudo-Terminal, als wäre es der serielle Anschluss eines Infrarot-Towers. Tippe help für seine Befehle.</translation>
    </message>
    <message>
        <source>Make PATH a symbolic link to the pseudo-terminal.</source>
        <translation>Einen symbolischen Link PATH auf das Pseudo-Terminal anlegen.</translation>
    </message>
    <message>
        <source>Run N times faster than real time; 0 = as fast as possible (default 1).</source>
        <translation>N-mal schneller als Echtzeit laufen; 0 = so schnell wie möglich (Vorgabe 1).</translation>
    </message>
    <message>
        <source>Lose bytes at this rate (0..1), both ways.</source>
        <translation>Bytes mit dieser Rate (0..1) verlieren, in beide Richtungen.</translation>
    </message>
    <message>
        <source>Flip a bit in bytes at this rate (0..1), both ways.</source>
        <translation>In Bytes mit dieser Rate (0..1) ein Bit kippen, in beide Richtungen.</translation>
    </message>
    <message>
        <source>Seed of the faults and the random source (default 1).</source>
        <translation>Startwert der Fehler und der Zufallsquelle (Vorgabe 1).</translation>
    </message>
    <message>
        <source>The brick answers nothing (the tower still echoes).</source>
        <translation>Der Baustein antwortet nichts (der Tower gibt weiter ein Echo).</translation>
    </message>
    <message>
        <source>No firmware loaded: version 0.0, downloads and programs fail.</source>
        <translation>Keine Firmware geladen: Version 0.0, Downloads und Programme scheitern.</translation>
    </message>
    <message>
        <source>No echo of the sent bytes (as the USB tower).</source>
        <translation>Kein Echo der geschickten Bytes (wie beim USB-Tower).</translation>
    </message>
    <message>
        <source>Do not print events as they happen.</source>
        <translation>Ereignisse nicht ausgeben, während sie geschehen.</translation>
    </message>
    <message>
        <source>Print the path as it is driven.</source>
        <translation>Den Weg ausgeben, während er gefahren wird.</translation>
    </message>
    <message>
        <source>Open the brick window: the robot driving on the floor, the brick&apos;s face, what was sent. The window runs the clock at 1x, 2x, 5x or 10x (--speed 0 opens it at 10x).</source>
        <translation>Das Fenster des Bausteins öffnen: der Roboter auf dem Boden, die Vorderseite des Bausteins, was geschickt wurde. Das Fenster lässt die Uhr mit 1x, 2x, 5x oder 10x laufen (--speed 0 öffnet es mit 10x).</translation>
    </message>
    <message>
        <source>Serve while process PID runs; end (removing the link) when it ends.</source>
        <translation>Dienen, solange der Prozess PID läuft; mit ihm enden (und den Link entfernen).</translation>
    </message>
    <message>
        <source>--while-pid needs a process number</source>
        <translation>--while-pid braucht eine Prozessnummer</translation>
    </message>
    <message>
        <source>--speed needs a number of 0 or more</source>
        <translation>--speed braucht eine Zahl von 0 oder mehr</translation>
    </message>
    <message>
        <source>--loss and --corrupt need a rate from 0 to 1</source>
        <translation>--loss und --corrupt brauchen eine Rate von 0 bis 1</translation>
    </message>
    <message>
        <source>--seed needs a whole number of 0 or more</source>
        <translation>--seed braucht eine ganze Zahl von 0 oder mehr</translation>
    </message>
    <message>
        <source>--robot takes tobo1 or tobo2</source>
        <translation>--robot nimmt tobo1 oder tobo2</translation>
    </message>
    <message>
        <source>--turn-time and --turn-impulses both set the robot&apos;s track: give one of them</source>
        <translation>--turn-time und --turn-impulses setzen beide die Spurweite des Roboters: Gib nur eine davon an</translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation>unbekannte Option %1%2</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>Hundredths of a second the robot takes for 10 cm at power 3 (sets its wheels&apos; speed).</source>
        <translation>Hundertstelsekunden, die der Roboter mit Leistung 3 für 10 cm braucht (setzt die Geschwindigkeit seiner Räder).</translation>
    </message>
    <message>
        <source>Hundredths of a second for a 90 degree turn on the spot at power 3 (sets its track).</source>
        <translation>Hundertstelsekunden für eine Drehung um 90 Grad auf der Stelle mit Leistung 3 (setzt seine Spurweite).</translation>
    </message>
    <message>
        <source>Rotation sensor impulses per 10 cm (sets the sensor&apos;s gearing).</source>
        <translation>Impulse des Rotationssensors je 10 cm (setzt die Übersetzung des Sensors).</translation>
    </message>
    <message>
        <source>Rotation sensor impulses per 90 degree turn (sets its track).</source>
        <translation>Impulse des Rotationssensors je Drehung um 90 Grad (setzt seine Spurweite).</translation>
    </message>
    <message>
        <source>The course on the floor: its walls stop the robot (a .VCOURSE file; the window shows it).</source>
        <translation>Der Parcours auf dem Boden: Seine Wände halten den Roboter auf (eine .VCOURSE-Datei; das Fenster zeigt ihn).</translation>
    </message>
    <message>
        <source>The robot on the brick: tobo1 (default; 10 cm in %1 s, 90 degrees in %2 s) or tobo2 (%3 impulses per 10 cm, %4 per 90 degrees).</source>
        <translation>Der Roboter am Baustein: tobo1 (Vorgabe; 10 cm in %1 s, 90 Grad in %2 s) oder tobo2 (%3 Impulse je 10 cm, %4 je 90 Grad).</translation>
    </message>
    <message>
        <source>Battery voltage in millivolts (default %1); the motors run slower on a lower one.</source>
        <translation>Batteriespannung in Millivolt (Vorgabe %1); bei einer niedrigeren laufen die Motoren langsamer.</translation>
    </message>
    <message>
        <source>--battery needs millivolts from 0 to %1</source>
        <translation>--battery braucht Millivolt von 0 bis %1</translation>
    </message>
    <message>
        <source>cannot keep the memory in %1: %2</source>
        <translation>kann den Speicher nicht in %1 aufheben: %2</translation>
    </message>
    <message>
        <source>Keep the brick&apos;s memory (its programs, variables, selected slot, firmware) in FILE: read at the start, written at the end, so that a brick switched off and on again still holds them. When the process of --while-pid ends, FILE is removed instead.</source>
        <translation>Den Speicher des Bausteins (seine Programme, Variablen, den gewählten Platz, die Firmware) in DATEI aufheben: beim Start gelesen, am Ende geschrieben, damit ein aus- und wieder eingeschalteter Baustein sie noch hat. Endet der Prozess von --while-pid, wird DATEI stattdessen entfernt.</translation>
    </message>
    <message>
        <source>--course and --follow-course both put a course on the floor: give one of them</source>
        <translation>--course und --follow-course legen beide einen Parcours auf den Boden: gib eins von beiden an</translation>
    </message>
    <message>
        <source>The course on the floor is the one in FILE, followed as FILE is written, changed and removed (VELT writes the course it shows there). When the process of --while-pid ends, FILE is removed.</source>
        <translation>Der Parcours auf dem Boden ist der in DATEI; er folgt DATEI, wenn sie geschrieben, geändert und entfernt wird (VELT schreibt dort den Parcours, den es zeigt). Endet der Prozess von --while-pid, wird DATEI entfernt.</translation>
    </message>
</context>
<context>
    <name>velt::AccessibleNames</name>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>The robot&apos;s program, one command after another; F9 tests it</source>
        <translation>Das Programm des Roboters, ein Befehl nach dem anderen; F9 testet es</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>RCX brick</source>
        <translation>RCX-Baustein</translation>
    </message>
    <message>
        <source>Brick answers</source>
        <translation>Antworten des Bausteins</translation>
    </message>
    <message>
        <source>Start marker</source>
        <translation>Startmarke</translation>
    </message>
    <message>
        <source>Brick found</source>
        <translation>Gefundener Baustein</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>The guide to VELT: the commands, the error messages, the keys</source>
        <translation>Die Anleitung zu VELT: die Befehle, die Fehlermeldungen, die Tasten</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
</context>
<context>
    <name>velt::BrickActions</name>
    <message>
        <source>: Tobo 1 drives short</source>
        <translation>: Tobo 1 fährt zu kurz</translation>
    </message>
    <message>
        <source>The firmware is still being sent to the brick. Wait until it is done, or cancel it under Install &gt; Firmware...</source>
        <translation>Die Firmware wird noch an den Baustein geschickt. Warte, bis sie fertig ist, oder brich sie unter Installieren &gt; Firmware... ab.</translation>
    </message>
</context>
<context>
    <name>velt::BrickFace</name>
    <message>
        <source>&lt;b&gt;on&lt;/b&gt; %1, power %2</source>
        <translation>&lt;b&gt;an&lt;/b&gt; %1, Leistung %2</translation>
    </message>
    <message>
        <source>&amp;#9650; forward</source>
        <translation>&amp;#9650; vorwärts</translation>
    </message>
    <message>
        <source>&amp;#9660; reverse</source>
        <translation>&amp;#9660; rückwärts</translation>
    </message>
    <message>
        <source>off (brake), %1, power %2</source>
        <translation>aus (Bremse), %1, Leistung %2</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>vorwärts</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>rückwärts</translation>
    </message>
    <message>
        <source>float, %1, power %2</source>
        <translation>frei laufend, %1, Leistung %2</translation>
    </message>
    <message>
        <source>no program running</source>
        <translation>kein Programm läuft</translation>
    </message>
    <message>
        <source>argument (cm or degrees)</source>
        <translation>Argument (cm oder Grad)</translation>
    </message>
    <message>
        <source>Tobo 1: 1/100 s for 10 cm</source>
        <translation>Tobo 1: 1/100 s für 10 cm</translation>
    </message>
    <message>
        <source>Tobo 1: 1/100 s for 90°</source>
        <translation>Tobo 1: 1/100 s für 90°</translation>
    </message>
    <message>
        <source>Tobo 2: impulses for 10 cm</source>
        <translation>Tobo 2: Impulse für 10 cm</translation>
    </message>
    <message>
        <source>Tobo 2: impulses for 90°</source>
        <translation>Tobo 2: Impulse für 90°</translation>
    </message>
    <message>
        <source>rotation count of a move</source>
        <translation>Umdrehungszähler einer Bewegung</translation>
    </message>
    <message>
        <source>heading (degrees)</source>
        <translation>Richtung (Grad)</translation>
    </message>
    <message>
        <source>turn of a DIRECTION</source>
        <translation>Drehung bei DIRECTION</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>nicht benutzt</translation>
    </message>
    <message>
        <source>The downloaded task puts each move&apos;s number here before it calls the move.</source>
        <translation>Der geschickte Task legt hier die Zahl jeder Bewegung ab, bevor er die Bewegung aufruft.</translation>
    </message>
    <message>
        <source>How long Tobo 1 drives for 10 cm; the parameters dialog sets it.</source>
        <translation>Wie lange Tobo 1 für 10 cm fährt; der Parameter-Dialog setzt den Wert.</translation>
    </message>
    <message>
        <source>How long Tobo 1 turns for 90 degrees; the parameters dialog sets it.</source>
        <translation>Wie lange Tobo 1 sich für 90 Grad dreht; der Parameter-Dialog setzt den Wert.</translation>
    </message>
    <message>
        <source>Rotation sensor impulses Tobo 2 counts for 10 cm.</source>
        <translation>Impulse des Rotationssensors, die Tobo 2 für 10 cm zählt.</translation>
    </message>
    <message>
        <source>Rotation sensor impulses Tobo 2 counts for a 90 degree turn.</source>
        <translation>Impulse des Rotationssensors, die Tobo 2 für eine Drehung um 90 Grad zählt.</translation>
    </message>
    <message>
        <source>Tobo 2 counts the sensor&apos;s impulses here while it moves.</source>
        <translation>Hier zählt Tobo 2 die Impulse des Sensors, während er sich bewegt.</translation>
    </message>
    <message>
        <source>Where the robot heads: 0 north, 90 east, counted clockwise.</source>
        <translation>Wohin der Roboter zeigt: 0 Norden, 90 Osten, im Uhrzeigersinn gezählt.</translation>
    </message>
    <message>
        <source>How far a DIRECTION turns, first in degrees, then in 1/100 s or impulses.</source>
        <translation>Wie weit sich der Roboter bei DIRECTION dreht, erst in Grad, dann in 1/100 s oder Impulsen.</translation>
    </message>
    <message>
        <source>The resident programs keep nothing here.</source>
        <translation>Die Hauptprogramme legen hier nichts ab.</translation>
    </message>
    <message>
        <source>On-Off</source>
        <translation>An-Aus</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Prgm</source>
        <translation>Prgm</translation>
    </message>
    <message>
        <source>Runs the program in the slot shown; pressed while it runs, stops it</source>
        <translation>Startet das Programm im angezeigten Slot; drückst du während der Fahrt, hält es an</translation>
    </message>
    <message>
        <source>Stops the program and the motors</source>
        <translation>Hält das Programm und die Motoren an</translation>
    </message>
    <message>
        <source>Chooses the next program slot</source>
        <translation>Wählt den nächsten Programmplatz</translation>
    </message>
    <message>
        <source>Switches the brick off or on; its programs stay in its memory</source>
        <translation>Schaltet den Baustein aus oder an; seine Programme bleiben im Speicher</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>Running:</source>
        <translation>Läuft:</translation>
    </message>
    <message>
        <source>Motor %1:</source>
        <translation>Motor %1:</translation>
    </message>
    <message>
        <source>Rotation sensor:</source>
        <translation>Rotationssensor:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Ton:</translation>
    </message>
    <message>
        <source>Var</source>
        <translation>Var</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;#9835; %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;#9835; %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>slot &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Slot &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the brick is off</source>
        <translation>der Baustein ist aus</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>still</translation>
    </message>
    <message numerus="yes">
        <source>task(s) %1 running</source>
        <translation>
            <numerusform>Task %1 läuft</numerusform>
            <numerusform>Tasks %1 laufen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; impulse(s)</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Impuls</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Impulse</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;lowering&lt;/b&gt;</source>
        <translation>&lt;b&gt;senkt sich&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;lifting&lt;/b&gt;</source>
        <translation>&lt;b&gt;hebt sich&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;down&lt;/b&gt;, drawing</source>
        <translation>&lt;b&gt;unten&lt;/b&gt;, zeichnet</translation>
    </message>
    <message>
        <source>&lt;b&gt;up&lt;/b&gt;</source>
        <translation>&lt;b&gt;oben&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pen (motor B):</source>
        <translation>Stift (Motor B):</translation>
    </message>
    <message>
        <source>Robot:</source>
        <translation>Roboter:</translation>
    </message>
    <message>
        <source>built by settings of its own</source>
        <translation>mit eigenen Einstellungen gebaut</translation>
    </message>
    <message>
        <source>Tobo 1&apos;s</source>
        <translation>der von Tobo 1</translation>
    </message>
    <message>
        <source>Tobo 2&apos;s</source>
        <translation>der von Tobo 2</translation>
    </message>
    <message>
        <source>Touch sensor (input 3):</source>
        <translation>Tastsensor (Eingang 3):</translation>
    </message>
    <message>
        <source>&lt;b&gt;pressed&lt;/b&gt;</source>
        <translation>&lt;b&gt;gedrückt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
</context>
<context>
    <name>velt::BrickWindow</name>
    <message>
        <source>Link: %1</source>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>VELT virtual brick</source>
        <translation>VELT virtueller Baustein</translation>
    </message>
    <message>
        <source>What was sent</source>
        <translation>Was geschickt wurde</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open program to compare...</source>
        <translation>Programm zum Vergleichen ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Draw a program&apos;s preview path faintly under the robot&apos;s path</source>
        <translation>Den Vorschauweg eines Programms blass unter den Weg des Roboters zeichnen</translation>
    </message>
    <message>
        <source>&amp;Clear comparison</source>
        <translation>Vergleich &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Fit the drive</source>
        <translation>Die Fahrt &amp;einpassen</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>&amp;Robot</source>
        <translation>&amp;Roboter</translation>
    </message>
    <message>
        <source>Robot &amp;settings...</source>
        <translation>Roboter&amp;einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Back to start</source>
        <translation>&amp;Zurück zum Start</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source> Speed: </source>
        <translation> Tempo: </translation>
    </message>
    <message>
        <source>Brick time %1 s</source>
        <translation>Bausteinzeit %1 s</translation>
    </message>
    <message>
        <source>Robot at x %1 cm, y %2 cm, heading %3°</source>
        <translation>Roboter bei x %1 cm, y %2 cm, Richtung %3°</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Vorschau: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Program to compare</source>
        <translation>Programm zum Vergleichen</translation>
    </message>
    <message>
        <source>VELT programs (*.vlt *.VLT)</source>
        <translation>VELT-Programme (*.vlt *.VLT)</translation>
    </message>
    <message>
        <source>Tobo &amp;1&apos;s robot</source>
        <translation>Roboter von Tobo &amp;1</translation>
    </message>
    <message>
        <source>Tobo &amp;2&apos;s robot</source>
        <translation>Roboter von Tobo &amp;2</translation>
    </message>
    <message numerus="yes">
        <source>%n time(s) faster than real time</source>
        <translation>
            <numerusform>%n-mal schneller als Echtzeit</numerusform>
            <numerusform>%n-mal schneller als Echtzeit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview: %1 (its first %n move(s))</source>
        <translation>
            <numerusform>Vorschau: %1 (seine erste Fahrt)</numerusform>
            <numerusform>Vorschau: %1 (seine ersten %n Fahrten)</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch the brick o&amp;ff or on</source>
        <translation>Baustein aus- oder ein&amp;schalten</translation>
    </message>
    <message>
        <source>Speed and robot</source>
        <translation>Tempo und Roboter</translation>
    </message>
</context>
<context>
    <name>velt::CheckErrorReport</name>
    <message>
        <source>Error : </source>
        <translation>Fehler : </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>velt::Checker</name>
    <message>
        <source>No Code</source>
        <translation>Kein Programm</translation>
    </message>
    <message>
        <source>Code error</source>
        <translation>Fehler im Code</translation>
    </message>
    <message>
        <source>Check [ ] brakets</source>
        <translation>Klammern [ ] prüfen</translation>
    </message>
    <message>
        <source>Programm must end with a sole *</source>
        <translation>Das Programm muss mit einem einzelnen * enden</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>Too many lines!</source>
        <translation>Zu viele Zeilen!</translation>
    </message>
    <message>
        <source>Problem with brakets!</source>
        <translation>Problem mit den Klammern!</translation>
    </message>
    <message>
        <source>Too many commands!</source>
        <translation>Zu viele Befehle!</translation>
    </message>
    <message>
        <source>Number out of range!</source>
        <translation>Zahl außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Unknown parameter</source>
        <translation>Unbekannter Parameter</translation>
    </message>
    <message>
        <source>Missing parameter!</source>
        <translation>Parameter fehlt!</translation>
    </message>
    <message>
        <source>Number of REPEATs must be positive!</source>
        <translation>Die Anzahl der REPEATs muss positiv sein!</translation>
    </message>
    <message>
        <source>Unknown procedure!</source>
        <translation>Unbekannte Prozedur!</translation>
    </message>
    <message>
        <source>Wrong number of arguments!</source>
        <translation>Falsche Anzahl von Argumenten!</translation>
    </message>
    <message>
        <source>Parameter outside its procedure!</source>
        <translation>Parameter außerhalb seiner Prozedur!</translation>
    </message>
    <message>
        <source>Procedure defined twice!</source>
        <translation>Prozedur doppelt angelegt!</translation>
    </message>
    <message>
        <source>LEARN inside [ ]!</source>
        <translation>LEARN in [ ]!</translation>
    </message>
    <message>
        <source>Procedure calls itself!</source>
        <translation>Prozedur ruft sich selbst auf!</translation>
    </message>
    <message>
        <source>Name not allowed!</source>
        <translation>Name nicht erlaubt!</translation>
    </message>
    <message>
        <source>LEARN needs a name and [ ]!</source>
        <translation>LEARN braucht einen Namen und [ ]!</translation>
    </message>
    <message>
        <source>Too many parameters!</source>
        <translation>Zu viele Parameter!</translation>
    </message>
    <message>
        <source>, called at %1:%2 %3</source>
        <translation>, aufgerufen bei %1:%2 %3</translation>
    </message>
    <message>
        <source>UNTIL without FORWARD</source>
        <translation>UNTIL ohne FORWARD</translation>
    </message>
    <message>
        <source>TOUCH without UNTIL</source>
        <translation>TOUCH ohne UNTIL</translation>
    </message>
    <message>
        <source>UNTIL without TOUCH</source>
        <translation>UNTIL ohne TOUCH</translation>
    </message>
    <message>
        <source>Limit of UNTIL TOUCH out of range!</source>
        <translation>Grenze von UNTIL TOUCH außerhalb des Bereichs!</translation>
    </message>
</context>
<context>
    <name>velt::CourseBuilder</name>
    <message>
        <source>%1 x %2 cm</source>
        <translation>%1 x %2 cm</translation>
    </message>
    <message>
        <source>The start is off the floor (%1)</source>
        <translation>Der Start liegt außerhalb des Bodens (%1)</translation>
    </message>
    <message>
        <source>A heading is at least 0 and less than 360 degrees</source>
        <translation>Eine Richtung ist mindestens 0 und kleiner als 360 Grad</translation>
    </message>
    <message>
        <source>A second target %1: the first is on line %2</source>
        <translation>Ein zweites Ziel %1: Das erste steht in Zeile %2</translation>
    </message>
    <message>
        <source>The target %1 is off the floor (%2)</source>
        <translation>Das Ziel %1 liegt außerhalb des Bodens (%2)</translation>
    </message>
    <message>
        <source>A target&apos;s radius is more than 0 and at most %1 cm</source>
        <translation>Der Radius eines Ziels ist mehr als 0 und höchstens %1 cm</translation>
    </message>
    <message>
        <source>The wall goes off the floor (%1)</source>
        <translation>Die Wand ragt über den Boden hinaus (%1)</translation>
    </message>
    <message>
        <source>The wall has no length: its ends are the same point</source>
        <translation>Die Wand hat keine Länge: Ihre Enden sind derselbe Punkt</translation>
    </message>
</context>
<context>
    <name>velt::CourseCheck</name>
    <message>
        <source>%1 missed: no MISSION %1 ran</source>
        <translation>%1 verfehlt: MISSION %1 wurde nicht ausgeführt</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>%1 erreicht</translation>
    </message>
    <message>
        <source>%1 missed by %2 cm</source>
        <translation>%1 um %2 cm verfehlt</translation>
    </message>
    <message>
        <source>no wall hit</source>
        <translation>keine Wand berührt</translation>
    </message>
    <message>
        <source>wall hit at %1</source>
        <translation>Wand berührt bei %1</translation>
    </message>
    <message>
        <source>%1 missed: no MISSION %1 ran with the bumper against a wall</source>
        <translation>%1 verfehlt: Keine MISSION %1 lief mit dem Stoßfänger an einer Wand</translation>
    </message>
</context>
<context>
    <name>velt::CourseView</name>
    <message>
        <source>&amp;Course</source>
        <translation>&amp;Parcours</translation>
    </message>
    <message>
        <source>&amp;New course</source>
        <translation>&amp;Neuer Parcours</translation>
    </message>
    <message>
        <source>&amp;Open course...</source>
        <translation>Parcours ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save course as...</source>
        <translation>Parcours &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Close course</source>
        <translation>Parcours s&amp;chließen</translation>
    </message>
    <message>
        <source>Clicks on the picture &amp;place</source>
        <translation>Klicks ins Bild &amp;platzieren</translation>
    </message>
    <message>
        <source>the picture&apos;s &amp;start point</source>
        <translation>den &amp;Startpunkt des Bildes</translation>
    </message>
    <message>
        <source>the &amp;course&apos;s start</source>
        <translation>den Start des &amp;Parcours</translation>
    </message>
    <message>
        <source>target %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>a &amp;wall (two clicks)</source>
        <translation>eine &amp;Wand (zwei Klicks)</translation>
    </message>
    <message>
        <source>&amp;Print floor mat...</source>
        <translation>Bodenmatte &amp;drucken...</translation>
    </message>
    <message>
        <source>Course result</source>
        <translation>Ergebnis im Parcours</translation>
    </message>
    <message>
        <source>Open course</source>
        <translation>Parcours öffnen</translation>
    </message>
    <message>
        <source>Courses (*.VCOURSE *.vcourse)</source>
        <translation>Parcours (*.VCOURSE *.vcourse)</translation>
    </message>
    <message>
        <source>This is no course:</source>
        <translation>Das ist kein Parcours:</translation>
    </message>
    <message>
        <source>Click where the wall ends.</source>
        <translation>Klicke dorthin, wo die Wand endet.</translation>
    </message>
    <message>
        <source>Save course</source>
        <translation>Parcours speichern</translation>
    </message>
    <message>
        <source>The course could not be saved: %1</source>
        <translation>Der Parcours konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>No targets</source>
        <translation>Keine Ziele</translation>
    </message>
    <message>
        <source>%1; %2 (click to select)</source>
        <translation>%1; %2 (zum Markieren klicken)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The floor mat could not be printed.</source>
        <translation>Die Bodenmatte konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Sheets of %1 for the floor mat at 1:1: %2 (%3 x %4).</source>
        <extracomment>%1 the paper, %2 the sheets, %3 x %4 the rows and the columns they make.</extracomment>
        <translation>Blätter %1 für die Bodenmatte in 1:1: %2 (%3 x %4).</translation>
    </message>
    <message>
        <source>&amp;Print them</source>
        <translation>Sie &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;One sheet of the floor&apos;s size</source>
        <translation>&amp;Ein Blatt in der Größe des Bodens</translation>
    </message>
    <message>
        <source>On &amp;A3 (sheets: %1)</source>
        <translation>Auf &amp;A3 (Blätter: %1)</translation>
    </message>
    <message>
        <source>One sheet of the floor&apos;s size suits a plotter; a printer may shrink it.</source>
        <translation>Ein Blatt in der Größe des Bodens passt für einen Plotter; ein Drucker verkleinert es vielleicht.</translation>
    </message>
</context>
<context>
    <name>velt::EditorTextSize</name>
    <message>
        <source>&amp;Larger text</source>
        <translation>Größere Sc&amp;hrift</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>K&amp;leinere Schrift</translation>
    </message>
</context>
<context>
    <name>velt::ExamplesMenu</name>
    <message>
        <source>E&amp;xamples</source>
        <translation>Beisp&amp;iele</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>(keine gefunden)</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lektionen</translation>
    </message>
</context>
<context>
    <name>velt::FieldView</name>
    <message>
        <source>%1 (grid %2)</source>
        <translation>%1 (Gitter %2)</translation>
    </message>
    <message>
        <source>the robot&apos;s path</source>
        <translation>der Weg des Roboters</translation>
    </message>
    <message>
        <source>the preview%1</source>
        <translation>die Vorschau%1</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Drop a .vlt program on the floor to compare it with the preview</source>
        <translation>Lege ein .vlt-Programm auf den Boden, um es mit der Vorschau zu vergleichen</translation>
    </message>
</context>
<context>
    <name>velt::LanguageLevel</name>
    <message>
        <source>First steps</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Procedures and pen</source>
        <translation>Prozeduren und Stift</translation>
    </message>
    <message>
        <source>The robot that feels</source>
        <translation>Der Roboter, der fühlt</translation>
    </message>
</context>
<context>
    <name>velt::LanguageLevelMenu</name>
    <message>
        <source>La&amp;nguage level</source>
        <translation>Sprachstu&amp;fe</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <extracomment>A level of the language: its number, which is the item&apos;s key, and its name.</extracomment>
        <translation>&amp;%1 %2</translation>
    </message>
</context>
<context>
    <name>velt::PreviewDescription</name>
    <message>
        <source>%1, too many to follow</source>
        <translation>%1, zu viele, um ihnen zu folgen</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>ends at the start</source>
        <translation>endet am Start</translation>
    </message>
    <message>
        <source>ends %1 cm from the start</source>
        <translation>endet %1 cm vom Start entfernt</translation>
    </message>
    <message>
        <source>the grid with the start point, no path drawn; Test draws the program&apos;s path</source>
        <translation>das Gitter mit dem Startpunkt, kein Weg gezeichnet; Test zeichnet den Weg des Programms</translation>
    </message>
    <message numerus="yes">
        <source>path of %1 move(s)</source>
        <translation>
            <numerusform>Weg aus %1 Fahrt</numerusform>
            <numerusform>Weg aus %1 Fahrten</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 cm of them with the pen up</source>
        <translation>, davon %1 cm mit gehobenem Stift</translation>
    </message>
    <message>
        <source>%1; its drives until touch drawn to their limits: the floor decides how far they go</source>
        <translation>%1; seine Fahrten bis zur Berührung bis zu ihren Grenzen gezeichnet: Der Boden entscheidet, wie weit sie gehen</translation>
    </message>
</context>
<context>
    <name>velt::ProgramFile</name>
    <message>
        <source>Not a file but a pipe or a device</source>
        <translation>Keine Datei, sondern eine Pipe oder ein Gerät</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>velt::ProgramFileSession</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Do you want to save?</source>
        <translation>Möchtest du speichern?</translation>
    </message>
    <message>
        <source>Saved in place: the folder of %1 allows no temporary file.</source>
        <translation>An Ort und Stelle gespeichert: Der Ordner von %1 erlaubt keine temporäre Datei.</translation>
    </message>
    <message>
        <source>Saved as UTF-8: the program holds characters that Windows-1252 has not.</source>
        <translation>Als UTF-8 gespeichert: Das Programm enthält Zeichen, die es in Windows-1252 nicht gibt.</translation>
    </message>
    <message>
        <source>This program names language level %1, %2, in its first line: it is read at that level.</source>
        <translation>Dieses Programm nennt in seiner ersten Zeile die Sprachstufe %1, %2: Es wird auf dieser Stufe gelesen.</translation>
    </message>
</context>
<context>
    <name>velt::RobotPath</name>
    <message>
        <source>zero</source>
        <translation>null</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eine</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source> backwards</source>
        <translation> rückwärts</translation>
    </message>
    <message>
        <source> ahead</source>
        <translation> vorwärts</translation>
    </message>
    <message>
        <source>%1: %2 drives in steps of %3 cm and drives %4</source>
        <translation>%1: %2 fährt in Schritten von %3 cm und fährt %4</translation>
    </message>
    <message>
        <source> of the %1 it needs</source>
        <translation> von den %1, die er braucht</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>about %1 on the robot</source>
        <translation>Fahrzeit etwa %1</translation>
    </message>
    <message>
        <source>1 degree</source>
        <translation>1 Grad</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>on a battery of %1 V the motors run slower</source>
        <translation>mit einer Batterie von %1 V laufen die Motoren langsamer</translation>
    </message>
    <message>
        <source>%1: %2 turns in steps of %3 and turns %4</source>
        <translation>%1: %2 dreht sich in Schritten von %3 und dreht sich um %4</translation>
    </message>
    <message>
        <source>%1: %2, %3 turns %4</source>
        <translation>%1: %2, %3 dreht sich um %4</translation>
    </message>
    <message>
        <source>%1 keeps to the preview&apos;s path all the way and ends %2 cm from its end, %3.</source>
        <translation>%1 bleibt die ganze Strecke auf dem Weg der Vorschau und endet %2 cm von dessen Ende, %3.</translation>
    </message>
    <message>
        <source>%1 a time</source>
        <translation>%1 je Lauf</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1: too far for one move, %2 drives %3; split it into %4 moves</source>
        <translation>%1: zu weit für eine Fahrt, %2 fährt %3; teile sie in %4 Fahrten</translation>
    </message>
    <message>
        <source>%1: with the calibration %2 for 10 cm, %3 drives %4</source>
        <translation>%1: mit der Kalibrierung %2 für 10 cm fährt %3 %4</translation>
    </message>
    <message>
        <source>%1: %2, %3 drives %4</source>
        <translation>%1: %2, %3 fährt %4</translation>
    </message>
    <message>
        <source>%1: the motors run on a little past their count, %2 drives %3</source>
        <translation>%1: Die Motoren laufen ein wenig über ihre Zählung hinaus, %2 fährt %3</translation>
    </message>
    <message>
        <source>%1: too big a turn for this calibration, %2 turns %3; split it into %4 turns</source>
        <translation>%1: eine zu große Drehung für diese Kalibrierung, %2 dreht sich %3; teile sie in %4 Drehungen</translation>
    </message>
    <message>
        <source>%1: with the calibration %2 for 90 degrees, %3 turns %4</source>
        <translation>%1: mit der Kalibrierung %2 für 90 Grad dreht sich %3 um %4</translation>
    </message>
    <message>
        <source>%1: the motors run on a little past their count, %2 turns %3</source>
        <translation>%1: Die Motoren laufen ein wenig über ihre Zählung hinaus, %2 dreht sich um %3</translation>
    </message>
    <message>
        <source>, facing %1 further left</source>
        <translation> und um %1 weiter nach links gedreht</translation>
    </message>
    <message>
        <source>, facing %1 further right</source>
        <translation> und um %1 weiter nach rechts gedreht</translation>
    </message>
    <message>
        <source>. %1 ends %2 cm from the preview&apos;s end%3, %4.</source>
        <translation>. %1 endet %2 cm vom Ende der Vorschau%3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n run(s), %2 off in all)</source>
        <translation>
            <numerusform>%1 (%n Lauf, zusammen %2 daneben)</numerusform>
            <numerusform>%1 (%n Läufe, zusammen %2 daneben)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left instead of right</source>
        <translation>%1 nach links statt nach rechts</translation>
    </message>
    <message>
        <source>%1 right instead of left</source>
        <translation>%1 nach rechts statt nach links</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 nach links</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 nach rechts</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2; %n run(s), %3 off in all)</source>
        <translation>
            <numerusform>%1 (%2; %n Lauf, zusammen %3 daneben)</numerusform>
            <numerusform>%1 (%2; %n Läufe, zusammen %3 daneben)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 drives %3 until its bumper is pressed</source>
        <translation>%1: %2 fährt %3, bis sein Stoßfänger gedrückt wird</translation>
    </message>
    <message>
        <source>%1: nothing presses the bumper, %2 drives %3 to its limit</source>
        <translation>%1: Nichts drückt den Stoßfänger, %2 fährt %3 bis zur Grenze</translation>
    </message>
</context>
<context>
    <name>velt::RobotPathView</name>
    <message>
        <source>&amp;Robot path</source>
        <translation>&amp;Roboterweg</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>Tobo &amp;1</source>
        <translation>Tobo &amp;1</translation>
    </message>
    <message>
        <source>Tobo &amp;2</source>
        <translation>Tobo &amp;2</translation>
    </message>
    <message>
        <source>%1: following the path ...</source>
        <translation>%1: folgt dem Weg ...</translation>
    </message>
    <message>
        <source>
Click to select the command in the program.</source>
        <translation>
Klicke, um den Befehl im Programm zu markieren.</translation>
    </message>
    <message>
        <source>%1 ends %2 cm away</source>
        <translation>%1 endet %2 cm entfernt</translation>
    </message>
    <message>
        <source> (values %1 and %2 %3)</source>
        <translation> (Werte %1 und %2 %3)</translation>
    </message>
    <message>
        <source>Robot path stopped.</source>
        <translation>Roboterweg angehalten.</translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s path: %2 of %3 move(s). Escape stops.</source>
        <translation>
            <numerusform>Weg von %1: %2 von %3 Fahrt. Escape hält an.</numerusform>
            <numerusform>Weg von %1: %2 von %3 Fahrten. Escape hält an.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::RobotSettingsDialog</name>
    <message>
        <source>Robot settings</source>
        <translation>Robotereinstellungen</translation>
    </message>
    <message>
        <source>How the virtual robot drives at power 3. Change a value, then calibrate it with VELT&apos;s parameters dialog.</source>
        <translation>Wie der virtuelle Roboter mit Leistung 3 fährt. Ändere einen Wert und kalibriere den Roboter dann mit dem Parameter-Dialog von VELT.</translation>
    </message>
    <message>
        <source>Duration of a 10 cm course</source>
        <translation>Dauer einer Fahrt von 10 cm</translation>
    </message>
    <message>
        <source>1/100 s</source>
        <translation>1/100 s</translation>
    </message>
    <message>
        <source>Duration of a 90 degrees rotation</source>
        <translation>Dauer einer Drehung um 90 Grad</translation>
    </message>
    <message>
        <source>Sensor impulses per 10 cm</source>
        <translation>Sensorimpulse je 10 cm</translation>
    </message>
    <message>
        <source>impulses</source>
        <translation>Impulse</translation>
    </message>
    <message>
        <source>Sensor impulses per 90 degrees</source>
        <translation>Sensorimpulse je 90 Grad</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Vorgaben</translation>
    </message>
    <message>
        <source>&amp;Back to start</source>
        <translation>&amp;Zurück zum Start</translation>
    </message>
    <message>
        <source>Put the robot back where it started and wipe its path</source>
        <translation>Den Roboter an seinen Start zurückstellen und seinen Weg löschen</translation>
    </message>
</context>
<context>
    <name>velt::SentPiece</name>
    <message>
        <source>task %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>subroutine %1</source>
        <translation>Unterprogramm %1</translation>
    </message>
</context>
<context>
    <name>velt::SentPiecesView</name>
    <message>
        <source>before</source>
        <translation>vorher</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Programmteil</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Angekommen</translation>
    </message>
    <message>
        <source>Select a piece to see its instructions.</source>
        <translation>Wähle einen Programmteil, um seine Befehle zu sehen.</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message numerus="yes">
        <source>Slot %1, %2: %n byte(s), arrived %3</source>
        <translation>
            <numerusform>Slot %1, %2: %n Byte, angekommen %3</numerusform>
            <numerusform>Slot %1, %2: %n Bytes, angekommen %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::StatusSentences</name>
    <message>
        <source>Brick found</source>
        <translation>Gefundener Baustein</translation>
    </message>
    <message numerus="yes">
        <source>Drawing: %1 of %2 move(s). Escape stops.</source>
        <translation>
            <numerusform>Zeichne: %1 von %2 Fahrt. Escape hält an.</numerusform>
            <numerusform>Zeichne: %1 von %2 Fahrten. Escape hält an.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::StepRunControls</name>
    <message>
        <source>REPEAT %1: pass %2 of %3</source>
        <translation>REPEAT %1: Durchlauf %2 von %3</translation>
    </message>
    <message>
        <source>Step run stopped.</source>
        <translation>Schrittweise Ausführung abgebrochen.</translation>
    </message>
    <message>
        <source>Run step &amp;by step</source>
        <translation>&amp;Schrittweise ausführen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>On&amp;e step</source>
        <translation>&amp;Ein Schritt</translation>
    </message>
    <message>
        <source>Stop the step r&amp;un</source>
        <translation>Schrittweise Ausführung &amp;beenden</translation>
    </message>
    <message>
        <source>Step &amp;speed</source>
        <translation>Schrittte&amp;mpo</translation>
    </message>
    <message>
        <source>As fast as the &amp;robot</source>
        <translation>So schnell wie der &amp;Roboter</translation>
    </message>
    <message>
        <source>&amp;2 times as fast</source>
        <translation>&amp;2-mal so schnell</translation>
    </message>
    <message>
        <source>&amp;5 times as fast</source>
        <translation>&amp;5-mal so schnell</translation>
    </message>
    <message>
        <source>1&amp;0 times as fast</source>
        <translation>1&amp;0-mal so schnell</translation>
    </message>
    <message>
        <source>As fast as the &amp;screen</source>
        <translation>So schnell wie der &amp;Bildschirm</translation>
    </message>
    <message>
        <source>The robot is Tobo &amp;1</source>
        <translation>Der Roboter ist Tobo &amp;1</translation>
    </message>
    <message>
        <source>The robot is T&amp;obo 2</source>
        <translation>Der Roboter ist T&amp;obo 2</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source> (paused)</source>
        <translation> (angehalten)</translation>
    </message>
    <message>
        <source>&amp;Continue the step run</source>
        <translation>Schrittweise Ausführung &amp;fortsetzen</translation>
    </message>
    <message>
        <source>, in %1 at %2:%3</source>
        <translation>, in %1 bei %2:%3</translation>
    </message>
</context>
<context>
    <name>velt::TFormGrid</name>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>10 cm</source>
        <translation>10 cm</translation>
    </message>
    <message>
        <source>100 cm</source>
        <translation>100 cm</translation>
    </message>
    <message>
        <source>10 m</source>
        <translation>10 m</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velt::TFormHelp</name>
    <message>
        <source>Cannot open file </source>
        <translation>Datei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Search the guide</source>
        <translation>In der Anleitung suchen</translation>
    </message>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Click to open this example in the editor.</source>
        <translation>Klicke, um dieses Beispiel im Editor zu öffnen.</translation>
    </message>
    <message>
        <source>Click to open this lesson: its task in the editor, its course on the picture.</source>
        <translation>Klicke, um diese Lektion zu öffnen: ihre Aufgabe im Editor, ihren Parcours im Bild.</translation>
    </message>
</context>
<context>
    <name>velt::TFormVelt</name>
    <message>
        <source>Drawing stopped.</source>
        <translation>Zeichnen abgebrochen.</translation>
    </message>
    <message>
        <source>The program has changed since Test: press Test again.</source>
        <translation>Das Programm hat sich seit dem Test geändert: Drücke wieder Test.</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>The button that checks the program and draws its path; &quot;Test&quot; in German too.</extracomment>
        <translation>Test</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>The button that sends the program to the brick; &quot;Download&quot; in German too.</extracomment>
        <translation>Download</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitter</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>&amp;Fit the drawing</source>
        <translation>&amp;Zeichnung einpassen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>Mainprogram Tobo&amp;1</source>
        <extracomment>Installs the resident program that drives the robot model Tobo 1 on the brick.</extracomment>
        <translation>Hauptprogramm Tobo&amp;1</translation>
    </message>
    <message>
        <source>Mainprogram Tobo&amp;2</source>
        <translation>Hauptprogramm Tobo&amp;2</translation>
    </message>
    <message>
        <source>&amp;Parameter</source>
        <translation>&amp;Parameter</translation>
    </message>
    <message>
        <source>&amp;Slot</source>
        <translation>&amp;Slot</translation>
    </message>
    <message>
        <source>&amp;Firmware...</source>
        <translation>&amp;Firmware...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>There is no lesson %1</source>
        <translation>Die Lektion %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Download &amp;and run</source>
        <translation>Download &amp;und starten</translation>
    </message>
    <message>
        <source>The dashed lines are drives until touch, drawn to their limits: how far the robot really drives depends on what it meets on the floor. View &gt; Course puts walls there.</source>
        <translation>Die gestrichelten Linien sind Fahrten bis zur Berührung, bis zu ihren Grenzen gezeichnet: Wie weit der Roboter wirklich fährt, hängt davon ab, worauf er auf dem Boden trifft. Ansicht &gt; Parcours stellt Wände dorthin.</translation>
    </message>
</context>
<context>
    <name>velt::VirtualBrick</name>
    <message>
        <source>&amp;Virtual brick</source>
        <translation>&amp;Virtueller Baustein</translation>
    </message>
    <message>
        <source>The virtual brick cannot start: velt-brick is not installed beside velt</source>
        <translation>Der virtuelle Baustein kann nicht starten: velt-brick ist nicht neben velt installiert</translation>
    </message>
    <message>
        <source>The virtual brick did not start</source>
        <translation>Der virtuelle Baustein ist nicht gestartet</translation>
    </message>
    <message>
        <source>No infrared tower at hand? Install &gt; Virtual brick starts VELT&apos;s own virtual brick on COM1 (or start VELT with velt --virtual-brick).</source>
        <translation>Kein Infrarot-Tower zur Hand? Installieren &gt; Virtueller Baustein startet VELTs eigenen virtuellen Baustein an COM1 (oder starte VELT mit velt --virtual-brick).</translation>
    </message>
    <message>
        <source>VELT&apos;s virtual brick is switched off (its window was closed): Install &gt; Virtual brick turns it on again, with its programs.</source>
        <translation>VELTs virtueller Baustein ist ausgeschaltet (sein Fenster wurde geschlossen): Installieren &gt; Virtueller Baustein schaltet ihn wieder ein, mit seinen Programmen.</translation>
    </message>
    <message>
        <source>The course could not be put on the virtual brick&apos;s floor: %1</source>
        <translation>Der Parcours konnte nicht auf den Boden des virtuellen Bausteins gelegt werden: %1</translation>
    </message>
    <message>
        <source>The virtual brick cannot start: no file for its memory in %1</source>
        <translation>Der virtuelle Baustein kann nicht starten: keine Datei für seinen Speicher in %1</translation>
    </message>
</context>
<context>
    <name>velt::brick::BrickConsole</name>
    <message>
        <source>stop           stop the program and the motors</source>
        <translation>stop           das Programm und die Motoren anhalten</translation>
    </message>
    <message>
        <source>list           the stored pieces of every slot and the program memory used</source>
        <translation>list           die gespeicherten Programmteile jedes Slots und der belegte Programmspeicher</translation>
    </message>
    <message>
        <source>disasm [SLOT]  the stored pieces disassembled (all slots, or one)</source>
        <translation>disasm [SLOT]  die gespeicherten Programmteile disassembliert (alle Slots oder einer)</translation>
    </message>
    <message>
        <source>follow         print the path as it is driven; again to stop</source>
        <translation>follow         den Weg ausgeben, während er gefahren wird; noch einmal zum Beenden</translation>
    </message>
    <message>
        <source>events         everything the brick did so far</source>
        <translation>events         alles, was der Baustein bisher getan hat</translation>
    </message>
    <message>
        <source>off, on        switch the brick off or on (programs and variables stay)</source>
        <translation>off, on        den Baustein aus- oder einschalten (Programme und Variablen bleiben)</translation>
    </message>
    <message>
        <source>help           this list</source>
        <translation>help           diese Liste</translation>
    </message>
    <message>
        <source>quit           end velt-brick</source>
        <translation>quit           velt-brick beenden</translation>
    </message>
    <message>
        <source>Type help for the commands.</source>
        <translation>Tippe help für die Befehle.</translation>
    </message>
    <message>
        <source>input line longer than %1 bytes ignored</source>
        <translation>Eingabezeile länger als %1 Bytes übergangen</translation>
    </message>
    <message>
        <source>run: the brick is switched off</source>
        <translation>run: der Baustein ist ausgeschaltet</translation>
    </message>
    <message>
        <source>run: %1 has no task 0</source>
        <translation>run: %1 hat keinen Task 0</translation>
    </message>
    <message>
        <source>nothing stored</source>
        <translation>nichts gespeichert</translation>
    </message>
    <message>
        <source>following the path</source>
        <translation>folge dem Weg</translation>
    </message>
    <message>
        <source>no longer following the path</source>
        <translation>folge dem Weg nicht mehr</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; type help for the commands</source>
        <translation>unbekannter Befehl &quot;%1&quot;; tippe help für die Befehle</translation>
    </message>
    <message>
        <source>run [SLOT]     press Run: start task 0 of program slot SLOT (1 to %1; default: the selected one)</source>
        <translation>run [SLOT]     Run drücken: Task 0 des Programmplatzes SLOT starten (1 bis %1; Vorgabe: der gewählte)</translation>
    </message>
    <message>
        <source>vars           the %1 variables</source>
        <translation>vars           die %1 Variablen</translation>
    </message>
    <message>
        <source>%1: the slot is a number from 1 to %2</source>
        <translation>%1: der Slot ist eine Zahl von 1 bis %2</translation>
    </message>
    <message numerus="yes">
        <source>%n path point(s)</source>
        <translation>
            <numerusform>%n Wegpunkt</numerusform>
            <numerusform>%n Wegpunkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) (the %1 before them are no longer kept)</source>
        <translation>
            <numerusform>%n Ereignis (die %1 davor sind nicht mehr gespeichert)</numerusform>
            <numerusform>%n Ereignisse (die %1 davor sind nicht mehr gespeichert)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n Ereignis</numerusform>
            <numerusform>%n Ereignisse</numerusform>
        </translation>
    </message>
    <message>
        <source>path           the path driven so far: time, x and y in cm (y to the north), heading in degrees, pen up where it was</source>
        <translation>path           der bisher gefahrene Weg: Zeit, x und y in cm (y nach Norden), Richtung in Grad, pen up, wo der Stift oben war</translation>
    </message>
    <message>
        <source>status         power, selected slot, firmware and battery, running tasks, motors, where the robot stands, its pen, which robot it is, the walls on the floor</source>
        <translation>status         an oder aus, gewählter Slot, Firmware und Batterie, laufende Tasks, Motoren, wo der Roboter steht, sein Stift, welcher Roboter es ist, die Wände auf dem Boden</translation>
    </message>
</context>
<context>
    <name>velt::brick::ProcessWatch</name>
    <message>
        <source>process %1 does not exist</source>
        <translation>Prozess %1 gibt es nicht</translation>
    </message>
    <message>
        <source>cannot watch process %1: %2</source>
        <translation>Prozess %1 lässt sich nicht beobachten: %2</translation>
    </message>
</context>
<context>
    <name>velt::brick::PtyServer</name>
    <message>
        <source>cannot open a pseudo-terminal</source>
        <translation>kein Pseudo-Terminal lässt sich öffnen</translation>
    </message>
    <message>
        <source>cannot name the pseudo-terminal</source>
        <translation>das Pseudo-Terminal lässt sich nicht benennen</translation>
    </message>
    <message>
        <source>cannot open the pseudo-terminal&apos;s slave</source>
        <translation>die Slave-Seite des Pseudo-Terminals lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1 exists and is not a link to a pseudo-terminal; not replacing it</source>
        <translation>%1 existiert und ist kein Link auf ein Pseudo-Terminal; wird nicht ersetzt</translation>
    </message>
    <message>
        <source>cannot open the link&apos;s lock file</source>
        <translation>die Sperrdatei des Links lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1 is not a lock file; not using it</source>
        <translation>%1 ist keine Sperrdatei; wird nicht benutzt</translation>
    </message>
    <message>
        <source>%1 links to %2, which is in use by another velt-brick; not replacing it</source>
        <translation>%1 zeigt auf %2, das ein anderer velt-brick benutzt; wird nicht ersetzt</translation>
    </message>
    <message>
        <source>cannot take the lock %1</source>
        <translation>die Sperre %1 lässt sich nicht nehmen</translation>
    </message>
    <message>
        <source>cannot create the link</source>
        <translation>der Link lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>%1 appeared meanwhile; not replacing it</source>
        <translation>%1 ist inzwischen aufgetaucht; wird nicht ersetzt</translation>
    </message>
    <message>
        <source>cannot put the link in place</source>
        <translation>der Link lässt sich nicht an seinen Platz setzen</translation>
    </message>
    <message>
        <source>%1 was replaced meanwhile; not replacing it</source>
        <translation>%1 wurde inzwischen ersetzt; wird nicht ersetzt</translation>
    </message>
</context>
<context>
    <name>velt::rcx</name>
    <message>
        <source>The brick on %1 answers, but its batteries are low (%2): put in fresh ones.</source>
        <translation>Der Baustein an %1 antwortet, aber seine Batterien sind schwach (%2): Setze frische ein.</translation>
    </message>
    <message>
        <source>The brick on %1 stopped answering: keep it close to the tower, pointing at it.</source>
        <translation>Der Baustein an %1 antwortet nicht mehr: Stelle ihn nah an den Tower und richte ihn auf den Tower aus.</translation>
    </message>
    <message>
        <source>The brick on %1 answers but has no firmware: load it with Install &gt; Firmware...</source>
        <translation>Der Baustein an %1 antwortet, hat aber keine Firmware: Lade sie mit Installieren &gt; Firmware...</translation>
    </message>
    <message>
        <source>The tower on %1 answers but no brick does: switch the brick on and put it close to the tower, pointing at it.</source>
        <translation>Der Tower an %1 antwortet, aber kein Baustein: Schalte den Baustein ein, stelle ihn nah an den Tower und richte ihn auf den Tower aus.</translation>
    </message>
    <message>
        <source>Nothing comes back on %1: check that the tower is plugged in and has power.</source>
        <translation>An %1 kommt nichts zurück: Prüfe, ob der Tower eingesteckt ist und Strom hat.</translation>
    </message>
    <message>
        <source>You may not open %1 (%2): add yourself to the group dialout (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Du darfst %1 (%2) nicht öffnen: Nimm dich in die Gruppe dialout auf (sudo usermod -aG dialout $USER), dann melde dich ab und wieder an.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be opened: %3.</source>
        <translation>%1 (%2) kann nicht geöffnet werden: %3.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: wait until it is done, or close it.</source>
        <translation>%1 wird von einem anderen Programm benutzt: Warte, bis es fertig ist, oder schließe es.</translation>
    </message>
    <message>
        <source>%1 (%2) is not a serial device: VELT_COM%3 must name the tower&apos;s device.</source>
        <translation>%1 (%2) ist kein serielles Gerät: VELT_COM%3 muss das Gerät des Towers nennen.</translation>
    </message>
    <message>
        <source>The virtual brick on %1 has ended (its window was closed): turn it on again with Install &gt; Virtual brick, or start it with velt-brick --link %2.</source>
        <translation>Der virtuelle Baustein an %1 ist beendet (sein Fenster wurde geschlossen): Schalte ihn mit Installieren &gt; Virtueller Baustein wieder ein oder starte ihn mit velt-brick --link %2.</translation>
    </message>
    <message>
        <source>No tower is plugged in: plug the infrared tower in and try again.</source>
        <translation>Kein Tower ist eingesteckt: Stecke den Infrarot-Tower ein und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>No serial port is set up for the brick.</source>
        <translation>Für den Baustein ist kein serieller Anschluss eingerichtet.</translation>
    </message>
    <message>
        <source>Install Tobo &amp;1 first</source>
        <translation>Erst Tobo &amp;1 installieren</translation>
    </message>
    <message>
        <source>Install Tobo &amp;2 first</source>
        <translation>Erst Tobo &amp;2 installieren</translation>
    </message>
    <message>
        <source>&amp;Download anyway</source>
        <translation>Trotzdem &amp;downloaden</translation>
    </message>
</context>
<context>
    <name>velt::rcx::BrickCommands</name>
    <message>
        <source>the brick did not confirm the calibration values</source>
        <translation>der Baustein hat die Kalibrierwerte nicht bestätigt</translation>
    </message>
    <message>
        <source>Started: the robot drives it now.</source>
        <translation>Gestartet: Der Roboter fährt es jetzt.</translation>
    </message>
</context>
<context>
    <name>velt::rcx::BytecodeEncoder</name>
    <message>
        <source>%1: comparison %2 is neither 0 (greater than) nor 1 (less than)</source>
        <translation>%1: der Vergleich %2 ist weder 0 (größer als) noch 1 (kleiner als)</translation>
    </message>
    <message>
        <source>%1: the brick cannot compare sources %2 and %3</source>
        <translation>%1: der Baustein kann die Quellen %2 und %3 nicht vergleichen</translation>
    </message>
    <message>
        <source>%1: the loops nest %2 deep, but the brick has spare variables for %3</source>
        <translation>%1: die Schleifen sind %2 tief geschachtelt, aber der Baustein hat freie Variablen für %3</translation>
    </message>
    <message>
        <source>%1 does not close the innermost open block</source>
        <translation>%1 schließt nicht den innersten offenen Block</translation>
    </message>
    <message>
        <source>%1 has no open if before it</source>
        <translation>%1 hat kein offenes If vor sich</translation>
    </message>
</context>
<context>
    <name>velt::rcx::Download</name>
    <message>
        <source>An error occured while transmitting task </source>
        <translation>Beim Übertragen ist ein Fehler aufgetreten, Teil </translation>
    </message>
    <message>
        <source>Communicationproblem</source>
        <translation>Kommunikationsproblem</translation>
    </message>
</context>
<context>
    <name>velt::rcx::DownloadError</name>
    <message>
        <source>The transfer succeeded.</source>
        <translation>Die Übertragung ist gelungen.</translation>
    </message>
    <message>
        <source>The brick has no room left for this piece.</source>
        <translation>Der Baustein hat keinen Platz mehr für diesen Programmteil.</translation>
    </message>
    <message>
        <source>The brick does not accept this task or subroutine number.</source>
        <translation>Der Baustein nimmt diese Task- oder Unterprogrammnummer nicht an.</translation>
    </message>
    <message>
        <source>The brick received a damaged block.</source>
        <translation>Der Baustein hat einen beschädigten Block empfangen.</translation>
    </message>
    <message>
        <source>The brick reported a firmware checksum error.</source>
        <translation>Der Baustein meldet einen Prüfsummenfehler der Firmware.</translation>
    </message>
    <message>
        <source>The brick lost the transfer part-way.</source>
        <translation>Der Baustein hat die Übertragung mittendrin verloren.</translation>
    </message>
    <message>
        <source>The brick stopped answering.</source>
        <translation>Der Baustein antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>No link to the brick is open.</source>
        <translation>Keine Verbindung zum Baustein ist offen.</translation>
    </message>
    <message>
        <source>The loops nest deeper than the brick has spare variables for.</source>
        <translation>Die Schleifen sind tiefer geschachtelt, als der Baustein freie Variablen hat.</translation>
    </message>
    <message>
        <source>An operation of the piece has an argument that the brick cannot take.</source>
        <translation>Ein Befehl des Programmteils hat einen Wert, den der Baustein nicht annehmen kann.</translation>
    </message>
    <message>
        <source>No piece of that kind is being recorded.</source>
        <translation>Kein Programmteil dieser Art wird gerade aufgezeichnet.</translation>
    </message>
    <message>
        <source>The piece is too long for the brick&apos;s jumps.</source>
        <translation>Der Programmteil ist zu lang für die Sprünge des Bausteins.</translation>
    </message>
    <message>
        <source>The piece does not fit into the brick&apos;s free program memory; nothing was sent.</source>
        <translation>Der Programmteil passt nicht in den freien Programmspeicher des Bausteins; nichts wurde geschickt.</translation>
    </message>
    <message>
        <source>A loop, while or if was closed inside another block that is still open.</source>
        <translation>Eine Schleife, ein While oder ein If wurde in einem anderen, noch offenen Block geschlossen.</translation>
    </message>
    <message>
        <source>Unknown transfer error %1.</source>
        <translation>Unbekannter Übertragungsfehler %1.</translation>
    </message>
</context>
<context>
    <name>velt::rcx::ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>velt::rcx::FirmwareImage</name>
    <message>
        <source>not an S-record (it must start with S0 to S9)</source>
        <translation>kein S-Record (er muss mit S0 bis S9 beginnen)</translation>
    </message>
    <message>
        <source>the record holds characters that are not pairs of hexadecimal digits</source>
        <translation>der Record enthält Zeichen, die keine Paare hexadezimaler Ziffern sind</translation>
    </message>
    <message>
        <source>the record is too short for its address</source>
        <translation>der Record ist zu kurz für seine Adresse</translation>
    </message>
    <message>
        <source>the record checksum is %1, its bytes give %2</source>
        <translation>die Prüfsumme des Records ist %1, seine Bytes ergeben %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the data at %1 to %2 lies outside the firmware memory %3 to %4</source>
        <translation>die Daten bei %1 bis %2 liegen außerhalb des Firmware-Speichers %3 bis %4</translation>
    </message>
    <message>
        <source>S%1 records have addresses wider than the brick&apos;s 16 bits</source>
        <translation>S%1-Records haben Adressen, die breiter als die 16 Bit des Bausteins sind</translation>
    </message>
    <message>
        <source>the file holds no firmware data</source>
        <translation>die Datei enthält keine Firmware-Daten</translation>
    </message>
    <message>
        <source>the firmware must begin at %1, this one begins at %2</source>
        <translation>die Firmware muss bei %1 beginnen, diese beginnt bei %2</translation>
    </message>
    <message>
        <source>the entry address %1 lies outside the image (%2 to %3)</source>
        <translation>die Startadresse %1 liegt außerhalb des Abbilds (%2 bis %3)</translation>
    </message>
    <message>
        <source>this is no RCX firmware: the brick starts only an image that holds the text &quot;%1&quot;</source>
        <translation>das ist keine RCX-Firmware: der Baustein startet nur ein Abbild, das den Text &quot;%1&quot; enthält</translation>
    </message>
    <message>
        <source>%1: the file does not exist</source>
        <translation>%1: die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>no data for %1 to %2 (between lines %3 and %4): records are missing</source>
        <translation>keine Daten für %1 bis %2 (zwischen den Zeilen %3 und %4): Datensätze fehlen</translation>
    </message>
    <message>
        <source>line %1: the data at %2 to %3 overlaps the data of line %4</source>
        <translation>Zeile %1: die Daten bei %2 bis %3 überschneiden sich mit den Daten aus Zeile %4</translation>
    </message>
    <message>
        <source>the data at %1 was given before, on line %2</source>
        <translation>die Daten bei %1 standen schon vorher da, in Zeile %2</translation>
    </message>
    <message>
        <source>the file has no entry record (S9) at its end: it may be cut short</source>
        <translation>die Datei hat am Ende keinen Startsatz (S9): sie ist vielleicht abgeschnitten</translation>
    </message>
    <message numerus="yes">
        <source>the record says %n byte(s) but holds %1</source>
        <translation>
            <numerusform>der Record nennt %n Byte, enthält aber %1</numerusform>
            <numerusform>der Record nennt %n Bytes, enthält aber %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count record says %n data record(s), the file holds %1 before it</source>
        <translation>
            <numerusform>der Zählsatz nennt %n Datensatz, die Datei enthält %1 davor</numerusform>
            <numerusform>der Zählsatz nennt %n Datensätze, die Datei enthält %1 davor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 byte(s) is too large for a firmware file</source>
        <translation>
            <numerusform>%1: %2 Byte ist zu groß für eine Firmware-Datei</numerusform>
            <numerusform>%1: %2 Bytes sind zu groß für eine Firmware-Datei</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::rcx::FirmwareTransfer</name>
    <message>
        <source>The brick did not answer; nothing was sent.</source>
        <translation>Der Baustein hat nicht geantwortet; nichts wurde geschickt.</translation>
    </message>
    <message>
        <source>The brick did not answer the begin of the firmware download; it has no firmware now.</source>
        <translation>Der Baustein hat auf den Beginn des Firmware-Downloads nicht geantwortet; er hat jetzt keine Firmware.</translation>
    </message>
    <message>
        <source>The brick refused to begin the firmware download (status %1); it has no firmware now.</source>
        <translation>Der Baustein hat den Beginn des Firmware-Downloads abgelehnt (Status %1); er hat jetzt keine Firmware.</translation>
    </message>
    <message>
        <source>The brick did not answer block %1 of %2.</source>
        <translation>Der Baustein hat auf Block %1 von %2 nicht geantwortet.</translation>
    </message>
    <message>
        <source>The brick refused block %1 of %2 (status %3).</source>
        <translation>Der Baustein hat Block %1 von %2 abgelehnt (Status %3).</translation>
    </message>
    <message>
        <source>The brick found the firmware checksum wrong at block %1 of %2.</source>
        <translation>Der Baustein fand die Prüfsumme der Firmware bei Block %1 von %2 falsch.</translation>
    </message>
    <message>
        <source>The brick did not start the firmware: its checksum or contents are not what the brick expects.</source>
        <translation>Der Baustein hat die Firmware nicht gestartet: Ihre Prüfsumme oder ihr Inhalt ist nicht, was der Baustein erwartet.</translation>
    </message>
    <message>
        <source>The firmware download was cancelled after block %1 of %2; the brick has no firmware now.</source>
        <translation>Der Firmware-Download wurde nach Block %1 von %2 abgebrochen; der Baustein hat jetzt keine Firmware.</translation>
    </message>
    <message>
        <source>The serial device failed at block %1 of %2.</source>
        <translation>Das serielle Gerät ist bei Block %1 von %2 ausgefallen.</translation>
    </message>
    <message>
        <source>The serial device failed before the first block; nothing was sent.</source>
        <translation>Das serielle Gerät ist vor dem ersten Block ausgefallen; nichts wurde geschickt.</translation>
    </message>
    <message>
        <source>The firmware download ran out of its time (%3) at block %1 of %2: the line lost too many bytes. Put the brick close to the tower, pointing at it, and try again.</source>
        <translation>Die Firmware-Übertragung hat bei Block %1 von %2 ihre Zeit (%3) überschritten: Auf der Leitung gingen zu viele Bytes verloren. Stelle den RCX nahe an den Tower, auf ihn gerichtet, und versuche es noch einmal.</translation>
    </message>
</context>
<context>
    <name>velt::rcx::Operations</name>
    <message>
        <source>variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>sensor input</source>
        <translation>Sensoreingang</translation>
    </message>
    <message>
        <source>%1 %2 does not exist on the brick (0 to %3)</source>
        <translation>%1 %2 gibt es auf dem Baustein nicht (0 bis %3)</translation>
    </message>
    <message>
        <source>source %1 is not one the brick knows</source>
        <translation>die Quelle %1 kennt der Baustein nicht</translation>
    </message>
    <message>
        <source>variable %1 does not exist on the brick (0 to %2)</source>
        <translation>Variable %1 gibt es auf dem Baustein nicht (0 bis %2)</translation>
    </message>
    <message>
        <source>the brick computes only with a variable (source 0) or a constant (source 2), not source %1</source>
        <translation>der Baustein rechnet nur mit einer Variablen (Quelle 0) oder einer Konstanten (Quelle 2), nicht mit Quelle %1</translation>
    </message>
    <message>
        <source>the power level comes from a variable, a constant or random, not source %1</source>
        <translation>die Leistung kommt aus einer Variablen, einer Konstanten oder dem Zufall, nicht aus Quelle %1</translation>
    </message>
    <message>
        <source>power level %1 is outside 0 to 7</source>
        <translation>die Leistung %1 liegt außerhalb von 0 bis 7</translation>
    </message>
    <message>
        <source>%1 does not fit the power operand&apos;s byte</source>
        <translation>%1 passt nicht in das Byte des Leistungsoperanden</translation>
    </message>
    <message>
        <source>a wait comes from a variable, a constant or random, not source %1</source>
        <translation>eine Wartezeit kommt aus einer Variablen, einer Konstanten oder dem Zufall, nicht aus Quelle %1</translation>
    </message>
    <message>
        <source>subroutine %1 does not exist on the brick (0 to %2)</source>
        <translation>Unterprogramm %1 gibt es auf dem Baustein nicht (0 bis %2)</translation>
    </message>
    <message>
        <source>task %1 does not exist on the brick (0 to %2)</source>
        <translation>Task %1 gibt es auf dem Baustein nicht (0 bis %2)</translation>
    </message>
    <message>
        <source>sensor input %1 does not exist on the brick (0 to 2)</source>
        <translation>Sensoreingang %1 gibt es auf dem Baustein nicht (0 bis 2)</translation>
    </message>
    <message>
        <source>sensor kind %1 is not one of 0 to 4</source>
        <translation>die Sensorart %1 ist keine von 0 bis 4</translation>
    </message>
    <message>
        <source>sound %1 is not one of the brick&apos;s 0 to 5</source>
        <translation>Ton %1 ist keiner der Töne 0 bis 5 des Bausteins</translation>
    </message>
    <message>
        <source>slot %1 is not one of the brick&apos;s 0 to %2</source>
        <translation>Slot %1 ist keiner der Slots 0 bis %2 des Bausteins</translation>
    </message>
    <message>
        <source>timer %1 does not exist on the brick (0 to 3)</source>
        <translation>Den Timer %1 gibt es auf dem Baustein nicht (0 bis 3)</translation>
    </message>
</context>
<context>
    <name>velt::rcx::Parameters</name>
    <message>
        <source>must be an integer</source>
        <translation>muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>must be between -32768 and 32767</source>
        <translation>muss zwischen -32768 und 32767 liegen</translation>
    </message>
</context>
<context>
    <name>velt::rcx::Probe</name>
    <message>
        <source>: not tried, the brick was found before</source>
        <translation>: nicht versucht, der Baustein wurde vorher gefunden</translation>
    </message>
    <message>
        <source>: no device for this port</source>
        <translation>: kein Gerät für diesen Anschluss</translation>
    </message>
    <message>
        <source>: the device is missing (no tower plugged in there)</source>
        <translation>: das Gerät fehlt (dort ist kein Tower eingesteckt)</translation>
    </message>
    <message>
        <source>: not allowed to open the device. Add yourself to the group dialout (sudo usermod -aG dialout $USER), then log out and in again</source>
        <translation>: das Gerät darf nicht geöffnet werden. Trage dich in die Gruppe dialout ein (sudo usermod -aG dialout $USER), melde dich dann ab und wieder an</translation>
    </message>
    <message>
        <source>: cannot open the device (%1)</source>
        <translation>: das Gerät lässt sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>: nothing at all comes back, neither echo nor reply (no tower, or a tower without power)</source>
        <translation>: gar nichts kommt zurück, weder Echo noch Antwort (kein Tower, oder ein Tower ohne Strom)</translation>
    </message>
    <message>
        <source>: the tower answers but no brick does (brick off, too far, or not pointing at the tower)</source>
        <translation>: der Tower antwortet, aber kein Baustein (Baustein aus, zu weit weg oder nicht auf den Tower gerichtet)</translation>
    </message>
    <message>
        <source>: no brick answers (brick off, too far, or not pointing at the tower)</source>
        <translation>: kein Baustein antwortet (Baustein aus, zu weit weg oder nicht auf den Tower gerichtet)</translation>
    </message>
    <message>
        <source>: the brick answers but has no firmware: load it with Install &gt; Firmware...</source>
        <translation>: der Baustein antwortet, hat aber keine Firmware: Lade sie mit Installieren &gt; Firmware...</translation>
    </message>
    <message>
        <source>; battery </source>
        <translation>; Batterie </translation>
    </message>
    <message>
        <source>: brick found</source>
        <translation>: Baustein gefunden</translation>
    </message>
    <message>
        <source>, firmware </source>
        <translation>, Firmware </translation>
    </message>
    <message>
        <source>, battery </source>
        <translation>, Batterie </translation>
    </message>
    <message>
        <source> (low)</source>
        <translation> (schwach)</translation>
    </message>
    <message>
        <source>The batteries are low (%1, below %2): put in fresh ones. Tobo 1 measures its moves by time and will drive shorter than the preview shows; Tobo 2&apos;s rotation sensor may miscount.</source>
        <translation>Die Batterien sind schwach (%1, unter %2): Setze frische ein. Tobo 1 misst seine Bewegungen nach Zeit und wird kürzer fahren, als die Vorschau zeigt; der Rotationssensor von Tobo 2 kann sich verzählen.</translation>
    </message>
    <message>
        <source>No brick found</source>
        <translation>Kein Baustein gefunden</translation>
    </message>
    <message>
        <source>Brick on COM%1</source>
        <translation>Baustein an COM%1</translation>
    </message>
    <message>
        <source>: no firmware</source>
        <translation>: keine Firmware</translation>
    </message>
    <message>
        <source>: firmware </source>
        <translation>: Firmware </translation>
    </message>
    <message>
        <source>, low</source>
        <translation>, schwach</translation>
    </message>
    <message>
        <source>: not a serial device (%1); VELT_COM%2 must name the tower&apos;s device</source>
        <translation>: kein serielles Gerät (%1); VELT_COM%2 muss das Gerät des Towers nennen</translation>
    </message>
    <message>
        <source>: COM%1 is in use by another program; wait until it is done, or close it</source>
        <translation>: COM%1 wird von einem anderen Programm benutzt; warte, bis es fertig ist, oder schließe es</translation>
    </message>
</context>
<context>
    <name>velt::rcx::SerialDevice</name>
    <message>
        <source>a regular file</source>
        <translation>eine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein Blockgerät</translation>
    </message>
    <message>
        <source>not a device</source>
        <translation>kein Gerät</translation>
    </message>
    <message>
        <source>not a serial device (%1)</source>
        <translation>kein serielles Gerät (%1)</translation>
    </message>
    <message>
        <source>a device that reads as empty, as /dev/null does</source>
        <translation>ein Gerät, das leer gelesen wird, wie /dev/null</translation>
    </message>
    <message>
        <source>a device that gives bytes before it is spoken to, as /dev/zero does</source>
        <translation>ein Gerät, das Bytes liefert, bevor es angesprochen wird, wie /dev/zero</translation>
    </message>
    <message>
        <source>a device that cannot be read: %1</source>
        <translation>ein Gerät, das sich nicht lesen lässt: %1</translation>
    </message>
</context>
<context>
    <name>velt::rcx::SpiritView</name>
    <message>
        <source>RCX brick</source>
        <translation>RCX-Baustein</translation>
    </message>
    <message>
        <source>Looking for the RCX brick</source>
        <translation>Suche den RCX-Baustein</translation>
    </message>
    <message>
        <source>The last transfer to the RCX brick failed</source>
        <translation>Die letzte Übertragung an den RCX-Baustein ist fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>Sending to the RCX brick: %1 of %n byte(s)</source>
        <translation>
            <numerusform>Sende an den RCX-Baustein: %1 von %n Byte</numerusform>
            <numerusform>Sende an den RCX-Baustein: %1 von %n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::rcx::TFormFirmware</name>
    <message>
        <source>Firmware file (.lgo, S-records):</source>
        <translation>Firmware-Datei (.lgo, S-Records):</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Quad speed (where the tower and the brick take it)</source>
        <translation>&amp;Vierfache Geschwindigkeit (wo Tower und Baustein sie annehmen)</translation>
    </message>
    <message>
        <source>A firmware download takes several minutes at normal speed.</source>
        <translation>Ein Firmware-Download dauert bei normaler Geschwindigkeit mehrere Minuten.</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Looking for the brick...</source>
        <translation>Suche den Baustein...</translation>
    </message>
    <message>
        <source>No brick found.</source>
        <translation>Kein Baustein gefunden.</translation>
    </message>
    <message>
        <source>Sending the firmware to the brick on COM%1...</source>
        <translation>Sende die Firmware an den Baustein an COM%1...</translation>
    </message>
    <message>
        <source>Cancelling after the block under way...</source>
        <translation>Breche nach dem laufenden Block ab...</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>Firmware-Datei</translation>
    </message>
    <message>
        <source>RCX firmware (*.lgo *.srec *.s19);;All files (*)</source>
        <translation>RCX-Firmware (*.lgo *.srec *.s19);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Firmware %1.%2 runs on the brick on COM%3.</source>
        <translation>Firmware %1.%2 läuft auf dem Baustein an COM%3.</translation>
    </message>
    <message>
        <source>The firmware was sent, but the brick does not answer now.</source>
        <translation>Die Firmware wurde geschickt, aber der Baustein antwortet jetzt nicht.</translation>
    </message>
    <message>
        <source> The brick did not take quad speed; the firmware went at normal speed.</source>
        <translation> Der Baustein hat die vierfache Geschwindigkeit nicht angenommen; die Firmware ging mit normaler Geschwindigkeit.</translation>
    </message>
    <message>
        <source>Firmware sent</source>
        <translation>Firmware geschickt</translation>
    </message>
</context>
<context>
    <name>velt::rcx::TFormResetTobo1</name>
    <message>
        <source>Duration of a 10 cm course</source>
        <translation>Dauer einer Fahrt von 10 cm</translation>
    </message>
    <message>
        <source>Duration of a 90 degrees rotation</source>
        <translation>Dauer einer Drehung um 90 Grad</translation>
    </message>
    <message>
        <source>Sensorimpulses per 10 cm</source>
        <translation>Sensorimpulse je 10 cm</translation>
    </message>
    <message>
        <source>Sensorimpulses per 90 degrees</source>
        <translation>Sensorimpulse je 90 Grad</translation>
    </message>
    <message>
        <source>1/100 Sec (Tobo 1)</source>
        <translation>1/100 s (Tobo 1)</translation>
    </message>
    <message>
        <source>Impulses      (Tobo 2)</source>
        <translation>Impulse       (Tobo 2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1, on the RCX</source>
        <translation>%1, auf dem RCX</translation>
    </message>
</context>
<context>
    <name>velt::rcx::TFormSlot</name>
    <message>
        <source>Programm-slot</source>
        <translation>Programmplatz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velt::rcx::TSpirit</name>
    <message>
        <source>OpenLink(): port %1 is not one of COM1 to COM4</source>
        <translation>OpenLink(): Anschluss %1 ist keiner von COM1 bis COM4</translation>
    </message>
    <message>
        <source>OpenLink(): %1: %2</source>
        <translation>OpenLink(): %1: %2</translation>
    </message>
    <message>
        <source>: the brick cannot report that value</source>
        <translation>: der Baustein kann diesen Wert nicht melden</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1: the brick has numbers 0 to %2</source>
        <translation>%1: der Baustein hat die Nummern 0 bis %2</translation>
    </message>
    <message>
        <source> is being recorded</source>
        <translation> wird gerade aufgezeichnet</translation>
    </message>
    <message>
        <source>: no task or subroutine is being recorded</source>
        <translation>: kein Task und kein Unterprogramm wird gerade aufgezeichnet</translation>
    </message>
    <message>
        <source>The program does not fit into the brick: %1 needs %2, and the brick has %3 free. Make the program shorter, or delete programs in other slots of the brick.</source>
        <translation>Das Programm passt nicht in den Baustein: %1 braucht %2, und der Baustein hat nur %3 frei. Mach das Programm kürzer oder lösche Programme in anderen Slots des Bausteins.</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::rcx::TransferEstimate</name>
    <message>
        <source>%1 %, about %2 left</source>
        <translation>%1 %, noch etwa %2</translation>
    </message>
</context>
<context>
    <name>velt::rcx::TransferQueue</name>
    <message>
        <source>The transfer of %1 failed: %2</source>
        <translation>Die Übertragung von %1 ist fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>velt::rcx::TransferReport</name>
    <message>
        <source>Mainprogram Tobo 1</source>
        <translation>Hauptprogramm Tobo 1</translation>
    </message>
    <message>
        <source>Mainprogram Tobo 2</source>
        <translation>Hauptprogramm Tobo 2</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 in slot %2</source>
        <translation>%1 in Slot %2</translation>
    </message>
    <message>
        <source> installed in </source>
        <translation> installiert, Dauer </translation>
    </message>
    <message>
        <source> not installed: </source>
        <translation> nicht installiert: </translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Program downloaded to %1 in </source>
        <translation>Programm in %1 übertragen, Dauer </translation>
    </message>
    <message>
        <source>Program not downloaded to %1: </source>
        <translation>Programm nicht in %1 übertragen: </translation>
    </message>
    <message>
        <source>the transfer failed after %1 (%2)</source>
        <translation>die Übertragung ist nach %1 fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <source>Installing %1: piece %2 of %3</source>
        <translation>%1 wird installiert: Teil %2 von %3</translation>
    </message>
    <message>
        <source> (no main program there)</source>
        <translation> (dort ist kein Hauptprogramm)</translation>
    </message>
</context>
<context>
    <name>veltc</name>
    <message>
        <source>Sending %1 bytes to the brick on COM%2</source>
        <translation>Sende %1 Bytes an den Baustein an COM%2</translation>
    </message>
    <message>
        <source>The brick does not take quad speed; the firmware went at normal speed.</source>
        <translation>Der Baustein nimmt die vierfache Geschwindigkeit nicht an; die Firmware ging mit normaler Geschwindigkeit.</translation>
    </message>
    <message>
        <source>The brick did not come back with the new firmware.</source>
        <translation>Der Baustein hat sich mit der neuen Firmware nicht zurückgemeldet.</translation>
    </message>
    <message>
        <source>Firmware %1.%2 runs on COM%3</source>
        <translation>Firmware %1.%2 läuft an COM%3</translation>
    </message>
    <message>
        <source>veltc: --set takes four values: A,B,C,D</source>
        <translation>veltc: --set nimmt vier Werte: A,B,C,D</translation>
    </message>
    <message>
        <source>one program file expected</source>
        <translation>eine Programmdatei erwartet</translation>
    </message>
    <message>
        <source>--grid takes 10cm, 100cm or 10m</source>
        <translation>--grid nimmt 10cm, 100cm oder 10m</translation>
    </message>
    <message>
        <source>--start takes X,Y in pixels</source>
        <translation>--start nimmt X,Y in Pixeln</translation>
    </message>
    <message>
        <source>--area takes WxH in pixels, such as 228x294</source>
        <translation>--area nimmt BxH in Pixeln, etwa 228x294</translation>
    </message>
    <message>
        <source>--max-moves takes a number of 1 or more</source>
        <translation>--max-moves nimmt eine Zahl von 1 oder mehr</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild ließ sich nicht kodieren</translation>
    </message>
    <message>
        <source>veltc: cannot write %1: %2</source>
        <translation>veltc: %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>veltc: the folder of %1 allows no temporary file; written in place</source>
        <translation>veltc: der Ordner von %1 erlaubt keine temporäre Datei; an Ort und Stelle geschrieben</translation>
    </message>
    <message>
        <source>veltc: %1, which runs veltc %2, is not installed</source>
        <translation>veltc: %1, das veltc %2 ausführt, ist nicht installiert</translation>
    </message>
    <message>
        <source>veltc: cannot start %1: %2</source>
        <translation>veltc: %1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>veltc: no command %1</source>
        <translation>veltc: kein Befehl %1</translation>
    </message>
    <message>
        <source>--calibration needs --robot</source>
        <translation>--calibration braucht --robot</translation>
    </message>
    <message>
        <source>--robot takes tobo1 or tobo2</source>
        <translation>--robot nimmt tobo1 oder tobo2</translation>
    </message>
    <message>
        <source>--calibration takes four whole numbers from -32768 to 32767, A,B,C,D</source>
        <translation>--calibration nimmt vier ganze Zahlen von -32768 bis 32767, A,B,C,D</translation>
    </message>
    <message>
        <source>The path is too long to check</source>
        <translation>Der Weg ist zu lang zum Prüfen</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>The path of %1</source>
        <translation>Der Weg von %1</translation>
    </message>
    <message>
        <source>The class&apos;s programs</source>
        <translation>Die Programme der Klasse</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Robot&apos;s time</source>
        <translation>Zeit des Roboters</translation>
    </message>
    <message>
        <source>Targets reached</source>
        <translation>Erreichte Ziele</translation>
    </message>
    <message>
        <source>Walls</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Geschafft</translation>
    </message>
    <message>
        <source>one program file or more expected</source>
        <translation>eine oder mehrere Programmdateien erwartet</translation>
    </message>
    <message>
        <source>a course file and a program file expected</source>
        <translation>eine Parcours-Datei und eine Programmdatei erwartet</translation>
    </message>
    <message>
        <source>--fit chooses the cells, the grid and the start itself</source>
        <translation>--fit wählt die Kästchen, das Gitter und den Start selbst</translation>
    </message>
    <message>
        <source>one course file expected</source>
        <translation>eine Parcours-Datei erwartet</translation>
    </message>
    <message>
        <source>--paper takes a4, a3 or letter</source>
        <translation>--paper nimmt a4, a3 oder letter</translation>
    </message>
    <message>
        <source>--single makes one page of the floor&apos;s size: no --paper with it</source>
        <translation>--single macht eine Seite in der Größe des Bodens: kein --paper dazu</translation>
    </message>
    <message>
        <source>the mat could not be drawn</source>
        <translation>die Matte konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>veltc: unknown option %1</source>
        <translation>veltc: unbekannte Option %1</translation>
    </message>
    <message>
        <source>--summary needs --robot</source>
        <translation>--summary braucht --robot</translation>
    </message>
    <message>
        <source>--battery needs --robot</source>
        <translation>--battery braucht --robot</translation>
    </message>
    <message>
        <source>--battery takes millivolts from 1 to 65535</source>
        <translation>--battery nimmt Millivolt von 1 bis 65535</translation>
    </message>
    <message>
        <source>veltc course: %1 runs more than %2 steps; its path is too long to check</source>
        <translation>veltc course: %1 läuft mehr als %2 Schritte; sein Weg ist zu lang zum Prüfen</translation>
    </message>
    <message>
        <source>%1, %2, calibration %3, battery %4 V</source>
        <translation>%1, %2, Kalibrierung %3, Batterie %4 V</translation>
    </message>
    <message>
        <source>-o REPORT.html or --csv TABLE.csv is missing</source>
        <translation>-o BERICHT.html oder --csv TABELLE.csv fehlt</translation>
    </message>
    <message>
        <source>-o - and --csv - both name standard output</source>
        <translation>-o - und --csv - nennen beide die Standardausgabe</translation>
    </message>
    <message>
        <source>-o names a table already: no --csv with it</source>
        <translation>-o nennt schon eine Tabelle: kein --csv dazu</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln program(s)</source>
        <translation>
            <numerusform>%1: %Ln Programm</numerusform>
            <numerusform>%1: %Ln Programme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln faulty</source>
        <translation>
            <numerusform>, %Ln fehlerhaft</numerusform>
            <numerusform>, %Ln fehlerhaft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln command(s) downloaded into slot %2 on COM%3</source>
        <translation>
            <numerusform>%1: %Ln Befehl in Slot %2 an COM%3 heruntergeladen</numerusform>
            <numerusform>%1: %Ln Befehle in Slot %2 an COM%3 heruntergeladen</numerusform>
        </translation>
    </message>
    <message>
        <source>tobo1 or tobo2 expected</source>
        <translation>tobo1 oder tobo2 erwartet</translation>
    </message>
    <message>
        <source>Mainprogram Tobo %1 installed into slot %2 on COM%3</source>
        <translation>Hauptprogramm Tobo %1 in Slot %2 an COM%3 installiert</translation>
    </message>
    <message>
        <source>one program file or --install expected</source>
        <translation>eine Programmdatei oder --install erwartet</translation>
    </message>
    <message>
        <source>--install takes tobo1 or tobo2</source>
        <translation>--install nimmt tobo1 oder tobo2</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>a program file; - reads it from standard input</source>
        <translation>eine Programmdatei; - liest sie von der Standardeingabe</translation>
    </message>
    <message>
        <source>COURSE</source>
        <translation>PARCOURS</translation>
    </message>
    <message>
        <source>a course file (.VCOURSE)</source>
        <translation>eine Parcours-Datei (.VCOURSE)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>the program slot, 1 to 5 (1 when not given)</source>
        <translation>der Programmplatz, 1 bis 5 (1, wenn nicht angegeben)</translation>
    </message>
    <message>
        <source>say nothing when all went well</source>
        <translation>nichts sagen, wenn alles gut ging</translation>
    </message>
    <message>
        <source>tobo1|tobo2</source>
        <translation>tobo1|tobo2</translation>
    </message>
    <message>
        <source>A,B,C,D</source>
        <translation>A,B,C,D</translation>
    </message>
    <message>
        <source>the robot&apos;s calibration, the brick&apos;s variables 2 to 5 (an install&apos;s 50,90,32,25 when not given)</source>
        <translation>die Kalibrierung des Roboters, die Variablen 2 bis 5 des Bausteins (ohne Angabe 50,90,32,25 wie nach dem Installieren)</translation>
    </message>
    <message>
        <source>MV</source>
        <translation>MV</translation>
    </message>
    <message>
        <source>the brick&apos;s battery in millivolts, 1 to 65535 (8900 when not given): the motors turn slower on a weaker battery</source>
        <translation>die Batterie des Bausteins in Millivolt, 1 bis 65535 (8900, wenn nicht angegeben): Mit schwächerer Batterie drehen die Motoren langsamer</translation>
    </message>
    <message>
        <source>end of the options: what follows is an argument even when it begins with -</source>
        <translation>Ende der Optionen: Was folgt, ist ein Argument, auch wenn es mit - beginnt</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>diese Hilfe ausgeben</translation>
    </message>
    <message>
        <source>usage: veltc %1</source>
        <translation>Aufruf: veltc %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>FILE...</source>
        <translation>DATEI...</translation>
    </message>
    <message>
        <source>Check each program as Test does. Each error goes to standard error as FILE:LINE:COLUMN: Error : MESSAGE, with its line, a mark under the place and what to do about it.</source>
        <translation>Jedes Programm prüfen, wie Test es tut. Jeder Fehler geht auf die Standardfehlerausgabe als DATEI:ZEILE:SPALTE: Fehler : MELDUNG, mit seiner Zeile, einer Marke unter der Stelle und dem, was zu tun ist.</translation>
    </message>
    <message>
        <source>Print the compiled command list of a program, one entry a line.</source>
        <translation>Die übersetzte Befehlsliste eines Programms ausgeben, ein Eintrag je Zeile.</translation>
    </message>
    <message>
        <source>Draw the picture that Test draws (the whole 400 x 600 bitmap) into an image file; with --robot the robot&apos;s path over it, as View &gt; Robot path shows it.</source>
        <translation>Das Bild, das Test zeichnet (die ganze 400 x 600 große Bitmap), in eine Bilddatei zeichnen; mit --robot den Weg des Roboters darüber, wie Ansicht &gt; Roboterweg ihn zeigt.</translation>
    </message>
    <message>
        <source>OUT.png</source>
        <translation>BILD.png</translation>
    </message>
    <message>
        <source>the picture to write; its name ends in .png, .jpg, .jpeg or .bmp, which gives its format</source>
        <translation>das Bild, das geschrieben wird; sein Name endet auf .png, .jpg, .jpeg oder .bmp, das gibt sein Format an</translation>
    </message>
    <message>
        <source>the zoom: cells across the picture, 5, 10, ... or 30 (10 when not given)</source>
        <translation>der Zoom: Kästchen quer über das Bild, 5, 10, ... oder 30 (10, wenn nicht angegeben)</translation>
    </message>
    <message>
        <source>10cm|100cm|10m</source>
        <translation>10cm|100cm|10m</translation>
    </message>
    <message>
        <source>what a cell stands for (10cm when not given)</source>
        <translation>wofür ein Kästchen steht (10cm, wenn nicht angegeben)</translation>
    </message>
    <message>
        <source>X,Y</source>
        <translation>X,Y</translation>
    </message>
    <message>
        <source>the start point, in pixels from the picture&apos;s top left</source>
        <translation>der Startpunkt, in Pixeln von der linken oberen Ecke des Bildes</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>BxH</translation>
    </message>
    <message>
        <source>the size of the window&apos;s picture that sets the grid, in pixels (228x294 when not given)</source>
        <translation>die Größe des Bildes im Fenster, die das Gitter bestimmt, in Pixeln (228x294, wenn nicht angegeben)</translation>
    </message>
    <message>
        <source>choose the cells, the grid and the start so that the whole path is in the picture, as View &gt; Fit the drawing does</source>
        <translation>Kästchen, Gitter und Start so wählen, dass der ganze Weg im Bild ist, wie Ansicht &gt; Zeichnung einpassen</translation>
    </message>
    <message>
        <source>stop after N moves (a command carried out or a repetition begun) and write what was drawn</source>
        <translation>nach N Bewegungen aufhören (ein ausgeführter Befehl oder eine begonnene Wiederholung) und schreiben, was gezeichnet ist</translation>
    </message>
    <message>
        <source>draw the path that robot drives over the program&apos;s own</source>
        <translation>den Weg, den dieser Roboter fährt, über den des Programms zeichnen</translation>
    </message>
    <message>
        <source>write the points into FILE; - (or no -o) writes them on standard output</source>
        <translation>die Punkte in DATEI schreiben; - (oder kein -o) schreibt sie auf die Standardausgabe</translation>
    </message>
    <message>
        <source>print the path that robot drives</source>
        <translation>den Weg ausgeben, den dieser Roboter fährt</translation>
    </message>
    <message>
        <source>with --robot: print the robot&apos;s time, where the paths part and the window&apos;s sentence instead of the points</source>
        <translation>mit --robot: statt der Punkte die Zeit des Roboters, die Stelle, an der sich die Wege trennen, und den Satz des Fensters ausgeben</translation>
    </message>
    <message>
        <source>COURSE FILE</source>
        <translation>PARCOURS DATEI</translation>
    </message>
    <message>
        <source>Hold a program against a course: one line a target, reached or missed, then the first wall hit. The exit status is 0 when every target is reached and no wall hit.</source>
        <translation>Ein Programm an einem Parcours messen: eine Zeile je Ziel, erreicht oder verfehlt, dann die erste getroffene Wand. Der Rückgabewert ist 0, wenn jedes Ziel erreicht und keine Wand getroffen ist.</translation>
    </message>
    <message>
        <source>judge the path that robot drives instead of the preview&apos;s</source>
        <translation>den Weg, den dieser Roboter fährt, statt dem der Vorschau beurteilen</translation>
    </message>
    <message>
        <source>Write the course&apos;s floor mat at 1:1 as a PDF, tiled on sheets that overlap by 10 mm, and say how many sheets it took.</source>
        <translation>Die Bodenmatte des Parcours im Maßstab 1:1 als PDF schreiben, auf Blätter verteilt, die sich um 10 mm überlappen, und sagen, wie viele Blätter es wurden.</translation>
    </message>
    <message>
        <source>MAT.pdf</source>
        <translation>MATTE.pdf</translation>
    </message>
    <message>
        <source>the PDF to write (its name ends in .pdf)</source>
        <translation>das PDF, das geschrieben wird (sein Name endet auf .pdf)</translation>
    </message>
    <message>
        <source>a4|a3|letter</source>
        <translation>a4|a3|letter</translation>
    </message>
    <message>
        <source>the sheets to tile the mat on (a4 when not given)</source>
        <translation>die Blätter, auf die die Matte verteilt wird (a4, wenn nicht angegeben)</translation>
    </message>
    <message>
        <source>one page of the floor&apos;s size instead of sheets (no --paper with it)</source>
        <translation>eine Seite in der Größe des Bodens statt Blättern (kein --paper dazu)</translation>
    </message>
    <message>
        <source>Put a class&apos;s programs on one HTML page to print or mail: a table of the class, then each program with its check, its picture, the robot&apos;s time and, against a course, the targets and the wall.</source>
        <translation>Die Programme einer Klasse auf eine HTML-Seite zum Drucken oder Verschicken bringen: eine Tabelle der Klasse, dann jedes Programm mit seiner Prüfung, seinem Bild, der Zeit des Roboters und, an einem Parcours, den Zielen und der Wand.</translation>
    </message>
    <message>
        <source>REPORT.html</source>
        <translation>BERICHT.html</translation>
    </message>
    <message>
        <source>the page to write, - for standard output; a name ending in .csv writes the table for a spreadsheet instead</source>
        <translation>die Seite, die geschrieben wird, - für die Standardausgabe; ein Name, der auf .csv endet, schreibt stattdessen die Tabelle für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>TABLE.csv</source>
        <translation>TABELLE.csv</translation>
    </message>
    <message>
        <source>write the table for a spreadsheet too (CSV), - for standard output</source>
        <translation>die Tabelle auch für eine Tabellenkalkulation schreiben (CSV), - für die Standardausgabe</translation>
    </message>
    <message>
        <source>hold each program against this course</source>
        <translation>jedes Programm an diesem Parcours messen</translation>
    </message>
    <message>
        <source>the robot whose path is judged (tobo1 when not given)</source>
        <translation>der Roboter, dessen Weg beurteilt wird (tobo1, wenn nicht angegeben)</translation>
    </message>
    <message>
        <source>the operations of installing that robot&apos;s main program instead</source>
        <translation>stattdessen die Operationen, die das Hauptprogramm dieses Roboters installieren</translation>
    </message>
    <message>
        <source>put the program&apos;s FILE:LINE:COLUMN before each operation that a command issued</source>
        <translation>vor jede Operation, die ein Befehl ausgelöst hat, DATEI:ZEILE:SPALTE des Programms setzen</translation>
    </message>
    <message>
        <source>Find the brick on COM1 to COM4 as Download does and print one line a port: what stands there and what answered; then the ROM of the brick found.</source>
        <translation>Den Baustein an COM1 bis COM4 suchen, wie Download es tut, und eine Zeile je Anschluss ausgeben: was dort steht und was antwortete; dann das ROM des gefundenen Bausteins.</translation>
    </message>
    <message>
        <source>no arguments expected</source>
        <translation>keine Argumente erwartet</translation>
    </message>
    <message>
        <source>Load the brick&apos;s firmware from an S-record file, with the progress in tenths, then tell the version that runs.</source>
        <translation>Die Firmware des Bausteins aus einer S-Record-Datei laden, mit dem Fortschritt in Zehnteln, und dann die laufende Version nennen.</translation>
    </message>
    <message>
        <source>one firmware file expected</source>
        <translation>eine Firmware-Datei erwartet</translation>
    </message>
    <message>
        <source>the firmware, an S-record file</source>
        <translation>die Firmware, eine S-Record-Datei</translation>
    </message>
    <message>
        <source>send at quad speed where the tower and the brick can</source>
        <translation>mit vierfacher Geschwindigkeit senden, wo Tower und Baustein es können</translation>
    </message>
    <message>
        <source>Download a program into the brick, checked as Test checks it, as task 1 of the slot; warns of a slot without a main program, and says what it sent in one line.</source>
        <translation>Ein Programm in den Baustein herunterladen, geprüft wie bei Test, als Task 1 des Slots; warnt vor einem Slot ohne Hauptprogramm und sagt in einer Zeile, was gesendet wurde.</translation>
    </message>
    <message>
        <source>Install the main program of a robot model into a slot, as the Install menu&apos;s Mainprogram Tobo1 and Mainprogram Tobo2 do, and say so in one line.</source>
        <translation>Das Hauptprogramm eines Robotermodells in einen Slot installieren, wie Hauptprogramm Tobo1 und Hauptprogramm Tobo2 im Menü Installieren, und das in einer Zeile sagen.</translation>
    </message>
    <message>
        <source>the robot model</source>
        <translation>das Robotermodell</translation>
    </message>
    <message>
        <source>Print the four calibration values that the brick holds in its variables 2 to 5, one &quot;V2 = 50&quot; line each.</source>
        <translation>Die vier Kalibrierwerte ausgeben, die der Baustein in seinen Variablen 2 bis 5 hält, je eine Zeile &quot;V2 = 50&quot;.</translation>
    </message>
    <message>
        <source>write these four values first, each read as the parameters dialog reads it</source>
        <translation>zuerst diese vier Werte schreiben, jeder gelesen wie im Parameter-Dialog</translation>
    </message>
    <message>
        <source>veltc draw: the path is too long to fit (more than %L1 moves)</source>
        <translation>veltc draw: Der Weg ist zu lang zum Einpassen (mehr als %L1 Bewegungen)</translation>
    </message>
    <message>
        <source>veltc draw: the path does not fit even at cells of 10 m; the picture shows its middle</source>
        <translation>veltc draw: Der Weg passt nicht einmal bei Kästchen von 10 m; das Bild zeigt seine Mitte</translation>
    </message>
    <message numerus="yes">
        <source>veltc draw: stopped after %Ln move(s); %1 shows the path drawn so far</source>
        <translation>
            <numerusform>veltc draw: nach %Ln Bewegung angehalten; %1 zeigt den bisher gezeichneten Weg</numerusform>
            <numerusform>veltc draw: nach %Ln Bewegungen angehalten; %1 zeigt den bisher gezeichneten Weg</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 is one of the files read: it would be overwritten</source>
        <translation>%1 %2 ist eine der gelesenen Dateien: Sie würde überschrieben</translation>
    </message>
    <message>
        <source>%1 and %2 name the same file</source>
        <translation>%1 und %2 nennen dieselbe Datei</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 %2: a name that ends in %3 says what is written</source>
        <translation>%1 %2: Ein Name, der auf %3 endet, sagt, was geschrieben wird</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln page(s) of %2</source>
        <translation>
            <numerusform>%1: %Ln Seite %2</numerusform>
            <numerusform>%1: %Ln Seiten %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln row(s) of %1</source>
        <translation>
            <numerusform>, %Ln Reihe zu %1</numerusform>
            <numerusform>, %Ln Reihen zu %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: one page of %2 x %3 cm</source>
        <translation>%1: eine Seite von %2 x %3 cm</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>BEFEHL</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 von %L2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>HTML lang</comment>
        <extracomment>The code of the language this translation is in, for the report&apos;s HTML (lang=&quot;en&quot;).</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Robot&apos;s time in s</source>
        <translation>Zeit des Roboters in s</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Print the brick operations that Download issues (with --install, those of an install), one a line, without a brick: what the robot is told.</source>
        <translation>Die Baustein-Operationen, die Download ausführt (mit --install die einer Installation), eine je Zeile ausgeben, ohne Baustein: was dem Roboter gesagt wird.</translation>
    </message>
    <message>
        <source>--cells takes a multiple of %1 from %2 to %3</source>
        <translation>--cells nimmt ein Vielfaches von %1 von %2 bis %3</translation>
    </message>
    <message>
        <source>--slot takes a slot from 1 to %1</source>
        <translation>--slot nimmt einen Slot von 1 bis %1</translation>
    </message>
    <message>
        <source>the language level, 1 (First steps), 2 (Procedures and pen) or 3 (The robot that feels); 1 when not given, or what the program&apos;s first line / level N names when that is higher</source>
        <translation>die Sprachstufe, 1 (Erste Schritte), 2 (Prozeduren und Stift) oder 3 (Der Roboter, der fühlt); 1, wenn nicht angegeben, oder die, die die erste Zeile des Programms mit / level N nennt, wenn sie höher ist</translation>
    </message>
    <message>
        <source>--level takes a level from %1 to %2</source>
        <translation>--level nimmt eine Stufe von %1 bis %2</translation>
    </message>
    <message>
        <source>Print the path as points, one line each: x and y in cm east and north of the start and the heading in degrees clockwise from north, then up for a point reached with the pen up.</source>
        <translation>Den Weg als Punkte ausgeben, einen je Zeile: x und y in cm östlich und nördlich vom Start und die Richtung in Grad im Uhrzeigersinn von Norden, dann up für einen Punkt, der mit gehobenem Stift erreicht wurde.</translation>
    </message>
    <message>
        <source>then select the slot and start its program once the transfer has landed, as the brick&apos;s Run button does</source>
        <translation>danach den Slot wählen und sein Programm starten, sobald die Übertragung angekommen ist, wie die Run-Taste des RCX</translation>
    </message>
</context>
</TS>
