<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ordner nicht gefunden.
Bitte prüfen Sie, ob der Ordnername richtig angegeben wurde.</translation>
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
        <translation>PFAD zu einem symbolischen Link auf das Pseudo-Terminal machen.</translation>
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
        <source>Battery voltage in millivolts (default 8900); the motors run slower on a lower one.</source>
        <translation>Batteriespannung in Millivolt (Vorgabe 8900); bei einer niedrigeren laufen die Motoren langsamer.</translation>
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
        <source>Hundredths of a second the robot takes for 10 cm at power 3 (default 50).</source>
        <translation>Hundertstelsekunden, die der Roboter bei Leistung 3 für 10 cm braucht (Vorgabe 50).</translation>
    </message>
    <message>
        <source>Hundredths of a second for a 90 degree turn on the spot at power 3 (default 90).</source>
        <translation>Hundertstelsekunden für eine Drehung um 90 Grad auf der Stelle bei Leistung 3 (Vorgabe 90).</translation>
    </message>
    <message>
        <source>Rotation sensor impulses per 10 cm (default 32).</source>
        <translation>Impulse des Rotationssensors je 10 cm (Vorgabe 32).</translation>
    </message>
    <message>
        <source>Rotation sensor impulses per 90 degree turn (default 25).</source>
        <translation>Impulse des Rotationssensors je Drehung um 90 Grad (Vorgabe 25).</translation>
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
        <source>--drive-time, --turn-time, --drive-impulses and --turn-impulses need a number above 0</source>
        <translation>--drive-time, --turn-time, --drive-impulses und --turn-impulses brauchen eine Zahl über 0</translation>
    </message>
    <message>
        <source>--battery needs millivolts from 0 to 65535</source>
        <translation>--battery braucht Millivolt von 0 bis 65535</translation>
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
        <source>task %1 running</source>
        <translation>Task %1 läuft</translation>
    </message>
    <message>
        <source>tasks %1 running</source>
        <translation>Tasks %1 laufen</translation>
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
        <translation>Drehung eines DIRECTION</translation>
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
        <translation>Wie weit sich ein DIRECTION dreht, erst in Grad, dann in 1/100 s oder Impulsen.</translation>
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
        <translation>Startet das Programm im angezeigten Slot; während es läuft gedrückt, hält es an</translation>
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
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; impulses</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; Impulse</translation>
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
        <source>Drop a .vlt program on the floor to compare it with the preview</source>
        <translation>Lege ein .vlt-Programm auf den Boden, um es mit der Vorschau zu vergleichen</translation>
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
        <source>%1 times faster than real time</source>
        <translation>%1-mal schneller als Echtzeit</translation>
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
        <source>Preview: %1 (its first %2 moves)</source>
        <translation>Vorschau: %1 (seine ersten %2 Bewegungen)</translation>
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
</context>
<context>
    <name>velt::EditorTextSize</name>
    <message>
        <source>&amp;Larger text</source>
        <translation>&amp;Größere Schrift</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>K&amp;leinere Schrift</translation>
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
</context>
<context>
    <name>velt::Main</name>
    <message>
        <source>usage: velt [FILE.VLT]
</source>
        <translation>Aufruf: velt [DATEI.VLT]
</translation>
    </message>
</context>
<context>
    <name>velt::PreviewDescription</name>
    <message>
        <source>path of 1 move</source>
        <translation>Weg aus 1 Fahrt</translation>
    </message>
    <message>
        <source>path of %1 moves</source>
        <translation>Weg aus %1 Fahrten</translation>
    </message>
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
        <source>%1: too far for one move, %2 drives %3 cm%4; split it into %5 moves</source>
        <translation>%1: zu weit für eine Fahrt, %2 fährt %3 cm%4; teile sie in %5 Fahrten</translation>
    </message>
    <message>
        <source>%1: with the calibration %2 for 10 cm, %3 drives %4 cm</source>
        <translation>%1: mit der Kalibrierung %2 für 10 cm fährt %3 %4 cm</translation>
    </message>
    <message>
        <source>%1: %2 drives in steps of %3 cm and drives %4</source>
        <translation>%1: %2 fährt in Schritten von %3 cm und fährt %4</translation>
    </message>
    <message>
        <source>%1: too big a turn for this calibration, %2 turns %3 degrees %4; split it into smaller turns</source>
        <translation>%1: zu große Drehung für diese Kalibrierung, %2 dreht sich %3 Grad nach %4; teile sie in kleinere Drehungen</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>%1: with the calibration %2 for 90 degrees, %3 turns %4 degrees</source>
        <translation>%1: mit der Kalibrierung %2 für 90 Grad dreht sich %3 um %4 Grad</translation>
    </message>
    <message>
        <source>%1: %2 turns in steps of %3 degrees and turns %4</source>
        <translation>%1: %2 dreht sich in Schritten von %3 Grad und dreht sich um %4</translation>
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
        <translation>etwa %1 auf dem Roboter</translation>
    </message>
    <message>
        <source>%1 ends %2 cm from the preview&apos;s end, %3.</source>
        <translation>%1 endet %2 cm vom Ende der Vorschau entfernt, %3.</translation>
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
Klicken, um den Befehl im Programm zu markieren.</translation>
    </message>
    <message>
        <source>%1 ends %2 cm away</source>
        <translation>%1 endet %2 cm entfernt</translation>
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
        <translation>Wie der virtuelle Roboter bei Leistung 3 fährt. Ändere einen Wert und kalibriere ihn dann mit dem Parameter-Dialog von VELT.</translation>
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
        <translation>Stück</translation>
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
        <translation>Wähle ein Stück, um seine Befehle zu sehen.</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3 bytes, arrived %4</source>
        <translation>Slot %1, %2: %3 Bytes, angekommen %4</translation>
    </message>
</context>
<context>
    <name>velt::StatusSentences</name>
    <message>
        <source>Brick found</source>
        <translation>Gefundener Baustein</translation>
    </message>
    <message>
        <source>Drawing: %1 of %2 moves. Escape stops.</source>
        <translation>Zeichne: %1 von %2 Fahrten. Escape hält an.</translation>
    </message>
</context>
<context>
    <name>velt::StepRunControls</name>
    <message>
        <source>REPEAT %1: pass %2 of %3</source>
        <translation>REPEAT %1: Durchlauf %2 von %3</translation>
    </message>
    <message>
        <source>Step run finished.</source>
        <translation>Schrittlauf beendet.</translation>
    </message>
    <message>
        <source>Step run stopped.</source>
        <translation>Schrittlauf abgebrochen.</translation>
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
        <translation>Schrittlauf be&amp;enden</translation>
    </message>
    <message>
        <source>Step &amp;speed</source>
        <translation>Schritt&amp;tempo</translation>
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
        <source>The robot is Tobo &amp;2</source>
        <translation>Der Roboter ist Tobo &amp;2</translation>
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
        <translation>Schrittlauf &amp;fortsetzen</translation>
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
    <name>velt::TFormVelt</name>
    <message>
        <source>Drawing stopped.</source>
        <translation>Zeichnen abgebrochen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error : </source>
        <translation>Fehler : </translation>
    </message>
    <message>
        <source>The program has changed since Test: press Test again.</source>
        <translation>Das Programm hat sich seit dem Test geändert: Drücke wieder Test.</translation>
    </message>
</context>
<context>
    <name>velt::brick::BrickConsole</name>
    <message>
        <source>run [SLOT]     press Run: start task 0 of program slot SLOT (1 to 5; default: the selected one)</source>
        <translation>run [SLOT]     Run drücken: Task 0 des Programmplatzes SLOT starten (1 bis 5; Vorgabe: der gewählte)</translation>
    </message>
    <message>
        <source>stop           stop the program and the motors</source>
        <translation>stop           das Programm und die Motoren anhalten</translation>
    </message>
    <message>
        <source>vars           the 32 variables</source>
        <translation>vars           die 32 Variablen</translation>
    </message>
    <message>
        <source>list           the stored pieces of every slot and the program memory used</source>
        <translation>list           die gespeicherten Stücke jedes Slots und der belegte Programmspeicher</translation>
    </message>
    <message>
        <source>disasm [SLOT]  the stored pieces disassembled (all slots, or one)</source>
        <translation>disasm [SLOT]  die gespeicherten Stücke disassembliert (alle Slots oder einer)</translation>
    </message>
    <message>
        <source>path           the path driven so far: time, x and y in cm (y to the north), heading in degrees</source>
        <translation>path           der bisher gefahrene Weg: Zeit, x und y in cm (y nach Norden), Richtung in Grad</translation>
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
        <source>status         power, selected slot, firmware and battery, running tasks, motors, where the robot stands</source>
        <translation>status         Strom, gewählter Slot, Firmware und Batterie, laufende Tasks, Motoren, wo der Roboter steht</translation>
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
        <source>%1: the slot is a number from 1 to 5</source>
        <translation>%1: der Slot ist eine Zahl von 1 bis 5</translation>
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
        <source>%1 path points</source>
        <translation>%1 Wegpunkte</translation>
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
        <source>%1 events (the %2 before them are no longer kept)</source>
        <translation>%1 Ereignisse (die %2 davor sind nicht mehr gespeichert)</translation>
    </message>
    <message>
        <source>%1 events</source>
        <translation>%1 Ereignisse</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; type help for the commands</source>
        <translation>unbekannter Befehl &quot;%1&quot;; tippe help für die Befehle</translation>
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
    <name>velt::rcx::BrickCommands</name>
    <message>
        <source>the brick did not confirm the calibration values</source>
        <translation>der Baustein hat die Kalibrierwerte nicht bestätigt</translation>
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
    <message>
        <source>%1: a jump of %2 bytes is beyond the brick&apos;s reach</source>
        <translation>%1: ein Sprung von %2 Bytes ist außerhalb der Reichweite des Bausteins</translation>
    </message>
</context>
<context>
    <name>velt::rcx::Download</name>
    <message>
        <source>An error occured while transmitting task </source>
        <translation>Beim Übertragen trat ein Fehler auf, Task </translation>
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
        <translation>Der Baustein hat keinen Platz mehr für dieses Stück.</translation>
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
        <translation>Ein Befehl des Stücks hat ein Argument, das der Baustein nicht annehmen kann.</translation>
    </message>
    <message>
        <source>No piece of that kind is being recorded.</source>
        <translation>Kein Stück dieser Art wird gerade aufgezeichnet.</translation>
    </message>
    <message>
        <source>The piece is too long for the brick&apos;s jumps.</source>
        <translation>Das Stück ist zu lang für die Sprünge des Bausteins.</translation>
    </message>
    <message>
        <source>The piece does not fit into the brick&apos;s free program memory; nothing was sent.</source>
        <translation>Das Stück passt nicht in den freien Programmspeicher des Bausteins; nichts wurde geschickt.</translation>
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
        <source>the record says %1 bytes but holds %2</source>
        <translation>der Record nennt %1 Bytes, enthält aber %2</translation>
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
        <source>%1: %2 bytes is too large for a firmware file</source>
        <translation>%1: %2 Bytes sind zu groß für eine Firmware-Datei</translation>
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
        <source>Sending to the RCX brick: %1 of %2 bytes</source>
        <translation>Sende an den RCX-Baustein: %1 von %2 Bytes</translation>
    </message>
    <message>
        <source>The last transfer to the RCX brick failed</source>
        <translation>Die letzte Übertragung an den RCX-Baustein ist fehlgeschlagen</translation>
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
        <source>The program does not fit into the brick: %1 needs %2 bytes, and the brick has %3 bytes free. Make the program shorter, or delete programs in other slots of the brick.</source>
        <translation>Das Programm passt nicht in den Baustein: %1 braucht %2 Bytes, und der Baustein hat %3 Bytes frei. Mach das Programm kürzer oder lösche Programme in anderen Slots des Bausteins.</translation>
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
</context>
<context>
    <name>velt::rcx::TransferEstimate</name>
    <message>
        <source>%1 %, about %2:%3 left</source>
        <translation>%1 %, noch etwa %2:%3</translation>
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
        <translation> installiert in </translation>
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
        <translation>Programm in %1 geschickt in </translation>
    </message>
    <message>
        <source>Program not downloaded to %1: </source>
        <translation>Programm nicht in %1 geschickt: </translation>
    </message>
    <message>
        <source>the transfer failed after %1 (%2)</source>
        <translation>die Übertragung ist nach %1 fehlgeschlagen (%2)</translation>
    </message>
</context>
<context>
    <name>veltc</name>
    <message>
        <source>veltc: --slot takes a slot from 1 to 5</source>
        <translation>veltc: --slot nimmt einen Slot von 1 bis 5</translation>
    </message>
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
        <source>-o OUT.png is missing</source>
        <translation>-o AUS.png fehlt</translation>
    </message>
    <message>
        <source>--cells takes 5, 10, 15, 20, 25 or 30</source>
        <translation>--cells nimmt 5, 10, 15, 20, 25 oder 30</translation>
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
        <source>veltc draw: stopped after %1 moves; %2 shows the path drawn so far</source>
        <translation>veltc draw: nach %1 Fahrten angehalten; %2 zeigt den bis dahin gezeichneten Weg</translation>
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
</context>
</TS>
