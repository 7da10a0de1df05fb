<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
