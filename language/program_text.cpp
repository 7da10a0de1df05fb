#include "program_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace velt {

namespace {

constexpr char Windows1252Name[] = "windows-1252";

// Every CR LF, lone CR and lone LF becomes the given break.
QString normaliseBreaks(QStringView text, QStringView lineBreak)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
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

std::optional<QString> decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString decodeWindows1252(const QByteArray &bytes)
{
    QStringDecoder decoder(Windows1252Name);
    return decoder(bytes);
}

std::optional<QByteArray> encodeWindows1252(const QString &text)
{
    QStringEncoder encoder(Windows1252Name);
    const QByteArray bytes = encoder(text);
    // The encoder substitutes what the code page lacks; only a faithful round trip is kept.
    if (encoder.hasError() || decodeWindows1252(bytes) != text)
        return std::nullopt;
    return bytes;
}

QByteArray encodeUtf8(const QString &text, bool withBom)
{
    QByteArray bytes = withBom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    return bytes + text.toUtf8();
}

} // namespace

ProgramText DecodeProgramText(const QByteArray &bytes)
{
    const bool hasBom = bytes.startsWith("\xEF\xBB\xBF");
    if (const auto text = decodeUtf8(hasBom ? bytes.mid(3) : bytes)) {
        return {normaliseBreaks(*text, u"\n"),
                hasBom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8};
    }
    return {normaliseBreaks(decodeWindows1252(bytes), u"\n"), TextEncoding::Windows1252};
}

QByteArray EncodeProgramText(const QString &text, TextEncoding encoding, TextEncoding *encodingUsed)
{
    const QString fileText = normaliseBreaks(text, u"\r\n");
    TextEncoding used = encoding;
    QByteArray bytes;
    if (encoding == TextEncoding::Windows1252) {
        if (const auto eightBit = encodeWindows1252(fileText))
            bytes = *eightBit;
        else
            used = TextEncoding::Utf8;
    }
    if (used != TextEncoding::Windows1252)
        bytes = encodeUtf8(fileText, used == TextEncoding::Utf8WithBom);
    if (encodingUsed)
        *encodingUsed = used;
    return bytes;
}

std::optional<ProgramText> ReadProgramFile(const QString &path, QString *error)
{
    QFile file(path);
    // Only a regular file has an end: reading a pipe or a device (a FIFO, /dev/zero) would keep
    // the window waiting for ever.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open file %1").arg(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("Cannot open file %1").arg(path);
        return std::nullopt;
    }
    return DecodeProgramText(bytes);
}

bool WriteProgramFile(const QString &path, const QString &text, TextEncoding encoding,
                      QString *error, TextEncoding *encodingUsed)
{
    // QSaveFile replaces the old file only once the new one is complete, so a failed write
    // leaves the pupil's previous version on disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Cannot create file %1").arg(path);
        return false;
    }
    const QByteArray bytes = EncodeProgramText(text, encoding, encodingUsed);
    // The explicit flush: commit() does not notice when writing out its buffer fails (a full
    // disk after part of the file), and would put the cut-off file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Stream write error");
        return false;
    }
    return true;
}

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

} // namespace velt
