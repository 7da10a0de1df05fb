<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>velt</name>
    <message numerus="yes">
        <source>The mat would take %n sheet(s) of %1, more than %2: check the floor&apos;s size, or print it on one page of the floor&apos;s size (a plotter)</source>
        <translation>
            <numerusform>The mat would take %n sheet of %1, more than %2: check the floor&apos;s size, or print it on one page of the floor&apos;s size (a plotter)</numerusform>
            <numerusform>The mat would take %n sheets of %1, more than %2: check the floor&apos;s size, or print it on one page of the floor&apos;s size (a plotter)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 command(s)</source>
        <translation>
            <numerusform>%1 command</numerusform>
            <numerusform>%1 commands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %2 number(s), one for each of its parameter(s) %3: for example %4.</source>
        <translation>
            <numerusform>%1 takes %2 number, for its parameter %3: for example %4.</numerusform>
            <numerusform>%1 takes %2 numbers, one for each of its parameters %3: for example %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::BrickFace</name>
    <message numerus="yes">
        <source>task(s) %1 running</source>
        <translation>
            <numerusform>task %1 running</numerusform>
            <numerusform>tasks %1 running</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; impulse(s)</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; impulse</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; impulses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::BrickWindow</name>
    <message numerus="yes">
        <source>%n time(s) faster than real time</source>
        <translation>
            <numerusform>%n time faster than real time</numerusform>
            <numerusform>%n times faster than real time</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview: %1 (its first %n move(s))</source>
        <translation>
            <numerusform>Preview: %1 (its first %n move)</numerusform>
            <numerusform>Preview: %1 (its first %n moves)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::PreviewDescription</name>
    <message numerus="yes">
        <source>path of %1 move(s)</source>
        <translation>
            <numerusform>path of %1 move</numerusform>
            <numerusform>path of %1 moves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::RobotPath</name>
    <message numerus="yes">
        <source>%1 (%n run(s), %2 off in all)</source>
        <translation>
            <numerusform>%1 (%n run, %2 off in all)</numerusform>
            <numerusform>%1 (%n runs, %2 off in all)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2; %n run(s), %3 off in all)</source>
        <translation>
            <numerusform>%1 (%2; %n run, %3 off in all)</numerusform>
            <numerusform>%1 (%2; %n runs, %3 off in all)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::RobotPathView</name>
    <message numerus="yes">
        <source>%1&apos;s path: %2 of %3 move(s). Escape stops.</source>
        <translation>
            <numerusform>%1&apos;s path: %2 of %3 move. Escape stops.</numerusform>
            <numerusform>%1&apos;s path: %2 of %3 moves. Escape stops.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::SentPiecesView</name>
    <message numerus="yes">
        <source>Slot %1, %2: %n byte(s), arrived %3</source>
        <translation>
            <numerusform>Slot %1, %2: %n byte, arrived %3</numerusform>
            <numerusform>Slot %1, %2: %n bytes, arrived %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::StatusSentences</name>
    <message numerus="yes">
        <source>Drawing: %1 of %2 move(s). Escape stops.</source>
        <translation>
            <numerusform>Drawing: %1 of %2 move. Escape stops.</numerusform>
            <numerusform>Drawing: %1 of %2 moves. Escape stops.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::brick::BrickConsole</name>
    <message numerus="yes">
        <source>%n path point(s)</source>
        <translation>
            <numerusform>%n path point</numerusform>
            <numerusform>%n path points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) (the %1 before them are no longer kept)</source>
        <translation>
            <numerusform>%n event (the %1 before them are no longer kept)</numerusform>
            <numerusform>%n events (the %1 before them are no longer kept)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n event</numerusform>
            <numerusform>%n events</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::rcx::FirmwareImage</name>
    <message numerus="yes">
        <source>the record says %n byte(s) but holds %1</source>
        <translation>
            <numerusform>the record says %n byte but holds %1</numerusform>
            <numerusform>the record says %n bytes but holds %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count record says %n data record(s), the file holds %1 before it</source>
        <translation>
            <numerusform>the count record says %n data record, the file holds %1 before it</numerusform>
            <numerusform>the count record says %n data records, the file holds %1 before it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 byte(s) is too large for a firmware file</source>
        <translation>
            <numerusform>%1: %2 byte is too large for a firmware file</numerusform>
            <numerusform>%1: %2 bytes is too large for a firmware file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::rcx::SpiritView</name>
    <message numerus="yes">
        <source>Sending to the RCX brick: %1 of %n byte(s)</source>
        <translation>
            <numerusform>Sending to the RCX brick: %1 of %n byte</numerusform>
            <numerusform>Sending to the RCX brick: %1 of %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velt::rcx::TSpirit</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>veltc</name>
    <message numerus="yes">
        <source>%1: %Ln program(s)</source>
        <translation>
            <numerusform>%1: %Ln program</numerusform>
            <numerusform>%1: %Ln programs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln faulty</source>
        <translation>
            <numerusform>, %Ln faulty</numerusform>
            <numerusform>, %Ln faulty</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln command(s) downloaded into slot %2 on COM%3</source>
        <translation>
            <numerusform>%1: %Ln command downloaded into slot %2 on COM%3</numerusform>
            <numerusform>%1: %Ln commands downloaded into slot %2 on COM%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln page(s) of %2</source>
        <translation>
            <numerusform>%1: %Ln page of %2</numerusform>
            <numerusform>%1: %Ln pages of %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln row(s) of %1</source>
        <translation>
            <numerusform>, %Ln row of %1</numerusform>
            <numerusform>, %Ln rows of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>veltc draw: stopped after %Ln move(s); %1 shows the path drawn so far</source>
        <translation>
            <numerusform>veltc draw: stopped after %Ln move; %1 shows the path drawn so far</numerusform>
            <numerusform>veltc draw: stopped after %Ln moves; %1 shows the path drawn so far</numerusform>
        </translation>
    </message>
</context>
</TS>
