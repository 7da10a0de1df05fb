// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_text.h"

#include "file_name.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace velt {

namespace {

// Reads and writes program files while keeping track of their encoding. Reading goes from the raw
// bytes to DecodeProgramText, which tries UTF-16 by its mark, then UTF-8, then Windows-1252, and
// returns text with LF breaks beside the encoding found. Writing takes that encoding back, turns
// the breaks into CR LF and hands the bytes to SaveFile. ProgramLines splits a text without
// copying it.
constexpr char Windows1252Name[] = "windows-1252";
const QByteArray Utf16LittleEndianBom("\xFF\xFE", 2);
const QByteArray Utf16BigEndianBom("\xFE\xFF", 2);

// Every CR LF, lone CR and lone LF becomes the given break.
QString normaliseBreaks(QStringView text, QStringView lineBreak)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // Skips the LF of a pair, so that CR LF gives one break and not two.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result += lineBreak;
        } else if (c == u'\n') {
            result += lineBreak;
        } else {
            result += c;
        }
    }
    return result;
}

// Nothing when the bytes are not valid UTF-8, which sends DecodeProgramText on to Windows-1252.
// Being stateless, the decoder also reports a sequence cut short at the end as an error.
std::optional<QString> decodeUtf8(const QByteArray &bytes)
{
    // The byte-order mark that marks the encoding is taken off before; one more at the start is
    // text (a U+FEFF the pupil cannot see) and must come back on saving.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString decodeWindows1252(const QByteArray &bytes)
{
    QStringDecoder decoder(Windows1252Name, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

// Nothing when the text would not come back unchanged; EncodeProgramText then switches to UTF-8.
std::optional<QByteArray> encodeWindows1252(const QString &text)
{
    QStringEncoder encoder(Windows1252Name);
    const QByteArray bytes = encoder(text);
    // The encoder substitutes what the code page lacks; only a faithful round trip is kept. A text
    // that begins with "ÿþ" or "þÿ" would be read back as UTF-16.
    if (encoder.hasError() || decodeWindows1252(bytes) != text || bytes.startsWith(Utf16LittleEndianBom)
        || bytes.startsWith(Utf16BigEndianBom))
        return std::nullopt;
    return bytes;
}

// Expects bytes that begin with the two-byte mark, which the caller has matched and which is cut
// off here unchecked.
std::optional<QString> decodeUtf16(const QByteArray &bytes, QStringConverter::Encoding encoding)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(encoding,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes.mid(2));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QByteArray encodeUtf16(const QString &text, TextEncoding encoding)
{
    const bool little = encoding == TextEncoding::Utf16LittleEndian;
    QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    // The encoder writes no mark by itself, and without one DecodeProgramText would not try UTF-16
    // on the next reading.
    return (little ? Utf16LittleEndianBom : Utf16BigEndianBom) + QByteArray(encoder(text));
}

QByteArray encodeUtf8(const QString &text, bool withBom)
{
    QByteArray bytes = withBom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    return bytes + text.toUtf8();
}

// The whole content of a regular file, or nothing with the reason in why.
std::optional<QByteArray> readRegularFile(const QString &path, QString &why)
{
    // Not blocking at the open: opening a pipe that nobody writes would wait for ever.
    const int fd = ::open(FileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    QFile file;
    // The QFile takes over the descriptor, so the returns below need no close of their own.
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat info { };
    // Asks the open descriptor and not the path, so the answer holds for the very file that is
    // read next.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode)
                ? QString::fromLocal8Bit(std::strerror(EISDIR))
                : QCoreApplication::translate("velt::ProgramFile", "Not a file but a pipe or a device");
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so without this test a partly read file would
    // pass for a whole one.
    if (file.error() != QFileDevice::NoError) {
        why = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

ProgramText DecodeProgramText(const QByteArray &bytes)
{
    for (const auto &[bom, encoding, converter] :
         {std::tuple(Utf16LittleEndianBom, TextEncoding::Utf16LittleEndian, QStringConverter::Utf16LE),
          std::tuple(Utf16BigEndianBom, TextEncoding::Utf16BigEndian, QStringConverter::Utf16BE)}) {
        if (!bytes.startsWith(bom))
            continue;
        // A failure here does not end the search: FF FE 41 has an odd length, is no UTF-8 either,
        // and ends as Windows-1252.
        if (const auto text = decodeUtf16(bytes, converter))
            return {normaliseBreaks(*text, u"\n"), encoding};
    }
    const bool hasBom = bytes.startsWith("\xEF\xBB\xBF");
    if (const auto text = decodeUtf8(hasBom ? bytes.mid(3) : bytes)) {
        return {normaliseBreaks(*text, u"\n"), hasBom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8};
    }
    // The last resort, which reports no failure: a lone E9 between ASCII letters is invalid UTF-8
    // and becomes "é" here. It gets all the bytes, including a UTF-8 mark if there was one.
    return {normaliseBreaks(decodeWindows1252(bytes), u"\n"), TextEncoding::Windows1252};
}

QByteArray EncodeProgramText(const QString &text, TextEncoding encoding, TextEncoding *encodingUsed)
{
    const QString fileText = normaliseBreaks(text, u"\r\n");
    TextEncoding used = encoding;
    QByteArray bytes;
    if (encoding == TextEncoding::Windows1252) {
        // A text with a character outside the code page, such as "→", is written whole as UTF-8
        // without a mark.
        if (const auto eightBit = encodeWindows1252(fileText))
            bytes = *eightBit;
        else
            used = TextEncoding::Utf8;
    }
    // When used is still Windows1252, bytes is already filled and both branches pass it by.
    if (used == TextEncoding::Utf16LittleEndian || used == TextEncoding::Utf16BigEndian)
        bytes = encodeUtf16(fileText, used);
    else if (used != TextEncoding::Windows1252)
        bytes = encodeUtf8(fileText, used == TextEncoding::Utf8WithBom);
    if (encodingUsed)
        *encodingUsed = used;
    return bytes;
}

// Only the reading can fail, since decoding accepts any bytes. Both pointers may be null and are
// left alone on success.
std::optional<ProgramText> ReadProgramFile(const QString &path, QString *error, QString *reason)
{
    QString why;
    const std::optional<QByteArray> bytes = readRegularFile(path, why);
    if (!bytes) {
        if (error)
            *error = QCoreApplication::translate("velt::ProgramFile", "Cannot open file %1").arg(path);
        if (reason)
            *reason = why;
        return std::nullopt;
    }
    return DecodeProgramText(*bytes);
}

bool WriteProgramFile(const QString &path, const QString &text, TextEncoding encoding, QString *error,
                      TextEncoding *encodingUsed, FileSave *save)
{
    // encodingUsed is set before the save is tried, so it is filled even when the save fails.
    const FileSave saved = SaveFile(path, EncodeProgramText(text, encoding, encodingUsed));
    if (save)
        *save = saved;
    if (!saved.ok && error) {
        *error = saved.opened
                   ? QCoreApplication::translate("velt::ProgramFile", "Stream write error")
                   : QCoreApplication::translate("velt::ProgramFile", "Cannot create file %1").arg(path);
    }
    return saved.ok;
}

// The lines are views into text, so its characters must outlive the list. A break ends a line
// instead of separating two: "a\n" gives one line, "a\n\nb" gives "a", an empty line and "b", and
// an empty text gives none.
QList<QStringView> ProgramLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(lineStart, i - lineStart));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < text.size())
        lines.append(text.mid(lineStart));
    return lines;
}

}  // namespace velt
