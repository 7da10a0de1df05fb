<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velt::BrickFace</name>
    <message>
        <source>&lt;b&gt;on&lt;/b&gt; %1, power %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;#9650; forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;#9660; reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off (brake), %1, power %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>float, %1, power %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no program running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>task %1 running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tasks %1 running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>argument (cm or degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tobo 1: 1/100 s for 10 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tobo 1: 1/100 s for 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tobo 2: impulses for 10 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tobo 2: impulses for 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation count of a move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heading (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn of a DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded task puts each move&apos;s number here before it calls the move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long Tobo 1 drives for 10 cm; the parameters dialog sets it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long Tobo 1 turns for 90 degrees; the parameters dialog sets it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation sensor impulses Tobo 2 counts for 10 cm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation sensor impulses Tobo 2 counts for a 90 degree turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tobo 2 counts the sensor&apos;s impulses here while it moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the robot heads: 0 north, 90 east, counted clockwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far a DIRECTION turns, first in degrees, then in 1/100 s or impulses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resident programs keep nothing here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prgm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs the program in the slot shown; pressed while it runs, stops it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the program and the motors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the next program slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches the brick off or on; its programs stay in its memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation sensor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Var</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;#9835; %1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot &lt;b&gt;%1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the brick is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; impulses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velt::BrickWindow</name>
    <message>
        <source>Link: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELT virtual brick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a .vlt program on the floor to compare it with the preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open program to compare...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a program&apos;s preview path faintly under the robot&apos;s path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit the drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 times faster than real time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot &amp;settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Speed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick time %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot at x %1 cm, y %2 cm, heading %3°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview: %1 (its first %2 moves)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program to compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELT programs (*.vlt *.VLT)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velt::FieldView</name>
    <message>
        <source>%1 (grid %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the robot&apos;s path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preview%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velt::RobotSettingsDialog</name>
    <message>
        <source>Robot settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the virtual robot drives at power 3. Change a value, then calibrate it with VELT&apos;s parameters dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration of a 10 cm course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/100 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration of a 90 degrees rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor impulses per 10 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impulses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor impulses per 90 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the robot back where it started and wipe its path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velt::SentPiecesView</name>
    <message>
        <source>before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a piece to see its instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1, %2: %3 bytes, arrived %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velt::rcx::SpiritView</name>
    <message>
        <source>RCX brick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the RCX brick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending to the RCX brick: %1 of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last transfer to the RCX brick failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
